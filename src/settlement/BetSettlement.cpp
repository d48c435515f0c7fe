#include "BetSettlement.h"

#include "ComeBets.h"
#include "DontComeBets.h"
#include "FieldAndHardways.h"
#include "LayBets.h"
#include "LineBets.h"
#include "OneRollBets.h"
#include "PlaceBets.h"
#include "SettlementRound.h"
#include "ZoneTable.h"

namespace {

// The wrap-up: a seven-out or a made point ends the point; a point on after this roll
// hides the come-odds placard; a come-out roll that set the point takes the place bet on that
// number down to the rail when the option asks for it.
void WrapUp(SettlementRound& r) {
    CalcsModule& c = r.Calcs;
    if (c.SevenOut)
        c.PointEstablished = false;
    if (c.PointMade)
        c.PointEstablished = false;
    if (c.PointEstablished)
        c.Screen().SetComeOddsPlacardVisible(false);
    if (c.ComeOutDropPlace && !r.PointWasOn && c.PointEstablished) {
        const int32_t zone = PlaceBets::ZoneOf(c.Point);
        const int32_t stake = r.Stake(zone);
        if (zone != ZoneTable::NoZone && stake > 0)
            c.RtnPlaceBet(zone, c.Point, stake);
    }
}

} // namespace

void BetSettlement::CalcPayouts() {
    SettlementRound round(mCalcs, mCalls);
    round.Start();
    round.TakeSnapshot();

    mCalcs.PointMade = false;
    mCalcs.SevenOut = false;

    // On a point roll the point check comes first: whether the roll made the point or sevened
    // out decides how the line bets settle and, at the end, the wrap-up.
    LineBets line(round);
    if (mCalcs.PointEstablished) {
        line.PointCheck();
        if (mCalcs.PointMade) {
            line.PointMade();
        } else {
            // The craps and number calls; a 7 has none of its own here.
            mCalls.DoSounds1();
            mCalls.DoSounds2();
        }
        if (mCalcs.SevenOut)
            line.SevenOut();
        // Place bets are off on the come-out roll.
        PlaceBets(round).Settle();
    } else {
        line.ComeOut();
    }

    FieldAndHardways fieldAndHard(round);
    fieldAndHard.Field();
    fieldAndHard.Hardways();

    // The bets already on their numbers, then the come box and the bar, whose new bets move onto
    // a number after the settlement, by their tokens.
    ComeBets come(round);
    DontComeBets dontCome(round);
    come.OnTheirNumbers();
    dontCome.OnTheirNumbers();
    come.InTheComeBox();
    dontCome.InTheBar();

    LayBets(round).Settle();

    OneRollBets oneRoll(round);
    oneRoll.Propositions();
    oneRoll.Horn();
    oneRoll.CAndE();

    // Last: the point ends only once every bet has been settled against it.
    WrapUp(round);
}
