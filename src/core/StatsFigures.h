#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// What one statistics refresh shows: the counters, the "On Table" label and the money panel.
struct StatsFigures {
    int32_t PointsMade = 0;
    int32_t SevensOut = 0;
    int32_t OnTable = 0;
    int32_t Rail = 0;
    int32_t UpDown = 0;

    QString PointsMadeText;
    QString SevensOutText;
    QString OnTableText; // "On Table" + CR + "$" + amount
    QString RailLine;    // first line of the money panel
    QString UpDownLine;  // second line: "Up: n" or "Down: -n"
    QColor RailColor;
    QColor UpDownColor;

    bool operator==(const StatsFigures&) const = default;
};
