#pragma once

#include <cstdint>
#include <vector>

// Frame positions of everything that moves across the table: chips, the dice and the puck.
// The canvas only draws these frames; keeping the arithmetic here lets it be checked exactly.
namespace FlightPath {

struct Frame {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Picture = 0; // the dice flight's tumbling picture, 1 to 4; 0 elsewhere
    bool operator==(const Frame&) const = default;
};
using Frames = std::vector<Frame>;

// Chip frames: x moves by dx before each frame is drawn, y by dy after; frames run while y has
// not passed yEnd. dx is a 32-bit float, as the chip slides in fractional columns.
Frames ChipFrames(float x0, int32_t y0, int32_t yEnd, int32_t dy, float dx);

// A zone's chip down to the rail row, ending at the rail column.
Frames ToRail(int32_t x0, int32_t y0);
// A losing chip straight up and off the top of the table.
Frames ToHouse(int32_t x0, int32_t y0);
// A come bet from the come box (3 rows a frame) or a don't come bet from the bar (2 rows).
Frames ComeMove(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget);
Frames DontComeMove(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget);
// A new chip from the rail to its zone, 10 rows a frame.
Frames FromRail(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget);
// Come-bet odds sliding from the rail spot to their zone's corner, 8 rows a frame.
Frames ComeOddsSlide(int32_t xTarget, int32_t yTarget);

// The 44 frames of the tumbling dice: three legs, pictures cycling 1 to 4 across them.
Frames DiceFlight();
// The ON puck from the OFF puck's place to a point's slot, 8 pixels left a frame.
Frames PuckSlide(int32_t targetX);

// Pauses of the dice flight, in WaitFor units per frame.
inline constexpr int32_t DiceFrameUnits = 2;

} // namespace FlightPath
