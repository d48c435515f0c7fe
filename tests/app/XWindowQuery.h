#pragma once

#include <QString>

// What an X display shows, asked of its server over a connection of the test's own, opened and
// closed for each question (so the test's process never holds one when the server is taken away).
class XWindowQuery {
public:
    // True when a window that process made (its _NET_WM_PID) is viewable on that display, under a
    // window manager's frame too; false also when the display cannot be opened.
    static bool ShowsWindowOf(const QString& display, qint64 processId);
};
