#include "SettingsLock.h"

#include "LockOwner.h"
#include "MessageText.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using MessageText::CR;

const QString SettingsLock::AlreadyRunningText =
    QString("Velloran is already running.") + MessageText::CR + "Quitting the program.";

namespace {

// Another game taking over the same lock is done within a millisecond or so: a start that
// finds it doing so looks again a little later, and gives up after a tenth of a second.
constexpr int LooksAtTheLock = 10;
constexpr std::chrono::milliseconds LookAgainAfter{10};

// Why this thing cannot be a lock file; empty for a regular file.
QString NotAFile(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return " is a folder.";
    if (S_ISLNK(mode))
        return " is a link.";
    return " is not a file.";
}

// Looked at without opening: opening a FIFO waits for a writer, a link leads elsewhere.
QString NotALockFile(const QString& path) {
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return {};
    return NotAFile(seen.st_mode);
}

std::chrono::nanoseconds ModifiedAgo(const struct stat& seen) {
    using namespace std::chrono;
    const auto modified = seconds(seen.st_mtim.tv_sec) + nanoseconds(seen.st_mtim.tv_nsec);
    return system_clock::now().time_since_epoch() - modified;
}

} // namespace

QString SettingsLock::LockPath() {
    const QString file = SettingsFile::FilePath();
    return file.isEmpty() ? QString() : file + ".lock";
}

SettingsLock::SettingsLock(const QString& path) : mPath(path), mLock(path) {
    // A game may run for hours: only a lock whose game has died is stale, never an old one.
    mLock.setStaleLockTime(0);
}

SettingsLock::Outcome SettingsLock::TryLock() {
    mMessage.clear();
    if (mPath.isEmpty() || !QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return Outcome::NotLocked;
    // The guard is the one QLockFile holds while it removes a stale lock, so games starting
    // together take a lock over one at a time, and never remove one another's new lock.
    const QString guardPath = mPath + ".rmlock";
    for (int look = 0; look < LooksAtTheLock; ++look) {
        // QLockFile may open either of them.
        for (const QString& path : {mPath, guardPath}) {
            if (const QString what = NotALockFile(path); !what.isEmpty())
                return CannotLock(path, what);
        }
        if (mLock.tryLock(0))
            return Outcome::Locked;
        if (mLock.error() != QLockFile::LockFailedError)
            return Outcome::NotLocked;
        QLockFile guard(guardPath);
        // Without a guard for want of rights, nothing can be removed here either.
        if (!guard.tryLock(0) && guard.error() == QLockFile::LockFailedError) {
            std::this_thread::sleep_for(LookAgainAfter);
            continue;
        }
        if (const std::optional<Outcome> outcome = TakeOver())
            return *outcome;
    }
    return Held(AlreadyRunningText);
}

// Looks again at the lock that could not be taken, now that no other game is taking it over,
// and removes it only when no running game of this machine can own it. None: the lock went or
// changed meanwhile.
std::optional<SettingsLock::Outcome> SettingsLock::TakeOver() {
    const QByteArray name = QFile::encodeName(mPath);
    QFile file;
    struct stat seen {};
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle >= 0) {
        file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        // Every running game keeps its own lock file locked.
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return Held(AlreadyRunningText);
        if (::fstat(handle, &seen) != 0)
            return std::nullopt;
    } else if (::lstat(name.constData(), &seen) != 0) {
        return std::nullopt;
    }
    if (const QString what = NotAFile(seen.st_mode); !what.isEmpty())
        return CannotLock(mPath, what);

    // A lock this game may not read is judged by its age alone.
    const std::optional<LockOwner> owner =
        file.isOpen() ? LockOwner::Parse(file.read(4096)) : std::nullopt;
    const QString shownPath = QDir::toNativeSeparators(mPath);
    if (owner && !owner->OnThisMachine()) {
        // No process of another machine can be looked at: only the player knows it is gone.
        const QString host = owner->Host().isEmpty() ? "another machine" : owner->Host();
        return Held("Velloran is already running on " + host + "." + CR + "If it is not, delete " +
                    shownPath + "." + CR + "Quitting the program.");
    }
    if (owner && owner->IsRunning())
        return Held(AlreadyRunningText);
    // A starting game fills its lock at once; a time ahead of the clock is suspect too.
    if (!owner && std::chrono::abs(ModifiedAgo(seen)) <= UnreadableLockAge)
        return Held(AlreadyRunningText);

    struct stat now {};
    if (::lstat(name.constData(), &now) != 0 || now.st_dev != seen.st_dev ||
        now.st_ino != seen.st_ino)
        return std::nullopt;
    if (::unlink(name.constData()) != 0)
        return CannotLock(mPath, " cannot be removed.");
    file.close();
    if (mLock.tryLock(0))
        return Outcome::Locked;
    return mLock.error() == QLockFile::LockFailedError ? Held(AlreadyRunningText)
                                                       : Outcome::NotLocked;
}

SettingsLock::Outcome SettingsLock::Held(const QString& text) {
    mMessage = text;
    return Outcome::HeldByOtherGame;
}

SettingsLock::Outcome SettingsLock::CannotLock(const QString& path, const QString& what) {
    mMessage = "Velloran cannot lock its settings file: " + QDir::toNativeSeparators(path) + what +
               CR + "The game starts, but a second game would not be stopped until it is removed.";
    return Outcome::Blocked;
}
