#pragma once

class DragCanvas;

// The chips on the rail the player drags bets from: the buy chip, the four plain chips and the
// five gold preset chips under the amount fields.
class RailChips {
public:
    static void Lay(DragCanvas& table);
};
