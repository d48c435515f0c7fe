/*
 * Defines the settings table, one row per element of the file in file order, each giving its
 * new-file text, its read and write rules and the GameState member it feeds. Three helpers build
 * the common row shapes, and rows with other rules are spelled out in full. Table and PresetChips
 * hand out these arrays, which live for the whole run.
 */
#include "SettingsKeys.h"

namespace {

using R = SettingsKey::Read;
using W = SettingsKey::Write;
using G = GameState;

// A Money row sets only the number member: an empty text leaves the value alone, and the value is
// written back as decimal text.
constexpr SettingsKey Money(const char* name, const char* text, int32_t G::*field) {
    return {name, text, R::Number, W::Decimal, field, nullptr, nullptr};
}

// Like Money, but written back from the chip's field text, at least 1.
constexpr SettingsKey Chip(const char* name, const char* text, int32_t G::*field) {
    return {name, text, R::Number, W::PresetChip, field, nullptr, nullptr};
}

// Sets only the flag member and is written back as "1" or "0".
constexpr SettingsKey Option(const char* name, const char* text, R read, bool G::*field) {
    return {name, text, read, W::Flag, nullptr, field, nullptr};
}

// SysFont feeds no member and is never rewritten, so its loaded text survives the save.
const std::array<SettingsKey, SettingsKeys::Count> Keys{{
    Money("BankRoll", "1000", &G::BankRoll),
    Money("Winnings", "0", &G::Winnings),
    Money("Losses", "0", &G::Losses),
    {"StdFont", "System", R::Text, W::Kept, nullptr, nullptr, &G::StdFont},
    {"SysFont", "System", R::Unused, W::Kept, nullptr, nullptr, nullptr},
    Money("Preset1Amt", "0", &G::Preset1Amt),
    Money("Preset2Amt", "0", &G::Preset2Amt),
    Money("Preset3_4Amt", "0", &G::Preset3_4Amt),
    Money("Preset3_5Amt", "0", &G::Preset3_5Amt),
    Money("Preset3_6Amt", "0", &G::Preset3_6Amt),
    Money("Preset3_8Amt", "0", &G::Preset3_8Amt),
    Money("Preset3_9Amt", "0", &G::Preset3_9Amt),
    Money("Preset3_10Amt", "0", &G::Preset3_10Amt),
    Money("Preset4_4Amt", "0", &G::Preset4_4Amt),
    Money("Preset4_6Amt", "0", &G::Preset4_6Amt),
    Money("Preset4_8Amt", "0", &G::Preset4_8Amt),
    Money("Preset4_10Amt", "0", &G::Preset4_10Amt),
    Money("Preset5_1Amt", "0", &G::Preset5_1Amt),
    Money("Preset5_2Amt", "0", &G::Preset5_2Amt),
    Money("Preset5_3Amt", "0", &G::Preset5_3Amt),
    Money("Preset5_4Amt", "0", &G::Preset5_4Amt),
    Money("Preset5_5Amt", "0", &G::Preset5_5Amt),
    Money("Preset5_6Amt", "0", &G::Preset5_6Amt),
    Money("Preset5_7Amt", "0", &G::Preset5_7Amt),
    Chip("PAmt1", "10", &G::PAmt1),
    Chip("PAmt2", "20", &G::PAmt2),
    Chip("PAmt3", "30", &G::PAmt3),
    Chip("PAmt4", "50", &G::PAmt4),
    Chip("PAmt5", "60", &G::PAmt5),
    {"RollSpeed", "5", R::NumberElseFive, W::Decimal, &G::RollSpeed, nullptr, nullptr},
    Option("StdOdds", "1", R::TrueUnlessZero, &G::StdOdds),
    {"FreeOddsLimit", "0", R::NumberAlways, W::FreeOdds, &G::FreeOddsLimit, nullptr, nullptr},
    Option("ComeBetOddsOn", "0", R::FalseUnlessOne, &G::ComeBetOddsOn),
    Option("PutBuyAuto", "1", R::TrueUnlessZero, &G::PutBuyAuto),
    Option("ComeOutDropPlace", "1", R::TrueUnlessZero, &G::ComeOutDropPlace),
    {"ComeBetOddsX", "0", R::NumberAlways, W::Decimal, &G::ComeBetOddsX, nullptr, nullptr},
}};

// In the same order as the PAmt1 to PAmt5 rows of the table.
const std::array<int32_t G::*, 5> Chips{&G::PAmt1, &G::PAmt2, &G::PAmt3, &G::PAmt4, &G::PAmt5};

} // namespace

namespace SettingsKeys {

// Both accessors return namespace-scope arrays, so the references stay valid for the whole run.
const std::array<SettingsKey, Count>& Table() {
    return Keys;
}

const std::array<int32_t GameState::*, 5>& PresetChips() {
    return Chips;
}

} // namespace SettingsKeys
