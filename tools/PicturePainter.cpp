/*
 * Paints the game's small sprites, each into a fresh QImage with its own QPainter: chips, a coin,
 * a buy marker, pucks, dice, a highlight ring, labelled buttons and a speaker icon. Helpers in the
 * anonymous namespace supply a transparent ARGB canvas, a DejaVu font, the antialiasing hints and
 * the shared chip disc. The buttons, the buy marker and the puck send their words through a
 * PrintedWords, which records each word and draws it only if built to draw. The overloads without
 * one make a local PrintedWords and drop its record. SmallDice and Hardway are opaque RGB32
 * pictures, filled first with white or a felt gradient.
 */
#include "PicturePainter.h"

#include "DiceArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QImage Transparent(int w, int h) {
    // A new ARGB32 image holds undefined pixels, so the transparent fill is what keeps the corners
    // around the round shapes clear.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont Font(int pixelSize, bool bold = true, bool condensed = false) {
    // condensed picks the narrower face of the same family; a pixel size rather than a point size
    // keeps the text the same size regardless of screen DPI.
    QFont f(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Disc with a rim of inserts and a thin inner ring; the centre stays the plain base colour.
void ChipBody(QPainter& p, QColor base, QColor spots, QColor ring) {
    const QPointF c(22, 22);
    p.setPen(Qt::NoPen);
    // A translucent black disc, shifted 0.6 right and 0.8 down and a little larger than the body,
    // shows as a drop shadow along the lower right rim.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(0.6, 0.8), 21.4, 21.4);
    // The gradient's centre sits 6 px up and left of the middle, so the chip looks lit from the
    // upper left; lighter(115) and darker(112) keep the shading mild.
    QRadialGradient body(c + QPointF(-6, -6), 30);
    body.setColorAt(0, base.lighter(115));
    body.setColorAt(1, base.darker(112));
    p.setBrush(body);
    p.setPen(QPen(base.darker(160), 1));
    p.drawEllipse(c, 21, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(spots);
    // Eight inserts, one every 45 degrees, with a 22.5 degree offset so none points straight up.
    // In the rotated frame each rect runs from radius 21 in to 14.5, so it sits on the rim.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0 + 22.5);
        p.drawRoundedRect(QRectF(-3.2, -21, 6.4, 6.5), 1.2, 1.2);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ring, 1.2, Qt::DashLine));
    p.drawEllipse(c, 15.5, 15.5);
    p.setPen(Qt::NoPen);
    // Painted last, this plain disc of radius 14.5 covers the gradient in the centre and gives a
    // written amount an even ground; the dashed ring at 15.5 stays outside it.
    p.setBrush(base);
    p.drawEllipse(c, 14.5, 14.5);
}

// Fills a vertical gradient pill and adds a white highlight 2 px below the top, inset 7 px to
// clear the corner radius. Without small, text is centred in the whole button. With small, text
// fills the top 58% (moved down 2 px) and small fills a band from 55% to 95% of the height. For h
// = 46 the main box runs from y 2 to about 28.7 and the small line from about 25.3 to 43.7.
QImage LabelButton(PrintedWords& words, int w, int h, QColor top, QColor bottom, QColor ink,
                   const QString& text, int size, const QString& small = {}) {
    QImage image = Transparent(w, h);
    QPainter p(&image);
    Begin(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(bottom.darker(150), 1));
    // The 0.5 offset and the w - 1 by h - 1 size keep the 1 px outline on whole pixels inside the
    // image.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(7, 2), QPointF(w - 7, 2));
    if (small.isEmpty()) {
        words.Print(p, QRectF(0, 0, w, h), text, Font(size), ink);
    } else {
        words.Print(p, QRectF(0, 2, w, h * 0.58), text, Font(size), ink);
        words.Print(p, QRectF(0, h * 0.55, w, h * 0.4), small, Font(9, true, true), ink);
    }
    return image;
}

} // namespace

QImage PicturePainter::Chip(QColor base, QColor spots) {
    QImage image = Transparent(44, 44);
    QPainter p(&image);
    Begin(p);
    // The ring is passed the spots colour, so a chip's inserts and ring always match.
    ChipBody(p, base, spots, spots);
    return image;
}

