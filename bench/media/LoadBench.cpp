// Time to load the whole media set at start: every picture of Images and every sound of Audio.
#include "GameState.h"
#include "ImageLoader.h"
#include "LoadedMedia.h"
#include "SilentNotifier.h"
#include "SoundLoader.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A compile-time literal for the build's bundle folder, so every benchmark loads the same set.
const QString Bundle = QStringLiteral(VELLORAN_BUNDLE_DIR);

void BM_LoadImages(benchmark::State& state) {
    for (auto _ : state) {
        GameState game;
        LoadedMedia media;
        SilentNotifier notifier;
        // A Loaded status alone does not pass: any message the notifier counted also marks the set
        // incomplete.
        if (ImageLoader::LoadImages(Bundle, game, media, notifier) != MediaStatus::Loaded ||
            notifier.Count)
            state.SkipWithError("the media set is incomplete");
        // Reading the table-top image's pixels keeps the load from being optimized away as unused.
        benchmark::DoNotOptimize(media.CrapsTableTop.constBits());
    }
}
BENCHMARK(BM_LoadImages)->Unit(benchmark::kMillisecond);

void BM_LoadSounds(benchmark::State& state) {
    for (auto _ : state) {
        GameState game;
        SilentNotifier notifier;
        if (SoundLoader::LoadSounds(Bundle, game, notifier) != MediaStatus::Loaded ||
            notifier.Count)
            state.SkipWithError("the media set is incomplete");
        benchmark::DoNotOptimize(game.Snd_Cash.get());
    }
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

// Both loaders as the window's open step runs them.
void BM_LoadWholeMediaSet(benchmark::State& state) {
    for (auto _ : state) {
        GameState game;
        LoadedMedia media;
        SilentNotifier notifier;
        // Statuses are not checked here; only the notifier's count decides whether the set was
        // whole.
        ImageLoader::LoadImages(Bundle, game, media, notifier);
        SoundLoader::LoadSounds(Bundle, game, notifier);
        if (notifier.Count)
            state.SkipWithError("the media set is incomplete");
    }
}
BENCHMARK(BM_LoadWholeMediaSet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is asked for, so the loads run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built before the benchmark library reads the arguments, so Qt removes its own options first.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Any argument that neither Qt nor the benchmark library took ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
