#pragma once

#include <QImage>

#include <functional>

class CalcsModule;
class QPainter;
class QWidget;

// The roll button's pictures: at rest, under the pointer and pressed. A picture shown for a
// moment is drawn at once and gives way to the resting one at the next ordinary repaint.
class RollButton {
public:
    // The resting picture is the game state's.
    RollButton(QWidget& button, const CalcsModule& calcs);

    // Moves the button onto the chip rail at that height and draws its resting picture into the
    // table picture under it, so the backdrop shows it wherever the button does not.
    void RestOnRail(int top, QImage& table);

    void Paint(QPainter& g) const;
    // Drawn straight into the button: the next ordinary repaint shows the resting picture.
    void Show(const QImage& picture);
    // The picture stays through the whole roll; the next repaint after it rests the button.
    void HoldDuring(const QImage& picture, const std::function<void()>& roll);

private:
    QWidget& mButton;
    const CalcsModule& mCalcs;
    QImage mOverride; // what the button shows until its next ordinary repaint
};
