// Settling a full table: every bet zone holds money (all but 23 and 25, which the canvas never
// books, and the blank 39), refilled before every roll, over a fixed cycle of 36 dice outcomes
// times 7 point states (none, 4, 5, 6, 8, 9, 10). Reports settlements per second, and checks that
// the cost of one settlement does not grow with the number of rolls already settled (the results
// log grows all the while, as it does in a game).
#include "BetSettlement.h"
#include "CalcsModule.h"
#include "PacingClock.h"
#include "ZoneTable.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <limits>

namespace {

// Time runs on at a tick per reading; yields do nothing.
class BenchClock : public PacingClock {
public:
    double NowMicroseconds() override { return mNow += 600.0; }
    void Yield() override {}

private:
    double mNow = 0.0;
};

constexpr std::array<int32_t, 7> PointCycle{0, 4, 5, 6, 8, 9, 10};
constexpr int64_t Cycle = 36 * static_cast<int64_t>(PointCycle.size()); // 252 distinct rolls

class FullTable {
public:
    FullTable() {
        mCalcs.AttachClock(&mClock);
        mCalcs.LoadZones();
        mCalcs.AddOverlaySlots();
        mCalcs.BankRoll = 1'000'000'000;
        mCalcs.RollSpeed = 10; // the pauses after the point-made and seven-out calls last no time
        mCalcs.AudioOn = true;
        mCalcs.ComeBetOddsOn = true;
        mCalcs.ComeOutDropPlace = true;
    }

    void SettleNext() {
        // $30 pays whole dollars on every bet; Place 4 and 10 are bought every other cycle.
        const bool bought = (mRoll / Cycle) % 2 == 1;
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            if (zone == ZoneTable::CAndECrapsUpper || zone == ZoneTable::CAndEElevenUpper ||
                zone == ZoneTable::Blank)
                continue;
            ZoneObj& z = mCalcs.Zone(zone);
            z.Value = 30;
            z.Type =
                bought && (zone == ZoneTable::Place4 || zone == ZoneTable::Place10) ? "BUY" : "BET";
        }
        const int64_t i = mRoll % Cycle;
        const int32_t point = PointCycle[static_cast<std::size_t>(i / 36)];
        mCalcs.PointEstablished = point != 0;
        mCalcs.Point = point;
        mCalcs.Die1Val = static_cast<int32_t>(i % 36) / 6 + 1;
        mCalcs.Die2Val = static_cast<int32_t>(i % 6) + 1;
        mCalcs.RollVal = mCalcs.Die1Val + mCalcs.Die2Val;
        mSettlement.CalcPayouts();
        ++mRoll;
        // Keep the totals far from saturation whatever the run's length.
        if (mCalcs.Winnings > 1'000'000'000 || mCalcs.Losses > 1'000'000'000) {
            mCalcs.Winnings = 0;
            mCalcs.Losses = 0;
        }
    }

    int64_t Rolls() const { return mRoll; }

private:
    CalcsModule mCalcs;
    BenchClock mClock;
    BetSettlement mSettlement{mCalcs};
    int64_t mRoll = 0;
};

// Settlements per second, after a number of rolls already settled.
void BM_SettleFullTable(benchmark::State& state) {
    FullTable table;
    while (table.Rolls() < state.range(0))
        table.SettleNext();
    for (auto _ : state)
        table.SettleNext();
    state.SetItemsProcessed(state.iterations());
    state.counters["settlements/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Ten full cycles each, so both runs settle the same mix of rolls.
BENCHMARK(BM_SettleFullTable)->ArgName("after")->Arg(100)->Arg(100'000)->Iterations(10 * Cycle);

// The cost per roll around roll 100 and around roll 100,000 of one session: must stay within 1.2x.
void BM_PerRollCostGrowth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        FullTable table;
        auto window = [&table] {
            // The best of three windows of two cycles: the least disturbed by the machine.
            double best = std::numeric_limits<double>::max();
            for (int w = 0; w < 3; ++w) {
                const auto t0 = Clock::now();
                for (int64_t n = 0; n < 2 * Cycle; ++n)
                    table.SettleNext();
                const std::chrono::duration<double, std::nano> spent = Clock::now() - t0;
                best = std::min(best, spent.count() / static_cast<double>(2 * Cycle));
            }
            return best;
        };
        while (table.Rolls() < 100)
            table.SettleNext();
        const double early = window();
        while (table.Rolls() < 100'000)
            table.SettleNext();
        const double late = window();
        state.counters["ns/roll@100"] = early;
        state.counters["ns/roll@100000"] = late;
        state.counters["ratio"] = late / early;
        if (late > 1.2 * early)
            state.SkipWithError("the cost of a settlement grew with the number of rolls");
    }
}
BENCHMARK(BM_PerRollCostGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
