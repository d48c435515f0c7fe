#include "SettingsLock.h"

#include "LockOwner.h"
#include "MessageText.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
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

SettingsLock::SettingsLock(const QString& path) : mPath(path), mName(QFile::encodeName(path)) {
}

SettingsLock::~SettingsLock() {
    if (mHeld < 0)
        return;
    // Removed while still held: a start that comes meanwhile finds it held, and one that gets its
    // file lock after finds it gone from the path. A file put there by someone else stays.
    if (mRemoveAtTheEnd && StillAtThePath(mHeld))
        ::unlink(mName.constData());
    ::close(mHeld);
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
            outcome = TakeOver();
        if (outcome)
            return *outcome;
        std::this_thread::sleep_for(LookAgainAfter);
    }
    return Held(AlreadyRunningText);
}

// Makes the lock where none is, in the lines Qt's QLockFile writes, as the locks of earlier games
// have them. None: another game made its lock meanwhile.
std::optional<SettingsLock::Outcome> SettingsLock::Make() {
    const int handle = ::open(mName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (handle < 0) {
        if (errno == EEXIST)
            return std::nullopt;
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            return CannotWrite();
        return CannotMake(errno);
    }
    // Locked before it is filled: a start that finds it empty and young leaves it alone. Where no
    // file lock can be had at all (a network disk without its lock service) the lines decide.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        return std::nullopt;
    }
    const QByteArray lines = LockOwner::OfThisProcess();
    for (qsizetype written = 0; written < lines.size();) {
        const ssize_t wrote =
            ::write(handle, lines.constData() + written, size_t(lines.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A lock naming nobody would hold the next start up: none is left.
            const int error = wrote < 0 ? errno : ENOSPC;
            if (StillAtThePath(handle))
                ::unlink(mName.constData());
            ::close(handle);
            return CannotMake(error);
        }
        written += wrote;
    }
    // Another start may have taken it for a dead game's and removed it meanwhile.
    if (!StillAtThePath(handle)) {
        ::close(handle);
        return std::nullopt;
    }
    return Taken(handle, true);
}

// Judges the lock that stands at the path, and removes it when no running game holds it; one
// that cannot be removed is held where it stands. None: the lock went or changed meanwhile; look
// again.
std::optional<SettingsLock::Outcome> SettingsLock::TakeOver() {
    // On NFS a file lock is a byte-range lock, and an exclusive one needs the file open for
    // writing: read-only only where writing is refused.
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int handle = ::open(mName.constData(), O_RDWR | Flags);
    if (handle < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
        handle = ::open(mName.constData(), O_RDONLY | Flags);
    if (handle < 0)
        return CannotOpen(errno);
    bool holding = false;
    const auto letGo = qScopeGuard([&handle, &holding] {
        if (!holding && handle >= 0)
            ::close(handle);
    });
    struct stat seen {};
    if (::fstat(handle, &seen) != 0)
        return std::nullopt;
    if (const QString why = WhyNotAFile(seen.st_mode); !why.isEmpty())
        return CannotLock(why);

    QByteArray bytes(LockFileBytes, '\0');
    bytes.resize(std::max<ssize_t>(::pread(handle, bytes.data(), LockFileBytes, 0), 0));
    const std::optional<LockOwner> owner = LockOwner::Parse(bytes);
    // A lock is locked before it is filled: an empty lock that is young may be a starting game's,
    // not locked yet, and is not locked here either.
    if (!owner && std::chrono::abs(ModifiedAgo(seen)) <= UnreadableLockAge)
        return Held(AlreadyRunningText);
    const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK)
        return Held(AlreadyRunningText);
    if (owner && !owner->OnThisMachine()) {
        // No process of another machine can be looked at: only the player knows it is gone.
        const QString host = owner->Host();
        const bool sameName = host.isEmpty() || host == QSysInfo::machineHostName();
        return HeldElsewhere("on " + (sameName ? QString("another machine") : host));
    }
    // Every running game holds its lock's file lock until it has removed the file: a lock of this
    // machine held here is no running game's, whatever process it names. Without a file lock to
    // ask, that process is all there is to go by.
    if (!locked && owner) {
        switch (owner->Look()) {
        case LockOwner::Game::Ended:
            break;
        case LockOwner::Game::Running:
            return Held(AlreadyRunningText);
        case LockOwner::Game::Hidden:
            return HeldUnderAnotherAccount(seen.st_uid);
        case LockOwner::Game::ThisStart:
            // Every game in a sandbox of its own has this number: only the player can tell.
            return HeldElsewhere("elsewhere");
        }
    }
    if (!StillAtThePath(handle))
        return std::nullopt;
    // Removed while still held, so that a start that gets the file lock next finds it gone.
    if (::unlink(mName.constData()) == 0) {
        ::close(std::exchange(handle, -1));
        return Make();
    }
    if (errno == ENOENT)
        return std::nullopt;
    if (!locked)
        return CannotLock(" cannot be removed.");
    // Locked here, it keeps every other game off the file, whatever their account.
    holding = true;
    return Taken(handle, false);
}

bool SettingsLock::StillAtThePath(int handle) const {
    struct stat held {};
    struct stat there {};
    return ::fstat(handle, &held) == 0 && ::lstat(mName.constData(), &there) == 0 &&
           SameFile(held, there);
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
SettingsLock::Outcome SettingsLock::Taken(int handle, bool removeAtTheEnd) {
    mHeld = handle;
    mRemoveAtTheEnd = removeAtTheEnd;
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
