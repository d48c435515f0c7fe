/*
 * Helpers for tests that launch the game's executable as a separate process against folders inside
 * Scratch, a temporary directory owned by each test. SetUp creates the data, runtime and temporary
 * folders and writes a player's file into them, and Environment points the child at those folders.
 * Every Start overload passes through the static one, which sets the environment, forwards output
 * and resets the end signals in the child. Xvfb or weston supply a display. The Wait helpers poll
 * in 50 ms steps, stopping early if the game exits, and the Expect helpers check exit status, lock
 * removal and what was saved.
 */
#include "GameProcessTest.h"

#include "ExitDuringPlay.h"
#include "SettingsFile.h"
#include "XWindowQuery.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace GameProcess {

// Reports programs before plugins, each in the order given: the first program not found on PATH,
// otherwise the first plugin file missing under the toolkit's plugin folder.
std::string MissingOf(std::initializer_list<const char*> programs,
                      std::initializer_list<QtPlugin> plugins) {
    for (const char* program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return std::string(program) +
                   " is not installed (scripts/deps installs it for the tests)";
    }
    // Plugin paths are relative to this folder; for example, "platforms/libqwayland-generic.so" is
    // checked as folder + "/platforms/libqwayland-generic.so".
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QtPlugin& plugin : plugins) {
        if (!QFile::exists(folder + "/" + plugin.Path))
            return "the toolkit's " + std::string(plugin.Path) + " is not installed (" +
                   plugin.Package + ", which scripts/deps installs for the tests)";
    }
    return {};
}

} // namespace GameProcess

using namespace GameProcess;

void GameProcessTest::SetUp() {
    ASSERT_TRUE(Scratch.isValid());
    ASSERT_TRUE(QDir().mkpath(Folder()));
    for (const QString& folder : {RuntimeFolder(), TemporaryFolder()}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        // Owner-only access (read, write, execute) is what keeps the toolkit on the given runtime
        // folder, as the comment in Environment explains.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    WritePlayersFile();
}

void GameProcessTest::WritePlayersFile() const {
    // The player's file: the close keeps its money and adds the Losses key it lacks, so a
    // file that has that key was saved by the game.
    QDomDocument doc = SettingsFile::DefaultDocument();
    SettingsFile::XUpdate(doc, "BankRoll", "4321");
    SettingsFile::XUpdate(doc, "Winnings", "55");
    QDomElement root = doc.documentElement();
    // Removing this key gives ExpectSavedByTheGame its evidence: a Losses value can only come back
    // from the game's own save.
    root.removeChild(root.firstChildElement("Losses"));
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(doc.toByteArray());
}

QString GameProcessTest::SettingsPath() const {
    return Folder() + "/" + SettingsFile::FileName;
}

QProcessEnvironment GameProcessTest::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Folder() lies under this data home, so the game and the test look at the same settings and
    // lock files.
    environment.insert("XDG_DATA_HOME", Scratch.path() + "/data");
    environment.insert("XDG_RUNTIME_DIR", RuntimeFolder());
    // What the game puts in its temporary folder goes with the test's: the toolkit makes a
    // runtime folder of its own there when it finds the given one open to others.
    environment.insert("TMPDIR", TemporaryFolder());
    // Removed so the game does not try to join the runner's session manager.
    environment.remove("SESSION_MANAGER");
    // A sanitizer build would report the toolkit's caches kept to the end as leaks.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    return environment;
}

void GameProcessTest::Start(QProcess& game, const QString& platform, const QString& display,
                            const std::function<void()>& inTheChild) const {
    QProcessEnvironment environment = Environment();
    environment.insert("QT_QPA_PLATFORM", platform);
    // With an empty display, the runner's own DISPLAY, inherited from the system environment,
    // stays in place.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    Start(game, environment, inTheChild);
}

void GameProcessTest::Start(QProcess& game, const DesktopSession& session) const {
    QProcessEnvironment environment = Environment();
    // Any platform choice inherited from the runner is removed, so the game chooses its platform
    // from the session variables alone, as it would on a player's desktop.
    for (const char* chosen : {"QT_QPA_PLATFORM", "GDK_BACKEND", "WAYLAND_DISPLAY"})
        environment.remove(chosen);
    environment.insert("DISPLAY", session.Display);
    environment.insert("XDG_CURRENT_DESKTOP", session.Desktop);
    environment.insert("XDG_SESSION_TYPE", session.Type);
    if (!session.Wayland.isEmpty())
        environment.insert("WAYLAND_DISPLAY", session.Wayland);
    Start(game, environment);
}

void GameProcessTest::Start(QProcess& game, const QProcessEnvironment& environment,
                            const std::function<void()>& inTheChild) {
    // The game binary, started with no arguments.
    Start(game, VELLORAN_GAME, {}, environment, inTheChild);
}

