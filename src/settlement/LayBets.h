#pragma once

#include "SettlementRound.h"

// The lay bets on 4, 5, 6, 8, 9 and 10 (zones 54 to 59), on every roll. A 7 pays the lay odds less
// a 5 % commission (at least 1 dollar) and leaves the bet; the bet's number loses it.
class LayBets {
public:
    explicit LayBets(SettlementRound& round) : r(round) {}

    void Settle();

private:
    SettlementRound& r;
};
