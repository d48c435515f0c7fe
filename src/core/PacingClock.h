#pragma once

// The clock the pauses wait on. The real one yields to the event loop without handling user
// input, so a click or key during a roll waits until the roll ends; tests use a fake that
// advances time at full speed.
class PacingClock {
public:
    virtual ~PacingClock() = default;
    virtual double NowMicroseconds() = 0;
    // One look at the event loop's background work (paints, timers).
    virtual void Yield() = 0;
    // One look at the background work, then a rest until the next look is due or the deadline
    // comes, whichever is first: a pause need not keep a core busy.
    virtual void YieldUntil(double /*deadlineMicroseconds*/) { Yield(); }
};
