#pragma once

#include "DiceThrower.h"
#include "UniformSource.h"

#include <array>

// The table's dice: each die is a shuffled face table read at a position drawn by the other
// die's generator.
class PermutationDice : public DiceThrower {
public:
    // Slots 1 to 6 hold a permutation of 1..6; slot 0 is never used.
    using FaceTable = std::array<int32_t, 7>;

    explicit PermutationDice(UniformSource& source) : mSource(source) {}
    std::pair<int32_t, int32_t> Throw() override;

    // Fills slots 1..6 by rejection: every slot of every pass draws, a full pass always ends.
    static FaceTable FillFaceTable(UniformGenerator& generator);

private:
    UniformSource& mSource;
};
