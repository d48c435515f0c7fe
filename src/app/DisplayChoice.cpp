#include "DisplayChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

bool sSetPlatform = false;
// The connection that found the X server, held until the toolkit has made its own: a server whose
// last client leaves starts over, and turns new connections away meanwhile.
Display* sAnswered = nullptr;

// As the toolkit reads it: the command line, else the variable.
bool PlatformChosen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Whether DISPLAY names a server of this machine (":N", "unix:N"). A display reached over the
// network (a forwarded one, localhost:10 included) is left to the toolkit, as a player's choice.
// A local one may accept and then never answer too (a stopped X server), and hold the probe as it
// would hold the toolkit: the end signals keep their default until the lock, so TERM still ends
// such a start at once.
bool IsLocalDisplay(const QByteArray& name) {
    const qsizetype colon = name.lastIndexOf(':');
    if (colon < 0)
        return false;
    QByteArray host = name.left(colon);
    if (const qsizetype slash = host.indexOf('/'); slash >= 0) {
        const QByteArray protocol = host.left(slash);
        if (protocol != "unix" && protocol != "local")
            return false;
        host = host.mid(slash + 1);
    }
    return host.isEmpty() || host == "unix";
}

// GDK's own handler ends the process with _exit(1); the toolkit's ends it with exit(1), which
// ExitDuringPlay's hook sees on the main thread only. Xlib calls this on the thread whose Xlib
// call met the error, which for GDK's connection is the main thread. The toolkit's xcb
// connection is read by an event-queue thread of its own, which only marks the loss; the
// toolkit's exit(1) then comes from the main thread's event processing.
int EndAsTheToolkitDoes(Display* display) {
    qWarning("The connection to the X display %s broke.", DisplayString(display));
    std::exit(1);
}

} // namespace

void DisplayChoice::Choose(int argc, char** argv) {
    if (PlatformChosen(argc, argv) || !IsLocalDisplay(qgetenv("DISPLAY")))
        return;
    sAnswered = XOpenDisplay(nullptr);
    if (sAnswered)
        sSetPlatform = qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

void DisplayChoice::Settle() {
    XSetIOErrorHandler(&EndAsTheToolkitDoes);
    if (sAnswered)
        XCloseDisplay(std::exchange(sAnswered, nullptr));
    if (std::exchange(sSetPlatform, false))
        qunsetenv("QT_QPA_PLATFORM");
}
