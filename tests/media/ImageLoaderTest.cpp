/*
 * Checks the image loader against a scratch copy of the built Images folder. For each test the
 * ImageLoading fixture copies the folder into a temporary game folder, lets the test remove or
 * overwrite files, then runs ImageLoader::LoadImages into a GameState, a LoadedMedia and a
 * RecordingNotifier. Pictures and Chips list every place the loader fills, so one loop can check
 * them all. The parameterised suites spoil one file in one of three ways and check the outcome: a
 * spoiled table picture ends the start, while any other spoiled file costs only its own picture
 * and one message.
 */
#include "ImageLoader.h"

#include "GameState.h"
#include "LoadedMedia.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Joins the two lines of a quitting message, as in "Cannot find file CrapsTableTop.png" + CR +
// "Quitting the program.".
const QString CR(QChar(u'\r'));

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG puts after each chunk,
// so the made-up chunks are well formed and only their size is wrong.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // In each of the eight steps per byte, 0 - (crc & 1) is all ones when the low bit is set
        // and zero otherwise, so the polynomial is XORed in only after a 1 bit is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // The register starts at all ones and is inverted at the end, as CRC-32 requires.
    return ~crc;
}

// The header of a well-formed picture of 40000 x 40000 pixels, far past what Qt decodes.
QByteArray OversizedHeader(const QString& name) {
    // At 4 bytes per pixel, a decoded picture of this side would need 40000 x 40000 x 4 = 6.4
    // billion bytes.
    constexpr quint32 Side = 40000;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP branch, little-endian: a 14-byte file header, then a 40-byte info header, so the pixels
    // start at 14 + 40 = 54.
    if (name.endsWith(".bmp")) {
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("BM", 2);
        out << quint32(54 + 16) << quint32(0) << quint32(54); // file size, reserved, pixels at
        // Info header fields in order: its size 40, width, height, one plane, 24 bits per pixel,
        // no compression, image size 0, two resolutions and two colour counts.
        out << quint32(40) << Side << Side << quint16(1) << quint16(24) << quint32(0) << quint32(0)
            << quint32(2835) << quint32(2835) << quint32(0) << quint32(0);
        // Only 16 bytes of pixels follow, against the 40000 x 40000 x 3 the header promises, so
        // the file ends at the 70 bytes it claims.
        bytes.append(16, '\0');
        return bytes;
    }
    // PNG branch: QDataStream writes big-endian by default, which is PNG's byte order. The file is
    // the signature, an IHDR chunk and an empty IEND chunk, with no IDAT, so it holds no pixels at
    // all.
    out.writeRawData("\x89PNG\r\n\x1a\n", 8);
    QByteArray header("IHDR");
    QDataStream fields(&header, QIODevice::Append);
    // Width, height, bit depth 8, colour type 6, then compression, filter and interlace at 0: 4 +
    // 4 + 5 = 13 bytes, the chunk length written next.
    fields << Side << Side << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    out << quint32(13);
    out.writeRawData(header.constData(), int(header.size()));
    // The CRC covers the chunk type and its data but not the length, which is why header starts
    // with "IHDR".
    out << Crc32(header);
    out << quint32(0);
    out.writeRawData("IEND", 4);
    out << Crc32("IEND");
    return bytes;
}

// A game folder holding a copy of the built Images folder.
class ImageLoading : public ::testing::Test {
protected:
    // Every test gets a fresh temporary folder, so removals and overwrites never reach the bundle
    // or the next test.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Images"}));
    }
    // Fails the test when the file was not there, so a misspelt name cannot pass unnoticed.
    void Remove(const QString& name) {
        ASSERT_TRUE(QFile::remove(Dir.path() + "/Images/" + name)) << name.toStdString();
    }
    MediaStatus Load() { return ImageLoader::LoadImages(Dir.path(), State, Media, Notifier); }

    // Every picture the loader fills, by file name.
    std::vector<std::pair<QString, const QImage*>> Pictures() const {
        // 15 fixed pictures plus the dice. RollOverImg and RollDownImg are left out because the
        // loader makes them from the roll button, not from files of their own.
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
        // 36 ordered pairs, each as a large PNG and a small BMP, give 72 entries, indexed [first
        // die - 1][second die - 1], so Die2Die5 lands in [1][4].
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                all.push_back({MediaFiles::LargeDice(a, b), &State.DieDie[a - 1][b - 1]});
                all.push_back({MediaFiles::SmallDice(a, b), &State.mDieDie[a - 1][b - 1]});
            }
        }
        return all;
    }
    // The order must follow MediaFiles::BaseChips, because GivesItsMessageAndLoadsTheRest matches
    // entry i against BaseChips[i].
    std::vector<const QByteArray*> Chips() const {
        return {&Media.ChipWhiteMem, &Media.ChipRedMem, &Media.ChipGreenMem, &Media.ChipBlackMem};
    }

    // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir Dir;
    GameState State;
    LoadedMedia Media;
    // Collects, in order, each message the loader would show.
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
    // The table is opaque, while the puck keeps its transparency.
    EXPECT_FALSE(Media.CrapsTableTop.hasAlphaChannel());
    EXPECT_TRUE(State.PuckOn.hasAlphaChannel());
    EXPECT_EQ(State.DieDie[1][4].size(), QImage(Dir.path() + "/Images/Die2Die5.png").size());
    // The chips stay PNG bytes, with their transparency.
    for (const QByteArray* chip : Chips()) {
        // The const_cast is there only because QBuffer takes a non-const array. QImageReader opens
        // the buffer for reading, so the chip bytes are not changed.
        QBuffer buffer(const_cast<QByteArray*>(chip));
        QImageReader reader(&buffer);
        // format() looks at the bytes themselves, so this shows they are still PNG data and not a
        // decoded picture.
        EXPECT_EQ(reader.format(), "png");
        const QImage face = reader.read();
        EXPECT_EQ(face.size(), QSize(44, 44));
        EXPECT_TRUE(face.hasAlphaChannel());
    }
}

