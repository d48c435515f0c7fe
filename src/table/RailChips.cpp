/*
 * Adds the rail's chips to the drag canvas in a fixed order: the buy chip, the four plain chips
 * once their faces are built, then five gold presets.
 */
#include "RailChips.h"

#include "ChipFaces.h"
#include "DragCanvas.h"
#include "TableGeometry.h"
#include "TableMedia.h"
#include "TableShared.h"

void RailChips::Lay(DragCanvas& table, TableShared& shared) {
    const int32_t row = TableGeometry::ChipRow;
    table.AddRailChip(TableMedia::ChipBuy(), 28, row, -6, "BUY");
    // Must come before the plain chips, whose pictures are the shared faces built here.
    ChipFaces::MakeBaseChips(shared);
    table.AddRailChip(shared.Chip100, TableGeometry::Chip100X, row, 100, "BET");
    table.AddRailChip(shared.Chip25, TableGeometry::Chip25X, row, 25, "BET");
    table.AddRailChip(shared.Chip5, TableGeometry::Chip5X, row, 5, "BET");
    table.AddRailChip(shared.Chip1, TableGeometry::Chip1X, row, 1, "BET");
    const int32_t goldX[5] = {634, 686, 738, 790, 842};
    for (int32_t i = 0; i < 5; ++i)
        table.AddRailChip(TableMedia::ChipGold(), goldX[i], row, -(i + 1), "PRESET");
}
