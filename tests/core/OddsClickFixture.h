#pragma once

#include "TableFixture.h"
#include "ZoneTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

// A click of an odds button on the table a case lays out: the point, the odds options, the
// bankroll and the bets before the click; what each zone holds after it.
class OddsClickFixture : public TableFixture {
protected:
    // A point of 0 is coming out.
    void LayOut(int32_t point, bool standardOdds, int32_t flatLimit, int32_t bankRoll,
                const std::map<int32_t, int32_t>& bets) {
        Calcs.PointEstablished = point != 0;
        Calcs.Point = point;
        Calcs.StdOdds = standardOdds;
        Calcs.FreeOddsLimit = flatLimit;
        Calcs.BankRoll = bankRoll;
        for (auto [zone, dollars] : bets)
            Bet(zone, dollars);
        Calcs.ShowStats();
    }

    // The screen's timeline without the table's recompositions, which these cases leave out.
    QStringList Timeline() const {
        QStringList events = Screen.Events;
        events.removeAll("redraw");
        return events;
    }

    // Every zone holds what `left` gives it, the others nothing; returns the dollars on the
    // table.
    int64_t ExpectZonesHold(const std::map<int32_t, int32_t>& left) {
        int64_t onTable = 0;
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            const auto found = left.find(zone);
            const int32_t expected = found == left.end() ? 0 : found->second;
            EXPECT_EQ(Calcs.Zone(zone).Value, expected) << "zone " << zone;
            onTable += expected;
        }
        return onTable;
    }
};

// The message of a rail that cannot cover the odds, ending with the amount and the bet.
inline QString RailShort(const char* amountAndBet) {
    return QString("message:There is not enough money in the Rail \rto make a $") + amountAndBet;
}
