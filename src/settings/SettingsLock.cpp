#include "SettingsLock.h"

#include "LockOwner.h"
#include "MessageText.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
// Beside the settings file, named after it.
const QString LockSuffix = ".lock";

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

// Whether this account may remove or rename the file at the path (a link itself, not followed):
// its folder must take writing, a shared (sticky) one only from the file's owner or its own, and
// the system keeps an immutable or append-only file as it is.
bool MayRemove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat folderSeen {};
    struct statx fileSeen {};
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 ||
        ::stat(folder.constData(), &folderSeen) != 0 ||
        ::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_UID, &fileSeen) != 0)
        return false;
    if (fileSeen.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))
        return false;
    const uid_t me = ::geteuid();
    return !(folderSeen.st_mode & S_ISVTX) || me == 0 || fileSeen.stx_uid == me ||
           folderSeen.st_uid == me;
}

// Whether the close can save over the settings file found at the start. One the loader cannot
// read is moved aside and a new one written in its place, if it may be moved; any other is
// replaced through QSaveFile, which writes only a file it may write, beside the file a link leads
// to.
bool SavedAtTheClose(const QString& path) {
    const QFileInfo file(path);
    const bool replaced = file.isWritable() && MayRemove(file.canonicalFilePath());
    const bool movedAside = MayRemove(path);
    // The file is read only where the two differ: the loader reads it again just after.
    if (replaced == movedAside)
        return replaced;
    return SettingsFile::ReadsAsSettings(path) ? replaced : movedAside;
}

// The account's name in the password database; its number where it has none.
QString AccountName(uid_t uid) {
    constexpr std::size_t LargestEntry = 1 << 20;
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < LargestEntry)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(uid);
}

} // namespace

QString SettingsLock::LockPath() {
    const QString file = SettingsFile::FilePath();
    return file.isEmpty() ? QString() : file + LockSuffix;
}

SettingsLock::SettingsLock(const QString& path)
    : mPath(path), mName(QFile::encodeName(path)), mLock(path) {
    // A game may run for hours: only a lock whose game has died is stale, never an old one.
    mLock.setStaleLockTime(0);
}

