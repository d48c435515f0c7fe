#include "SettingsLock.h"

#include "DataHomeFixture.h"
#include "QtPrinters.h"
#include "SettingsFile.h"
#include "SyscallFilter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

static void PrintTo(SettingsLock::Outcome outcome, std::ostream* os) {
    static const char* const names[] = {"Locked", "HeldByOtherGame", "Blocked", "NotLocked"};
    *os << names[static_cast<int>(outcome)];
}

namespace {

using namespace std::chrono_literals;

// A start that waits on the lock this long is stuck.
constexpr std::chrono::seconds StuckAfter = 10s;

// What one start made of the lock.
struct Attempt {
    SettingsLock::Outcome Outcome = SettingsLock::Outcome::NotLocked;
    QString Message;
    bool NamesThisGame = false; // the lock file at the path is the one this start made
};

bool NamesProcess(const QString& path, qint64 pid) {
    // Neither waiting on a FIFO nor following a link.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    QFile file;
    if (handle < 0 || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (handle >= 0)
            ::close(handle);
        return false;
    }
    return file.readLine().startsWith(QByteArray::number(pid) + "\n");
}

// A start stuck opening a FIFO is reported, then let go by opening its other end, so the run
// goes on to the next case.
Attempt TryHere(const QString& path) {
    SettingsLock lock(path);
    std::future<SettingsLock::Outcome> outcome =
        std::async(std::launch::async, [&lock] { return lock.TryLock(); });
    if (outcome.wait_for(StuckAfter) == std::future_status::timeout) {
        ADD_FAILURE() << "the start waits on the lock";
        while (outcome.wait_for(10ms) == std::future_status::timeout) {
            for (const QString& stuck : {path, path + ".rmlock", path + ".rmlock.rmlock"}) {
                for (const int mode : {O_RDONLY, O_WRONLY}) {
                    const int end = ::open(QFile::encodeName(stuck).constData(), mode | O_NONBLOCK);
                    if (end >= 0)
                        ::close(end);
                }
            }
        }
    }
    Attempt attempt{outcome.get(), lock.Message(), false};
    attempt.NamesThisGame = NamesProcess(path, ::getpid());
    return attempt;
}

// Reads all a child writes, for as long as it may take; false when the time ran out.
bool ReadAll(int from, QByteArray& bytes, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd wait{from, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, int(left.count())) <= 0)
            return false;
        char chunk[512];
        const ssize_t got = ::read(from, chunk, sizeof chunk);
        if (got <= 0)
            return got == 0;
        bytes.append(chunk, got);
    }
}

// The unprivileged account a superuser's test runs a start as, to see what another account's
// files do to it.
std::optional<std::pair<uid_t, gid_t>> Nobody() {
    const passwd* account = ::getpwnam("nobody");
    if (!account)
        return std::nullopt;
    return std::pair{account->pw_uid, account->pw_gid};
}

// Makes this process one of the account `nobody`; false where it cannot.
bool BecomeNobody() {
    const auto nobody = Nobody();
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->second) == 0 &&
           ::setuid(nobody->first) == 0;
}

// The account a start in a process of its own runs as.
enum class Account { Nobody, This };

// A start in a process of its own, as a second game is, which keeps what it got until it is let
// go; a start that does not answer in time is killed and fails the test.
class SeparateStart {
public:
    explicit SeparateStart(const QString& path, Account account = Account::Nobody) {
        int answer[2];
        if ((account == Account::Nobody && !Nobody()) || ::pipe(answer) != 0) {
            ADD_FAILURE() << "no account to run as";
            return;
        }
        if (::pipe(mHold) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        mChild = ::fork();
        if (mChild == 0) {
            ::close(answer[0]);
            ::close(mHold[1]);
            if (account == Account::Nobody && !BecomeNobody())
                ::_exit(2);
            {
                SettingsLock lock(path);
                const char outcome = char(lock.TryLock());
                const char names = NamesProcess(path, ::getpid()) ? 1 : 0;
                const QByteArray said =
                    QByteArray(1, outcome) + QByteArray(1, names) + lock.Message().toUtf8();
                (void)!::write(answer[1], said.constData(), size_t(said.size()));
                ::close(answer[1]);
                char byte = 0;
                (void)!::read(mHold[0], &byte, 1); // until the test lets go
            }
            ::_exit(0);
        }
        ::close(answer[1]);
        ::close(mHold[0]);
        QByteArray said;
        const bool answered = ReadAll(answer[0], said, StuckAfter);
        ::close(answer[0]);
        if (!answered || said.size() < 2) {
            ::kill(mChild, SIGKILL);
            ADD_FAILURE() << "the separate start did not answer";
            return;
        }
        mAttempt = {SettingsLock::Outcome(said[0]), QString::fromUtf8(said.mid(2)), said[1] == 1};
    }
    SeparateStart(const SeparateStart&) = delete;
    SeparateStart& operator=(const SeparateStart&) = delete;
    ~SeparateStart() { LetGo(); }

    const Attempt& Answer() const { return mAttempt; }
    // Ends the start's process, and with it what it holds.
    void LetGo() {
        if (mHold[1] >= 0)
            ::close(mHold[1]);
        mHold[1] = -1;
        if (mChild <= 0)
            return;
        int status = 0;
        ::waitpid(mChild, &status, 0);
        mChild = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the separate start ended with status " << status;
    }

private:
    pid_t mChild = -1;
    int mHold[2] = {-1, -1};
    Attempt mAttempt;
};

Attempt TryAsNobody(const QString& path) {
    return SeparateStart(path).Answer();
}

// What a start in a child process reports: how it went, one fact the case asks about, and what
// the player was told; or, from a child that could not be set up as the case needs, why not.
struct Report {
    bool Given = false; // false: the child died, hung or said nothing
    QString NotSetUp;
    SettingsLock::Outcome Outcome = SettingsLock::Outcome::NotLocked;
    bool Fact = false;
    QString Message;
};

QByteArray Reported(SettingsLock::Outcome outcome, bool fact, const QString& message) {
    return "R" + QByteArray(1, char(outcome)) + QByteArray(1, fact ? '1' : '0') + message.toUtf8();
}
QByteArray NotSetUp(const QString& why) {
    return "S" + why.toUtf8();
}
Report Heard(const QByteArray& said) {
    Report report;
    if (said.startsWith('S')) {
        report.Given = true;
        report.NotSetUp = QString::fromUtf8(said.mid(1));
    } else if (said.startsWith('R') && said.size() >= 3) {
        report = {true,
                  {},
                  SettingsLock::Outcome(said[1]),
                  said[2] == '1',
                  QString::fromUtf8(said.mid(3))};
    } else {
        ADD_FAILURE() << "no report: " << said.toStdString();
    }
    return report;
}

// Runs the work in a child process, so that what it changes of its process (its account, its
// mounts, its limits) stays there, and gives what it reported; a child that does not report in
// time is killed.
Report InAChild(const std::function<QByteArray()>& work) {
    int answer[2];
    if (::pipe(answer) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        const QByteArray said = work();
        (void)!::write(answer[1], said.constData(), size_t(said.size()));
        ::_exit(0);
    }
    ::close(answer[1]);
    QByteArray said;
    const bool answered = ReadAll(answer[0], said, StuckAfter);
    ::close(answer[0]);
    if (!answered)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the child ended with status " << status;
        return {};
    }
    return Heard(said);
}

