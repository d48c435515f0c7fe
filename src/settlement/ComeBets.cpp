#include "ComeBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

void ComeBets::OnTheirNumbers() {
    CalcsModule& c = r.Calcs;
    const int32_t roll = r.Roll();
    const bool boxEmpty = r.Stake(ZoneTable::ComeBox) <= 0;
    for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
        const int32_t number = ZoneTable::Numbers[i];
        const int32_t zone = ZoneTable::Come4 + static_cast<int32_t>(i);
        const int32_t oddsZone = zone - ZoneTable::OddsOffset;
        const int32_t flat = r.Stake(zone);
        if (flat <= 0)
            continue; // its odds are not even read
        const QString num = r.Num(number);
        // Odds zones are not in the snapshot: read live, at this number's turn.
        const int32_t odds = c.GetZoneDollars(oddsZone);
        int32_t oddsPayout = 0;
        int32_t oddsLost = 0;
        int32_t oddsToReturn = 0;

        if (roll == number) {
            r.Flash(zone);
            r.Begin("Come " + num + " Winner $" + r.Num(flat));
            if (r.ComeOutRoll && !c.ComeBetOddsOn) {
                oddsToReturn = odds; // the odds do not work: neither paid nor lost
            } else {
                oddsPayout = Payouts::TrueOdds(number, odds);
                // With a bet in the come box the paid odds stay: that bet travels onto this
                // same number on this roll and takes them over.
                if (boxEmpty && odds > 0)
                    oddsToReturn = odds;
            }
            if (oddsPayout > 0) {
                r.Flash(oddsZone);
                r.Extend(", plus $" + r.Num(oddsPayout) + " Odds payout.");
            }
            r.Post();
            r.AddWinnings(int64_t{flat} + oddsPayout);
            r.Return(zone, flat);
            r.Note("Come Bet " + num + " $" + r.Num(flat) + " Returned to Rail.");
        } else if (roll == 7) {
            // Losses are booked before the house collects, so the rail never shows the lost
            // dollars in between.
            r.AddLosses(flat);
            r.Collect(zone);
            r.Begin("Come " + num + " Loser $-" + r.Num(flat));
            if (r.ComeOutRoll) {
                if (odds > 0) {
                    if (c.ComeBetOddsOn) {
                        oddsLost = odds;
                        r.AddLosses(oddsLost);
                        r.Collect(oddsZone);
                    } else {
                        oddsToReturn = odds;
                    }
                }
            } else {
                oddsLost = odds;
                r.AddLosses(oddsLost);
                r.Collect(oddsZone);
            }
            if (oddsLost > 0)
                r.Extend(", plus $-" + r.Num(oddsLost) + " Odds.");
            r.Post();
        }

        if (oddsToReturn > 0) {
            r.Return(oddsZone, oddsToReturn);
            r.Note("Come Bet " + num + " Odds $" + r.Num(oddsToReturn) + " Returned to Rail.");
        }
    }
}

void ComeBets::InTheComeBox() {
    const int32_t box = r.Stake(ZoneTable::ComeBox);
    if (box <= 0)
        return;
    const int32_t roll = r.Roll();
    switch (roll) {
    case 7:
    case 11:
        r.AddWinnings(box);
        r.Begin("Come Bet Winner. Payout: $" + r.Num(box));
        r.Post();
        r.Flash(ZoneTable::ComeBox);
        break;
    case 2:
    case 3:
    case 12:
        r.AddLosses(box);
        r.Collect(ZoneTable::ComeBox);
        r.Begin("Come Bet Loser. Loss: $-" + r.Num(box));
        r.Post();
        break;
    default:
        for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
            if (ZoneTable::Numbers[i] == roll)
                r.Calcs.ComeBetToken =
                    r.MoveToken(roll, ZoneTable::Come4 + static_cast<int32_t>(i), box);
        }
        break;
    }
}
