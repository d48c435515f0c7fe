/*
 * Checks the odds amounts worked out from a point or come number, the bet and the odds options,
 * using table-driven gtest suites. The line suite sends each LineCase to MaxDontPassOdds or
 * MaxPassLineOdds according to its DontPass flag and compares one amount. The come suite asks
 * ComeOdds or DontComeOdds for all three ComeOddsMultiple choices in each case. A last test maps
 * option numbers onto those choices.
 */
#include "OddsAmounts.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using OddsAmounts::ComeOddsMultiple;

// Bets at the 32-bit maximum push products past int32, so the expected amounts for those cases are
// built as int64.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// One line-bet case. Standard selects the per-point multiples; otherwise Flat is the multiple of
// the bet. Amount is the expected result in 64 bits.
struct LineCase {
    const char* Name;
    bool DontPass;
    int32_t Point;
    int32_t Bet;
    bool Standard;
    int32_t Flat;
    int64_t Amount;
};

class MaxLineOddsAmountTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MaxLineOddsAmountTest, AmountByPointAndOption) {
    const LineCase& c = GetParam();
    const int64_t amount = c.DontPass
                               ? OddsAmounts::MaxDontPassOdds(c.Point, c.Bet, c.Standard, c.Flat)
                               : OddsAmounts::MaxPassLineOdds(c.Point, c.Bet, c.Standard, c.Flat);
    EXPECT_EQ(amount, c.Amount);
}

