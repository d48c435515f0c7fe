#pragma once

#include "ZoneTable.h"

#include <array>
#include <cstdint>

// The stakes of one settlement, read once from the zones before any bet is settled. Every bet
// settles from these values, never from the live zones, so a statistics refresh inside a
// take-down (which re-copies the game state's own stake copies from the zones, by then emptied)
// cannot change what a payout or a message reads.
struct StakeSnapshot {
    // Whether a zone's stake is part of the snapshot: 1 to 22, 24, 26, 40 to 59. Not 23 and 25
    // (the second C&E spots), 27 to 38 (come and don't come odds, read live where they are settled)
    // or 39 (the blank record).
    static constexpr bool Holds(int32_t zone) {
        if (zone >= ZoneTable::PassLine && zone <= ZoneTable::HornBet)
            return true;
        if (zone == ZoneTable::CAndECraps || zone == ZoneTable::CAndEEleven)
            return true;
        return zone >= ZoneTable::Come4 && zone <= ZoneTable::Lay10;
    }

    // The stake of a zone as it stood when the settlement began; 0 for zones outside the snapshot.
    int32_t operator[](int32_t zone) const {
        return zone >= 0 && zone < static_cast<int32_t>(Stakes.size()) ? Stakes[zone] : 0;
    }

    std::array<int32_t, ZoneTable::LastZone + 1> Stakes{};

    // The BUY flags: the Type of zone 5, 6, 9 or 10 was "BUY" when the settlement began, whatever
    // its dollars. Place 6 and Place 8 (zones 7 and 8) have none.
    bool Buy4 = false;
    bool Buy5 = false;
    bool Buy9 = false;
    bool Buy10 = false;
};
