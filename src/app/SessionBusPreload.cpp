#include "SessionBusPreload.h"

#include "BackgroundStep.h"

#ifdef VELLORAN_SESSION_BUS
#include <QDBusConnection>
#endif

static BackgroundStep sConnecting;

void SessionBusPreload::Start() {
#ifdef VELLORAN_SESSION_BUS
    sConnecting.Start([] { QDBusConnection::sessionBus(); });
#endif
}

void SessionBusPreload::Wait() {
    sConnecting.Wait();
}
