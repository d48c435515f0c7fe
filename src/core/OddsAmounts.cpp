/*
 * Works out the odds the one-click buttons lay, in 64 bits, with every product going through Times
 * so that an overflow sticks at the edge instead of wrapping. The maximums start from the bet
 * times the standard factor or the flat limit; lays turn that win into the lay at the number's
 * true odds. Come and don't come odds at a fixed multiple are rounded up to what their payout
 * divides by.
 */
#include "OddsAmounts.h"

#include "OddsLimits.h"

#include <limits>

namespace OddsAmounts {

namespace {

// Products of hand-edited amounts may leave even 64 bits: they stick at the edge, which no rail
// covers and which stays below 1 when negative.
int64_t Times(int64_t a, int64_t b) {
    int64_t product = 0;
    // The builtin reports overflow instead of wrapping: operands of the same sign stick at the
    // maximum, mixed signs at the minimum.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min();
    return product;
}

int64_t FloorToMultiple(int64_t v, int64_t m) {
    // The % operator truncates toward zero, so rest has the sign of v. For 7 and 2 the result is
    // 6; for -7 and 2, -6 moves down to -8, unless that step would pass the 64-bit minimum.
    const int64_t rest = v % m;
    if (rest >= 0)
        return v - rest;
    return v - rest < std::numeric_limits<int64_t>::min() + m ? v - rest : v - rest - m;
}

int64_t CeilToMultiple(int64_t v, int64_t m) {
    // Rounds up: 7 to a multiple of 5 becomes 10, and -7 to a multiple of 2 becomes -6. When the
    // step up would pass the 64-bit maximum, the value is floored instead.
    const int64_t rest = v % m;
    if (rest <= 0)
        return v - rest;
    return v > std::numeric_limits<int64_t>::max() - (m - rest) ? v - rest : v + (m - rest);
}

bool IsFourOrTen(int32_t n) {
    return n == 4 || n == 10;
}
bool IsFiveOrNine(int32_t n) {
    return n == 5 || n == 9;
}
bool IsSixOrEight(int32_t n) {
    return n == 6 || n == 8;
}

// Whole dollars of a lay, the fraction cut as everywhere money meets a division.
int64_t LayFromWin(int32_t number, int64_t win) {
    // A win of 20 on 5 lays 30. A win of 5 on 5 gives 15 / 2 = 7, floored to 6. A win of 25 on 6
    // lays 30.
    if (IsFourOrTen(number))
        return Times(win, 2);
    if (IsFiveOrNine(number))
        return FloorToMultiple(Times(win, 3) / 2, 3);
    if (IsSixOrEight(number))
        return Times(win, 6) / 5;
    return 0;
}

} // namespace

int64_t MaxPassLineOdds(int32_t point, int32_t bet, bool standardOdds, int32_t flatLimit) {
    // A $5 bet on 9 with a flat limit of 3 gives 15, kept even as 14. A number that is no point
    // falls through to 0 even with a flat limit.
    const int64_t odds = Times(bet, standardOdds ? OddsLimits::StandardFactor(point) : flatLimit);
    if (IsFiveOrNine(point))
        return FloorToMultiple(odds, 2);
    if (IsFourOrTen(point) || IsSixOrEight(point))
        return odds;
    return 0;
}

int64_t MaxDontPassOdds(int32_t point, int32_t bet, bool standardOdds, int32_t flatLimit) {
    // With standard odds, a $10 bet lays 60 on every point: wins of 30, 40 and 50 become lays of
    // 60.
    return LayFromWin(point,
                      Times(bet, standardOdds ? OddsLimits::StandardFactor(point) : flatLimit));
}

ComeOddsMultiple MultipleFromOption(int32_t comeBetOddsX) {
    // Any other value, including 0 and negatives, is taken as the maximum.
    if (comeBetOddsX == 1)
        return ComeOddsMultiple::Once;
    if (comeBetOddsX == 2)
        return ComeOddsMultiple::Twice;
    return ComeOddsMultiple::Maximum;
}

int64_t ComeOdds(int32_t number, int32_t bet, bool standardOdds, int32_t flatLimit,
                 ComeOddsMultiple multiple) {
    int64_t odds = 0;
    if (multiple == ComeOddsMultiple::Maximum)
        odds = MaxPassLineOdds(number, bet, standardOdds, flatLimit);
    else if (OddsLimits::StandardFactor(number) > 0)
        odds = Times(bet, static_cast<int64_t>(multiple));
    // Come odds pay 3 to 2 on 5 and 9 and 6 to 5 on 6 and 8.
    if (IsFiveOrNine(number))
        return CeilToMultiple(odds, 2);
    if (IsSixOrEight(number))
        return CeilToMultiple(odds, 5);
    return odds;
}

int64_t DontComeOdds(int32_t number, int32_t bet, bool standardOdds, int32_t flatLimit,
                     ComeOddsMultiple multiple) {
    if (multiple == ComeOddsMultiple::Maximum)
        return MaxDontPassOdds(number, bet, standardOdds, flatLimit);
    // No point check happens here; a number that is not a point falls through to 0 at the end. A
    // $5 bet on 6, once, becomes 6.
    const int64_t odds = Times(bet, static_cast<int64_t>(multiple));
    // Lays pay 1 to 2 on 4 and 10, 2 to 3 on 5 and 9, 5 to 6 on 6 and 8.
    if (IsFourOrTen(number))
        return CeilToMultiple(odds, 2);
    if (IsFiveOrNine(number))
        return CeilToMultiple(odds, 3);
    if (IsSixOrEight(number))
        return CeilToMultiple(odds, 6);
    return 0;
}

} // namespace OddsAmounts
