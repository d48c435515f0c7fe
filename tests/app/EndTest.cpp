#include "GameProcessTest.h"
#include "SilentXDisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <poll.h>
#include <string>
#include <unistd.h>

using namespace GameProcess;

// The game itself, started as a player starts it, ended as a desktop ends it.
namespace {

// GDK's connection won the race in most losses on a GTK desktop before its errors were routed to
// the toolkit's end.
constexpr int GtkDesktopRounds = 5;

// The signals a process ignores ("SigIgn") or handles ("SigCgt"), as the kernel shows them.
quint64 SignalSet(const QProcess& game, const QByteArray& which) {
    QFile status(QString("/proc/%1/status").arg(game.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(which + ':'))
            return line.mid(which.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

struct SignalCase {
    int Signal;
    const char* Name;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.Name;
}

const SignalCase Signals[] = {
    {SIGTERM, "TERM_a_shutdown"},
    {SIGHUP, "HUP_its_terminal_closed"},
    {SIGINT, "INT_Ctrl_C"},
};

class EndOnSignalTest : public EndTest, public ::testing::WithParamInterface<SignalCase> {};

} // namespace

TEST_P(EndOnSignalTest, EndsAsItsCloseDoesSavedAndUnlockedWithStatusZero) {
    QProcess game; // ends the game if a check below gives up on it
    Start(game, "offscreen");
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not start";
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().Signal), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs)) << "the game went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by the signal, unsaved";
    EXPECT_EQ(game.exitCode(), 0);
    ExpectSavedByTheGame();
    EXPECT_FALSE(QFile::exists(LockPath()));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOnSignalTest, ::testing::ValuesIn(Signals),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(EndTest, DisplayGoneEndsTheGameAtOnceSavedAndUnlocked) {
    if (const std::string missing = MissingOf({"Xvfb"}); !missing.empty())
        GTEST_SKIP() << missing << ": no X display of its own to take from a running game";
    QProcess server;
    const QString display = StartXServer(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";

    QProcess game;
    Start(game, "xcb", display);
    ASSERT_TRUE(WaitShownOn(game, display)) << "the game did not come to its table on the display";
    ExpectEndSavedAndUnlockedWhenGone(server, game);
    if (HasFatalFailure())
        return;

    // The next start is not refused: it comes to its table and ends as a game does.
    QProcess next;
    Start(next, "offscreen");
    ASSERT_TRUE(WaitAtTable(next)) << "the next start did not come to its table";
    ASSERT_EQ(::kill(static_cast<pid_t>(next.processId()), SIGTERM), 0);
    ASSERT_TRUE(next.waitForFinished(SignalEndLimitMs));
    EXPECT_EQ(next.exitCode(), 0);
}

TEST_F(EndTest, DisplayGoneUnderAStartMessageLetsTheLockGoAndSavesNothing) {
    if (const std::string missing = MissingOf({"Xvfb"}); !missing.empty())
        GTEST_SKIP() << missing;
    ASSERT_NO_FATAL_FAILURE(WriteUnreadableFile());
    QProcess server;
    const QString display = StartXServer(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";
    QProcess game;
    Start(game, "xcb", display);
    ASSERT_TRUE(WaitShownOn(game, display)) << "the start message did not show on the display";
    ASSERT_NO_FATAL_FAILURE(ExpectEndUnlockedWhenGone(server, game));
    // No table ran, so no close would have saved: the unreadable file is kept, nothing written.
    EXPECT_TRUE(QFile::exists(SettingsPath() + ".bad"));
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

TEST_F(EndTest, ASignalIgnoredAtTheStartStaysIgnoredAndTermStillEndsTheGame) {
    QProcess game;
    // As `nohup` and a script's background job start a program.
    Start(game, "offscreen", {}, [] {
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGINT, SIG_IGN);
    });
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not start";
    EXPECT_EQ(SignalSet(game, "SigIgn") & (Bit(SIGHUP) | Bit(SIGINT)), Bit(SIGHUP) | Bit(SIGINT))
        << "the game took over a signal it was started to ignore";
    EXPECT_NE(SignalSet(game, "SigCgt") & Bit(SIGTERM), 0u);
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    ExpectSavedByTheGame();
}

namespace {

class EndOnSignalStuckOnADisplayTest : public EndTest,
                                       public ::testing::WithParamInterface<SignalCase> {};

} // namespace

// A start stuck on a display that never answers has taken nothing: the signal ends it as by
// default, at once.
TEST_P(EndOnSignalStuckOnADisplayTest, EndsTheStartAtOnceWithNoLockAndTheFileUntouched) {
    SilentXDisplay silent;
    ASSERT_FALSE(silent.Name().isEmpty()) << "no free display number on 127.0.0.1";
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QProcess game;
    Start(game, DesktopSession{silent.Name(), "KDE", "x11"});
    ASSERT_TRUE(game.waitForStarted(StartLimitMs));
    ASSERT_TRUE(silent.WaitForCaller(StartLimitMs)) << "the game never asked the display";
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().Signal), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs))
        << "the stuck start went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit) << "not ended as the signal ends a program";
    EXPECT_FALSE(QFile::exists(LockPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOnSignalStuckOnADisplayTest, ::testing::ValuesIn(Signals),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.Name);
                         });

