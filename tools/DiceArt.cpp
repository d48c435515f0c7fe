/*
 * Draws die faces with QPainter in two ways. Draw paints a smooth, rotatable rounded die with a
 * shadow and a gradient, all scaled from the width of the rect. DrawSmall builds a fixed-size die
 * from plain filled rectangles with antialiasing off. Both take pip places from one 3 x 3 grid
 * table indexed by face, and both save and restore the painter, so its state comes back as it was
 * given.
 */
#include "DiceArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <vector>

namespace {

// Pip places on a 3 x 3 grid, (column, row), for faces 1 to 6.
const std::array<std::vector<std::pair<int, int>>, 7> Pips{{
    {},
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

} // namespace

DiceArt::Style DiceArt::CasinoRed() {
    Style s;
    s.Body = QColor(200, 24, 32);
    s.Edge = QColor(110, 8, 12);
    s.Pip = QColor(255, 255, 255);
    return s;
}

void DiceArt::Draw(QPainter& painter, const QRectF& rect, int face, const Style& style,
                   double angle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating to the centre first makes the rotation turn about the die's middle.
    painter.translate(rect.center());
    painter.rotate(angle);
    // Only the width is read; rect is taken as square.
    const double side = rect.width();
    const QRectF body(-side / 2, -side / 2, side, side);
    const double radius = side * 0.18;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the body moved 5% right and 6% down in translucent black, drawn first so the
    // die covers most of it.
    painter.drawRoundedRect(body.translated(side * 0.05, side * 0.06), radius, radius);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, style.Body.lighter(112));
    shade.setColorAt(1, style.Body.darker(112));
    painter.setBrush(shade);
    // The edge pen scales with the side but stays at least one pixel wide.
    painter.setPen(QPen(style.Edge, std::max(1.0, side / 28)));
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(style.Pip);
    const double step = side * 0.28;
    const double pip = side * 0.2;
    // Pips.at throws std::out_of_range for a face outside 0 to 6; face 0 draws no pips.
    for (const auto& [col, row] : Pips.at(face)) {
        // Column or row minus 1 gives -1, 0 or 1, so pips sit at -step, 0 or +step from the
        // centre; for a side of 100 that means step 28 with pips 20 across.
        const QPointF c((col - 1) * step, (row - 1) * step);
        painter.drawEllipse(c, pip / 2, pip / 2);
    }
    painter.restore();
}

void DiceArt::DrawSmall(QPainter& painter, QPoint topLeft, int face, const Style& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int x = topLeft.x(), y = topLeft.y(), side = SmallSide;
    // The edge leaves the four corner pixels out, which rounds the die.
    painter.fillRect(x + 1, y, side - 2, side, style.Edge);
    painter.fillRect(x, y + 1, side, side - 2, style.Edge);
    painter.fillRect(x + 1, y + 1, side - 2, side - 2, style.Body);
    // Three pip places a row, 2 pixels of body between them and along the edge.
    const int first = 1 + PipPixels, step = 2 * PipPixels;
    for (const auto& [col, row] : Pips.at(face))
        painter.fillRect(x + first + col * step, y + first + row * step, PipPixels, PipPixels,
                         style.Pip);
    painter.restore();
}
