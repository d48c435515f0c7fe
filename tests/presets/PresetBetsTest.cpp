/*
 * Drives PresetBets::Lay for each of the five preset patterns through a table of cases and judges
 * it from outside. Each case sets preset amounts, bets already on zones, the rail, the point and
 * the buy option. The test then compares the timeline recorded by LayingScreen, with sounds and
 * redraws left out. On a refusal it checks that no zone changed and no statistics were refreshed.
 * Otherwise it checks each named zone's amount, type and chip face, checks that every other zone
 * is as it was, and expects the rail lowered by the net dollars laid.
 */
#include "PresetBets.h"

#include "TableFixture.h"
#include "TableGeometry.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// A carriage return, joining the two parts of each two-part message the way the expected strings
// below are built.
const QChar CR(13);
// The largest rail and amount, used by the cases that check that sums beyond 32 bits do not wrap.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// Names the zones the chips fly from and to, so a timeline reads "rail:5", "fly:5"; a chip's
// face carries its amount in its one pixel, so the zone's picture shows which chip landed.
class LayingScreen : public RecordingScreen {
public:
    // Holds the shared calculations so each zone's chip spot can be read when naming flights.
    explicit LayingScreen(CalcsModule& calcs) : mCalcs(calcs) {}

    // The base records the event first. It is then replaced by "rail:N" when the destination
    // equals zone N's chip corner, so a chip returned to the rail shows which zone it left. With
    // no match, the base's event stays.
    void FlyChipToRail(const QImage& chip, int32_t x, int32_t y) override {
        RecordingScreen::FlyChipToRail(chip, x, y);
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            if (Corner(zone) == std::pair(x, y))
                Events.back() = QString("rail:%1").arg(zone);
        }
    }
    void FlyChip(const QImage& chip, const FlightPath::Frames& frames) override {
        RecordingScreen::FlyChip(chip, frames);
        // Only a flight from the rail point to the zone's chip spot names the zone.
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            const auto [x, y] = Corner(zone);
            // Rebuilds the path a chip takes from the fixed rail point to this zone's corner and
            // compares it frame for frame with the one flown; any other path keeps the base
            // class's event.
            if (frames ==
                FlightPath::FromRail(TableGeometry::RailFlightX, TableGeometry::ChipRow, x, y))
                Events.back() = QString("fly:%1").arg(zone);
        }
    }
    // Stores the amount as the one pixel's 32-bit ARGB value, so 10 becomes 0x0000000A; the round
    // trip through uint32_t and back keeps even Max32 intact.
    QImage ChipFace(int32_t amount) override {
        QImage face(1, 1, QImage::Format_ARGB32);
        face.setPixel(0, 0, static_cast<uint32_t>(amount));
        return face;
    }
    // Reads the amount back; a null image gives -1, so a zone with no chip face never matches an
    // amount of zero or more.
    static int32_t FaceAmount(const QImage& face) {
        return face.isNull() ? -1 : static_cast<int32_t>(face.pixel(0, 0));
    }

private:
    // Top-left corner of the chip box around the zone's spot, 22 pixels up and left: a spot at
    // 300, 200 gives 278, 178.
    std::pair<int32_t, int32_t> Corner(int32_t zone) const {
        return {mCalcs.Zone(zone).SpotX - 22, mCalcs.Zone(zone).SpotY - 22};
    }
    CalcsModule& mCalcs;
};

using Amount = int32_t GameState::*;

// A bet as the cases write it: its dollars and the zone type, plain BET unless written as BUY.
struct Stake {
    int32_t Dollars;
    const char* Type = "BET";
};

struct LayCase {
    const char* Name;
    // Returns the pattern to lay; the static PresetPattern accessors below fit this form.
    const PresetPattern& (*Pattern)();
    // Preset amounts to set before laying, each as a GameState member and its dollars.
    std::vector<std::pair<Amount, int32_t>> Presets;
    std::map<int32_t, Stake> Before; // zone -> bet already there
    // What the rail must show once the starting bets are on the table.
    int32_t RailBefore;
    bool PointOn = false;
    bool BuyAuto = true;
    // Expected: the timeline of messages, log lines and flights, and the zones that changed.
    QStringList Events;
    // An empty After marks a case that must be refused.
    std::map<int32_t, Stake> After; // zones not named keep what they held
};