// Lets the account `nobody` into the test's folders, which only their owner may enter.
void OpenToNobody(const QString& home, const QString& folder) {
    QFile::setPermissions(home, QFileDevice::Permissions(0x7711));
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
}

// Each test has an application-support folder of its own.
class SettingsLockTest : public DataHomeFixture {
protected:
    QString Folder() const { return Home.path() + "/Velloran"; }
    // A start of another account where the test may start one (the superuser's run), else of
    // this one.
    Attempt TryAsAnotherAccountWhereItCan(const QString& path) const {
        if (::geteuid() != 0)
            return TryHere(path);
        OpenToNobody(Home.path(), Folder());
        return TryAsNobody(path);
    }
    // The same, in a process of its own for every account, as a second game is: a start in the
    // first game's own process finds its own number in the lock.
    Attempt TryAsASecondGame(const QString& path) const {
        if (::geteuid() != 0)
            return SeparateStart(path, Account::This).Answer();
        return TryAsAnotherAccountWhereItCan(path);
    }
    // The folder made a shared one, as /tmp is: anyone writes there, only an owner removes.
    bool ShareFolder() const {
        return ::chmod(QFile::encodeName(Folder()).constData(), 01777) == 0;
    }
    // Why the superuser's start of another account cannot come to the test's folder; empty
    // where it can. A run given a temporary folder of its own (TMPDIR) may have it closed to
    // others, and the start would then fail for that alone.
    std::string NobodyKeptOut() const {
        if (!Nobody())
            return "no account nobody to start as";
        const QByteArray home = QFile::encodeName(Home.path());
        const pid_t child = ::fork();
        if (child == 0) {
            struct stat seen {};
            ::_exit(!BecomeNobody() ? 2 : ::stat(home.constData(), &seen) == 0 ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return "no process to look at the test's folder as nobody";
        if (WEXITSTATUS(status) == 2)
            return "this run cannot start a process as nobody";
        if (WEXITSTATUS(status) == 1)
            return "nobody cannot reach the test's folder in " + QDir::tempPath().toStdString() +
                   ", a temporary folder closed to other accounts";
        return {};
    }
    // The same for a test whose other account's start is the superuser's only.
    std::string AnotherAccountKeptOut() const { return ::geteuid() == 0 ? NobodyKeptOut() : ""; }
};

TEST_F(SettingsLockTest, SecondGameFindsTheFileTakenUntilTheFirstEnds) {
    const QString path = Home.path() + "/Velloran/Velloran_config.xml.lock";
    EXPECT_EQ(SettingsLock::LockPath(), path);
    std::optional<SettingsLock> first(std::in_place);
    EXPECT_EQ(first->TryLock(), SettingsLock::Outcome::Locked);
    EXPECT_TRUE(QFile::exists(path));

    SettingsLock second;
    EXPECT_EQ(second.TryLock(), SettingsLock::Outcome::HeldByOtherGame);
    EXPECT_FALSE(QFile::exists(SettingsFile::FilePath())) << "the lock leaves the file alone";

    first.reset();
    EXPECT_EQ(second.TryLock(), SettingsLock::Outcome::Locked);
}

QString CannotWrite(const QString& folder) {
    return "Velloran cannot write in its settings folder " + folder + "." + QChar(u'\r') +
           "The game starts, but its results will not be kept.";
}

TEST_F(SettingsLockTest, NoFolderForTheLockLetsTheGameGoOn) {
    QFile blocker(Folder()); // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsLock lock;
    EXPECT_EQ(lock.TryLock(), SettingsLock::Outcome::NotLocked);
    EXPECT_EQ(lock.Message(), CannotWrite(Folder()));
}

TEST_F(SettingsLockTest, AFolderTheGameMayNotWriteIsNamedAtTheStart) {
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    Attempt attempt;
    if (::geteuid() == 0) {
        if (const std::string kept = NobodyKeptOut(); !kept.empty())
            GTEST_SKIP() << kept;
        // The superuser writes anywhere: an account that may only read the folder starts.
        OpenToNobody(Home.path(), Folder());
        QFile::setPermissions(Folder(), QFileDevice::Permissions(0x7755));
        attempt = TryAsNobody(path);
    } else {
        QFile::setPermissions(Folder(), QFileDevice::Permissions(0x5500));
        attempt = TryHere(path);
        QFile::setPermissions(Folder(), QFileDevice::Permissions(0x7700));
    }
    EXPECT_EQ(attempt.Outcome, SettingsLock::Outcome::NotLocked);
    EXPECT_EQ(attempt.Message, CannotWrite(Folder()));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// ---------------------------------------------------------------- lock files left in the way

enum class Found { Ours, Untouched };
// What stands in the lock's place.
enum class Thing { File, Folder, Fifo, DanglingLink, LinkToAFile };
// How a lock file is left there.
enum class Left {
    AsIs,
    HeldOpen,        // some process keeps the file locked, as a game does its own lock
    ReadOnly,        // left by a game run under another account
    Unreadable,      // another account's, which it alone may read
    UnreadableOwn,   // the player's own, which the player made unreadable
    Unremovable,     // in a folder the player may not change
    InAStickyFolder, // another account's, in a shared folder where only its owner removes it
    // Another account's, which it alone may read, in such a folder.
    UnreadableInAStickyFolder,
};
// What lies at the path of the guard Qt 6.4's QLockFile takes to remove a lock.
enum class Guard { None, Folder, Fifo, Link, FifoAtItsOwnGuard, LeftByACrash };

struct LeftLock {
    const char* Name;
    Thing Kind;
    QByteArray (*Bytes)(); // of a file
    int AgeSeconds;
    Left How;
    Guard AtGuard;
    SettingsLock::Outcome Outcome;
    QString (*Message)(const QString& lockPath);
    Found After;
};

void PrintTo(const LeftLock& row, std::ostream* os) {
    *os << row.Name;
}

QString ThisProgram() {
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName();
}
// The name a process was started under, as every account sees it.
QString StartedName(qint64 pid) {
    QFile comm(QString("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}
// A running process counts as the owner only under its own program name.
QByteArray Owner(qint64 pid, const QString& host, const QString& program = ThisProgram()) {
    return QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host.toUtf8() + "\n";
}
// No process can have a number above the kernel's largest.
QByteArray DeadOwner() {
    return Owner(999999999, QSysInfo::machineHostName());
}
// Another game, as far as a lock's lines can tell: a copy of this test's process, which runs until
// the test program ends (its pipe's last writer goes then). The program ends it and waits for it
// as it ends, so that no copy outlives it.
class OtherGame {
public:
    OtherGame() {
        int lives[2];
        if (::pipe2(lives, O_CLOEXEC) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::close(lives[1]);
            char byte = 0;
            (void)!::read(lives[0], &byte, 1);
            ::_exit(0);
        }
        ::close(lives[0]);
        if (mPid > 0)
            mLives = lives[1];
        else
            ::close(lives[1]);
    }
    ~OtherGame() {
        if (mPid <= 0)
            return;
        ::close(mLives);
        // A forked child of a test that exits here has no such child to wait for.
        while (::waitpid(mPid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    pid_t Pid() const { return mPid; }

private:
    pid_t mPid = -1;
    int mLives = -1;
};
pid_t OtherGamePid() {
    static const OtherGame game;
    return game.Pid();
}
// A thread of this test's process that lives as long as it does.
pid_t ThreadOfThisProcess() {
    static const pid_t tid = [] {
        std::promise<pid_t> started;
        std::future<pid_t> number = started.get_future();
        std::thread([started = std::move(started)]() mutable {
            started.set_value(::gettid());
            for (;;)
                ::pause();
        }).detach();
        return number.get();
    }();
    return tid;
}
QByteArray LiveOwner() {
    return Owner(OtherGamePid(), QSysInfo::machineHostName());
}
// The number of a game that died, now another program's.
QByteArray AnotherProgramsProcess() {
    return Owner(OtherGamePid(), QSysInfo::machineHostName(), "Velloran");
}
// A game in a sandbox of its own has the same number at every start: that of the one starting.
QByteArray ThisStartsOwnNumber() {
    return Owner(QCoreApplication::applicationPid(), QSysInfo::machineHostName());
}
QByteArray ThisStartsThreadsNumber() {
    return Owner(ThreadOfThisProcess(), QSysInfo::machineHostName());
}
// A process of another account than the start's: the test's own when the start runs as nobody,
// else the system's first.
qint64 OtherAccountsPid() {
    return ::geteuid() == 0 ? QCoreApplication::applicationPid() : 1;
}
// Its number, now another program's.
QByteArray OtherAccountsProcess() {
    return Owner(OtherAccountsPid(), QSysInfo::machineHostName(), "Velloran");
}
// A game, as far as that account may see: it runs the program the lock names.
QByteArray OtherAccountsGame() {
    return Owner(OtherAccountsPid(), QSysInfo::machineHostName(), StartedName(OtherAccountsPid()));
}
QByteArray Empty() {
    return {};
}

QString Nothing(const QString&) {
    return {};
}
QString AlreadyRunning(const QString&) {
    return SettingsLock::AlreadyRunningText;
}
QString CannotLock(const QString& path, const char* what) {
    return "Velloran cannot lock its settings file: " + path + what + QChar(u'\r') +
           "The game starts, but a second game would not be stopped until it is removed.";
}
QString RunningElsewhere(const QString& where, const QString& path) {
    return "Velloran is already running " + where + "." + QChar(u'\r') + "If it is not, delete " +
           path + "." + QChar(u'\r') + "Quitting the program.";
}
QString RunningOn(const QString& host, const QString& path) {
    return RunningElsewhere("on " + host, path);
}
QString RunningUnderAnotherAccount(const QString& path) {
    return RunningElsewhere("under another account", path);
}
// Where the player may not delete the lock, the account that may is named.
QString RunningUnderTheAccount(const QString& account, const QString& path) {
    return "Velloran is already running under the account " + account + "." + QChar(u'\r') +
           "If it is not, ask " + account + " or an administrator to delete " + path + "." +
           QChar(u'\r') + "Quitting the program.";
}
QString RunningUnderThisTestsAccount(const QString& path) {
    const passwd* account = ::getpwuid(::geteuid());
    return RunningUnderTheAccount(account ? account->pw_name : QString::number(::geteuid()), path);
}
// A run that holds a dead game's lock in place keeps nothing where it may not write.
QString HeldInPlace(const QString& path) {
    return ::geteuid() == 0 ? QString() : CannotWrite(QFileInfo(path).absolutePath());
}

struct stat LinkStat(const QString& path) {
    struct stat seen {};
    ::lstat(QFile::encodeName(path).constData(), &seen);
    return seen;
}

// Makes the lock file one the player cannot remove; false where the test cannot (the superuser
// removes anything, unless the file system marks the file immutable). Undone when it goes.
class UnremovableLock {
public:
    explicit UnremovableLock(const QString& path)
        : mPath(path), mFolder(QFileInfo(path).absolutePath()) {}
    ~UnremovableLock() {
        if (mImmutable)
            SetImmutable(false);
        if (mReadOnlyFolder)
            QFile::setPermissions(mFolder, mFolderPermissions);
    }
    bool Make() {
        if (::geteuid() == 0)
            return mImmutable = SetImmutable(true);
        mFolderPermissions = QFile::permissions(mFolder);
        return mReadOnlyFolder = QFile::setPermissions(
                   mFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }

private:
    bool SetImmutable(bool on) {
        const int handle = ::open(QFile::encodeName(mPath).constData(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = handle >= 0 && ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
        if (handle >= 0)
            ::close(handle);
        return done;
    }

    QString mPath;
    QString mFolder;
    QFile::Permissions mFolderPermissions;
    bool mImmutable = false;
    bool mReadOnlyFolder = false;
};

void MakeGuard(const QString& lockPath, Guard guard) {
    const QString path = lockPath + ".rmlock";
    const QByteArray name = QFile::encodeName(path);
    switch (guard) {
    case Guard::None:
        break;
    case Guard::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case Guard::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Guard::Link:
        ASSERT_TRUE(QFile::link(lockPath, path));
        break;
    case Guard::FifoAtItsOwnGuard: {
        // A guard its game left when it died, and a pipe where the guard's own guard goes.
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(DeadOwner());
        left.close();
        ASSERT_EQ(::mkfifo(QFile::encodeName(path + ".rmlock").constData(), 0600), 0);
        break;
    }
    case Guard::LeftByACrash: {
        QFile left(path); // made a moment ago, never filled
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        break;
    }
    }
}

class LeftLockFile : public SettingsLockTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockFile, IsTakenOverOnlyWhenNoGameHoldsIt) {
    const LeftLock& c = GetParam();
    const QString path = SettingsLock::LockPath();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray bytes = c.Bytes();
    int held = -1;
    UnremovableLock unremovable(path);
    // What another account leaves, the superuser's test shows to a start of another account; the
    // player's own unreadable lock, to a start of the account that owns it.
    const bool unreadable = c.How == Left::Unreadable || c.How == Left::UnreadableInAStickyFolder;
    const bool sticky = c.How == Left::InAStickyFolder || c.How == Left::UnreadableInAStickyFolder;
    const bool otherAccount = c.How == Left::ReadOnly || unreadable || sticky;
    const bool asNobody = (otherAccount || c.How == Left::UnreadableOwn) && ::geteuid() == 0;
    // Only the owner's account tells another account's unreadable lock from the player's own.
    if ((sticky || unreadable) && !asNobody)
        GTEST_SKIP() << "only the superuser can leave a file of another account";
    if (const std::string kept = asNobody ? NobodyKeptOut() : ""; !kept.empty())
        GTEST_SKIP() << kept;
    switch (c.Kind) {
    case Thing::File: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.flush()); // the time is set after the last write
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.AgeSeconds),
                                     QFileDevice::FileModificationTime));
        file.close();
        if (c.How == Left::HeldOpen) {
            held = ::open(name.constData(), O_RDONLY);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
        if (c.How == Left::ReadOnly) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser |
                                                        QFile::ReadGroup | QFile::ReadOther));
        }
        if (unreadable) {
            ASSERT_TRUE(QFile::setPermissions(path, asNobody ? QFile::ReadOwner | QFile::WriteOwner
                                                             : QFile::Permissions()));
        }
        if (c.How == Left::UnreadableOwn) {
            if (asNobody) {
                ASSERT_EQ(::chown(name.constData(), Nobody()->first, Nobody()->second), 0);
            }
            ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions()));
        }
        if (c.How == Left::Unremovable && !unremovable.Make()) {
            GTEST_SKIP() << "this run may remove every file";
        }
        break;
    }
    case Thing::Folder:
        ASSERT_TRUE(QDir().mkpath(path + "/inside"));
        break;
    case Thing::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Thing::DanglingLink:
        ASSERT_TRUE(QFile::link(path + ".gone", path));
        break;
    case Thing::LinkToAFile: {
        QFile target(path + ".target");
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
        target.close();
        ASSERT_TRUE(QFile::link(target.fileName(), path));
        break;
    }
    }
    MakeGuard(path, c.AtGuard);
    if (asNobody)
        OpenToNobody(Home.path(), Folder());
    if (sticky) {
        ASSERT_TRUE(ShareFolder());
    }
    const struct stat before = LinkStat(path);
    const struct stat guardBefore = LinkStat(path + ".rmlock");

    const Attempt attempt = asNobody ? TryAsNobody(path) : TryHere(path);
    EXPECT_EQ(attempt.Outcome, c.Outcome);
    EXPECT_EQ(attempt.Message, c.Message(path));
    if (held >= 0)
        ::close(held);
    const struct stat after = LinkStat(path);
    // Read back as the test's own account.
    if (unreadable || c.How == Left::UnreadableOwn)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    if (c.AtGuard == Guard::None) {
        EXPECT_FALSE(QFileInfo::exists(path + ".rmlock")) << "no guard is left behind";
    } else {
        const struct stat guardAfter = LinkStat(path + ".rmlock");
        EXPECT_EQ(guardAfter.st_ino, guardBefore.st_ino) << "the guard's path is left alone";
        EXPECT_EQ(guardAfter.st_mode, guardBefore.st_mode);
    }
    if (c.After == Found::Ours) {
        EXPECT_TRUE(attempt.NamesThisGame) << "the start made its own lock";
        return;
    }
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (c.Kind == Thing::File) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
    if (c.Kind == Thing::LinkToAFile) {
        QFile file(path + ".target");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
    if (c.Kind == Thing::Folder) {
        EXPECT_TRUE(QFileInfo::exists(path + "/inside"));
    }
}

const QString OtherHost = "dice-table-upstairs";
using Outcome = SettingsLock::Outcome;

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftLockFile,
    ::testing::Values(LeftLock{"Empty", Thing::File, Empty, 60, Left::AsIs, Guard::None,
                               Outcome::Locked, Nothing, Found::Ours},
                      LeftLock{"EmptyFromTheFuture", Thing::File, Empty, -3600, Left::AsIs,
                               Guard::None, Outcome::Locked, Nothing, Found::Ours},
                      LeftLock{"Garbage", Thing::File,
                               [] { return QByteArray("not a lock\n\n\n"); }, 60, Left::AsIs,
                               Guard::None, Outcome::Locked, Nothing, Found::Ours},
                      // A game that is starting has made its lock and is about to fill it.
                      LeftLock{"EmptyJustMade", Thing::File, Empty, 0, Left::AsIs, Guard::None,
                               Outcome::HeldByOtherGame, AlreadyRunning, Found::Untouched},
                      LeftLock{"GarbageHeldByAProcess", Thing::File,
                               [] { return QByteArray("garbage"); }, 60, Left::HeldOpen,
                               Guard::None, Outcome::HeldByOtherGame, AlreadyRunning,
                               Found::Untouched},
                      LeftLock{"DeadGame", Thing::File, DeadOwner, 60, Left::AsIs, Guard::None,
                               Outcome::Locked, Nothing, Found::Ours},
                      LeftLock{"DeadGameOfAnotherAccount", Thing::File, DeadOwner, 60,
                               Left::ReadOnly, Guard::None, Outcome::Locked, Nothing, Found::Ours},
                      // A game once run as root left it; its number now belongs to another program
                      // run by another account, which shows only the name it was started under.
                      LeftLock{"DeadGameOfAnotherAccountNamingALiveProcess", Thing::File,
                               OtherAccountsProcess, 60, Left::ReadOnly, Guard::None,
                               Outcome::Locked, Nothing, Found::Ours},
                      // The number of a game that died, taken by another program.
                      LeftLock{"DeadGameNamingALiveProcess", Thing::File, AnotherProgramsProcess,
                               3600, Left::AsIs, Guard::None, Outcome::Locked, Nothing,
                               Found::Ours},
                      // A game that ended in a sandbox of its own, where every start has the same
                      // number: the one starting, or one of its threads, now.
                      LeftLock{"DeadGameNamingThisStart", Thing::File, ThisStartsOwnNumber, 3600,
                               Left::AsIs, Guard::None, Outcome::Locked, Nothing, Found::Ours},
                      LeftLock{"DeadGameNamingAThreadOfThisStart", Thing::File,
                               ThisStartsThreadsNumber, 3600, Left::AsIs, Guard::None,
                               Outcome::Locked, Nothing, Found::Ours},
                      // Every running game holds its lock until it has removed it: one that
                      // nobody holds is no game's, whatever process it names.
                      LeftLock{"UnheldNamingALiveGame", Thing::File, LiveOwner, 3600, Left::AsIs,
                               Guard::None, Outcome::Locked, Nothing, Found::Ours},
                      LeftLock{"UnheldNamingALiveGameOfAnotherAccount", Thing::File,
                               OtherAccountsGame, 3600, Left::ReadOnly, Guard::None,
                               Outcome::Locked, Nothing, Found::Ours},
                      // Held where it stands, it keeps a second game off the file.
                      LeftLock{"DeadGameUnremovable", Thing::File, DeadOwner, 60,
                               Left::Unremovable, Guard::None, Outcome::Locked, HeldInPlace,
                               Found::Untouched},
                      LeftLock{"DeadGameOfAnotherAccountInAStickyFolder", Thing::File, DeadOwner,
                               60, Left::InAStickyFolder, Guard::None, Outcome::Locked, Nothing,
                               Found::Untouched},
                      LeftLock{"LiveGame", Thing::File, LiveOwner, 3600, Left::HeldOpen,
                               Guard::None, Outcome::HeldByOtherGame, AlreadyRunning,
                               Found::Untouched},
                      // Its age says nothing of a game running under the account that may read it.
                      LeftLock{"UnreadableOfAnotherAccount", Thing::File, LiveOwner, 60,
                               Left::Unreadable, Guard::None, Outcome::HeldByOtherGame,
                               RunningUnderAnotherAccount, Found::Untouched},
                      // Only its owner may remove it: the player is told whom to ask.
                      LeftLock{"UnreadableOfAnotherAccountInAStickyFolder", Thing::File, LiveOwner,
                               60, Left::UnreadableInAStickyFolder, Guard::None,
                               Outcome::HeldByOtherGame, RunningUnderThisTestsAccount,
                               Found::Untouched},
                      LeftLock{"UnreadableOfThisAccount", Thing::File, DeadOwner, 60,
                               Left::UnreadableOwn, Guard::None, Outcome::HeldByOtherGame,
                               [](const QString& path) {
                                   return "Velloran cannot read its lock file " + path + "." +
                                          QChar(u'\r') + "If no game is running, delete it." +
                                          QChar(u'\r') + "Quitting the program.";
                               },
                               Found::Untouched},
                      LeftLock{"GameOnAnotherHost", Thing::File,
                               [] { return Owner(999999999, OtherHost); }, 3600, Left::AsIs,
                               Guard::None, Outcome::HeldByOtherGame,
                               [](const QString& path) {
                                   return RunningOn("dice-table-upstairs", path);
                               },
                               Found::Untouched},
                      // The same host name on two machines: the machine id tells them apart.
                      LeftLock{
                          "GameOnAnotherMachineOfTheSameName", Thing::File,
                          [] { return DeadOwner() + "0123456789abcdef0123456789abcdef\n"; }, 3600,
                          Left::AsIs, Guard::None, Outcome::HeldByOtherGame,
                          [](const QString& path) { return RunningOn("another machine", path); },
                          Found::Untouched},
                      LeftLock{"LiveGameWithAFolderAtTheGuard", Thing::File, LiveOwner, 60,
                               Left::HeldOpen, Guard::Folder, Outcome::HeldByOtherGame,
                               AlreadyRunning, Found::Untouched},
                      LeftLock{"LiveGameWithAFifoAtTheGuard", Thing::File, LiveOwner, 60,
                               Left::HeldOpen, Guard::Fifo, Outcome::HeldByOtherGame,
                               AlreadyRunning, Found::Untouched},
                      LeftLock{"LiveGameWithALinkAtTheGuard", Thing::File, LiveOwner, 60,
                               Left::HeldOpen, Guard::Link, Outcome::HeldByOtherGame,
                               AlreadyRunning, Found::Untouched},
                      LeftLock{"DeadGameWithAFifoAtTheGuardsGuard", Thing::File, DeadOwner, 60,
                               Left::AsIs, Guard::FifoAtItsOwnGuard, Outcome::Locked, Nothing,
                               Found::Ours},
                      LeftLock{"DeadGameWithAGuardACrashLeft", Thing::File, DeadOwner, 60,
                               Left::AsIs, Guard::LeftByACrash, Outcome::Locked, Nothing,
                               Found::Ours},
                      LeftLock{
                          "Folder", Thing::Folder, Empty, 0, Left::AsIs, Guard::None,
                          Outcome::Blocked,
                          [](const QString& path) { return CannotLock(path, " is a folder."); },
                          Found::Untouched},
                      LeftLock{
                          "Fifo", Thing::Fifo, Empty, 0, Left::AsIs, Guard::None, Outcome::Blocked,
                          [](const QString& path) { return CannotLock(path, " is not a file."); },
                          Found::Untouched},
                      LeftLock{"DanglingLink", Thing::DanglingLink, Empty, 0, Left::AsIs,
                               Guard::None, Outcome::Blocked,
                               [](const QString& path) { return CannotLock(path, " is a link."); },
                               Found::Untouched},
                      // A link is not followed, not even to a dead game's lock.
                      LeftLock{"LinkToAFile", Thing::LinkToAFile, DeadOwner, 60, Left::AsIs,
                               Guard::None, Outcome::Blocked,
                               [](const QString& path) { return CannotLock(path, " is a link."); },
                               Found::Untouched}),
    [](const auto& info) { return std::string(info.param.Name); });

// A dead game's lock, a minute old.
void LeaveDeadLock(const QString& path, const QByteArray& bytes = DeadOwner()) {
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
    left.write(bytes);
    ASSERT_TRUE(left.flush());
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
}

TEST_F(SettingsLockTest, ALockThatCannotBeRemovedIsHeldForTheWholeRun) {
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    LeaveDeadLock(path);
    UnremovableLock unremovable(path);
    if (!unremovable.Make())
        GTEST_SKIP() << "this run may remove every file";

    std::optional<SettingsLock> first(std::in_place);
    EXPECT_EQ(first->TryLock(), SettingsLock::Outcome::Locked);
    const Attempt second = TryHere(path);
    EXPECT_EQ(second.Outcome, SettingsLock::Outcome::HeldByOtherGame);
    EXPECT_EQ(second.Message, SettingsLock::AlreadyRunningText);
    first.reset();
    EXPECT_EQ(TryHere(path).Outcome, SettingsLock::Outcome::Locked) << "the next game holds it";
}

TEST_F(SettingsLockTest, InASharedFolderAnotherAccountsDeadLockIsHeldAgainstEveryAccount) {
    if (::geteuid() != 0 || !Nobody())
        GTEST_SKIP() << "only the superuser can leave a file of another account";
    if (const std::string kept = NobodyKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    LeaveDeadLock(path);
    OpenToNobody(Home.path(), Folder());
    ASSERT_TRUE(ShareFolder());

    SeparateStart first(path);
    EXPECT_EQ(first.Answer().Outcome, SettingsLock::Outcome::Locked);
    EXPECT_EQ(first.Answer().Message, "");
    for (const Attempt& second : {TryAsNobody(path), TryHere(path)}) {
        EXPECT_EQ(second.Outcome, SettingsLock::Outcome::HeldByOtherGame);
        EXPECT_EQ(second.Message, SettingsLock::AlreadyRunningText);
    }
    first.LetGo();
    EXPECT_EQ(TryAsNobody(path).Outcome, SettingsLock::Outcome::Locked);
}

TEST_F(SettingsLockTest, AGameThatDiedButIsNotYetCollectedIsTakenOver) {
    if (const std::string kept = AnotherAccountKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    // Ended, and left uncollected until the start has looked: its number shows the game's name.
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, id_t(dead), &ended, WEXITED | WNOWAIT), 0);
    LeaveDeadLock(path, Owner(dead, QSysInfo::machineHostName()));
    // Another account sees only its state and name.
    const Attempt attempt = TryAsAnotherAccountWhereItCan(path);
    ::waitpid(dead, nullptr, 0);
    EXPECT_EQ(attempt.Outcome, SettingsLock::Outcome::Locked);
    EXPECT_TRUE(attempt.NamesThisGame);
}

TEST_F(SettingsLockTest, ASettingsFileTheGameMayNotWriteIsNamedAtTheStart) {
    if (const std::string kept = AnotherAccountKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    const QString settings = SettingsFile::FilePath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Another account played here, and its game died.
    LeaveDeadLock(path);
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Velloran/>\n");
    file.close();
    const QFile::Permissions readable =
        QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readable));
    ASSERT_TRUE(QFile::setPermissions(settings, readable));
    const Attempt attempt = TryAsAnotherAccountWhereItCan(path);
    EXPECT_EQ(attempt.Outcome, SettingsLock::Outcome::Locked);
    EXPECT_TRUE(attempt.NamesThisGame) << "the dead game's lock is taken over";
    EXPECT_EQ(attempt.Message, "Velloran cannot write its settings file " + settings + "." +
                                   QChar(u'\r') +
                                   "The game starts, but its results will not be kept.");
}

TEST_F(SettingsLockTest, ALockThatCannotBeOpenedIsNamedWithTheReason) {
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    LeaveDeadLock(path);
    const Report report = InAChild([&path] {
        // Not one more file may be opened.
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_NOFILE, &none) != 0)
            return NotSetUp("no limit of open files can be set");
        SettingsLock lock(path);
        const SettingsLock::Outcome outcome = lock.TryLock();
        return Reported(outcome, false, lock.Message());
    });
    ASSERT_TRUE(report.Given && report.NotSetUp.isEmpty()) << report.NotSetUp.toStdString();
    EXPECT_EQ(report.Outcome, SettingsLock::Outcome::HeldByOtherGame);
    EXPECT_EQ(report.Message, "Velloran cannot open its lock file " + path +
                                  ": Too many open files." + QChar(u'\r') +
                                  "Quitting the program.");
}

