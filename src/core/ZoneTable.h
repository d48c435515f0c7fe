#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed layout of the table: every zone's name and chip spot, and the hit rectangles in the
// order the hit test tries them. The table picture is drawn from the same data.
namespace ZoneTable {

inline constexpr int32_t FirstZone = 1;
inline constexpr int32_t LastZone = 59;

// The zones by name: an index is how every part of the game names a betting area. Each group of
// six runs over Numbers in order, so Come4 + i is the come zone of Numbers[i].
inline constexpr int32_t NoZone = 0; // what the hit test gives off every zone
inline constexpr int32_t PassLine = 1;
inline constexpr int32_t DontPass = 2;
inline constexpr int32_t Field = 3;
inline constexpr int32_t ComeBox = 4;
inline constexpr int32_t Place4 = 5;
inline constexpr int32_t Place5 = 6;
inline constexpr int32_t Place6 = 7;
inline constexpr int32_t Place8 = 8;
inline constexpr int32_t Place9 = 9;
inline constexpr int32_t Place10 = 10;
inline constexpr int32_t DontComeBar = 11;
inline constexpr int32_t Hard6 = 12;
inline constexpr int32_t Hard8 = 13;
inline constexpr int32_t Hard4 = 14;
inline constexpr int32_t Hard10 = 15;
inline constexpr int32_t Any7 = 16;
inline constexpr int32_t AnyCraps = 17;
inline constexpr int32_t Horn2 = 18;
inline constexpr int32_t Horn12 = 19;
inline constexpr int32_t Horn3 = 20;
inline constexpr int32_t Horn11 = 21;
inline constexpr int32_t HornBet = 22;
// Each C&E bet has two areas; a chip dropped on the upper one is booked on the lower.
inline constexpr int32_t CAndECrapsUpper = 23;
inline constexpr int32_t CAndECraps = 24;
inline constexpr int32_t CAndEElevenUpper = 25;
inline constexpr int32_t CAndEEleven = 26;
inline constexpr int32_t ComeOdds4 = 27;
inline constexpr int32_t ComeOdds5 = 28;
inline constexpr int32_t ComeOdds6 = 29;
inline constexpr int32_t ComeOdds8 = 30;
inline constexpr int32_t ComeOdds9 = 31;
inline constexpr int32_t ComeOdds10 = 32;
inline constexpr int32_t DontComeOdds4 = 33;
inline constexpr int32_t DontComeOdds5 = 34;
inline constexpr int32_t DontComeOdds6 = 35;
inline constexpr int32_t DontComeOdds8 = 36;
inline constexpr int32_t DontComeOdds9 = 37;
inline constexpr int32_t DontComeOdds10 = 38;
inline constexpr int32_t Blank = 39; // never hit, never holds money
inline constexpr int32_t Come4 = 40;
inline constexpr int32_t Come5 = 41;
inline constexpr int32_t Come6 = 42;
inline constexpr int32_t Come8 = 43;
inline constexpr int32_t Come9 = 44;
inline constexpr int32_t Come10 = 45;
inline constexpr int32_t DontCome4 = 46;
inline constexpr int32_t DontCome5 = 47;
inline constexpr int32_t DontCome6 = 48;
inline constexpr int32_t DontCome8 = 49;
inline constexpr int32_t DontCome9 = 50;
inline constexpr int32_t DontCome10 = 51;
inline constexpr int32_t PassLineOdds = 52;
inline constexpr int32_t DontPassOdds = 53;
inline constexpr int32_t Lay4 = 54;
inline constexpr int32_t Lay5 = 55;
inline constexpr int32_t Lay6 = 56;
inline constexpr int32_t Lay8 = 57;
inline constexpr int32_t Lay9 = 58;
inline constexpr int32_t Lay10 = 59;
// Not a zone: the target of the chip in the player's hand.
inline constexpr int32_t InHand = 99;

inline constexpr int32_t TableWidth = 894;
inline constexpr int32_t TableHeight = 570;
inline constexpr int32_t ChipSize = 44;
inline constexpr int32_t ChipHalf = 22;

struct ZoneRecord {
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
inline constexpr std::array<ZoneRecord, 60> Zones{{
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
