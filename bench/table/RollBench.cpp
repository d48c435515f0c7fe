// Early and late in a long session it compares the cost of a roll (the growing log and history
// must not slow the game down) and the memory the process holds (the session must not grow
// without bound). Each session is a player program of its own (RollPlayer.cpp): the window shown
// and painted, every zone holding money before each roll. A window of the long session's late
// rolls and one of a fresh session's early rolls weigh the same work: the same dice thrown from
// the same table, each played once untimed to warm up first, so only what the long session has
// gathered differs. The cost is the players' CPU time, which the machine's other work still
// lengthens, through the caches the cores share and the clock speed the load allows: the same
// window has cost a quarter more under load. So late and early windows alternate, which goes
// first changing every round, each round sets its late window against its early one, and the
// median of the rounds decides. Where the system allows it (the one_core counter says so), every
// player runs on the last core the benchmark may use, so no window pays for moving between cores;
// where not, the players go where the system puts them. Two benchmarks started at once pick the
// same core and share it, each then taking about twice as long.
#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <optional>
#include <sched.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Rounds = 15;
// Rolls in a timed window: some tenths of a second of play.
constexpr long Window = 10;
// A fresh session is timed once past its first rolls, which load what the first paint left.
constexpr long FreshFrom = 20;
constexpr long MemoryFrom = 50;
constexpr long LateFrom = 2000;
constexpr long SessionLength = 5000;
// Each round throws dice of its own; its late and early windows throw the same.
constexpr uint32_t FirstSeed = 2026;
constexpr uint32_t SeedStep = 1000;
// How long a command to a player may take, however busy the machine.
constexpr int AnswerLimitMs = 600'000;

// A timed window, as the player measured it.
struct Timing {
    double CpuMs = 0;   // a roll's CPU time
    double WallMs = 0;  // a roll's time on the clock
    long Recorded = 0;  // rolls the game recorded
    double Settled = 0; // dollars won and lost
};

// Keeps this program, and the players it starts, on the last core it may use; false when it
// cannot, and the players go where the system puts them.
bool KeepToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return false;
    int last = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            last = cpu;
    if (last < 0)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A player program, playing one session.
class Player {
public:
    explicit Player(std::string name) : mName(std::move(name)) {
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.start(QCoreApplication::applicationDirPath() + "/table_roll_player", {});
    }
    ~Player() {
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(AnswerLimitMs))
            mProcess.kill();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays the rolls that take the session to that many, once; false when the game has then
    // recorded any other number.
    bool PlayTo(long rolls) {
        const auto answer = Ask("play " + QByteArray::number(qlonglong(rolls)), 1);
        if (!answer)
            return false;
        mRecorded = long((*answer)[0]);
        return AllRecorded(mRecorded, rolls);
    }
    // The rolls of the session the game had recorded at the last PlayTo.
    long Recorded() const { return mRecorded; }
    std::optional<Timing> Time(long rolls, uint32_t seed) {
        const auto answer =
            Ask("time " + QByteArray::number(qlonglong(rolls)) + ' ' + QByteArray::number(seed), 4);
        if (!answer)
            return std::nullopt;
        const Timing timing{(*answer)[0], (*answer)[1], long((*answer)[2]), (*answer)[3]};
        // Rolls that were not played, or played on an empty table, are no measure of a roll.
        if (!AllRecorded(timing.Recorded, rolls))
            return std::nullopt;
        if (timing.Settled <= 0) {
            mProblem = "no money was settled in " + std::to_string(rolls) + " rolls";
            return std::nullopt;
        }
        return timing;
    }
    // Megabytes.
    std::optional<double> Memory() {
        const auto answer = Ask("memory", 1);
        return answer ? std::optional<double>((*answer)[0]) : std::nullopt;
    }
    // What went wrong, naming the player.
    std::string Problem() const { return mName + "'s player: " + mProblem; }

private:
    // Whether the game recorded every roll asked of it; says so where it did not.
    bool AllRecorded(long recorded, long asked) {
        if (recorded == asked)
            return true;
        mProblem = "the game recorded " + std::to_string(recorded) + " of " +
                   std::to_string(asked) + " rolls";
        return false;
    }

