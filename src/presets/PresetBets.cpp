#include "PresetBets.h"

#include "DragChip.h"
#include "MessageText.h"
#include "TableGeometry.h"

#include <utility>
#include <vector>

using MessageText::CR;
using MessageText::Num;

PresetBets::PresetBets(CalcsModule& calcs, QImage buyMarker)
    : mCalcs(calcs), mBuyMarker(std::move(buyMarker)) {
}

QString PresetBets::RailMessage(int32_t rail) {
    if (rail < 1)
        return QStringLiteral("There is only No Money available to Bet.") + CR + " See Cashier.";
    return "There is only $" + Num(rail) + " available to Bet." + CR + " See Cashier.";
}

void PresetBets::Refuse(const QString& message) {
    mCalcs.Screen().ShowMessage(message);
}

bool PresetBets::Lay(const PresetPattern& pattern) {
    if (pattern.PointMessage && mCalcs.PointEstablished) {
        Refuse(pattern.PointMessage);
        return false;
    }
    // The amounts are read once: what the checks pass is exactly what is laid. Only amounts of
    // at least 1 are laid, so only they count, and in 64 bits: a negative amount from a
    // hand-edited settings file must neither lower the sum below what is laid nor hide the rest.
    std::vector<int32_t> amounts;
    amounts.reserve(pattern.Bets.size());
    int64_t sum = 0;
    for (const PresetPattern::Bet& bet : pattern.Bets) {
        const int32_t amount = mCalcs.*bet.Amount;
        amounts.push_back(amount);
        if (amount >= 1)
            sum += amount;
    }
    if (sum < 1) {
        Refuse(QString::fromUtf8(pattern.NoAmountFirstLine) + CR + pattern.NoAmountSecondLine);
        return false;
    }
    // The rail as the last refresh left it: bets a replacement would bring back do not count.
    if (mCalcs.Rail < sum) {
        Refuse(RailMessage(mCalcs.Rail));
        return false;
    }
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] >= 1)
            LayOne(pattern.Bets[i], amounts[i]);
    }
    return true;
}

void PresetBets::LayOne(const PresetPattern::Bet& bet, int32_t amount) {
    const int32_t onZone = mCalcs.GetZoneDollars(bet.Zone);
    if (onZone > 0) {
        mCalcs.AppendLog("Replacing $" + Num(onZone) + bet.ReplacementLabel);
        mCalcs.ShowRtnBet(bet.Zone);
    }
    DragChip chip;
    chip.ChipImg = mCalcs.Screen().ChipFace(amount);
    chip.ChipX = TableGeometry::RailFlightX;
    chip.ChipY = TableGeometry::ChipRow;
    chip.ChipVal = amount;
    chip.Zone = bet.Zone;
    chip.Type = "BET";
    mCalcs.MoveFromRail(chip);
    ZoneObj& zone = mCalcs.Zone(bet.Zone);
    mCalcs.AppendLog(zone.Desc + ": Made a $" + Num(amount) + " Bet");
    if (bet.BuyMarker && mCalcs.PutBuyAuto && amount >= BuyThreshold) {
        zone.LastChip = mBuyMarker;
        zone.Type = "BUY";
        mCalcs.AppendLog(zone.Desc + ": Added BUY marker (5% vig for True Odds).");
        // The marker shows at once rather than at the table's next redraw.
        mCalcs.Screen().RedrawTable();
    }
}
