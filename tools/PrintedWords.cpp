/*
 * Records each word printed on a picture and draws it only when the PrintedWords was built to
 * draw. The same paint calls can then produce either the full picture or the ground alone,
 * together with the list of words.
 */
#include "PrintedWords.h"

#include <QFontMetricsF>
#include <QPainterPath>

QRectF PrintedWords::Word::LaidOut() const {
    return QFontMetricsF(Font).boundingRect(Box, Flags, Text);
}

QRectF PrintedWords::Word::InkRect() const {
    const QFontMetricsF metrics(Font);
    const QRectF line = LaidOut();
    // tightBoundingRect is relative to the baseline, so it is moved to the laid-out line's left
    // edge and to its top plus the ascent, where the baseline lies.
    return metrics.tightBoundingRect(Text).translated(line.left(), line.top() + metrics.ascent());
}

void PrintedWords::Print(QPainter& painter, const QRectF& box, const QString& text,
                         const QFont& font, const QColor& ink, int flags) {
    // The word is recorded before the draw check, with an invalid halo and zero width; the painter
    // keeps the new font and pen afterwards.
    mWords.push_back({box, flags, text, font, ink, QColor(), 0});
    if (!mDraw)
        return;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, flags, text);
}

void PrintedWords::PrintWithHalo(QPainter& painter, const QRectF& box, const QString& text,
                                 const QFont& font, const QColor& ink, const QColor& halo,
                                 double haloWidth, int flags) {
    const Word& word = mWords.emplace_back(Word{box, flags, text, font, ink, halo, haloWidth});
    if (!mDraw)
        return;
    const QRectF line = word.LaidOut();
    QPainterPath letters;
    letters.addText(line.left(), line.top() + QFontMetricsF(font).ascent(), font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim is stroked first, twice as wide as it shows: the letters cover its inner half.
    painter.strokePath(letters,
                       QPen(halo, 2 * haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, ink);
    painter.restore();
}
