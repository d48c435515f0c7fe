#include "OpenerStub.h"
#include "ProbeGame.h"
#include "ProcessEnd.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

// A game (the probe program) that opens a page and ends while the opener runs: its end must leave
// the opener and the browser it starts alone.
namespace {

struct EndCase {
    const char* Name;
    const char* How; // how the probe ends, see OpenerProbe.cpp
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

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
    ProbeGame game({c.How, stub.File("arguments"), folder.filePath("index.html")});
    ASSERT_TRUE(game.Process().waitForStarted(OpenerStub::Generous));
    const pid_t group = game.Group();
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
    // The probe ends within moments of the opener's start, often while the waits above run the
    // event loop.
    ASSERT_TRUE(EndedWithin(game.Process(), OpenerStub::Generous));
    if (interrupt) {
        EXPECT_EQ(game.Process().exitStatus(), QProcess::CrashExit);
    } else {
        EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.Process().exitCode(), 0);
    }
    // Its end says nothing of the opener.
    const QByteArray text = game.Said();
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
