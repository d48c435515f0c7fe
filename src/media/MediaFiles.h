/*
 * Names every media file the game reads, so each part spells them the same way. ImageLoader joins
 * ImagesFolder to the game folder and each picture name to that, and it builds the dice names from
 * the two face values.
 */
#pragma once

#include <QString>

#include <array>

// The fixed names of the media files, shared by the loaders and the generator that makes them.
namespace MediaFiles {

inline constexpr const char* ImagesFolder = "Images";
inline constexpr const char* AudioFolder = "Audio";
inline constexpr const char* HelpFolder = "Help";

// The table picture is decoded plain and a missing one ends loading; the other PNGs here, except
// the base chips, are decoded with their alpha as mask.
inline constexpr const char* TableTop = "CrapsTableTop.png";
inline constexpr const char* RollButton = "RollDiceBlue.png";
inline constexpr const char* Sponsor = "Sponsor.png";
inline constexpr const char* ComeOddsButton = "AutoComeOddsBet.png";
// ImageLoader pairs index i with the white, red, green and black chip byte members in this order.
inline constexpr std::array<const char*, 4> BaseChips{"ChipWhite.png", "ChipRed.png",
                                                      "ChipGreen.png", "ChipBlack.png"};
inline constexpr const char* ChipGold = "ChipGold.png";
inline constexpr const char* ChipBuy = "ChipBuy.png";
inline constexpr const char* PuckOn = "PuckOn.png";
inline constexpr const char* PuckOff = "PuckOff.png";
// Indexes 0 to 3 fill DblDies01 to DblDies04.
inline constexpr std::array<const char*, 4> TumblingDice{"DblDies01.png", "DblDies02.png",
                                                         "DblDies03.png", "DblDies04.png"};
inline constexpr const char* AudioOn = "AudioOn.png";
inline constexpr const char* AudioOff = "AudioOff.png";
inline constexpr const char* Gold = "Gold1.png";

// "Die3Die5.png": first die 3, second die 5.
inline QString LargeDice(int first, int second) {
    // Faces go in order, so "Die3Die5" and "Die5Die3" are different files; ImageLoader asks for
    // every pair of faces 1 to 6.
    return QString("Die%1Die%2.png").arg(first).arg(second);
}
inline QString SmallDice(int first, int second) {
    return QString("mDie%1Die%2.bmp").arg(first).arg(second);
}

// In the bundle's Contents/Resources folder, not in Images.
inline constexpr std::array<const char*, 4> Hardways{"Hard4.bmp", "Hard6.bmp", "Hard8.bmp",
                                                     "Hard10.bmp"};

// The stickman's calls and the cash register, in loading order.
inline constexpr std::array<const char*, 27> Sounds{
    "2Craps2.wav",      "3Craps3.wav",      "4Easy4.wav",   "4Hard4.wav",    "4WinnerEasy.wav",
    "4WinnerHard.wav",  "5Winner5.wav",     "6Easy6.wav",   "6Hard6.wav",    "6WinnerEasy.wav",
    "6WinnerHard.wav",  "7FLW7.wav",        "7Out.wav",     "8Easy8.wav",    "8Hard8.wav",
    "8WinnerEasy.wav",  "8WinnerHard.wav",  "9Winner9.wav", "10Easy10.wav",  "10Hard10.wav",
    "10WinnerEasy.wav", "10WinnerHard.wav", "11Yo11.wav",   "12Craps12.wav", "Cash.wav",
    "Five.wav",         "Nine.wav"};

} // namespace MediaFiles
