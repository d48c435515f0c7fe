/*
 * Shifts the HSV hue and value of every pixel of a picture in place, skipping pure white and
 * keeping each pixel's alpha. The picture is first brought to a 32-bit format so its scan lines
 * can be rewritten as QRgb words. Each distinct colour is converted once, then read back from a
 * cache.
 */
#include "RollButtonTint.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <cmath>

void RollButtonTint::Shift(QImage& picture, double hueShift, double valueShift) {
    if (picture.isNull())
        return;
    // Any other format, such as indexed colour, becomes ARGB32 when it has alpha and RGB32
    // otherwise, so the scan lines below really hold QRgb words.
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    auto shift = [&](QRgb c) {
        float h = 0, s = 0, v = 0;
        QColor::fromRgb(c).getHsvF(&h, &s, &v);
        double hue = h < 0 ? 0.0 : h; // achromatic: Qt reports -1
        // Example: a hue of 0.1 shifted by -0.2 gives fmod -0.1, which the next step wraps to 0.9.
        hue = std::fmod(hue + hueShift, 1.0);
        if (hue < 0)
            hue += 1.0;
        const double value = std::clamp(double(v) + valueShift, 0.0, 1.0);
        const QColor shifted = QColor::fromHsvF(float(hue), s, float(value));
        return qRgba(shifted.red(), shifted.green(), shifted.blue(), qAlpha(c));
    };
    // A button has few colours but thousands of pixels, and it is tinted on every start.
    QHash<QRgb, QRgb> shifted;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x];
            // Alpha is masked off, so white of any opacity is skipped.
            if ((c & RGB_MASK) == (white & RGB_MASK))
                continue;
            auto known = shifted.constFind(c);
            if (known == shifted.constEnd())
                known = shifted.insert(c, shift(c));
            line[x] = *known;
        }
    }
}
