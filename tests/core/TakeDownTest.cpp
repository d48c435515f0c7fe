/*
 * Tests how the calculation module takes stakes off the layout. It covers clicks through
 * TakeDownBet, return lists written by RtnToRail and played by ShowRtnToRail, house collection by
 * TakeDown, and chip moves between zones and from the rail. Click scenarios form a table of
 * starting stakes, click points and the expected log, refusals and leftover stakes. The driver
 * checks every zone and that the rail grows by exactly what left the table. A screen subclass
 * reads the shared module at each flight request to show that sources are emptied before a flight
 * and targets are booked only after it.
 */
#include "TableFixture.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Left lists only zones that should still hold money; any zone missing from it is expected to be
// empty.
struct ClickCase {
    const char* Name;
    bool PointOn;
    std::map<int32_t, int32_t> Bets;                 // zone -> dollars before the clicks
    std::vector<std::pair<int32_t, int32_t>> Clicks; // points clicked, in order
    QStringList Log;                                 // log lines written, oldest first
    QStringList Messages;                            // refusals shown
    std::map<int32_t, int32_t> Left;                 // zone -> dollars after the clicks
};

class TakeDownBetTest : public TableFixture, public ::testing::WithParamInterface<ClickCase> {};

// With the point on, the point is 6. ShowStats runs before the clicks so railBefore already
// excludes the starting stakes. The rail can then be compared with what the clicks freed.
TEST_P(TakeDownBetTest, ClicksTakeDownWhatTheTableAllows) {
    const ClickCase& c = GetParam();
    Calcs.PointEstablished = c.PointOn;
    Calcs.Point = c.PointOn ? 6 : 0;
    for (auto [zone, dollars] : c.Bets)
        Bet(zone, dollars);
    Calcs.ShowStats();
    const int32_t railBefore = Calcs.Rail;
    for (auto [x, y] : c.Clicks)
        Calcs.TakeDownBet(x, y);
    EXPECT_EQ(Screen.Log, c.Log);
    EXPECT_EQ(Screen.Messages, c.Messages);
    int32_t returned = 0;
    // Every zone is checked, not only those in the case, so a click that touches an unexpected
    // zone fails. Returned sums the drop in each zone that started with money: in
    // DontPassOddsFirstThenTheBet, 10 + 20 leave, so the rail should rise by 30.
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const auto left = c.Left.find(zone);
        const int32_t expected = left == c.Left.end() ? 0 : left->second;
        EXPECT_EQ(Calcs.Zone(zone).Value, expected) << "zone " << zone;
        const auto before = c.Bets.find(zone);
        if (before != c.Bets.end())
            returned += before->second - expected;
    }
    // What leaves the table lands on the rail; nothing is booked as won or lost.
    EXPECT_EQ(Calcs.Rail, railBefore + returned);
    // A taken-down stake goes back to the player, so no win or loss may be booked.
    EXPECT_EQ(Calcs.Winnings, 0);
    EXPECT_EQ(Calcs.Losses, 0);
}

// Refusal texts as the module shows them, compared character for character.
const QString PassRefusal = "You cannot Take Down a Pass Line Bet once the Point is Establshed.";
const QString ComeRefusal = "You cannot Take Down a Come Bet once the Point is Established.";

