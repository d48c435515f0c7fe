// The settlement's frame: order of sounds, pauses, log lines and chip flights; the snapshot; the
// hand-over texts; the point state; the wrap-up.
#include "SettlementFixture.h"
#include "ZoneTable.h"

#include <limits>
#include <tuple>

namespace {

class SettlementFrame : public SettlementFixture {
protected:
    void SetUp() override {
        SettlementFixture::SetUp();
        Calcs.RollSpeed = 5; // a pause of 4 units is 80 ticks of 600 microseconds
    }
    // The snapshot yields once per zone.
    static constexpr long long SnapshotYields = 59;
    static constexpr long long PauseTicks = 4 * 2 * 2 * (10 - 5);

    int IndexOf(const QString& event) const {
        return static_cast<int>(Screen.Events.indexOf(event));
    }
};

// ---------------------------------------------------------------- the seven-out

TEST_F(SettlementFrame, SevenOutMessageShowsTheOddsStakeOfTheSnapshot) {
    Bet(ZoneTable::PassLine, 10);
    Bet(ZoneTable::PassLineOdds, 20);
    SetPoint(4);
    Settle(3, 4);
    // A literal reading of CalcsModule.PassLineOdds after zone 52 is collected would give "$-0".
    EXPECT_EQ(Calcs.Log.Newest(0), "Pass Line Loss: $-10, plus $-20 Odds");
    EXPECT_EQ(Calcs.Losses, 30);
    // Zone 52 goes to the house before zone 1, and both before the next bet.
    ASSERT_EQ(Screen.Flights.size(), 2u);
    EXPECT_TRUE(Screen.Flights[0].ToHouse);
    EXPECT_EQ(Screen.Flights[0].X, 400 - 22);
    EXPECT_EQ(Screen.Flights[0].Y, 494 - 22);
    EXPECT_EQ(Screen.Flights[1].Y, 452 - 22);
    EXPECT_TRUE(Calcs.SevenOut);
    EXPECT_FALSE(Calcs.PointMade);
    EXPECT_FALSE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.Point, 4);
    EXPECT_EQ(Calcs.SevensOut, 1);
}

TEST_F(SettlementFrame, SevenOutCallComesAfterTheSevenOutLineWithItsPause) {
    LoadAllSounds();
    Bet(ZoneTable::DontPass, 10);
    SetPoint(6);
    Settle(3, 4);
    EXPECT_EQ(Screen.Sounds, QStringList{"7Out.wav"});
    const int sevenOut = IndexOf("log:Seven Out. No 6");
    const int call = IndexOf("sound:7Out.wav");
    const int payout = IndexOf("log:Dont Pass Payout: $10");
    ASSERT_GE(sevenOut, 0);
    EXPECT_LT(sevenOut, call);
    EXPECT_LT(call, payout);
    EXPECT_GE(Clock.Yields - SnapshotYields, PauseTicks);
    EXPECT_LE(Clock.Yields - SnapshotYields, PauseTicks + 2);
}

TEST_F(SettlementFrame, SevenOutCallThatWasNeverLoadedIsSkippedButThePauseIsTaken) {
    Calcs.AudioOn = true; // no sound loaded
    SetPoint(6);
    Settle(3, 4);
    EXPECT_TRUE(Screen.Sounds.isEmpty());
    EXPECT_GE(Clock.Yields - SnapshotYields, PauseTicks);
}

TEST_F(SettlementFrame, SoundOffPlaysNothingAndNeverPauses) {
    LoadAllSounds();
    Calcs.AudioOn = false;
    for (auto [point, d1, d2] : {std::tuple{6, 3, 4}, {6, 3, 3}, {0, 3, 4}, {0, 1, 1}, {8, 4, 4}}) {
        SetPoint(point);
        const long long before = Clock.Yields;
        Settle(d1, d2);
        EXPECT_EQ(Clock.Yields - before, SnapshotYields);
    }
    EXPECT_TRUE(Screen.Sounds.isEmpty());
}

// ---------------------------------------------------------------- the point made

