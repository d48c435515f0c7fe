/*
 * Tests the statistics, status-line and cashier logic of the shared calculation module.
 * TableFixture supplies Calcs, a recording Screen and a Bet helper. Each test places stakes, sets
 * totals directly, calls one module method (ShowStats, CheckOdds, ComingOut, BuyIn, ResetTotals or
 * the placard checks), then reads both the figures pushed to Screen and the fields the module
 * keeps. The rail is checked as a derived figure: bankroll plus winnings minus losses minus what
 * is on the table. Tests that move money check that moves leave the rail unchanged.
 */
#include "TableFixture.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// An empty subclass so these tests report under their own suite name while using the shared table
// setup.
class StatisticsTest : public TableFixture {};

// Worked figures: the three stakes put 10 + 20 + 5 = 35 on the table. Up/down is winnings minus
// losses, 100 - 125 = -25. The rail is 1000 + 100 - 125 - 35 = 940. The negative up/down selects
// the "Down:" label and the magenta colour.
TEST_F(StatisticsTest, FiguresFollowTheMoneyInvariant) {
    Bet(ZoneTable::PassLine, 10);
    Bet(ZoneTable::PassLineOdds, 20);
    Bet(ZoneTable::Come4, 5);
    Calcs.Winnings = 100;
    Calcs.Losses = 125;
    Calcs.PointsMade = 3;
    Calcs.SevensOut = 2;
    Calcs.ShowStats();
    // Stats is a history of every figure set ShowStats pushed; back() is the newest, and the
    // assert keeps back() off an empty list.
    ASSERT_FALSE(Screen.Stats.empty());
    const StatsFigures& f = Screen.Stats.back();
    EXPECT_EQ(f.OnTable, 35);
    EXPECT_EQ(f.Rail, 1000 + 100 - 125 - 35);
    EXPECT_EQ(f.UpDown, -25);
    EXPECT_EQ(f.RailLine, "Rail: 940");
    EXPECT_EQ(f.UpDownLine, "Down: -25");
    EXPECT_EQ(f.UpDownColor, QColor("#FF00FF"));
    // The label and the dollar amount are joined by a carriage return, and the amount has no
    // padding.
    EXPECT_EQ(f.OnTableText, "On Table\r$35");
    EXPECT_EQ(f.PointsMadeText, "3");
    EXPECT_EQ(f.SevensOutText, "2");
    // ShowStats stores the rail on the module as well as on the screen, so code reading Calcs.Rail
    // later sees the shown value.
    EXPECT_EQ(Calcs.Rail, f.Rail);
    EXPECT_GT(Screen.Updates, 0);
}

// Zero counts as up: 40 - 40 = 0 gives "Up: 0" in green. The rail is -50 + 40 - 40 - 0 = -50 and
// keeps its minus sign.
TEST_F(StatisticsTest, EvenMoneyShowsUpZeroAndANegativeBankrollShowsItsSign) {
    Calcs.BankRoll = -50;
    Calcs.Winnings = Calcs.Losses = 40;
    Calcs.ShowStats();
    EXPECT_EQ(Screen.Stats.back().UpDownLine, "Up: 0");
    EXPECT_EQ(Screen.Stats.back().UpDownColor, QColor("#0DF40A"));
    EXPECT_EQ(Screen.Stats.back().RailLine, "Rail: -50");
}

// Because the rail excludes stakes still on the table, moving a stake off must change the rail
// only through a booked loss.
TEST_F(StatisticsTest, MoneyMovesKeepTheRailDerived) {
    Bet(ZoneTable::Field, 10);
    Calcs.ShowStats();
    const int32_t rail = Calcs.Rail;
    // A lost stake: the loss is booked first, then the house collects; the rail stays.
    Calcs.Losses += 10;
    // The earlier loss lowered the rail by 10, and TakeDown lowers the on-table total by 10, so
    // the two cancel.
    Calcs.TakeDown(ZoneTable::Field);
    EXPECT_EQ(Calcs.Rail, rail);
    EXPECT_EQ(Calcs.OnTable, 0);
    // A returned stake goes back to the rail.
    Bet(ZoneTable::Place4, 10);
    Calcs.ShowStats();
    // Before this call, ShowStats lowered the rail by the new $10 place stake; returning it
    // restores the rail. Up/down stays at -10 from the field loss only.
    Calcs.ShowRtnBet(ZoneTable::Place4);
    EXPECT_EQ(Calcs.Rail, rail);
    EXPECT_EQ(Calcs.UpDown, -10);
}

