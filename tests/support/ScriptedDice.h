/*
 * Throw hands back the queued pairs front first, removing each one as it goes. An empty queue
 * throws std::logic_error, so a test that rolls more often than it scripted fails at that roll.
 * Rolls is public, so a test may add more pairs.
 */
#pragma once

#include "DiceThrower.h"

#include <deque>
#include <stdexcept>
#include <utility>

// Dice that throw the given pairs in order.
class ScriptedDice : public DiceThrower {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<std::pair<int32_t, int32_t>> rolls) : Rolls(rolls) {}
    std::pair<int32_t, int32_t> Throw() override {
        if (Rolls.empty())
            throw std::logic_error("ScriptedDice: no roll left");
        auto roll = Rolls.front();
        Rolls.pop_front();
        return roll;
    }
    std::deque<std::pair<int32_t, int32_t>> Rolls;
};
