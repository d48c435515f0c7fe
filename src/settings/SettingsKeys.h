#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>

// One row of the settings file: its element name, the text a new file holds, and how its text
// reaches the game state and comes back. The table is in file order.
struct SettingsKey {
    enum class Read {
        Number,         // the text as a number; an empty text leaves the value alone
        NumberElseFive, // as Number, but an empty text gives 5
        NumberAlways,   // the text as a number; an empty text gives 0
        Text,           // the text itself, when not empty
        Unused,         // kept in the file, fed to nothing
        TrueUnlessZero, // only "0" is false
        FalseUnlessOne, // only "1" is true
    };
    enum class Write {
        Decimal,    // the decimal text of the value
        PresetChip, // the chip's field text as a number, at least 1
        FreeOdds,   // "0" while the standard odds are on
        Flag,       // "1" or "0"
        Kept,       // never rewritten: the element keeps the text it was loaded with
    };

    const char* Name;
    const char* NewText;
    Read ReadRule;
    Write WriteRule;
    int32_t GameState::*Number = nullptr;
    bool GameState::*Flag = nullptr;
    QString GameState::*Text = nullptr;
};

namespace SettingsKeys {

inline constexpr std::size_t Count = 36;
const std::array<SettingsKey, Count>& Table();
// The gold preset chips PAmt1..PAmt5, in order.
const std::array<int32_t GameState::*, 5>& PresetChips();

} // namespace SettingsKeys
