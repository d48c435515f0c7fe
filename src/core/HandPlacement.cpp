/*
 * Applies the rules to a chip dropped by hand. Drop first asks Refusal, which checks the BUY
 * marker's limits, then the pass line, pass line odds and don't pass against the point, then the
 * come odds limits through OddsLimits. A refused drop shows its message and changes nothing. An
 * accepted drop may be moved to another zone: lay odds go to the don't pass odds zone and an upper
 * C&E area to the bet it stands for. Book then adds the money, sets the picture and logs the drop,
 * and Drop refreshes the table, statistics, odds warnings and come-odds placard, in that order.
 */
#include "HandPlacement.h"

#include "CalcsModule.h"
#include "MessageText.h"
#include "Money.h"
#include "OddsLimits.h"
#include "ZoneTable.h"

using MessageText::CR;
using MessageText::Num;

namespace {

bool IsPlaceZone(int32_t zone) {
    // Any zone numbered from Place4 to Place10 counts as a place zone.
    return zone >= ZoneTable::Place4 && zone <= ZoneTable::Place10;
}

QString BuyLine(const ZoneObj& zone) {
    return zone.Desc + ": Added BUY marker (5% vig for True Odds).";
}

// The automatic marker goes on Place 4 and Place 10 from this much on.
constexpr int32_t AutoBuyFrom = 25;

} // namespace

HandPlacement::HandPlacement(CalcsModule& calcs) : mCalcs(calcs) {
}

std::optional<QString> HandPlacement::RailRefusal(int32_t rail, int32_t amount) {
    // An amount equal to the rail is covered: a $50 chip on a $50 rail passes.
    if (rail >= amount)
        return std::nullopt;
    // A rail of 0 or below gets the no-money wording instead of a dollar figure.
    const QString available = rail < 1 ? QStringLiteral("There is only No Money available to Bet.")
                                       : "There is only $" + Num(rail) + " available to Bet.";
    return available + CR + " See Cashier.";
}

int32_t HandPlacement::PresetAmount(const QString& fieldText) {
    return CalcsModule::LeadingNumber(fieldText);
}

bool HandPlacement::Drop(int32_t zone, int32_t amount, const QString& type,
                         const QImage& buyMarker) {
    GameScreen& screen = mCalcs.Screen();
    // A zone number below FirstZone means the release hit no zone: the table is recomposed and
    // nothing is booked.
    if (zone < ZoneTable::FirstZone) {
        screen.RedrawTable();
        return false;
    }
    // Set only by Refusal, and read only when it found no refusal.
    bool layOdds = false;
    if (const auto refusal = Refusal(zone, amount, type, layOdds)) {
        screen.ShowMessage(*refusal);
        screen.RedrawTable();
        return false;
    }
    // The two upper C&E areas book on the bet they stand for.
    int32_t target = zone;
    // Lay odds win over every other case; apart from them, only the two upper C&E areas are moved,
    // and every other zone books where the chip fell.
    if (layOdds)
        target = ZoneTable::DontPassOdds;
    else if (zone == ZoneTable::CAndECrapsUpper)
        target = ZoneTable::CAndECraps;
    else if (zone == ZoneTable::CAndEElevenUpper)
        target = ZoneTable::CAndEEleven;
    Book(target, amount, type, buyMarker);

    screen.RedrawTable();
    // Statistics follow the booking, so CheckOdds and the placard check read a Rail already
    // re-derived from the new zone value.
    mCalcs.ShowStats();
    mCalcs.CheckOdds();
    mCalcs.ComeOddsPlacardOnOff();
    return true;
}

