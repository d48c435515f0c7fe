/*
 * Checks how the game starts, with its desktop services replaced by recorders. It covers where the
 * game folder is found from the executable's path, and that Help opens a file URL or names the
 * file when the desktop cannot. It also checks that menu items reach their commands, and how a run
 * ends when the Images folder, the settings lock or another running game stands in its way. Each
 * AppTest case sees URLs, messages and dialog counts only through the fixture's hooks.
 */
#include "Velloran.h"

#include "BrowserPage.h"
#include "MenuBar1.h"
#include "RecordingNotifier.h"
#include "SettingsFile.h"
#include "SettingsLock.h"
#include "TableLayout.h"
#include "TestNames.h"
#include "WindowServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Path is the executable's full path, Name is the program name given with it, and GameDir is what
// GameDirFor must return for them.
struct FolderCase {
    const char* Path;
    const char* Name;
    const char* GameDir;
};

// Qt gives the plain path: a blank is a blank, and a backslash is part of a name.
const FolderCase Folders[] = {
    {"/Applications/Table.app/Contents/MacOS/Table", "Table", "/Applications/Table.app"},
    {"/Applications/Dice Table.app/Contents/MacOS/Dice Table", "Dice Table",
     "/Applications/Dice Table.app"},
    {"/Games/Table.app/Box/Table.app/Contents/MacOS/Table", "Table", "/Games/Table.app"},
    {"/Applications/Other.app/Contents/MacOS/Table", "Table",
     "/Applications/Other.app/Contents/MacOS"},
    {"/opt/velloran/Velloran", "Velloran", "/opt/velloran"},
    {"/home/a\\b/Velloran.app/Contents/MacOS/Velloran", "Velloran", "/home/a\\b/Velloran.app"},
};

class GameDirTest : public ::testing::TestWithParam<FolderCase> {};

} // namespace

// With nested bundles the outermost one wins: the path under /Games/Table.app/Box/Table.app gives
// /Games/Table.app. An executable named Table inside Other.app gets its own MacOS folder.
TEST_P(GameDirTest, IsTheFirstBundleFolderFromTheRootElseTheExecutablesFolder) {
    EXPECT_EQ(Velloran::GameDirFor(GetParam().Path, GetParam().Name), GetParam().GameDir);
}

INSTANTIATE_TEST_SUITE_P(Paths, GameDirTest, ::testing::ValuesIn(Folders),
                         [](const ::testing::TestParamInfo<FolderCase>& info) {
                             return TestNames::Words(info.param.Path);
                         });

class AppTest : public ::testing::Test {
protected:
    // Points the shared WindowServices at this fixture, so messages, opened URLs and About or
    // Preferences runs are counted here instead of reaching the desktop.
    void SetUp() override {
        WindowServices& s = WindowServices::Current();
        s.Messages = &Notes;
        s.OpenUrl = [this](const QUrl& url) {
            Urls << url;
            return Browser;
        };
        s.RunAbout = [this] { ++Abouts; };
        s.RunPreferences = [this] { ++Preferences; };
    }
    // Puts the desktop services back and drops the menu handlers, so no later test calls into a
    // fixture that is already gone.
    void TearDown() override {
        WindowServices::UseDesktop();
        MenuBar1::ClearMenuHandlers();
    }
    RecordingNotifier Notes;
    QStringList& Messages = Notes.Messages;
    QList<QUrl> Urls;
    bool Browser = true; // whether the desktop opens the pages asked for
    int Abouts = 0;
    int Preferences = 0;
};

