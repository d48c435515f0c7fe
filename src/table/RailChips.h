#pragma once

class DragCanvas;
struct TableShared;

// The chips on the rail the player drags bets from: the buy chip, the four plain chips and the
// five gold preset chips under the amount fields.
class RailChips {
public:
    // The plain chips' faces are made into the shared pictures first.
    static void Lay(DragCanvas& table, TableShared& shared);
};
