/*
 * Puts the largest allowed odds behind the pass line and the don't pass while a point is on. Make
 * reads all four line zones, checks for a point and a line bet, then runs MakeFor for the pass
 * line. If that did not stop for lack of rail money, it runs MakeFor for the don't pass. MakeFor
 * returns any old odds to the rail, sizes new odds from the point and table options, and sends a
 * chip from the rail through MoveFromRail.
 */
#include "MaxLineOdds.h"

#include "CalcsModule.h"
#include "MessageText.h"
#include "OddsAmounts.h"
#include "TableGeometry.h"
#include "ZoneTable.h"

using MessageText::CR;
using MessageText::Num;

struct MaxLineOdds::LineBet {
    int32_t OddsZone;
    const char* ReturnedText; // "... Odds $" + old odds + " Returned to Rail."
    const char* RefusalEnd;   // closes the rail message after the amount
    const char* MadeFor;      // "... made for " + this + " bet of $"
    int64_t (*Amount)(int32_t point, int32_t bet, bool standardOdds, int32_t flatLimit);
};

void MaxLineOdds::Make() {
    // Read before anything moves: the don't pass step sees the table as it was clicked.
    const int32_t passLine = mCalcs.GetZoneDollars(ZoneTable::PassLine);
    const int32_t passLineOdds = mCalcs.GetZoneDollars(ZoneTable::PassLineOdds);
    const int32_t dontPass = mCalcs.GetZoneDollars(ZoneTable::DontPass);
    const int32_t dontPassOdds = mCalcs.GetZoneDollars(ZoneTable::DontPassOdds);

    // The reads above change nothing, so either message leaves the table as it was.
    if (!mCalcs.PointEstablished) {
        mCalcs.Screen().ShowMessage("No Point yet Establshed, so no Odds Bet made.");
        return;
    }
    if (passLine < 1 && dontPass < 1) {
        mCalcs.Screen().ShowMessage(QStringLiteral("No Pass Line or Dont Pass bet") + CR +
                                    "has been made to put Odds behind.");
        return;
    }
    static const LineBet PassLine{ZoneTable::PassLineOdds, "Pass Line Odds $",
                                  " Max Pass Line Odds Bet.", "Pass Line",
                                  &OddsAmounts::MaxPassLineOdds};
    static const LineBet DontPass{ZoneTable::DontPassOdds, "Dont Pass Line Odds $",
                                  " Max Dont Pass Odds Bet.", "Dont Pass",
                                  &OddsAmounts::MaxDontPassOdds};
    // A pass line refused for rail money ends the whole step and the don't pass gets nothing; an
    // amount below 1 does not stop it.
    if (passLine > 0 && !MakeFor(PassLine, passLine, passLineOdds))
        return;
    if (dontPass > 0)
        MakeFor(DontPass, dontPass, dontPassOdds);
}

bool MaxLineOdds::MakeFor(const LineBet& line, int32_t bet, int32_t oldOdds) {
    // The old odds go back first, so the rail check below counts them as money on hand. Example: a
    // $40 rail with $30 of old odds covers new odds of $70.
    if (oldOdds > 0) {
        mCalcs.ShowRtnBet(line.OddsZone);
        mCalcs.AppendLog(line.ReturnedText + Num(oldOdds) + " Returned to Rail.");
    }
    // Sized in 64 bits; narrowed to 32 bits only after the rail check proves it fits.
    const int64_t amount = line.Amount(mCalcs.Point, bet, mCalcs.StdOdds, mCalcs.FreeOddsLimit);
    mCalcs.ShowStats();
    // No odds (a flat limit of 0 or below from a hand-edited file): nothing to lay or log.
    if (amount < 1)
        return true;
    // On a refusal, old odds already returned stay on the rail and are not replaced.
    if (mCalcs.Rail < amount) {
        mCalcs.Screen().ShowMessage(QStringLiteral("There is not enough money in the Rail ") + CR +
                                    "to make a $" + Num(amount) + line.RefusalEnd);
        return false;
    }
    DragChip chip;
    chip.ChipImg = mCalcs.Screen().ChipFace(static_cast<int32_t>(amount));
    // The chip starts at the rail flight spot on the chip row, the same start ComeOddsSlide uses.
    chip.ChipX = TableGeometry::RailFlightX;
    chip.ChipY = TableGeometry::ChipRow;
    chip.ChipVal = static_cast<int32_t>(amount);
    chip.Zone = line.OddsZone;
    chip.Type = "BET";
    mCalcs.MoveFromRail(chip);
    // The logged point is the one the odds were sized for.
    mCalcs.AppendLog("Max Odds bet $" + Num(amount) + " made for " + line.MadeFor + " bet of $" +
                     Num(bet) + " on Point " + Num(mCalcs.Point));
    return true;
}