TEST_F(SettlementFrame, PointMadeCallComesBeforeThePassLineIsPaid) {
    LoadAllSounds();
    Bet(ZoneTable::PassLine, 10);
    SetPoint(4);
    Settle(1, 3);
    EXPECT_EQ(Screen.Sounds, QStringList{"4WinnerEasy.wav"});
    EXPECT_LT(IndexOf("log:Point 4 Made"), IndexOf("sound:4WinnerEasy.wav"));
    EXPECT_LT(IndexOf("sound:4WinnerEasy.wav"), IndexOf("log:Payout: $10 for Pass Line bet"));
    EXPECT_GE(Clock.Yields - SnapshotYields, PauseTicks);
    EXPECT_EQ(Calcs.PointsMade, 1);
    EXPECT_TRUE(Calcs.PointMade);
    EXPECT_FALSE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.Point, 4);
}

TEST_F(SettlementFrame, PointMadeTheHardWayCallsHard) {
    LoadAllSounds();
    SetPoint(4);
    Settle(2, 2);
    EXPECT_EQ(Screen.Sounds, QStringList{"4WinnerHard.wav"});
    EXPECT_EQ(Calcs.PointsMade, 1); // counted with no line bet on the table
}

TEST_F(SettlementFrame, PointRollsCallTheirNumberWithoutPause) {
    LoadAllSounds();
    SetPoint(6);
    Settle(4, 4);
    EXPECT_EQ(Screen.Sounds, QStringList{"8Hard8.wav"});
    EXPECT_EQ(Clock.Yields, SnapshotYields);
    Settle(5, 6);
    EXPECT_EQ(Screen.Sounds, (QStringList{"8Hard8.wav", "11Yo11.wav"}));
    EXPECT_TRUE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.Point, 6);
}

// ---------------------------------------------------------------- the come-out

TEST_F(SettlementFrame, ComeOutCallsPrecedeEveryBet) {
    LoadAllSounds();
    Bet(ZoneTable::Field, 10);
    Settle(2, 2);
    EXPECT_EQ(Screen.Sounds, QStringList{"4Hard4.wav"});
    EXPECT_LT(IndexOf("sound:4Hard4.wav"), IndexOf("log:Point of 4 Established"));
    EXPECT_EQ(Clock.Yields, SnapshotYields);
    EXPECT_TRUE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.Point, 4);
    EXPECT_FALSE(Calcs.PointMade);
    EXPECT_FALSE(Calcs.SevenOut);
}

TEST_F(SettlementFrame, ComeOutSevenPlaysItsCallWithNoBetOnTheTable) {
    LoadAllSounds();
    Settle(3, 4);
    EXPECT_EQ(Screen.Sounds, QStringList{"7FLW7.wav"});
    EXPECT_EQ(Clock.Yields, SnapshotYields);
    EXPECT_EQ(Calcs.Log.Count(), 0u);
}

TEST_F(SettlementFrame, ComeOutSevenCallComesBeforeThePassLineIsPaid) {
    LoadAllSounds();
    Bet(ZoneTable::PassLine, 10);
    Settle(6, 1);
    EXPECT_LT(IndexOf("sound:7FLW7.wav"), IndexOf("log:Front Line Winner 7 Payout: $10"));
}

TEST_F(SettlementFrame, ComeOutElevenPlaysOnlyTheYoCall) {
    LoadAllSounds();
    Settle(5, 6);
    EXPECT_EQ(Screen.Sounds, QStringList{"11Yo11.wav"});
}

// ---------------------------------------------------------------- order of flights and lines

TEST_F(SettlementFrame, PlaceAndOneRollLossLinesComeBeforeTheirChipsLeave) {
    Bet(ZoneTable::Place4, 5);
    Bet(ZoneTable::Any7, 5);
    SetPoint(6);
    Settle(3, 4);
    const int placeLine = IndexOf("log:Place 4 Loser. Loss: $-5");
    const int placeChip = IndexOf("house:240,152");
    EXPECT_LT(placeLine, placeChip);
    Bet(ZoneTable::AnyCraps, 5);
    SetPoint(6);
    Screen.Events.clear();
    Settle(3, 4);
    EXPECT_LT(IndexOf("log:Any Craps Loser. Loss: $-5"), IndexOf("house:80,428"));
}

TEST_F(SettlementFrame, ComeLossChipsLeaveBeforeTheirLine) {
    Bet(ZoneTable::Come4, 10);
    Bet(ZoneTable::ComeOdds4, 20);
    SetPoint(8);
    Settle(3, 4);
    const int line = IndexOf("log:Come 4 Loser $-10, plus $-20 Odds.");
    EXPECT_LT(IndexOf("house:218,106"), line);
    EXPECT_LT(IndexOf("house:264,106"), line);
}