// ---------------------------------------------------------------- a disk without room

// What fills the disk the settings folder is on, so that no lock fits.
struct FullDisk {
    const char* Name;
    const char* MountOptions; // of a tmpfs
    bool (*Fill)(const QByteArray& folder);
};

void PrintTo(const FullDisk& row, std::ostream* os) {
    *os << row.Name;
}

// The lock file is made, but its lines find no room.
bool FillWithBytes(const QByteArray& folder) {
    const int handle = ::open((folder + "/filler").constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const std::vector<char> page(4096, 'x');
    while (handle >= 0 && ::write(handle, page.data(), page.size()) > 0) {
    }
    const bool full = handle >= 0 && errno == ENOSPC;
    if (handle >= 0)
        ::close(handle);
    return full;
}

// No more files can be made, not even the lock.
bool FillWithFiles(const QByteArray& folder) {
    for (int file = 0;; ++file) {
        const QByteArray name = folder + "/filler." + QByteArray::number(file);
        const int handle =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle < 0)
            return errno == ENOSPC;
        ::close(handle);
    }
}

class LockOnAFullDisk : public SettingsLockTest, public ::testing::WithParamInterface<FullDisk> {};

TEST_P(LockOnAFullDisk, IsNamedWithTheReasonAndTheGameGoesOn) {
    const FullDisk& c = GetParam();
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray folder = QFile::encodeName(Folder());
    // Mounted in a child's own mount namespace, the disk is gone with the child.
    const Report report = InAChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.constData(), "tmpfs", 0, c.MountOptions) != 0)
            return NotSetUp("this run may not mount a disk: " + qt_error_string(errno));
        if (!c.Fill(folder))
            return QByteArray(); // fails the test
        SettingsLock lock(path);
        const SettingsLock::Outcome outcome = lock.TryLock();
        return Reported(outcome, QFileInfo::exists(path), lock.Message());
    });
    if (!report.NotSetUp.isEmpty())
        GTEST_SKIP() << report.NotSetUp.toStdString();
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, SettingsLock::Outcome::NotLocked);
    EXPECT_EQ(report.Message, "Velloran cannot make its lock file " + path +
                                  ": No space left on device." + QChar(u'\r') +
                                  "The game starts, but a second game would not be stopped.");
    EXPECT_FALSE(report.Fact) << "no lock file is left";
}

