#include "ExitDuringPlay.h"
#include "SettingsFile.h"
#include "SilentXDisplay.h"
#include "XWindowQuery.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The game itself, started as a player starts it, ended as a desktop ends it.
namespace {

using namespace std::chrono_literals;

// Generous: sanitizer builds start slowly on a busy machine.
constexpr int StartLimitMs = 60'000;
constexpr int SignalEndLimitMs = 15'000;
// The end on a lost display is at once; on a loaded machine it has been seen to take seconds.
constexpr int DisplayEndLimitMs = 60'000;
constexpr int ServerStartLimitMs = 10'000;
// GDK's connection won the race in most losses on a GTK desktop before its errors were routed to
// the toolkit's end.
constexpr int GtkDesktopRounds = 5;

// A desktop session as a player's own: no platform chosen, its display and desktop name.
struct DesktopSession {
    QString Display;
    QString Desktop;   // XDG_CURRENT_DESKTOP
    QString Type;      // XDG_SESSION_TYPE
    QString Wayland{}; // WAYLAND_DISPLAY; none in an X session
};

// A toolkit plugin a desktop brings in, and the package that has it.
struct QtPlugin {
    const char* Path;
    const char* Package;
};

// Why this machine cannot run the test: the first program or plugin of those it needs (which
// scripts/deps installs for the tests) that is missing; empty when all are there.
std::string MissingOf(std::initializer_list<const char*> programs,
                      std::initializer_list<QtPlugin> plugins = {}) {
    for (const char* program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return std::string(program) +
                   " is not installed (scripts/deps installs it for the tests)";
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QtPlugin& plugin : plugins) {
        if (!QFile::exists(folder + "/" + plugin.Path))
            return "the toolkit's " + std::string(plugin.Path) + " is not installed (" +
                   plugin.Package + ", which scripts/deps installs for the tests)";
    }
    return {};
}

const QtPlugin WaylandPlatform{"platforms/libqwayland-generic.so", "qt6-wayland"};
const QtPlugin GtkTheme{"platformthemes/libqgtk3.so", "qt6-gtk-platformtheme"};

class EndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        const QString runtime = Scratch.path() + "/runtime";
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WritePlayersFile();
    }

    void WritePlayersFile() const {
        // The player's file: the close keeps its money and adds the Losses key it lacks, so a
        // file that has that key was saved by the game.
        QDomDocument doc = SettingsFile::DefaultDocument();
        SettingsFile::XUpdate(doc, "BankRoll", "4321");
        SettingsFile::XUpdate(doc, "Winnings", "55");
        QDomElement root = doc.documentElement();
        root.removeChild(root.firstChildElement("Losses"));
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(doc.toByteArray());
    }

    QString Folder() const { return Scratch.path() + "/data/Velloran"; }
    QString SettingsPath() const { return Folder() + "/" + SettingsFile::FileName; }
    QString LockPath() const { return SettingsPath() + ".lock"; }
    QString RuntimeFolder() const { return Scratch.path() + "/runtime"; }

    // The environment of the test's run, with this test's data and runtime folders.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", Scratch.path() + "/data");
        environment.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        environment.remove("SESSION_MANAGER");
        // A sanitizer build would report the toolkit's caches kept to the end as leaks.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        return environment;
    }

    // Starts the game on that platform (and display) with this test's data folder.
    void Start(QProcess& game, const QString& platform, const QString& display = {},
               const std::function<void()>& inTheChild = {}) const {
        QProcessEnvironment environment = Environment();
        environment.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        Start(game, environment, inTheChild);
    }

    void Start(QProcess& game, const DesktopSession& session) const {
        QProcessEnvironment environment = Environment();
        for (const char* chosen : {"QT_QPA_PLATFORM", "GDK_BACKEND", "WAYLAND_DISPLAY"})
            environment.remove(chosen);
        environment.insert("DISPLAY", session.Display);
        environment.insert("XDG_CURRENT_DESKTOP", session.Desktop);
        environment.insert("XDG_SESSION_TYPE", session.Type);
        if (!session.Wayland.isEmpty())
            environment.insert("WAYLAND_DISPLAY", session.Wayland);
        Start(game, environment);
    }

    static void Start(QProcess& game, const QProcessEnvironment& environment,
                      const std::function<void()>& inTheChild = {}) {
        Start(game, VELLORAN_GAME, {}, environment, inTheChild);
    }

    // The game, or what starts it, gets the end signals as a desktop gives them, whatever the
    // runner had (`nohup` ignores HUP, a script's background job INT); then what the test does
    // in the child, which may set one ignored again.
    static void Start(QProcess& process, const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment,
                      const std::function<void()>& inTheChild = {}) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setChildProcessModifier([inTheChild] {
            sigset_t ends;
            sigemptyset(&ends);
            for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
                std::signal(signalNumber, SIG_DFL);
                sigaddset(&ends, signalNumber);
            }
            sigprocmask(SIG_UNBLOCK, &ends, nullptr);
            if (inTheChild)
                inTheChild();
        });
        process.start(program, arguments);
    }

    // The game in a pid namespace of its own, where the shell is the first process and the game
    // the second, every time. A test that gives up kills unshare, and with it the namespace.
    void StartSandboxed(QProcess& sandbox) const {
        QProcessEnvironment environment = Environment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        Start(sandbox, QStandardPaths::findExecutable("unshare"),
              {"--pid", "--fork", "--mount-proc", "--kill-child", "sh", "-c", "\"$0\"; exit $?",
               VELLORAN_GAME},
              environment);
    }

    // An X server of the test's own; its display name, empty where it named none.
    static QString StartXServer(QProcess& server) {
        // The server picks a free display and writes its number out.
        server.start(QStandardPaths::findExecutable("Xvfb"),
                     {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
        if (!server.waitForStarted(ServerStartLimitMs))
            return {};
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(ServerStartLimitMs))
            number += server.readAllStandardOutput();
        return number.trimmed().isEmpty() ? QString() : ":" + QString::fromLatin1(number.trimmed());
    }

    // A Wayland compositor with XWayland, on a socket in the test's runtime folder; the display
    // name of its X server, empty where it named none.
    QString StartCompositor(QProcess& compositor) const {
        static const QRegularExpression listening("xserver listening on display (:\\d+)");
        QString display;
        StartWeston(compositor, {"--xwayland"}, [&](const QByteArray& log) {
            const QRegularExpressionMatch found = listening.match(QString::fromUtf8(log));
            display = found.captured(1);
            return found.hasMatch();
        });
        return display;
    }

    // A Wayland compositor without an X server; true once its socket is there.
    bool StartWaylandOnly(QProcess& compositor) const {
        const QString socket = RuntimeFolder() + "/" + WaylandSocket;
        return StartWeston(compositor, {},
                           [&](const QByteArray&) { return QFile::exists(socket); });
    }

    // Starts weston headless on the test's socket; true once `ready` says so of its log.
    bool StartWeston(QProcess& compositor, QStringList options,
                     const std::function<bool(const QByteArray&)>& ready) const {
        // Its log goes to a file: a pipe no one reads once it has started would stop it.
        const QString logPath = Scratch.path() + "/weston.log";
        compositor.setProcessEnvironment(Environment());
        compositor.setProcessChannelMode(QProcess::ForwardedChannels);
        options << "--backend=headless-backend.so"
                << "--no-config"
                << "--idle-time=0"
                << "--socket=" + WaylandSocket << "--log=" + logPath;
        compositor.start(QStandardPaths::findExecutable("weston"), options);
        if (!compositor.waitForStarted(ServerStartLimitMs))
            return false;
        QByteArray log;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ServerStartLimitMs && !compositor.waitForFinished(50)) {
            QFile file(logPath);
            if (file.open(QIODevice::ReadOnly))
                log = file.readAll();
            if (ready(log))
                return true;
        }
        ADD_FAILURE() << "weston said:\n" << log.toStdString();
        return false;
    }

    // True once the game holds its lock: it has taken the end signals over before that. The
    // table then gets a moment to open; a signal that comes earlier must end the game just the
    // same, so the moment only makes the usual case the one seen.
    bool WaitAtTable(QProcess& game) const {
        if (!game.waitForStarted(StartLimitMs))
            return false;
        const QByteArray pid = QByteArray::number(game.processId());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < StartLimitMs) {
            QFile lock(LockPath());
            if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid) {
                std::this_thread::sleep_for(1500ms);
                return game.state() == QProcess::Running;
            }
            if (game.waitForFinished(50))
                return false;
        }
        return false;
    }

    // True once the game's window is shown on that X display: it is at its table, its end on
    // the display's loss set.
    static bool WaitShownOn(QProcess& game, const QString& display) {
        const XWindowQuery query(display);
        if (!query.IsOpen()) {
            ADD_FAILURE() << "the test could not open " << display.toStdString();
            return false;
        }
        if (!game.waitForStarted(StartLimitMs))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < StartLimitMs) {
            if (query.ShowsWindowOf(game.processId()))
                return true;
            if (game.waitForFinished(50))
                return false;
        }
        return false;
    }

    // Takes the server away and sees the game end as its close does.
    // A settings file the game cannot read: the start keeps it beside it and says so in a box.
    void WriteUnreadableFile() const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\"?><Velloran><BankRoll>4321");
    }
    // Takes the display (or compositor) away: the game ends at once through its exit hook.
    void ExpectEndUnlockedWhenGone(QProcess& server, QProcess& game) const {
        server.kill();
        ASSERT_TRUE(server.waitForFinished(ServerStartLimitMs));
        ASSERT_TRUE(game.waitForFinished(DisplayEndLimitMs))
            << "the game went on without its display";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
        EXPECT_EQ(game.exitCode(), ExitDuringPlay::Status);
        EXPECT_FALSE(QFile::exists(LockPath())) << "the lock was left";
    }
    void ExpectEndSavedAndUnlockedWhenGone(QProcess& server, QProcess& game) const {
        ExpectEndUnlockedWhenGone(server, game);
        if (!::testing::Test::HasFatalFailure())
            ExpectSavedByTheGame();
    }

    void ExpectSavedByTheGame() const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(file.readAll()));
        EXPECT_EQ(SettingsFile::Xlocate(doc, "Losses"), "0") << "the game did not save";
        EXPECT_EQ(SettingsFile::Xlocate(doc, "BankRoll"), "4321");
        EXPECT_EQ(SettingsFile::Xlocate(doc, "Winnings"), "55");
    }

    QTemporaryDir Scratch;
    const QString WaylandSocket = "wayland-velloran-test";
};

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

