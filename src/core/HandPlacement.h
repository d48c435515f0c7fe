#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class CalcsModule;

// The rules of a chip the player places by hand: whether the rail can cover it when it is picked
// up, and what its drop on a zone refuses or books. The table canvas asks and shows; zones and
// money change only here.
class HandPlacement {
public:
    explicit HandPlacement(CalcsModule& calcs);

    // The message refusing a chip the rail cannot cover, or nothing when it may be picked up.
    static std::optional<QString> RailRefusal(int32_t rail, int32_t amount);
    // The dollars a preset coin stands for: the number its field shows, 0 when it shows none.
    static int32_t PresetAmount(const QString& fieldText);

    // Drops a chip of that amount and type ("BET", "PRESET" or "BUY") on the zone under the
    // release point (below 1: none). A refusal shows its message and recomposes the table; a
    // booking also logs it, puts the automatic BUY marker and refreshes statistics, warnings and
    // the come-odds placard. The BUY marker picture is the one a bought place bet shows. True
    // when the chip was booked.
    bool Drop(int32_t zone, int32_t amount, const QString& type, const QImage& buyMarker);

private:
    // The refusal of the drop, if any; sets layOdds when a chip on the don't pass is lay odds.
    std::optional<QString> Refusal(int32_t zone, int32_t amount, const QString& type,
                                   bool& layOdds);
    void Book(int32_t target, int32_t amount, const QString& type, const QImage& buyMarker);

    CalcsModule& mCalcs;
};
