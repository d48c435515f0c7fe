#pragma once

#include "PacingClock.h"

#include <QElapsedTimer>

// Monotonic microseconds since the clock was made; yields to the event loop's background work
// (paints, timers) but not to user input.
class QtPacingClock : public PacingClock {
public:
    QtPacingClock();
    double NowMicroseconds() override;
    void Yield() override;

private:
    QElapsedTimer mTimer;
};
