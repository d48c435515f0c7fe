#pragma once

#include <cstdint>

class CalcsModule;

// The maximum-odds button: while a point is on, replaces the odds behind the pass line and the
// don't pass bet with the largest the table takes, each chip flying from the rail.
class MaxLineOdds {
public:
    explicit MaxLineOdds(CalcsModule& calcs) : mCalcs(calcs) {}

    // One click. Refusals (no point, no line bet, too little on the rail) show a message and end
    // the click; odds already on a line bet go back to the rail before its new amount is tested.
    void Make();

private:
    struct LineBet;
    // False when the rail refused this bet's odds (the click ends there).
    bool MakeFor(const LineBet& line, int32_t bet, int32_t oldOdds);

    CalcsModule& mCalcs;
};
