// The cost of one more message on the results log must not grow with the session's length.
#include "CalcsModule.h"

#include <benchmark/benchmark.h>

static void AppendToLogHolding(benchmark::State& state) {
    CalcsModule& calcs = CalcsModule::Shared();
    calcs.ResetToStart();
    for (int64_t i = 0; i < state.range(0); ++i)
        calcs.AppendLog("Shooter Rolled a 7");
    const QString message = "Pass Line Bet $10 WINS $10";
    for (auto _ : state)
        calcs.AppendLog(message);
    state.SetLabel(std::to_string(state.range(0)) + " messages before");
}
BENCHMARK(AppendToLogHolding)->Arg(10)->Arg(10000)->Arg(1000000);
