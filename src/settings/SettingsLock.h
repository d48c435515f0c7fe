#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second running game off the settings file: each run holds a lock file beside it
// until it ends, so two games never save over each other's money.
class SettingsLock {
public:
    enum class Outcome {
        Locked,          // this run owns the settings file
        HeldByOtherGame, // another running game owns it
        NotLocked,       // no lock could be made (no folder, no rights): the run goes on
    };

    static const QString AlreadyRunningText;

    // "Velloran_config.xml.lock" beside the settings file; empty when there is no folder.
    static QString LockPath();

    explicit SettingsLock(const QString& path = LockPath());
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Takes the lock without waiting. A lock left by a game that has died is taken over.
    Outcome TryLock();

private:
    QString mPath;
    QLockFile mLock;
};
