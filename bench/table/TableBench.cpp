#include "CalcsModule.h"
#include "GameFolder.h"
#include "MediaFiles.h"
#include "TableLayout.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "WindowServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <cstring>

// Start-up is timed by running this program again as a child: from process start to the first
// composed table of an opened main window, beside a bare window's first paint.

namespace {

const char* const ChildTable = "--child-table";
const char* const ChildBare = "--child-bare";

QString& MediaDir() {
    static QString dir;
    return dir;
}

// The generated bundle when the build has made it, else plain one-colour pictures.
QString PrepareMedia(QTemporaryDir& scratch) {
    const QString bundle = QStringLiteral(VELLORAN_BUNDLE_DIR);
    if (QFileInfo(bundle + "/Images/" + MediaFiles::TableTop).isFile())
        return bundle;
    QDir dir(scratch.path());
    dir.mkpath("Images");
    dir.mkpath("Audio");
    auto solid = [&](const char* name, int w, int h, QColor colour) {
        QImage picture(w, h, QImage::Format_ARGB32);
        picture.fill(colour);
        picture.save(scratch.path() + "/Images/" + name, "PNG");
    };
    solid(MediaFiles::TableTop, 894, 570, QColor(0, 100, 0));
    const char* const chips[] = {"ChipWhite.png", "ChipRed.png",  "ChipGreen.png",
                                 "ChipBlack.png", "ChipGold.png", "ChipBuy.png"};
    for (const char* chip : chips)
        solid(chip, 44, 44, Qt::gray);
    solid(MediaFiles::PuckOff, 40, 40, Qt::black);
    solid(MediaFiles::PuckOn, 40, 40, Qt::white);
    return scratch.path();
}

int RunChild(int argc, char** argv, bool table) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!table) {
        QWidget window;
        window.resize(1000, 720);
        window.show();
        const QImage seen = window.grab().toImage();
        return seen.isNull() ? 1 : 0;
    }
    WindowServices::Current().ShowMessage = [](const QString&) {};
    GameFolder::SetPath(qEnvironmentVariable("VELLORAN_BENCH_MEDIA"));
    TableLayout window;
    if (!window.Event_Open())
        return 2;
    window.show();
    window.Content()->grab(); // the first paint composes the table
    return TableShared::Shared().Buffer.isNull() ? 3 : 0;
}

void TimeChild(benchmark::State& state, const char* mode) {
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELLORAN_BENCH_MEDIA", MediaDir());
        child.setProcessEnvironment(env);
        child.start(self, {mode});
        child.waitForFinished(60000);
        if (child.exitCode() != 0)
            state.SkipWithError("the child did not show its window");
    }
}

void BM_StartToFirstComposedTable(benchmark::State& state) {
    TimeChild(state, ChildTable);
}
void BM_StartToBareWindowPaint(benchmark::State& state) {
    TimeChild(state, ChildBare);
}
BENCHMARK(BM_StartToFirstComposedTable)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToBareWindowPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// One full composition with a chip on every zone, beside one copy of the backdrop.
void BM_ShowImagesAllZones(benchmark::State& state) {
    CalcsModule& calcs = CalcsModule::Shared();
    TableLayout window;
    window.Event_Open();
    for (int32_t i = 1; i <= 59; ++i) {
        calcs.Zone(i).Value = 100;
        calcs.Zone(i).LastChip = TableLayout::GetChipFace(100);
    }
    for (auto _ : state) {
        window.ShowImages();
        benchmark::DoNotOptimize(TableShared::Shared().Buffer.constBits());
    }
}
BENCHMARK(BM_ShowImagesAllZones)->Unit(benchmark::kMicrosecond);

void BM_CopyBackdrop(benchmark::State& state) {
    const QImage& table = TableMedia::CrapsTableTop();
    for (auto _ : state) {
        QImage buffer(894, 570, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&buffer);
        g.drawImage(0, 0, table);
        g.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_CopyBackdrop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], ChildTable) == 0)
        return RunChild(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], ChildBare) == 0)
        return RunChild(argc, argv, false);

    // The settings file of the runs goes to a scratch folder, never the user's own.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowServices::Current().ShowMessage = [](const QString&) {};
    MediaDir() = PrepareMedia(scratch);
    GameFolder::SetPath(MediaDir());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
