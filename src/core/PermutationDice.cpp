/*
 * Throws two dice. Each die is read from its own face table, shuffled by a fresh generator, at a
 * slot drawn by the other die's generator.
 */
#include "PermutationDice.h"

#include <algorithm>

PermutationDice::FaceTable PermutationDice::FillFaceTable(UniformGenerator& generator) {
    FaceTable table{};
    int filled = 1;
    // Every pass draws once for each of the six slots, filled or not. A draw that repeats a face
    // already placed leaves its slot for a later pass. The loop ends when filled reaches 7, which
    // means all six slots are filled.
    while (filled < 7) {
        for (int slot = 1; slot <= 6; ++slot) {
            const int32_t n = generator.Draw(1, 6);
            if (table[slot] != 0)
                continue;
            if (std::find(table.begin() + 1, table.end(), n) == table.end()) {
                table[slot] = n;
                ++filled;
            }
        }
    }
    return table;
}

std::pair<int32_t, int32_t> PermutationDice::Throw() {
    auto first = mSource.NewGenerator();
    const FaceTable firstTable = FillFaceTable(*first);
    auto second = mSource.NewGenerator();
    const FaceTable secondTable = FillFaceTable(*second);
    // Die 1 is read with the second generator's draw, die 2 with the first's, in that order.
    const int32_t die1 = firstTable[second->Draw(1, 6)];
    const int32_t die2 = secondTable[first->Draw(1, 6)];
    return {die1, die2};
}
