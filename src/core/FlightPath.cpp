/*
 * Computes the frame positions of everything that moves over the table; the screen only draws
 * them. Most chip flights go through ChipFrames, which moves x by a fractional step and y by a
 * whole step each frame. The callers pick the x step so the chip reaches the target column as y
 * reaches the target row, and StepTowards guards flat flights. ComeOddsSlide runs its own loop
 * with mixed precision. DiceFlight and PuckSlide follow fixed paths.
 */
#include "FlightPath.h"

#include "TableGeometry.h"

#include <cmath>

namespace FlightPath {

namespace {

// Horizontal step that reaches the target column when y has covered the vertical distance.
// Equal start and end rows would divide by zero: such a flight moves with no sideways step.
float StepTowards(float dxTotal, float dyTotal, float rowsPerFrame) {
    if (dyTotal == 0.0f)
        return 0.0f;
    // Example: 80 columns across and 40 rows down at 8 rows a frame takes 5 frames, so the step is
    // 16 columns.
    return dxTotal / (dyTotal / rowsPerFrame);
}

constexpr int32_t HouseRow = -50;
constexpr int32_t PuckStartX = 828;
constexpr int32_t PuckY = 82;
constexpr int32_t PuckStep = 8;

} // namespace

Frames ChipFrames(float x0, int32_t y0, int32_t yEnd, int32_t dy, float dx) {
    Frames frames;
    // A zero row step would never pass yEnd, so no frames are made.
    if (dy == 0)
        return frames;
    float x = x0;
    // The sign of dy picks the end test, so flights both up and down include yEnd when a step
    // lands on it exactly.
    for (int32_t y = y0; dy > 0 ? y <= yEnd : y >= yEnd; y += dy) {
        x += dx;
        // Truncation goes toward zero: 12.9 is drawn at 12 and -0.5 at 0.
        frames.push_back({static_cast<int32_t>(std::trunc(x)), y, 0});
    }
    return frames;
}

Frames ToRail(int32_t x0, int32_t y0) {
    const int32_t row = TableGeometry::ChipRow;
    const float dx = StepTowards(static_cast<float>(TableGeometry::RailFlightX - x0),
                                 static_cast<float>(row - y0), 8.0f);
    return ChipFrames(static_cast<float>(x0), y0, row, 8, dx);
}

Frames ToHouse(int32_t x0, int32_t y0) {
    return ChipFrames(static_cast<float>(x0), y0, HouseRow, -10, 0.0f);
}

Frames ComeMove(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget) {
    // Both totals are source minus target, so the ratio is columns per row. Example: from (100,
    // 400) to (130, 340) the ratio is -0.5 and dx is 1.5, and 20 frames of 3 rows cover the 30
    // columns.
    const float dx = -3.0f * StepTowards(static_cast<float>(x0 - xTarget),
                                         static_cast<float>(y0 - yTarget), 1.0f);
    return ChipFrames(static_cast<float>(x0), y0, yTarget, -3, dx);
}

Frames DontComeMove(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget) {
    const float dx = -2.0f * StepTowards(static_cast<float>(x0 - xTarget),
                                         static_cast<float>(y0 - yTarget), 1.0f);
    return ChipFrames(static_cast<float>(x0), y0, yTarget, -2, dx);
}

Frames FromRail(int32_t x0, int32_t y0, int32_t xTarget, int32_t yTarget) {
    const float dx =
        StepTowards(static_cast<float>(xTarget - x0), static_cast<float>(y0 - yTarget), 10.0f);
    return ChipFrames(static_cast<float>(x0), y0, yTarget, -10, dx);
}

Frames ComeOddsSlide(int32_t xTarget, int32_t yTarget) {
    constexpr int32_t RowsPerFrame = 8;
    const int32_t x0 = TableGeometry::RailFlightX;
    const int32_t y0 = TableGeometry::ChipRow;
    // The step per row is held in single precision and applied in double precision; the
    // position itself stays single precision.
    const float perRow =
        y0 == yTarget ? 0.0f
                      : static_cast<float>(static_cast<double>(x0 - xTarget) / (y0 - yTarget));
    Frames frames;
    float x = static_cast<float>(x0);
    // The last frame can stop up to 7 rows short of yTarget, and a target below the start row
    // gives no frames.
    for (int32_t y = y0; y >= yTarget; y -= RowsPerFrame) {
        x = static_cast<float>(static_cast<double>(x) - RowsPerFrame * static_cast<double>(perRow));
        frames.push_back({static_cast<int32_t>(std::trunc(x)), y, 0});
    }
    return frames;
}

Frames DiceFlight() {
    struct Leg {
        int32_t FirstX, StepX, LimitX, StepY;
    };
    // x runs 0 to 800 by 40 (21 frames), then 800 to 360 by -40 (12), then 350 to 230 by -12 (11).
    // y carries over from leg to leg, ending at 210, 450 and 252.
    const Leg legs[] = {{0, 40, 800, 10}, {800, -40, 350, 20}, {350, -12, 220, -18}};
    Frames frames;
    int32_t picture = 1;
    int32_t y = 0;
    for (const Leg& leg : legs) {
        for (int32_t x = leg.FirstX; leg.StepX > 0 ? x <= leg.LimitX : x >= leg.LimitX;
             x += leg.StepX) {
            y += leg.StepY;
            frames.push_back({x, y, picture});
            // The picture cycles 1, 2, 3, 4 and carries over from leg to leg rather than
            // restarting.
            picture = picture % 4 + 1;
        }
    }
    return frames;
}

Frames PuckSlide(int32_t targetX) {
    Frames frames;
    // Example: a targetX of 800 gives 828, 820, 812 and 804, stopping 4 short; a targetX above 828
    // gives no frames.
    for (int32_t x = PuckStartX; x >= targetX; x -= PuckStep)
        frames.push_back({x, PuckY, 0});
    return frames;
}

} // namespace FlightPath
