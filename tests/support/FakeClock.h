#pragma once

#include "PacingClock.h"

#include <vector>

// Time moves only when the rules yield: each yield advances the clock by one step. The deadline
// a wait hands over with its yields is kept, once per run of yields aiming at it.
class FakeClock : public PacingClock {
public:
    explicit FakeClock(double stepMicroseconds = 600.0, double start = 0.0)
        : Now(start), Step(stepMicroseconds) {}
    double NowMicroseconds() override { return Now; }
    void Yield() override {
        ++Yields;
        Now += Step;
    }
    void YieldUntil(double deadlineMicroseconds) override {
        if (Deadlines.empty() || Deadlines.back() != deadlineMicroseconds)
            Deadlines.push_back(deadlineMicroseconds);
        Yield();
    }

    double Now;
    double Step;
    long long Yields = 0;
    std::vector<double> Deadlines;
};
