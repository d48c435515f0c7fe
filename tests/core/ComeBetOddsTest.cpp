/*
 * Drives ComeBetOdds through one click on a table laid out by the fixture. Each case sets the
 * come-bet odds option, the point, the flat limit, the bankroll and the bets. It then checks the
 * events the player sees in order, what every zone holds afterwards, and that the rail equals the
 * bankroll less all money on the table. A last test checks that sliding chips onto an odds zone
 * books them as a bet.
 */
#include "ComeBetOdds.h"

#include "OddsClickFixture.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct ComeOddsCase {
    const char* Name;
    int32_t Point; // 0: coming out
    bool Standard;
    // In the cases with Standard false, 5 lets a $36 lay go behind a $5 Dont Come bet, while 0 or
    // -3 lets none.
    int32_t Flat;
    int32_t Multiple; // the come-bet odds option as stored
    int32_t BankRoll;
    std::map<int32_t, int32_t> Bets; // zone -> dollars before the click
    QStringList Events;              // what the player sees, in order
    std::map<int32_t, int32_t> Left; // zone -> dollars after the click
};

class ComeBetOddsTest : public OddsClickFixture,
                        public ::testing::WithParamInterface<ComeOddsCase> {};

TEST_P(ComeBetOddsTest, OneClick) {
    const ComeOddsCase& c = GetParam();
    Calcs.ComeBetOddsX = c.Multiple;
    LayOut(c.Point, c.Standard, c.Flat, c.BankRoll, c.Bets);

    // The expected timelines show one fly and one log for each odds bet made, and a rail-short
    // message where a bet could not be paid for.
    ComeBetOdds(Calcs).MakeAll();

    EXPECT_EQ(Timeline(), c.Events);
    // The rail is checked against the bankroll less everything on the table, so money is neither
    // lost nor made: in the first case, 1000 less 161 leaves 839.
    const int64_t onTable = ExpectZonesHold(c.Left);
    EXPECT_EQ(Calcs.Rail, c.BankRoll - onTable);
}