TEST_F(AppTest, HelpOpensTheGameFoldersPageAsAFileUrl) {
    // The '#' and '%' in the folder must come back unchanged from toLocalFile rather than being
    // read as a URL fragment or escape.
    Velloran::SetGameDir("/Games/Dice #1 100%.app");
    EXPECT_TRUE(Velloran::HelpMenuItem1_Action());
    ASSERT_EQ(Urls.size(), 1);
    EXPECT_TRUE(Urls.front().isLocalFile());
    EXPECT_EQ(Urls.front().toLocalFile(), "/Games/Dice #1 100%.app/Help/index.html");
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(AppTest, HelpTheDesktopCannotOpenNamesItsFileInAMessage) {
    Velloran::SetGameDir("/Games/Dice #1 100%.app");
    // When the desktop refuses, the URL is still asked for once, and the failure shows as a single
    // message naming the file.
    Browser = false;
    EXPECT_TRUE(Velloran::HelpMenuItem1_Action());
    EXPECT_EQ(Urls.size(), 1);
    EXPECT_EQ(Messages,
              QStringList{BrowserPage::CannotOpenText("/Games/Dice #1 100%.app/Help/index.html")});
}

TEST_F(AppTest, MenuItemsReachTheirCommandsByName) {
    // The handlers are added before the window exists and are cleared in TearDown; each trigger
    // counts once, so two About triggers give 2.
    Velloran::ApplicationAddMenuHandlers();
    TableLayout window;
    window.EditAbout()->trigger();
    window.EditAbout()->trigger();
    window.PreferencesItem()->trigger();
    window.HelpMenuItem1()->trigger();
    EXPECT_EQ(Abouts, 2);
    EXPECT_EQ(Preferences, 1);
    EXPECT_EQ(Urls.size(), 1);
}

TEST_F(AppTest, StartWithoutImagesEndsWithItsMessageAndANonZeroStatus) {
    // The test program lies in no bundle and has no Images folder beside it.
    const QString settings = SettingsFile::FilePath();
    // Removed so the run starts with no settings left behind by another test.
    QFile::remove(settings);
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->Run(), 0);
    EXPECT_EQ(Velloran::GameDir(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(Messages.contains(QString("Cannot find file the Images folder.") + QChar(u'\r') +
                                  "Quitting the program."));
    EXPECT_EQ(TableLayout::Existing(), nullptr);
}

TEST_F(AppTest, SecondGameSaysSoAndEndsWithoutTouchingTheSettings) {
    const QByteArray bytes = "<root><BankRoll>4321</BankRoll></root>";
    ASSERT_TRUE(QDir().mkpath(SettingsFile::FolderPath()));
    {
        QFile file(SettingsFile::FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    SettingsLock running; // the game that is already on the table
    ASSERT_EQ(running.TryLock(), SettingsLock::Outcome::Locked);

    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->Run(), 0);
    EXPECT_EQ(Messages, QStringList{QString("Velloran is already running.") + QChar(u'\r') +
                                    "Quitting the program."});
    EXPECT_EQ(TableLayout::Existing(), nullptr);
    QFile file(SettingsFile::FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Unchanged bytes show that the refused run never wrote the settings.
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(AppTest, LockLeftEmptyByACrashDoesNotKeepThePlayerOut) {
    ASSERT_TRUE(QDir().mkpath(SettingsFile::FolderPath()));
    {
        QFile left(SettingsLock::LockPath());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        // An empty lock file a minute old, as a crash leaves it, must not count as a running game.
        ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    }
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    app->Run();
    // The start goes on to the table's pictures, which the test program has none of.
    EXPECT_EQ(Messages, QStringList{QString("Cannot find file the Images folder.") + QChar(u'\r') +
                                    "Quitting the program."});
    EXPECT_FALSE(QFile::exists(SettingsLock::LockPath())) << "the run's own lock went with it";
}

TEST_F(AppTest, FolderInTheLocksPlaceIsNamedAndTheStartGoesOn) {
    const QString lock = SettingsLock::LockPath();
    // A folder stands where the lock file goes; the run must name it and still go on to the Images
    // check.
    ASSERT_TRUE(QDir().mkpath(lock));
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    app->Run();
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages[0].contains(lock + " is a folder.")) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[1].startsWith("Cannot find file the Images folder."));
    // rmdir succeeding shows that the run left the folder in place and empty.
    EXPECT_TRUE(QDir().rmdir(lock));
}
