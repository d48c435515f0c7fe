/*
 * Checks PermutationDice, whose face tables are filled by drawing 1 to 6 into slots 1 to 6 until
 * every face is taken, and whose throws read each table at a slot drawn by the other die's
 * generator. Scripted generators pin the exact draw order. Seeded and entropy sources test
 * reproducibility and distinct seeds. A chi-square test checks the 36 pairs, and a fixture test
 * checks how a roll reaches the log and the screen.
 */
#include "EntropySource.h"
#include "PermutationDice.h"
#include "SeededSource.h"
#include "TableFixture.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace {

// Draws the given numbers in order and counts the draws.
class ScriptedGenerator : public UniformGenerator {
public:
    // Each call counts in Draws, including calls made after the script runs out, which answer 1.
    // The EXPECTs check that the dice only ever ask for the range 1 to 6.
    explicit ScriptedGenerator(std::deque<int32_t> draws) : mDraws(std::move(draws)) {}
    int32_t Draw(int32_t low, int32_t high) override {
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 6);
        ++Draws;
        if (mDraws.empty())
            return 1;
        const int32_t n = mDraws.front();
        mDraws.pop_front();
        return n;
    }
    int Draws = 0;

private:
    std::deque<int32_t> mDraws;
};

class ScriptedSource : public UniformSource {
public:
    std::deque<std::deque<int32_t>> Scripts;
    // Hands out scripts in the order they were pushed, one per new generator, so a test must push
    // at least as many scripts as the generators the dice ask for.
    std::unique_ptr<UniformGenerator> NewGenerator() override {
        auto generator = std::make_unique<ScriptedGenerator>(Scripts.front());
        Scripts.pop_front();
        return generator;
    }
};

TEST(Dice, EverySlotOfEveryPassDrawsAndAFullPassAlwaysEnds) {
    // Pass 1 fills slots 1, 3, 4, 5, 6 (slot 2 draws a taken 1); pass 2 fills slot 2 and
    // still draws for the five full slots.
    ScriptedGenerator generator({1, 1, 2, 3, 4, 5, 3, 6, 1, 1, 1, 1});
    const auto table = PermutationDice::FillFaceTable(generator);
    EXPECT_EQ(table, (PermutationDice::FaceTable{0, 1, 6, 2, 3, 4, 5}));
    // This is two full passes of six slots each: the draws for already-filled slots are still
    // taken, which gives 12 and uses up the whole script.
    EXPECT_EQ(generator.Draws, 12);
}

TEST(Dice, EachDieIsReadAtAPositionDrawnByTheOtherDiesGenerator) {
    ScriptedSource source;
    // First table 6,5,4,3,2,1; then the first generator's last draw picks die 2's slot (2).
    source.Scripts.push_back({6, 5, 4, 3, 2, 1, 2});
    // Second table 1..6; then its last draw picks die 1's slot (1).
    source.Scripts.push_back({1, 2, 3, 4, 5, 6, 1});
    PermutationDice dice(source);
    const auto [die1, die2] = dice.Throw();
    EXPECT_EQ(die1, 6); // first table, slot 1
    EXPECT_EQ(die2, 2); // second table, slot 2
}

TEST(Dice, FaceTablesAreAlwaysPermutations) {
    SeededSource source(7);
    for (int i = 0; i < 2000; ++i) {
        auto generator = source.NewGenerator();
        auto table = PermutationDice::FillFaceTable(*generator);
        EXPECT_EQ(table[0], 0);
        std::sort(table.begin() + 1, table.end());
        // Slot 0 is unused and stays 0; sorting slots 1 to 6 must yield each face exactly once.
        ASSERT_EQ(table, (PermutationDice::FaceTable{0, 1, 2, 3, 4, 5, 6}));
    }
}

TEST(Dice, FixedSeedsGiveFixedRollsAndFreshEntropyDiffers) {
    auto throwMany = [](UniformSource& source) {
        PermutationDice dice(source);
        std::vector<std::pair<int32_t, int32_t>> rolls;
        for (int i = 0; i < 50; ++i)
            rolls.push_back(dice.Throw());
        return rolls;
    };
    SeededSource a(42), b(42);
    // Equal seeds must give the same 50 throws, pair for pair.
    EXPECT_EQ(throwMany(a), throwMany(b));

    // Two generators made in the same instant must not share a seed.
    EntropySource entropy;
    std::set<std::vector<int32_t>> sequences;
    for (int i = 0; i < 20; ++i) {
        auto generator = entropy.NewGenerator();
        std::vector<int32_t> draws;
        for (int k = 0; k < 16; ++k)
            draws.push_back(generator->Draw(1, 6));
        sequences.insert(draws);
    }
    // Twenty distinct 16-draw sequences means no two generators repeated a run.
    EXPECT_EQ(sequences.size(), 20u);
}

TEST(Dice, ThirtySixThousandRollsAreUniformOverThePairs) {
    SeededSource source(2026);
    PermutationDice dice(source);
    int counts[6][6] = {};
    const int rolls = 36000;
    for (int i = 0; i < rolls; ++i) {
        const auto [d1, d2] = dice.Throw();
        ASSERT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
        ++counts[d1 - 1][d2 - 1];
    }
    // 36000 rolls over 36 pairs expects 1000 per pair.
    const double expected = rolls / 36.0;
    double chiSquare = 0;
    for (auto& row : counts) {
        for (int c : row)
            chiSquare += (c - expected) * (c - expected) / expected;
    }
    // 35 degrees of freedom: 66.6 is the 0.1 % critical value.
    EXPECT_LT(chiSquare, 66.6);
}

class RollTest : public TableFixture {};

TEST_F(RollTest, GetRandNumsSetsTheDiceAndPutsTheRollOnTopOfTheLog) {
    Dice.Rolls = {{3, 4}, {6, 6}};
    Calcs.GetRandNums();
    EXPECT_EQ(Calcs.Die1Val, 3);
    EXPECT_EQ(Calcs.Die2Val, 4);
    // RollVal is the sum, 3 + 4 = 7; the second call takes the next scripted pair, 6 and 6, for
    // 12.
    EXPECT_EQ(Calcs.RollVal, 7);
    Calcs.GetRandNums();
    EXPECT_EQ(Calcs.RollVal, 12);
    EXPECT_EQ(Calcs.Log.Newest(0), "Shooter Rolled a 12");
    EXPECT_EQ(Calcs.Log.Newest(1), "Shooter Rolled a 7");
    // The log keeps the newest line first and ends every line with a carriage return, while the
    // screen's log receives lines oldest first.
    EXPECT_EQ(Calcs.Log.Text(), "Shooter Rolled a 12\rShooter Rolled a 7\r");
    EXPECT_EQ(Screen.Log, (QStringList{"Shooter Rolled a 7", "Shooter Rolled a 12"}));
}

} // namespace
