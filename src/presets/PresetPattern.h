#pragma once

#include "GameState.h"

#include <cstdint>
#include <span>

// What one preset button lays: its bets in laying order and the texts of its refusals. The five
// buttons share one laying procedure (PresetBets) and differ only in these rows.
struct PresetPattern {
    struct Bet {
        int32_t Zone;
        int32_t GameState::*Amount;   // the preset amount laid there; below 1 lays nothing
        const char* ReplacementLabel; // follows "Replacing $<dollars>" in the results log
        bool BuyMarker;               // bought automatically at the BUY threshold
    };

    const char* PointMessage; // refusal while a point is on; nullptr: laid either way
    const char* NoAmountFirstLine;
    const char* NoAmountSecondLine;
    std::span<const Bet> Bets;

    static const PresetPattern& PassLine();
    static const PresetPattern& DontPass();
    static const PresetPattern& Place();
    static const PresetPattern& Hardways();
    static const PresetPattern& OneRoll();
};