void GameProcessTest::Start(QProcess& process, const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment,
                            const std::function<void()>& inTheChild) {
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs in the child between fork and exec. Ignored dispositions and blocked signals survive
    // exec, so resetting them here is what makes the game receive the end signals.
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

void GameProcessTest::StartSandboxed(QProcess& sandbox) const {
    QProcessEnvironment environment = Environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The game's path arrives as $0 rather than as script text. A second command after it keeps sh
    // from replacing itself with the game, so sh stays the first process and passes on the game's
    // exit status.
    Start(sandbox, QStandardPaths::findExecutable("unshare"),
          {"--pid", "--fork", "--mount-proc", "--kill-child", "sh", "-c", "\"$0\"; exit $?",
           VELLORAN_GAME},
          environment);
}

QString GameProcessTest::StartXServer(QProcess& server) {
    // The server picks a free display and writes its number out.
    server.start(QStandardPaths::findExecutable("Xvfb"),
                 {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
    if (!server.waitForStarted(ServerStartLimitMs))
        return {};
    QByteArray number;
    // The loop reads until a newline arrives. waitForReadyRead returns false on timeout or exit,
    // which ends the loop with whatever arrived; for example, "5\n" becomes ":5".
    while (!number.contains('\n') && server.waitForReadyRead(ServerStartLimitMs))
        number += server.readAllStandardOutput();
    return number.trimmed().isEmpty() ? QString() : ":" + QString::fromLatin1(number.trimmed());
}

QString GameProcessTest::StartCompositor(QProcess& compositor) const {
    static const QRegularExpression listening("xserver listening on display (:\\d+)");
    QString display;
    StartWeston(compositor, {"--xwayland"}, [&](const QByteArray& log) {
        const QRegularExpressionMatch found = listening.match(QString::fromUtf8(log));
        // Reassigned on each poll; captured(1) is empty while there is no match, so the result
        // stays empty unless the line appeared.
        display = found.captured(1);
        return found.hasMatch();
    });
    return display;
}

bool GameProcessTest::StartWaylandOnly(QProcess& compositor) const {
    const QString socket = RuntimeFolder() + "/" + WaylandSocket;
    // The socket appears under RuntimeFolder because Environment gives weston that folder as
    // XDG_RUNTIME_DIR.
    return StartWeston(compositor, {}, [&](const QByteArray&) { return QFile::exists(socket); });
}

bool GameProcessTest::StartWeston(QProcess& compositor, QStringList options,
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
    // Each pass waits 50 ms for weston to exit; if it does exit, the loop stops and the failure
    // below reports its log. The whole log is read again on every pass, and `ready` sees an empty
    // log until the file exists.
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

bool GameProcessTest::WaitAtTable(QProcess& game) const {
    if (!game.waitForStarted(StartLimitMs))
        return false;
    const QByteArray pid = QByteArray::number(game.processId());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartLimitMs) {
        QFile lock(LockPath());
        // Only the game's own pid on the lock file's first line counts, so a lock file left by
        // some other process is not taken for the game's.
        if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid) {
            std::this_thread::sleep_for(1500ms);
            return game.state() == QProcess::Running;
        }
        // This doubles as the poll pause; true means the game ended before taking its lock.
        if (game.waitForFinished(50))
            return false;
    }
    return false;
}

bool GameProcessTest::WaitShownOn(QProcess& game, const QString& display) {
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
        // The test's own connection looks for a window that belongs to the game's pid.
        if (query.ShowsWindowOf(game.processId()))
            return true;
        if (game.waitForFinished(50))
            return false;
    }
    return false;
}

void GameProcessTest::WriteUnreadableFile() const {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The root and BankRoll elements are never closed, so this content cannot be parsed.
    file.write("<?xml version=\"1.0\"?><Velloran><BankRoll>4321");
}

void GameProcessTest::ExpectEndUnlockedWhenGone(QProcess& server, QProcess& game) const {
    // Ended as a shutdown ends it, so it takes its socket and lock along: killed outright, it
    // would leave them in /tmp, where another account's server may not replace them.
    server.terminate();
    if (!server.waitForFinished(ServerStartLimitMs)) {
        server.kill();
        ASSERT_TRUE(server.waitForFinished(ServerStartLimitMs));
    }
    ASSERT_TRUE(game.waitForFinished(DisplayEndLimitMs)) << "the game went on without its display";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
    // The exit hook's status, which shows the game ended through that hook and not through an
    // ordinary close.
    EXPECT_EQ(game.exitCode(), ExitDuringPlay::Status);
    EXPECT_FALSE(QFile::exists(LockPath())) << "the lock was left";
}

void GameProcessTest::ExpectEndSavedAndUnlockedWhenGone(QProcess& server, QProcess& game) const {
    ExpectEndUnlockedWhenGone(server, game);
    // An ASSERT failing inside ExpectEndUnlockedWhenGone returns only from that helper, so the
    // fatal flag is checked here before the file is read.
    if (!::testing::Test::HasFatalFailure())
        ExpectSavedByTheGame();
}

void GameProcessTest::ExpectSavedByTheGame() const {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(file.readAll()));
    // SetUp wrote no Losses key, so "0" here can only come from the game's save.
    EXPECT_EQ(SettingsFile::Xlocate(doc, "Losses"), "0") << "the game did not save";
    EXPECT_EQ(SettingsFile::Xlocate(doc, "BankRoll"), "4321");
    EXPECT_EQ(SettingsFile::Xlocate(doc, "Winnings"), "55");
}
