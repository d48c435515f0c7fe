#include "SettlementRound.h"

#include "Money.h"
#include "ZoneTable.h"

void SettlementRound::Start() {
    Calcs.WinList.clear();
    Calcs.RtnToRailList.clear();
    Calcs.ComeBetToken.clear();
    Calcs.DontComeBetToken.clear();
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
            if (StakeSnapshot::Holds(zone))
                mStakes.Stakes[zone] = Money::Add(mStakes.Stakes[zone], record->Value);
            if (record->Type == QLatin1String("BUY")) {
                switch (zone) {
                case 5:
                    mStakes.Buy4 = true;
                    break;
                case 6:
                    mStakes.Buy5 = true;
                    break;
                case 9:
                    mStakes.Buy9 = true;
                    break;
                case 10:
                    mStakes.Buy10 = true;
                    break;
                default:
                    break;
                }
            }
        }
        Calcs.Clock().Yield();
    }
    // The game state's own copies of the snapshot. Only the snapshot is read
    // when bets are settled: these copies are rewritten by every statistics refresh.
    Calcs.PassLineOdds = mStakes[52];
    Calcs.DontPassOdds = mStakes[53];
    Calcs.Place4 = mStakes[5];
    Calcs.Place5 = mStakes[6];
    Calcs.Place6 = mStakes[7];
    Calcs.Place8 = mStakes[8];
    Calcs.Place9 = mStakes[9];
    Calcs.Place10 = mStakes[10];
}

void SettlementRound::AddWinnings(int64_t dollars) {
    Calcs.Winnings = Money::Add(Calcs.Winnings, dollars);
}

void SettlementRound::AddLosses(int64_t dollars) {
    Calcs.Losses = Money::Add(Calcs.Losses, dollars);
}
