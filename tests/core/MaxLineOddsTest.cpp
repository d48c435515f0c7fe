/*
 * Tests MaxLineOdds::Make, one click that lays the largest allowed odds behind the Pass Line and
 * then the Dont Pass. Each case lays out the point, the standard or flat limit, the bank roll and
 * the bets through OddsClickFixture, then clicks once. It compares the timeline of chip flights,
 * rail returns, log lines and message boxes with the zones left holding money. Existing odds go
 * back to the rail before new odds are laid, and a rail that cannot cover the new amount ends the
 * click there.
 */
#include "MaxLineOdds.h"

#include "OddsClickFixture.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Bets gives each zone's dollars before the click; Left lists the zones expected to hold money
// after it.
struct MaxOddsCase {
    const char* Name;
    int32_t Point; // 0: coming out
    bool Standard;
    int32_t Flat;
    int32_t BankRoll;
    std::map<int32_t, int32_t> Bets; // zone -> dollars before the click
    QStringList Events;              // what the player sees, in order
    std::map<int32_t, int32_t> Left; // zone -> dollars after the click
};

class MaxLineOddsTest : public OddsClickFixture,
                        public ::testing::WithParamInterface<MaxOddsCase> {};

TEST_P(MaxLineOddsTest, OneClick) {
    const MaxOddsCase& c = GetParam();
    LayOut(c.Point, c.Standard, c.Flat, c.BankRoll, c.Bets);

    MaxLineOdds(Calcs).Make();

    EXPECT_EQ(Timeline(), c.Events);
    const int64_t onTable = ExpectZonesHold(c.Left);
    // Money only moves between the rail and the table: none is made or lost.
    Calcs.ShowStats();
    EXPECT_EQ(Calcs.Rail, c.BankRoll - onTable);
    // Odds zones 52 and 53 that the click newly filled must be typed BET.
    for (int32_t zone : {52, 53}) {
        if (c.Left.count(zone) && !c.Bets.count(zone)) {
            EXPECT_EQ(Calcs.Zone(zone).Type, "BET");
        }
    }
}

const char* const NoPoint = "message:No Point yet Establshed, so no Odds Bet made.";
const QString NoLineBet =
    "message:No Pass Line or Dont Pass bet\rhas been made to put Odds behind.";

