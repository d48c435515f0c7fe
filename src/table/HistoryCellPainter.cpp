#include "HistoryCellPainter.h"

#include "TableLayout.h"

#include <QPainter>

HistoryCellPainter::HistoryCellPainter(TableLayout* window, QObject* parent)
    : QStyledItemDelegate(parent), mWindow(window) {
}

void HistoryCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    mWindow->HistoryList_CellBackgroundPaint(*painter, option.rect, index.row(), index.column());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void HistoryCellPainter::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column >= 0 && column < 3) {
        option->displayAlignment = mWindow->mHistoryAlign[column] | Qt::AlignVCenter;
        option->decorationAlignment = mWindow->mHistoryAlign[column] | Qt::AlignVCenter;
    }
}
