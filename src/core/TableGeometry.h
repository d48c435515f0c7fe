#pragma once

#include <cstdint>

// Fixed places of the table window that the rules and the flights share.
namespace TableGeometry {

inline constexpr int32_t ChipRow = 520;     // top edge of every rail chip
inline constexpr int32_t RailFlightX = 342; // where chips leave and reach the rail
inline constexpr int32_t Chip100X = 240;
inline constexpr int32_t Chip25X = 310;
inline constexpr int32_t Chip5X = 380;
inline constexpr int32_t Chip1X = 450;
inline constexpr int32_t HighlightSize = 46; // the winner flash box

} // namespace TableGeometry