// On a standard $10 pass bet the odds are 3X on 4 and 10, 4X on 5 and 5X on 6. A flat 5X on 9
// gives 25, kept even at 24, and a flat -3X on 5 gives -15, which is expected as -16. A standard
// don't pass lays six times the bet. A flat 5X on 5 wins 25 and lays 37.5, which is cut to 37 and
// then to 36. In the last case the exact product is larger than the expected int64 max / 5, so
// that value acts as a ceiling.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxLineOddsAmountTest,
    ::testing::Values(
        LineCase{"PassTenOnFourStandard", false, 4, 10, true, 0, 30},
        LineCase{"PassTenOnFiveStandard", false, 5, 10, true, 0, 40},
        LineCase{"PassTenOnSixStandard", false, 6, 10, true, 0, 50},
        LineCase{"PassTenOnTenStandard", false, 10, 10, true, 0, 30},
        LineCase{"PassFiveOnNineFlatFiveKeptEven", false, 9, 5, false, 5, 24},
        LineCase{"PassFiveOnEightFlatFive", false, 8, 5, false, 5, 25},
        LineCase{"PassFiveOnFourFlatTwenty", false, 4, 5, false, 20, 100},
        LineCase{"PassFlatZeroIsNothing", false, 6, 10, false, 0, 0},
        LineCase{"PassNegativeFlatStaysNegative", false, 5, 5, false, -3, -16},
        LineCase{"PassBeyondThirtyTwoBits", false, 6, Max32, true, 0, int64_t{Max32} * 5},
        LineCase{"PassNoPointIsNothing", false, 0, 10, false, 5, 0},
        LineCase{"DontPassTenOnFourStandard", true, 4, 10, true, 0, 60},
        LineCase{"DontPassTenOnFiveStandard", true, 5, 10, true, 0, 60},
        LineCase{"DontPassTenOnEightStandard", true, 8, 10, true, 0, 60},
        LineCase{"DontPassFiveOnFourFlatFive", true, 4, 5, false, 5, 50},
        LineCase{"DontPassFiveOnFiveFlatFiveHalfCutThenThrees", true, 5, 5, false, 5, 36},
        LineCase{"DontPassFiveOnEightFlatFive", true, 8, 5, false, 5, 30},
        LineCase{"DontPassOneOnSixFlatThreeFractionCut", true, 6, 1, false, 3, 3},
        LineCase{"DontPassBeyondThirtyTwoBits", true, 9, Max32, true, 0, int64_t{Max32} * 6},
        LineCase{"DontPassHugeFlatStaysAboveAnyRail", true, 6, Max32, false, Max32,
                 std::numeric_limits<int64_t>::max() / 5}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ComeCase {
    const char* Name;
    bool DontCome;
    int32_t Number;
    int32_t Bet;
    bool Standard;
    int32_t Flat;
    int64_t Maximum;
    int64_t Once;
    int64_t Twice;
};

// Runs the current case through DontComeOdds or ComeOdds with the given multiple, so one test can
// ask for all three.
class ComeOddsAmountTest : public ::testing::TestWithParam<ComeCase> {
protected:
    int64_t Amount(ComeOddsMultiple multiple) const {
        const ComeCase& c = GetParam();
        return c.DontCome ? OddsAmounts::DontComeOdds(c.Number, c.Bet, c.Standard, c.Flat, multiple)
                          : OddsAmounts::ComeOdds(c.Number, c.Bet, c.Standard, c.Flat, multiple);
    }
};

TEST_P(ComeOddsAmountTest, AmountByMultipleRoundedUpToWholePayouts) {
    const ComeCase& c = GetParam();
    EXPECT_EQ(Amount(ComeOddsMultiple::Maximum), c.Maximum);
    EXPECT_EQ(Amount(ComeOddsMultiple::Once), c.Once);
    EXPECT_EQ(Amount(ComeOddsMultiple::Twice), c.Twice);
}

// Once and Twice round up. $5 on 5 gives 6 and 10, $6 on 6 gives 10 and 15, and $5 on 4 stays at 5
// and 10. Don't come works the same way: $10 on 6 gives 12 and 24. A flat zero limit zeroes only
// the Maximum, while Once and Twice still give 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComeOddsAmountTest,
    ::testing::Values(
        ComeCase{"ComeFiveWithFive", false, 5, 5, true, 0, 20, 6, 10},
        ComeCase{"ComeSixWithSix", false, 6, 6, true, 0, 30, 10, 15},
        ComeCase{"ComeFourWithFiveNotRounded", false, 4, 5, true, 0, 15, 5, 10},
        ComeCase{"ComeNineWithFiveFlatFive", false, 9, 5, false, 5, 24, 6, 10},
        // The round-up applies to the maximum too: a flat limit the dialog never stores.
        ComeCase{"ComeEightWithOneFlatThreeRoundedUp", false, 8, 1, false, 3, 5, 5, 5},
        ComeCase{"ComeSixFlatZeroIsNothing", false, 6, 10, false, 0, 0, 10, 20},
        ComeCase{"DontComeFourWithFive", true, 4, 5, true, 0, 30, 6, 10},
        ComeCase{"DontComeSixWithTen", true, 6, 10, true, 0, 60, 12, 24},
        ComeCase{"DontComeFiveWithFive", true, 5, 5, true, 0, 30, 6, 12},
        ComeCase{"DontComeFiveWithFiveFlatFive", true, 5, 5, false, 5, 36, 6, 12},
        ComeCase{"DontComeNineWithOneFlatFive", true, 9, 1, false, 5, 6, 3, 3},
        ComeCase{"ComeBeyondThirtyTwoBits", false, 10, Max32, true, 0, int64_t{Max32} * 3, Max32,
                 int64_t{Max32} * 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only 1 and 2 map away from Maximum. Zero, negatives, large values and int32 min all fall back to
// it.
TEST(ComeOddsMultipleTest, OnlyOneAndTwoLeaveTheMaximum) {
    EXPECT_EQ(OddsAmounts::MultipleFromOption(1), ComeOddsMultiple::Once);
    EXPECT_EQ(OddsAmounts::MultipleFromOption(2), ComeOddsMultiple::Twice);
    for (int32_t hand : {0, 3, -1, 100, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(OddsAmounts::MultipleFromOption(hand), ComeOddsMultiple::Maximum) << hand;
}

} // namespace
