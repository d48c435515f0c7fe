#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whom a lock file names as its holder, in the lines Qt 6.4's QLockFile writes: process number,
// program, host name, then machine id and boot id (the last two only from newer writers).
class LockOwner {
public:
    // What became of the game that made a lock on this machine, as far as this account can see.
    enum class Game {
        Ended,   // its process is gone, runs another program, or is the starting game itself
        Running, // its process still runs the program that made the lock
        Hidden,  // a process of another account has its number, and this account may not look in
    };

    // None when the bytes name no process: a lock still being filled, or one a crash spoilt.
    static std::optional<LockOwner> Parse(const QByteArray& bytes);

    // Judged as Qt 6.4's QLockFile judges it, so both agree on which locks are foreign.
    bool OnThisMachine() const;
    // Of a lock on this machine.
    Game Look() const;
    QString Host() const { return mHost; }

private:
    qint64 mPid = 0;
    QString mProgram;
    QString mHost;
    QByteArray mMachineId;
    QByteArray mBootId;
};
