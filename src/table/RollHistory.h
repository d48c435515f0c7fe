#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;
class QTableWidget;

// The history list of rolls, newest on top: the small dice, the total and the row's mark (the
// point set, made or sevened out), which colours the total's cell.
class RollHistory {
public:
    using Alignments = std::array<Qt::Alignment, 3>;

    explicit RollHistory(QTableWidget& list);

    // The cell painter: each total's cell coloured by its row's mark.
    void InstallPainter();
    // Fixed rows; the dice lean right towards the totals; each column as wide as its content.
    void Open();
    // The width of the two seen columns, and the width of the dice pictures.
    static constexpr int ColumnWidth = 32;
    static constexpr int SmallDiceWidth = 32;

    // The mark written after the total of a roll that sets the point: the platform's logo where
    // the list's font has a glyph for it, else a dot.
    QString PointMark() const;

    void AddRow(const QImage& dice, const QString& total);
    void SetTotal(int32_t row, const QString& total);
    void SetMark(int32_t row, const QString& mark);

    void PaintCellBackground(QPainter& g, const QRect& cell, int32_t row, int32_t column) const;
    static QColor MarkColor(const QString& mark);

private:
    // Widens a column (and the list with it) that cannot hold its content at the list's font.
    void FitColumns();

    QTableWidget& mList;
    Alignments mAlign{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
};
