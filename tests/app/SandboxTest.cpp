#include "GameProcessTest.h"
#include "ProcessEnd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace GameProcess;

// The game in pid namespaces of its own, as a sandboxed desktop app runs it.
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
        ASSERT_TRUE(EndedWithin(sandboxA, SignalEndLimitMs + 4 * RemovalHeldUpMs))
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