TEST_F(SettlementFrame, DontPassOddsLeaveBeforeTheLossLineAndTheFlatBetAfterIt) {
    Bet(ZoneTable::DontPass, 10);
    Bet(ZoneTable::DontPassOdds, 20);
    SetPoint(9);
    Settle(4, 5);
    const int line = IndexOf("log:Loss: $-10 for Dont Pass Bet, plus $-20 Odds");
    EXPECT_LT(IndexOf("house:424,384"), line);
    EXPECT_GT(IndexOf("house:378,384"), line);
}

// A loss is booked before the house collects it, so no statistics refresh in between shows the
// lost dollars back on the rail.
TEST_F(SettlementFrame, RailNeverShowsLostDollarsWhileTheHouseCollects) {
    for (int32_t zone : {5, 12, 16, 40, 27, 41, 28, 49, 36, 54})
        Bet(zone, 30);
    SetPoint(8);
    Calcs.ShowStats();
    const int32_t railBefore = Calcs.Rail;
    Screen.Stats.clear();
    Settle(4, 4); // hard 8: point made, Dont Come 8 and its odds lose
    Settle(3, 4); // now a come-out 7: the rest lose or win
    ASSERT_FALSE(Screen.Stats.empty());
    const int32_t won = Calcs.Winnings;
    for (const StatsFigures& f : Screen.Stats)
        EXPECT_LE(f.Rail, railBefore + won);
}

TEST_F(SettlementFrame, ComeAndDontComeLossesAreBookedBeforeTheirCollection) {
    Bet(ZoneTable::Come6, 12);
    Bet(ZoneTable::ComeOdds6, 10);
    Bet(ZoneTable::DontCome4, 10);
    Bet(ZoneTable::DontComeOdds4, 20);
    SetPoint(8);
    Calcs.ShowStats();
    const int32_t railBefore = Calcs.Rail;
    Screen.Stats.clear();
    Settle(2, 4); // Come 6 wins (returns later), nothing collected
    Settle(1, 3); // Dont Come 4 and its odds lose
    for (const StatsFigures& f : Screen.Stats)
        EXPECT_LE(f.Rail, railBefore + Calcs.Winnings);
    EXPECT_EQ(Calcs.Losses, 30);
}

// ---------------------------------------------------------------- hand-over texts and snapshot

TEST_F(SettlementFrame, EveryRollEmptiesTheHandOverTexts) {
    Bet(ZoneTable::ComeBox, 5);
    Bet(ZoneTable::DontComeBar, 5);
    Bet(ZoneTable::Field, 10);
    Bet(ZoneTable::PassLineOdds, 10);
    Bet(ZoneTable::PassLine, 10);
    SetPoint(4);
    Settle(1, 3); // fills all four
    EXPECT_FALSE(Calcs.WinList.isEmpty());
    EXPECT_FALSE(Calcs.RtnToRailList.isEmpty());
    EXPECT_FALSE(Calcs.ComeBetToken.isEmpty());
    EXPECT_FALSE(Calcs.DontComeBetToken.isEmpty());
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone)
        Calcs.Zone(zone).Value = 0;
    Settle(3, 3);
    EXPECT_TRUE(Calcs.WinList.isEmpty());
    EXPECT_TRUE(Calcs.RtnToRailList.isEmpty());
    EXPECT_TRUE(Calcs.ComeBetToken.isEmpty());
    EXPECT_TRUE(Calcs.DontComeBetToken.isEmpty());
}

TEST_F(SettlementFrame, TheStakeCopiesHoldTheSnapshotUntilARefresh) {
    Bet(ZoneTable::PassLineOdds, 20);
    Bet(ZoneTable::DontPassOdds, 12);
    Bet(ZoneTable::Place6, 18);
    SetPoint(6);
    Settle(5, 5);
    EXPECT_EQ(Calcs.PassLineOdds, 20);
    EXPECT_EQ(Calcs.DontPassOdds, 12);
    EXPECT_EQ(Calcs.Place6, 18);
    EXPECT_EQ(Calcs.Place4, 0);
}

TEST_F(SettlementFrame, WinningBetsKeepTheirStake) {
    Bet(ZoneTable::Field, 10);
    Settle(1, 2);
    EXPECT_EQ(Calcs.WinList, "3");
    EXPECT_EQ(Calcs.Zone(ZoneTable::Field).Value, 10);
}

