/*
 * Draws the roll button's picture: the game state's resting image, or an override held only for
 * one forced repaint or for the length of a roll callback.
 */
#include "RollButton.h"

#include "CalcsModule.h"

#include <QPainter>
#include <QWidget>

RollButton::RollButton(QWidget& button, const CalcsModule& calcs) : mButton(button), mCalcs(calcs) {
}

void RollButton::RestOnRail(int top, QImage& table) {
    mButton.move(mButton.x(), top);
    const QImage& picture = mCalcs.RollDiceImg;
    // The button is moved even when either image is missing; only the drawing into the table is
    // skipped.
    if (table.isNull() || picture.isNull())
        return;
    // Drawn into as decoded; only a format that cannot take blending is converted.
    if (table.format() != QImage::Format_ARGB32_Premultiplied &&
        table.format() != QImage::Format_RGB32 && table.format() != QImage::Format_ARGB32)
        table = table.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter g(&table);
    g.drawImage(mButton.x(), mButton.y(), picture);
}

void RollButton::Paint(QPainter& g) const {
    const QImage& picture = mOverride.isNull() ? mCalcs.RollDiceImg : mOverride;
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 94, 34), picture);
}

void RollButton::Show(const QImage& picture) {
    mOverride = picture;
    // repaint paints at once, so the override is on screen before it is cleared on the next line.
    mButton.repaint();
    mOverride = QImage();
}

void RollButton::HoldDuring(const QImage& picture, const std::function<void()>& roll) {
    mOverride = picture;
    mButton.repaint();
    roll();
    mOverride = QImage();
}
