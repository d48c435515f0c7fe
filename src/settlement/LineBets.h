#pragma once

#include "SettlementRound.h"

// The pass line (zone 1), don't pass (2) and their odds (52, 53), and the point itself.
class LineBets {
public:
    explicit LineBets(SettlementRound& round) : r(round) {}

    // Point rolls: a 7 is a seven-out, the point number makes the point.
    void PointCheck();
    // A made point: pass line and its odds win, don't pass and its odds lose.
    void PointMade();
    // A seven-out: don't pass and its odds win, pass line and its odds lose.
    void SevenOut();
    // Come-out rolls: the calls, the line bets on 7, 11, 2, 3, 12, a new point.
    void ComeOut();

private:
    SettlementRound& r;
};