void PrintTo(const LayCase& c, std::ostream* os) {
    *os << c.Name;
}

class PresetLayTest : public TableFixture, public ::testing::WithParamInterface<LayCase> {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Routes what Lay shows into the recording screen, so the timeline holds its flights,
        // messages and log lines.
        Calcs.AttachScreen(&Laying);
        // A plain yellow picture that a BUY zone's last chip must equal, unlike the one-pixel
        // faces of plain bets.
        Buy.fill(Qt::yellow);
    }

    LayingScreen Laying{Calcs};
    QImage Buy{44, 44, QImage::Format_ARGB32};
};

TEST_P(PresetLayTest, LaysThePatternOrRefusesWithNothingChanged) {
    const LayCase& c = GetParam();
    // Writes each preset amount through its member pointer into the shared state.
    for (auto [amount, dollars] : c.Presets)
        Calcs.*amount = dollars;
    int32_t onTable = 0;
    for (auto [zone, stake] : c.Before) {
        Calcs.Zone(zone).Value = stake.Dollars;
        Calcs.Zone(zone).Type = stake.Type;
        // Starting bets get the one-pixel face of their amount, just like laid ones.
        Calcs.Zone(zone).LastChip = Laying.ChipFace(stake.Dollars);
        onTable += stake.Dollars;
    }
    // The bankroll counts the rail plus every starting bet, so ShowStats yields a rail of
    // RailBefore, as the next assertion checks. For example, a $10 bet with RailBefore 5 gives a
    // bankroll of 15 and a rail of 5.
    Calcs.BankRoll = c.RailBefore + onTable;
    Calcs.PointEstablished = c.PointOn;
    Calcs.Point = c.PointOn ? 8 : 0;
    Calcs.PutBuyAuto = c.BuyAuto;
    Calcs.ShowStats();
    ASSERT_EQ(Calcs.Rail, c.RailBefore);
    // Copy taken after setup, so a refusal can be checked against every zone as it was.
    const auto zonesBefore = Calcs.Zones;
    // Drops the statistics refresh from setup, so only refreshes made by Lay are counted.
    Laying.Stats.clear();

    const bool laid = PresetBets(Calcs, Buy).Lay(c.Pattern());

    QStringList events;
    // Sounds and redraws are left out, so the timeline holds only messages, log lines and flights,
    // in the order Lay made them.
    for (const QString& e : Laying.Events) {
        if (!e.startsWith("sound:") && e != "redraw")
            events << e;
    }
    EXPECT_EQ(events, c.Events);
    // A pattern counts as laid exactly when the case expects changed zones.
    EXPECT_EQ(laid, !c.After.empty());
    if (!laid) {
        EXPECT_EQ(Calcs.Zones, zonesBefore) << "a refusal changes no zone";
        EXPECT_TRUE(Laying.Stats.empty()) << "nor refreshes the statistics";
        return;
    }
    int32_t laidDollars = 0;
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const auto after = c.After.find(zone);
        if (after == c.After.end()) {
            EXPECT_EQ(Calcs.Zone(zone), *zonesBefore[zone]) << "zone " << zone << " untouched";
            continue;
        }
        const ZoneObj& z = Calcs.Zone(zone);
        EXPECT_EQ(z.Value, after->second.Dollars) << "zone " << zone;
        EXPECT_EQ(z.Type, after->second.Type) << "zone " << zone;
        // A bought zone must carry the Buy picture passed to PresetBets; any other laid zone must
        // carry the face of its own amount.
        if (z.Type == "BUY")
            EXPECT_EQ(z.LastChip, Buy) << "zone " << zone;
        else
            EXPECT_EQ(LayingScreen::FaceAmount(z.LastChip), z.Value) << "zone " << zone;
        const auto before = c.Before.find(zone);
        // Net dollars leaving the rail: replacing a $5 pass line bet with $10 adds 5, since the
        // old chip goes back to the rail before the new one flies.
        laidDollars += z.Value - (before == c.Before.end() ? 0 : before->second.Dollars);
    }
    EXPECT_EQ(Calcs.Rail, c.RailBefore - laidDollars);
    // The last statistics refresh must already show the lowered rail.
    EXPECT_EQ(Laying.Stats.back().Rail, Calcs.Rail) << "the money panel shows the new rail";
}