constexpr quint64 Bit(int signalNumber) {
    return quint64{1} << (signalNumber - 1);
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

namespace {

// The processes whose parent is that one, as /proc shows them.
QList<pid_t> ChildrenOf(pid_t parent) {
    QList<pid_t> children;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const pid_t pid = entry.toInt(&isNumber);
        QFile stat("/proc/" + entry + "/stat");
        if (!isNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent)
            children << pid;
    }
    return children;
}

// The number the process has in its own pid namespace, the innermost of its "NSpid" line.
QByteArray NumberInItsNamespace(pid_t pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("NSpid:"))
            return line.simplified().split(' ').last();
    }
    return {};
}

// Whether the process holds a file lock on that file, as the kernel lists them.
bool HoldsFileLock(pid_t pid, const QString& path) {
    struct stat file {};
    QFile locks("/proc/locks");
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !locks.open(QIODevice::ReadOnly))
        return false;
    // "1: FLOCK  ADVISORY  WRITE 1234 00:2d:5678 0 EOF"
    const QByteArray inode = ":" + QByteArray::number(qulonglong(file.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[4].toInt() == pid && fields[5].endsWith(inode))
            return true;
    }
    return false;
}

bool PidNamespacesAllowed() {
    const QString unshare = QStandardPaths::findExecutable("unshare");
    return !unshare.isEmpty() && QProcess::execute(unshare, {"--pid", "--fork", "--mount-proc",
                                                             "--kill-child", "true"}) == 0;
}

