#pragma once

#include "MediaFiles.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

// A game folder with plain one-colour pictures, so a test can tell each picture by its colour.
// Sounds and dice are left out: the loaders report them and go on.
namespace TestMedia {

inline const QColor Table(0, 100, 0);
inline const QColor White(250, 250, 250);
inline const QColor Red(200, 0, 0);
inline const QColor Green(0, 160, 0);
inline const QColor Black(10, 10, 10);
inline const QColor Buy(0, 0, 230);
inline const QColor Gold(230, 200, 0);
inline const QColor PuckOff(230, 0, 230);
inline const QColor PuckOn(0, 230, 230);
inline const QColor Roll(40, 40, 200);
inline const QColor SoundOn(0, 255, 0);
inline const QColor SoundOff(255, 0, 0);

inline void Solid(const QString& path, int w, int h, const QColor& colour) {
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(colour);
    picture.save(path, path.endsWith(".bmp") ? "BMP" : "PNG");
}

// Writes Images (and an empty Audio folder) into gameDir; withImages false leaves Images out.
inline void Make(const QString& gameDir, bool withImages = true) {
    QDir dir(gameDir);
    dir.mkpath("Audio");
    if (!withImages)
        return;
    dir.mkpath("Images");
    const QString images = gameDir + "/Images/";
    Solid(images + MediaFiles::TableTop, 894, 570, Table);
    Solid(images + MediaFiles::RollButton, 94, 34, Roll);
    Solid(images + MediaFiles::BaseChips[0], 44, 44, White);
    Solid(images + MediaFiles::BaseChips[1], 44, 44, Red);
    Solid(images + MediaFiles::BaseChips[2], 44, 44, Green);
    Solid(images + MediaFiles::BaseChips[3], 44, 44, Black);
    Solid(images + MediaFiles::ChipBuy, 44, 44, Buy);
    Solid(images + MediaFiles::ChipGold, 44, 44, Gold);
    Solid(images + MediaFiles::PuckOff, 40, 40, PuckOff);
    Solid(images + MediaFiles::PuckOn, 40, 40, PuckOn);
    Solid(images + MediaFiles::AudioOn, 44, 32, SoundOn);
    Solid(images + MediaFiles::AudioOff, 44, 32, SoundOff);
}

} // namespace TestMedia
