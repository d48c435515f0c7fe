#pragma once

#include "PrintedWords.h"

#include <QColor>
#include <QImage>

// The small pictures of the game: chips, pucks, dice, buttons and icons.
class PicturePainter {
public:
    // A casino chip of 44 x 44 with a clear centre for the amount written on it.
    static QImage Chip(QColor base, QColor spots);
    static QImage GoldCoin();
    static QImage BuyMarker();
    static QImage Puck(bool on);
    // The pictures that carry words, recording them in words (see PrintedWords).
    static QImage BuyMarker(PrintedWords& words);
    static QImage Puck(bool on, PrintedWords& words);
    static QImage RollButton(PrintedWords& words);
    static QImage SponsorButton(PrintedWords& words);
    static QImage ComeOddsButton(PrintedWords& words);
    // Two dice in mid-air; frame 0 to 3.
    static QImage TumblingDice(int frame);
    // The dice that stand on the table after a roll.
    static QImage LargeDice(int first, int second);
    // The row picture of the roll history (no alpha: written as BMP).
    static QImage SmallDice(int first, int second);
    // The hardway preset dialog's picture of a hard number (no alpha: written as BMP).
    static QImage Hardway(int face);
    static QImage WinnerHighlight();
    static QImage RollButton();
    static QImage SponsorButton();
    static QImage ComeOddsButton();
    static QImage SoundIcon(bool on);
};