// With multiple 0, $5 and $6 Come bets get $15 and $30, and $5 and $10 Dont Come bets lay $30 and
// $60. Multiple 1 takes $5 to $6 and $10 to $12, and a stored 7 gives $20 on $5. Odds already
// behind a bet are left as they are. With a $35 bankroll and $15 down, the first $15 odds leave $5
// and the next bet is refused. With $32 and $21 down, a refused bet does not stop a later $6 lay.
// A zero or negative flat limit lays nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComeBetOddsTest,
    ::testing::Values(
        ComeOddsCase{"MaximumBehindEveryBetComeThenDontCome",
                     6,
                     true,
                     0,
                     0,
                     1000,
                     {{40, 5}, {42, 6}, {46, 5}, {49, 10}},
                     {"fly:52", "log:Come Bet Odds bet $15 made for Come 4 Bet of $5", "fly:52",
                      "log:Come Bet Odds bet $30 made for Come 6 Bet of $6", "fly:58",
                      "log:Dont Come Odds bet $30 made for Dont Come 4 bet of $5", "fly:58",
                      "log:Dont Come Odds bet $60 made for Dont Come 8 bet of $10"},
                     {{40, 5}, {42, 6}, {46, 5}, {49, 10}, {27, 15}, {29, 30}, {33, 30}, {36, 60}}},
        ComeOddsCase{"OnceRoundedUpToWholePayouts",
                     0,
                     true,
                     0,
                     1,
                     1000,
                     {{41, 5}, {48, 10}},
                     {"fly:52", "log:Come Bet Odds bet $6 made for Come 5 Bet of $5", "fly:58",
                      "log:Dont Come Odds bet $12 made for Dont Come 6 bet of $10"},
                     {{41, 5}, {48, 10}, {28, 6}, {35, 12}}},
        ComeOddsCase{"TwiceRoundedUpToWholePayouts",
                     0,
                     true,
                     0,
                     2,
                     1000,
                     {{42, 6}, {47, 5}},
                     {"fly:52", "log:Come Bet Odds bet $15 made for Come 6 Bet of $6", "fly:58",
                      "log:Dont Come Odds bet $12 made for Dont Come 5 bet of $5"},
                     {{42, 6}, {47, 5}, {29, 15}, {34, 12}}},
        ComeOddsCase{"FlatLimitOnTheDontCome",
                     0,
                     false,
                     5,
                     0,
                     1000,
                     {{47, 5}},
                     {"fly:58", "log:Dont Come Odds bet $36 made for Dont Come 5 bet of $5"},
                     {{47, 5}, {34, 36}}},
        ComeOddsCase{"HandEditedMultipleIsTheMaximum",
                     0,
                     true,
                     0,
                     7,
                     1000,
                     {{41, 5}},
                     {"fly:52", "log:Come Bet Odds bet $20 made for Come 5 Bet of $5"},
                     {{41, 5}, {28, 20}}},
        ComeOddsCase{"OddsAlreadyBehindAreNeverToppedUp",
                     8,
                     true,
                     0,
                     0,
                     1000,
                     {{43, 10}, {30, 1}, {29, 10}},
                     {},
                     {{43, 10}, {30, 1}, {29, 10}}},
        ComeOddsCase{"RailServesTheFirstBetOnly",
                     0,
                     true,
                     0,
                     0,
                     35,
                     {{40, 5}, {41, 10}},
                     {"fly:52", "log:Come Bet Odds bet $15 made for Come 4 Bet of $5",
                      RailShort("40 Come Bet Odds Bet.")},
                     {{40, 5}, {41, 10}, {27, 15}}},
        ComeOddsCase{"ALaterSmallerBetIsStillServed",
                     5,
                     true,
                     0,
                     0,
                     32,
                     {{41, 10}, {47, 10}, {46, 1}},
                     {RailShort("40 Come Bet Odds Bet."), "fly:58",
                      "log:Dont Come Odds bet $6 made for Dont Come 4 bet of $1",
                      RailShort("60 Dont Pass 5 Odds Bet.")},
                     {{41, 10}, {47, 10}, {46, 1}, {33, 6}}},
        ComeOddsCase{"FlatLimitOfZeroLaysAndLogsNoOdds",
                     0,
                     false,
                     0,
                     0,
                     1000,
                     {{42, 10}, {50, 10}},
                     {},
                     {{42, 10}, {50, 10}}},
        ComeOddsCase{"NegativeFlatLimitCreatesNoMoney",
                     0,
                     false,
                     -3,
                     0,
                     20,
                     {{42, 10}, {50, 10}},
                     {},
                     {{42, 10}, {50, 10}}}),
    [](const auto& info) { return std::string(info.param.Name); });

class ComeOddsSlideBookingTest : public TableFixture {};

// The zone starts with a $10 PRESET. The $5 slide must leave $15 marked BET with a last chip set,
// give one chip flight and exactly one redraw, and report $15 on the table in the latest
// statistics.
TEST_F(ComeOddsSlideBookingTest, SlideAddsToTheZoneAsABetAndRefreshes) {
    Bet(ZoneTable::ComeOdds6, 10, "PRESET");
    ComeBetOdds(Calcs).Slide(29, 5);
    EXPECT_EQ(Calcs.Zone(ZoneTable::ComeOdds6).Value, 15);
    EXPECT_EQ(Calcs.Zone(ZoneTable::ComeOdds6).Type, "BET");
    EXPECT_FALSE(Calcs.Zone(ZoneTable::ComeOdds6).LastChip.isNull());
    EXPECT_EQ(Screen.Events, (QStringList{"fly:52", "redraw"}));
    EXPECT_EQ(Screen.Redraws, 1);
    ASSERT_FALSE(Screen.Stats.empty());
    EXPECT_EQ(Screen.Stats.back().OnTable, 15);
}

} // namespace
