// One drag event of a chip over a full table beside one full recomposition of the table: the
// chip in the hand repaints only the boxes it leaves and enters, so it must cost far less.
#include "CalcsModule.h"
#include "DragCanvas.h"
#include "GameFolder.h"
#include "TableLayout.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Counts the paints the canvas really receives, so a benchmark that paints nothing shows it.
class PaintCounter : public QObject {
public:
    int64_t Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// The opened table, shown offscreen, with a chip on every zone that can hold one.
class FullTable {
public:
    FullTable() {
        GameFolder::SetPath(QStringLiteral(VELLORAN_BUNDLE_DIR));
        mWindow = std::make_unique<TableLayout>();
        mWindow->Event_Open();
        CalcsModule& calcs = CalcsModule::Shared();
        calcs.BankRoll = 100000;
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            calcs.Zone(zone).Value = 25;
            calcs.Zone(zone).LastChip = TableLayout::GetChipFace(25);
        }
        calcs.ShowStats();
        mWindow->show();
        // Paints reach only an exposed window.
        mExposed = QTest::qWaitForWindowExposed(mWindow.get());
        mWindow->ShowImages();
        Canvas().PaintPending();
    }
    ~FullTable() { CalcsModule::Shared().ResetToStart(); }

    bool Exposed() const { return mExposed; }
    TableLayout& Window() { return *mWindow; }
    DragCanvas& Canvas() { return *mWindow->Canvas1(); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, Canvas().mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&Canvas(), &event);
    }

private:
    std::unique_ptr<TableLayout> mWindow;
    bool mExposed = false;
};

// A real mouse-move event to the canvas while the $5 chip is in the hand, painted at once.
void BM_DragEventOverFullTable(benchmark::State& state) {
    FullTable table;
    table.Send(QEvent::MouseButtonPress, {402, 542}, Qt::LeftButton);
    if (!table.Exposed() || !table.Canvas().ChipInHand()) {
        state.SkipWithError("no chip in the hand over an exposed table");
        return;
    }
    PaintCounter counter;
    table.Canvas().installEventFilter(&counter);
    // Small steps over the chips on the place numbers, as a hand moves.
    int32_t step = 0;
    for (auto _ : state) {
        const QPoint at(300 + (step % 200), 170 + (step % 7));
        ++step;
        table.Send(QEvent::MouseMove, at, Qt::LeftButton);
        table.Canvas().PaintPending();
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.Paints), benchmark::Counter::kAvgIterations);
    table.Send(QEvent::MouseButtonRelease, {600, 300}, Qt::NoButton);
}
BENCHMARK(BM_DragEventOverFullTable)->Unit(benchmark::kMicrosecond);

// One full recomposition of the same table, painted at once. As after a roll's settlement, the
// dice show another throw and every zone another chip, so no box of the table stays as it was.
void BM_ShowImagesOverFullTable(benchmark::State& state) {
    FullTable table;
    if (!table.Exposed() || !table.Window().LoadLateMedia()) {
        state.SkipWithError("no exposed table with its dice");
        return;
    }
    CalcsModule& calcs = CalcsModule::Shared();
    // Two throws and two chips of each zone, made before the timing as the settlement makes them.
    const std::array<QImage, 2> dice{calcs.DieDie[0][1], calcs.DieDie[3][4]};
    std::array<std::vector<QImage>, 2> chips;
    for (std::vector<QImage>& faces : chips)
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone)
            faces.push_back(TableLayout::GetChipFace(calcs.Zone(zone).Value));
    PaintCounter counter;
    table.Canvas().installEventFilter(&counter);
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        calcs.Images[0].Active = true;
        calcs.Images[0].Img = dice[turn];
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone)
            calcs.Zone(zone).LastChip = chips[turn][zone - ZoneTable::FirstZone];
        table.Window().ShowImages();
        table.Canvas().PaintPending();
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.Paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowImagesOverFullTable)->Unit(benchmark::kMicrosecond);

} // namespace
