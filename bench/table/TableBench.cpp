// The table's composition with a chip on every zone, beside one copy of the backdrop: both
// measured by turns in one run on the shown window, and compared.
#include "CalcsModule.h"
#include "GameFolder.h"
#include "TableLayout.h"
#include "TableMedia.h"
#include "TableShared.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 15;
constexpr int PerRound = 200;
constexpr double Goal = 2.0;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per call of work, over PerRound calls.
template <typename Work> double Time(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < PerRound; ++i)
        work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e3 / PerRound;
}

void BM_ShowImagesAllZonesBesideABackdropCopy(benchmark::State& state) {
    CalcsModule& calcs = CalcsModule::Shared();
    GameFolder::SetPath(QStringLiteral(VELLORAN_BUNDLE_DIR));
    TableLayout window;
    if (!window.Event_Open() || !window.LoadLateMedia()) {
        state.SkipWithError("the window did not open on the game's media");
        return;
    }
    window.show();
    for (int i = 0; i < 1000 && !window.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents();
    for (int32_t i = 1; i <= 59; ++i) {
        calcs.Zone(i).Value = 100;
        calcs.Zone(i).Type = "BET";
        calcs.Zone(i).LastChip = TableLayout::GetChipFace(100);
    }
    const QImage& table = TableMedia::CrapsTableTop();
    QImage copy(table.size(), QImage::Format_ARGB32_Premultiplied);

    for (auto _ : state) {
        std::vector<double> composed;
        std::vector<double> copied;
        for (int round = 0; round < Rounds; ++round) {
            composed.push_back(Time([&] {
                // Forgotten what the buffer holds: the composition draws all of it again.
                TableShared::Shared().Composer = TableComposer();
                window.ShowImages();
            }));
            copied.push_back(Time([&] {
                QPainter g(&copy);
                g.drawImage(0, 0, table);
            }));
        }
        const double ratio = Median(composed) / Median(copied);
        state.counters["compose_us"] = Median(composed);
        state.counters["backdrop_us"] = Median(copied);
        state.counters["ratio"] = ratio;
        if (ratio > Goal) {
            // Counters are not shown for a failed run: the message carries them.
            const std::string report = "compose " + std::to_string(Median(composed)) +
                                       " us, backdrop " + std::to_string(Median(copied)) +
                                       " us, ratio " + std::to_string(ratio);
            state.SkipWithError(
                ("composing a full table costs more than two backdrop copies: " + report).c_str());
        }
    }
}
BENCHMARK(BM_ShowImagesAllZonesBesideABackdropCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