// The game in a sandbox that StartSandboxed began (unshare, its shell, the game); 0 until the
// shell has started it.
pid_t GameIn(const QProcess& sandbox) {
    const QString game = QFileInfo(VELLORAN_GAME).canonicalFilePath();
    for (const pid_t shell : ChildrenOf(pid_t(sandbox.processId()))) {
        for (const pid_t child : ChildrenOf(shell)) {
            if (QFileInfo(QString("/proc/%1/exe").arg(child)).symLinkTarget() == game)
                return child;
        }
    }
    return 0;
}

// What the kernel says a handle of a process leads to: the path it was opened at, with
// RemovedMark after it where the file was removed since.
const QString RemovedMark = " (deleted)";
QString OpenedAt(const QString& handle) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(QFile::encodeName(handle).constData(), target, sizeof target);
    return QFile::decodeName(QByteArray(target, size > 0 ? int(size) : 0));
}

// The handles the process has open on the file at that path, or on one that stood there before
// it was removed: "/proc/<pid>/fd/<n>", which leads to the file even then.
QStringList HandlesOn(pid_t pid, const QString& path) {
    QStringList handles;
    const QString folder = QString("/proc/%1/fd").arg(pid);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QString handle = folder + "/" + entry;
        const QString opened = OpenedAt(handle);
        if (opened == path || opened == path + RemovedMark)
            handles << handle;
    }
    return handles;
}

