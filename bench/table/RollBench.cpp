// Plays rolls through the real window, shown, with every bet zone holding money before each
// roll. Every pause looks at the event loop as the game's clock does, so each frame is painted,
// but its time runs ahead at once. Early and late in a long session it compares the cost of a
// roll (the growing log and history must not slow the game down) and the memory the process
// holds (the session must not grow without bound).
#include "CalcsModule.h"
#include "GameFolder.h"
#include "PermutationDice.h"
#include "QtPacingClock.h"
#include "SeededSource.h"
#include "TableLayout.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <limits>
#include <unistd.h>

namespace {

// The game's clock, yielding to the event loop as it does, except that every wait ends at its
// first look at the time: time jumps ahead on each reading.
class JumpingClock : public QtPacingClock {
public:
    double NowMicroseconds() override { return mNow += 1e9; }
    void YieldUntil(double) override { Yield(); }

private:
    double mNow = 0;
};

// The memory the process holds now, in megabytes.
double ResidentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void FillTable(CalcsModule& calcs) {
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        if (zone == ZoneTable::CAndECrapsUpper || zone == ZoneTable::CAndEElevenUpper ||
            zone == ZoneTable::Blank)
            continue;
        ZoneObj& z = calcs.Zone(zone);
        if (z.Value == 60)
            continue;
        z.Value = 60;
        z.Type = "BET";
        z.LastChip = TableLayout::GetChipFace(60);
    }
    calcs.ShowStats();
}

class Session {
public:
    Session() : mDice(mSource) {
        GameFolder::SetPath(QStringLiteral(VELLORAN_BUNDLE_DIR));
        mWindow = &TableLayout::Window();
        mWindow->Event_Open();
        mWindow->LoadLateMedia();
        mWindow->show();
        for (int i = 0; i < 1000 && !mWindow->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        CalcsModule& calcs = CalcsModule::Shared();
        calcs.AttachClock(&mClock);
        calcs.AttachDice(&mDice);
        calcs.AudioOn = false;
        calcs.RollSpeed = 5;
        calcs.BankRoll = 1'000'000'000;
    }
    ~Session() {
        CalcsModule::Shared().AttachClock(nullptr);
        CalcsModule::Shared().AttachDice(nullptr);
    }
    void RollOnce() {
        FillTable(CalcsModule::Shared());
        mWindow->DoRollDice();
        ++mRolls;
    }
    int64_t Rolls() const { return mRolls; }

private:
    JumpingClock mClock;
    SeededSource mSource{2026};
    PermutationDice mDice;
    TableLayout* mWindow = nullptr;
    int64_t mRolls = 0;
};

void BM_RollCostAndMemoryAcrossASession(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int Window = 10;
    for (auto _ : state) {
        Session session;
        auto rollTo = [&session](int64_t rolls) {
            while (session.Rolls() < rolls)
                session.RollOnce();
        };
        auto measure = [&session] {
            // The best of three windows of rolls: the least disturbed by the machine.
            double best = std::numeric_limits<double>::max();
            for (int w = 0; w < 3; ++w) {
                const auto t0 = Clock::now();
                for (int i = 0; i < Window; ++i)
                    session.RollOnce();
                const std::chrono::duration<double, std::milli> spent = Clock::now() - t0;
                best = std::min(best, spent.count() / Window);
            }
            return best;
        };
        rollTo(20);
        const double early = measure();
        rollTo(50);
        const double memoryEarly = ResidentMegabytes();
        rollTo(2000);
        const double late = measure();
        rollTo(5000);
        const double memoryLate = ResidentMegabytes();
        state.counters["ms/roll@20"] = early;
        state.counters["ms/roll@2000"] = late;
        state.counters["cost_ratio"] = late / early;
        state.counters["MB@50"] = memoryEarly;
        state.counters["MB@5000"] = memoryLate;
        state.counters["memory_ratio"] = memoryLate / memoryEarly;
        if (late > 1.2 * early)
            state.SkipWithError("the cost of a roll grew with the length of the session");
        else if (memoryLate > 1.3 * memoryEarly)
            state.SkipWithError("the memory held grew with the length of the session");
    }
}
BENCHMARK(BM_RollCostAndMemoryAcrossASession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
