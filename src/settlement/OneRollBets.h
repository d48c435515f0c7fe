#pragma once

#include "SettlementRound.h"

// The one-roll bets: any 7, any craps and the four horn numbers (zones 16 to 21), the horn bet
// (zone 22), and C&E craps and eleven (zones 24 and 26). Every one of them wins or loses on every
// roll; a winner stays on its zone.
class OneRollBets {
public:
    explicit OneRollBets(SettlementRound& round) : r(round) {}

    // Any 7, any craps, 2, 3, 11 and 12, each a bet of its own.
    void Propositions();
    void Horn();
    void CAndE();

private:
    struct BetRow;
    void SettleOne(const BetRow& bet);

    SettlementRound& r;
};
