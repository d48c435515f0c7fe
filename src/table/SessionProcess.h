#pragma once

#include <QByteArray>
#include <QObject>

#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// A program started in a session of its own, as a detached start puts it, but still the game's
// child, so its exit status can be read. Nothing of the game reaches it: no signal sent to the
// game's process group or terminal, no descriptor but standard output and error (its input is
// /dev/null). It is reaped from the event loop once it ends, however long after its start: at
// once through a pidfd, else (a kernel or sandbox that refuses one, no descriptor left) at the
// next of a few looks a second. The game's end, whichever way it comes, neither kills it nor
// waits for it.
class SessionProcess : public QObject {
    Q_OBJECT
public:
    // Runs `program` with `argument` as its one argument (no command line is parsed), owned by
    // `owner`; nullptr when it could not be started.
    static SessionProcess* Start(const QByteArray& program, const QByteArray& argument,
                                 QObject* owner);
    // Lets go of the program, which runs on.
    ~SessionProcess() override;

    // Looks for the program's end now, as a watch ends: an end that neither the pidfd nor a look
    // has told yet is reaped and told at once.
    void Reap();

signals:
    // The program has ended and is reaped; `succeeded` when it exited with status 0.
    void Ended(bool succeeded);

private:
    SessionProcess(pid_t pid, int pidFd, QObject* owner);

    pid_t mPid;
    int mPidFd;
    QSocketNotifier* mNotifier = nullptr;
    QTimer* mLooks = nullptr;
};
