#pragma once

#include <QImage>

#include <cstdint>

struct TableShared;

// Chip pictures that show an amount: the base chip of the amount's colour band with the amount
// written on it.
class ChipFaces {
public:
    static QImage Face(int32_t amount);
    // The faces of the plain rail chips, kept in the table's shared pictures.
    static void MakeBaseChips(TableShared& shared);
};
