#include "OpenerStub.h"
#include "ProbeGame.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Where the kernel refuses a pidfd (before 5.3, a sandbox's filter, no descriptor left), the
// opener is still watched: its failure within the watch is named and it is reaped once it ends.
namespace {

struct RefusedCase {
    const char* Name;
    const char* Ending; // how the stub of xdg-open ends
    bool Named;         // the game says the page could not be opened
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

const RefusedCase RefusedCases[] = {
    {"NoBrowserNamesThePage", OpenerStub::Fails, true},
    {"ABrowserThatOpensItSaysNothing", OpenerStub::Opens, false},
};

class OpenerWithoutAPidfd : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(OpenerWithoutAPidfd, IsReapedOnceItEndsAndItsFailureIsNamed) {
    const RefusedCase& c = GetParam();
    OpenerStub stub(c.Ending);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProbeGame game({"wait", stub.File("arguments"), folder.filePath("index.html"), "no-pidfd"});
    QProcess& probe = game.Process();
    ASSERT_TRUE(probe.waitForStarted(OpenerStub::Generous));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran() || probe.state() == QProcess::NotRunning; },
                                OpenerStub::Generous));
    if (!stub.Ran() && probe.exitCode() == 77)
        GTEST_SKIP() << game.Said().trimmed().toStdString();
    ASSERT_TRUE(stub.Ran()) << game.Said().toStdString();

    // Ended, its status read: no zombie is left of it while the game plays on.
    const pid_t opener = stub.Pid();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return OpenerStub::State(opener) == 0; }, OpenerStub::Generous))
        << "the opener is left in state " << OpenerStub::State(opener);
    if (c.Named) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.Said().contains("the opener failed"); },
                                    OpenerStub::Generous));
    }
    EXPECT_EQ(game.Said().contains("the opener failed"), c.Named) << game.Said().toStdString();
    EXPECT_EQ(probe.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Stubs, OpenerWithoutAPidfd, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
