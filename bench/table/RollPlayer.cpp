// One session of play for table_roll_bench: the real window, shown, with every bet zone holding
// money before each roll. Every pause looks at the event loop as the game's clock does, so each
// frame is painted, but its time runs ahead at once. It plays as its standard input says, one
// command a line, and answers each on a line of its own:
//   play N    plays N rolls                      -> the rolls played so far
//   time N    plays N rolls                      -> CPU and wall milliseconds a roll
//   memory    the memory the process holds now   -> megabytes
#include "CalcsModule.h"
#include "GameFolder.h"
#include "PermutationDice.h"
#include "QtPacingClock.h"
#include "SeededSource.h"
#include "TableLayout.h"
#include "WindowBenchProgram.h"
#include "ZoneTable.h"

#include <QFile>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <iostream>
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

double ResidentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The CPU time of all the process's threads: what the rolls cost, whatever else the machine runs.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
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
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Play(long rolls) {
        for (long i = 0; i < rolls; ++i) {
            FillTable(CalcsModule::Shared());
            mWindow->DoRollDice();
            ++mRolls;
        }
    }
    long Rolls() const { return mRolls; }

private:
    JumpingClock mClock;
    SeededSource mSource{2026};
    PermutationDice mDice;
    TableLayout* mWindow = nullptr;
    long mRolls = 0;
};

} // namespace

int main(int argc, char** argv) {
    WindowBenchProgram program(argc, argv);
    Session session;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream command(line);
        std::string verb;
        long rolls = 0;
        command >> verb >> rolls;
        if (verb == "play") {
            session.Play(rolls);
            std::cout << session.Rolls() << std::endl;
        } else if (verb == "time" && rolls > 0) {
            const double cpu = CpuMilliseconds();
            const auto wall = std::chrono::steady_clock::now();
            session.Play(rolls);
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - wall;
            std::cout << (CpuMilliseconds() - cpu) / double(rolls) << ' '
                      << spent.count() / double(rolls) << std::endl;
        } else if (verb == "memory") {
            std::cout << ResidentMegabytes() << std::endl;
        } else {
            std::cout << "unknown: " << line << std::endl;
        }
    }
    return 0;
}
