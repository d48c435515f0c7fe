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
        bool Shaded = true; // a soft gradient and shadow; off for the tiny history pictures
    };

    // The die fills rect (a square), turned by angle degrees about its centre.
    static void Draw(QPainter& painter, const QRectF& rect, int face, const Style& style,
                     double angle = 0.0);
    // A red casino die, as in the tumbling frames.
    static Style CasinoRed();
};
