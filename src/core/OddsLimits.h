#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How much odds a hand-dropped chip may add behind a line, come or don't come bet. Pure rules:
// they read what they are given and answer with the refusal text, or nothing when the chip is
// accepted. Limits and totals are worked out in 64 bits, so a hand-edited odds multiple or a huge
// bet can never wrap around into a wrong answer.
namespace OddsLimits {

struct OddsDrop {
    int32_t Bet = 0;    // dollars on the bet the odds go behind
    int32_t Odds = 0;   // dollars already on the odds zone
    int32_t Amount = 0; // the chip being dropped
    bool StdOdds = true;
    int32_t FreeOddsLimit = 0; // the flat multiple used while StdOdds is off
};

// 3 on 4 and 10, 4 on 5 and 9, 5 on 6 and 8; 0 for anything else.
int32_t StandardFactor(int32_t number);

// Free odds behind the pass line while the point is on.
std::optional<QString> PassLineOdds(int32_t point, const OddsDrop& drop);
// Lay odds behind the don't pass bet while the point is on (booked on the don't pass odds).
std::optional<QString> LayOdds(int32_t point, const OddsDrop& drop);
// Odds behind a come bet (odds zones 27 to 32) or a don't come bet (33 to 38); the bet is the
// one on the number zone 13 above.
std::optional<QString> ComeOdds(int32_t oddsZone, const OddsDrop& drop);

} // namespace OddsLimits
