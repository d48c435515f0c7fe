#include "ExitDuringPlay.h"
#include "SettingsFile.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

// The game itself, started as a player starts it, ended as a desktop ends it.
namespace {

using namespace std::chrono_literals;

// Generous: sanitizer builds start slowly on a busy machine.
constexpr int StartLimitMs = 60'000;
constexpr int SignalEndLimitMs = 15'000;
constexpr int DisplayEndLimitMs = 3'000;

class EndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        const QString runtime = Scratch.path() + "/runtime";
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

    // Starts the game on that platform (and display) with this test's data folder.
    void Start(QProcess& game, const QString& platform, const QString& display = {},
               const std::function<void()>& inTheChild = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("XDG_DATA_HOME", Scratch.path() + "/data");
        environment.insert("XDG_RUNTIME_DIR", Scratch.path() + "/runtime");
        environment.remove("SESSION_MANAGER");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        // A sanitizer build would report the toolkit's caches kept to the end as leaks.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        if (inTheChild)
            game.setChildProcessModifier(inTheChild);
        game.start(VELLORAN_GAME, {});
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
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/deps installs it for the tests): no X "
                        "display of its own to take from a running game";
    QProcess server;
    // The server picks a free display and writes its number out.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
    ASSERT_TRUE(server.waitForStarted(10'000));
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10'000))
        number += server.readAllStandardOutput();
    ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb named no display";

    QProcess game;
    Start(game, "xcb", ":" + QString::fromLatin1(number.trimmed()));
    ASSERT_TRUE(WaitAtTable(game)) << "the game did not start on the display";
    server.kill();
    ASSERT_TRUE(server.waitForFinished(10'000));
    ASSERT_TRUE(game.waitForFinished(DisplayEndLimitMs)) << "the game went on without its display";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
    EXPECT_EQ(game.exitCode(), ExitDuringPlay::Status);
    ExpectSavedByTheGame();
    EXPECT_FALSE(QFile::exists(LockPath()));

    // The next start is not refused: it comes to its table and ends as a game does.
    QProcess next;
    Start(next, "offscreen");
    ASSERT_TRUE(WaitAtTable(next)) << "the next start did not come to its table";
    ASSERT_EQ(::kill(static_cast<pid_t>(next.processId()), SIGTERM), 0);
    ASSERT_TRUE(next.waitForFinished(SignalEndLimitMs));
    EXPECT_EQ(next.exitCode(), 0);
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

TEST_F(EndTest, ATermAsSoonAsTheGameHandlesItEndsTheStartWithStatusZero) {
    QProcess game;
    Start(game, "offscreen");
    ASSERT_TRUE(game.waitForStarted(StartLimitMs));
    QElapsedTimer waited;
    waited.start();
    while (!(SignalSet(game, "SigCgt") & Bit(SIGTERM))) {
        ASSERT_LT(waited.elapsed(), StartLimitMs) << "the game never handled TERM";
        ASSERT_FALSE(game.waitForFinished(1)) << "the game ended by itself";
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(SignalEndLimitMs)) << "the game went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by the signal";
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(EndTest, ATermUnderAStartMessageEndsTheStartWithStatusZero) {
    {
        // A file the game cannot read: the start says so in a box nobody answers here.
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\"?><Velloran><BankRoll>4321");
    }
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
