/*
 * Checks the odds-limit rules for odds behind the pass line, don't pass, come and don't come. Each
 * rule answers an OddsDrop with no value when it accepts the drop, or with the refusal text. Ask
 * routes a Rule to PassLineOdds, LayOdds or ComeOdds; the last one takes an odds zone instead of a
 * point. OddsLimitTest probes each limit one dollar below it, at it and one dollar above it.
 * OddsDropTest pins single drops: missing bets, odds already past a lowered limit, a zone that
 * takes no odds, and sums and products that would wrap in 32 bits.
 */
#include "OddsLimits.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Selects which rule function Ask calls.
enum class Rule { PassLine, Lay, Come };

// Any Rule other than PassLine or Lay leaves the switch and reaches ComeOdds, and that includes
// Come. A new Rule value without its own case would therefore be asked as a come drop.
std::optional<QString> Ask(Rule rule, int32_t numberOrZone, const OddsLimits::OddsDrop& drop) {
    switch (rule) {
    case Rule::PassLine:
        return OddsLimits::PassLineOdds(numberOrZone, drop);
    case Rule::Lay:
        return OddsLimits::LayOdds(numberOrZone, drop);
    case Rule::Come:
        break;
    }
    return OddsLimits::ComeOdds(numberOrZone, drop);
}

// One limit: odds totals one below and at it are accepted, one above is refused with the text.
struct LimitCase {
    const char* Name;
    Rule Kind;
    int32_t Where; // the point for the line bets, the odds zone for come and don't come
    int32_t Bet;
    bool StdOdds;
    int32_t FreeOddsLimit;
    int32_t Limit; // the most odds the zone may hold
    // The exact text expected when the total is one dollar over Limit.
    const char* Refusal;
};

// Lets gtest print the case name in place of a byte dump of the struct.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.Name;
}

class OddsLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Each total is made of the odds already on the zone plus a $1 chip. Values up to Limit must be
// accepted, and Limit + 1 must return the Refusal text.
TEST_P(OddsLimitTest, AcceptsUpToTheLimitAndRefusesOneDollarMore) {
    const LimitCase& c = GetParam();
    // The odds already on the zone count with the chip: totals are made of both.
    for (int32_t total : {c.Limit - 1, c.Limit, c.Limit + 1}) {
        // With a zero limit the totals -1 and 0 would need negative odds on the zone. Those are
        // skipped, so only the refusal at 1 is checked.
        if (total < 1)
            continue;
        // The fields in order are the flat bet, the odds already on the zone (the total minus the
        // chip), a $1 chip, the standard flag and the flat multiple.
        OddsLimits::OddsDrop drop{c.Bet, total - 1, 1, c.StdOdds, c.FreeOddsLimit};
        const auto answer = Ask(c.Kind, c.Where, drop);
        // gtest streams the message only when the expectation fails, so the text is read only when
        // a refusal did come back.
        if (total <= c.Limit)
            EXPECT_FALSE(answer.has_value()) << "total " << total << ": " << answer->toStdString();
        else
            EXPECT_EQ(answer, std::optional<QString>(c.Refusal)) << "total " << total;
    }
}

