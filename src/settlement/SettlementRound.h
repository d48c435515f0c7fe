#pragma once

#include "CalcsModule.h"
#include "StakeSnapshot.h"
#include "StickmanCalls.h"

#include <QString>

#include <cstdint>

// One settlement in progress: the stake snapshot and the flags it lives on, and the
// three outcomes every bet is booked with. Lives for one settlement only.
class SettlementRound {
public:
    SettlementRound(CalcsModule& calcs, StickmanCalls& calls) : Calcs(calcs), Calls(calls) {}

    // Before any bet: empty the hand-over texts, remember whether a point was on, zero the stake
    // copies.
    void Start();
    // Then read every snapshot zone's dollars and the BUY flags, once, in ascending zone order,
    // yielding once per zone to the event loop's background work.
    void TakeSnapshot();

    const StakeSnapshot& Stakes() const { return mStakes; }
    int32_t Stake(int32_t zone) const { return mStakes[zone]; }
    int32_t Roll() const { return Calcs.RollVal; }

    // ---- Money: saturated into the 32-bit totals
    void AddWinnings(int64_t dollars);
    void AddLosses(int64_t dollars);

    // ---- Chips
    void Collect(int32_t zone) { Calcs.TakeDown(zone); }   // the house takes the zone now
    void Flash(int32_t zone) { Calcs.AddToWinList(zone); } // a winner to flash
    void Return(int32_t zone, int32_t dollars) { Calcs.RtnToRail(zone, dollars); }

    // ---- Messages: a win, loss or new-point message is built in CalcsModule.ResultsText and then
    // posted on top of the results log; return lines and the point check's lines are noted
    // directly.
    void Begin(const QString& text) { Calcs.ResultsText = text; }
    void Extend(const QString& text) { Calcs.ResultsText += text; }
    void Post() { Calcs.AppendLog(Calcs.ResultsText); }
    void Note(const QString& line) { Calcs.AppendLog(line); }

    static QString Num(int32_t n) { return QString::number(n); }

    // The token moving a come or don't come bet to its number once the settlement is over:
    // "roll,zone,dollars", e.g. 15 dollars on a roll of 8 give "8,43,15" (Come 8).
    static QString MoveToken(int32_t roll, int32_t zone, int32_t dollars) {
        return Num(roll) + "," + Num(zone) + "," + Num(dollars);
    }

    CalcsModule& Calcs;
    StickmanCalls& Calls;

    // The roll was made with no point on; stays true for the whole settlement of a come-out roll,
    // also after that roll has set a new point.
    bool ComeOutRoll = false;
    // CalcsModule.PointEstablished as it was when the settlement started.
    bool PointWasOn = false;

private:
    StakeSnapshot mStakes;
};
