// The pauses of the real game on the real clock, with the window shown: a dice flight must
// leave the core idle while it waits, and a chip flight must last long enough to be seen.
// Each benchmark reports its ratio from the same run and fails when it is out of bounds.
#include "CalcsModule.h"
#include "DragCanvas.h"
#include "GameFolder.h"
#include "TableLayout.h"
#include "ZoneTable.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Whether the window opened on the game's pictures and sounds: without them no flight is what
// the game shows.
bool sOpened = false;

// The opened, shown window at dice speed 5, silent, on the real pacing clock.
TableLayout& Table() {
    static TableLayout* window = [] {
        GameFolder::SetPath(QStringLiteral(VELLORAN_BUNDLE_DIR));
        TableLayout* w = &TableLayout::Window();
        sOpened = w->Event_Open() && w->LoadLateMedia();
        w->show();
        QApplication::processEvents();
        CalcsModule& calcs = CalcsModule::Shared();
        calcs.AttachClock(nullptr);
        calcs.AudioOn = false;
        calcs.RollSpeed = 5;
        return w;
    }();
    return *window;
}

// True, with the reason given, when there is no game to measure.
bool Refused(benchmark::State& state) {
    Table();
    if (!sOpened)
        state.SkipWithError("the game's media did not load from " VELLORAN_BUNDLE_DIR
                            "; build the target velloran_media_set");
    return !sOpened;
}

// Wall and CPU time (of the whole process, every thread) of what runs inside one iteration.
struct Spent {
    double Wall = 0;
    double Cpu = 0;
    template <typename Work> void Add(Work&& work) {
        const double wall0 = WallSeconds();
        const double cpu0 = ProcessCpuSeconds();
        work();
        Cpu += ProcessCpuSeconds() - cpu0;
        Wall += WallSeconds() - wall0;
    }
};

void BM_DiceFlightCpuShareOfWallTime(benchmark::State& state) {
    if (Refused(state))
        return;
    DragCanvas& canvas = *Table().Canvas1();
    Spent spent;
    for (auto _ : state)
        spent.Add([&canvas] { canvas.RollDices(); });
    const double flights = static_cast<double>(state.iterations());
    const double share = spent.Cpu / spent.Wall;
    state.counters["wall_s"] = spent.Wall / flights;
    state.counters["cpu_s"] = spent.Cpu / flights;
    state.counters["cpu/wall"] = share;
    if (share > 0.10)
        state.SkipWithError("the dice flight keeps the core busy while it waits");
    else if (spent.Wall / flights < 1.0 || spent.Wall / flights > 1.2)
        state.SkipWithError("the dice flight no longer takes about 1.06 s at speed 5");
}
// Ten flights: one flight now and then pays for the machine's own work (a page reclaim, another
// process), which the share of ten evens out as a player's session does.
BENCHMARK(BM_DiceFlightCpuShareOfWallTime)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ChipFlightToTheHouse(benchmark::State& state) {
    if (Refused(state))
        return;
    CalcsModule& calcs = CalcsModule::Shared();
    const int64_t framesBefore = Table().Canvas1()->FramesShown();
    Spent spent;
    for (auto _ : state) {
        state.PauseTiming();
        ZoneObj& passLine = calcs.Zone(ZoneTable::PassLine);
        passLine.Value = 10;
        passLine.Type = "BET";
        passLine.LastChip = TableLayout::GetChipFace(10);
        Table().ShowImages();
        state.ResumeTiming();
        spent.Add([&calcs] { calcs.ShowRtnToHouse(ZoneTable::PassLine); });
    }
    const double flights = static_cast<double>(state.iterations());
    const double seconds = spent.Wall / flights;
    state.counters["wall_s"] = seconds;
    state.counters["cpu/wall"] = spent.Cpu / spent.Wall;
    state.counters["frames"] =
        static_cast<double>(Table().Canvas1()->FramesShown() - framesBefore) / flights;
    // Between a tenth and half a second: long enough to follow, short enough not to drag.
    state.counters["wall/0.1s"] = seconds / 0.1;
    if (seconds < 0.1 || seconds > 0.5)
        state.SkipWithError("a chip flight to the house is not between 0.1 and 0.5 s");
}
BENCHMARK(BM_ChipFlightToTheHouse)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
