#pragma once

#include "TableComposer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The main window's shared properties beside the game state: they exist before the window does
// and outlive it. The window hands them to its parts when it is put together; tests read them.
// RollSpeed, StdFont and the overlay slots live in the game state (CalcsModule) because the
// rules read them too.
struct TableShared {
    QImage DieImage;        // the pair just rolled
    QImage Buffer;          // the composed table, 894 x 570
    TableComposer Composer; // what the buffer was composed from, so that changes redraw boxes
    QString MacLogo;        // the point mark written after the total of a roll that sets the point
    QImage Chip1, Chip5, Chip25, Chip100; // faces of the plain rail chips

    static TableShared& Shared();
    // Back to the start values (program end, tests).
    void Reset() { *this = TableShared{}; }
};
