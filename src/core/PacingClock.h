#pragma once

// The clock the pauses wait on. The real one yields to the event loop without handling user
// input, so a click or key during a roll waits until the roll ends; tests use a fake that
// advances time at full speed.
class PacingClock {
public:
    virtual ~PacingClock() = default;
    virtual double NowMicroseconds() = 0;
    virtual void Yield() = 0;
};
