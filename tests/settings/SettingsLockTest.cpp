#include "SettingsLock.h"

#include "DataHomeFixture.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>
#include <optional>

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

} // namespace
