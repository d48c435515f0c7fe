#pragma once

#include <QImage>

// The two tinted copies of the roll button: every pixel but pure white is shifted in HSV.
class RollButtonTint {
public:
    // The hover picture: value raised by 0.2.
    static void RaiseValue(QImage& picture) { Shift(picture, 0.0, 0.2); }
    // The pressed picture: hue lowered by 0.2.
    static void LowerHue(QImage& picture) { Shift(picture, -0.2, 0.0); }

    // Shifts hue and value of every pixel that is not exactly white, in place. The hue wraps
    // round the colour circle and the value is clamped to [0, 1], so bright or red pixels keep
    // their look instead of turning into black blotches; a grey's undefined hue counts as 0.
    // Alpha is kept. An empty picture is left alone.
    static void Shift(QImage& picture, double hueShift, double valueShift);
};