// A click on the pass line with the point on is refused even when no bet is there. Two clicks on
// one spot take the odds first and the bet second. A come bet is refused after its odds come off.
// The log adds "Bet" after the zone description, so descriptions ending in Bet read it twice.
// Clicks on an empty zone, an upper C&E area or off the layout change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeDownBetTest,
    ::testing::Values(
        ClickCase{"PassLineRefusedWithPointOnEvenWithoutABet",
                  true,
                  {},
                  {{400, 452}},
                  {},
                  {PassRefusal},
                  {}},
        ClickCase{"PassLineOnComeOut",
                  false,
                  {{1, 10}},
                  {{400, 452}},
                  {"Removed $10 Pass Line Bet"},
                  {},
                  {}},
        ClickCase{"DontPassOddsFirstThenTheBet",
                  true,
                  {{2, 10}, {53, 20}},
                  {{400, 406}, {400, 406}},
                  {"Removed $20 Dont Pass Odds Bet", "Removed $10 Dont Pass Bet"},
                  {},
                  {}},
        ClickCase{"ComeOddsThenTheComeBetIsRefused",
                  true,
                  {{42, 5}, {29, 10}},
                  {{420, 128}, {420, 128}},
                  {"Removed $10 Come 6 Odds Bet"},
                  {ComeRefusal},
                  {{42, 5}}},
        ClickCase{"DontComeBetWithoutOdds",
                  true,
                  {{46, 5}},
                  {{240, 80}},
                  {"Removed $5 Dont Come 4 Bet"},
                  {},
                  {}},
        ClickCase{"NamesEndingInBetSayItTwice",
                  false,
                  {{4, 5}, {22, 4}},
                  {{400, 270}, {102, 366}},
                  {"Removed $5 Come Bet Bet", "Removed $4 Horn Bet Bet"},
                  {},
                  {}},
        ClickCase{"PassLineOddsAnyTime",
                  true,
                  {{1, 10}, {52, 20}},
                  {{400, 494}},
                  {"Removed $20 Pass Line Odds Bet"},
                  {},
                  {{1, 10}}},
        ClickCase{"EmptyZonesAndUpperCAndEDoNothing",
                  false,
                  {{24, 3}},
                  {{700, 174}, {232, 365}},
                  {},
                  {},
                  {{24, 3}}},
        ClickCase{"OffTheLayoutDoesNothing", false, {{1, 10}}, {{400, 540}}, {}, {}, {{1, 10}}}),
    [](const auto& info) { return std::string(info.param.Name); });

class ReturnsTest : public TableFixture {};

// RtnToRail only appends "zone*dollars" items, comma separated, to the list: Place4 (zone 5) with
// $6 gives "5*6". No chip flies until the list is played.
TEST_F(ReturnsTest, ReturnListJoinsZoneStarDollarsItems) {
    Calcs.RtnToRail(ZoneTable::Place4, 6);
    EXPECT_EQ(Calcs.RtnToRailList, "5*6");
    Calcs.RtnToRail(ZoneTable::PassLineOdds, 10);
    EXPECT_EQ(Calcs.RtnToRailList, "5*6,52*10");
    EXPECT_TRUE(Screen.Flights.empty());
}

// Playing the list empties each listed zone of whatever it holds, not the amount written. Zone 52
// holds 25 though its item says 10, and zone 40 holds 5, so the rail rises by 30. The repeated 52
// item still asks for a flight.
TEST_F(ReturnsTest, PlayingTheListEmptiesEachZoneWithWhateverItHoldsNow) {
    Bet(ZoneTable::PassLineOdds, 25); // grew since its item was written
    Bet(ZoneTable::Come4, 5);
    Calcs.ShowStats();
    const int32_t rail = Calcs.Rail;
    Calcs.ShowRtnToRail("52*10,40*5,52*10");
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLineOdds).Value, 0);
    EXPECT_EQ(Calcs.Zone(ZoneTable::Come4).Value, 0);
    EXPECT_TRUE(Calcs.Zone(ZoneTable::PassLineOdds).LastChip.isNull());
    EXPECT_EQ(Calcs.Rail, rail + 30);
    ASSERT_EQ(Screen.Flights.size(), 3u);
    EXPECT_EQ(Screen.Flights[0], (RecordingScreen::Flight{false, 378, 472, true}));
    EXPECT_FALSE(Screen.Flights[2].HadChip); // the second flight of 52 carries no chip
}

