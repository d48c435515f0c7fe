/*
 * Hands out each loaded picture and the chips' PNG bytes by reference from one function-local
 * LoadedMedia, built on the first call and kept for the run; only the table picture comes back
 * writable.
 */
#include "TableMedia.h"

namespace TableMedia {

LoadedMedia& Loaded() {
    static LoadedMedia media;
    return media;
}

QImage& CrapsTableTop() {
    return Loaded().CrapsTableTop;
}
const QImage& ChipBuy() {
    return Loaded().ChipBuy;
}
const QImage& ChipGold() {
    return Loaded().ChipGold;
}
const QByteArray& ChipWhiteMem() {
    return Loaded().ChipWhiteMem;
}
const QByteArray& ChipRedMem() {
    return Loaded().ChipRedMem;
}
const QByteArray& ChipGreenMem() {
    return Loaded().ChipGreenMem;
}
const QByteArray& ChipBlackMem() {
    return Loaded().ChipBlackMem;
}

} // namespace TableMedia
