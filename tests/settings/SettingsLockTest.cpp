#include "SettingsLock.h"

#include "DataHomeFixture.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <unistd.h>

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

struct LeftLock {
    const char* Name;
    // The file's bytes; none: a folder stands in the lock's place.
    std::optional<QByteArray> (*Bytes)();
    int AgeSeconds;
    bool HeldOpen; // some process keeps the file locked, as a game does its own lock
    SettingsLock::Outcome Outcome;
    QString (*Message)(const QString& lockPath);
    Found After;
};

QByteArray Owner(qint64 pid, const QString& host) {
    // A running process counts as the owner only under its own program name.
    const QString program = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName();
    return QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host.toUtf8() + "\n";
}

QString Nothing(const QString&) {
    return {};
}
QString AlreadyRunning(const QString&) {
    return SettingsLock::AlreadyRunningText;
}
QString CannotRemove(const QString& path) {
    return "Velloran cannot lock its settings file: " + path + " cannot be removed." +
           QChar(u'\r') +
           "The game starts, but a second game would not be stopped until it is removed.";
}

class LeftLockFile : public SettingsLockTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockFile, IsTakenOverOnlyWhenNoGameCanOwnIt) {
    const LeftLock& c = GetParam();
    const QString path = SettingsLock::LockPath();
    const std::optional<QByteArray> bytes = c.Bytes();
    int held = -1;
    if (bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
        ASSERT_TRUE(file.flush()); // the time is set after the last write
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.AgeSeconds),
                                     QFileDevice::FileModificationTime));
        file.close();
        if (c.HeldOpen) {
            held = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
    } else {
        ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    }

    SettingsLock lock;
    EXPECT_EQ(lock.TryLock(), c.Outcome);
    EXPECT_EQ(lock.Message(), c.Message(path));
    if (held >= 0)
        ::close(held);

    if (!bytes) {
        EXPECT_TRUE(QFileInfo::exists(path + "/inside")) << "the folder is left as it was";
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (c.After == Found::Untouched) {
        EXPECT_EQ(file.readAll(), *bytes);
    } else {
        EXPECT_TRUE(file.readLine().startsWith(
            QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    }
}

const QString OtherHost = "dice-table-upstairs";

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftLockFile,
    ::testing::Values(
        LeftLock{"Empty", [] { return std::optional<QByteArray>(""); }, 60, false,
                 SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        LeftLock{"EmptyFromTheFuture", [] { return std::optional<QByteArray>(""); }, -3600, false,
                 SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        LeftLock{"Garbage", [] { return std::optional<QByteArray>("not a lock\n\n\n"); }, 60, false,
                 SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        // A game that is starting has made its lock and is about to fill it.
        LeftLock{"EmptyJustMade", [] { return std::optional<QByteArray>(""); }, 0, false,
                 SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning, Found::Untouched},
        LeftLock{"GarbageHeldByAProcess", [] { return std::optional<QByteArray>("garbage"); }, 60,
                 true, SettingsLock::Outcome::Blocked, CannotRemove, Found::Untouched},
        LeftLock{"DeadGame",
                 [] { return std::optional(Owner(999999999, QSysInfo::machineHostName())); }, 60,
                 false, SettingsLock::Outcome::Locked, Nothing, Found::Ours},
        LeftLock{"LiveGame",
                 [] {
                     return std::optional(
                         Owner(QCoreApplication::applicationPid(), QSysInfo::machineHostName()));
                 },
                 3600, false, SettingsLock::Outcome::HeldByOtherGame, AlreadyRunning,
                 Found::Untouched},
        LeftLock{"GameOnAnotherHost", [] { return std::optional(Owner(999999999, OtherHost)); },
                 3600, false, SettingsLock::Outcome::HeldByOtherGame,
                 [](const QString& path) {
                     return QString("Velloran is already running on dice-table-upstairs.") +
                            QChar(u'\r') + "If it is not, delete " + path + "." + QChar(u'\r') +
                            "Quitting the program.";
                 },
                 Found::Untouched},
        LeftLock{"Folder", [] { return std::optional<QByteArray>(); }, 0, false,
                 SettingsLock::Outcome::Blocked,
                 [](const QString& path) {
                     return "Velloran cannot lock its settings file: " + path + " is a folder." +
                            QChar(u'\r') +
                            "The game starts, but a second game would not be stopped until it "
                            "is removed.";
                 },
                 Found::Untouched}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