// Whether the process is at its table on the settings file: it holds the file lock of a lock
// file it opened at that path, even one removed from under it since.
bool AtItsTable(pid_t pid, const QString& lockPath) {
    const QStringList handles = HandlesOn(pid, lockPath);
    return std::any_of(handles.begin(), handles.end(),
                       [pid](const QString& handle) { return HoldsFileLock(pid, handle); });
}

// The game of that sandbox once it is at its table: the lock names its number there and it holds
// it. 0 where it did not come to it.
pid_t WaitAtTableIn(QProcess& sandbox, const QString& lockPath) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartLimitMs && !sandbox.waitForFinished(50)) {
        const pid_t game = GameIn(sandbox);
        QFile lock(lockPath);
        if (game && lock.open(QIODevice::ReadOnly) &&
            lock.readLine().trimmed() == NumberInItsNamespace(game) &&
            HoldsFileLock(game, lockPath))
            return game;
    }
    return 0;
}

// The file a thread of the process is removing, read from the call it is held up in; empty where
// no thread is in such a call.
QByteArray RemovingNow(pid_t pid) {
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile call(tasks + "/" + task + "/syscall");
        if (!call.open(QIODevice::ReadOnly))
            continue;
        // "263 0xffffff9c 0x55591c2c2bf0 0x0 ...": the call's number, then its arguments.
        const QList<QByteArray> fields = call.readAll().simplified().split(' ');
        bool isNumber = false;
        const long number = fields.value(0).toLong(&isNumber);
        qsizetype pathField = 0;
        if (isNumber && number == SYS_unlinkat)
            pathField = 2;
#ifdef SYS_unlink
        else if (isNumber && number == SYS_unlink)
            pathField = 1;
#endif
        if (pathField == 0 || fields.size() <= pathField)
            continue;
        const off_t address = off_t(fields[pathField].toULongLong(nullptr, 0));
        const QByteArray memoryPath = QString("/proc/%1/mem").arg(pid).toLocal8Bit();
        const int memory = ::open(memoryPath.constData(), O_RDONLY | O_CLOEXEC);
        char name[PATH_MAX] = {};
        const ssize_t read = memory >= 0 ? ::pread(memory, name, sizeof name - 1, address) : -1;
        if (memory >= 0)
            ::close(memory);
        if (read > 0)
            return QByteArray(name);
    }
    return {};
}

// Whether the process is past its start: it has taken TERM over, just before it takes its lock.
bool AtItsLock(pid_t pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) & Bit(SIGTERM)) != 0;
    }
    return false;
}

// The game of that sandbox once it has come to its lock; 0 where it did not.
pid_t WaitAtItsLockIn(QProcess& sandbox) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartLimitMs && !sandbox.waitForFinished(20)) {
        if (const pid_t game = GameIn(sandbox); game && AtItsLock(game))
            return game;
    }
    return 0;
}

} // namespace