// Decoded once into the formats they are drawn in: drawing them converts nothing.
TEST_F(ImageLoading, PicturesComeInTheFormatsTheyAreDrawnIn) {
    ASSERT_EQ(Load(), MediaStatus::Loaded);
    for (const auto& [name, picture] : Pictures()) {
        // The table top and every BMP (the small dice) are opaque and come as RGB32. Every other
        // picture comes as premultiplied ARGB32.
        const bool opaque = name == MediaFiles::TableTop || name.endsWith(".bmp");
        EXPECT_EQ(picture->format(),
                  opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)
            << name.toStdString();
    }
}

TEST_F(ImageLoading, EachPairOfDiceGetsItsOwnPicture) {
    ASSERT_EQ(Load(), MediaStatus::Loaded);
    // The order of the dice counts: 2 then 5 is another picture than 5 then 2.
    EXPECT_EQ(State.DieDie[1][4], QImage(Dir.path() + "/Images/Die2Die5.png")
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // [1][4] holds 2 then 5 and [4][1] holds 5 then 2, so the two must differ.
    EXPECT_NE(State.DieDie[1][4], State.DieDie[4][1]);
    // The small dice are BMP, so the expected picture is the file converted to RGB32.
    EXPECT_EQ(State.mDieDie[4][1],
              QImage(Dir.path() + "/Images/mDie5Die2.bmp").convertToFormat(QImage::Format_RGB32));
}

// How a file is spoiled: taken away, or left in place with bytes no decoder makes a picture of.
enum class Spoil { Removed, Garbage, Oversized };

struct SpoiledFile {
    const char* Name;
    Spoil How;
};

// gtest prints a parameter through a PrintTo found beside its type, so a failure shows the file
// name instead of raw bytes.
void PrintTo(const SpoiledFile& c, std::ostream* out) {
    *out << c.Name;
}

// Builds test names such as Garbage_Gold1_png. gtest names allow only letters, digits and
// underscores, so dots become underscores. The kind prefix keeps the same file removed and spoiled
// apart.
std::string SpoiledName(const ::testing::TestParamInfo<SpoiledFile>& info) {
    // Indexed by the enum's value, so this list must follow the order of Spoil.
    const char* how[] = {"Removed", "Garbage", "Oversized"};
    std::string name = std::string(how[int(info.param.How)]) + "_" + info.param.Name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

class OneImageSpoiled : public ImageLoading, public ::testing::WithParamInterface<SpoiledFile> {
protected:
    // The base SetUp copies the folder first, so the spoiling works on the copy.
    void SetUp() override {
        ImageLoading::SetUp();
        const SpoiledFile& c = GetParam();
        if (c.How == Spoil::Removed)
            Remove(c.Name);
        else
            Write(c.Name, c.How == Spoil::Garbage ? QByteArray("not a picture, just words")
                                                  : OversizedHeader(c.Name));
    }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(Dir.path() + "/Images/" + name);
        // Truncate drops every byte of the real picture, so only the new bytes remain.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

// One spoiled file: the missing-file message alone, its picture empty, everything else loaded.
class OneImageMissing : public OneImageSpoiled {};

// All three kinds of spoiling expect the same "Cannot find file" message, so to the loader an
// undecodable file counts as missing.
TEST_P(OneImageMissing, GivesItsMessageAndLoadsTheRest) {
    const QString missing = GetParam().Name;
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_EQ(Notifier.Messages, QStringList{"Cannot find file " + missing});
    for (const auto& [name, picture] : Pictures())
        EXPECT_EQ(picture->isNull(), name == missing) << name.toStdString();
    // The hover and pressed copies are empty exactly when the roll button itself was spoiled.
    const bool rollMissing = missing == MediaFiles::RollButton;
    EXPECT_EQ(State.RollOverImg.isNull(), rollMissing);
    EXPECT_EQ(State.RollDownImg.isNull(), rollMissing);
    // Only the chip whose base file was spoiled is left empty.
    for (size_t i = 0; i < Chips().size(); ++i)
        EXPECT_EQ(Chips()[i]->isEmpty(), missing == MediaFiles::BaseChips[i]);
}

// The list covers pictures kept in State and in Media, chips kept as bytes, dice of both sizes and
// the roll button with its copies.
INSTANTIATE_TEST_SUITE_P(
    Files, OneImageMissing,
    ::testing::Values(
        SpoiledFile{"RollDiceBlue.png", Spoil::Removed}, SpoiledFile{"Sponsor.png", Spoil::Removed},
        SpoiledFile{"ChipRed.png", Spoil::Removed}, SpoiledFile{"ChipBlack.png", Spoil::Removed},
        SpoiledFile{"ChipBuy.png", Spoil::Removed}, SpoiledFile{"PuckOff.png", Spoil::Removed},
        SpoiledFile{"DblDies03.png", Spoil::Removed}, SpoiledFile{"AudioOff.png", Spoil::Removed},
        SpoiledFile{"Die4Die4.png", Spoil::Removed}, SpoiledFile{"Gold1.png", Spoil::Removed},
        SpoiledFile{"mDie6Die6.bmp", Spoil::Removed},
        SpoiledFile{"RollDiceBlue.png", Spoil::Garbage}, SpoiledFile{"Sponsor.png", Spoil::Garbage},
        SpoiledFile{"ChipGreen.png", Spoil::Garbage}, SpoiledFile{"PuckOn.png", Spoil::Oversized},
        SpoiledFile{"Die1Die1.png", Spoil::Oversized}, SpoiledFile{"Gold1.png", Spoil::Garbage},
        SpoiledFile{"mDie3Die3.bmp", Spoil::Garbage},
        SpoiledFile{"mDie2Die2.bmp", Spoil::Oversized}),
    SpoiledName);

// The table picture, missing or undecodable, ends the start: a black table helps nobody.
class TablePictureMissing : public OneImageSpoiled {};

// The message has two lines, and no picture is filled, not even those whose files are intact.
TEST_P(TablePictureMissing, QuitsAndLoadsNothing) {
    EXPECT_EQ(Load(), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages,
              QStringList{"Cannot find file CrapsTableTop.png" + CR + "Quitting the program."});
    for (const auto& [name, picture] : Pictures())
        EXPECT_TRUE(picture->isNull()) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, TablePictureMissing,
                         ::testing::Values(SpoiledFile{"CrapsTableTop.png", Spoil::Removed},
                                           SpoiledFile{"CrapsTableTop.png", Spoil::Garbage},
                                           SpoiledFile{"CrapsTableTop.png", Spoil::Oversized}),
                         SpoiledName);

// Files are removed in an order other than the one the messages arrive in. This shows the loader's
// own order: chips, then large dice, then gold, then small dice.
TEST_F(ImageLoading, SeveralMissingFilesAreReportedInLoadingOrder) {
    for (const char* name : {"mDie1Die1.bmp", "Gold1.png", "Die6Die1.png", "ChipWhite.png"})
        Remove(name);
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_EQ(Notifier.Messages,
              (QStringList{"Cannot find file ChipWhite.png", "Cannot find file Die6Die1.png",
                           "Cannot find file Gold1.png", "Cannot find file mDie1Die1.bmp"}));
}

// Without the folder the loader gives one message and stops, instead of one message per file.
TEST_F(ImageLoading, MissingImagesFolderQuitsWithOneMessage) {
    ASSERT_TRUE(QDir(Dir.path() + "/Images").removeRecursively());
    EXPECT_EQ(Load(), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages,
              QStringList{"Cannot find file the Images folder." + CR + "Quitting the program."});
    EXPECT_TRUE(Media.CrapsTableTop.isNull());
}

// A game folder that does not exist gives its own message, with no quitting line after it.
TEST_F(ImageLoading, MissingGameFolderQuits) {
    EXPECT_EQ(ImageLoader::LoadImages(Dir.path() + "/gone", State, Media, Notifier),
              MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages, QStringList{"An Image File is missing "});
}
