#pragma once

#include <QImage>

// Draws the craps layout from the zone table: every betting area inside its hit rectangle, its
// chip spot on clear felt, the casino's words and payouts, and the rail for the chips.
class TablePainter {
public:
    static QImage Paint();

    static QColor Felt();
    static QColor Line();
};
