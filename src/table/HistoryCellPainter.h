#pragma once

#include <QStyledItemDelegate>

class TableLayout;

// Paints the history list's cells: first the window's background of the cell (the colour of the
// row's mark), then the list's own drawing of the cell, aligned per column.
class HistoryCellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    HistoryCellPainter(TableLayout* window, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TableLayout* mWindow;
};
