#pragma once

#include "PacingClock.h"

#include <QElapsedTimer>

// Monotonic microseconds since the clock was made; yields to the event loop's background work
// (paints, timers) but not to user input, and rests the thread between its looks at the loop.
class QtPacingClock : public PacingClock {
public:
    // Between two looks at the event loop the clock rests at most this long: short enough for
    // paints and sounds to keep their pace, long enough to leave the core idle.
    static constexpr double EventCheckMicroseconds = 1000.0;

    QtPacingClock();
    double NowMicroseconds() override;
    void Yield() override;
    void YieldUntil(double deadlineMicroseconds) override;

protected:
    // Sleeps the thread; a test records the rests instead.
    virtual void Rest(double microseconds);

private:
    QElapsedTimer mTimer;
};