TEST_F(SettlementFrame, ZonesOutsideTheSnapshotAreNeverSettled) {
    Bet(ZoneTable::CAndECrapsUpper,
        5); // the canvas never books here; if it did, nothing would read it
    Bet(ZoneTable::CAndEElevenUpper, 5);
    Settle(1, 1);
    Settle(5, 6);
    EXPECT_EQ(Calcs.Winnings, 0);
    EXPECT_EQ(Calcs.Losses, 0);
    EXPECT_EQ(Calcs.Zone(ZoneTable::CAndECrapsUpper).Value, 5);
    EXPECT_EQ(Calcs.Zone(ZoneTable::CAndEElevenUpper).Value, 5);
}

TEST_F(SettlementFrame, OddsWithoutTheirLineBetAreLeftAlone) {
    Bet(ZoneTable::PassLineOdds, 20);
    Bet(ZoneTable::DontPassOdds, 30);
    SetPoint(5);
    Settle(2, 3);
    SetPoint(5);
    Settle(3, 4);
    EXPECT_EQ(Calcs.Winnings, 0);
    EXPECT_EQ(Calcs.Losses, 0);
    EXPECT_TRUE(Calcs.RtnToRailList.isEmpty());
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLineOdds).Value, 20);
    EXPECT_EQ(Calcs.Zone(ZoneTable::DontPassOdds).Value, 30);
}

// ---------------------------------------------------------------- wrap-up

TEST_F(SettlementFrame, APointOnAfterTheRollHidesThePlacard) {
    Screen.PlacardVisible = true;
    Settle(2, 4); // sets the point
    EXPECT_FALSE(Screen.PlacardVisible);
    Screen.PlacardVisible = true;
    Settle(1, 2); // the point stays on
    EXPECT_FALSE(Screen.PlacardVisible);
    Screen.PlacardVisible = true;
    Settle(3, 3); // the point is made: the placard is left as it was
    EXPECT_TRUE(Screen.PlacardVisible);
}

TEST_F(SettlementFrame, ComeOutTakeDownRunsAfterEveryBetIsSettled) {
    Bet(ZoneTable::Place6, 30);
    Bet(ZoneTable::Lay10, 10);
    Bet(ZoneTable::Field, 10);
    Settle(2, 4);
    const QStringList lines = {Calcs.Log.Newest(0), Calcs.Log.Newest(1)};
    EXPECT_EQ(lines[0], "Place Bet 6 $30 Returned to Rail.");
    EXPECT_EQ(lines[1], "Field Bet Loser 6 Loss: $-10");
    EXPECT_EQ(Calcs.Zone(ZoneTable::Place6).Value, 0);
    EXPECT_EQ(Screen.Flights.back().ToHouse, false);
    // The place bet's dollars are on the rail at once.
    EXPECT_EQ(Calcs.Rail, 1000 - 10 - 10);
}

TEST_F(SettlementFrame, ComeOutRollSettingThePointStillSettlesAsAComeOut) {
    // The come-out flag stays true after this roll has set the point: the come odds do not work.
    Bet(ZoneTable::Come10, 10);
    Bet(ZoneTable::ComeOdds10, 10);
    Settle(4, 6);
    EXPECT_TRUE(Calcs.PointEstablished);
    EXPECT_EQ(Calcs.WinList, "45");
    EXPECT_EQ(Calcs.Winnings, 10);
}

// ---------------------------------------------------------------- 64-bit products

TEST_F(SettlementFrame, HugeStakesSaturateTheTotals) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    Bet(ZoneTable::Horn2, max); // Horn 2 pays 30 to 1
    Bet(ZoneTable::Field, max); // the field pays double on a 2
    Settle(1, 1);
    EXPECT_EQ(Calcs.Winnings, max);
    EXPECT_EQ(Calcs.Log.Newest(0), "Horn 2 Winner. Payout: $" + QString::number(max));
    Bet(ZoneTable::Lay4, max);
    Bet(ZoneTable::Lay6, max);
    Calcs.Winnings = 0;
    Settle(3, 4);
    // The lay bets settle before the one-roll bets: the Lay 6 win comes before the Horn 2 loss.
    EXPECT_EQ(Calcs.Log.Newest(1),
              "Lay 6 Winner $1789569705, Less $89478485 5% Vig, net $1700091220");
    EXPECT_EQ(Calcs.Winnings, max);
    EXPECT_EQ(Calcs.Losses, max);
}

} // namespace
