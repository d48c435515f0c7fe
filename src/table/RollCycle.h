#pragma once

#include "RollRequests.h"

#include <cstdint>

class CalcsModule;
class GameScreen;
class RollTable;
struct TableShared;

// One roll from the player's request to the next come-out: the dice, the history row, the
// settlement, the point's puck, the moved come bets and the statistics, in that order. A roll
// asked for while one runs, or made then and handed over after it, is dropped; a close asked
// for during a roll is carried out as soon as the roll ends, before any other.
// It is handed all it works on: the table it rolls on, the rules' screen, the game state and the
// table's shared properties (the rolled pair's picture, the point mark).
class RollCycle {
public:
    RollCycle(RollTable& table, GameScreen& screen, CalcsModule& calcs, TableShared& shared);

    // Rolls now; nothing when a roll runs.
    void Roll();
    // True when a roll runs: the close is then carried out once the roll has ended.
    bool HoldClose();
    bool Rolling() const { return mRolling; }

    // Whether a roll key's press or a click on the roll button (with its event's time in
    // milliseconds, 0 when not known) starts a roll; releases of the roll keys are watched.
    bool KeyPressStarts(int key, uint64_t eventMs, bool autoRepeat);
    void KeyReleased(int key, uint64_t eventMs);
    bool ClickStarts(uint64_t eventMs);

private:
    void RollOnce();
    void SlidePuck(int32_t point);

    RollTable& mTable;
    GameScreen& mScreen;
    CalcsModule& mCalcs;
    TableShared& mShared;
    RollRequests mRequests;
    bool mRolling = false;
    bool mCloseAfterRoll = false;
};
