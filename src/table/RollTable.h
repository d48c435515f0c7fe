#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// What a roll needs of the table it is rolled on, beside the rules' screen: the history list,
// the dice flight, the composed view and the window's close. The window implements it; a test
// can drive the roll cycle over a stand-in.
class RollTable {
public:
    virtual ~RollTable() = default;

    // A history row on top: the small dice picture and the total.
    virtual void AddHistoryRow(const QImage& dice, const QString& total) = 0;
    virtual void SetHistoryTotal(int32_t row, const QString& total) = 0;
    virtual void SetHistoryMark(int32_t row, const QString& mark) = 0;
    // The dice fly over the table and come to rest.
    virtual void ThrowDice() = 0;
    // Recompose the whole table and show it.
    virtual void ShowImages() = 0;
    // Paint everything pending now, without recomposing the table.
    virtual void RepaintNow() = 0;
    // Carry out a close that had to wait for the roll.
    virtual void CloseTable() = 0;
};
