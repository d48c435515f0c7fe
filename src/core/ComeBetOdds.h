#pragma once

#include <cstdint>

class CalcsModule;

// The come-odds button: odds behind every come and don't come bet on its number that has none,
// sized by the come-bet odds option, each chip sliding from the rail to its odds zone.
class ComeBetOdds {
public:
    explicit ComeBetOdds(CalcsModule& calcs) : mCalcs(calcs) {}

    // Come bets 4 to 10, then don't come bets 4 to 10. A bet the rail cannot serve gets a
    // message and no odds; the next, smaller one may still get its odds.
    void MakeAll();
    // A new chip of the amount slides from the rail onto the odds zone and is added to it.
    void Slide(int32_t oddsZone, int32_t amount);

private:
    struct Family;
    void MakeFor(const Family& family);

    CalcsModule& mCalcs;
};
