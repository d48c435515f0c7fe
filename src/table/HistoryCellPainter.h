#pragma once

#include <QStyledItemDelegate>

#include <array>
#include <functional>

// Paints the history list's cells: first the given background of the cell (the colour of the
// row's mark), then the list's own drawing of the cell, aligned per column.
class HistoryCellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    using Background = std::function<void(QPainter& g, const QRect& cell, int row, int column)>;
    using Alignments = std::array<Qt::Alignment, 3>;

    // The alignments are read at each paint, so their owner may change them later.
    HistoryCellPainter(Background background, const Alignments& alignments, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Background mBackground;
    const Alignments& mAlignments;
};
