#include "EndSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is read by the event loop, [1] written by the handler. Never closed: a handler may run at
// any moment up to the process's end, and a closed number could name someone else's socket.
int sPair[2] = {-1, -1};

void Warn(const char* what) {
    qWarning("The end signals: %s: %s", what, std::strerror(errno));
}

} // namespace

void EndSignals::TakeOver() {
    if (sPair[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sPair) != 0) {
        Warn("no socket pair");
        sPair[0] = sPair[1] = -1;
        return;
    }
    // The loop never waits on an empty pair; the handler's send never waits on a full one.
    const int flags = ::fcntl(sPair[0], F_GETFL);
    if (flags == -1 || ::fcntl(sPair[0], F_SETFL, flags | O_NONBLOCK) == -1)
        Warn("the reading end cannot be made non-blocking");

    struct sigaction action {};
    action.sa_handler = &EndSignals::Handle;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on: the toolkit is not ready for EINTR everywhere.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Handled) {
        struct sigaction found {};
        if (::sigaction(signalNumber, nullptr, &found) != 0) {
            Warn(strsignal(signalNumber));
            continue;
        }
        // Whoever started the game chose to have it survive this one.
        if (found.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            Warn(strsignal(signalNumber));
    }
}

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    TakeOver();
    if (sPair[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(sPair[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndSignals::ReadArrived);
}

void EndSignals::Handle(int signalNumber) {
    // Only what is safe in a signal handler: one send that neither waits nor raises SIGPIPE,
    // errno left as it was found.
    const int savedErrno = errno;
    const char number = static_cast<char>(signalNumber);
    (void)::send(sPair[1], &number, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    errno = savedErrno;
}

void EndSignals::ReadArrived() {
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(sPair[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit Arrived(numbers[i]);
    }
}