QImage PicturePainter::GoldCoin() {
    QImage image = Transparent(44, 44);
    QPainter p(&image);
    Begin(p);
    const QPointF c(22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(0.6, 0.8), 21.4, 21.4);
    // Three stops from pale to dark gold, centred up and left, make the coin look domed.
    QRadialGradient g(c + QPointF(-7, -7), 32);
    g.setColorAt(0, QColor(255, 240, 160));
    g.setColorAt(0.5, QColor(226, 178, 48));
    g.setColorAt(1, QColor(150, 104, 18));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.drawEllipse(c, 21, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 150), 1.5));
    p.drawEllipse(c, 17, 17);
    p.setPen(QPen(QColor(130, 90, 16), 1));
    // 24 ticks, one every 15 degrees (pi / 12), run from radius 18.5 to 20.5 and form a milled
    // band inside the 21 px rim.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p.drawLine(c + QPointF(18.5 * std::cos(a), 18.5 * std::sin(a)),
                   c + QPointF(20.5 * std::cos(a), 20.5 * std::sin(a)));
    }
    p.setPen(QColor(140, 96, 16));
    p.setFont(Font(20));
    p.drawText(QRectF(0, 0, 44, 44), Qt::AlignCenter, "$");
    return image;
}

QImage PicturePainter::BuyMarker() {
    // The local PrintedWords draws, so the picture matches the recording overload; only the list
    // of words is lost.
    PrintedWords words;
    return BuyMarker(words);
}

QImage PicturePainter::BuyMarker(PrintedWords& words) {
    QImage image = Transparent(44, 44);
    QPainter p(&image);
    Begin(p);
    // A yellow body with dark inserts and ring; the word is printed across the plain centre disc.
    ChipBody(p, QColor(250, 200, 40), QColor(40, 40, 40), QColor(40, 40, 40));
    words.Print(p, QRectF(0, 0, 44, 44), "BUY", Font(12), QColor(20, 20, 20));
    return image;
}

QImage PicturePainter::Puck(bool on) {
    PrintedWords words;
    return Puck(on, words);
}

QImage PicturePainter::Puck(bool on, PrintedWords& words) {
    QImage image = Transparent(40, 40);
    QPainter p(&image);
    Begin(p);
    const QPointF c(20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(1, 1.5), 18.5, 18.5);
    // ON is a white puck with dark ink and OFF a black one with light ink. lighter(220) gives the
    // near-black OFF face a visible highlight, while the ON face darkens toward its rim instead.
    const QColor face = on ? QColor(248, 248, 244) : QColor(24, 24, 24);
    const QColor ink = on ? QColor(16, 16, 16) : QColor(248, 248, 244);
    QRadialGradient g(c + QPointF(-5, -5), 26);
    g.setColorAt(0, face.lighter(on ? 100 : 220));
    g.setColorAt(1, on ? face.darker(118) : face);
    p.setBrush(g);
    p.setPen(QPen(on ? QColor(150, 150, 150) : QColor(90, 90, 90), 1.5));
    p.drawEllipse(c, 18.5, 18.5);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 15, 15);
    // OFF has three letters, so it uses 12 px against ON's 14 px to stay inside the 15 px ring.
    words.Print(p, QRectF(0, 0, 40, 40), on ? "ON" : "OFF", Font(on ? 14 : 12), ink);
    return image;
}

QImage PicturePainter::TumblingDice(int frame) {
    QImage image = Transparent(76, 50);
    QPainter p(&image);
    const DiceArt::Style red = DiceArt::CasinoRed();
    // frame indexes this table directly, so only 0 to 3 are valid; each row holds the pair of
    // faces shown in that frame.
    const int faces[4][2] = {{5, 2}, {3, 6}, {1, 4}, {6, 3}};
    // Each frame turns the dice 27 degrees further, in opposite directions: in frame 2 the first
    // die is at 69 degrees and the second at -74.
    const double spin = frame * 27.0;
    // Odd frames drop the first die 3 px and lift the second 3 px, so the pair bobs out of step.
    DiceArt::Draw(p, QRectF(5, 7 + (frame % 2) * 3, 30, 30), faces[frame][0], red, 15 + spin);
    DiceArt::Draw(p, QRectF(40, 11 - (frame % 2) * 3, 30, 30), faces[frame][1], red, -20 - spin);
    return image;
}

QImage PicturePainter::LargeDice(int first, int second) {
    QImage image = Transparent(92, 46);
    QPainter p(&image);
    const DiceArt::Style red = DiceArt::CasinoRed();
    // Two 40 px dice 7 px apart, tilted -6 and 5 degrees, with the second set a pixel higher so
    // they do not line up.
    DiceArt::Draw(p, QRectF(2, 3, 40, 40), first, red, -6);
    DiceArt::Draw(p, QRectF(49, 2, 40, 40), second, red, 5);
    return image;
}

