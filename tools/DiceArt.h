#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// One die face, drawn the same way on the table, on the dice pictures and in the small pictures.
class DiceArt {
public:
    struct Style {
        QColor Body = QColor(250, 248, 240);
        QColor Edge = QColor(120, 110, 100);
        QColor Pip = QColor(20, 20, 20);
    };

    // The die fills rect (a square), turned by angle degrees about its centre, with a soft
    // gradient and shadow.
    static void Draw(QPainter& painter, const QRectF& rect, int face, const Style& style,
                     double angle = 0.0);
    // A die of SmallSide x SmallSide pixels, drawn pixel by pixel with its top-left corner at
    // topLeft: smoothed pips this small run together, so each pip is a square of PipPixels with
    // as wide a strip of the body around it.
    static void DrawSmall(QPainter& painter, QPoint topLeft, int face, const Style& style);
    static constexpr int SmallSide = 16;
    static constexpr int PipPixels = 2;

    // A red casino die, as in the tumbling frames.
    static Style CasinoRed();
};
