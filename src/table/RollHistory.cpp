#include "RollHistory.h"

#include "HistoryCellPainter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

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
}

QString RollHistory::PointMark() const {
    const QFontMetrics metrics(mList.font());
    return metrics.inFontUcs4(PlatformLogo) ? QString(QChar(PlatformLogo))
                                            : QString(QChar(PointMarkStandIn));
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
