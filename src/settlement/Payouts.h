#pragma once

#include "Money.h"

#include <cmath>
#include <cstdint>

// The payout arithmetic of every bet kind, as pure functions of a stake.
// Products of a stake and a multiplier are formed in 64 bits and saturated into 32; a ratio payout
// goes through the one double-to-dollars conversion of the settlement (Money::Ratio, truncation
// toward zero: a fraction is never paid); where the house rounds down, the value is floored
// first.
namespace Payouts {

// stake × multiplier, whole dollars.
constexpr int32_t Times(int32_t stake, int32_t multiplier) {
    return Money::Saturate(int64_t{stake} * multiplier);
}

// stake × numerator ÷ denominator in double precision, converted to whole dollars.
inline int32_t Converted(int32_t stake, int32_t numerator, int32_t denominator) {
    return Money::Ratio(stake, numerator, denominator);
}

// stake × numerator ÷ denominator in double precision, rounded down explicitly, then converted.
inline int32_t RoundedDown(int32_t stake, int32_t numerator, int32_t denominator) {
    const double quotient = static_cast<double>(int64_t{stake} * numerator) / denominator;
    return Money::WholeDollars(std::floor(quotient));
}

// The 5 % commission of a bought place bet or a lay: 5 % of the whole win, rounded down, at least
// 1 dollar. For a whole win this is the win divided by 20, rounded down.
inline int32_t Vig(int32_t win) {
    const int32_t vig = Money::WholeDollars(std::floor(static_cast<double>(win) * 0.05));
    return vig < 1 ? 1 : vig;
}

// True odds of the pass line odds and the come odds when the number wins:
// 4 and 10 pay 2 to 1, 5 and 9 pay 3 to 2, 6 and 8 pay 6 to 5. Any other number pays nothing.
inline int32_t TrueOdds(int32_t number, int32_t odds) {
    switch (number) {
    case 4:
    case 10:
        return Times(odds, 2);
    case 5:
    case 9:
        return Converted(odds, 3, 2);
    case 6:
    case 8:
        return Converted(odds, 6, 5);
    default:
        return 0;
    }
}

// Lay odds of the don't pass odds and the don't come odds when a seven wins them:
// 4 and 10 pay 1 to 2, 5 and 9 pay 2 to 3, 6 and 8 pay 5 to 6, converted. Any other number: 0.
inline int32_t LayOdds(int32_t number, int32_t odds) {
    switch (number) {
    case 4:
    case 10:
        return Converted(odds, 1, 2);
    case 5:
    case 9:
        return Converted(odds, 2, 3);
    case 6:
    case 8:
        return Converted(odds, 5, 6);
    default:
        return 0;
    }
}

// The payout of a winning place bet. Bought (true odds less the 5 % commission)
// applies only to 4, 5, 9 and 10; Place 6 and 8 are never bought.
inline int32_t PlaceWin(int32_t number, int32_t stake, bool bought) {
    switch (number) {
    case 4:
    case 10:
        if (bought) {
            const int32_t win = Times(stake, 2);
            return Money::Saturate(int64_t{win} - Vig(win));
        }
        return Converted(stake, 9, 5);
    case 5:
    case 9:
        if (bought) {
            const int32_t win = RoundedDown(stake, 3, 2);
            return Money::Saturate(int64_t{win} - Vig(win));
        }
        return Converted(stake, 7, 5);
    case 6:
    case 8:
        return Converted(stake, 7, 6);
    default:
        return 0;
    }
}

// A lay bet won by a seven: the gross win at lay odds rounded down, the commission,
// and what the player nets (negative when the commission exceeds the gross win).
struct LayResult {
    int32_t Gross = 0;
    int32_t Vig = 0;
    int32_t Net = 0;
};

inline LayResult LayWin(int32_t number, int32_t stake) {
    LayResult r;
    switch (number) {
    case 4:
    case 10:
        r.Gross = RoundedDown(stake, 1, 2);
        break;
    case 5:
    case 9:
        r.Gross = RoundedDown(stake, 2, 3);
        break;
    case 6:
    case 8:
        r.Gross = RoundedDown(stake, 5, 6);
        break;
    default:
        return r;
    }
    r.Vig = Payouts::Vig(r.Gross);
    r.Net = Money::Saturate(int64_t{r.Gross} - r.Vig);
    return r;
}

// The horn bet's quarter: its stake ÷ 4 in double precision, converted to whole dollars.
inline int32_t HornQuarter(int32_t stake) {
    return Converted(stake, 1, 4);
}

// The horn bet's payout on a roll: a quarter × 30 on 2 or 12, a quarter × 15 on 3 or 11, else 0.
// Nothing is deducted for the three quarters on the numbers that did not come.
inline int32_t HornWin(int32_t roll, int32_t stake) {
    switch (roll) {
    case 2:
    case 12:
        return Times(HornQuarter(stake), 30);
    case 3:
    case 11:
        return Times(HornQuarter(stake), 15);
    default:
        return 0;
    }
}

} // namespace Payouts