INSTANTIATE_TEST_SUITE_P(Disks, LockOnAFullDisk,
                         ::testing::Values(FullDisk{"FullOfBytes", "size=64k", FillWithBytes},
                                           FullDisk{"FullOfFiles", "nr_inodes=16", FillWithFiles}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- a game /proc does not show

// How a lock naming the superuser's running game, which /proc hides from the player, stands.
struct HiddenLock {
    const char* Name;
    bool HeldByTheGame;  // the game holds its file lock
    bool PlayersOwnFile; // the player's own game left it, and the number is now the other's
    bool NoFileLocks;    // the disk cannot be asked for file locks
    SettingsLock::Outcome Outcome;
    QString (*Message)(const QString& lockPath, bool shared);
    bool TakenOver; // a new lock of the start's stands in its place
};

void PrintTo(const HiddenLock& row, std::ostream* os) {
    *os << row.Name;
}

const HiddenLock HiddenLocks[] = {
    {"HeldByTheGame", true, false, false, SettingsLock::Outcome::HeldByOtherGame,
     [](const QString&, bool) { return SettingsLock::AlreadyRunningText; }, false},
    // Let go, it is no running game's: in a shared folder it is held where it stands.
    {"LetGo", false, false, false, SettingsLock::Outcome::Locked,
     [](const QString&, bool) { return QString(); }, false},
    {"ThePlayersOwnDeadGame", false, true, false, SettingsLock::Outcome::Locked,
     [](const QString&, bool) { return QString(); }, true},
    // Only the process it names can tell, and it may be a game of that account.
    {"WithoutFileLocks", false, false, true, SettingsLock::Outcome::HeldByOtherGame,
     [](const QString& path, bool shared) {
         return shared ? RunningUnderThisTestsAccount(path) : RunningUnderAnotherAccount(path);
     },
     false},
};

// And whether the lock's folder is shared, so that only a file's owner removes it.
class HiddenGame : public SettingsLockTest,
                   public ::testing::WithParamInterface<std::tuple<HiddenLock, bool>> {};

TEST_P(HiddenGame, ItsLockIsTakenOverOnlyWhereNoGameHoldsIt) {
    const auto& [c, shared] = GetParam();
    if (::geteuid() != 0 || !Nobody())
        GTEST_SKIP() << "only the superuser can run a game of another account";
    if (const std::string kept = NobodyKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // The superuser's game.
    const pid_t game = OtherGamePid();
    const QByteArray bytes = LiveOwner();
    LeaveDeadLock(path, bytes);
    if (c.PlayersOwnFile) {
        ASSERT_EQ(::chown(name.constData(), Nobody()->first, Nobody()->second), 0);
    }
    const int held = c.HeldByTheGame ? ::open(name.constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.HeldByTheGame) {
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    OpenToNobody(Home.path(), Folder());
    if (shared) {
        ASSERT_TRUE(ShareFolder());
    }
    const struct stat before = LinkStat(path);

    // A /proc of the child's own shows each account only its own processes.
    const Report report = InAChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "hidepid=2") != 0)
            return NotSetUp("this run may not mount /proc: " + qt_error_string(errno));
        if (!BecomeNobody())
            return QByteArray(); // fails the test
        const QByteArray shown = "/proc/" + QByteArray::number(game);
        if (::access(shown.constData(), F_OK) == 0)
            return NotSetUp("this system's /proc shows every account's processes");
        if (c.NoFileLocks && !SyscallFilter::Fail({SYS_flock}, ENOLCK))
            return NotSetUp("this run may not filter its system calls");
        SettingsLock lock(path);
        const SettingsLock::Outcome outcome = lock.TryLock();
        return Reported(outcome, NamesProcess(path, ::getpid()), lock.Message());
    });
    if (held >= 0)
        ::close(held);
    if (!report.NotSetUp.isEmpty())
        GTEST_SKIP() << report.NotSetUp.toStdString();
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, c.Outcome);
    EXPECT_EQ(report.Message, c.Message(path, shared));
    // The superuser's file in a shared folder cannot be removed by the player: held in place.
    const bool takenOver = c.TakenOver || (c.Outcome == SettingsLock::Outcome::Locked && !shared);
    if (takenOver) {
        EXPECT_TRUE(report.Fact) << "the start made its own lock";
        return;
    }
    EXPECT_EQ(LinkStat(path).st_ino, before.st_ino) << "the lock is left where it stands";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Locks, HiddenGame,
                         ::testing::Combine(::testing::ValuesIn(HiddenLocks), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "InASharedFolder"
                                                             : "InAnOpenFolder");
                         });

