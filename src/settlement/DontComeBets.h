#pragma once

#include "SettlementRound.h"

// The don't come bets: the bets on their numbers (zones 46 to 51, odds 33 to 38) and the Dont
// Come bar (zone 11), which writes the don't come move token.
class DontComeBets {
public:
    explicit DontComeBets(SettlementRound& round) : r(round) {}

    // Each don't come number wins on a 7 (flat and odds back to the rail, odds paid
    // at lay odds) and loses on its number; come-out rules follow CalcsModule.ComeBetOddsOn.
    void OnTheirNumbers();
    // 2 or 3 wins, 7 or 11 loses, 12 stands, a point number writes
    // CalcsModule.DontComeBetToken.
    void InTheBar();

private:
    SettlementRound& r;
};
