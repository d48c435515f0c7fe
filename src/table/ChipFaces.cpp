#include "ChipFaces.h"

#include "TableMedia.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QApplication>
#include <QPainter>

namespace {

// The base chip of an amount's colour band and where its amount is written.
struct ChipBand {
    // Returns the base chip's encoded bytes; when they are empty, Face paints the disc.
    const QByteArray& (*Bytes)();
    QColor Fallback;
    QColor Text;
    int Size;
    int X;
};

// For example, 3 is white; 7 is red with the digit at x 16; 15 is red at x 10, to fit two digits;
// 50 is green; 100 and above is black in 17-pixel type at x 6.
ChipBand BandOf(int32_t amount) {
    if (amount < 5)
        return {TableMedia::ChipWhiteMem, Qt::white, Qt::black, 18, 16};
    if (amount < 10)
        return {TableMedia::ChipRedMem, QColor(200, 0, 0), Qt::white, 18, 16};
    if (amount < 25)
        return {TableMedia::ChipRedMem, QColor(200, 0, 0), Qt::white, 18, 10};
    if (amount < 100)
        return {TableMedia::ChipGreenMem, QColor(0, 140, 0), Qt::white, 18, 10};
    return {TableMedia::ChipBlackMem, Qt::black, Qt::white, 17, 6};
}

} // namespace

QImage ChipFaces::Face(int32_t amount) {
    const ChipBand band = BandOf(amount);
    QImage face;
    const QByteArray& bytes = band.Bytes();
    if (!bytes.isEmpty())
        face.loadFromData(bytes, "PNG");
    if (face.isNull()) {
        // The base chip was missing at start: a plain disc of the band's colour stands in.
        face =
            QImage(ZoneTable::ChipSize, ZoneTable::ChipSize, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        QPainter disc(&face);
        disc.setRenderHint(QPainter::Antialiasing);
        disc.setPen(QPen(Qt::gray, 1));
        disc.setBrush(band.Fallback);
        disc.drawEllipse(QRectF(0.5, 0.5, ZoneTable::ChipSize - 1, ZoneTable::ChipSize - 1));
    } else if (face.format() != QImage::Format_ARGB32_Premultiplied) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QPainter g(&face);
    QFont font = QApplication::font();
    font.setPixelSize(band.Size);
    font.setBold(true);
    g.setFont(font);
    g.setPen(band.Text);
    // The baseline is 28 pixels down in every band; only the text size and left edge vary.
    g.drawText(band.X, 28, QString::number(amount));
    return face;
}

// One amount from each of four bands: white, red, green and black.
void ChipFaces::MakeBaseChips(TableShared& shared) {
    shared.Chip1 = Face(1);
    shared.Chip5 = Face(5);
    shared.Chip25 = Face(25);
    shared.Chip100 = Face(100);
}