// ---------------------------------------------------------------- a disk without file locks

// A network disk without its lock service refuses every file lock: the lines decide alone.
struct UnlockableLock {
    const char* Name;
    QByteArray (*Bytes)(); // made in the start's own process
    SettingsLock::Outcome Outcome;
    QString (*Message)(const QString& lockPath);
    Found After;
};

void PrintTo(const UnlockableLock& row, std::ostream* os) {
    *os << row.Name;
}

const UnlockableLock UnlockableLocks[] = {
    {"DeadGame", DeadOwner, SettingsLock::Outcome::Locked, Nothing, Found::Ours},
    {"LiveGame", LiveOwner, SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning,
     Found::Untouched},
    // In a sandbox of its own every game has the same number: another sandbox's game may run.
    {"NamingThisStart", [] { return Owner(::getpid(), QSysInfo::machineHostName()); },
     SettingsLock::Outcome::HeldByOtherGame,
     [](const QString& path) { return RunningElsewhere("elsewhere", path); }, Found::Untouched},
};

class WithoutFileLocks : public SettingsLockTest,
                         public ::testing::WithParamInterface<UnlockableLock> {};

TEST_P(WithoutFileLocks, TheProcessTheLockNamesDecides) {
    const UnlockableLock& c = GetParam();
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QByteArray bytes;
    const Report report = InAChild([&] {
        bytes = c.Bytes();
        LeaveDeadLock(path, bytes);
        if (!SyscallFilter::Fail({SYS_flock}, ENOLCK))
            return NotSetUp("this run may not filter its system calls");
        SettingsLock lock(path);
        const SettingsLock::Outcome outcome = lock.TryLock();
        const bool ours = NamesProcess(path, ::getpid());
        QFile file(path);
        const bool untouched = file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        return Reported(outcome, c.After == Found::Ours ? ours : untouched, lock.Message());
    });
    if (!report.NotSetUp.isEmpty())
        GTEST_SKIP() << report.NotSetUp.toStdString();
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, c.Outcome);
    EXPECT_EQ(report.Message, c.Message(path));
    EXPECT_TRUE(report.Fact) << (c.After == Found::Ours ? "the start made its own lock"
                                                        : "the lock is left as it was");
}

