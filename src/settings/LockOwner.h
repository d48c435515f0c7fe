#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whom a lock file names as its holder, in the lines Qt's QLockFile writes, which the game writes
// too: process number, program, host name, then machine id and boot id (the last two only from
// newer writers).
class LockOwner {
public:
    // What became of the game that made a lock on this machine, as far as this account can see.
    enum class Game {
        Ended,   // its process is gone, or runs another program
        Running, // its process still runs the program that made the lock
        Hidden,  // a process of another account has its number, and this account may not look in
        // The number is the starting game's own: a game that ended, or, in a sandbox where every
        // start has the same number, one running in another sandbox.
        ThisStart,
    };

    // The lines naming this process, as the holder of the lock it makes.
    static QByteArray OfThisProcess();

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
