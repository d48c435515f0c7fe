// One session of play for table_roll_bench: the real window, shown, with every bet zone holding
// money before each roll. Every pause looks at the event loop as the game's clock does, so each
// frame is painted, but its time runs ahead at once. It plays as its standard input says, one
// command a line, and answers each on a line of its own:
//   play N        plays, with the session's own dice, the     -> the rolls the game has recorded
//                 rolls that take the session to N, once
//   time N SEED   plays N rolls twice from one table state    -> CPU and wall milliseconds a roll,
//                 with dice seeded SEED, timing the second       rolls recorded and dollars
//                                                                 settled, of the timed rolls
//   memory        the memory the process holds now            -> megabytes
// Where the game's media did not load, it answers every command with "cannot play: " and why.
#include "CalcsModule.h"
#include "GameFolder.h"
#include "PermutationDice.h"
#include "QtPacingClock.h"
#include "SeededSource.h"
#include "TableLayout.h"
#include "WindowBenchProgram.h"
#include "ZoneTable.h"

#include <QFile>
#include <QTableWidget>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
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

// Dice of their own for a timed window: the same seed throws the same rolls.
struct SeededDice {
    explicit SeededDice(uint32_t seed) : Source(seed), Dice(Source) {}
    SeededSource Source;
    PermutationDice Dice;
};

double ResidentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The CPU time of all the process's threads: what the rolls cost. Other programs still weigh on
// it through shared caches and the clock speed; the benchmark answers that by alternating its
// windows on one core.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool Bettable(int32_t zone) {
    return zone != ZoneTable::CAndECrapsUpper && zone != ZoneTable::CAndEElevenUpper &&
           zone != ZoneTable::Blank;
}

void FillTable(CalcsModule& calcs) {
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        if (!Bettable(zone))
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

// What a timed window answers.
struct Timing {
    double CpuMs = 0;    // a roll's CPU time
    double WallMs = 0;   // a roll's time on the clock
    int Recorded = 0;    // rolls the game recorded in its history
    int64_t Settled = 0; // dollars won and lost
};

class Session {
public:
    explicit Session(const SilentNotifier& messages) : mDice(mSource) {
        GameFolder::SetPath(QStringLiteral(VELLORAN_BUNDLE_DIR));
        mWindow = &TableLayout::Window();
        // Without its pictures and sounds the window closes and no roll is played: a benchmark of
        // nothing, which must not give a verdict.
        if (!mWindow->Event_Open() || !mWindow->LoadLateMedia()) {
            mProblem = "the game's media did not load from " VELLORAN_BUNDLE_DIR;
            if (!messages.Last.isEmpty())
                mProblem += " (" + messages.Last.simplified().toStdString() + ")";
            mProblem += "; build the target velloran_media_set";
            return;
        }
        mWindow->show();
        for (int i = 0; i < 1000 && !mWindow->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        CalcsModule& calcs = CalcsModule::Shared();
        calcs.AttachClock(&mClock);
        calcs.AttachDice(&mDice);
        calcs.AudioOn = false;
        calcs.RollSpeed = 5;
        calcs.BankRoll = BankRoll;
    }
    ~Session() {
        CalcsModule::Shared().AttachClock(nullptr);
        CalcsModule::Shared().AttachDice(nullptr);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Empty when the session can play.
    const std::string& Problem() const { return mProblem; }

    void Play(long rolls) {
        for (long i = 0; i < rolls; ++i) {
            FillTable(CalcsModule::Shared());
            mWindow->DoRollDice();
        }
    }
    // The game's own count: a history row for every roll it played.
    int Recorded() const { return mWindow->HistoryList()->rowCount(); }

    // The rolls are played once to warm up, then again from the same table with the same dice,
    // timed: a fresh session and a long one weigh the same work, and only what the session has
    // gathered (its log and history) differs.
    Timing Time(long rolls, uint32_t seed) {
        CalcsModule& calcs = CalcsModule::Shared();
        Deal(seed);
        Play(rolls);
        Deal(seed);
        const int recorded = Recorded();
        const int64_t settled = int64_t{calcs.Winnings} + calcs.Losses;
        const double cpu = CpuMilliseconds();
        const auto wall = std::chrono::steady_clock::now();
        Play(rolls);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - wall;
        Timing timing;
        timing.CpuMs = (CpuMilliseconds() - cpu) / double(rolls);
        timing.WallMs = spent.count() / double(rolls);
        timing.Recorded = Recorded() - recorded;
        timing.Settled = int64_t{calcs.Winnings} + calcs.Losses - settled;
        calcs.AttachDice(&mDice);
        return timing;
    }

private:
    static constexpr int32_t BankRoll = 1'000'000'000;

    // One table state before a timed window: every zone holding $60 in a BET chip, the point
    // off, the money and counters as at the start, and fresh dice seeded with seed.
    void Deal(uint32_t seed) {
        CalcsModule& calcs = CalcsModule::Shared();
        calcs.AttachDice(&mDice);
        mSeeded.emplace(seed);
        // Emptied first, so every zone gets the same chip and kind whatever the last roll left.
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone)
            if (Bettable(zone))
                calcs.Zone(zone).Value = 0;
        calcs.BankRoll = BankRoll;
        calcs.Winnings = 0;
        calcs.Losses = 0;
        calcs.PointsMade = 0;
        calcs.SevensOut = 0;
        calcs.PointMade = false;
        calcs.SevenOut = false;
        FillTable(calcs);
        calcs.ComingOut();
        mWindow->ShowImages();
        calcs.AttachDice(&mSeeded->Dice);
    }

    JumpingClock mClock;
    SeededSource mSource{2026};
    PermutationDice mDice;
    std::optional<SeededDice> mSeeded;
    TableLayout* mWindow = nullptr;
    std::string mProblem;
};

} // namespace

int main(int argc, char** argv) {
    WindowBenchProgram program(argc, argv);
    Session session(program.Messages());
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream command(line);
        std::string verb;
        long rolls = 0;
        uint32_t seed = 0;
        command >> verb >> rolls >> seed;
        if (!session.Problem().empty()) {
            std::cout << "cannot play: " << session.Problem() << std::endl;
        } else if (verb == "play") {
            session.Play(rolls - session.Recorded());
            std::cout << session.Recorded() << std::endl;
        } else if (verb == "time" && rolls > 0) {
            const Timing timing = session.Time(rolls, seed);
            std::cout << timing.CpuMs << ' ' << timing.WallMs << ' ' << timing.Recorded << ' '
                      << timing.Settled << std::endl;
        } else if (verb == "memory") {
            std::cout << ResidentMegabytes() << std::endl;
        } else {
            std::cout << "unknown: " << line << std::endl;
        }
    }
    return 0;
}
