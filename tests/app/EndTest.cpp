#include "ExitDuringPlay.h"
#include "SettingsFile.h"
#include "SilentXDisplay.h"
#include "XWindowQuery.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>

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
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        if (inTheChild)
            game.setChildProcessModifier(inTheChild);
        game.start(VELLORAN_GAME, {});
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
        QProcessEnvironment environment = Environment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        sandbox.setProcessEnvironment(environment);
        sandbox.setProcessChannelMode(QProcess::ForwardedChannels);
        // The shell is the namespace's first process and the game its second, every time. A
        // test that gives up kills unshare, and with it the whole namespace.
        sandbox.start(QStandardPaths::findExecutable("unshare"),
                      {"--pid", "--fork", "--mount-proc", "--kill-child", "sh", "-c",
                       "\"$0\"; exit $?", VELLORAN_GAME});
        ASSERT_TRUE(sandbox.waitForStarted(StartLimitMs));

        // At its table once the lock names it and it holds it.
        pid_t game = 0;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < StartLimitMs && !sandbox.waitForFinished(50)) {
            for (const pid_t shell : ChildrenOf(pid_t(sandbox.processId()))) {
                for (const pid_t child : ChildrenOf(shell)) {
                    QFile lock(LockPath());
                    if (lock.open(QIODevice::ReadOnly) &&
                        lock.readLine().trimmed() == NumberInItsNamespace(child) &&
                        HoldsFileLock(child, LockPath()))
                        game = child;
                }
            }
            if (game)
                break;
        }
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
