#pragma once

#include "PrintedWords.h"

#include <QImage>

// Draws the craps layout from the zone table: every betting area inside its hit rectangle, its
// chip spot on clear felt, the casino's words and payouts, and the rail for the chips.
class TablePainter {
public:
    static QImage Paint();
    // Records every printed word in words; with words not drawing, paints the ground alone.
    static QImage Paint(PrintedWords& words);

    static QColor Felt();
    static QColor Line();
};
