#pragma once

#include "SettlementRound.h"

// The field bet (zone 3) and the four hardways (zones 12 to 15), on every roll.
class FieldAndHardways {
public:
    explicit FieldAndHardways(SettlementRound& round) : r(round) {}

    // Wins on 2 (double), 3, 4, 9, 10, 11 (even money) and 12 (triple); loses on 5, 6, 7, 8.
    void Field();
    // Hard 6, Hard 8, Hard 4, Hard 10: win on their number as doubles, lose on 7 or the easy way.
    void Hardways();

private:
    SettlementRound& r;
};
