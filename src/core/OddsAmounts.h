#pragma once

#include <cstdint>

// How much odds the table's one-click buttons lay behind a bet. Amounts are 64-bit: a product
// that leaves 32 bits is still the right amount, and no rail can cover it. A number that is no
// point (anything but 4, 5, 6, 8, 9, 10) gets 0.
namespace OddsAmounts {

// The largest odds the table takes behind a pass line bet: 3, 4 and 5 times the bet on 4/10,
// 5/9 and 6/8 with standard odds, else the bet times the flat limit; 5 and 9 kept even.
int64_t MaxPassLineOdds(int32_t point, int32_t bet, bool standardOdds, int32_t flatLimit);
// The largest lay behind a don't pass bet: the lay that wins what the pass line odds would
// (6 times the bet at every point with standard odds).
int64_t MaxDontPassOdds(int32_t point, int32_t bet, bool standardOdds, int32_t flatLimit);

// The multiple of the come-bet odds option: the maximum, once or twice the bet. A value the
// preferences never store (a hand-edited file) counts as the maximum.
enum class ComeOddsMultiple { Maximum = 0, Once = 1, Twice = 2 };
ComeOddsMultiple MultipleFromOption(int32_t comeBetOddsX);

// Odds behind a come bet on its number, rounded up so that they pay whole dollars.
int64_t ComeOdds(int32_t number, int32_t bet, bool standardOdds, int32_t flatLimit,
                 ComeOddsMultiple multiple);
// Lay odds behind a don't come bet on its number.
int64_t DontComeOdds(int32_t number, int32_t bet, bool standardOdds, int32_t flatLimit,
                     ComeOddsMultiple multiple);

} // namespace OddsAmounts
