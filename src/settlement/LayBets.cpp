/*
 * Settles the six lay bets in ZoneTable::Numbers order. A 7 books the net after commission and
 * leaves the bet on its zone, and the bet's own number collects it. For example, a 40 lay on the 4
 * grosses 20, pays 1 in vig and nets 19.
 */
#include "LayBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

void LayBets::Settle() {
    const int32_t roll = r.Roll();
    for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
        const int32_t number = ZoneTable::Numbers[i];
        const int32_t zone = ZoneTable::Lay4 + static_cast<int32_t>(i);
        const int32_t stake = r.Stake(zone);
        if (stake <= 0)
            continue;
        const QString name = "Lay " + r.Num(number);
        if (roll == 7) {
            r.Flash(zone);
            const Payouts::LayResult win = Payouts::LayWin(number, stake);
            r.AddWinnings(win.Net); // may be negative: the commission is charged even above the win
            r.Begin(name + " Winner $" + r.Num(win.Gross) + ", Less $" + r.Num(win.Vig) +
                    " 5% Vig, net $" + r.Num(win.Net));
            r.Post();
        } else if (roll == number) {
            r.AddLosses(stake);
            r.Collect(zone);
            r.Begin(name + " Loser $-" + r.Num(stake));
            r.Post();
        }
    }
}
