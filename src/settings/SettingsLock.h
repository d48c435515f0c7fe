#pragma once

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>
#include <sys/types.h>

// Keeps a second running game off the settings file: each run holds a lock file beside it
// until it ends, so two games never save over each other's money.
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

    // Takes the lock. A lock that no running game holds is taken over: one left by a game of
    // this machine, or an old one whose owner cannot be read; of games starting together, one
    // takes it over. One this account may not remove is held where it stands for the whole run.
    Outcome TryLock();
    // What the player is told of the last TryLock; empty when there is nothing to tell.
    QString Message() const { return mMessage; }

private:
    std::optional<Outcome> TakeOver(bool lastLook);
    std::optional<Outcome> CannotOpen(int error);
    std::optional<Outcome> Make();
    Outcome Taken();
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
    QLockFile mLock;
    // The lock found at the path: let go after each look, unless it is held where it stands.
    QFile mFound;
    QString mMessage;
};
