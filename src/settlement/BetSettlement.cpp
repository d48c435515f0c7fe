#include "BetSettlement.h"

#include "ComeBets.h"
#include "DontComeBets.h"
#include "FieldAndHardways.h"
#include "LayBets.h"
#include "LineBets.h"
#include "OneRollBets.h"
#include "PlaceBets.h"
#include "SettlementRound.h"

namespace {

// Section 17, the wrap-up: a seven-out or a made point ends the point; a point on after this roll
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
        if (zone > 0 && stake > 0)
            c.RtnPlaceBet(zone, c.Point, stake);
    }
}

} // namespace

void BetSettlement::CalcPayouts() {
    SettlementRound round(mCalcs, mCalls);
    round.Reset();        // step 1
    round.TakeSnapshot(); // step 2

    mCalcs.PointMade = false;
    mCalcs.SevenOut = false;

    LineBets line(round);
    if (mCalcs.PointEstablished) {
        line.PointCheck(); // 1
        if (mCalcs.PointMade) {
            line.PointMade(); // 2
        } else {
            mCalls.DoSounds1(); // 3: the number calls (a 7 has none)
            mCalls.DoSounds2();
        }
        if (mCalcs.SevenOut)
            line.SevenOut();       // 4
        PlaceBets(round).Settle(); // 5
    } else {
        line.ComeOut(); // 6
    }

    FieldAndHardways fieldAndHard(round);
    fieldAndHard.Field();    // 7
    fieldAndHard.Hardways(); // 8

    ComeBets come(round);
    DontComeBets dontCome(round);
    come.Numbers();     // 9
    dontCome.Numbers(); // 10
    come.Box();         // 11
    dontCome.Bar();     // 12

    LayBets(round).Settle(); // 13

    OneRollBets oneRoll(round);
    oneRoll.Singles(); // 14
    oneRoll.Horn();    // 15
    oneRoll.CAndE();   // 16

    WrapUp(round); // 17
}
