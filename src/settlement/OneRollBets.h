#pragma once

#include "SettlementRound.h"

// The one-roll bets: any 7, any craps and the four horn numbers (zones 16 to 21),
// section 14; the horn bet (zone 22), section 15; C&E craps and eleven (zones 24 and 26),
// section 16. Every one of them wins or loses on every roll; a winner stays on its zone.
class OneRollBets {
public:
    explicit OneRollBets(SettlementRound& round) : r(round) {}

    void Singles();
    void Horn();
    void CAndE();

private:
    struct BetRow;
    void SettleOne(const BetRow& bet);

    SettlementRound& r;
};
