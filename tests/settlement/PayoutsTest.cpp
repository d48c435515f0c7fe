// The payout arithmetic on its own: ratios, rounding, commissions, and 64-bit products.
#include "Payouts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

namespace {

// The largest stake a zone can hold. The saturation checks below expect any result that would pass
// it to come back as exactly this value.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// True odds pay 2 to 1 on 4 and 10, 3 to 2 on 5 and 9, and 6 to 5 on 6 and 8, with the quotient
// truncated: TrueOdds(8, 12) is 12 * 6 / 5 = 14.4, paid as 14. A 7, which is not a point, pays 0.
TEST(Payouts, TrueOddsOfThePassLineAndComeOdds) {
    EXPECT_EQ(Payouts::TrueOdds(4, 10), 20);
    EXPECT_EQ(Payouts::TrueOdds(10, 7), 14);
    EXPECT_EQ(Payouts::TrueOdds(5, 20), 30);
    EXPECT_EQ(Payouts::TrueOdds(9, 5), 7); // 7.5: a fraction is never paid
    EXPECT_EQ(Payouts::TrueOdds(6, 5), 6);
    EXPECT_EQ(Payouts::TrueOdds(8, 12), 14); // 14.4
    EXPECT_EQ(Payouts::TrueOdds(7, 12), 0);
}

// Lay odds use the inverse ratios, 1 to 2, 2 to 3 and 5 to 6, also truncated: LayOdds(5, 10) is 10
// * 2 / 3 = 6.67, paid as 6, so a $1 lay on 10 pays nothing.
TEST(Payouts, LayOddsOfTheDontPassAndDontComeOdds) {
    EXPECT_EQ(Payouts::LayOdds(4, 30), 15);
    EXPECT_EQ(Payouts::LayOdds(10, 1), 0); // 0.5
    EXPECT_EQ(Payouts::LayOdds(10, 21), 10);
    EXPECT_EQ(Payouts::LayOdds(9, 9), 6);
    EXPECT_EQ(Payouts::LayOdds(5, 10), 6); // 6.67
    EXPECT_EQ(Payouts::LayOdds(6, 12), 10);
    EXPECT_EQ(Payouts::LayOdds(8, 10), 8); // 8.33
}

// Place odds are 9 to 5, 7 to 5 and 7 to 6. A buy pays true odds less a vig taken from the gross
// win, so a Buy 4 of $25 grosses 50 and pays 50 - 2 = 48.
TEST(Payouts, PlaceAndBuy) {
    EXPECT_EQ(Payouts::PlaceWin(4, 5, false), 9);
    EXPECT_EQ(Payouts::PlaceWin(5, 10, false), 14);
    EXPECT_EQ(Payouts::PlaceWin(6, 12, false), 14);
    EXPECT_EQ(Payouts::PlaceWin(8, 6, false), 7);
    EXPECT_EQ(Payouts::PlaceWin(9, 5, false), 7);
    EXPECT_EQ(Payouts::PlaceWin(10, 30, false), 54);
    EXPECT_EQ(Payouts::PlaceWin(6, 5, false), 5); // 5.83
    EXPECT_EQ(Payouts::PlaceWin(4, 25, true), 48);
    EXPECT_EQ(Payouts::PlaceWin(10, 5, true), 9);
    EXPECT_EQ(Payouts::PlaceWin(10, 100, true), 190);
    EXPECT_EQ(Payouts::PlaceWin(5, 25, true), 36);
    EXPECT_EQ(Payouts::PlaceWin(9, 30, true), 43);
    EXPECT_EQ(Payouts::PlaceWin(9, 20, true), 29);
    EXPECT_EQ(Payouts::PlaceWin(5, 1, true), 0);
    // Place 6 and 8 are never bought.
    EXPECT_EQ(Payouts::PlaceWin(8, 6, true), 7);
}

TEST(Payouts, TheBuyPayoutsFollowTheirClosedForms) {
    for (int32_t s = 1; s <= 2000; ++s) {
        EXPECT_EQ(Payouts::PlaceWin(4, s, true), 2 * s - std::max(1, s / 10)) << s;
        // The 3 to 2 gross is truncated before the vig is taken: s = 25 gives w = 37, vig 1, pay
        // 36.
        const int32_t w = 3 * s / 2;
        EXPECT_EQ(Payouts::PlaceWin(9, s, true), w - std::max(1, w / 20)) << s;
    }
}

// LayWin gives the true-odds gross, the vig on that gross and their difference. The net goes below
// zero when the $1 minimum is larger than the gross, as in lay(10, 1) = 0 - 1 = -1.
TEST(Payouts, LayWins) {
    auto lay = [](int32_t number, int32_t stake) {
        const Payouts::LayResult r = Payouts::LayWin(number, stake);
        return std::tuple{r.Gross, r.Vig, r.Net};
    };
    EXPECT_EQ(lay(4, 40), std::tuple(20, 1, 19));
    EXPECT_EQ(lay(6, 120), std::tuple(100, 5, 95));
    EXPECT_EQ(lay(5, 100), std::tuple(66, 3, 63));
    EXPECT_EQ(lay(9, 30), std::tuple(20, 1, 19));
    EXPECT_EQ(lay(10, 400), std::tuple(200, 10, 190));
    EXPECT_EQ(lay(10, 1), std::tuple(0, 1, -1));
    EXPECT_EQ(lay(8, 1), std::tuple(0, 1, -1));
    EXPECT_EQ(lay(4, 2), std::tuple(1, 1, 0));
    for (int32_t s = 1; s <= 2000; ++s) {
        const Payouts::LayResult r = Payouts::LayWin(8, s);
        EXPECT_EQ(r.Gross, 5 * s / 6);
        EXPECT_EQ(r.Vig, std::max(1, r.Gross / 20));
    }
}

// A horn stake is split into truncated quarters, and the win is one quarter times 30 on 2 and 12,
// or times 15 on 3 and 11. So $20 on 12 pays 5 * 30 = 150.
TEST(Payouts, HornPaysItsQuarter) {
    EXPECT_EQ(Payouts::HornQuarter(4), 1);
    EXPECT_EQ(Payouts::HornQuarter(10), 2); // 2.5
    EXPECT_EQ(Payouts::HornWin(2, 4), 30);
    EXPECT_EQ(Payouts::HornWin(12, 20), 150);
    EXPECT_EQ(Payouts::HornWin(3, 4), 15);
    EXPECT_EQ(Payouts::HornWin(11, 10), 30);
    EXPECT_EQ(Payouts::HornWin(7, 100), 0);
}

// Times multiplies in 64 bits and clamps to Max: 300,000,000 * 9 = 2,700,000,000 becomes Max.
TEST(Payouts, ProductsAreFormedIn64BitsAndSaturated) {
    EXPECT_EQ(Payouts::Times(Max, 30), Max);
    EXPECT_EQ(Payouts::Times(100'000'000, 9), 900'000'000);
    EXPECT_EQ(Payouts::Times(300'000'000, 9), Max);
    // 32-bit products would overflow here; 64-bit ones give the true quotient.
    EXPECT_EQ(Payouts::PlaceWin(4, 1'000'000'000, false), 1'800'000'000);
    EXPECT_EQ(Payouts::PlaceWin(6, Max, false), Max);
    EXPECT_EQ(Payouts::PlaceWin(5, 1'000'000'000, true), 1'500'000'000 - 75'000'000);
    // The buy gross 2 * Max clamps to Max first, and the vig is then taken from that clamped
    // value.
    EXPECT_EQ(Payouts::PlaceWin(10, Max, true), Max - Payouts::Vig(Max));
    EXPECT_EQ(Payouts::TrueOdds(6, 1'000'000'000), 1'200'000'000);
    // Max * 5 = 10,737,418,235, and dividing by 6 gives 1,789,569,705 after truncation.
    EXPECT_EQ(Payouts::LayOdds(6, Max), 1'789'569'705);
    EXPECT_EQ(Payouts::LayWin(5, Max).Gross, 1'431'655'764);
    EXPECT_EQ(Payouts::HornWin(2, Max), Max);
}

// Vig is w / 20 truncated, with a floor of $1 that applies even to a zero win.
TEST(Payouts, TheVigIsFivePercentRoundedDownWithAOneDollarMinimum) {
    EXPECT_EQ(Payouts::Vig(0), 1);
    EXPECT_EQ(Payouts::Vig(39), 1);
    EXPECT_EQ(Payouts::Vig(40), 2);
    EXPECT_EQ(Payouts::Vig(59), 2);
    EXPECT_EQ(Payouts::Vig(60), 3);
    // From a win of $20 up, the quotient is at least 1, so the floor never applies.
    for (int32_t w = 20; w <= 100'000; ++w)
        ASSERT_EQ(Payouts::Vig(w), w / 20) << w;
}

} // namespace