// 2147483647 + 2147483647 - (-2147483648) cannot fit in 32 bits; both figures are expected to
// clamp at the int32 maximum.
TEST_F(StatisticsTest, HugeFiguresSaturateInsteadOfWrapping) {
    Calcs.BankRoll = std::numeric_limits<int32_t>::max();
    Calcs.Winnings = std::numeric_limits<int32_t>::max();
    Calcs.Losses = std::numeric_limits<int32_t>::min();
    Calcs.ShowStats();
    EXPECT_EQ(Calcs.Rail, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Calcs.UpDown, std::numeric_limits<int32_t>::max());
}

// One CheckOdds scenario. Bets name zones by raw index with the dollars to stake there; Status is
// the exact text expected on the status line.
struct OddsCase {
    const char* Name;
    int32_t Point;
    std::vector<std::pair<int32_t, int32_t>> Bets; // zone, dollars
    QString Status;
};

class CheckOddsTest : public TableFixture, public ::testing::WithParamInterface<OddsCase> {};

// Point 0 stands for the come-out, so PointEstablished is derived from it. CheckOdds runs all its
// checks; the status line keeps the last failing one, or the state text when none fails.
TEST_P(CheckOddsTest, StatusLineShowsTheLastFailingCheckOrTheState) {
    const OddsCase& c = GetParam();
    Calcs.Point = c.Point;
    Calcs.PointEstablished = c.Point != 0;
    for (auto [zone, dollars] : c.Bets)
        Bet(zone, dollars);
    Calcs.CheckOdds();
    EXPECT_EQ(Screen.Status, c.Status);
}

// The come-out state text CheckOdds and ComingOut leave when no stake breaks a payout rule.
const QString ComeOut = "Coming Out.\rRolling to establish Point. 7,11 Wins. 2,3,12 Loses.";

// Cases pair a stake with the message it draws. $7 on zone 7 is not a multiple of 6 and warns,
// while $12 passes and leaves the come-out text. In LaterCheckWins both stakes fail and the
// message for zone 59 replaces the earlier one. Line odds behind a point of 4, and come odds in
// zones 27 and 32, raise no warning at any amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOddsTest,
    ::testing::Values(
        OddsCase{"Place6Of7", 0, {{7, 7}}, "Place 6 pays 7 to 6. Make bet a multiple of 6. Now $7"},
        OddsCase{"Place6Of12", 0, {{7, 12}}, ComeOut},
        OddsCase{"LaterCheckWins",
                 0,
                 {{6, 7}, {59, 5}},
                 "Lay Bets on 4 and 10 pay 1 to 2. Make an Even number. Now $5"},
        OddsCase{"LineOddsOnFourNeverWarn", 4, {{52, 15}}, "Rolling for Point of 4"},
        OddsCase{"LineOddsOnFive",
                 5,
                 {{52, 15}},
                 "5 and 9 Pass Line Odds pay 3 to 2. Make Odds an Even number. Now $15"},
        OddsCase{"LineOddsOnEight",
                 8,
                 {{52, 12}},
                 "6 and 8 Pass Line Odds pay 6 to 5. Make Odds a multiple of 5. Now $12"},
        OddsCase{"DontOddsOnFive",
                 5,
                 {{53, 10}},
                 "5 and 9 Dont Pass Odds pay 2 to 3. Make Odds a multiple of 3. Now $10"},
        OddsCase{"DontOddsOnTen",
                 10,
                 {{53, 5}},
                 "4 and 10 Dont Pass Odds pay 1 to 2. Make Odds an Even number. Now $5"},
        OddsCase{"DontOddsOnSix",
                 6,
                 {{53, 10}},
                 "6 and 8 Dont Pass Odds pay 5 to 6. Make Odds a multiple of 6. Now $10"},
        OddsCase{"ComeFourAndTenOddsNeverWarn", 8, {{27, 7}, {32, 9}}, "Rolling for Point of 8"},
        OddsCase{"ComeNineOdds",
                 8,
                 {{31, 7}},
                 "Come Odds on 5 and 9 pay 3 to 2. Make Odds an Even number. Now $7"},
        OddsCase{"DontComeSixOdds",
                 0,
                 {{35, 8}},
                 "Dont Come Odds on 6/8 pay 5 to 6. Make Odds a multiple of 6. Now $8"},
        OddsCase{"PlaceNineOnComeOut",
                 0,
                 {{9, 6}},
                 "Place 9 pays 7 to 5. Make bet a multiple of 5. Now $6"},
        OddsCase{"LayFive",
                 0,
                 {{55, 4}},
                 "Lay Bets on 5 and 9 pay 2 to 3. Make a multiple of 3. Now $4"}),
    [](const auto& info) { return std::string(info.param.Name); });

