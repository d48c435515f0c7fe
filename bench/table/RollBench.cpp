// Plays rolls through the real window offscreen, with every bet zone holding money before each
// roll and the pacing clock faked, and compares the cost of a roll early and late in a session:
// the growing log and history must not slow the game down.
#include "CalcsModule.h"
#include "GameFolder.h"
#include "PacingClock.h"
#include "PermutationDice.h"
#include "SeededSource.h"
#include "TableLayout.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "WindowServices.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <limits>

namespace {

// Every wait ends at its first look at the clock: time jumps ahead on each reading.
class NoWaitClock : public PacingClock {
public:
    double NowMicroseconds() override { return mNow += 1e9; }
    void Yield() override {}

private:
    double mNow = 0;
};

void FillTable(CalcsModule& calcs) {
    for (int32_t zone = 1; zone <= 59; ++zone) {
        if (zone == 23 || zone == 25 || zone == 39)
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
        WindowServices::Current().ShowMessage = [](const QString&) {};
        mWindow = &TableLayout::Window();
        mWindow->Event_Open();
        mWindow->show();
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
    NoWaitClock mClock;
    SeededSource mSource{2026};
    PermutationDice mDice;
    TableLayout* mWindow = nullptr;
    int64_t mRolls = 0;
};

void BM_RollCostAcrossASession(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int Window = 10;
    for (auto _ : state) {
        Session session;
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
        while (session.Rolls() < 20)
            session.RollOnce();
        const double early = measure();
        while (session.Rolls() < 2000)
            session.RollOnce();
        const double late = measure();
        state.counters["ms/roll@20"] = early;
        state.counters["ms/roll@2000"] = late;
        state.counters["ratio"] = late / early;
        if (late > 1.2 * early)
            state.SkipWithError("the cost of a roll grew with the length of the session");
    }
}
BENCHMARK(BM_RollCostAcrossASession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
