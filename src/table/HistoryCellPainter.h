#pragma once

#include <QStyledItemDelegate>

#include <array>
#include <functional>

// Paints the history list's cells: first the given background of the cell (the colour of the
// row's mark), then the list's own cell (selection), then the row's dice picture at its own size
// and the total, aligned per column. The picture and the text go without the style's margins,
// so a column just as wide as its content shows all of it.
class HistoryCellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    using Background = std::function<void(QPainter& g, const QRect& cell, int row, int column)>;
    using Alignments = std::array<Qt::Alignment, 3>;

    // Room left of and right of a cell's text.
    static constexpr int TextPadding = 2;

    // The alignments are read at each paint, so their owner may change them later.
    HistoryCellPainter(Background background, const Alignments& alignments, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    Background mBackground;
    const Alignments& mAlignments;
};
