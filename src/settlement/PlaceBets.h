#pragma once

#include "SettlementRound.h"

// The place bets on 4, 5, 6, 8, 9 and 10 (zones 5 to 10), plain or bought; they work on point
// rolls only.
class PlaceBets {
public:
    explicit PlaceBets(SettlementRound& round) : r(round) {}

    void Settle();

    // The place zone of a point number (5 to 10 for 4, 5, 6, 8, 9, 10), 0 for any other number.
    static int32_t ZoneOf(int32_t number);

private:
    SettlementRound& r;
};
