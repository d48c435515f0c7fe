#include "DesktopOpener.h"

#include "AboutBox.h"
#include "BrowserPage.h"
#include "GameFolder.h"
#include "OpenerStub.h"
#include "RecordingNotifier.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- the about box's web button

// The web button with the desktop's own opener, whose failure comes only once it has ended.
struct DesktopCase {
    const char* Name;
    const char* Ending; // how the stub of xdg-open ends
    bool CloseFirst;    // the box is closed and gone before the opener ends
    bool Named;         // the page is named in a message
};

const DesktopCase DesktopCases[] = {
    {"NoBrowserNamesThePage", OpenerStub::Fails, false, true},
    {"NoBrowserAfterTheBoxHasGoneStillNamesThePage", OpenerStub::Fails, true, true},
    {"ABrowserThatOpensItSaysNothing", OpenerStub::Opens, false, false},
};

class DesktopWebButton : public ::testing::TestWithParam<DesktopCase> {
protected:
    void SetUp() override { mOldFolder = GameFolder::Path(); }
    void TearDown() override { GameFolder::SetPath(mOldFolder); }

    RecordingNotifier Notes;

private:
    QString mOldFolder;
};

TEST_P(DesktopWebButton, HandsThePageToXdgOpenAsOneArgumentAndNamesItWhenItFails) {
    const DesktopCase& c = GetParam();
    const QString page = "/Games/Dice & Co #2 100%/Velloran.app/Help/index.html";
    GameFolder::SetPath("/Games/Dice & Co #2 100%/Velloran.app");
    OpenerStub stub(c.Ending);
    auto box = std::make_unique<AboutBox>(Notes, DesktopOpener::Open);
    box->show();
    QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
    if (c.CloseFirst) {
        box->close();
        box.reset();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran(); }, OpenerStub::Generous));
    ASSERT_TRUE(QTest::qWaitFor([] { return !OpenerStub::Watched(); }, OpenerStub::Generous));
    QCoreApplication::processEvents();
    EXPECT_EQ(stub.PageGiven(), page);
    EXPECT_EQ(Notes.Messages,
              c.Named ? QStringList{BrowserPage::CannotOpenText(page)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Stubs, DesktopWebButton, ::testing::ValuesIn(DesktopCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- the game's end

// A game (the probe program) started in a process group of its own, as a shell starts a job, that
// opens a page and ends while the opener runs: its end must leave the opener and the browser it
// starts alone.
struct EndCase {
    const char* Name;
    const char* How; // how the probe ends, see OpenerProbe.cpp
};

const EndCase EndCases[] = {
    // Ctrl+C in its terminal, once the browser runs.
    {"InterruptToItsGroup", "wait"},
    // Its application object destroyed before the opener has started the browser.
    {"ReturnFromMain", "return"},
    {"ExitCall", "exit"},
};

class GameEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEnd, LeavesTheOpenerAndItsBrowserRunningAndSaysNothing) {
    const EndCase& c = GetParam();
    const bool interrupt = QByteArray(c.How) == "wait";
    OpenerStub stub(OpenerStub::RunsABrowser);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath("output");

    QProcess game;
    game.setProgram(OPENER_PROBE);
    game.setArguments({c.How, stub.File("arguments"), folder.filePath("index.html")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe may end without destroying what it made.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ':') + "detect_leaks=0");
    game.setProcessEnvironment(environment);
    game.setStandardOutputFile(output);
    game.setStandardErrorFile(output);
    // A job of its own with Ctrl+C at its default, as a terminal starts it, whatever the runner's
    // (a script's background job ignores INT).
    game.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::signal(SIGINT, SIG_DFL);
    });
    game.start();
    ASSERT_TRUE(game.waitForStarted(OpenerStub::Generous));
    const pid_t group = static_cast<pid_t>(game.processId());
    // Whatever happens below, nothing is left waiting for a minute.
    const auto letGo = qScopeGuard([&] {
        stub.Release();
        stub.StopBrowser();
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran(); }, OpenerStub::Generous));
    const pid_t opener = stub.Pid();
    EXPECT_EQ(getsid(opener), opener);
    EXPECT_NE(getpgid(opener), group);
    if (interrupt) {
        stub.Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stub.BrowserStarted(); }, OpenerStub::Generous));
        ASSERT_EQ(::kill(-group, SIGINT), 0);
    }
    ASSERT_TRUE(game.waitForFinished(OpenerStub::Generous));
    if (interrupt) {
        EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);
    } else {
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
    }
    // Its end says nothing of the opener.
    QFile said(output);
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    const QByteArray text = said.readAll();
    EXPECT_FALSE(text.contains("Destroyed while process")) << text.toStdString();
    EXPECT_FALSE(text.contains("QSocketNotifier")) << text.toStdString();
    EXPECT_FALSE(text.contains("the opener failed")) << text.toStdString();

    // The opener goes on after the game: it starts the browser if it had not yet, and the browser
    // runs until it is stopped, not until a signal ends it.
    stub.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.BrowserStarted() || !OpenerStub::Alive(opener); },
                                OpenerStub::Generous));
    ASSERT_TRUE(stub.BrowserStarted()) << "the opener went with the game";
    const pid_t browser = stub.BrowserPid();
    stub.StopBrowser();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.BrowserEnded() || !OpenerStub::Alive(browser); },
                                OpenerStub::Generous));
    EXPECT_TRUE(stub.BrowserEnded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ended() || !OpenerStub::Alive(opener); },
                                OpenerStub::Generous));
    EXPECT_TRUE(stub.Ended());
}

INSTANTIATE_TEST_SUITE_P(Ends, GameEnd, ::testing::ValuesIn(EndCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
