#include "EndSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is read by the event loop, [1] written by the handler.
int sPair[2] = {-1, -1};

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(sPair[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sPair) != 0) {
        // Without the pair the signals keep ending the process as they always did.
        qWarning("No socket pair for the end signals: %s", std::strerror(errno));
        return;
    }
    // A handler never waits on a full pair, and the loop never waits on an empty one.
    for (int end : sPair)
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    mNotifier = new QSocketNotifier(sPair[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &EndSignals::ReadArrived);

    struct sigaction action {};
    action.sa_handler = &EndSignals::Handle;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on: the toolkit is not ready for EINTR everywhere.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &mFormer[i]);
}

EndSignals::~EndSignals() {
    if (!mNotifier)
        return;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &mFormer[i], nullptr);
    delete mNotifier;
    for (int& end : sPair) {
        ::close(end);
        end = -1;
    }
}

void EndSignals::Handle(int signalNumber) {
    // Only what is safe in a signal handler: one write, errno left as it was found.
    const int savedErrno = errno;
    const char number = static_cast<char>(signalNumber);
    (void)!::write(sPair[1], &number, 1);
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
