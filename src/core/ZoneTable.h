#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed layout of the table: every zone's name and chip spot, and the hit rectangles in the
// order the hit test tries them. The table picture is drawn from the same data.
namespace ZoneTable {

inline constexpr int32_t FirstZone = 1;
inline constexpr int32_t LastZone = 59;
inline constexpr int32_t TableWidth = 894;
inline constexpr int32_t TableHeight = 570;
inline constexpr int32_t ChipSize = 44;
inline constexpr int32_t ChipHalf = 22;

struct ZoneSpec {
    std::string_view Desc;
    int32_t SpotX;
    int32_t SpotY;
};

struct HitRect {
    int32_t Zone;
    int32_t Left;
    int32_t Right; // inclusive
    int32_t Top;
    int32_t Bottom; // inclusive

    constexpr bool Contains(int32_t x, int32_t y) const {
        return Left <= x && x <= Right && Top <= y && y <= Bottom;
    }
};

// Index 0 is unused; 39 is the blank record between the odds and the number zones.
inline constexpr std::array<ZoneSpec, 60> Zones{{
    {"", 0, 0},
    {"Pass Line", 400, 452},
    {"Dont Pass", 400, 406},
    {"Field Bet", 400, 350},
    {"Come Bet", 400, 270},
    {"Place 4", 262, 174},
    {"Place 5", 352, 174},
    {"Place 6", 442, 174},
    {"Place 8", 532, 174},
    {"Place 9", 622, 174},
    {"Place 10", 712, 174},
    {"Dont Come bar", 804, 152},
    {"Hard 6", 58, 116},
    {"Hard 8", 152, 116},
    {"Hard 4", 58, 197},
    {"Hard 10", 152, 197},
    {"Any 7", 102, 280},
    {"Any Craps", 102, 450},
    {"Horn 2", 39, 323},
    {"Horn 12", 161, 323},
    {"Horn 3", 39, 395},
    {"Horn 11", 161, 395},
    {"Horn Bet", 102, 366},
    {"C&E Craps", 232, 412},
    {"C&E Craps", 232, 412},
    {"C&E Eleven", 273, 421},
    {"C&E Eleven", 273, 421},
    {"Come 4 Odds", 286, 128},
    {"Come 5 Odds", 376, 128},
    {"Come 6 Odds", 466, 128},
    {"Come 8 Odds", 556, 128},
    {"Come 9 Odds", 646, 128},
    {"Come 10 Odds", 736, 128},
    {"Dont Come 4 Odds", 286, 80},
    {"Dont Come 5 Odds", 376, 80},
    {"Dont Come 6 Odds", 466, 80},
    {"Dont Come 8 Odds", 556, 80},
    {"Dont Come 9 Odds", 646, 80},
    {"Dont Come 10 Odds", 736, 80},
    {"", 0, 0},
    {"Come 4", 240, 128},
    {"Come 5", 330, 128},
    {"Come 6", 420, 128},
    {"Come 8", 510, 128},
    {"Come 9", 600, 128},
    {"Come 10", 690, 128},
    {"Dont Come 4", 240, 80},
    {"Dont Come 5", 330, 80},
    {"Dont Come 6", 420, 80},
    {"Dont Come 8", 510, 80},
    {"Dont Come 9", 600, 80},
    {"Dont Come 10", 690, 80},
    {"Pass Line Odds", 400, 494},
    {"Dont Pass Odds", 446, 406},
    {"Lay 4", 262, 36},
    {"Lay 5", 352, 36},
    {"Lay 6", 442, 36},
    {"Lay 8", 532, 36},
    {"Lay 9", 622, 36},
    {"Lay 10", 712, 36},
}};

// Tried in this order; the first rectangle holding the point wins (edges included).
inline constexpr std::array<HitRect, 45> HitRects{{
    {1, 312, 796, 436, 474},  {52, 312, 796, 480, 510}, {2, 312, 796, 390, 426},
    {3, 312, 780, 308, 382},  {4, 312, 844, 206, 298},  {5, 222, 304, 148, 206},
    {6, 312, 394, 148, 206},  {7, 402, 484, 148, 206},  {8, 492, 574, 148, 206},
    {9, 582, 664, 148, 206},  {10, 672, 754, 148, 206}, {11, 760, 846, 106, 206},
    {12, 12, 100, 64, 136},   {13, 108, 196, 64, 136},  {14, 12, 100, 146, 218},
    {15, 108, 196, 146, 218}, {16, 10, 196, 266, 300},  {17, 10, 196, 436, 466},
    {18, 10, 70, 306, 362},   {19, 134, 194, 306, 362}, {20, 10, 70, 372, 428},
    {21, 134, 194, 372, 428}, {22, 74, 130, 342, 392},  {23, 218, 252, 346, 384},
    {24, 218, 252, 394, 432}, {25, 256, 290, 356, 394}, {26, 256, 290, 404, 442},
    {27, 220, 304, 106, 146}, {28, 310, 394, 106, 146}, {29, 400, 484, 106, 146},
    {30, 490, 574, 106, 146}, {31, 580, 664, 106, 146}, {32, 670, 754, 106, 146},
    {33, 220, 304, 62, 100},  {34, 310, 394, 62, 100},  {35, 400, 484, 62, 100},
    {36, 490, 574, 62, 100},  {37, 580, 664, 62, 100},  {38, 670, 754, 62, 100},
    {54, 220, 304, 14, 58},   {55, 310, 394, 14, 58},   {56, 400, 484, 14, 58},
    {57, 490, 574, 14, 58},   {58, 580, 664, 14, 58},   {59, 670, 754, 14, 58},
}};

// The hit test: the zone under a point of the table, or 0.
constexpr int32_t ZoneAt(int32_t x, int32_t y) {
    for (const HitRect& r : HitRects) {
        if (r.Contains(x, y))
            return r.Zone;
    }
    return 0;
}

// Groups of six run over the numbers 4, 5, 6, 8, 9, 10 in this order.
inline constexpr std::array<int32_t, 6> Numbers{4, 5, 6, 8, 9, 10};

// The odds zone of a come or don't come number zone lies 13 below it.
inline constexpr int32_t OddsOffset = 13;

} // namespace ZoneTable
