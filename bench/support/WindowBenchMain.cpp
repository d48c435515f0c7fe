/*
 * Sets up scratch folders, platform and silent messages before any benchmark runs.
 */
#include "WindowBenchProgram.h"

#include <benchmark/benchmark.h>

// The window benchmarks' main.
int main(int argc, char** argv) {
    WindowBenchProgram program(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
