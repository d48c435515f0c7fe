/*
 * Settles the six place bets from a fixed table of number, zone and odds text, and maps a point
 * number to its place zone for the come-out wrap-up. A bet counts as bought only when the snapshot
 * set that number's BUY flag, which exists for 4, 5, 9 and 10 only.
 */
#include "PlaceBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

namespace {

struct PlaceRow {
    int32_t Number;
    int32_t Zone;
    const char* Odds;    // "9 to 5"
    const char* BuyOdds; // "2 to 1"; nullptr: never bought
};

const PlaceRow Places[] = {
    {4, ZoneTable::Place4, "9 to 5", "2 to 1"}, {5, ZoneTable::Place5, "7 to 5", "3 to 2"},
    {6, ZoneTable::Place6, "7 to 6", nullptr},  {8, ZoneTable::Place8, "7 to 6", nullptr},
    {9, ZoneTable::Place9, "7 to 5", "3 to 2"}, {10, ZoneTable::Place10, "9 to 5", "2 to 1"},
};

bool Bought(const StakeSnapshot& s, int32_t number) {
    switch (number) {
    case 4:
        return s.Buy4;
    case 5:
        return s.Buy5;
    case 9:
        return s.Buy9;
    case 10:
        return s.Buy10;
    default:
        return false; // Place 6 and Place 8 have no BUY flag
    }
}

} // namespace

int32_t PlaceBets::ZoneOf(int32_t number) {
    for (const PlaceRow& p : Places) {
        if (p.Number == number)
            return p.Zone;
    }
    // Any number outside the table gives NoZone, which WrapUp checks before returning a stake.
    return ZoneTable::NoZone;
}

void PlaceBets::Settle() {
    if (!r.Calcs.PointEstablished)
        return;
    const int32_t roll = r.Roll();
    for (const PlaceRow& p : Places) {
        const int32_t stake = r.Stake(p.Zone);
        if (stake <= 0)
            continue;
        const QString name = "Place " + r.Num(p.Number);
        if (roll == 7) {
            r.AddLosses(stake);
            r.Begin(name + " Loser. Loss: $-" + r.Num(stake));
            r.Post();
            r.Collect(p.Zone);
        } else if (roll == p.Number) {
            // A plain 6 pays 7 to 6, so a 12 stake wins 14. A bought 4 with a 20 stake wins 40
            // less a 2 vig, which is 38. The winner stays on its zone.
            const bool bought = Bought(r.Stakes(), p.Number);
            const int32_t payout = Payouts::PlaceWin(p.Number, stake, bought);
            r.AddWinnings(payout);
            if (bought)
                r.Begin(name + " Winner (-5% BUY) at " + QLatin1String(p.BuyOdds) + ". Payout: $" +
                        r.Num(payout));
            else
                r.Begin(name + " Winner at " + QLatin1String(p.Odds) + ". Payout: $" +
                        r.Num(payout));
            r.Post();
            r.Flash(p.Zone);
        }
    }
}