std::optional<QString> HandPlacement::Refusal(int32_t zone, int32_t amount, const QString& type,
                                              bool& layOdds) {
    // The BUY marker only marks place bets that stand, whatever the point.
    if (type == "BUY") {
        // The marker checks run before the point checks, so a BUY dropped on the pass line gets a
        // place-bet message.
        if (zone == ZoneTable::Place6 || zone == ZoneTable::Place8)
            return QStringLiteral("The BUY marker is never placed on the Place 6 or 8.");
        if (!IsPlaceZone(zone))
            return QStringLiteral("The BUY marker is only placed on Place Number Bets.");
        // A place bet holding 0 dollars refuses the marker, so the marker never stands alone.
        if (mCalcs.GetZoneDollars(zone) < 1)
            return QStringLiteral("The BUY marker is only placed on existing Place Number Bets.");
    }
    OddsLimits::OddsDrop drop;
    drop.Amount = amount;
    drop.StdOdds = mCalcs.StdOdds;
    drop.FreeOddsLimit = mCalcs.FreeOddsLimit;
    if (mCalcs.PointEstablished) {
        if (zone == ZoneTable::PassLine)
            return QStringLiteral("No Pass Line bets after the Point is Established.");
        if (zone == ZoneTable::PassLineOdds) {
            drop.Bet = mCalcs.GetZoneDollars(ZoneTable::PassLine);
            drop.Odds = mCalcs.GetZoneDollars(ZoneTable::PassLineOdds);
            // The drop is judged against the current point, the line bet and the odds already
            // behind it.
            if (auto refusal = OddsLimits::PassLineOdds(mCalcs.Point, drop))
                return refusal;
        } else if (zone == ZoneTable::DontPass) {
            // Once the point is on, the don't pass takes no new money: only lay odds behind it.
            drop.Bet = mCalcs.GetZoneDollars(ZoneTable::DontPass);
            drop.Odds = mCalcs.GetZoneDollars(ZoneTable::DontPassOdds);
            if (auto refusal = OddsLimits::LayOdds(mCalcs.Point, drop))
                return refusal;
            // Reached only when LayOdds accepted the drop; the chip then books on the don't pass
            // odds zone, not on the don't pass itself.
            layOdds = true;
        }
    } else if (zone == ZoneTable::PassLineOdds) {
        return QStringLiteral("Pass Line Odds bet are made AFTER the Point is Established.");
    }
    if (zone >= ZoneTable::ComeOdds4 && zone <= ZoneTable::DontComeOdds10) {
        // This covers come and don't come odds zones alike. An odds zone plus OddsOffset is its
        // flat bet, the reverse of ComeBetOdds' step.
        drop.Bet = mCalcs.GetZoneDollars(zone + ZoneTable::OddsOffset);
        drop.Odds = mCalcs.GetZoneDollars(zone);
        if (auto refusal = OddsLimits::ComeOdds(zone, drop))
            return refusal;
    }
    return std::nullopt;
}

void HandPlacement::Book(int32_t target, int32_t amount, const QString& type,
                         const QImage& buyMarker) {
    ZoneObj& zone = mCalcs.Zone(target);
    // The rail covered the chip, so the sum stays within the money there is.
    zone.Value = Money::Add(zone.Value, amount);
    zone.Type = type;
    // A BUY drop shows the marker and logs it instead of a dollar amount, though its amount was
    // still added to Value above.
    if (type == "BUY") {
        zone.LastChip = buyMarker;
        mCalcs.AppendLog(BuyLine(zone));
    } else {
        // The face shows the zone's new total, not just the chip dropped.
        zone.LastChip = mCalcs.Screen().ChipFace(zone.Value);
        mCalcs.AppendLog(zone.Desc + ": Added $" + Num(amount) + " Bet.");
    }
    // The marker is put (and logged) after every booking that leaves Place 4 or 10 high enough.
    if (mCalcs.PutBuyAuto && (target == ZoneTable::Place4 || target == ZoneTable::Place10) &&
        zone.Value >= AutoBuyFrom) {
        // Example: $20 on Place 4 plus a $5 chip reaches 25, so the zone turns BUY; every later
        // chip there logs the marker again, and a BUY drop logs it twice.
        zone.LastChip = buyMarker;
        zone.Type = "BUY";
        mCalcs.AppendLog(BuyLine(zone));
    }
}