// CheckOdds also copies zone dollars into the module's named stake fields; a zone with no stake,
// such as Place6 here, reads 0.
TEST_F(StatisticsTest, CheckOddsRefreshesTheStakeCopies) {
    Bet(ZoneTable::PassLineOdds, 10);
    Bet(ZoneTable::DontPassOdds, 12);
    Bet(ZoneTable::Place4, 1);
    Bet(ZoneTable::Place10, 6);
    Calcs.CheckOdds();
    EXPECT_EQ(Calcs.PassLineOdds, 10);
    EXPECT_EQ(Calcs.DontPassOdds, 12);
    EXPECT_EQ(Calcs.Place4, 1);
    EXPECT_EQ(Calcs.Place10, 6);
    EXPECT_EQ(Calcs.Place6, 0);
}

// Both helpers round toward minus infinity, not toward zero: -3 gives -4 and -1 gives -3. The
// int32 maximum 2147483647 drops to 2147483646 without overflow.
TEST(RoundDown, GivesTheLargestMultipleNotAbove) {
    const std::pair<int32_t, int32_t> twos[] = {{7, 6}, {8, 8}, {0, 0}, {1, 0}, {-3, -4}};
    for (auto [n, expected] : twos)
        EXPECT_EQ(CalcsModule::RoundDown2(n), expected) << n;
    const std::pair<int32_t, int32_t> threes[] = {{8, 6}, {7, 6},   {9, 9},
                                                  {2, 0}, {-1, -3}, {-4, -6}};
    for (auto [n, expected] : threes)
        EXPECT_EQ(CalcsModule::RoundDown3(n), expected) << n;
    EXPECT_EQ(CalcsModule::RoundDown2(std::numeric_limits<int32_t>::max()), 2147483646);
}

class ComeOddsDisplayTest : public TableFixture {};

// The placard appears on the come-out whenever come numbers carry odds, whether or not
// ComeBetOddsOn is set. Screen.ComeOddsOn only mirrors that flag. Once a point is established the
// placard hides.
TEST_F(ComeOddsDisplayTest, PlacardShowsOnlyOnTheComeOutWithOddsOnComeNumbers) {
    Bet(ZoneTable::Come6, 5);
    Bet(ZoneTable::ComeOdds6, 10);
    Calcs.ComeBetOddsOn = false;
    Calcs.ComeOddsPlacardOnOff();
    EXPECT_TRUE(Screen.PlacardVisible);
    EXPECT_FALSE(Screen.ComeOddsOn);
    Calcs.ComeBetOddsOn = true;
    Calcs.ComeOddsPlacardOnOff();
    EXPECT_TRUE(Screen.ComeOddsOn);
    Calcs.PointEstablished = true;
    Calcs.ComeOddsPlacardOnOff();
    EXPECT_FALSE(Screen.PlacardVisible);
}

// The button appears while any come or don't come number bet lacks its odds, and the placard needs
// odds to exist. ShowStats refreshes the button too: after Come 5 gets odds, Don't Come 9 still
// lacks them, so the button stays until its $6 odds arrive.
TEST_F(ComeOddsDisplayTest, BetsWithoutOddsShowTheButtonButNotThePlacard) {
    Bet(ZoneTable::Come5, 5);
    Bet(ZoneTable::ComeBox, 5);     // the come box counts for neither rule
    Bet(ZoneTable::DontComeBar, 5); // nor the bar
    Calcs.ComeOddsPlacardOnOff();
    Calcs.CheckForCBOdds();
    EXPECT_FALSE(Screen.PlacardVisible);
    EXPECT_TRUE(Screen.ComeOddsButtonVisible);
    Bet(ZoneTable::ComeOdds5, 10);
    Bet(ZoneTable::DontCome9, 5);
    Calcs.ShowStats();
    EXPECT_TRUE(Screen.ComeOddsButtonVisible); // the 9 still lacks odds
    Bet(ZoneTable::DontComeOdds9, 6);
    Calcs.ShowStats();
    EXPECT_FALSE(Screen.ComeOddsButtonVisible);
}

