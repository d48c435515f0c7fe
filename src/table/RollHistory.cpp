#include "RollHistory.h"

#include "HistoryCellPainter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// The mark of a roll that set the point: the logo character of the system's own fonts, or a dot
// where the list's font has no such glyph.
constexpr char16_t PointMarkLogo = u'\uF8FF';
constexpr char16_t PointMarkDot = u'\u25CF';

} // namespace

RollHistory::RollHistory(QTableWidget& list) : mList(list) {
}

void RollHistory::InstallPainter() {
    mList.setItemDelegate(
        new HistoryCellPainter([this](QPainter& g, const QRect& cell, int row,
                                      int column) { PaintCellBackground(g, cell, row, column); },
                               mAlign, &mList));
}

void RollHistory::Open() {
    QHeaderView* rows = mList.verticalHeader();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(18);
    mAlign[0] = Qt::AlignRight;
    mAlign[1] = Qt::AlignLeft;
    FitColumns();
}

void RollHistory::FitColumns() {
    // The widest total is a two-digit point with its mark; the dice picture is 32 wide.
    const int total = QFontMetrics(mList.font()).horizontalAdvance("10 " + PointMark()) +
                      2 * HistoryCellPainter::TextPadding;
    const int widths[2] = {std::max(ColumnWidth, SmallDiceWidth), std::max(ColumnWidth, total)};
    for (int column = 0; column < 2; ++column)
        mList.setColumnWidth(column, widths[column]);
    // Room for both columns beside the scroll bar that many rows bring; the list keeps its
    // place and grows to the right only when it must.
    const int needed = widths[0] + widths[1] + 2 * mList.frameWidth() +
                       mList.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &mList);
    if (needed > mList.width())
        mList.resize(needed, mList.height());
}

QString RollHistory::PointMark() const {
    // The font's own glyphs only: asking the font metrics would search every fallback font of the
    // system, which takes a good part of the start, and a private-use glyph found in some other
    // font would not be the logo.
    return QRawFont::fromFont(mList.font()).supportsCharacter(char32_t(PointMarkLogo))
               ? QString(QChar(PointMarkLogo))
               : QString(QChar(PointMarkDot));
}

void RollHistory::AddRow(const QImage& dice, const QString& total) {
    mList.insertRow(0);
    auto* picture = new QTableWidgetItem();
    if (!dice.isNull())
        picture->setData(Qt::DecorationRole, QPixmap::fromImage(dice));
    mList.setItem(0, 0, picture);
    mList.setItem(0, 1, new QTableWidgetItem(total));
    mList.setItem(0, 2, new QTableWidgetItem(QString()));
}

void RollHistory::SetTotal(int32_t row, const QString& total) {
    if (QTableWidgetItem* item = mList.item(row, 1))
        item->setText(total);
}

void RollHistory::SetMark(int32_t row, const QString& mark) {
    if (row < 0 || row >= mList.rowCount())
        return;
    mList.setItem(row, 2, new QTableWidgetItem(mark));
    // The mark's own column is hidden; the total's cell, which shows it, is drawn anew.
    mList.viewport()->update(mList.visualRect(mList.model()->index(row, 1)));
}

void RollHistory::PaintCellBackground(QPainter& g, const QRect& cell, int32_t row,
                                      int32_t column) const {
    if (row < mList.rowCount() && column == 1) {
        const QTableWidgetItem* markItem = mList.item(row, 2);
        g.fillRect(cell, MarkColor(markItem ? markItem->text() : QString()));
    }
}

QColor RollHistory::MarkColor(const QString& mark) {
    QColor colour(255, 255, 255);
    if (mark == "PointMade")
        colour = QColor(0, 255, 0);
    if (mark == "SevenOut")
        colour = QColor(255, 0, 0);
    if (mark == "Point")
        colour = QColor(255, 255, 0);
    return colour;
}
