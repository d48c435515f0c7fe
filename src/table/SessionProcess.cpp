#include "SessionProcess.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often an end is looked for where no pidfd tells it.
constexpr std::chrono::milliseconds LookEvery{250};

} // namespace

SessionProcess* SessionProcess::Start(const QByteArray& program, const QByteArray& argument,
                                      QObject* owner) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: Ctrl+C in the game's terminal, or the terminal closing, signals the
    // game's group and session, never this one. A closed output must not end the game, so it may
    // ignore SIGPIPE; the program gets the default back.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // What it starts (a browser) may run long after the game: it must hold nothing of the game's
    // open, least of all the settings lock, should one be opened without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    QByteArray path = program;
    QByteArray only = argument;
    char* arguments[] = {path.data(), only.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return nullptr;
    // The pid stays ours until it is reaped, so the descriptor names this child. Asked of the
    // kernel itself, as Debian 12's C library declares its wrapper without C linkage.
    return new SessionProcess(pid, static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)), owner);
}

SessionProcess::SessionProcess(pid_t pid, int pidFd, QObject* owner)
    : QObject(owner), mPid(pid), mPidFd(pidFd) {
    if (mPidFd >= 0) {
        // A pidfd reads as ready once the process has ended.
        mNotifier = new QSocketNotifier(mPidFd, QSocketNotifier::Read, this);
        connect(mNotifier, &QSocketNotifier::activated, this, &SessionProcess::Reap);
        return;
    }
    // Refused a pidfd (a kernel before 5.3, a sandbox's filter, no descriptor left): looked at
    // on a timer, so no zombie is left; the watch's own last look names a failure that came after
    // the timer's last.
    mLooks = new QTimer(this);
    connect(mLooks, &QTimer::timeout, this, &SessionProcess::Reap);
    mLooks->start(LookEvery);
}

SessionProcess::~SessionProcess() {
    // Only the watch goes: no signal, no wait.
    if (mPidFd < 0)
        return;
    mNotifier->setEnabled(false);
    ::close(mPidFd);
}

void SessionProcess::Reap() {
    // Told once: a pid already reaped may name another child by now.
    if (mPid <= 0)
        return;
    int status = 0;
    pid_t reaped = 0;
    do
        reaped = ::waitpid(mPid, &status, WNOHANG);
    while (reaped < 0 && errno == EINTR);
    if (reaped == 0)
        return;
    mPid = 0;
    if (mLooks)
        mLooks->stop();
    if (mPidFd >= 0) {
        mNotifier->setEnabled(false);
        ::close(mPidFd);
        mPidFd = -1;
    }
    // Reaped by none but us, unless the game has come to ignore SIGCHLD: then the status is
    // unknown, and nothing is said against the program.
    emit Ended(reaped < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    deleteLater();
}
