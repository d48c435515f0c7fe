#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// One betting area of the layout. Zones are kept at fixed indexes 1 to 59 in CalcsModule::Zones;
// the index is the system's name for the area.
struct ZoneObj {
    QString Desc;      // the zone's name as log lines show it
    int32_t SpotX = 0; // centre of the chip drawn on the zone, table pixels
    int32_t SpotY = 0;
    int32_t Value = 0; // whole dollars on the zone; 0 means no bet
    QImage LastChip;   // the chip picture drawn on the zone (shared, implicitly)
    QString Type;      // kind of the chip last booked: "BET", "BUY" or "PRESET"

    bool operator==(const ZoneObj&) const = default;
};
