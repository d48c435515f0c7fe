#pragma once

#include <cstdint>

class GameScreen;
class RollTable;

// One roll from the player's request to the next come-out: the dice, the history row, the
// settlement, the point's puck, the moved come bets and the statistics, in that order. A roll
// asked for while one runs runs after it; a close asked for during a roll waits for its end.
class RollCycle {
public:
    RollCycle(RollTable& table, GameScreen& screen);

    // Rolls now, or after the running roll when one runs.
    void Roll();
    // True when a roll runs: the close is then carried out once the roll has ended.
    bool HoldClose();
    bool Rolling() const { return mRolling; }

private:
    void RollOnce();
    void SlidePuck(int32_t point);

    RollTable& mTable;
    GameScreen& mScreen;
    bool mRolling = false;
    int mPendingRolls = 0;
    bool mCloseAfterRoll = false;
};
