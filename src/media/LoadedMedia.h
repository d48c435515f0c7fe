#pragma once

#include <QByteArray>
#include <QImage>

// The pictures that belong to the main window rather than to the game state. Empty until
// loaded; a file that was missing leaves its member empty.
struct LoadedMedia {
    // The table picture: the window makes this one picture the backdrop of itself and its canvas.
    QImage CrapsTableTop;
    // The base chips kept as PNG bytes: every chip face is decoded afresh from them.
    QByteArray ChipWhiteMem;
    QByteArray ChipRedMem;
    QByteArray ChipGreenMem;
    QByteArray ChipBlackMem;
    QImage ChipGold; // the gold preset coin
    QImage ChipBuy;  // the BUY marker
};