SettingsLock::Outcome SettingsLock::TryLock() {
    mMessage.clear();
    if (mPath.isEmpty())
        return Outcome::NotLocked;
    if (!QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return CannotWrite();
    for (int look = 1; look <= LooksAtTheLock; ++look) {
        // Looked at without opening: opening a FIFO waits for a writer, a link leads elsewhere.
        struct stat seen {};
        std::optional<Outcome> outcome;
        if (::lstat(mName.constData(), &seen) != 0)
            outcome = Make();
        else if (const QString why = WhyNotAFile(seen.st_mode); !why.isEmpty())
            outcome = CannotLock(why);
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
    errno = 0;
    if (mLock.tryLock(0))
        return Taken();
    // Qt 6.4's QLockFile leaves the reason in errno, both where the file could not be made and
    // where it could not be filled (the file is removed then).
    const int error = errno;
    switch (mLock.error()) {
    case QLockFile::LockFailedError:
        return std::nullopt;
    case QLockFile::PermissionError:
        return CannotWrite();
    default:
        return CannotMake(error);
    }
}

// Judges the lock that stands at the path, and removes it when no running game holds it; one
// that cannot be removed is held where it stands. None: the lock went or changed meanwhile, or
// its game is letting it go; look again.
std::optional<SettingsLock::Outcome> SettingsLock::TakeOver(bool lastLook) {
    // On NFS a file lock is a byte-range lock, and an exclusive one needs the file open for
    // writing: read-only only where writing is refused.
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int handle = ::open(mName.constData(), O_RDWR | Flags);
    if (handle < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
        handle = ::open(mName.constData(), O_RDONLY | Flags);
    if (handle < 0)
        return CannotOpen(errno);
    if (!mFound.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    bool holding = false;
    const auto letGo = qScopeGuard([this, &holding] {
        if (!holding)
            mFound.close();
    });
    struct stat seen {};
    if (::fstat(handle, &seen) != 0)
        return std::nullopt;
    if (const QString why = WhyNotAFile(seen.st_mode); !why.isEmpty())
        return CannotLock(why);

    const std::optional<LockOwner> owner = LockOwner::Parse(mFound.read(LockFileBytes));
    // Qt 6.4's QLockFile locks its file before it writes the owner: an empty lock that is young
    // may be a starting game's, not locked yet, and is not locked here either.
    if (!owner && std::chrono::abs(ModifiedAgo(seen)) <= UnreadableLockAge)
        return Held(AlreadyRunningText);
    // Every running game keeps its own lock file locked (Qt 6.4's QLockFile does), and a lock
    // held here is held by no other game while this start holds it.
    const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK)
        return Held(AlreadyRunningText);
    if (owner && !owner->OnThisMachine()) {
        // No process of another machine can be looked at: only the player knows it is gone.
        const QString host = owner->Host();
        const bool sameName = host.isEmpty() || host == QSysInfo::machineHostName();
        return HeldElsewhere("on " + (sameName ? QString("another machine") : host));
    }
    // Without a file lock to ask, the owner's process is all there is to go by. Qt 6.4's
    // QLockFile lets go of its lock just before it removes the file: a game held up between the
    // two is still running, so its lock is left to it.
    const LockOwner::Game game = owner ? owner->Look() : LockOwner::Game::Ended;
    if (game != LockOwner::Game::Ended) {
        if (locked && !lastLook)
            return std::nullopt;
        if (game == LockOwner::Game::Hidden)
            return HeldUnderAnotherAccount(seen.st_uid);
        return Held(AlreadyRunningText);
    }

    struct stat now {};
    if (::lstat(mName.constData(), &now) != 0 || !SameFile(now, seen))
        return std::nullopt;
    if (::unlink(mName.constData()) == 0) {
        mFound.close();
        return Make();
    }
    if (errno == ENOENT)
        return std::nullopt;
    if (!locked)
        return CannotLock(" cannot be removed.");
    // Locked here, it keeps every other game off the file, whatever their account.
    holding = true;
    return Taken();
}

// The lock stands but cannot be opened. None: it went or changed meanwhile (another game may
// have made a new one since the open found none).
std::optional<SettingsLock::Outcome> SettingsLock::CannotOpen(int error) {
    struct stat seen {};
    if (error == ENOENT || error == EINTR || error == EWOULDBLOCK ||
        ::lstat(mName.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return std::nullopt;
    const QString path = QDir::toNativeSeparators(mPath);
    if (error == EACCES && seen.st_uid != ::geteuid()) {
        // Another account's lock may belong to a game running there: its age tells nothing.
        return HeldUnderAnotherAccount(seen.st_uid);
    }
    if (error == EACCES) {
        return Held("Velloran cannot read its lock file " + path + "." + CR +
                    "If no game is running, delete it." + CR + "Quitting the program.");
    }
    return Held("Velloran cannot open its lock file " + path + ": " + qt_error_string(error) + "." +
                CR + "Quitting the program.");
}

// The lock is this run's: what the close could not save is named now.
SettingsLock::Outcome SettingsLock::Taken() {
    const QString folder = QFileInfo(mPath).absolutePath();
    const QString settings =
        mPath.endsWith(LockSuffix) ? mPath.chopped(LockSuffix.size()) : QString();
    if (!QFileInfo(folder).isWritable())
        TellNotKept("in its settings folder " + QDir::toNativeSeparators(folder));
    else if (QFileInfo(settings).isFile() && !SavedAtTheClose(settings))
        TellNotKept("its settings file " + QDir::toNativeSeparators(settings));
    return Outcome::Locked;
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

SettingsLock::Outcome SettingsLock::HeldUnderAnotherAccount(uid_t lockOwner) {
    if (lockOwner == ::geteuid() || MayRemove(mPath))
        return HeldElsewhere("under another account");
    // The player may not delete it: only its owner, or an administrator, may.
    const QString account = AccountName(lockOwner);
    return Held("Velloran is already running under the account " + account + "." + CR +
                "If it is not, ask " + account + " or an administrator to delete " +
                QDir::toNativeSeparators(mPath) + "." + CR + "Quitting the program.");
}

SettingsLock::Outcome SettingsLock::CannotLock(const QString& why) {
    mMessage = "Velloran cannot lock its settings file: " + QDir::toNativeSeparators(mPath) + why +
               CR + "The game starts, but a second game would not be stopped until it is removed.";
    return Outcome::Blocked;
}

SettingsLock::Outcome SettingsLock::CannotMake(int error) {
    const QString why = error != 0 ? qt_error_string(error) : QString("unknown error");
    mMessage = "Velloran cannot make its lock file " + QDir::toNativeSeparators(mPath) + ": " +
               why + "." + CR + "The game starts, but a second game would not be stopped.";
    return Outcome::NotLocked;
}

SettingsLock::Outcome SettingsLock::CannotWrite() {
    TellNotKept("in its settings folder " +
                QDir::toNativeSeparators(QFileInfo(mPath).absolutePath()));
    return Outcome::NotLocked;
}

void SettingsLock::TellNotKept(const QString& what) {
    mMessage = "Velloran cannot write " + what + "." + CR +
               "The game starts, but its results will not be kept.";
}
