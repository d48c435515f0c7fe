#include "DesktopOpener.h"

#include "BrowserPage.h"
#include "EventCanvas.h"
#include "GameFolder.h"
#include "OpenerStub.h"
#include "WindowFixture.h"
#include "WindowServices.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

// The web-page button with the desktop's own opener, xdg-open, played by a stub: its failure comes
// only once it has ended.
namespace {

struct OpenerCase {
    const char* Name;
    const char* Ending; // how the stub of xdg-open ends
    bool Named;         // the page is named in a message
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.Name;
}

const OpenerCase OpenerCases[] = {
    {"NoBrowserNamesThePage", OpenerStub::Fails, true},
    {"ABrowserThatOpensItSaysNothing", OpenerStub::Opens, false},
};

class DesktopOpenerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        WindowServices::Current().OpenUrl = DesktopOpener::Open;
        // Characters a shell or a URL pasted together would split or cut.
        GameFolder::SetPath(Folder.path() + "/Dice #1 100%.app");
    }
    QString Page() const { return Folder.path() + "/Dice #1 100%.app/Help/index.html"; }

    // Clicks the web-page button and waits until the stub has the page and the watch is over.
    void OpenAndWatch(const OpenerStub& stub) {
        Window->show();
        QTest::mouseClick(Window->SponsorBtn(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran(); }, OpenerStub::Generous));
        ASSERT_TRUE(QTest::qWaitFor([] { return !OpenerStub::Watched(); }, OpenerStub::Generous));
        QCoreApplication::processEvents();
        EXPECT_EQ(stub.PageGiven(), Page());
        // Ended or still running, but never left unreaped.
        EXPECT_NE(OpenerStub::State(stub.Pid()), 'Z');
    }
};

class SponsorOpenerTest : public DesktopOpenerTest,
                          public ::testing::WithParamInterface<OpenerCase> {};

} // namespace

TEST_P(SponsorOpenerTest, HandsThePageToXdgOpenAndNamesItWhenItFails) {
    OpenerStub stub(GetParam().Ending);
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch(stub));
    EXPECT_EQ(Messages,
              GetParam().Named ? QStringList{BrowserPage::CannotOpenText(Page())} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Stubs, SponsorOpenerTest, ::testing::ValuesIn(OpenerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DesktopOpenerTest,
       AnOpenerPastTheWatchIsTakenAsOpenedOutlivesTheWindowAndItsLateFailureIsNotNamed) {
    OpenerStub stub(OpenerStub::StaysRunningThenFails);
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch(stub));
    EXPECT_TRUE(Messages.isEmpty());

    // The window goes without waiting for the opener or ending it.
    Window->close();
    Window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(OpenerStub::LeftRunning());
    EXPECT_FALSE(stub.Ended());
    // Its failure now comes too late to say anything.
    stub.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ended(); }, OpenerStub::Generous));
    ASSERT_TRUE(QTest::qWaitFor([] { return !OpenerStub::LeftRunning(); }, OpenerStub::Generous));
    EXPECT_NE(OpenerStub::State(stub.Pid()), 'Z');
    QCoreApplication::processEvents();
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(DesktopOpenerTest, TheOpenerRunsInASessionOfItsOwnAndItsBrowserOutlivesTheWindow) {
    OpenerStub stub(OpenerStub::RunsABrowser);
    Window->show();
    QTest::mouseClick(Window->SponsorBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran(); }, OpenerStub::Generous));
    // The leader of a session and a group of its own: neither Ctrl+C in the game's terminal nor
    // the terminal's end reaches it, or the browser it starts.
    const pid_t opener = stub.Pid();
    EXPECT_EQ(getsid(opener), opener);
    EXPECT_EQ(getpgid(opener), opener);
    EXPECT_NE(getsid(opener), getsid(0));
    stub.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.BrowserStarted(); }, OpenerStub::Generous));
    const pid_t browser = stub.BrowserPid();
    EXPECT_EQ(getsid(browser), opener);

    Window->close();
    Window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(OpenerStub::Alive(opener));
    EXPECT_TRUE(OpenerStub::Alive(browser));
    stub.StopBrowser();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ended(); }, OpenerStub::Generous));
    EXPECT_TRUE(stub.BrowserEnded());
    // Reaped as soon as it ends, the watch over or not.
    ASSERT_TRUE(QTest::qWaitFor([] { return !OpenerStub::LeftRunning(); }, OpenerStub::Generous));
    EXPECT_EQ(OpenerStub::State(opener), 0);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(DesktopOpenerTest, TheOpenerHasSigpipeAtItsDefaultWhereTheGameIgnoresIt) {
    OpenerStub stub(OpenerStub::Opens);
    // As the game has it, so that a closed output never ends it.
    const auto old = ::signal(SIGPIPE, SIG_IGN);
    const auto restore = qScopeGuard([old] { ::signal(SIGPIPE, old); });
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch(stub));
    EXPECT_FALSE(stub.IgnoredPipe());
}