using G = GameState;
// Addresses of the five static pattern accessors, in the form LayCase::Pattern takes.
const auto PassLine = &PresetPattern::PassLine;
const auto DontPass = &PresetPattern::DontPass;
const auto Place = &PresetPattern::Place;
const auto Hardways = &PresetPattern::Hardways;
const auto OneRoll = &PresetPattern::OneRoll;

// The expected message when the rail cannot cover the pattern, built from PresetBets::RailMessage
// for the rail the case starts with.
QString Rail(int32_t dollars) {
    return "message:" + PresetBets::RailMessage(dollars);
}
// Shown instead of the rail message when the rail is empty, as the $0 case expects.
const QString NoMoney =
    QStringLiteral("message:There is only No Money available to Bet.") + CR + " See Cashier.";
// Each no-amount message pairs the refusal with how to set an amount up, the two parts joined by
// CR.
const QString NoPassLine =
    QStringLiteral("message:There is no Preset Pass Line Bet amount setup.") + CR +
    "After dismissing this message, Right-Click on the Preset Pass Line "
    "button to setup an amount.";
const QString NoDontPass =
    QStringLiteral("message:There is no Preset Dont Pass Bet amount setup.") + CR +
    "After dismissing this message, Right-Click on the Preset Dont Pass "
    "button to setup an amount.";
const QString NoPlace =
    QStringLiteral("message:There are no Preset Place Bet amounts setup.") + CR +
    "After dismissing this message, Right-Click on the Preset Place button to setup amounts.";
const QString NoHardway =
    QStringLiteral("message:There are no Preset Hardway Bet amounts setup.") + CR +
    "After dismissing this message, Right-Click on the Preset Hardway button to setup amounts.";
const QString NoOneRoll =
    QStringLiteral("message:There are no Preset One Roll Bet amounts setup.") + CR +
    "After dismissing this message, Right-Click on the Preset One Roll button to setup amounts.";

