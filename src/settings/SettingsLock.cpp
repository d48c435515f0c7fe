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

// Another game taking over the same lock, or letting its own go, is done within a millisecond
// or so: a start that finds it doing so looks again a little later, for a tenth of a second.
constexpr int LooksAtTheLock = 10;
constexpr std::chrono::milliseconds LookAgainAfter{10};
// A lock file holds a few short lines.
constexpr qint64 LockFileBytes = 4096;

// Why this thing cannot be a lock file; empty for a regular file.
QString WhyNotAFile(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return " is a folder.";
    if (S_ISLNK(mode))
        return " is a link.";
    return " is not a file.";
}

std::chrono::nanoseconds ModifiedAgo(const struct stat& seen) {
    using namespace std::chrono;
    const auto modified = seconds(seen.st_mtim.tv_sec) + nanoseconds(seen.st_mtim.tv_nsec);
    return system_clock::now().time_since_epoch() - modified;
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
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
    if (mPath.isEmpty())
        return Outcome::NotLocked;
    if (!QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return CannotWrite();
    const QByteArray name = QFile::encodeName(mPath);
    for (int look = 1; look <= LooksAtTheLock; ++look) {
        // Looked at without opening: opening a FIFO waits for a writer, a link leads elsewhere.
        struct stat seen {};
        std::optional<Outcome> outcome;
        if (::lstat(name.constData(), &seen) != 0)
            outcome = Make();
        else if (const QString why = WhyNotAFile(seen.st_mode); !why.isEmpty())
            outcome = CannotLock(mPath, why);
        else
            outcome = TakeOver(look == LooksAtTheLock);
        if (outcome)
            return *outcome;
        std::this_thread::sleep_for(LookAgainAfter);
    }
    return Held(AlreadyRunningText);
}

// Makes the lock where none is. Qt 6.4's QLockFile judges a lock it finds by itself, and its
// removal of a dead game's lock may wait for good on what lies at its guard's path: so it is
// asked only here. None: another game made its lock meanwhile.
std::optional<SettingsLock::Outcome> SettingsLock::Make() {
    if (mLock.tryLock(0))
        return Outcome::Locked;
    switch (mLock.error()) {
    case QLockFile::LockFailedError:
        return std::nullopt;
    case QLockFile::PermissionError:
        return CannotWrite();
    default:
        return Outcome::NotLocked;
    }
}

// Judges the lock that stands at the path, and removes it when no running game holds it.
// None: the lock went or changed meanwhile, or its game is letting it go; look again.
std::optional<SettingsLock::Outcome> SettingsLock::TakeOver(bool lastLook) {
    const QByteArray name = QFile::encodeName(mPath);
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        // Another account's lock may belong to a game running there: its age tells nothing.
        if (errno == EACCES)
            return HeldElsewhere("under another account");
        return std::nullopt;
    }
    QFile file;
    struct stat seen {};
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    if (::fstat(handle, &seen) != 0)
        return std::nullopt;
    if (const QString why = WhyNotAFile(seen.st_mode); !why.isEmpty())
        return CannotLock(mPath, why);

    const std::optional<LockOwner> owner = LockOwner::Parse(file.read(LockFileBytes));
    // Qt 6.4's QLockFile locks its file before it writes the owner: an empty lock that is young
    // may be a starting game's, not locked yet, and is not locked here either.
    if (!owner && std::chrono::abs(ModifiedAgo(seen)) <= UnreadableLockAge)
        return Held(AlreadyRunningText);
    // Every running game keeps its own lock file locked (Qt 6.4's QLockFile does), and a lock
    // held here is held by no other game until it is removed.
    const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK)
        return Held(AlreadyRunningText);
    if (owner && !owner->OnThisMachine()) {
        // No process of another machine can be looked at: only the player knows it is gone.
        const QString host = owner->Host().isEmpty() ? "another machine" : owner->Host();
        return HeldElsewhere("on " + host);
    }
    if (owner && owner->IsRunning()) {
        // Without a file lock to ask, the owner's process is all there is to go by.
        if (!locked)
            return Held(AlreadyRunningText);
        // Qt 6.4's QLockFile lets go of its lock just before it removes the file; a lock that
        // stays unheld is left by a game whose process number is now another's.
        if (!lastLook)
            return std::nullopt;
    }

    struct stat now {};
    if (::lstat(name.constData(), &now) != 0 || !SameFile(now, seen))
        return std::nullopt;
    if (::unlink(name.constData()) != 0)
        return errno == ENOENT ? std::nullopt
                               : std::optional(CannotLock(mPath, " cannot be removed."));
    file.close();
    return Make();
}

SettingsLock::Outcome SettingsLock::Held(const QString& text) {
    mMessage = text;
    return Outcome::HeldByOtherGame;
}

SettingsLock::Outcome SettingsLock::HeldElsewhere(const QString& where) {
    // Only the player can tell that no game runs there: the path to delete is named.
    return Held("Velloran is already running " + where + "." + CR + "If it is not, delete " +
                QDir::toNativeSeparators(mPath) + "." + CR + "Quitting the program.");
}

SettingsLock::Outcome SettingsLock::CannotLock(const QString& path, const QString& why) {
    mMessage = "Velloran cannot lock its settings file: " + QDir::toNativeSeparators(path) + why +
               CR + "The game starts, but a second game would not be stopped until it is removed.";
    return Outcome::Blocked;
}

SettingsLock::Outcome SettingsLock::CannotWrite() {
    const QString folder = QDir::toNativeSeparators(QFileInfo(mPath).absolutePath());
    mMessage = "Velloran cannot write in its settings folder " + folder + "." + CR +
               "The game starts, but its results will not be kept.";
    return Outcome::NotLocked;
}
