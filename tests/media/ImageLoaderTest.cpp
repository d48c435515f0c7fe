#include "ImageLoader.h"

#include "GameState.h"
#include "LoadedMedia.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

const QString CR(QChar(13));

// A game folder holding a copy of the built Images folder.
class ImageLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Images"}));
    }
    void Remove(const QString& name) {
        ASSERT_TRUE(QFile::remove(Dir.path() + "/Images/" + name)) << name.toStdString();
    }
    MediaStatus Load() { return ImageLoader::LoadImages(Dir.path(), State, Media, Notifier); }

    // Every picture the loader fills, by file name.
    std::vector<std::pair<QString, const QImage*>> Pictures() const {
        std::vector<std::pair<QString, const QImage*>> all{
            {MediaFiles::TableTop, &Media.CrapsTableTop},
            {MediaFiles::RollButton, &State.RollDiceImg},
            {MediaFiles::Sponsor, &State.SponsorImg},
            {MediaFiles::ComeOddsButton, &State.AutoComeOddsBetImg},
            {MediaFiles::ChipGold, &Media.ChipGold},
            {MediaFiles::ChipBuy, &Media.ChipBuy},
            {MediaFiles::PuckOn, &State.PuckOn},
            {MediaFiles::PuckOff, &State.PuckOff},
            {MediaFiles::TumblingDice[0], &State.DblDies01},
            {MediaFiles::TumblingDice[1], &State.DblDies02},
            {MediaFiles::TumblingDice[2], &State.DblDies03},
            {MediaFiles::TumblingDice[3], &State.DblDies04},
            {MediaFiles::AudioOn, &State.AudioOnPic},
            {MediaFiles::AudioOff, &State.AudioOffPic},
            {MediaFiles::Gold, &State.Gold1},
        };
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                all.push_back({MediaFiles::LargeDice(a, b), &State.DieDie[a - 1][b - 1]});
                all.push_back({MediaFiles::SmallDice(a, b), &State.mDieDie[a - 1][b - 1]});
            }
        }
        return all;
    }
    std::vector<const QByteArray*> Chips() const {
        return {&Media.ChipWhiteMem, &Media.ChipRedMem, &Media.ChipGreenMem, &Media.ChipBlackMem};
    }

    QTemporaryDir Dir;
    GameState State;
    LoadedMedia Media;
    RecordingNotifier Notifier;
};

} // namespace

TEST_F(ImageLoading, FullSetLoadsEveryPictureWithoutAMessage) {
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_TRUE(Notifier.Messages.isEmpty()) << Notifier.Messages.join("|").toStdString();
    for (const auto& [name, picture] : Pictures())
        EXPECT_FALSE(picture->isNull()) << name.toStdString();
    EXPECT_FALSE(State.RollOverImg.isNull());
    EXPECT_FALSE(State.RollDownImg.isNull());
    EXPECT_FALSE(Media.CrapsTableTop.hasAlphaChannel());
    EXPECT_TRUE(State.PuckOn.hasAlphaChannel());
    EXPECT_EQ(State.DieDie[1][4].size(), QImage(Dir.path() + "/Images/Die2Die5.png").size());
    // The chips stay PNG bytes, with their transparency.
    for (const QByteArray* chip : Chips()) {
        QBuffer buffer(const_cast<QByteArray*>(chip));
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), "png");
        const QImage face = reader.read();
        EXPECT_EQ(face.size(), QSize(44, 44));
        EXPECT_TRUE(face.hasAlphaChannel());
    }
}

TEST_F(ImageLoading, EachPairOfDiceGetsItsOwnPicture) {
    ASSERT_EQ(Load(), MediaStatus::Loaded);
    // The order of the dice counts: 2 then 5 is another picture than 5 then 2.
    EXPECT_EQ(State.DieDie[1][4],
              QImage(Dir.path() + "/Images/Die2Die5.png").convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(State.DieDie[1][4], State.DieDie[4][1]);
    EXPECT_EQ(State.mDieDie[4][1],
              QImage(Dir.path() + "/Images/mDie5Die2.bmp").convertToFormat(QImage::Format_RGB32));
}

// One missing file: its message alone, its picture empty, everything else loaded.
class OneImageMissing : public ImageLoading, public ::testing::WithParamInterface<const char*> {};

TEST_P(OneImageMissing, GivesItsMessageAndLoadsTheRest) {
    const QString missing = GetParam();
    Remove(missing);
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_EQ(Notifier.Messages, QStringList{"Cannot find file " + missing});
    for (const auto& [name, picture] : Pictures())
        EXPECT_EQ(picture->isNull(), name == missing) << name.toStdString();
    const bool rollMissing = missing == MediaFiles::RollButton;
    EXPECT_EQ(State.RollOverImg.isNull(), rollMissing);
    EXPECT_EQ(State.RollDownImg.isNull(), rollMissing);
    for (size_t i = 0; i < Chips().size(); ++i)
        EXPECT_EQ(Chips()[i]->isEmpty(), missing == MediaFiles::BaseChips[i]);
}

INSTANTIATE_TEST_SUITE_P(Files, OneImageMissing,
                         ::testing::Values("RollDiceBlue.png", "Sponsor.png", "ChipRed.png",
                                           "ChipBlack.png", "ChipBuy.png", "PuckOff.png",
                                           "DblDies03.png", "AudioOff.png", "Die4Die4.png",
                                           "Gold1.png", "mDie6Die6.bmp"));

TEST_F(ImageLoading, SeveralMissingFilesAreReportedInLoadingOrder) {
    for (const char* name : {"mDie1Die1.bmp", "Gold1.png", "Die6Die1.png", "ChipWhite.png"})
        Remove(name);
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_EQ(Notifier.Messages,
              (QStringList{"Cannot find file ChipWhite.png", "Cannot find file Die6Die1.png",
                           "Cannot find file Gold1.png", "Cannot find file mDie1Die1.bmp"}));
}

TEST_F(ImageLoading, MissingTablePictureQuitsAndLoadsNothing) {
    Remove(MediaFiles::TableTop);
    EXPECT_EQ(Load(), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages,
              QStringList{"Cannot find file CrapsTableTop.png" + CR + "Quitting the program."});
    for (const auto& [name, picture] : Pictures())
        EXPECT_TRUE(picture->isNull()) << name.toStdString();
}

TEST_F(ImageLoading, MissingImagesFolderQuitsWithOneMessage) {
    ASSERT_TRUE(QDir(Dir.path() + "/Images").removeRecursively());
    EXPECT_EQ(Load(), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages,
              QStringList{"Cannot find file the Images folder." + CR + "Quitting the program."});
    EXPECT_TRUE(Media.CrapsTableTop.isNull());
}

TEST_F(ImageLoading, MissingGameFolderQuits) {
    EXPECT_EQ(ImageLoader::LoadImages(Dir.path() + "/gone", State, Media, Notifier),
              MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages, QStringList{"An Image File is missing "});
}

TEST_F(ImageLoading, FileThatIsNoPictureLeavesItsPictureEmptyWithoutAMessage) {
    for (const char* name : {"Sponsor.png", "ChipGreen.png", "mDie3Die3.bmp"}) {
        QFile file(Dir.path() + "/Images/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture");
    }
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_TRUE(Notifier.Messages.isEmpty());
    EXPECT_TRUE(State.SponsorImg.isNull());
    EXPECT_TRUE(Media.ChipGreenMem.isEmpty());
    EXPECT_TRUE(State.mDieDie[2][2].isNull());
    EXPECT_FALSE(State.mDieDie[2][3].isNull());
}
