#pragma once

class CalcsModule;

// The status line's warnings about stakes the table cannot pay in whole dollars: odds, place
// and lay bets that are not a multiple of what their payout divides by. Without a warning the
// line shows the point being rolled for, or the come-out.
class OddsWarnings {
public:
    explicit OddsWarnings(CalcsModule& calcs) : mCalcs(calcs) {}

    // Refreshes the game's copies of the odds and place stakes, then the status line; where
    // several stakes are off, the last one checked is shown.
    void Check();

private:
    CalcsModule& mCalcs;
};