    // The numbers the player answers, none when it failed or said anything else.
    std::optional<std::vector<double>> Ask(const QByteArray& command, qsizetype count) {
        if (mProcess.state() != QProcess::Running && !mProcess.waitForStarted(AnswerLimitMs)) {
            mProblem = "did not start (" + mProcess.errorString().toStdString() + ")";
            return std::nullopt;
        }
        mProcess.write(command + '\n');
        while (!mProcess.canReadLine())
            if (!mProcess.waitForReadyRead(AnswerLimitMs)) {
                mProblem = "gave no answer to \"" + command.toStdString() + "\"";
                return std::nullopt;
            }
        const QByteArray line = mProcess.readLine().trimmed();
        mProblem = "answered \"" + command.toStdString() + "\" with \"" + line.toStdString() + "\"";
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() != count)
            return std::nullopt;
        std::vector<double> numbers;
        for (const QByteArray& word : words) {
            bool read = false;
            numbers.push_back(word.toDouble(&read));
            if (!read)
                return std::nullopt;
        }
        mProblem.clear();
        return numbers;
    }

    std::string mName;
    QProcess mProcess;
    std::string mProblem;
    long mRecorded = 0;
};

void BM_RollCostAndMemoryAcrossASession(benchmark::State& state) {
    const bool oneCore = KeepToOneCore();
    for (auto _ : state) {
        Player session("the long session");
        if (!session.PlayTo(MemoryFrom)) {
            state.SkipWithError(session.Problem().c_str());
            return;
        }
        const std::optional<double> memoryEarly = session.Memory();
        if (!memoryEarly || !session.PlayTo(LateFrom)) {
            state.SkipWithError(session.Problem().c_str());
            return;
        }
        std::vector<double> earlyCpu;
        std::vector<double> lateCpu;
        std::vector<double> earlyWall;
        std::vector<double> lateWall;
        std::vector<double> ratios;
        long timed = 0;
        double settled = 0;
        for (int round = 0; round < Rounds; ++round) {
            Player fresh("a fresh session");
            if (!fresh.PlayTo(FreshFrom)) {
                state.SkipWithError(fresh.Problem().c_str());
                return;
            }
            const uint32_t seed = FirstSeed + SeedStep * uint32_t(round);
            // Which goes first alternates, so a load that rises or falls through a round weighs
            // on early and late alike.
            std::optional<Timing> early;
            std::optional<Timing> late;
            if (round % 2 == 0) {
                early = fresh.Time(Window, seed);
                late = early ? session.Time(Window, seed) : std::nullopt;
            } else {
                late = session.Time(Window, seed);
                early = late ? fresh.Time(Window, seed) : std::nullopt;
            }
            if (!early || !late) {
                state.SkipWithError((!early ? fresh : session).Problem().c_str());
                return;
            }
            earlyCpu.push_back(early->CpuMs);
            lateCpu.push_back(late->CpuMs);
            earlyWall.push_back(early->WallMs);
            lateWall.push_back(late->WallMs);
            ratios.push_back(late->CpuMs / early->CpuMs);
            timed += early->Recorded + late->Recorded;
            settled += early->Settled + late->Settled;
        }
        const std::optional<double> memoryLate =
            session.PlayTo(SessionLength) ? session.Memory() : std::nullopt;
        if (!memoryLate) {
            state.SkipWithError(session.Problem().c_str());
            return;
        }
        const double costRatio = Median(ratios);
        const double memoryRatio = *memoryLate / *memoryEarly;
        // The work done, as the game recorded it: the long session's rolls, the timed rolls and the
        // money these settled.
        state.counters["rolls"] = double(session.Recorded());
        state.counters["timed_rolls"] = double(timed);
        state.counters["$settled_timed"] = settled;
        state.counters["cpu_ms/roll_early"] = Median(earlyCpu);
        state.counters["cpu_ms/roll_late"] = Median(lateCpu);
        state.counters["wall_ms/roll_early"] = Median(earlyWall);
        state.counters["wall_ms/roll_late"] = Median(lateWall);
        state.counters["cost_ratio"] = costRatio;
        state.counters["one_core"] = oneCore ? 1 : 0;
        state.counters["MB@50"] = *memoryEarly;
        state.counters["MB@5000"] = *memoryLate;
        state.counters["memory_ratio"] = memoryRatio;
        // Counters are not shown for a failed run: the message carries them.
        const std::string figures =
            ": a roll's CPU time " + std::to_string(Median(earlyCpu)) + " ms early, " +
            std::to_string(Median(lateCpu)) + " ms late, ratio " + std::to_string(costRatio) +
            "; memory " + std::to_string(*memoryEarly) + " MB at " + std::to_string(MemoryFrom) +
            " rolls, " + std::to_string(*memoryLate) + " MB at " +
            std::to_string(session.Recorded()) + ", ratio " + std::to_string(memoryRatio);
        if (costRatio > 1.2)
            state.SkipWithError(
                ("the cost of a roll grew with the length of the session" + figures).c_str());
        else if (memoryRatio > 1.3)
            state.SkipWithError(
                ("the memory held grew with the length of the session" + figures).c_str());
    }
}
BENCHMARK(BM_RollCostAndMemoryAcrossASession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
