#include "SettingsLock.h"

#include "DataHomeFixture.h"
#include "QtPrinters.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

static void PrintTo(SettingsLock::Outcome outcome, std::ostream* os) {
    static const char* const names[] = {"Locked", "HeldByOtherGame", "Blocked", "NotLocked"};
    *os << names[static_cast<int>(outcome)];
}

namespace {

// Each test has an application-support folder of its own.
class SettingsLockTest : public DataHomeFixture {};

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

TEST_F(SettingsLockTest, LockOfAGameThatDiedIsTakenOver) {
    // No process can have a number above the kernel's largest.
    ASSERT_TRUE(QDir().mkpath(Home.path() + "/Velloran"));
    QFile left(SettingsLock::LockPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("999999999\nVelloran\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();

    SettingsLock lock;
    EXPECT_EQ(lock.TryLock(), SettingsLock::Outcome::Locked);
}

TEST_F(SettingsLockTest, NoFolderForTheLockLetsTheGameGoOn) {
    QFile blocker(Home.path() + "/Velloran"); // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsLock lock;
    EXPECT_EQ(lock.TryLock(), SettingsLock::Outcome::NotLocked);
}

// ---------------------------------------------------------------- lock files left in the way

enum class Found { Ours, Untouched };
// What stands in the lock's place.
enum class Thing { File, Folder, Fifo, DanglingLink, LinkLoop };
// How a lock file is left there.
enum class Left {
    AsIs,
    HeldOpen,   // some process keeps the file locked, as a game does its own lock
    ReadOnly,   // left by a game run under another account
    Unremovable // in a folder the player may not change
};

struct LeftLock {
    const char* Name;
    Thing Kind;
    QByteArray (*Bytes)(); // of a file
    int AgeSeconds;
    Left How;
    SettingsLock::Outcome Outcome;
    QString (*Message)(const QString& lockPath);
    Found After;
};

QByteArray Owner(qint64 pid, const QString& host) {
    // A running process counts as the owner only under its own program name.
    const QString program = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName();
    return QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host.toUtf8() + "\n";
}
// No process can have a number above the kernel's largest.
QByteArray DeadOwner() {
    return Owner(999999999, QSysInfo::machineHostName());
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
QString RunningOn(const QString& host, const QString& path) {
    return "Velloran is already running on " + host + "." + QChar(u'\r') + "If it is not, delete " +
           path + "." + QChar(u'\r') + "Quitting the program.";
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

// A start stuck opening a FIFO is reported, then let go by opening its other end, so the run
// goes on to the next case.
SettingsLock::Outcome TryLockWithin(SettingsLock& lock, const QByteArray& name,
                                    std::chrono::seconds limit) {
    std::future<SettingsLock::Outcome> outcome =
        std::async(std::launch::async, [&lock] { return lock.TryLock(); });
    if (outcome.wait_for(limit) == std::future_status::timeout) {
        ADD_FAILURE() << "the start waits on the lock";
        while (outcome.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
            for (const int mode : {O_RDONLY, O_WRONLY}) {
                if (const int end = ::open(name.constData(), mode | O_NONBLOCK); end >= 0)
                    ::close(end);
            }
        }
    }
    return outcome.get();
}

class LeftLockFile : public SettingsLockTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockFile, IsTakenOverOnlyWhenNoGameCanOwnIt) {
    const LeftLock& c = GetParam();
    const QString path = SettingsLock::LockPath();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray bytes = c.Bytes();
    int held = -1;
    UnremovableLock unremovable(path);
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
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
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
    case Thing::LinkLoop:
        ASSERT_TRUE(QFile::link(path + ".loop", path));
        ASSERT_TRUE(QFile::link(path, path + ".loop"));
        break;
    }
    const struct stat before = LinkStat(path);

    SettingsLock lock;
    EXPECT_EQ(TryLockWithin(lock, name, std::chrono::seconds(10)), c.Outcome);
    EXPECT_EQ(lock.Message(), c.Message(path));
    if (held >= 0)
        ::close(held);
    EXPECT_FALSE(QFileInfo::exists(path + ".rmlock")) << "the take-over's guard went with it";

    const struct stat after = LinkStat(path);
    if (c.After == Found::Untouched) {
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (c.Kind == Thing::File) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes);
        }
        if (c.Kind == Thing::Folder) {
            EXPECT_TRUE(QFileInfo::exists(path + "/inside"));
        }
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        file.readLine().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

const QString OtherHost = "dice-table-upstairs";

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftLockFile,
    ::testing::Values(
        LeftLock{"Empty", Thing::File, Empty, 60, Left::AsIs, SettingsLock::Outcome::Locked,
                 Nothing, Found::Ours},
        LeftLock{"EmptyFromTheFuture", Thing::File, Empty, -3600, Left::AsIs,
                 SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        LeftLock{"Garbage", Thing::File, [] { return QByteArray("not a lock\n\n\n"); }, 60,
                 Left::AsIs, SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        // A game that is starting has made its lock and is about to fill it.
        LeftLock{"EmptyJustMade", Thing::File, Empty, 0, Left::AsIs,
                 SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning, Found::Untouched},
        LeftLock{"GarbageHeldByAProcess", Thing::File, [] { return QByteArray("garbage"); }, 60,
                 Left::HeldOpen, SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning,
                 Found::Untouched},
        LeftLock{"DeadGame", Thing::File, DeadOwner, 60, Left::AsIs, SettingsLock::Outcome::Locked,
                 Nothing, Found::Ours},
        LeftLock{"DeadGameOfAnotherAccount", Thing::File, DeadOwner, 60, Left::ReadOnly,
                 SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        LeftLock{"DeadGameUnremovable", Thing::File, DeadOwner, 60, Left::Unremovable,
                 SettingsLock::Outcome::Blocked,
                 [](const QString& path) { return CannotLock(path, " cannot be removed."); },
                 Found::Untouched},
        LeftLock{
            "LiveGame", Thing::File,
            [] { return Owner(QCoreApplication::applicationPid(), QSysInfo::machineHostName()); },
            3600, Left::AsIs, SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning,
            Found::Untouched},
        LeftLock{"GameOnAnotherHost", Thing::File, [] { return Owner(999999999, OtherHost); }, 3600,
                 Left::AsIs, SettingsLock::Outcome::HeldByOtherGame,
                 [](const QString& path) { return RunningOn("dice-table-upstairs", path); },
                 Found::Untouched},
        // The same host name on two machines: the machine id tells them apart.
        LeftLock{"GameOnAnotherMachineOfTheSameName", Thing::File,
                 [] { return DeadOwner() + "0123456789abcdef0123456789abcdef\n"; }, 3600,
                 Left::AsIs, SettingsLock::Outcome::HeldByOtherGame,
                 [](const QString& path) { return RunningOn(QSysInfo::machineHostName(), path); },
                 Found::Untouched},
        LeftLock{"Folder", Thing::Folder, Empty, 0, Left::AsIs, SettingsLock::Outcome::Blocked,
                 [](const QString& path) { return CannotLock(path, " is a folder."); },
                 Found::Untouched},
        LeftLock{"Fifo", Thing::Fifo, Empty, 0, Left::AsIs, SettingsLock::Outcome::Blocked,
                 [](const QString& path) { return CannotLock(path, " is not a file."); },
                 Found::Untouched},
        LeftLock{"DanglingLink", Thing::DanglingLink, Empty, 0, Left::AsIs,
                 SettingsLock::Outcome::Blocked,
                 [](const QString& path) { return CannotLock(path, " is a link."); },
                 Found::Untouched},
        LeftLock{"LinkLoop", Thing::LinkLoop, Empty, 0, Left::AsIs, SettingsLock::Outcome::Blocked,
                 [](const QString& path) { return CannotLock(path, " is a link."); },
                 Found::Untouched}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- games starting together

enum class Answer : char { Plays = 'P', Quits = 'Q', Other = '?' };

// Starts games that each try the lock at the same moment, holds every lock until all have
// answered, and gives their answers.
std::string StartTogether(const QString& path, int games) {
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
    std::string said;
    char answer = 0;
    while (said.size() < started.size() && ::read(answers[0], &answer, 1) == 1)
        said += answer;
    ::close(answers[0]);
    ::close(hold[1]);
    for (const pid_t pid : started)
        ::waitpid(pid, nullptr, 0);
    return said;
}

TEST_F(SettingsLockTest, OfGamesStartingTogetherOverALockACrashLeftOnePlays) {
    constexpr int Rounds = 40;
    constexpr int Games = 4;
    const QString path = SettingsLock::LockPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    for (int round = 0; round < Rounds; ++round) {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        left.close();

        const std::string said = StartTogether(path, Games);
        EXPECT_EQ(std::count(said.begin(), said.end(), char(Answer::Plays)), 1)
            << "round " << round << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), char(Answer::Quits)), Games - 1)
            << "round " << round << ": " << said;
        ASSERT_FALSE(QFileInfo::exists(path)) << "the game that played let its lock go";
        ASSERT_FALSE(QFileInfo::exists(path + ".rmlock"));
    }
}

} // namespace