INSTANTIATE_TEST_SUITE_P(Locks, WithoutFileLocks, ::testing::ValuesIn(UnlockableLocks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SettingsLockTest, WithoutFileLocksASecondGameFindsTheFirstRunning) {
    if (const std::string kept = AnotherAccountKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const Report report = InAChild([&] {
        if (!SyscallFilter::Fail({SYS_flock}, ENOLCK))
            return NotSetUp("this run may not filter its system calls");
        SettingsLock first(path);
        if (first.TryLock() != SettingsLock::Outcome::Locked)
            return Reported(SettingsLock::Outcome::NotLocked, false, first.Message());
        const Attempt second = TryAsASecondGame(path);
        return Reported(second.Outcome, NamesProcess(path, ::getpid()), second.Message);
    });
    if (!report.NotSetUp.isEmpty())
        GTEST_SKIP() << report.NotSetUp.toStdString();
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, SettingsLock::Outcome::HeldByOtherGame);
    EXPECT_EQ(report.Message, SettingsLock::AlreadyRunningText);
    EXPECT_TRUE(report.Fact) << "the first game's lock stands";
}

// ---------------------------------------------------------------- a game letting its lock go

// The path of the lock whose removal the trap watches, and what the trap saw: -1 nothing yet, 1
// the lock still held at the moment its removal was asked, 0 let go before.
char sRemovedLock[PATH_MAX];
volatile sig_atomic_t sHeldAtTheRemoval = -1;

void AtTheRemoval(int) {
    // Only calls a signal handler may make; the removal itself is skipped.
    const int saved = errno;
    const int other = ::open(sRemovedLock, O_RDONLY | O_CLOEXEC);
    const bool held = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (other >= 0)
        ::close(other);
    if (sHeldAtTheRemoval != 0)
        sHeldAtTheRemoval = held ? 1 : 0;
    errno = saved;
}

// A start that came between a closing game's letting go and its removal of the file would take
// the lock over, and the removal would then delete the new game's lock.
TEST_F(SettingsLockTest, AClosingGameRemovesItsLockWhileStillHoldingIt) {
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const Report report = InAChild([&path] {
        std::optional<SettingsLock> lock(std::in_place, path);
        if (lock->TryLock() != SettingsLock::Outcome::Locked)
            return Reported(SettingsLock::Outcome::NotLocked, false, lock->Message());
        qstrncpy(sRemovedLock, QFile::encodeName(path).constData(), sizeof sRemovedLock);
        struct sigaction trap {};
        trap.sa_handler = &AtTheRemoval;
        sigemptyset(&trap.sa_mask);
        if (::sigaction(SIGSYS, &trap, nullptr) != 0 || !SyscallFilter::Trap({
#ifdef SYS_unlink
                                                            SYS_unlink,
#endif
                                                            SYS_unlinkat}))
            return NotSetUp("this run may not filter its system calls");
        lock.reset();
        return Reported(SettingsLock::Outcome::Locked, sHeldAtTheRemoval == 1,
                        sHeldAtTheRemoval == -1 ? "no removal was asked" : "");
    });
    if (!report.NotSetUp.isEmpty())
        GTEST_SKIP() << report.NotSetUp.toStdString();
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, SettingsLock::Outcome::Locked);
    EXPECT_EQ(report.Message, "");
    EXPECT_TRUE(report.Fact) << "the lock was let go before its removal was asked";
}

