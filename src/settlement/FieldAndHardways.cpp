/*
 * Settles the field bet and the four hardways from the round's stakes. A winner is paid and left
 * on its zone, and a loser is posted before its zone is collected. Hardways reads the dice from
 * CalcsModule to tell a hard number from an easy one.
 */
#include "FieldAndHardways.h"

#include "Payouts.h"
#include "ZoneTable.h"

namespace {

struct Hardway {
    int32_t Zone;
    int32_t Number;
    int32_t Multiplier;
};

const Hardway Hardways[] = {{ZoneTable::Hard6, 6, 9},
                            {ZoneTable::Hard8, 8, 9},
                            {ZoneTable::Hard4, 4, 7},
                            {ZoneTable::Hard10, 10, 7}};

} // namespace

void FieldAndHardways::Field() {
    const int32_t stake = r.Stake(ZoneTable::Field);
    if (stake <= 0)
        return;
    const int32_t roll = r.Roll();
    switch (roll) {
    case 2:
    case 3:
    case 4:
    case 9:
    case 10:
    case 11:
    case 12: {
        // A 2 pays double, a 12 pays triple and every other winning total pays even money. A stake
        // of 10 pays 20 on a 2, 30 on a 12 and 10 on a 9.
        const int32_t payout = Payouts::Times(stake, roll == 2 ? 2 : roll == 12 ? 3 : 1);
        r.AddWinnings(payout);
        r.Begin("Field Bet Winner " + r.Num(roll) + " Payout: $" + r.Num(payout));
        r.Post();
        r.Flash(ZoneTable::Field);
        break;
    }
    default:
        r.AddLosses(stake);
        r.Begin("Field Bet Loser " + r.Num(roll) + " Loss: $-" + r.Num(stake));
        r.Post();
        r.Collect(ZoneTable::Field);
        break;
    }
}

void FieldAndHardways::Hardways() {
    const int32_t roll = r.Roll();
    for (const Hardway& h : ::Hardways) {
        const int32_t stake = r.Stake(h.Zone);
        if (stake <= 0)
            continue;
        if (roll != 7 && roll != h.Number)
            continue;
        const QString name = "Hard " + r.Num(h.Number);
        const int32_t half = h.Number / 2;
        // Only both dice at half the number win. An 8 rolled as 4 and 4 pays 9 times the stake,
        // while an 8 rolled as 5 and 3 loses it.
        if (roll == h.Number && r.Calcs.Die1Val == half && r.Calcs.Die2Val == half) {
            const int32_t payout = Payouts::Times(stake, h.Multiplier);
            r.AddWinnings(payout);
            r.Begin(name + " Winner. Payout: $" + r.Num(payout));
            r.Post();
            r.Flash(h.Zone);
        } else {
            r.AddLosses(stake);
            r.Begin(name + " Loser. Loss: $-" + r.Num(stake));
            r.Post();
            r.Collect(h.Zone);
        }
    }
}