QImage PicturePainter::SmallDice(int first, int second) {
    QImage image(32, 16, QImage::Format_RGB32);
    // With no alpha channel, the white fill is the background wherever the small dice leave pixels
    // unpainted.
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    const DiceArt::Style s = DiceArt::CasinoRed();
    DiceArt::DrawSmall(p, QPoint(0, 0), first, s);
    // The second die starts one DiceArt::SmallSide to the right of the first, so the two sit side
    // by side.
    DiceArt::DrawSmall(p, QPoint(DiceArt::SmallSide, 0), second, s);
    return image;
}

QImage PicturePainter::Hardway(int face) {
    QImage image(70, 40, QImage::Format_RGB32);
    QPainter p(&image);
    // The felt gradient covers the whole opaque picture before the dice. Both dice show the same
    // face and use the default DiceArt style, not CasinoRed.
    QLinearGradient felt(0, 0, 0, 40);
    felt.setColorAt(0, QColor(20, 120, 64));
    felt.setColorAt(1, QColor(10, 88, 46));
    p.fillRect(image.rect(), felt);
    DiceArt::Style s;
    DiceArt::Draw(p, QRectF(4, 5, 29, 29), face, s);
    DiceArt::Draw(p, QRectF(37, 5, 29, 29), face, s);
    return image;
}

QImage PicturePainter::WinnerHighlight() {
    QImage image = Transparent(44, 44);
    QPainter p(&image);
    Begin(p);
    const QPointF c(22, 22);
    QRadialGradient glow(c, 22);
    // Alpha rises from 70 at the centre to 160 at three quarters of the radius and falls to 0 at
    // the edge, so the glow is a soft band rather than a flat disc.
    glow.setColorAt(0, QColor(255, 236, 120, 70));
    glow.setColorAt(0.75, QColor(255, 214, 60, 160));
    glow.setColorAt(1, QColor(255, 200, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 22, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 215, 0), 4));
    p.drawEllipse(c, 19.5, 19.5);
    // A 1 px pale line over the middle of the 4 px gold ring makes it read as a polished rim.
    p.setPen(QPen(QColor(255, 250, 200), 1));
    p.drawEllipse(c, 19.5, 19.5);
    return image;
}

QImage PicturePainter::RollButton() {
    PrintedWords words;
    return RollButton(words);
}

QImage PicturePainter::RollButton(PrintedWords& words) {
    // A single label with no small text, so the words are centred in the 94 x 34 button.
    return LabelButton(words, 94, 34, QColor(70, 140, 240), QColor(16, 60, 170), Qt::white,
                       "ROLL DICE", 14);
}

QImage PicturePainter::SponsorButton() {
    PrintedWords words;
    return SponsorButton(words);
}

QImage PicturePainter::SponsorButton(PrintedWords& words) {
    return LabelButton(words, 148, 36, QColor(150, 24, 30), QColor(80, 8, 12), Qt::white,
                       "VELLORAN", 15, "visit our web page");
}

QImage PicturePainter::ComeOddsButton() {
    PrintedWords words;
    return ComeOddsButton(words);
}

QImage PicturePainter::ComeOddsButton(PrintedWords& words) {
    return LabelButton(words, 100, 46, QColor(200, 118, 14), QColor(130, 70, 4), Qt::white,
                       "COME ODDS", 13, "odds on come bets");
}

QImage PicturePainter::SoundIcon(bool on) {
    QImage image = Transparent(32, 32);
    QPainter p(&image);
    Begin(p);
    QPainterPath speaker;
    // A closed speaker outline: a box from x 4 to 10 and a cone that widens out to x 17.
    speaker.moveTo(4, 12);
    speaker.lineTo(10, 12);
    speaker.lineTo(17, 5);
    speaker.lineTo(17, 27);
    speaker.lineTo(10, 20);
    speaker.lineTo(4, 20);
    speaker.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 70, 70));
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(QColor(20, 120, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree; -60 to +60 degrees around three o'clock
        // makes each arc open to the right. The three nested rects give three widening waves.
        p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(12, 6, 14, 20), -60 * 16, 120 * 16);
        p.drawArc(QRectF(10, 2, 20, 28), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        // A red cross to the right of the cone marks the sound as off.
        p.drawLine(QPointF(20, 11), QPointF(29, 21));
        p.drawLine(QPointF(29, 11), QPointF(20, 21));
    }
    return image;
}