// ---------------------------------------------------------------- the settings file at the start

// Whose the settings file is, and where.
enum class FileOf { Player, AnotherAccount, AnotherAccountInASharedFolder };

// How the settings file stands when a game starts.
struct SettingsLeft {
    const char* Name;
    const char* Bytes;
    mode_t Mode;
    FileOf Whose;
    bool NotKept; // the start says the game's results will not be kept
};

void PrintTo(const SettingsLeft& row, std::ostream* os) {
    *os << row.Name;
}

class SettingsFileAtTheStart : public SettingsLockTest,
                               public ::testing::WithParamInterface<SettingsLeft> {};

TEST_P(SettingsFileAtTheStart, IsSaidNotToBeKeptOnlyWhereTheCloseCannotSaveIt) {
    const SettingsLeft& c = GetParam();
    // The superuser may write anything: the game is played by another account.
    const bool asNobody = ::geteuid() == 0;
    if (c.Whose != FileOf::Player && !asNobody)
        GTEST_SKIP() << "only the superuser can leave a file of another account";
    if (const std::string kept = asNobody ? NobodyKeptOut() : ""; !kept.empty())
        GTEST_SKIP() << kept;
    const QString path = SettingsLock::LockPath();
    const QString settings = SettingsFile::FilePath();
    const QByteArray name = QFile::encodeName(settings);
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
    }
    if (asNobody) {
        OpenToNobody(Home.path(), Folder());
        if (c.Whose == FileOf::Player) {
            ASSERT_EQ(::chown(name.constData(), Nobody()->first, Nobody()->second), 0);
        }
        if (c.Whose == FileOf::AnotherAccountInASharedFolder) {
            ASSERT_TRUE(ShareFolder());
        }
    }
    ASSERT_EQ(::chmod(name.constData(), c.Mode), 0);

    // The start, then the loader and the close's save, as the player.
    const auto play = [&] {
        if (asNobody && !BecomeNobody())
            return QByteArray(); // fails the test
        SettingsLock lock(path);
        const SettingsLock::Outcome outcome = lock.TryLock();
        GameState state;
        SettingsFile file(state);
        file.LoadConfig();
        const bool saved = file.UnLoadConfig({"5", "5", "5", "5", "5"});
        return Reported(outcome, saved, lock.Message());
    };
    const Report report = asNobody ? InAChild(play) : Heard(play());
    ASSERT_TRUE(report.Given);
    EXPECT_EQ(report.Outcome, SettingsLock::Outcome::Locked);
    EXPECT_EQ(report.Message, c.NotKept ? "Velloran cannot write its settings file " + settings +
                                              "." + QChar(u'\r') +
                                              "The game starts, but its results will not be kept."
                                        : QString());
    EXPECT_EQ(report.Fact, !c.NotKept) << "the close saved";
}