// The cases are grouped by button and probe edges. A rail exactly equal to the pattern lays it,
// and one dollar short refuses all of it. A bet being replaced does not count toward the rail.
// With a point on, the line buttons refuse, while place, hardways and one-roll still lay. Place 4
// and 10 are bought at $25 or more, only with the buy option on, and a bought bet replaced by $20
// ends plain. Numbers without an amount keep their bet. Hardways lay 4, 6, 8, 10. Negative amounts
// are skipped and never lower the sum. Max32 plus 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PresetLayTest,
    ::testing::Values(
        // ---- the line buttons
        LayCase{"PassLineWithAPointOnShowsOnlyThePointMessage",
                PassLine,
                {},
                {},
                1000,
                true,
                true,
                {"message:Point Established. No Pass Line Bet."},
                {}},
        LayCase{"DontPassWithAPointOnIsRefusedLikeThePassLine",
                DontPass,
                {{&G::Preset2Amt, 10}},
                {},
                1000,
                true,
                true,
                {"message:Point Established. No Dont Pass Bet."},
                {}},
        LayCase{"PassLineWithoutAnAmount", PassLine, {}, {}, 1000, false, true, {NoPassLine}, {}},
        LayCase{"DontPassWithANegativeAmount",
                DontPass,
                {{&G::Preset2Amt, -10}},
                {},
                1000,
                false,
                true,
                {NoDontPass},
                {}},
        LayCase{"PassLineWithTheRailExactlyEqualEmptiesTheRail",
                PassLine,
                {{&G::Preset1Amt, 10}},
                {},
                10,
                false,
                true,
                {"fly:1", "log:Pass Line: Made a $10 Bet"},
                {{1, {10}}}},
        LayCase{"PassLineWithTheRailOneShort",
                PassLine,
                {{&G::Preset1Amt, 10}},
                {},
                9,
                false,
                true,
                {Rail(9)},
                {}},
        LayCase{"PassLineWithAnEmptyRail",
                PassLine,
                {{&G::Preset1Amt, 10}},
                {},
                0,
                false,
                true,
                {NoMoney},
                {}},
        LayCase{"PassLineRefusedThoughTheReplacedBetWouldCoverIt",
                PassLine,
                {{&G::Preset1Amt, 10}},
                {{1, {10}}},
                5,
                false,
                true,
                {Rail(5)},
                {}},
        LayCase{
            "PassLineReplacesTheBetOnTheZone",
            PassLine,
            {{&G::Preset1Amt, 10}},
            {{1, {5}}},
            100,
            false,
            true,
            {"log:Replacing $5 Pass Line Bet", "rail:1", "fly:1", "log:Pass Line: Made a $10 Bet"},
            {{1, {10}}}},
        LayCase{
            "DontPassReplacesEvenTheSameAmount",
            DontPass,
            {{&G::Preset2Amt, 15}},
            {{2, {15}}},
            15,
            false,
            true,
            {"log:Replacing $15 Dont Pass Bet", "rail:2", "fly:2", "log:Dont Pass: Made a $15 Bet"},
            {{2, {15}}}},
        // ---- the place button
        LayCase{"PlaceWithoutAmounts", Place, {}, {}, 1000, false, true, {NoPlace}, {}},
        LayCase{"PlaceReplacesThenBuysFourAndTenWithAPointOn",
                Place,
                {{&G::Preset3_4Amt, 30}, {&G::Preset3_10Amt, 30}},
                {{5, {10}}},
                60,
                true,
                true,
                {"log:Replacing $10 Place 4 Bet", "rail:5", "fly:5", "log:Place 4: Made a $30 Bet",
                 "log:Place 4: Added BUY marker (5% vig for True Odds).", "fly:10",
                 "log:Place 10: Made a $30 Bet",
                 "log:Place 10: Added BUY marker (5% vig for True Odds)."},
                {{5, {30, "BUY"}}, {10, {30, "BUY"}}}},
        LayCase{"PlaceBuysFromTwentyFiveNotTwentyFour",
                Place,
                {{&G::Preset3_4Amt, 24}, {&G::Preset3_10Amt, 25}},
                {},
                1000,
                false,
                true,
                {"fly:5", "log:Place 4: Made a $24 Bet", "fly:10", "log:Place 10: Made a $25 Bet",
                 "log:Place 10: Added BUY marker (5% vig for True Odds)."},
                {{5, {24}}, {10, {25, "BUY"}}}},
        LayCase{
            "PlaceBuysNothingWithTheOptionOff",
            Place,
            {{&G::Preset3_4Amt, 100}, {&G::Preset3_10Amt, 100}},
            {},
            1000,
            false,
            false,
            {"fly:5", "log:Place 4: Made a $100 Bet", "fly:10", "log:Place 10: Made a $100 Bet"},
            {{5, {100}}, {10, {100}}}},
        LayCase{"PlaceNeverBuysFiveToNineAndAReplacedBoughtBetEndsPlain",
                Place,
                {{&G::Preset3_5Amt, 25},
                 {&G::Preset3_6Amt, 30},
                 {&G::Preset3_8Amt, 30},
                 {&G::Preset3_9Amt, 25},
                 {&G::Preset3_10Amt, 20}},
                {{7, {12}}, {10, {50, "BUY"}}},
                130,
                false,
                true,
                {"fly:6", "log:Place 5: Made a $25 Bet", "log:Replacing $12 Place 6 Bet", "rail:7",
                 "fly:7", "log:Place 6: Made a $30 Bet", "fly:8", "log:Place 8: Made a $30 Bet",
                 "fly:9", "log:Place 9: Made a $25 Bet", "log:Replacing $50 Place 10 Bet",
                 "rail:10", "fly:10", "log:Place 10: Made a $20 Bet"},
                {{6, {25}}, {7, {30}}, {8, {30}}, {9, {25}}, {10, {20}}}},
        LayCase{"PlaceLeavesTheBetOfANumberWithoutAnAmount",
                Place,
                {{&G::Preset3_8Amt, 18}},
                {{7, {12}}},
                18,
                false,
                true,
                {"fly:8", "log:Place 8: Made a $18 Bet"},
                {{8, {18}}}},
        LayCase{"PlaceRefusedWhenTheSumIsOneAboveTheRail",
                Place,
                {{&G::Preset3_5Amt, 10}, {&G::Preset3_9Amt, 10}},
                {{6, {10}}},
                19,
                false,
                true,
                {Rail(19)},
                {}},
        // ---- the hardways button
        LayCase{"HardwaysWithoutAmounts", Hardways, {}, {}, 1000, false, true, {NoHardway}, {}},
        LayCase{"HardwaysLayFourSixEightTenWithTheRailExactlyEqual",
                Hardways,
                {{&G::Preset4_4Amt, 1},
                 {&G::Preset4_6Amt, 2},
                 {&G::Preset4_8Amt, 3},
                 {&G::Preset4_10Amt, 4}},
                {},
                10,
                true,
                true,
                {"fly:14", "log:Hard 4: Made a $1 Bet", "fly:12", "log:Hard 6: Made a $2 Bet",
                 "fly:13", "log:Hard 8: Made a $3 Bet", "fly:15", "log:Hard 10: Made a $4 Bet"},
                {{14, {1}}, {12, {2}}, {13, {3}}, {15, {4}}}},
        LayCase{"HardwaysOneShortLayNone",
                Hardways,
                {{&G::Preset4_4Amt, 5}, {&G::Preset4_10Amt, 5}},
                {},
                9,
                false,
                true,
                {Rail(9)},
                {}},
        LayCase{"HardwaysReplaceHardSixAndLeaveHardEight",
                Hardways,
                {{&G::Preset4_6Amt, 10}},
                {{12, {10}}, {13, {5}}},
                10,
                false,
                true,
                {"log:Replacing $10 Hard 6 Bet", "rail:12", "fly:12", "log:Hard 6: Made a $10 Bet"},
                {{12, {10}}}},
        // ---- the one-roll button
        LayCase{"OneRollWithoutAmounts", OneRoll, {}, {}, 1000, false, true, {NoOneRoll}, {}},
        LayCase{"OneRollLaysAllSevenInOrderHornBetOfTwoIncluded",
                OneRoll,
                {{&G::Preset5_1Amt, 5},
                 {&G::Preset5_2Amt, 5},
                 {&G::Preset5_3Amt, 1},
                 {&G::Preset5_4Amt, 1},
                 {&G::Preset5_5Amt, 1},
                 {&G::Preset5_6Amt, 1},
                 {&G::Preset5_7Amt, 2}},
                {},
                1000,
                false,
                true,
                {"fly:16", "log:Any 7: Made a $5 Bet", "fly:17", "log:Any Craps: Made a $5 Bet",
                 "fly:18", "log:Horn 2: Made a $1 Bet", "fly:19", "log:Horn 12: Made a $1 Bet",
                 "fly:20", "log:Horn 3: Made a $1 Bet", "fly:21", "log:Horn 11: Made a $1 Bet",
                 "fly:22", "log:Horn Bet: Made a $2 Bet"},
                {{16, {5}}, {17, {5}}, {18, {1}}, {19, {1}}, {20, {1}}, {21, {1}}, {22, {2}}}},
        LayCase{"OneRollReplacesTheHornBetWithItsOwnLabel",
                OneRoll,
                {{&G::Preset5_7Amt, 4}},
                {{22, {8}}, {18, {3}}},
                4,
                true,
                true,
                {"log:Replacing $8 Horn Bet", "rail:22", "fly:22", "log:Horn Bet: Made a $4 Bet"},
                {{22, {4}}}},
        // ---- amounts from a hand-edited settings file
        LayCase{"ANegativeAmountDoesNotLetThePatternPassTheRail",
                Place,
                {{&G::Preset3_4Amt, -100}, {&G::Preset3_5Amt, 120}},
                {},
                50,
                false,
                true,
                {Rail(50)},
                {}},
        LayCase{"ANegativeAmountDoesNotBlockTheOthers",
                Hardways,
                {{&G::Preset4_4Amt, -50}, {&G::Preset4_6Amt, 10}},
                {},
                10,
                false,
                true,
                {"fly:12", "log:Hard 6: Made a $10 Bet"},
                {{12, {10}}}},
        LayCase{"ASumBeyondThirtyTwoBitsDoesNotWrapPastTheChecks",
                OneRoll,
                {{&G::Preset5_1Amt, Max32}, {&G::Preset5_2Amt, 1}},
                {},
                Max32,
                false,
                true,
                {Rail(Max32)},
                {}},
        LayCase{"AnAmountAsLargeAsTheRailIsLaid",
                PassLine,
                {{&G::Preset1Amt, Max32}},
                {},
                Max32,
                false,
                true,
                {"fly:1", QString("log:Pass Line: Made a $%1 Bet").arg(Max32)},
                {{1, {Max32}}}}),
    [](const ::testing::TestParamInfo<LayCase>& info) { return std::string(info.param.Name); });

} // namespace
