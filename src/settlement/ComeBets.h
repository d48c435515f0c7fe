#pragma once

#include "SettlementRound.h"

// The come bets: the bets on their numbers (zones 40 to 45, odds 27 to 32) and the come box
// (zone 4), which writes the come move token.
class ComeBets {
public:
    explicit ComeBets(SettlementRound& round) : r(round) {}

    // Each come number wins on its number (flat back to the rail, odds paid at true
    // odds) and loses on a 7; the come-out rules for the odds follow CalcsModule.ComeBetOddsOn.
    void OnTheirNumbers();
    // 7 or 11 wins, 2, 3 or 12 loses, a point number writes CalcsModule.ComeBetToken.
    void InTheComeBox();

private:
    SettlementRound& r;
};
