#pragma once

#include <QString>

// An X display that takes every connection and never answers, as a forwarded display whose far
// end has stalled: a TCP listener on 127.0.0.1 at a free display number, held by the test.
class SilentXDisplay {
public:
    SilentXDisplay();
    ~SilentXDisplay();
    SilentXDisplay(const SilentXDisplay&) = delete;
    SilentXDisplay& operator=(const SilentXDisplay&) = delete;

    // Its DISPLAY name ("127.0.0.1:N"); empty when no display number was free.
    QString Name() const { return mName; }
    // Waits until a program connects, and holds that connection without a word; false when none
    // came in time.
    bool WaitForCaller(int limitMs);

private:
    int mListener = -1;
    int mCaller = -1;
    QString mName;
};
