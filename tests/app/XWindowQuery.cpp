#include "XWindowQuery.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window closed while the tree is walked is no error of the test's.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

bool MadeBy(Display* display, Window window, Atom pidAtom, qint64 processId) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) != Success)
        return false;
    const bool made = data && format == 32 && count == 1 &&
                      static_cast<qint64>(*reinterpret_cast<unsigned long*>(data)) == processId;
    if (data)
        XFree(data);
    return made;
}

// Only viewable windows are looked into: an unmapped window's children are not shown.
bool ShowsBelow(Display* display, Window parent, Atom pidAtom, qint64 processId) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return false;
    bool shown = false;
    for (unsigned int i = 0; i < count && !shown; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        shown = MadeBy(display, children[i], pidAtom, processId) ||
                ShowsBelow(display, children[i], pidAtom, processId);
    }
    if (children)
        XFree(children);
    return shown;
}

} // namespace

XWindowQuery::XWindowQuery(const QString& display) {
    XSetErrorHandler(&IgnoreError);
    mDisplay = XOpenDisplay(display.toLocal8Bit().constData());
}

XWindowQuery::~XWindowQuery() {
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

bool XWindowQuery::ShowsWindowOf(qint64 processId) const {
    if (!mDisplay)
        return false;
    // Only where some client has named the atom can a window carry it.
    const Atom pidAtom = XInternAtom(mDisplay, "_NET_WM_PID", True);
    return pidAtom != None && ShowsBelow(mDisplay, DefaultRootWindow(mDisplay), pidAtom, processId);
}