// The lay traces show the limit laying what wins the stated amount. A flat 10X on 5 wins $100 and
// lays 150; on 4 it lays 200. A flat 5X on a $5 bet on 9 wins 25 and lays 37.5, allowed as 37. A
// $3 don't come on 5 at 5X wins 15 and lays 22.5, allowed as 22. Don't come refusals end with
// "Dont Pass bet", exactly as the cases expect.
INSTANTIATE_TEST_SUITE_P(
    Limits, OddsLimitTest,
    ::testing::Values(
        // Free odds behind the pass line, standard multiples of a $10 bet.
        LimitCase{"PassLine4", Rule::PassLine, 4, 10, true, 0, 30,
                  "$30 Odds limit of 3X surpassed on Pass Line bet of $10"},
        LimitCase{"PassLine5", Rule::PassLine, 5, 10, true, 0, 40,
                  "$40 Odds limit of 4X surpassed on Pass Line bet of $10"},
        LimitCase{"PassLine6", Rule::PassLine, 6, 10, true, 0, 50,
                  "$50 Odds limit of 5X surpassed on Pass Line bet of $10"},
        LimitCase{"PassLine8", Rule::PassLine, 8, 10, true, 0, 50,
                  "$50 Odds limit of 5X surpassed on Pass Line bet of $10"},
        LimitCase{"PassLine9", Rule::PassLine, 9, 10, true, 0, 40,
                  "$40 Odds limit of 4X surpassed on Pass Line bet of $10"},
        LimitCase{"PassLine10", Rule::PassLine, 10, 10, true, 0, 30,
                  "$30 Odds limit of 3X surpassed on Pass Line bet of $10"},
        // A flat multiple is the same on every point.
        LimitCase{"PassLineFlat20On4", Rule::PassLine, 4, 5, false, 20, 100,
                  "$100 Odds limit of 20X surpassed on Pass Line bet of $5"},
        LimitCase{"PassLineFlat20On8", Rule::PassLine, 8, 5, false, 20, 100,
                  "$100 Odds limit of 20X surpassed on Pass Line bet of $5"},
        LimitCase{"PassLineFlat0", Rule::PassLine, 6, 5, false, 0, 0,
                  "$0 Odds limit of 0X surpassed on Pass Line bet of $5"},
        // Lay odds behind the don't pass: the limit lays six times the bet; the text names the win.
        LimitCase{"Lay4", Rule::Lay, 4, 10, true, 0, 60,
                  "Dont Pass 4 Odds limit of Win 3X $30 surpassed on Dont Pass bet of $10"},
        LimitCase{"Lay5", Rule::Lay, 5, 10, true, 0, 60,
                  "Dont Pass 5 Odds limit of Win 4X $40 surpassed on Dont Pass bet of $10"},
        LimitCase{"Lay6", Rule::Lay, 6, 10, true, 0, 60,
                  "Dont Pass 6 Odds limit of Win 5X $50 surpassed on Dont Pass bet of $10"},
        LimitCase{"Lay8", Rule::Lay, 8, 10, true, 0, 60,
                  "Dont Pass 8 Odds limit of Win 5X $50 surpassed on Dont Pass bet of $10"},
        LimitCase{"Lay9", Rule::Lay, 9, 15, true, 0, 90,
                  "Dont Pass 9 Odds limit of Win 4X $60 surpassed on Dont Pass bet of $15"},
        LimitCase{"Lay10", Rule::Lay, 10, 10, true, 0, 60,
                  "Dont Pass 10 Odds limit of Win 3X $30 surpassed on Dont Pass bet of $10"},
        LimitCase{"LayFlat10On5", Rule::Lay, 5, 10, false, 10, 150,
                  "Dont Pass 5 Odds limit of Win 10X $100 surpassed on Dont Pass bet of $10"},
        LimitCase{"LayFlat10On4", Rule::Lay, 4, 10, false, 10, 200,
                  "Dont Pass 4 Odds limit of Win 10X $100 surpassed on Dont Pass bet of $10"},
        // Half a dollar of limit is dropped: 37.5 allows 37.
        LimitCase{"LayFlat5OddBetOn9", Rule::Lay, 9, 5, false, 5, 37,
                  "Dont Pass 9 Odds limit of Win 5X $25 surpassed on Dont Pass bet of $5"},
        // A multiple from a hand-edited file: 8.4 allows 8.
        LimitCase{"LayFlat7On6", Rule::Lay, 6, 1, false, 7, 8,
                  "Dont Pass 6 Odds limit of Win 7X $7 surpassed on Dont Pass bet of $1"},
        LimitCase{"LayFlat0", Rule::Lay, 8, 10, false, 0, 0,
                  "Dont Pass 8 Odds limit of Win 0X $0 surpassed on Dont Pass bet of $10"},
        // Odds behind come bets: zones 27 to 32 back the numbers 4, 5, 6, 8, 9, 10.
        LimitCase{"Come4", Rule::Come, 27, 10, true, 0, 30,
                  "$30 Odds limit of 3X surpassed on Come 4 bet of $10"},
        LimitCase{"Come5", Rule::Come, 28, 10, true, 0, 40,
                  "$40 Odds limit of 4X surpassed on Come 5 bet of $10"},
        LimitCase{"Come6", Rule::Come, 29, 10, true, 0, 50,
                  "$50 Odds limit of 5X surpassed on Come 6 bet of $10"},
        LimitCase{"Come8", Rule::Come, 30, 10, true, 0, 50,
                  "$50 Odds limit of 5X surpassed on Come 8 bet of $10"},
        LimitCase{"Come9", Rule::Come, 31, 10, true, 0, 40,
                  "$40 Odds limit of 4X surpassed on Come 9 bet of $10"},
        LimitCase{"Come10", Rule::Come, 32, 10, true, 0, 30,
                  "$30 Odds limit of 3X surpassed on Come 10 bet of $10"},
        LimitCase{"ComeFlat10On9", Rule::Come, 31, 10, false, 10, 100,
                  "$100 Odds limit of 10X surpassed on Come 9 bet of $10"},
        LimitCase{"ComeFlat0On4", Rule::Come, 27, 10, false, 0, 0,
                  "$0 Odds limit of 0X surpassed on Come 4 bet of $10"},
        // Lay odds behind don't come bets (zones 33 to 38); the text ends as the don't pass one.
        LimitCase{"DontCome4", Rule::Come, 33, 10, true, 0, 60,
                  "Dont Come 4 Odds limit of Win 3X $30 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontCome5", Rule::Come, 34, 10, true, 0, 60,
                  "Dont Come 5 Odds limit of Win 4X $40 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontCome6", Rule::Come, 35, 10, true, 0, 60,
                  "Dont Come 6 Odds limit of Win 5X $50 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontCome8", Rule::Come, 36, 10, true, 0, 60,
                  "Dont Come 8 Odds limit of Win 5X $50 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontCome9", Rule::Come, 37, 10, true, 0, 60,
                  "Dont Come 9 Odds limit of Win 4X $40 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontCome10", Rule::Come, 38, 10, true, 0, 60,
                  "Dont Come 10 Odds limit of Win 3X $30 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontComeFlat10On9", Rule::Come, 37, 10, false, 10, 150,
                  "Dont Come 9 Odds limit of Win 10X $100 surpassed on Dont Pass bet of $10"},
        LimitCase{"DontComeFlat5OddBetOn5", Rule::Come, 34, 3, false, 5, 22,
                  "Dont Come 5 Odds limit of Win 5X $15 surpassed on Dont Pass bet of $3"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Refusals and acceptances that hinge on one exact drop.
struct DropCase {
    const char* Name;
    Rule Kind;
    int32_t Where;
    // The whole drop: bet, odds already on the zone, chip, standard flag and flat multiple.
    OddsLimits::OddsDrop Drop;
    const char* Refusal; // nullptr: accepted
};

// Gives gtest the case name to print, as for LimitCase.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.Name;
}

class OddsDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(OddsDropTest, AnswersAsTheTableRulesSay) {
    const DropCase& c = GetParam();
    const auto answer = Ask(c.Kind, c.Where, c.Drop);
    // A null Refusal expects acceptance; a set one expects that exact text.
    if (c.Refusal)
        EXPECT_EQ(answer, std::optional<QString>(c.Refusal));
    else
        EXPECT_FALSE(answer.has_value()) << answer->toStdString();
}

// Used for the drops whose products or sums pass 32 bits.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// NoCome6Bet already has $20 of odds on the zone, yet it is refused for the missing bet.
// OddsOnTheZoneCount has 40 on the zone plus a 25 chip, which makes 65 against a limit of 50. 2 ×
// Max32 is -2 in 32 bits, and 3 × 1431655766 = 4294967298 is 2, so either wrap would refuse the
// chip. Max32 − 2 plus 5 would turn negative. For TotalPast32Bits the limit is 5 × 429496729 =
// 2147483645 and the total is Max32 + 1 = 2147483648, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Drops, OddsDropTest,
    ::testing::Values(
        DropCase{"NoPassLineBet",
                 Rule::PassLine,
                 6,
                 {0, 0, 5, true, 0},
                 "No Pass Line bet has been made to place a Free Odds bet behind."},
        DropCase{"NoDontPassBet",
                 Rule::Lay,
                 6,
                 {0, 0, 5, true, 0},
                 "Making a Dont Pass bet after the Point is Established is not allowed."},
        DropCase{
            "NoCome4Bet", Rule::Come, 27, {0, 0, 5, true, 0}, "No Come 4 bet to put Odds behind."},
        DropCase{
            "NoCome6Bet", Rule::Come, 29, {0, 20, 5, true, 0}, "No Come 6 bet to put Odds behind."},
        DropCase{"NoCome10Bet",
                 Rule::Come,
                 32,
                 {0, 0, 5, false, 20},
                 "No Come 10 bet to put Odds behind."},
        DropCase{"NoDontCome5Bet",
                 Rule::Come,
                 34,
                 {0, 0, 5, true, 0},
                 "No Dont Come 5 bet to put Odds behind."},
        DropCase{"NoDontCome10Bet",
                 Rule::Come,
                 38,
                 {0, 0, 5, true, 0},
                 "No Dont Come 10 bet to put Odds behind."},
        // Odds above a limit lowered since (standard after a flat 5X) refuse every further chip.
        DropCase{"OddsAboveANewLimit",
                 Rule::Come,
                 27,
                 {10, 50, 1, true, 0},
                 "$30 Odds limit of 3X surpassed on Come 4 bet of $10"},
        DropCase{"OddsOnTheZoneCount",
                 Rule::Come,
                 30,
                 {10, 40, 25, true, 0},
                 "$50 Odds limit of 5X surpassed on Come 8 bet of $10"},
        DropCase{"NotAnOddsZone", Rule::Come, 7, {0, 0, 5, true, 0}, nullptr},
        // 64 bits: a product past 32 bits must not wrap into a small or negative limit.
        DropCase{"HugeMultipleDoesNotWrapNegative",
                 Rule::PassLine,
                 6,
                 {2, 0, 100, false, Max32},
                 nullptr},
        DropCase{"HugeMultipleDoesNotWrapSmall",
                 Rule::PassLine,
                 6,
                 {3, 0, 5, false, 1431655766},
                 nullptr},
        DropCase{"HugeLayWinStaysExact", Rule::Lay, 6, {Max32, 0, 100, false, Max32}, nullptr},
        // 5 x 1717986920 wraps to $8 in 32 bits, below the $100 on the zone.
        DropCase{"HugeComeBet", Rule::Come, 29, {1717986920, 0, 100, true, 0}, nullptr},
        DropCase{"HugeDontComeBet", Rule::Come, 37, {Max32, 0, 100, false, Max32}, nullptr},
        // ... nor may odds plus chip wrap into an acceptance.
        DropCase{"OddsPlusChipDoNotWrap",
                 Rule::PassLine,
                 4,
                 {10, Max32 - 2, 5, true, 0},
                 "$30 Odds limit of 3X surpassed on Pass Line bet of $10"},
        // A limit of $5000000000 wraps to $705032704 in 32 bits, below the total of Max32.
        DropCase{
            "LimitPast32BitsAccepts", Rule::Come, 29, {1000000000, Max32 - 1, 1, true, 0}, nullptr},
        DropCase{"TotalPast32BitsAgainstALimitJustBelow",
                 Rule::Come,
                 29,
                 {429496729, Max32, 1, true, 0},
                 "$2147483645 Odds limit of 5X surpassed on Come 6 bet of $429496729"},
        // A negative multiple from a hand-edited file allows nothing; it wraps into nothing else.
        DropCase{"NegativeMultiple",
                 Rule::PassLine,
                 4,
                 {10, 0, 1, false, -5},
                 "$-50 Odds limit of -5X surpassed on Pass Line bet of $10"},
        DropCase{"NegativeLayMultiple",
                 Rule::Lay,
                 9,
                 {10, 0, 1, false, -3},
                 "Dont Pass 9 Odds limit of Win -3X $-30 surpassed on Dont Pass bet of $10"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
