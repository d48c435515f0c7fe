/*
 * Connects to the session bus on a background step when built with bus support, so a later menu
 * bar finds the connection made.
 */
#include "SessionBusPreload.h"

#include "BackgroundStep.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

#ifdef VELLORAN_SESSION_BUS
#include <QDBusConnection>
#endif

static BackgroundStep sConnecting;

bool SessionBusPreload::BusReachable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + "/bus");
}

void SessionBusPreload::Start() {
#ifdef VELLORAN_SESSION_BUS
    if (!BusReachable()) {
        // With no bus to reach, menus stay in the window and nothing is started for Wait to join.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        return;
    }
    sConnecting.Start([] { QDBusConnection::sessionBus(); });
#endif
}

void SessionBusPreload::Wait() {
    sConnecting.Wait();
}
