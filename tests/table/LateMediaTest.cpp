#include "FakeClock.h"
#include "ImageLoader.h"
#include "RecordingNotifier.h"
#include "ScriptedDice.h"
#include "SettingsFile.h"
#include "SoundLoader.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>

// The table is shown before the media its first paint does not need; those come right after
// the paint, or at a roll that comes first, with the same messages in the same order.

namespace {

class LateMediaTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        TestMedia::Make(Folder.path());
        // One pair of dice that is there, so its loading shows.
        TestMedia::Solid(Folder.path() + "/Images/" + MediaFiles::LargeDice(1, 2), 60, 30,
                         Qt::white);
        Pace(Clock, Dice);
    }

    // What a start loading everything at once says about this folder.
    QStringList MessagesOfOneGoLoad() const {
        GameState state;
        LoadedMedia media;
        RecordingNotifier notifier;
        ImageLoader::LoadImages(Folder.path(), state, media, notifier);
        SoundLoader::LoadSounds(Folder.path(), state, notifier);
        return notifier.Messages;
    }
    bool LateMessagesShown() const {
        return Messages.contains(QString("Cannot find file ") + MediaFiles::LargeDice(1, 1));
    }
    void ShowAndPaint() {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        QCoreApplication::processEvents();
    }

    FakeClock Clock;
    ScriptedDice Dice;
};

TEST_F(LateMediaTest, TheRestLoadsRightAfterTheFirstPaintWithTheMessagesInTheirOrder) {
    const QStringList oneGo = MessagesOfOneGoLoad();
    ASSERT_TRUE(Window->Event_Open());
    EXPECT_FALSE(LateMessagesShown());
    EXPECT_TRUE(Calcs().DieDie[0][1].isNull());
    EXPECT_EQ(Messages, oneGo.mid(0, Messages.size()));

    ShowAndPaint();
    EXPECT_EQ(Messages, oneGo);
    EXPECT_FALSE(Calcs().DieDie[0][1].isNull());
}

TEST_F(LateMediaTest, ARollBeforeAnyPaintLoadsTheRestFirst) {
    const QStringList oneGo = MessagesOfOneGoLoad();
    ASSERT_TRUE(Window->Event_Open());
    Dice.Rolls.push_back({1, 2});
    Window->DoRollDice();
    EXPECT_EQ(Messages, oneGo);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 1);
    // The roll's dice stay on the table in the picture loaded for them.
    EXPECT_EQ(Calcs().Images[0].Img, Calcs().DieDie[0][1]);
    EXPECT_FALSE(Calcs().Images[0].Img.isNull());
}

TEST_F(LateMediaTest, AQuitAskedAfterTheTableIsShownClosesItWithoutSaving) {
    ASSERT_TRUE(QDir(Folder.path() + "/Audio").removeRecursively());
    const QString settings = SettingsFile::FilePath();
    QDir().mkpath(SettingsFile::FolderPath());
    const QByteArray before =
        "<?xml version=\"1.0\"?><Velloran><BankRoll>777</BankRoll></Velloran>";
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(before);
    }
    ASSERT_TRUE(Window->Event_Open());
    ShowAndPaint();
    EXPECT_TRUE(Messages.contains(QString("Cannot find file the Audio folder.") + QChar(u'\r') +
                                  "Quitting the program."));
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Window->StartEndedEarly());
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Nothing rolls on a table whose start has ended.
    Dice.Rolls.push_back({1, 2});
    Window->DoRollDice();
    EXPECT_EQ(Window->HistoryList()->rowCount(), 0);
}

} // namespace
