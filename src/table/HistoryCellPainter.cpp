/*
 * Paints one history cell in three layers: the caller's background under a saved painter state,
 * the style's item frame with text and icon stripped, then the picture and text drawn by hand
 * inside the cell's clip with the column's alignment.
 */
#include "HistoryCellPainter.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

HistoryCellPainter::HistoryCellPainter(Background background, const Alignments& alignments,
                                       QObject* parent)
    : QStyledItemDelegate(parent), mBackground(std::move(background)), mAlignments(alignments) {
}

void HistoryCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    mBackground(*painter, option.rect, index.row(), index.column());
    painter->restore();

    // The style draws the cell without its content: its margins would push the 32-pixel dice
    // and the total with its point mark out of their columns.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Text and picture are taken before they are cleared from the copy, so the style still draws
    // selection and focus but no content.
    const QString text = cell.text;
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    cell.text.clear();
    cell.icon = QIcon();
    cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const int column = index.column();
    // Columns 0 to 2 use the stored alignments, read through the reference at each paint; any
    // other column falls back to left, and vertical centring is always added.
    const Qt::Alignment align =
        (column >= 0 && column < 3 ? mAlignments[static_cast<std::size_t>(column)]
                                   : Qt::AlignLeft) |
        Qt::AlignVCenter;
    painter->save();
    painter->setClipRect(option.rect);
    if (!picture.isNull()) {
        // The device-independent size places a high-DPI pixmap at its logical size: 64 pixels at a
        // ratio of 2 take 32.
        const QSize size = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(
            QStyle::alignedRect(option.direction, align, size, option.rect).topLeft(), picture);
    }
    if (!text.isEmpty()) {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->setFont(cell.font);
        painter->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(TextPadding, 0, -TextPadding, 0), int(align), text);
    }
    painter->restore();
}