const char* const ReadableSettings = "<Velloran/>\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileAtTheStart,
    ::testing::Values(
        // Kept aside by the loader, which says so, and a new file is saved in its place.
        SettingsLeft{"UnreadableOfThePlayer", ReadableSettings, 0, FileOf::Player, false},
        SettingsLeft{"SpoiltAndReadOnlyOfThePlayer", "<root><BankRoll>25", 0444, FileOf::Player,
                     false},
        SettingsLeft{"ReadOnlyOfThePlayer", ReadableSettings, 0444, FileOf::Player, true},
        SettingsLeft{"OfAnotherAccountOpenToAll", ReadableSettings, 0666, FileOf::AnotherAccount,
                     false},
        // Only its owner may replace it there.
        SettingsLeft{"OfAnotherAccountInASharedFolder", ReadableSettings, 0666,
                     FileOf::AnotherAccountInASharedFolder, true},
        // Nor may the loader move it aside.
        SettingsLeft{"UnreadableOfAnotherAccountInASharedFolder", ReadableSettings, 0600,
                     FileOf::AnotherAccountInASharedFolder, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- games starting together

enum class Answer : char { Plays = 'P', Quits = 'Q', Other = '?' };

// Starts games that each try the lock at the same moment, holds every lock until all have
// answered, and gives their answers; a game that dies or hangs gives none. With two accounts,
// every second game runs as nobody.
std::string StartTogether(const QString& path, int games, bool twoAccounts = false) {
    int go[2], answers[2], hold[2];
    if (::pipe(go) != 0 || ::pipe(answers) != 0 || ::pipe(hold) != 0)
        return "pipes";
    std::vector<pid_t> started;
    for (int game = 0; game < games; ++game) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(answers[0]);
            ::close(hold[1]);
            if (twoAccounts && game % 2 == 1 && !BecomeNobody())
                ::_exit(2);
            char byte = 0;
            (void)!::read(go[0], &byte, 1); // all wake when the pipe closes
            {
                SettingsLock lock(path);
                const SettingsLock::Outcome outcome = lock.TryLock();
                Answer answer = Answer::Other;
                if (outcome == SettingsLock::Outcome::Locked && lock.Message().isEmpty())
                    answer = Answer::Plays;
                if (outcome == SettingsLock::Outcome::HeldByOtherGame &&
                    lock.Message() == SettingsLock::AlreadyRunningText)
                    answer = Answer::Quits;
                (void)!::write(answers[1], &answer, 1);
                ::close(answers[1]); // once all have answered or died, the answers end
                (void)!::read(hold[0], &byte, 1);
            }
            ::_exit(0);
        }
        if (pid > 0)
            started.push_back(pid);
    }
    ::close(go[0]);
    ::close(answers[1]);
    ::close(hold[0]);
    ::close(go[1]);
    QByteArray said;
    if (!ReadAll(answers[0], said, StuckAfter)) {
        said += "(stuck)";
        for (const pid_t pid : started)
            ::kill(pid, SIGKILL);
    }
    ::close(answers[0]);
    ::close(hold[1]);
    for (const pid_t pid : started) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            said += "(died)";
    }
    return said.toStdString();
}

void ExpectOnePlays(const std::string& said, int games, int round) {
    EXPECT_EQ(said.size(), size_t(games)) << "round " << round << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), char(Answer::Plays)), 1)
        << "round " << round << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), char(Answer::Quits)), games - 1)
        << "round " << round << ": " << said;
}

TEST_F(SettingsLockTest, OfGamesStartingTogetherOverALockACrashLeftOnePlays) {
    constexpr int Rounds = 40;
    constexpr int Games = 4;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    for (int round = 0; round < Rounds; ++round) {
        // A crash left it before it was filled, or a game died holding it.
        LeaveDeadLock(path, round % 2 == 1 ? DeadOwner() : Empty());
        ExpectOnePlays(StartTogether(path, Games), Games, round);
        ASSERT_FALSE(QFileInfo::exists(path)) << "the game that played let its lock go";
        ASSERT_FALSE(QFileInfo::exists(path + ".rmlock"));
    }
}

TEST_F(SettingsLockTest, OfTwoAccountsStartingTogetherOverALockInASharedFolderOnePlays) {
    if (::geteuid() != 0 || !Nobody())
        GTEST_SKIP() << "only the superuser can start games of two accounts";
    if (const std::string kept = NobodyKeptOut(); !kept.empty())
        GTEST_SKIP() << kept;
    constexpr int Rounds = 20;
    constexpr int Games = 4;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    OpenToNobody(Home.path(), Folder());
    ASSERT_TRUE(ShareFolder());
    for (int round = 0; round < Rounds; ++round) {
        // The superuser's, which nobody may not remove; a game that held it in place left it.
        QFile::remove(path);
        LeaveDeadLock(path, round % 2 == 1 ? DeadOwner() : Empty());
        ExpectOnePlays(StartTogether(path, Games, true), Games, round);
    }
}

} // namespace
