#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// A chip that does not lie on a zone: a rail chip, the chip in the hand, or a chip flying from
// the rail to a zone.
struct DragChip {
    QImage ChipImg;
    int32_t ChipX = 0;
    int32_t ChipY = 0;
    int32_t ChipVal = 0; // dollars; on the rail -1..-5 are the gold coins and -6 the BUY marker
    int32_t Zone = 0;    // target zone of a flying chip; 99 for the chip in the hand
    QString Type;        // "BET", "BUY" or "PRESET"
    bool Visible = true;

    bool operator==(const DragChip&) const = default;
};
