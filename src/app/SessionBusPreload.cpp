#include "SessionBusPreload.h"

#ifdef VELLORAN_SESSION_BUS
#include <QDBusConnection>
#endif

std::future<void>& SessionBusPreload::Connecting() {
    static std::future<void> connecting;
    return connecting;
}

void SessionBusPreload::Start() {
#ifdef VELLORAN_SESSION_BUS
    std::future<void>& connecting = Connecting();
    if (!connecting.valid())
        connecting = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
#endif
}

void SessionBusPreload::Wait() {
    std::future<void>& connecting = Connecting();
    if (connecting.valid())
        connecting.get();
}
