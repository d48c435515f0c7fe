/*
 * Settles the don't come bets already on their numbers and the Dont Come bar against the round's
 * roll. OnTheirNumbers pairs each flat zone with its odds zone OddsOffset below it. BetSettlement
 * calls it before InTheBar.
 */
#include "DontComeBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

void DontComeBets::OnTheirNumbers() {
    CalcsModule& c = r.Calcs;
    const int32_t roll = r.Roll();
    // On a come-out roll with the come odds off, don't come odds neither win nor lose.
    const bool oddsWork = !r.ComeOutRoll || c.ComeBetOddsOn;
    for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
        const int32_t number = ZoneTable::Numbers[i];
        const int32_t zone = ZoneTable::DontCome4 + static_cast<int32_t>(i);
        const int32_t oddsZone = zone - ZoneTable::OddsOffset;
        const int32_t flat = r.Stake(zone);
        if (flat <= 0)
            continue;
        const QString num = r.Num(number);
        const int32_t odds = c.GetZoneDollars(oddsZone); // read live, at this number's turn
        int32_t oddsToReturn = 0;

        if (roll == 7) {
            r.Flash(zone);
            r.Begin("Dont Come " + num + " Winner $" + r.Num(flat));
            // On a 7 the odds go back to the rail whether or not they were paid. For example, odds
            // of 30 on the 4 pay 30 × 1 ÷ 2 = 15, and odds of 10 on the 9 pay 6, since 6.67
            // truncates to 6.
            const int32_t oddsPayout = oddsWork ? Payouts::LayOdds(number, odds) : 0;
            oddsToReturn = odds;
            if (oddsPayout > 0) {
                r.Flash(oddsZone);
                r.Extend(", plus $" + r.Num(oddsPayout) + " Odds payout.");
            }
            r.Post();
            r.AddWinnings(int64_t{flat} + oddsPayout);
            // The flat's win is booked and the flat itself is put on the rail list, so after a 7
            // nothing is left on the number.
            r.Return(zone, flat);
            r.Note("Dont Come Bet " + num + " $" + r.Num(flat) + " Returned to Rail.");
        } else if (roll == number) {
            // Losses are booked before the house collects, so the rail never shows the lost
            // dollars in between.
            r.AddLosses(flat);
            r.Collect(zone);
            r.Begin("Dont Come " + num + " Loser $-" + r.Num(flat));
            // With the odds off on a come-out roll, the flat is lost but the odds are handed back
            // instead of collected.
            if (!oddsWork) {
                oddsToReturn = odds;
            } else if (odds > 0) {
                r.AddLosses(odds);
                r.Collect(oddsZone);
                r.Extend(", plus $-" + r.Num(odds) + " Odds.");
            }
            r.Post();
        }

        if (oddsToReturn > 0) {
            r.Return(oddsZone, oddsToReturn);
            r.Note("Dont Come Bet " + num + " Odds $" + r.Num(oddsToReturn) + " Returned to Rail.");
        }
    }
}

void DontComeBets::InTheBar() {
    const int32_t bar = r.Stake(ZoneTable::DontComeBar);
    if (bar <= 0)
        return;
    const int32_t roll = r.Roll();
    switch (roll) {
    case 2:
    case 3:
        r.AddWinnings(bar);
        r.Begin("Dont Come Winner. Payout: $" + r.Num(bar));
        r.Post();
        r.Flash(ZoneTable::DontComeBar);
        break;
    case 7:
    case 11:
        r.AddLosses(bar);
        r.Collect(ZoneTable::DontComeBar);
        r.Begin("Dont Come Loser. Loss: $-" + r.Num(bar));
        r.Post();
        break;
    case 12:
        break; // barred: the bet stands
    default:
        // Only the entry equal to the roll writes the token, moving the whole bar stake onto that
        // number's don't come zone. Any other total leaves DontComeBetToken as Start cleared it.
        for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
            if (ZoneTable::Numbers[i] == roll)
                r.Calcs.DontComeBetToken =
                    r.MoveToken(roll, ZoneTable::DontCome4 + static_cast<int32_t>(i), bar);
        }
        break;
    }
}
