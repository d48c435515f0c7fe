/*
 * Paints the whole craps table as one opaque image. The felt gradient is drawn first and then
 * grained pixel by pixel, and the rail and chip tray fill the rows from RailTop down. White
 * borders are worked out from ZoneTable's hit rectangles. The labels, pay notes and dice of each
 * betting area are then laid over them through PrintedWords. Fixed random seeds make every run
 * produce the same picture.
 */
#include "TablePainter.h"

#include "DiceArt.h"
#include "ZoneTable.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using ZoneTable::HitRect;

// The felt covers rows 0 to 511; the rail and chip tray take the rest of the table's height.
constexpr int RailTop = 512;
const QColor Red(226, 52, 40);
const QColor Gold(246, 214, 96);
const QColor White(250, 250, 244);
// Red on the green felt reads poorly (about 1.2:1): red words get a rim of this colour.
const QColor RedRim = White;

// Searches the hit rectangles one by one; a zone without a rectangle throws std::logic_error, so
// every zone the painters name must have one.
const HitRect& Rect(int zone) {
    for (const HitRect& r : ZoneTable::HitRects) {
        if (r.Zone == zone)
            return r;
    }
    throw std::logic_error("zone without a rectangle");
}

QRectF Box(const HitRect& r) {
    // Right and Bottom are inclusive pixels, hence the +1: Left 10 and Right 19 give a width of
    // 10.
    return QRectF(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
}

bool IsCircle(int zone) {
    // This range test assumes the C and E zones are numbered consecutively; these circles get no
    // borders and are ignored as neighbours.
    return zone >= ZoneTable::CAndECrapsUpper && zone <= ZoneTable::CAndEEleven;
}

QFont Font(int pixelSize, bool bold = true, bool condensed = false, bool serif = false) {
    QFont f(serif ? "DejaVu Serif" : (condensed ? "DejaVu Sans Condensed" : "DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // With no hinting, glyphs keep their designed shapes instead of being snapped to the pixel
    // grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Every border is one line. Each side of an area lies in the middle of the gap to the area it
// faces, and the positions of sides within a few pixels of each other, anywhere on the table,
// become one line: neighbours share it, and lines that meet run straight on instead of stepping
// aside by a pixel or two.
constexpr int LineWidth = 2;
// Sides more than 12 px apart do not count as facing; each keeps its line at its own outer edge.
constexpr int FacingGap = 12;
// Positions within 4.5 px of the first side in their sorted run merge into one line.
constexpr double MergeSpan = 4.5;
// A line stays within this many pixels of the edge of every area it bounds, so the area a player
// sees is the one a dropped chip lands in; across a wide gap the line grows by a pixel to do so.
constexpr int Reach = 4;

enum class Side { Left, Right, Top, Bottom };

// The side's position between pixels: the middle of the gap to the nearest area it faces (the
// two may share their last pixel), or its own outer edge.
double SidePosition(const HitRect& r, Side side) {
    // For a Left side at x 100 facing a neighbour whose Right is 90, gap is 10 and the result is
    // 100.5 - 5 = 95.5, midway between the areas; a gap of 0 (a shared last pixel) gives 100.5,
    // the centre of that pixel. Only non-circle rectangles that overlap r's span along the side
    // count, and the smallest gap from 0 to FacingGap wins.
    const bool vertical = side == Side::Left || side == Side::Right;
    const bool low = side == Side::Left || side == Side::Top;
    const int mine = vertical ? (low ? r.Left : r.Right) : (low ? r.Top : r.Bottom);
    std::optional<int> nearest;
    for (const HitRect& o : ZoneTable::HitRects) {
        if (o.Zone == r.Zone || IsCircle(o.Zone))
            continue;
        const bool facing = vertical ? o.Bottom >= r.Top && o.Top <= r.Bottom
                                     : o.Right >= r.Left && o.Left <= r.Right;
        const int theirs = vertical ? (low ? o.Right : o.Left) : (low ? o.Bottom : o.Top);
        const int gap = low ? mine - theirs : theirs - mine;
        if (facing && gap >= 0 && gap <= FacingGap && (!nearest || gap < *nearest))
            nearest = gap;
    }
    if (!nearest)
        return low ? mine : mine + 1;
    return low ? mine + 0.5 - *nearest / 2.0 : mine + 0.5 + *nearest / 2.0;
}

// The pixels a line covers across its run.
struct LinePixels {
    int First;
    int Last;
};

// One side of an area: where its line would lie, and the area's edge.
struct SideLine {
    double Position;
    int Edge;
};

// Sides within MergeSpan of the first of their run share one line at their mean position.
std::map<double, LinePixels> MergeLines(std::vector<SideLine> sides) {
    // After sorting, runs are gathered greedily. Each run starts at the first unmerged side and
    // takes every side within MergeSpan of it, so a long chain of close sides can split into
    // several lines.
    std::sort(sides.begin(), sides.end(),
              [](const SideLine& a, const SideLine& b) { return a.Position < b.Position; });
    std::map<double, LinePixels> lines;
    for (size_t first = 0; first < sides.size();) {
        size_t end = first;
        double sum = 0;
        while (end < sides.size() && sides[end].Position - sides[first].Position <= MergeSpan)
            sum += sides[end++].Position;
        // The rounded mean becomes the line's centre; with LineWidth 2 the line covers pixels at -
        // 1 and at.
        const int at = int(std::lround(sum / double(end - first)));
        LinePixels line{at - LineWidth / 2, at + LineWidth / 2 - 1};
        // Each edge pulls the line to within Reach. Positions 95.5 and 97 give at = 96 and pixels
        // 95 to 96; an edge at 90 then needs First to be at most 94, so the line grows to 94..96.
        for (size_t i = first; i < end; ++i) {
            line.First = std::min(line.First, sides[i].Edge + Reach);
            line.Last = std::max(line.Last, sides[i].Edge - Reach);
        }
        for (size_t i = first; i < end; ++i)
            lines[sides[i].Position] = line;
        first = end;
    }
    return lines;
}

void Borders(QPainter& p) {
    // Columns hold left and right sides (x) and rows hold top and bottom sides (y); both are
    // merged across the whole table before anything is drawn.
    std::vector<SideLine> columns, rows;
    for (const HitRect& r : ZoneTable::HitRects) {
        if (IsCircle(r.Zone))
            continue;
        columns.push_back({SidePosition(r, Side::Left), r.Left});
        columns.push_back({SidePosition(r, Side::Right), r.Right});
        rows.push_back({SidePosition(r, Side::Top), r.Top});
        rows.push_back({SidePosition(r, Side::Bottom), r.Bottom});
    }
    const std::map<double, LinePixels> column = MergeLines(columns), row = MergeLines(rows);
    for (const HitRect& r : ZoneTable::HitRects) {
        if (IsCircle(r.Zone))
            continue;
        const LinePixels left = column.at(SidePosition(r, Side::Left));
        const LinePixels right = column.at(SidePosition(r, Side::Right));
        const LinePixels top = row.at(SidePosition(r, Side::Top));
        const LinePixels bottom = row.at(SidePosition(r, Side::Bottom));
        // The top and bottom bars run from the left line's first pixel to the right line's last,
        // and the side bars do the same vertically, so the four bars close the corners; a QRect
        // built from two points includes both.
        const QRect outer(QPoint(left.First, top.First), QPoint(right.Last, bottom.Last));
        p.fillRect(QRect(QPoint(outer.left(), top.First), QPoint(outer.right(), top.Last)), White);
        p.fillRect(QRect(QPoint(outer.left(), bottom.First), QPoint(outer.right(), bottom.Last)),
                   White);
        p.fillRect(QRect(QPoint(left.First, outer.top()), QPoint(left.Last, outer.bottom())),
                   White);
        p.fillRect(QRect(QPoint(right.First, outer.top()), QPoint(right.Last, outer.bottom())),
                   White);
    }
}

void PaintFelt(QPainter& p) {
    // Centred at (470, 250) and darkening outward; only the rows above RailTop are filled.
    QRadialGradient felt(QPointF(470, 250), 560);
    felt.setColorAt(0, QColor(22, 124, 68));
    felt.setColorAt(0.7, QColor(14, 104, 56));
    felt.setColorAt(1, QColor(8, 78, 42));
    p.fillRect(QRect(0, 0, ZoneTable::TableWidth, RailTop), felt);
}

// A fine weave so the felt does not look like flat paint.
void Weave(QImage& image) {
    // Writes scanlines directly as QRgb, which relies on the RGB32 format Paint creates. Each
    // channel moves by -3 to +3, plus 2 on every third diagonal, clamped to 0..255.
    QRandomGenerator noise(20240611);
    for (int y = 0; y < RailTop; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(noise.bounded(7)) - 3 + ((x + y) % 3 == 0 ? 2 : 0);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

void Rail(QPainter& p) {
    const int w = ZoneTable::TableWidth;
    // The padded bumper along the felt's edge.
    QLinearGradient pad(0, RailTop, 0, RailTop + 6);
    pad.setColorAt(0, QColor(40, 22, 12));
    pad.setColorAt(0.5, QColor(92, 52, 28));
    pad.setColorAt(1, QColor(36, 18, 8));
    p.fillRect(QRect(0, RailTop, w, 6), pad);
    // The wooden chip tray.
    QLinearGradient wood(0, RailTop + 6, 0, ZoneTable::TableHeight);
    wood.setColorAt(0, QColor(78, 40, 18));
    wood.setColorAt(0.15, QColor(120, 66, 30));
    wood.setColorAt(0.85, QColor(98, 52, 22));
    wood.setColorAt(1, QColor(54, 28, 12));
    p.fillRect(QRect(0, RailTop + 6, w, ZoneTable::TableHeight - RailTop - 6), wood);
    // Grain.
    QRandomGenerator grain(77);
    // 60 faint streaks, each 80 to 279 px long, drifting at most a pixel up or down, with alpha
    // from 40 to 79.
    for (int i = 0; i < 60; ++i) {
        const int y = RailTop + 8 + int(grain.bounded(ZoneTable::TableHeight - RailTop - 10));
        p.setPen(QPen(QColor(60, 30, 12, 40 + int(grain.bounded(40))), 1));
        const int x = int(grain.bounded(w));
        p.drawLine(x, y, x + 80 + int(grain.bounded(200)), y + int(grain.bounded(3)) - 1);
    }
    // The groove that holds the chips.
    const QRectF groove(8, 517, w - 16, 50);
    QLinearGradient g(0, groove.top(), 0, groove.bottom());
    g.setColorAt(0, QColor(34, 16, 6));
    g.setColorAt(0.25, QColor(66, 34, 14));
    g.setColorAt(1, QColor(84, 44, 18));
    // Antialiasing is turned on here for the rounded groove and stays on for every later step of
    // Paint.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(140, 84, 40), 1));
    p.setBrush(g);
    p.drawRoundedRect(groove, 10, 10);
}

void DicePair(QPainter& p, QPointF topLeft, int a, int b, double side) {
    DiceArt::Style s;
    DiceArt::Draw(p, QRectF(topLeft, QSizeF(side, side)), a, s);
    // The second die starts side + 3 to the right, leaving a 3 px gap between the two.
    DiceArt::Draw(p, QRectF(topLeft + QPointF(side + 3, 0), QSizeF(side, side)), b, s);
}

void NumberColumns(QPainter& p, PrintedWords& w) {
    const char* names[] = {"4", "5", "SIX", "8", "NINE", "10"};
    const char* placePays[] = {"9 TO 5", "7 TO 5", "7 TO 6", "7 TO 6", "7 TO 5", "9 TO 5"};
    for (int i = 0; i < 6; ++i) {
        // i walks the six numbers in the order of names; each zone group is taken to run
        // consecutively from its 4 zone.
        const QRectF lay = Box(Rect(ZoneTable::Lay4 + i));
        const QRectF dontCome = Box(Rect(ZoneTable::DontComeOdds4 + i));
        const QRectF come = Box(Rect(ZoneTable::ComeOdds4 + i));
        const QRectF place = Box(Rect(ZoneTable::Place4 + i));
        w.Print(p, QRectF(lay.left(), lay.top() + 3, lay.width(), 12), "LAY", Font(10), White);
        w.Print(p, QRectF(lay.left(), lay.bottom() - 12, lay.width(), 11), "TRUE ODDS -5%",
                Font(9, true, true), White);
        w.Print(p, QRectF(dontCome.left(), dontCome.top() + 1, dontCome.width(), 11), "DON'T COME",
                Font(9, true, true), White);
        // The number sits above the row of come chips, where the ON puck lands.
        const bool word = QString(names[i]).size() > 2;
        w.Print(p, QRectF(come.left(), come.top(), come.width(), 24), names[i],
                Font(word ? 21 : 25, true, word, true), Gold);
        w.Print(p, QRectF(place.left(), place.top() + 2, place.width(), 11), "PLACE",
                Font(9, true, true), White);
        w.Print(p, QRectF(place.left(), place.bottom() - 14, place.width(), 11), placePays[i],
                Font(9, true, true), White);
    }
}

void Hardways(QPainter& p, PrintedWords& w) {
    struct Hard {
        int Zone;
        int Face;
        const char* Pays;
    };
    const Hard hards[] = {{ZoneTable::Hard6, 3, "9 TO 1"},
                          {ZoneTable::Hard8, 4, "9 TO 1"},
                          {ZoneTable::Hard4, 2, "7 TO 1"},
                          {ZoneTable::Hard10, 5, "7 TO 1"}};
    for (const Hard& h : hards) {
        const QRectF r = Box(Rect(h.Zone));
        // Two 19 px dice plus the 3 px gap make 41 px, so starting 20.5 left of centre centres the
        // pair.
        DicePair(p, QPointF(r.center().x() - 20.5, r.top() + 5), h.Face, h.Face, 19);
        w.Print(p, QRectF(r.left(), r.top() + 26, r.width(), 12), h.Pays, Font(10), White);
    }
    // A fixed title box at the top left: the heading in its upper part and a smaller note in its
    // lower 22 px.
    const QRectF top(12, 14, 184, 44);
    w.Print(p, top.adjusted(0, 2, 0, -22), "HARDWAYS", Font(15), Gold);
    w.Print(p, top.adjusted(0, 22, 0, 0), "WORK ON THE COME-OUT", Font(9, true, true), White);
}

void OneRolls(QPainter& p, PrintedWords& w) {
    const QRectF seven = Box(Rect(ZoneTable::Any7));
    w.Print(p, QRectF(seven.left() + 4, seven.top(), 56, seven.height()), "4 TO 1", Font(10),
            White);
    w.Print(p, QRectF(seven.right() - 60, seven.top(), 56, seven.height()), "4 TO 1", Font(10),
            White);
    // Lower than the other notes, so its rim keeps clear of the area's border.
    w.PrintWithHalo(p, QRectF(seven.center().x() - 30, seven.top() + 3, 60, 11), "ANY", Font(9),
                    Red, RedRim, 1.5);
    w.PrintWithHalo(p, QRectF(seven.center().x() - 36, seven.bottom() - 13, 72, 13), "SEVEN",
                    Font(11), Red, RedRim, 1.5);

    const QRectF craps = Box(Rect(ZoneTable::AnyCraps));
    w.Print(p, QRectF(craps.left() + 4, craps.top(), 56, craps.height()), "7 TO 1", Font(10),
            White);
    w.Print(p, QRectF(craps.right() - 60, craps.top(), 56, craps.height()), "7 TO 1", Font(10),
            White);
    // ANY CRAPS is plain white; only the red words of ANY SEVEN need the rim.
    w.Print(p, QRectF(craps.center().x() - 30, craps.top() + 1, 60, 11), "ANY", Font(9), White);
    w.Print(p, QRectF(craps.center().x() - 36, craps.bottom() - 13, 72, 13), "CRAPS", Font(11),
            White);

    struct Horn {
        int Zone;
        int A, B;
        const char* Pays;
    };
    const Horn horns[] = {{ZoneTable::Horn2, 1, 1, "30 TO 1"},
                          {ZoneTable::Horn12, 6, 6, "30 TO 1"},
                          {ZoneTable::Horn3, 1, 2, "15 TO 1"},
                          {ZoneTable::Horn11, 5, 6, "15 TO 1"}};
    for (const Horn& h : horns) {
        const QRectF r = Box(Rect(h.Zone));
        // Two 14.5 px dice and the 3 px gap make 32 px, hence centre - 16; the pair sits 30 px
        // above the bottom, over the pay note.
        DicePair(p, QPointF(r.center().x() - 16, r.bottom() - 30), h.A, h.B, 14.5);
        w.Print(p, QRectF(r.left(), r.bottom() - 13, r.width(), 12), h.Pays, Font(9, true, true),
                White);
    }
    const QRectF horn = Box(Rect(ZoneTable::HornBet));
    w.Print(p, QRectF(horn.left(), horn.top() + 1, horn.width(), 13), "HORN", Font(11), Gold);
    w.Print(p, QRectF(horn.left(), horn.bottom() - 12, horn.width(), 11), "BET", Font(9), Gold);

    // The C and E circles.
    p.setRenderHint(QPainter::Antialiasing);
    for (int zone = ZoneTable::CAndECrapsUpper; zone <= ZoneTable::CAndEEleven; ++zone) {
        // Shrunk by a pixel on each side so the 2 px ring stays inside the hit rectangle. Zones up
        // to CAndECraps are the red C circles and the rest are the blue E circles.
        const QRectF r = Box(Rect(zone)).adjusted(1, 1, -1, -1);
        p.setPen(QPen(White, 2));
        p.setBrush(zone <= ZoneTable::CAndECraps ? QColor(168, 28, 28) : QColor(24, 64, 150));
        p.drawEllipse(r);
        // The letter sits high, clear of the ring: the chip spot of a C or E bet is near the
        // circle's centre.
        w.Print(p, QRectF(r.left(), r.top() + 4, r.width(), 14),
                zone <= ZoneTable::CAndECraps ? "C" : "E", Font(12), White);
    }
    // A fixed box: the name in its top part and the odds in its lower 17 px.
    const QRectF ceLabel(212, 308, 84, 34);
    w.Print(p, ceLabel.adjusted(0, 2, 0, -16), "C & E", Font(11), Gold);
    w.Print(p, ceLabel.adjusted(0, 17, 0, 0), "7:1   15:1", Font(9, true, true), White);

    // Wider than the area below it: the note runs across the felt beside it.
    const QRectF title(2, 222, 202, 40);
    w.Print(p, title.adjusted(0, 2, 0, -18), "ONE ROLL BETS", Font(14), Gold);
    w.Print(p, title.adjusted(0, 22, 0, 0), "HORN PAYS 30:1 AND 15:1 ON A QUARTER",
            Font(9, true, true), White);
}

void Field(QPainter& p, PrintedWords& w) {
    const QRectF r = Box(Rect(ZoneTable::Field));
    const int numbers[] = {2, 3, 4, 9, 10, 11, 12};
    // The seven numbers are spaced evenly from x 450 to 26 px short of the area's right edge,
    // using cx = x0 + (x1 - x0) i / 6, so i = 3 lands exactly halfway.
    const double x0 = 450, x1 = r.right() - 26;
    for (int i = 0; i < 7; ++i) {
        const double cx = x0 + (x1 - x0) * i / 6;
        const QRectF cell(cx - 20, r.top() + 4, 40, 26);
        // 2 and 12 get a ring and a DOUBLE or TRIPLE note below them.
        const bool circled = numbers[i] == 2 || numbers[i] == 12;
        if (circled) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(White, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(cx, cell.center().y()), 18, 15);
        }
        w.Print(p, cell, QString::number(numbers[i]), Font(19, true, false, true), White);
        if (circled)
            w.Print(p, QRectF(cx - 30, r.top() + 35, 60, 11), numbers[i] == 2 ? "DOUBLE" : "TRIPLE",
                    Font(9, true, true), Gold);
    }
    w.Print(p, QRectF(470, r.top() + 40, 250, 34), "FIELD", Font(30, true, false, true), Gold);
}

void LineBets(QPainter& p, PrintedWords& w) {
    const QRectF come = Box(Rect(ZoneTable::ComeBox));
    // The large 64 px COME gets a 3 px rim, twice the 1.5 px used on the small red words.
    w.PrintWithHalo(p, QRectF(460, come.top(), 300, come.height()), "COME",
                    Font(64, true, false, true), Red, RedRim, 3);

    const QRectF dcBar = Box(Rect(ZoneTable::DontComeBar));
    w.Print(p, QRectF(dcBar.left(), dcBar.top() + 2, dcBar.width(), 12), "DON'T", Font(11), White);
    w.Print(p, QRectF(dcBar.left(), dcBar.top() + 14, dcBar.width(), 12), "COME", Font(11), White);
    w.Print(p, QRectF(dcBar.left(), dcBar.bottom() - 32, dcBar.width(), 12), "BAR", Font(11),
            White);
    // Two sixes under BAR mark the barred number.
    DicePair(p, QPointF(dcBar.center().x() - 16, dcBar.bottom() - 18), 6, 6, 14.5);

    const QRectF dontPass = Box(Rect(ZoneTable::DontPass));
    w.Print(p, QRectF(490, dontPass.top(), 240, dontPass.height()), "DON'T PASS BAR", Font(20),
            White);
    // The dice sit to the right of the text box; the -10 is half their 20 px side, which centres
    // them vertically.
    DicePair(p, QPointF(734, dontPass.center().y() - 10), 6, 6, 20);

    const QRectF pass = Box(Rect(ZoneTable::PassLine));
    w.Print(p, QRectF(470, pass.top(), 300, pass.height()), "PASS LINE",
            Font(30, true, false, true), White);

    const QRectF odds = Box(Rect(ZoneTable::PassLineOdds));
    w.Print(p, QRectF(450, odds.top(), 340, odds.height()), "PASS LINE ODDS  ·  PAYS TRUE ODDS",
            Font(13), Gold);
}

void Title(QPainter& p, PrintedWords& w) {
    // A fixed position at x 760, y 14, with a condensed subtitle under it.
    w.Print(p, QRectF(760, 14, 124, 22), "VELLORAN", Font(16, true, false, true), Gold);
    w.Print(p, QRectF(760, 34, 124, 14), "CASINO CRAPS", Font(9, true, true), White);
}

} // namespace

QColor TablePainter::Felt() {
    // The 0.7 stop of PaintFelt's gradient.
    return QColor(14, 104, 56);
}

QColor TablePainter::Line() {
    // The colour used to fill every border bar.
    return White;
}

QImage TablePainter::Paint() {
    // The local PrintedWords draws, so the image matches Paint(words); only the list of words is
    // dropped.
    PrintedWords words;
    return Paint(words);
}

QImage TablePainter::Paint(PrintedWords& words) {
    QImage image(ZoneTable::TableWidth, ZoneTable::TableHeight, QImage::Format_RGB32);
    {
        // This first painter lives only inside the block, so it has ended before Weave edits the
        // pixels directly.
        QPainter p(&image);
        PaintFelt(p);
    }
    Weave(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The order sets the layering: rail and borders first, then the labels and dice on top of the
    // lines.
    Rail(p);
    Borders(p);
    p.setRenderHint(QPainter::Antialiasing);
    NumberColumns(p, words);
    Hardways(p, words);
    OneRolls(p, words);
    Field(p, words);
    LineBets(p, words);
    Title(p, words);
    return image;
}
