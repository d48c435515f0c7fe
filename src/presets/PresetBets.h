#pragma once

#include "CalcsModule.h"
#include "PresetPattern.h"

#include <QImage>
#include <QString>

#include <cstdint>

// The laying procedure of the preset buttons: the point check of the line bets, the amount and
// rail checks on the whole pattern, then bet by bet the replacement of a bet already on the zone,
// the chip's flight from the rail (which books it) and the made-bet line, and the automatic BUY
// marker on Place 4 and 10. A refusal shows its message and changes nothing.
class PresetBets {
public:
    // Place 4 and 10 are bought automatically from this many dollars on.
    static constexpr int32_t BuyThreshold = 25;

    // buyMarker: the picture a bought place bet shows.
    PresetBets(CalcsModule& calcs, QImage buyMarker);

    // True when the pattern was laid, false when refused.
    bool Lay(const PresetPattern& pattern);

    // The refusal when the rail holds less than the pattern.
    static QString RailMessage(int32_t rail);

private:
    void LayOne(const PresetPattern::Bet& bet, int32_t amount);
    void Refuse(const QString& message);

    CalcsModule& mCalcs;
    QImage mBuyMarker;
};
