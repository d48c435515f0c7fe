/*
 * Holds the per-roll settlement state. Start clears the lists, the move tokens and the game
 * state's stake copies. TakeSnapshot then reads every zone's stake and BUY type once, and the bet
 * classes settle against that snapshot. AddWinnings and AddLosses accumulate the totals in
 * CalcsModule.
 */
#include "SettlementRound.h"

#include "Money.h"
#include "ZoneTable.h"

void SettlementRound::Start() {
    Calcs.WinList.clear();
    Calcs.RtnToRailList.clear();
    Calcs.ComeBetToken.clear();
    Calcs.DontComeBetToken.clear();
    // This is captured before ComeOut can set PointEstablished, so WrapUp can recognise a come-out
    // roll that set the point.
    PointWasOn = Calcs.PointEstablished;
    Calcs.PassLineOdds = 0;
    Calcs.DontPassOdds = 0;
    Calcs.Place4 = 0;
    Calcs.Place5 = 0;
    Calcs.Place6 = 0;
    Calcs.Place8 = 0;
    Calcs.Place9 = 0;
    Calcs.Place10 = 0;
    mStakes = StakeSnapshot{};
}

void SettlementRound::TakeSnapshot() {
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const auto& record = Calcs.Zones[zone];
        if (record) {
            // Only zones that Holds accepts are added to the snapshot; the rest stay at zero
            // there, though their BUY type is still read.
            if (StakeSnapshot::Holds(zone))
                mStakes.Stakes[zone] = Money::Add(mStakes.Stakes[zone], record->Value);
            if (record->Type == QLatin1String("BUY")) {
                switch (zone) {
                case ZoneTable::Place4:
                    mStakes.Buy4 = true;
                    break;
                case ZoneTable::Place5:
                    mStakes.Buy5 = true;
                    break;
                case ZoneTable::Place9:
                    mStakes.Buy9 = true;
                    break;
                case ZoneTable::Place10:
                    mStakes.Buy10 = true;
                    break;
                default:
                    break;
                }
            }
        }
        // The clock yields once per zone, whether the zone is empty or not.
        Calcs.Clock().Yield();
    }
    // The game state's own copies of the snapshot. Only the snapshot is read
    // when bets are settled: these copies are rewritten by every statistics refresh.
    Calcs.PassLineOdds = mStakes[ZoneTable::PassLineOdds];
    Calcs.DontPassOdds = mStakes[ZoneTable::DontPassOdds];
    Calcs.Place4 = mStakes[ZoneTable::Place4];
    Calcs.Place5 = mStakes[ZoneTable::Place5];
    Calcs.Place6 = mStakes[ZoneTable::Place6];
    Calcs.Place8 = mStakes[ZoneTable::Place8];
    Calcs.Place9 = mStakes[ZoneTable::Place9];
    Calcs.Place10 = mStakes[ZoneTable::Place10];
}

void SettlementRound::AddWinnings(int64_t dollars) {
    Calcs.Winnings = Money::Add(Calcs.Winnings, dollars);
}

void SettlementRound::AddLosses(int64_t dollars) {
    Calcs.Losses = Money::Add(Calcs.Losses, dollars);
}
