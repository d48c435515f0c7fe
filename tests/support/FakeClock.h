#pragma once

#include "PacingClock.h"

// Time moves only when the rules yield: each yield advances the clock by one step.
class FakeClock : public PacingClock {
public:
    explicit FakeClock(double stepMicroseconds = 600.0, double start = 0.0)
        : Now(start), Step(stepMicroseconds) {}
    double NowMicroseconds() override { return Now; }
    void Yield() override {
        ++Yields;
        Now += Step;
    }

    double Now;
    double Step;
    long long Yields = 0;
};