// TakeDown empties the value but keeps the zone's Type string. It asks for a flight to the house
// and books no loss, so the stake counts back into the rail (1000).
TEST_F(ReturnsTest, HouseCollectionEmptiesTheZoneAndBooksNothing) {
    Bet(ZoneTable::Field, 10);
    Calcs.Zone(ZoneTable::Field).Type = "BET";
    Calcs.TakeDown(ZoneTable::Field);
    EXPECT_EQ(Calcs.Zone(ZoneTable::Field).Value, 0);
    EXPECT_EQ(Calcs.Zone(ZoneTable::Field).Type, "BET"); // the kind is never cleared
    EXPECT_EQ(Screen.Flights.back(), (RecordingScreen::Flight{true, 378, 328, true}));
    EXPECT_EQ(Calcs.Rail, 1000); // the caller books losses first; TakeDown alone returns it
}

// RtnPlaceBet logs the number and amount and empties the zone. The rail goes from 988 after
// ShowStats back to 1000.
TEST_F(ReturnsTest, PlaceBetReturnedOnANewPointLogsAndGoesToTheRail) {
    Bet(ZoneTable::Place6, 12);
    Calcs.ShowStats();
    Calcs.RtnPlaceBet(ZoneTable::Place6, 6, 12);
    EXPECT_EQ(Calcs.Log.Newest(), "Place Bet 6 $12 Returned to Rail.");
    EXPECT_EQ(Calcs.Zone(ZoneTable::Place6).Value, 0);
    EXPECT_EQ(Calcs.Rail, 1000);
}

} // namespace

namespace {

class MovesTest : public TableFixture {};

// The token reads point, target zone, dollars. The box is emptied and the $10 already on zone 42
// is replaced by 25, not added to. The last chip moves with the money, and one chip path is
// recorded.
TEST_F(MovesTest, ComeBetLeavesTheBoxAndReplacesTheNumbersDollars) {
    Bet(ZoneTable::ComeBox, 25);
    Bet(ZoneTable::Come6, 10); // a flat bet still on the 6 is replaced, not added to
    Calcs.MoveComeBet("6,42,25");
    EXPECT_EQ(Calcs.Zone(ZoneTable::ComeBox).Value, 0);
    EXPECT_TRUE(Calcs.Zone(ZoneTable::ComeBox).LastChip.isNull());
    EXPECT_EQ(Calcs.Zone(ZoneTable::Come6).Value, 25);
    EXPECT_FALSE(Calcs.Zone(ZoneTable::Come6).LastChip.isNull());
    EXPECT_EQ(Calcs.Log.Newest(), "Come Bet moved to Point 6");
    ASSERT_EQ(Screen.ChipPaths.size(), 1u);
    EXPECT_EQ(Screen.ChipPaths[0].size(), 48u);
}

// The same token layout moves a bet off the don't come bar onto the 10.
TEST_F(MovesTest, DontComeBetMovesFromTheBar) {
    Bet(ZoneTable::DontComeBar, 5);
    Calcs.MoveDontComeBet("10,51,5");
    EXPECT_EQ(Calcs.Zone(ZoneTable::DontComeBar).Value, 0);
    EXPECT_EQ(Calcs.Zone(ZoneTable::DontCome10).Value, 5);
    EXPECT_EQ(Calcs.Log.Newest(), "Dont Come Bet moved to Point 10");
    EXPECT_EQ(Screen.ChipPaths.at(0).size(), 37u);
}

// Tokens with a missing part, non-numbers, or a target zone the mover does not handle are ignored.
// No money moves, nothing is logged and no path is flown; the last call gives a come zone to the
// don't come mover.
TEST_F(MovesTest, EmptyOrForeignTokensChangeNothing) {
    Bet(ZoneTable::ComeBox, 5);
    for (const char* token : {"", "6,42", "6,52,5", "6,46,5", "x,y,z"})
        Calcs.MoveComeBet(token);
    Calcs.MoveDontComeBet("6,42,5");
    EXPECT_EQ(Calcs.Zone(ZoneTable::ComeBox).Value, 5);
    EXPECT_EQ(Calcs.Log.Count(), 0u);
    EXPECT_TRUE(Screen.ChipPaths.empty());
}

// The chip flies first and is then booked into its zone with Type "BET", replacing "PRESET". The
// statistics then count it on the table, and the layout is redrawn once.
TEST_F(MovesTest, ChipFromTheRailIsBookedAsABetAfterItsFlight) {
    DragChip chip;
    chip.ChipImg = Screen.ChipFace(15);
    chip.ChipX = 342;
    chip.ChipY = 520;
    chip.ChipVal = 15;
    chip.Zone = ZoneTable::PassLine;
    chip.Type = "PRESET";
    Calcs.MoveFromRail(chip);
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLine).Value, 15);
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLine).Type, "BET");
    EXPECT_EQ(Screen.ChipPaths.at(0).size(), 10u);
    EXPECT_EQ(Calcs.OnTable, 15);
    EXPECT_EQ(Screen.Redraws, 1);
}

} // namespace