// Odds with no matching number bet light the placard but leave nothing that needs the button.
TEST_F(ComeOddsDisplayTest, LeftoverOddsCountForThePlacardOnly) {
    Bet(ZoneTable::DontComeOdds4, 10); // odds whose don't come bet is gone
    Calcs.ComeOddsPlacardOnOff();
    Calcs.CheckForCBOdds();
    EXPECT_TRUE(Screen.PlacardVisible);
    EXPECT_FALSE(Screen.ComeOddsButtonVisible);
}

class ComingOutTest : public TableFixture {};

// Slot 0 is marked active beforehand so the test can show ComingOut leaves it alone. Among slots 1
// to 7 only slot 1 should end active, whatever was shown before.
TEST_F(ComingOutTest, ClearsThePointAndShowsOnlyTheOffPuck) {
    Calcs.PointEstablished = true;
    Calcs.Point = 8;
    Calcs.Images[0].Active = true;
    for (int slot = 1; slot <= 7; ++slot)
        Calcs.Images[slot].Active = slot == 5;
    Calcs.ComingOut();
    EXPECT_FALSE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.Point, 0);
    EXPECT_TRUE(Calcs.Images[0].Active); // the last roll's dice stay
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(Calcs.Images[slot].Active, slot == 1) << slot;
    EXPECT_EQ(Screen.Status, ComeOut);
    // ComingOut recomputes the statistics, so the rail is refreshed to the fixture's 1000.
    EXPECT_EQ(Calcs.Rail, 1000);
}

// The odds checks run after the come-out text is set, so a due warning replaces it.
TEST_F(ComingOutTest, AWarningDueReplacesTheComeOutText) {
    Bet(ZoneTable::Place6, 7);
    Calcs.ComingOut();
    EXPECT_EQ(Screen.Status, "Place 6 pays 7 to 6. Make bet a multiple of 6. Now $7");
}

} // namespace

namespace {

class CashierTest : public TableFixture {};

// With 1000 in the bankroll, 99999 is taken and 100000 refused. A negative amount is taken. Near
// the limits, max - 10 + 10 fits and is taken, while + 11 or min + 5 - 6 would leave 32 bits and
// are refused. A refused call leaves the bankroll as it was.
TEST_F(CashierTest, BuyInAddsUpToTheLimitAndRefusesWhatWouldLeaveThirtyTwoBits) {
    struct Case {
        int32_t BankRoll;
        int32_t Amount;
        bool Taken;
    };
    const Case cases[] = {
        {1000, 99999, true},
        {1000, 100000, false},
        {1000, -200, true}, // taking money back out is the player's business
        {std::numeric_limits<int32_t>::max() - 10, 10, true},
        {std::numeric_limits<int32_t>::max() - 10, 11, false},
        {std::numeric_limits<int32_t>::min() + 5, -6, false},
    };
    for (const Case& c : cases) {
        Calcs.BankRoll = c.BankRoll;
        EXPECT_EQ(Calcs.BuyIn(c.Amount), c.Taken) << c.BankRoll << " + " << c.Amount;
        EXPECT_EQ(Calcs.BankRoll, c.Taken ? c.BankRoll + c.Amount : c.BankRoll);
    }
    // A successful buy-in reruns the statistics: 1000 + 500 with nothing on the table gives a rail
    // of 1500.
    Calcs.BankRoll = 1000;
    Calcs.BuyIn(500);
    EXPECT_EQ(Calcs.Rail, 1500); // the statistics follow at once
}

// ResetTotals zeroes winnings and losses and pushes fresh figures. Up/down becomes 0, and the rail
// is 1000 - 10 on the table = 990.
TEST_F(CashierTest, ResetClearsTheTotalsAndShowsIt) {
    Calcs.Winnings = 300;
    Calcs.Losses = 125;
    Bet(ZoneTable::PassLine, 10);
    Calcs.ResetTotals();
    EXPECT_EQ(Calcs.UpDown, 0);
    EXPECT_EQ(Calcs.Rail, 990);
    EXPECT_EQ(Screen.Stats.back().UpDownLine, "Up: 0");
}

} // namespace
