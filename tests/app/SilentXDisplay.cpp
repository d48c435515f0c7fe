/*
 * Opens a loopback TCP listener at the first display number whose port is free, then accepts
 * connections one at a time and keeps each open without answering; the destructor closes both
 * sockets.
 */
#include "SilentXDisplay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// X servers listen on TCP port 6000 plus their display number; these are seldom taken.
constexpr int XPortBase = 6000;
constexpr int FirstNumber = 150;
constexpr int LastNumber = 250;

} // namespace

SilentXDisplay::SilentXDisplay() {
    // Tries numbers 150 to 250 (ports 6150 to 6250) and stops at the first that both binds and
    // listens; if none does, mListener stays -1 and mName stays empty.
    for (int number = FirstNumber; number <= LastNumber && mListener < 0; ++number) {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(XPortBase + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener, 8) == 0) {
            mListener = listener;
            mName = QString("127.0.0.1:%1").arg(number);
        } else {
            ::close(listener);
        }
    }
}

SilentXDisplay::~SilentXDisplay() {
    for (const int handle : {mCaller, mListener}) {
        if (handle >= 0)
            ::close(handle);
    }
}

bool SilentXDisplay::WaitForCaller(int limitMs) {
    if (mListener < 0)
        return false;
    pollfd waiting{mListener, POLLIN, 0};
    if (::poll(&waiting, 1, limitMs) != 1)
        return false;
    // Only the latest connection is held: a new caller replaces the one before, which is closed.
    if (mCaller >= 0)
        ::close(mCaller);
    mCaller = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
    return mCaller >= 0;
}
