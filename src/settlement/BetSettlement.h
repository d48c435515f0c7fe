#pragma once

#include "CalcsModule.h"
#include "StickmanCalls.h"

// CalcPayouts settles every bet on the table after one roll, always in the same order, and hands
// the roll cycle the win list, the return-to-rail list and the come and don't come move tokens. The
// roll cycle calls it once per roll, after the dice have been drawn and flown.
class BetSettlement {
public:
    explicit BetSettlement(CalcsModule& calcs) : mCalcs(calcs), mCalls(calcs) {}

    void CalcPayouts();

    StickmanCalls& Calls() { return mCalls; }

private:
    CalcsModule& mCalcs;
    StickmanCalls mCalls;
};