// A sandboxed desktop app runs in a pid namespace of its own, where the game has the same number
// on every run: the lock a crash left names the number the next start has.
TEST_F(EndTest, InAPidNamespaceEveryStartAfterACrashComesToTheTable) {
    if (!PidNamespacesAllowed())
        GTEST_SKIP() << "this machine does not let the test make a pid namespace";
    constexpr int Crashes = 2;
    for (int run = 0; run <= Crashes; ++run) {
        SCOPED_TRACE("start " + std::to_string(run + 1));
        QProcess sandbox;
        StartSandboxed(sandbox);
        ASSERT_TRUE(sandbox.waitForStarted(StartLimitMs));
        const pid_t game = WaitAtTableIn(sandbox, LockPath());
        ASSERT_NE(game, 0) << "the start did not come to its table";
        if (run < Crashes) {
            ASSERT_EQ(::kill(game, SIGKILL), 0);
            ASSERT_TRUE(sandbox.waitForFinished(SignalEndLimitMs));
            ASSERT_TRUE(QFile::exists(LockPath())) << "the crash left no lock to take over";
            continue;
        }
        ASSERT_EQ(::kill(game, SIGTERM), 0);
        ASSERT_TRUE(sandbox.waitForFinished(SignalEndLimitMs)) << "the game went on after TERM";
        EXPECT_EQ(sandbox.exitCode(), 0);
        ExpectSavedByTheGame();
        EXPECT_FALSE(QFile::exists(LockPath()));
    }
}

namespace {

// A closing game held up this long at each file removal: a start that comes meanwhile judges
// its lock.
constexpr int RemovalHeldUpMs = 1500;
constexpr int LockRaceRounds = 3;
// A round where B came to its lock only after A's hold-up raced nothing: it is played again.
constexpr int LockRaceRoundsAtMost = 6;

class LockRaceTest : public EndTest {
protected:
    // Holds every file removal of the game up from now on; what strace said where it cannot.
    std::string HoldUpRemovals(QProcess& tracer, pid_t game) const {
        tracer.setProcessChannelMode(QProcess::MergedChannels);
        const QString delay = QString::number(RemovalHeldUpMs * 1000);
        tracer.start(QStandardPaths::findExecutable("strace"),
                     {"-f", "-o", Scratch.path() + "/strace.log", "-e", "trace=unlink,unlinkat",
                      "-e", "inject=unlink,unlinkat:delay_enter=" + delay, "-p",
                      QString::number(game)});
        QByteArray said;
        while (!said.contains("attached") && tracer.waitForReadyRead(StartLimitMs))
            said += tracer.readAll();
        return said.contains("attached") ? std::string() : "strace said: " + said.toStdString();
    }

    // Whether the game is held up removing its lock file.
    bool RemovingItsLock(pid_t game) const {
        const QByteArray removing = RemovingNow(game);
        const QByteArray name = QFile::encodeName(QFileInfo(LockPath()).fileName());
        return removing == name || removing.endsWith("/" + name);
    }

    // Those of the games that are at their tables on the settings file now, by name.
    std::vector<std::string>
    AtTheirTables(std::initializer_list<std::pair<const char*, pid_t>> games) const {
        std::vector<std::string> found;
        for (const auto& [name, pid] : games) {
            if (pid == 0 || !AtItsTable(pid, LockPath()))
                continue;
            const QStringList handles = HandlesOn(pid, LockPath());
            const bool removed = std::any_of(handles.begin(), handles.end(), [](const QString& h) {
                return OpenedAt(h).endsWith(RemovedMark);
            });
            found.push_back(name + std::string(removed ? " (its lock removed from under it)" : ""));
        }
        return found;
    }
};

} // namespace

