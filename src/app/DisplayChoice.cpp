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

// GDK's own handler ends the process with _exit(1); the toolkit's ends it with exit(1). Both
// connections are read on the main thread.
int EndAsTheToolkitDoes(Display* display) {
    qWarning("The connection to the X display %s broke.", DisplayString(display));
    std::exit(1);
}

} // namespace

void DisplayChoice::Choose(int argc, char** argv) {
    if (PlatformChosen(argc, argv))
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