// With a bank roll of 45 and $40 on the table, $5 is left; the returned $20 odds make $25, short
// of $50, so the Dont Pass is never tried. With 80 less $50, the $30 left all goes to Pass Line
// odds, and the returned $30 lay odds fall short of $60. The last case asks for ten billion, past
// 32 bits, and the refusal quotes the full figure.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxLineOddsTest,
    ::testing::Values(
        MaxOddsCase{"NoPointRefusesEvenWithLineBets",
                    0,
                    true,
                    0,
                    1000,
                    {{1, 10}, {2, 5}},
                    {NoPoint},
                    {{1, 10}, {2, 5}}},
        MaxOddsCase{"OnlyLineBetsCountNotTheirOdds",
                    6,
                    true,
                    0,
                    1000,
                    {{52, 20}, {53, 30}},
                    {NoLineBet},
                    {{52, 20}, {53, 30}}},
        MaxOddsCase{"PassLineFromTheRail",
                    6,
                    true,
                    0,
                    1000,
                    {{1, 10}, {5, 10}, {42, 5}},
                    {"fly:5", "log:Max Odds bet $50 made for Pass Line bet of $10 on Point 6"},
                    {{1, 10}, {5, 10}, {42, 5}, {52, 50}}},
        MaxOddsCase{"DontPassOnly",
                    4,
                    true,
                    0,
                    1000,
                    {{2, 10}},
                    {"fly:14", "log:Max Odds bet $60 made for Dont Pass bet of $10 on Point 4"},
                    {{2, 10}, {53, 60}}},
        MaxOddsCase{"BothLineBetsPassLineFirst",
                    5,
                    true,
                    0,
                    1000,
                    {{1, 10}, {2, 10}},
                    {"fly:5", "log:Max Odds bet $40 made for Pass Line bet of $10 on Point 5",
                     "fly:14", "log:Max Odds bet $60 made for Dont Pass bet of $10 on Point 5"},
                    {{1, 10}, {2, 10}, {52, 40}, {53, 60}}},
        MaxOddsCase{"OddsAtTheMaximumGoBackAndAreLaidAgain",
                    6,
                    true,
                    0,
                    1000,
                    {{1, 10}, {52, 50}},
                    {"rail:378,472", "log:Pass Line Odds $50 Returned to Rail.", "fly:5",
                     "log:Max Odds bet $50 made for Pass Line bet of $10 on Point 6"},
                    {{1, 10}, {52, 50}}},
        MaxOddsCase{"FlatLimitReplacesOldDontPassOdds",
                    5,
                    false,
                    5,
                    1000,
                    {{2, 5}, {53, 9}},
                    {"rail:424,384", "log:Dont Pass Line Odds $9 Returned to Rail.", "fly:14",
                     "log:Max Odds bet $36 made for Dont Pass bet of $5 on Point 5"},
                    {{2, 5}, {53, 36}}},
        MaxOddsCase{"RailEqualToTheAmountIsLaid",
                    6,
                    true,
                    0,
                    60,
                    {{1, 10}},
                    {"fly:5", "log:Max Odds bet $50 made for Pass Line bet of $10 on Point 6"},
                    {{1, 10}, {52, 50}}},
        MaxOddsCase{"PassLineRailRefusalAfterTheOldOddsWentBackSkipsTheDontPass",
                    6,
                    true,
                    0,
                    45,
                    {{1, 10}, {52, 20}, {2, 10}},
                    {"rail:378,472", "log:Pass Line Odds $20 Returned to Rail.",
                     RailShort("50 Max Pass Line Odds Bet.")},
                    {{1, 10}, {2, 10}}},
        MaxOddsCase{"DontPassRailRefusalKeepsThePassLineOdds",
                    4,
                    true,
                    0,
                    80,
                    {{1, 10}, {2, 10}, {53, 30}},
                    {"fly:5", "log:Max Odds bet $30 made for Pass Line bet of $10 on Point 4",
                     "rail:424,384", "log:Dont Pass Line Odds $30 Returned to Rail.",
                     RailShort("60 Max Dont Pass Odds Bet.")},
                    {{1, 10}, {2, 10}, {52, 30}}},
        MaxOddsCase{"FlatLimitOfZeroLaysAndLogsNoOdds",
                    6,
                    false,
                    0,
                    1000,
                    {{1, 10}, {52, 20}, {2, 10}},
                    {"rail:378,472", "log:Pass Line Odds $20 Returned to Rail."},
                    {{1, 10}, {2, 10}}},
        MaxOddsCase{"NegativeFlatLimitCreatesNoMoney", 8, false, -4, 5, {{2, 5}}, {}, {{2, 5}}},
        MaxOddsCase{"AmountBeyondThirtyTwoBitsIsRefusedByTheRail",
                    4,
                    false,
                    1000000000,
                    2000000000,
                    {{1, 10}},
                    {RailShort("10000000000 Max Pass Line Odds Bet.")},
                    {{1, 10}}}),
    [](const auto& info) { return std::string(info.param.Name); });

class MaxLineOddsFlightTest : public TableFixture {};

// With point 9 and $15 on the Pass Line, one click lays $60. The single chip path starts on the
// rail row at y 520 and ends at 379,480, and the odds zone keeps the flown chip's image.
TEST_F(MaxLineOddsFlightTest, ChipLeavesTheRailSpotAndLandsOnThePassLineOdds) {
    Calcs.PointEstablished = true;
    Calcs.Point = 9;
    Bet(ZoneTable::PassLine, 15);
    MaxLineOdds(Calcs).Make();
    ASSERT_EQ(Screen.ChipPaths.size(), 1u);
    EXPECT_EQ(Screen.ChipPaths[0].front().Y, 520);
    EXPECT_EQ(Screen.ChipPaths[0].back(), (FlightPath::Frame{379, 480, 0}));
    EXPECT_FALSE(Calcs.Zone(ZoneTable::PassLineOdds).LastChip.isNull());
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLineOdds).Value, 60);
}

} // namespace
