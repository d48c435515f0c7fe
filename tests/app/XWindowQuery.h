#pragma once

#include <QString>

struct _XDisplay;

// What an X display shows, asked of its server over a connection of the test's own. It is held
// for the object's life: a server whose last client leaves starts over and may turn the game's
// connection away meanwhile. It must be gone before the server is taken away.
class XWindowQuery {
public:
    explicit XWindowQuery(const QString& display);
    ~XWindowQuery();
    XWindowQuery(const XWindowQuery&) = delete;
    XWindowQuery& operator=(const XWindowQuery&) = delete;

    bool IsOpen() const { return mDisplay != nullptr; }
    // True when a window that process made (its _NET_WM_PID) is viewable, under a window
    // manager's frame too.
    bool ShowsWindowOf(qint64 processId) const;

private:
    _XDisplay* mDisplay = nullptr;
};
