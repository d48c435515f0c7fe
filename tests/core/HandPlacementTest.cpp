/*
 * Drives HandPlacement::Drop through a table of drops, one per zone rule. Each case sets the point
 * and the auto-buy flag, lays the earlier bets and drops one chip. It then compares the refusal
 * box, the log lines, the order of screen events, the placard, every zone's dollars and type, and
 * the rail and statistics. A booked drop must take exactly the chip's amount off the rail and add
 * the same total to the zones, while a refused one must leave rail, stats and status alone.
 * Smaller tests cover a drop off the layout, the rail check and the preset amount field.
 */
#include "HandPlacement.h"

#include "TableFixture.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Type defaults to "BET" so cases can write {10} for a plain bet; the defaulted == compares
// dollars and type together.
struct Stake {
    int32_t Dollars = 0;
    QString Type = "BET";
    bool operator==(const Stake&) const = default;
};

// Lets gtest print a mismatched stake as dollars and type instead of raw bytes.
void PrintTo(const Stake& s, std::ostream* os) {
    *os << s.Dollars << " " << s.Type.toStdString();
}

// One drop scenario. After lists only the zones the drop changes. Every other zone is expected to
// keep its Before stake, or to hold 0 with an empty type if it appears in neither map.
struct DropCase {
    const char* Name;
    int32_t Point; // 0: coming out
    std::map<int32_t, Stake> Before;
    int32_t Zone;
    int32_t Amount;
    QString Type;
    QString Refusal; // empty: booked
    QStringList Log; // lines written, oldest first
    std::map<int32_t, Stake> After;
    // These trailing fields have defaults, so cases only spell them out when auto-buy is off or
    // the placard is expected.
    bool AutoBuy = true;
    bool Placard = false; // the come-odds placard shows after the drop
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.Name;
}

class DropTest : public TableFixture, public ::testing::WithParamInterface<DropCase> {
protected:
    // Makes a fresh 44x44 blue image on each call; QImage compares by pixels, so LastChip can be
    // checked against another call's result.
    QImage BuyMarker() const {
        QImage marker(44, 44, QImage::Format_ARGB32);
        marker.fill(Qt::blue);
        return marker;
    }
};

TEST_P(DropTest, RefusesOrBooksAsTheZoneAllows) {
    const DropCase& c = GetParam();
    // A zero point means coming out, so PointEstablished is derived from Point rather than set per
    // case.
    Calcs.PointEstablished = c.Point != 0;
    Calcs.Point = c.Point;
    Calcs.PutBuyAuto = c.AutoBuy;
    for (const auto& [zone, stake] : c.Before)
        Bet(zone, stake.Dollars, stake.Type.toLatin1().constData());
    // Stats are shown before the baseline is taken, so the booked branch can demand growth and the
    // refused branch no change.
    Calcs.ShowStats();
    const int32_t railBefore = Calcs.Rail;
    const auto statsBefore = Screen.Stats.size();
    // Sentinel status: a booked drop must overwrite it, and a refused one must leave it.
    Screen.Status = "before";

    const bool booked = HandPlacement(Calcs).Drop(c.Zone, c.Amount, c.Type, BuyMarker());

    EXPECT_EQ(booked, c.Refusal.isEmpty());
    EXPECT_EQ(Screen.Messages, c.Refusal.isEmpty() ? QStringList() : QStringList{c.Refusal});
    EXPECT_EQ(Screen.Log, c.Log);
    EXPECT_EQ(Screen.Redraws, 1); // the table is recomposed once, whatever happened
    // ... after the booking's lines or the refusal's box: a refused chip stays where it was
    // dropped while its message is read.
    QStringList events;
    for (const QString& line : c.Log)
        events << "log:" + line;
    if (!c.Refusal.isEmpty())
        events << "message:" + c.Refusal;
    events << "redraw";
    EXPECT_EQ(Screen.Events, events);
    EXPECT_EQ(Screen.PlacardVisible, c.Placard);
    int64_t added = 0;
    // Walks every zone, not just the ones the case names, so a drop that puts money in an
    // unexpected zone fails here.
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const auto after = c.After.find(zone);
        const auto before = c.Before.find(zone);
        const Stake expected = after != c.After.end()     ? after->second
                               : before != c.Before.end() ? before->second
                                                          : Stake{0, ""};
        const ZoneObj& z = Calcs.Zone(zone);
        EXPECT_EQ((Stake{z.Value, z.Type}), expected) << "zone " << zone;
        if (z.Type == "BUY" && z.Value > 0) {
            EXPECT_EQ(z.LastChip, BuyMarker()) << "zone " << zone;
        }
        // Sums the change over all zones. A drop that books on another zone (Dont Pass with a
        // point goes to 53, C&E Craps goes from 23 to 24) still adds up to the chip exactly once.
        added += z.Value - (before != c.Before.end() ? before->second.Dollars : 0);
    }
    if (booked) {
        // The statistics follow the new money on the table; the rail pays for the chip.
        EXPECT_GT(Screen.Stats.size(), statsBefore);
        // A BUY marker has Amount 0, so a booked marker leaves the rail where it was.
        EXPECT_EQ(Calcs.Rail, railBefore - c.Amount);
        EXPECT_EQ(added, c.Amount);
        EXPECT_NE(Screen.Status, "before");
    } else {
        EXPECT_EQ(Screen.Stats.size(), statsBefore);
        EXPECT_EQ(Calcs.Rail, railBefore);
        EXPECT_EQ(Screen.Status, "before");
    }
}

