#include "CalcsModule.h"
#include "MenuBar1.h"
#include "RecordingNotifier.h"
#include "ScriptedDice.h"
#include "SettingsFile.h"
#include "TableLayout.h"
#include "TestNames.h"
#include "Velloran.h"
#include "WindowNotifier.h"
#include "WindowServices.h"
#include "ZoneTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTableWidget>
#include <QTimer>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

// This program lies in a bundle of its own name whose Images, Audio and Help are the game's, so
// Run starts exactly as the game does.
TEST(RunTest, OpensTheRealWindowOnTheGameMediaAndClosesItCleanly) {
    RecordingNotifier notes;
    const QStringList& messages = notes.Messages;
    WindowServices& services = WindowServices::Current();
    services.Messages = &notes;
    services.OpenUrl = [](const QUrl&) { return true; };
    const QString settings = SettingsFile::FilePath();
    ASSERT_FALSE(settings.isEmpty());
    QFile::remove(settings);

    bool shown = false;
    QImage seen;
    // The player closes the window as soon as the event loop runs.
    QTimer::singleShot(0, [&] {
        TableLayout* window = TableLayout::Existing();
        ASSERT_NE(window, nullptr);
        shown = window->isVisible();
        seen = window->Content()->grab().toImage();
        window->close();
    });
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Run(), 0);

    const QString bundle = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(bundle.endsWith("/app_run_tests.app/Contents/MacOS"));
    EXPECT_EQ(Velloran::GameDir() + "/Contents/MacOS", bundle);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_TRUE(shown);
    ASSERT_EQ(seen.size(), QSize(1000, 720));
    // The table picture is there, not the black of a table that was never composed.
    EXPECT_NE(seen.pixelColor(120, 300), QColor(Qt::black));
    EXPECT_TRUE(QFile::exists(settings)); // the close wrote the settings
    EXPECT_EQ(TableLayout::Existing(), nullptr);
    WindowServices::UseDesktop();
    MenuBar1::ClearMenuHandlers();
}

namespace {

// The real start, table and close of Run, ended as a desktop ends a game. Should the end not
// come, a watchdog ends every event loop so the test fails instead of hanging.
class EndRunTest : public ::testing::Test {
protected:
    static constexpr int Hung = 99;

    void SetUp() override {
        WindowServices& services = WindowServices::Current();
        services.Messages = &Notes;
        services.OpenUrl = [](const QUrl&) { return true; };
        QFile::remove(SettingsFile::FilePath());
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, [] { QCoreApplication::exit(Hung); });
        Watchdog.start(30'000);
    }
    void TearDown() override {
        WindowServices::UseDesktop();
        MenuBar1::ClearMenuHandlers();
        CalcsModule::Shared().AttachDice(nullptr);
    }

    // Runs the game; `atTable` runs once its event loop does.
    int Run(std::function<void()> atTable) {
        QTimer::singleShot(0, std::move(atTable));
        Velloran* app = Velloran::App();
        return app ? app->Run() : -1;
    }

    static QString Saved(const QString& key) {
        QFile file(SettingsFile::FilePath());
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(file.readAll()))
            return "(no settings file)";
        return SettingsFile::Xlocate(doc, key);
    }

    RecordingNotifier Notes;
    QTimer Watchdog;
};

struct OpenCase {
    const char* Name;
    std::function<void()> Open; // returns when what it opened has closed
};

const OpenCase OpenBoxes[] = {
    {"the preferences", [] { WindowServices::Desktop().RunPreferences(); }},
    {"the cashier", [] { WindowServices::Desktop().RunCashier(); }},
    {"the about box", [] { WindowServices::Desktop().RunAbout(); }},
    {"a message box", [] { WindowNotifier().ShowMessage("The dice are hot."); }},
};

class EndWithABoxOpenTest : public EndRunTest, public ::testing::WithParamInterface<OpenCase> {};

} // namespace

TEST_P(EndWithABoxOpenTest, ClosesItAndAnyBoxAfterThenEndsAsTheCloseDoes) {
    bool returned = false;
    const int status = Run([&] {
        CalcsModule::Shared().Winnings = 77;
        // Comes while the box waits for the player.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        GetParam().Open();
        // What a dialog might say on its way out opens after the end was asked; the code after
        // it still belongs to the game's last state.
        WindowNotifier().ShowMessage("Thank you for playing.");
        CalcsModule::Shared().Winnings = 88;
        returned = true;
    });
    EXPECT_EQ(status, 0) << (status == Hung ? "the game hung on an open box" : "");
    EXPECT_TRUE(returned);
    EXPECT_EQ(TableLayout::Existing(), nullptr);
    EXPECT_EQ(Saved("Winnings"), "88") << "saved before the dialog's code had finished";
}

INSTANTIATE_TEST_SUITE_P(Boxes, EndWithABoxOpenTest, ::testing::ValuesIn(OpenBoxes),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             return TestNames::Words(info.param.Name);
                         });

TEST_F(EndRunTest, ASignalDuringARollEndsTheGameOnceEveryBetIsSettled) {
    ScriptedDice dice{{3, 4}}; // the pass line wins $10 on the come-out 7
    CalcsModule::Shared().AttachDice(&dice);
    int rows = -1;
    const int status = Run([&] {
        TableLayout* window = TableLayout::Existing();
        ASSERT_NE(window, nullptr);
        CalcsModule::Shared().Zone(ZoneTable::PassLine).Value = 10;
        CalcsModule::Shared().Zone(ZoneTable::PassLine).Type = "BET";
        // Comes in the roll's first pause, while the dice fly.
        QTimer::singleShot(0, [] { std::raise(SIGINT); });
        window->DoRollDice();
        rows = window->HistoryList()->rowCount();
    });
    EXPECT_EQ(status, 0) << (status == Hung ? "the game did not end after the roll" : "");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(Saved("Winnings"), "10") << "saved before the roll was settled";
    EXPECT_EQ(TableLayout::Existing(), nullptr);
}

TEST_F(EndRunTest, ASaveThatFailsAtTheEndSaysSoOnStandardErrorWithoutABox) {
    const QString settings = SettingsFile::FilePath();
    std::string said;
    const int status = Run([&] {
        // Nothing that is no regular file is saved over: the save fails.
        QFile::remove(settings);
        ASSERT_TRUE(QDir().mkpath(settings));
        ::testing::internal::CaptureStderr();
        std::raise(SIGHUP);
    });
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << (status == Hung ? "the game hung on the save's message" : "");
    EXPECT_TRUE(Notes.Messages.isEmpty()) << Notes.Messages.join(" | ").toStdString();
    EXPECT_NE(said.find(SettingsFile::WritingErrorText.toStdString()), std::string::npos) << said;
    EXPECT_TRUE(QDir().rmdir(settings));
}

TEST_F(EndRunTest, LogoutsCommitDataRequestSavesWhatTheCloseSavesAndTheTableStays) {
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    // The session manager's request reaches the save (a request cannot be made here).
    ASSERT_TRUE(QObject::disconnect(app, &QGuiApplication::commitDataRequest, app,
                                    &Velloran::SaveForLogout));
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, &Velloran::SaveForLogout);
    QString saved;
    bool stays = false;
    const int status = Run([&] {
        CalcsModule::Shared().Winnings = 123;
        app->SaveForLogout();
        saved = Saved("Winnings");
        TableLayout* window = TableLayout::Existing();
        stays = window && window->isVisible();
        if (window)
            window->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(saved, "123");
    EXPECT_TRUE(stays) << "the logout's save closed the table";
    EXPECT_TRUE(Notes.Messages.isEmpty()) << Notes.Messages.join(" | ").toStdString();
}