// On a Wayland desktop, an X display that never answers keeps the game from nothing: it opens on
// Wayland and ends as its close does.
TEST_F(EndTest, OnAWaylandDesktopAnXDisplayThatNeverAnswersIsLeftAlone) {
    if (const std::string missing = MissingOf({"weston"}, {WaylandPlatform}); !missing.empty())
        GTEST_SKIP() << missing;
    SilentXDisplay silent;
    ASSERT_FALSE(silent.Name().isEmpty()) << "no free display number on 127.0.0.1";
    QProcess compositor;
    ASSERT_TRUE(StartWaylandOnly(compositor)) << "weston made no socket";

    QProcess game;
    Start(game, DesktopSession{silent.Name(), "KDE", "wayland", WaylandSocket});
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not come to its table on Wayland";
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs)) << "the game went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    ExpectSavedByTheGame();
    EXPECT_FALSE(QFile::exists(LockPath()));
    compositor.terminate();
    compositor.waitForFinished(ServerStartLimitMs);
}

TEST_F(EndTest, ATermUnderAStartMessageEndsTheStartWithStatusZero) {
    // The start says so in a box nobody answers here.
    ASSERT_NO_FATAL_FAILURE(WriteUnreadableFile());
    QProcess game;
    Start(game, "offscreen");
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not come to its start message";
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs)) << "the start message held the end up";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(LockPath()));
    EXPECT_TRUE(QFile::exists(SettingsPath() + ".bad")) << "the unreadable file was not kept";
}

TEST_F(EndTest, MoreSignalsDuringTheCloseAndTheTeardownChangeNothing) {
    QProcess game;
    Start(game, "offscreen");
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not start";
    // As a desktop that grows impatient: one TERM after another until the game is gone.
    const auto pid = static_cast<pid_t>(game.processId());
    QElapsedTimer waited;
    waited.start();
    while (game.state() != QProcess::NotRunning) {
        ASSERT_LT(waited.elapsed(), SignalEndLimitMs) << "the game went on after the signals";
        ::kill(pid, SIGTERM);
        game.waitForFinished(1);
    }
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "a later signal ended the game";
    EXPECT_EQ(game.exitCode(), 0);
    ExpectSavedByTheGame();
    EXPECT_FALSE(QFile::exists(LockPath()));
}

namespace {

// The first line written to that pipe, read as `head -1` reads it; empty where none came.
QByteArray FirstLineOf(int pipe) {
    QByteArray line;
    QElapsedTimer waited;
    waited.start();
    pollfd readable{pipe, POLLIN, 0};
    while (!line.endsWith('\n') && waited.elapsed() < StartLimitMs &&
           ::poll(&readable, 1, StartLimitMs) > 0) {
        char byte = 0;
        if (::read(pipe, &byte, 1) != 1)
            break;
        line += byte;
    }
    return line;
}

} // namespace

// Started as `Velloran 2>&1 | head -1`, or by a launcher whose log pipe closed: every line after
// the first goes to a pipe nobody reads.
TEST_F(EndTest, LinesToAClosedStandardErrorAreLostAndTheGamePlaysOnAndSaves) {
    // The toolkit warns of a runtime folder others may read as the game starts, so the first line
    // comes whatever the machine; the window and the sound say theirs at the table.
    ASSERT_TRUE(QFile::setPermissions(
        RuntimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    QProcess game;
    Start(game, "offscreen", {}, [writeEnd = pipe[1]] { ::dup2(writeEnd, STDERR_FILENO); });
    ::close(pipe[1]);
    const QByteArray first = FirstLineOf(pipe[0]);
    ::close(pipe[0]);
    ASSERT_FALSE(first.isEmpty()) << "the game wrote nothing to its standard error";

    ASSERT_TRUE(WaitAtTable(game))
        << (game.exitStatus() == QProcess::CrashExit ? "a line to the closed output ended the game"
                                                     : "the game did not come to its table");
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs)) << "the game went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "a line to the closed output ended it";
    EXPECT_EQ(game.exitCode(), 0);
    ExpectSavedByTheGame();
    EXPECT_FALSE(QFile::exists(LockPath()));
}

// A GNOME-like desktop: the toolkit's GTK theme brings GDK in, with an X connection of its own that
// may meet the display's loss first.
TEST_F(EndTest, DisplayGoneOnAGtkDesktopEndsTheGameSavedAndUnlockedEveryTime) {
    if (const std::string missing = MissingOf({"Xvfb"}, {GtkTheme}); !missing.empty())
        GTEST_SKIP() << missing << ": no GDK in the game";
    for (int round = 1; round <= GtkDesktopRounds; ++round) {
        SCOPED_TRACE("display loss " + std::to_string(round));
        WritePlayersFile();
        QProcess server;
        const QString display = StartXServer(server);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";
        QProcess game;
        Start(game, DesktopSession{display, "GNOME", "x11"});
        ASSERT_TRUE(WaitShownOn(game, display)) << "the game did not come to its table";
        ExpectEndSavedAndUnlockedWhenGone(server, game);
        if (HasFailure())
            return;
    }
}

namespace {

class CompositorGoneTest : public EndTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

// A Wayland desktop with XWayland: the game is on X there, where the compositor's end reaches it as
// its X server's end. GNOME's also brings GDK in.
TEST_P(CompositorGoneTest, EndsTheGameSavedAndUnlocked) {
    if (const std::string missing = MissingOf({"weston", "Xwayland"}, {WaylandPlatform});
        !missing.empty())
        GTEST_SKIP() << missing << ": no compositor to take from a running game";
    QProcess compositor;
    const QString display = StartCompositor(compositor);
    ASSERT_FALSE(display.isEmpty()) << "weston named no XWayland display";

    QProcess game;
    Start(game, DesktopSession{display, GetParam(), "wayland", WaylandSocket});
    ASSERT_TRUE(WaitShownOn(game, display)) << "the game did not come to its table on XWayland";
    ExpectEndSavedAndUnlockedWhenGone(compositor, game);
}

INSTANTIATE_TEST_SUITE_P(Desktops, CompositorGoneTest, ::testing::Values("GNOME", "KDE"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
