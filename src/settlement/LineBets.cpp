/*
 * Settles the pass line, the don't pass and their odds, and keeps the point. On a point roll,
 * BetSettlement calls PointCheck first and then PointMade or SevenOut according to the flags
 * PointCheck set. On a come-out roll it calls ComeOut, which may establish a new point. PointCheck
 * and ComeOut also set the round's ComeOutRoll flag, which the come and don't come odds rules read
 * later.
 */
#include "LineBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

void LineBets::PointCheck() {
    CalcsModule& c = r.Calcs;
    r.ComeOutRoll = false;
    // A roll that is neither 7 nor the point leaves both flags false, as CalcPayouts reset them.
    if (c.RollVal == 7) {
        c.SevenOut = true;
        r.Note("Seven Out. No " + r.Num(c.Point));
    } else if (c.RollVal == c.Point) {
        c.PointMade = true;
        r.Note("Point " + r.Num(c.Point) + " Made");
    }
}

void LineBets::PointMade() {
    CalcsModule& c = r.Calcs;
    c.PointsMade = Money::Add(c.PointsMade, 1);
    r.Calls.DoSoundsWinners();

    const int32_t pass = r.Stake(ZoneTable::PassLine);
    if (pass > 0) {
        const int32_t odds = r.Stake(ZoneTable::PassLineOdds);
        // Point 6 with odds of 10 pays 10 × 6 ÷ 5 = 12, so a 10 pass bet plus that odds payout
        // books 22 in winnings.
        const int32_t oddsPayout = odds > 0 ? Payouts::TrueOdds(c.Point, odds) : 0;
        r.AddWinnings(int64_t{pass} + oddsPayout);
        r.Begin("Payout: $" + r.Num(pass) + " for Pass Line bet");
        if (oddsPayout > 0) {
            r.Extend(", plus $" + r.Num(oddsPayout) + " Odds Payout on $" + r.Num(odds));
            r.Post();
            // The odds go back to the rail only when they paid something; the flat pass bet stays
            // on the line.
            r.Return(ZoneTable::PassLineOdds, odds);
            r.Note("Pass Line " + r.Num(c.Point) + " Odds Bet $" + r.Num(odds) +
                   " returned to rail.");
        } else {
            r.Post();
        }
        r.Flash(ZoneTable::PassLine);
    }

    const int32_t dont = r.Stake(ZoneTable::DontPass);
    if (dont > 0) {
        const int32_t odds = r.Stake(ZoneTable::DontPassOdds);
        // Flat and odds are booked as one loss, and the odds zone is collected only when it held
        // dollars.
        r.AddLosses(int64_t{dont} + odds);
        r.Begin("Loss: $-" + r.Num(dont) + " for Dont Pass Bet");
        if (odds > 0) {
            r.Extend(", plus $-" + r.Num(odds) + " Odds");
            r.Collect(ZoneTable::DontPassOdds);
        }
        r.Post();
        r.Collect(ZoneTable::DontPass);
    }
}

void LineBets::SevenOut() {
    CalcsModule& c = r.Calcs;
    r.Calls.SevenOutCall();
    c.SevensOut = Money::Add(c.SevensOut, 1);

    const int32_t dont = r.Stake(ZoneTable::DontPass);
    if (dont > 0) {
        const int32_t odds = r.Stake(ZoneTable::DontPassOdds);
        int32_t oddsPayout = odds > 0 ? Payouts::LayOdds(c.Point, odds) : 0;
        // A payout under a dollar is booked as none, but the odds are still returned below. For
        // example, point 4 with odds of 1 truncates 1 ÷ 2 to 0 and hands the 1 back unpaid.
        if (oddsPayout < 1)
            oddsPayout = 0;
        r.AddWinnings(int64_t{dont} + oddsPayout);
        r.Begin("Dont Pass Payout: $" + r.Num(dont));
        if (odds > 0) {
            r.Extend(", plus $" + r.Num(oddsPayout) + " Odds Payout on $" + r.Num(odds));
            r.Post();
            r.Return(ZoneTable::DontPassOdds, odds);
            r.Note("Dont Pass " + r.Num(c.Point) + " Odds Bet $" + r.Num(odds) +
                   " returned to rail.");
        } else {
            r.Post();
        }
        r.Flash(ZoneTable::DontPass);
    }

    const int32_t pass = r.Stake(ZoneTable::PassLine);
    if (pass > 0) {
        // The odds stake comes from the snapshot: the collection of zone 52 refreshes the game
        // state's copy (CalcsModule.PassLineOdds) from the emptied zone before the message is
        // built.
        const int32_t odds = r.Stake(ZoneTable::PassLineOdds);
        r.AddLosses(int64_t{pass} + odds);
        r.Begin("Pass Line Loss: $-" + r.Num(pass));
        if (odds > 0) {
            r.Collect(ZoneTable::PassLineOdds);
            r.Extend(", plus $-" + r.Num(odds) + " Odds");
        }
        r.Post();
        r.Collect(ZoneTable::PassLine);
    }
}

void LineBets::ComeOut() {
    CalcsModule& c = r.Calcs;
    r.ComeOutRoll = true;
    r.Calls.DoSounds1();
    r.Calls.DoSounds2();

    const int32_t roll = c.RollVal;
    const int32_t pass = r.Stake(ZoneTable::PassLine);
    const int32_t dont = r.Stake(ZoneTable::DontPass);
    switch (roll) {
    case 7:
    case 11:
        if (roll == 7)
            r.Calls.ComeOutSevenCall();
        if (pass > 0) {
            r.AddWinnings(pass);
            r.Begin("Front Line Winner " + r.Num(roll) + " Payout: $" + r.Num(pass));
            r.Post();
            r.Flash(ZoneTable::PassLine);
        }
        if (dont > 0) {
            r.AddLosses(dont);
            r.Begin("Front Line Loser " + r.Num(roll) + " Loss: $-" + r.Num(dont));
            r.Post();
            r.Collect(ZoneTable::DontPass);
        }
        break;
    case 2:
    case 3:
        if (dont > 0) {
            r.AddWinnings(dont);
            r.Begin("Front Line Dont Pass Winner " + r.Num(roll) + " Payout: $" + r.Num(dont));
            r.Post();
            r.Flash(ZoneTable::DontPass);
        }
        // A 2 or 3 falls through so the pass line loses on it just as on a 12.
        [[fallthrough]];
    case 12:
        // On a 12 the don't pass is barred: left alone, without a message.
        if (pass > 0) {
            r.AddLosses(pass);
            r.Begin("Front Line Pass Line Loser " + r.Num(roll) + " Loss: $-" + r.Num(pass));
            r.Post();
            r.Collect(ZoneTable::PassLine);
        }
        break;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
        // Only these six totals start a point; the default case settles nothing.
        c.Point = roll;
        c.PointEstablished = true;
        r.Begin("Point of " + r.Num(c.Point) + " Established");
        r.Post();
        break;
    default:
        break;
    }
}