const QString BuyPlaceOnly = "The BUY marker is only placed on Place Number Bets.";
// Builds the log line a BUY marker writes for the named zone.
const QString BuyLine(const char* zone) {
    return QString(zone) + ": Added BUY marker (5% vig for True Odds).";
}

// Pass Line Odds on $10 with $40 already on is refused for $25 more at the $50 limit. C&E Eleven
// dropped on zone 25 adds $1 to the $2 in zone 26, making $3. A plain $5 on a BUY-marked Place 5
// gives $15 typed BET. Place 4 at $20 plus $5 reaches $25 and is marked unless AutoBuy is off. An
// explicit marker on Place 10 holding $30 writes its line twice.
INSTANTIATE_TEST_SUITE_P(
    Zones, DropTest,
    ::testing::Values(
        DropCase{"PassLineComingOut",
                 0,
                 {},
                 1,
                 5,
                 "BET",
                 "",
                 {"Pass Line: Added $5 Bet."},
                 {{1, {5, "BET"}}}},
        DropCase{"PassLineWithAPoint",
                 6,
                 {},
                 1,
                 5,
                 "BET",
                 "No Pass Line bets after the Point is Established.",
                 {},
                 {}},
        DropCase{"PassLineOddsComingOut",
                 0,
                 {{1, {10}}},
                 52,
                 5,
                 "BET",
                 "Pass Line Odds bet are made AFTER the Point is Established.",
                 {},
                 {}},
        DropCase{"PassLineOddsWithAPoint",
                 6,
                 {{1, {10}}},
                 52,
                 25,
                 "BET",
                 "",
                 {"Pass Line Odds: Added $25 Bet."},
                 {{52, {25, "BET"}}}},
        DropCase{"PassLineOddsOverTheLimit",
                 6,
                 {{1, {10}}, {52, {40}}},
                 52,
                 25,
                 "BET",
                 "$50 Odds limit of 5X surpassed on Pass Line bet of $10",
                 {},
                 {}},
        DropCase{"DontPassComingOut",
                 0,
                 {},
                 2,
                 5,
                 "BET",
                 "",
                 {"Dont Pass: Added $5 Bet."},
                 {{2, {5, "BET"}}}},
        DropCase{"DontPassWithAPointIsLayOdds",
                 4,
                 {{2, {10}}},
                 2,
                 25,
                 "BET",
                 "",
                 {"Dont Pass Odds: Added $25 Bet."},
                 {{53, {25, "BET"}}}},
        DropCase{"LayOddsOverTheLimit",
                 4,
                 {{2, {10}}, {53, {50}}},
                 2,
                 25,
                 "BET",
                 "Dont Pass 4 Odds limit of Win 3X $30 surpassed on Dont Pass bet of $10",
                 {},
                 {}},
        DropCase{"NoNewDontPassWithAPoint",
                 4,
                 {},
                 2,
                 5,
                 "BET",
                 "Making a Dont Pass bet after the Point is Established is not allowed.",
                 {},
                 {}},
        DropCase{"UpperCAndECraps",
                 0,
                 {},
                 23,
                 1,
                 "BET",
                 "",
                 {"C&E Craps: Added $1 Bet."},
                 {{24, {1, "BET"}}}},
        DropCase{"UpperCAndEEleven",
                 5,
                 {{26, {2}}},
                 25,
                 1,
                 "BET",
                 "",
                 {"C&E Eleven: Added $1 Bet."},
                 {{26, {3, "BET"}}}},
        DropCase{"PresetCoinOnTheField",
                 0,
                 {},
                 3,
                 150,
                 "PRESET",
                 "",
                 {"Field Bet: Added $150 Bet."},
                 {{3, {150, "PRESET"}}}},
        DropCase{"SmallHornIsBookedHere",
                 0,
                 {},
                 22,
                 1,
                 "BET",
                 "",
                 {"Horn Bet: Added $1 Bet."},
                 {{22, {1, "BET"}}}},
        DropCase{"LayBetAnyTime",
                 9,
                 {},
                 59,
                 25,
                 "BET",
                 "",
                 {"Lay 10: Added $25 Bet."},
                 {{59, {25, "BET"}}}},
        // Odds on the come-out bring up the come-odds placard.
        DropCase{"ComeOddsComingOut",
                 0,
                 {{45, {10}}},
                 32,
                 25,
                 "BET",
                 "",
                 {"Come 10 Odds: Added $25 Bet."},
                 {{32, {25, "BET"}}},
                 true,
                 true},
        DropCase{"ComeOddsWithoutAComeBet",
                 8,
                 {},
                 29,
                 5,
                 "BET",
                 "No Come 6 bet to put Odds behind.",
                 {},
                 {}},
        DropCase{"DontComeOddsOverTheLimit",
                 0,
                 {{47, {10}}, {34, {60}}},
                 34,
                 1,
                 "BET",
                 "Dont Come 5 Odds limit of Win 4X $40 surpassed on Dont Pass bet of $10",
                 {},
                 {}},
        // The BUY marker's own tests come before the point's.
        DropCase{"BuyOnPlace8",
                 0,
                 {{8, {12}}},
                 8,
                 0,
                 "BUY",
                 "The BUY marker is never placed on the Place 6 or 8.",
                 {},
                 {}},
        // Place 6 and 8 are refused as such, also when they hold no bet.
        DropCase{"BuyOnEmptyPlace6",
                 0,
                 {},
                 7,
                 0,
                 "BUY",
                 "The BUY marker is never placed on the Place 6 or 8.",
                 {},
                 {}},
        DropCase{"BuyOnEmptyPlace9",
                 0,
                 {},
                 9,
                 0,
                 "BUY",
                 "The BUY marker is only placed on existing Place Number Bets.",
                 {},
                 {}},
        DropCase{"BuyOnTheField", 0, {}, 3, 0, "BUY", BuyPlaceOnly, {}, {}},
        DropCase{"BuyOnThePassLineWithAPoint", 6, {{1, {10}}}, 1, 0, "BUY", BuyPlaceOnly, {}, {}},
        DropCase{"BuyOnPlace5",
                 6,
                 {{6, {10}}},
                 6,
                 0,
                 "BUY",
                 "",
                 {BuyLine("Place 5")},
                 {{6, {10, "BUY"}}}},
        DropCase{"PlainChipTakesTheMarkerOff",
                 6,
                 {{6, {10, "BUY"}}},
                 6,
                 5,
                 "BET",
                 "",
                 {"Place 5: Added $5 Bet."},
                 {{6, {15, "BET"}}}},
        // Place 4 and 10 at $25 or more are marked after the booking, logged on top of it.
        DropCase{"AutomaticMarkerOnPlace4",
                 0,
                 {{5, {20}}},
                 5,
                 5,
                 "BET",
                 "",
                 {"Place 4: Added $5 Bet.", BuyLine("Place 4")},
                 {{5, {25, "BUY"}}}},
        DropCase{"NoAutomaticMarkerWhenOff",
                 0,
                 {{5, {20}}},
                 5,
                 5,
                 "BET",
                 "",
                 {"Place 4: Added $5 Bet."},
                 {{5, {25, "BET"}}},
                 false},
        DropCase{"NoAutomaticMarkerBelow25",
                 0,
                 {{5, {15}}},
                 5,
                 5,
                 "BET",
                 "",
                 {"Place 4: Added $5 Bet."},
                 {{5, {20, "BET"}}}},
        DropCase{"AutomaticMarkerOnAnEmptyPlace10",
                 0,
                 {},
                 10,
                 25,
                 "BET",
                 "",
                 {"Place 10: Added $25 Bet.", BuyLine("Place 10")},
                 {{10, {25, "BUY"}}}},
        DropCase{"MarkerOnPlace10IsLoggedTwice",
                 0,
                 {{10, {30}}},
                 10,
                 0,
                 "BUY",
                 "",
                 {BuyLine("Place 10"), BuyLine("Place 10")},
                 {{10, {30, "BUY"}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

class DropOffTheLayoutTest : public TableFixture {};

// Zone 0 is off the layout: Drop returns false and only recomposes the table, with no message, log
// line, stats change or stake change.
TEST_F(DropOffTheLayoutTest, RecomposesTheTableAndNothingElse) {
    Bet(ZoneTable::PassLine, 10);
    Calcs.ShowStats();
    const auto stats = Screen.Stats.size();
    EXPECT_FALSE(HandPlacement(Calcs).Drop(0, 5, "BET", QImage()));
    EXPECT_EQ(Screen.Redraws, 1);
    EXPECT_TRUE(Screen.Messages.isEmpty());
    EXPECT_TRUE(Screen.Log.isEmpty());
    EXPECT_EQ(Screen.Stats.size(), stats);
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLine).Value, 10);
}

struct RailCase {
    const char* Name;
    int32_t Rail;
    int32_t Amount;
    const char* Refusal; // nullptr: picked up
};

void PrintTo(const RailCase& c, std::ostream* os) {
    *os << c.Name;
}

class RailTest : public ::testing::TestWithParam<RailCase> {};

// RailRefusal gives no value when the rail covers the amount. A rail of 0 or less is worded as No
// Money, and an amount of 0 passes on an empty rail but not on a negative one.
TEST_P(RailTest, ThePickUpNeedsTheMoneyOnTheRail) {
    const RailCase& c = GetParam();
    const auto refusal = HandPlacement::RailRefusal(c.Rail, c.Amount);
    // Expected refusals are written with \n and turned into \r before comparing, since the refusal
    // text breaks lines with carriage returns.
    if (c.Refusal)
        EXPECT_EQ(refusal, std::optional<QString>(QString(c.Refusal).replace('\n', QChar(u'\r'))));
    else
        EXPECT_FALSE(refusal.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rail, RailTest,
    ::testing::Values(
        RailCase{"ExactlyEnough", 5, 5, nullptr},
        RailCase{"NothingLeft", 0, 1, "There is only No Money available to Bet.\n See Cashier."},
        RailCase{"TooLittle", 20, 25, "There is only $20 available to Bet.\n See Cashier."},
        RailCase{"OneDollarShort", 4, 5, "There is only $4 available to Bet.\n See Cashier."},
        RailCase{"BuyMarkerOnAnEmptyRail", 0, 0, nullptr},
        RailCase{"BuyMarkerOnANegativeRail", -1, 0,
                 "There is only No Money available to Bet.\n See Cashier."}),
    [](const auto& info) { return std::string(info.param.Name); });

// PresetAmount reads the preset field's digits as dollars; leading zeros fall away and an empty
// field gives 0.
TEST(PresetAmountTest, TheFieldsDigitsOrNothing) {
    EXPECT_EQ(HandPlacement::PresetAmount("150"), 150);
    EXPECT_EQ(HandPlacement::PresetAmount("007"), 7);
    EXPECT_EQ(HandPlacement::PresetAmount("0"), 0);
    EXPECT_EQ(HandPlacement::PresetAmount(""), 0);
}

} // namespace
