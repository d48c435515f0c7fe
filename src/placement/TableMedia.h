#pragma once

#include "LoadedMedia.h"

#include <QByteArray>
#include <QImage>

// The window's pictures that the media loader fills at start: the table picture (the backdrop
// of the window and of the table canvas, one picture), the BUY chip, the gold preset coin and
// the PNG bytes of the four base chips.
namespace TableMedia {

// What the loader fills; lives for the whole run.
LoadedMedia& Loaded();

QImage& CrapsTableTop();
const QImage& ChipBuy();
const QImage& ChipGold();
const QByteArray& ChipWhiteMem();
const QByteArray& ChipRedMem();
const QByteArray& ChipGreenMem();
const QByteArray& ChipBlackMem();

} // namespace TableMedia
