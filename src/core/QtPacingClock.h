#pragma once

#include "PacingClock.h"

#include <QElapsedTimer>

// Monotonic microseconds since the clock was made; yields to the event loop's background work
// (paints, timers) but not to user input, and rests the thread between its looks at the loop.
class QtPacingClock : public PacingClock {
public:
    // Between two looks at the event loop the clock rests at most this long: a quarter of a
    // 60 Hz frame, so paints keep their pace, and few enough wake-ups to leave the core idle
    // (a wake-up every millisecond cost a dice flight 5-7% of a core). Sounds play on threads
    // of their own.
    static constexpr double EventCheckMicroseconds = 4000.0;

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
