#include "HistoryCellPainter.h"

#include <QPainter>

HistoryCellPainter::HistoryCellPainter(Background background, const Alignments& alignments,
                                       QObject* parent)
    : QStyledItemDelegate(parent), mBackground(std::move(background)), mAlignments(alignments) {
}

void HistoryCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    mBackground(*painter, option.rect, index.row(), index.column());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void HistoryCellPainter::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column >= 0 && column < 3) {
        const auto at = static_cast<std::size_t>(column);
        option->displayAlignment = mAlignments[at] | Qt::AlignVCenter;
        option->decorationAlignment = mAlignments[at] | Qt::AlignVCenter;
    }
}