// A game in a sandbox held up between closing and its lock's removal (a starved CPU, a slow
// disk): a start from another sandbox comes meanwhile, and one more once the first game is
// gone. Each sandboxed game has the same number, so the lock's number tells the starts nothing.
TEST_F(LockRaceTest, AClosingGameHeldUpAtItsLocksRemovalNeverLeavesTwoGamesAtTheirTables) {
    if (!PidNamespacesAllowed())
        GTEST_SKIP() << "this machine does not let the test make a pid namespace";
    if (const std::string missing = MissingOf({"strace"}); !missing.empty())
        GTEST_SKIP() << missing << ": nothing to hold a closing game up with";
    int raced = 0;
    for (int round = 1; raced < LockRaceRounds; ++round) {
        if (round > LockRaceRoundsAtMost)
            GTEST_SKIP() << "in " << round - 1 - raced << " of " << round - 1
                         << " rounds the second start came to its lock only after the first "
                            "game's removal: this machine starts the game too slowly for the race";
        SCOPED_TRACE("round " + std::to_string(round));
        WritePlayersFile();
        QProcess sandboxA;
        StartSandboxed(sandboxA);
        const pid_t a = WaitAtTableIn(sandboxA, LockPath());
        ASSERT_NE(a, 0) << "game A did not come to its table";
        QProcess tracer;
        if (const std::string refused = HoldUpRemovals(tracer, a); !refused.empty())
            GTEST_SKIP() << "strace cannot hold the game up here: " << refused;
        ASSERT_EQ(::kill(a, SIGTERM), 0);

        // A closes and saves. B starts once A is held up removing its lock, or has let go of it.
        QElapsedTimer waited;
        waited.start();
        while (!RemovingItsLock(a) && !HandlesOn(a, LockPath()).isEmpty()) {
            ASSERT_FALSE(sandboxA.waitForFinished(5)) << "game A ended before it let its lock go";
            ASSERT_LT(waited.elapsed(), SignalEndLimitMs) << "game A went on after TERM";
        }
        QProcess sandboxB;
        StartSandboxed(sandboxB);
        const pid_t b = WaitAtItsLockIn(sandboxB);
        ASSERT_NE(b, 0) << "game B did not come to its lock";
        const bool raceOn = RemovingItsLock(a);

        // B takes a lock nobody holds, or finds A's still held: one table at most either way.
        for (bool bAtTable = false; !bAtTable && !sandboxA.waitForFinished(20);) {
            bAtTable = AtItsTable(b, LockPath());
            const std::vector<std::string> atTables = AtTheirTables({{"A", a}, {"B", b}});
            ASSERT_LE(atTables.size(), 1u) << "two tables: " << ::testing::PrintToString(atTables);
        }
        ASSERT_TRUE(sandboxA.state() == QProcess::NotRunning ||
                    sandboxA.waitForFinished(SignalEndLimitMs + 4 * RemovalHeldUpMs))
            << "game A went on after TERM";
        EXPECT_EQ(sandboxA.exitCode(), 0);
        EXPECT_TRUE(tracer.waitForFinished(SignalEndLimitMs)) << "strace went on without A";

        // C, once A has ended, joins no table of B's.
        QProcess sandboxC;
        StartSandboxed(sandboxC);
        const pid_t c = WaitAtItsLockIn(sandboxC);
        ASSERT_NE(c, 0) << "game C did not come to its lock";
        waited.restart();
        // C comes to its table, or B holds the lock that stands there and C finds it held.
        while (!AtItsTable(c, LockPath()) && !HoldsFileLock(b, LockPath())) {
            ASSERT_FALSE(sandboxC.waitForFinished(20)) << "game C ended at its lock";
            ASSERT_LT(waited.elapsed(), StartLimitMs) << "neither B nor C came to the table";
        }
        const std::vector<std::string> atTables = AtTheirTables({{"B", b}, {"C", c}});
        EXPECT_LE(atTables.size(), 1u) << "two tables: " << ::testing::PrintToString(atTables);

        // A game at its table ends saved with status 0, one that found the other's quits with 1.
        for (const pid_t game : {b, c})
            ASSERT_EQ(::kill(game, SIGTERM), 0);
        ASSERT_TRUE(sandboxB.waitForFinished(SignalEndLimitMs));
        ASSERT_TRUE(sandboxC.waitForFinished(SignalEndLimitMs));
        EXPECT_EQ((sandboxB.exitCode() == 0) + (sandboxC.exitCode() == 0), 1)
            << "B ended with " << sandboxB.exitCode() << ", C with " << sandboxC.exitCode();
        EXPECT_FALSE(QFile::exists(LockPath()));
        if (HasFailure())
            return;
        raced += raceOn ? 1 : 0;
    }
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
