#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <sys/types.h>

// Keeps a second running game off the settings file: each run holds a lock file beside it
// until it ends, so two games never save over each other's money. The lock file names its game in
// the lines of Qt's QLockFile and is held by a file lock; the game removes the file while it still
// holds it, so where the disk grants file locks a running or closing game's lock never stands
// unheld. A starting game's does, for the moment between making the file and locking it: an empty
// or spoilt lock younger than UnreadableLockAge is taken for such a start and left alone. Where
// the disk grants none (flock fails with ENOLCK, say, on a network disk without its lock service),
// the game plays on a lock that no file lock holds, and the process it names decides.
class SettingsLock {
public:
    enum class Outcome {
        Locked,          // this run owns the settings file
        HeldByOtherGame, // another running game owns it
        Blocked,   // something that is no game's lock is in the way and stays: the run goes on
        NotLocked, // no lock could be made (no folder, no rights, a full disk): the run goes on
    };

    static const QString AlreadyRunningText;
    // A lock whose owner cannot be read is being filled by a starting game only this long;
    // older, it is what a crash between making and filling the lock left behind.
    static constexpr std::chrono::seconds UnreadableLockAge{5};

    // "Velloran_config.xml.lock" beside the settings file; empty when there is no folder.
    static QString LockPath();

    explicit SettingsLock(const QString& path = LockPath());
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    // Lets the lock go: the file this run made is removed first, then its file lock let go.
    ~SettingsLock();

    // Takes the lock. A lock of this machine whose file lock no game holds is taken over, as is
    // an old one whose owner cannot be read; where no file lock can be asked, the process it names
    // decides. Of games starting together, one takes it over. One this account may not remove is
    // held where it stands for the whole run.
    Outcome TryLock();
    // What the player is told of the last TryLock; empty when there is nothing to tell.
    QString Message() const { return mMessage; }

private:
    std::optional<Outcome> TakeOver();
    std::optional<Outcome> CannotOpen(int error);
    std::optional<Outcome> Make();
    // Whether the path still names the file open as `handle`: a lock removed meanwhile is no one's.
    bool StillAtThePath(int handle) const;
    Outcome Taken(int handle, bool removeAtTheEnd);
    Outcome Held(const QString& text);
    // Held by a game this one cannot look at: on another machine, or under another account.
    Outcome HeldElsewhere(const QString& where);
    // Held by a game of another account, which may be the account that owns the lock.
    Outcome HeldUnderAnotherAccount(uid_t lockOwner);
    Outcome CannotLock(const QString& why);
    Outcome CannotMake(int error);
    Outcome CannotWrite();
    void TellNotKept(const QString& what);

    QString mPath;
    QByteArray mName; // the path as the system's calls take it
    // The lock file this run holds, made here or held where it stands; -1 for none.
    int mHeld = -1;
    bool mRemoveAtTheEnd = false; // made by this run
    QString mMessage;
};