namespace {

// Looks at the zones at the moment a flight is asked for.
class ZoneWatchingScreen : public RecordingScreen {
public:
    // Look reads the zone of each pair in order, so each flight appends one value per watched
    // zone.
    std::vector<std::pair<int32_t, int32_t>> Watched; // zone, dollars at each flight
    std::vector<int32_t> SeenAtFlight;
    void Look() {
        for (auto [zone, dollars] : Watched)
            SeenAtFlight.push_back(CalcsModule::Shared().Zone(zone).Value);
    }
    // Each override records the zones before forwarding, so the base class still logs the flight
    // for other checks.
    void FlyChipToRail(const QImage& chip, int32_t x, int32_t y) override {
        Look();
        RecordingScreen::FlyChipToRail(chip, x, y);
    }
    void FlyChipToHouse(const QImage& chip, int32_t x, int32_t y) override {
        Look();
        RecordingScreen::FlyChipToHouse(chip, x, y);
    }
    void FlyChip(const QImage& chip, const FlightPath::Frames& frames) override {
        Look();
        RecordingScreen::FlyChip(chip, frames);
    }
};

// The watcher is attached after the fixture's own setup so the module sends its flights to it.
class FlightStateTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Calcs.AttachScreen(&Watcher);
    }
    ZoneWatchingScreen Watcher;
};

// Watched zones are read in the order 5, 3, 4, 42, 1, giving five values per flight and four
// flights in all.
TEST_F(FlightStateTest, ZonesAreEmptiedBeforeAFlightAndBookedOnlyAfterIt) {
    Bet(ZoneTable::Place4, 10);
    Bet(ZoneTable::Field, 5);
    Bet(ZoneTable::ComeBox, 25);
    Watcher.Watched = {{5, 0}, {3, 0}, {4, 0}, {42, 0}, {1, 0}};
    Calcs.ShowRtnBet(ZoneTable::Place4); // to the rail
    Calcs.TakeDown(ZoneTable::Field);    // to the house
    Calcs.MoveComeBet("6,42,25");
    DragChip chip;
    chip.ChipX = 342;
    chip.ChipY = 520;
    chip.ChipVal = 15;
    chip.Zone = ZoneTable::PassLine;
    // This chip carries no image; only its value, position and target matter for the booking
    // order.
    Calcs.MoveFromRail(chip);
    // Each flight saw its source already empty and its target not yet booked.
    const std::vector<int32_t> expected = {
        0, 5, 25, 0,  0, // rail flight: zone 5 empty
        0, 0, 25, 0,  0, // house flight: zone 3 empty
        0, 0, 0,  0,  0, // come move: box empty, the 6 not yet booked
        0, 0, 0,  25, 0, // chip from the rail: pass line not yet booked
    };
    EXPECT_EQ(Watcher.SeenAtFlight, expected);
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLine).Value, 15);
    EXPECT_EQ(Calcs.Zone(ZoneTable::Come6).Value, 25);
}

} // namespace
