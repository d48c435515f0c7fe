// Early and late in a long session it compares the cost of a roll (the growing log and history
// must not slow the game down) and the memory the process holds (the session must not grow
// without bound). Each session is a player program of its own (RollPlayer.cpp): the window shown
// and painted, every zone holding money before each roll. The long session's late rolls are timed
// in windows that alternate with windows of a fresh session's early rolls, so that whatever else
// the machine runs meets both alike; each round sets its late window against its early one, and
// the median of the rounds decides. The cost is the players' CPU time, which other programs'
// work does not lengthen as it does the wall clock's.
#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 15;
// Rolls in a timed window: some tenths of a second of play.
constexpr long Window = 10;
// A fresh session is timed once past its first rolls, which load what the first paint left.
constexpr long FreshFrom = 20;
constexpr long LateFrom = 2000;
constexpr long SessionLength = 5000;
// How long a command to a player may take, however busy the machine.
constexpr int AnswerLimitMs = 600'000;

struct Timing {
    double CpuMs = 0;  // a roll's CPU time
    double WallMs = 0; // a roll's time on the clock
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A player program, playing one session.
class Player {
public:
    Player() {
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

    // The rolls played so far, none when the player failed.
    std::optional<long> Play(long rolls) {
        const auto answer = Ask("play " + QByteArray::number(qlonglong(rolls)), 1);
        return answer ? std::optional<long>(long((*answer)[0])) : std::nullopt;
    }
    std::optional<Timing> Time(long rolls) {
        const auto answer = Ask("time " + QByteArray::number(qlonglong(rolls)), 2);
        return answer ? std::optional<Timing>(Timing{(*answer)[0], (*answer)[1]}) : std::nullopt;
    }
    // Megabytes.
    std::optional<double> Memory() {
        const auto answer = Ask("memory", 1);
        return answer ? std::optional<double>((*answer)[0]) : std::nullopt;
    }

private:
    // The numbers the player answers, none when it failed or said anything else.
    std::optional<std::vector<double>> Ask(const QByteArray& command, qsizetype count) {
        if (mProcess.state() != QProcess::Running && !mProcess.waitForStarted(AnswerLimitMs))
            return std::nullopt;
        mProcess.write(command + '\n');
        while (!mProcess.canReadLine())
            if (!mProcess.waitForReadyRead(AnswerLimitMs))
                return std::nullopt;
        const QList<QByteArray> words = mProcess.readLine().simplified().split(' ');
        if (words.size() != count)
            return std::nullopt;
        std::vector<double> numbers;
        for (const QByteArray& word : words) {
            bool read = false;
            numbers.push_back(word.toDouble(&read));
            if (!read)
                return std::nullopt;
        }
        return numbers;
    }

    QProcess mProcess;
};

void BM_RollCostAndMemoryAcrossASession(benchmark::State& state) {
    for (auto _ : state) {
        Player session;
        const bool started = session.Play(50).has_value();
        const std::optional<double> memoryEarly = session.Memory();
        if (!started || !memoryEarly || !session.Play(LateFrom - 50)) {
            state.SkipWithError("the long session's player did not play");
            return;
        }
        std::vector<double> earlyCpu;
        std::vector<double> lateCpu;
        std::vector<double> earlyWall;
        std::vector<double> lateWall;
        std::vector<double> ratios;
        for (int round = 0; round < Rounds; ++round) {
            Player fresh;
            if (!fresh.Play(FreshFrom)) {
                state.SkipWithError("a fresh session's player did not play");
                return;
            }
            // Which goes first alternates, so a load that rises or falls through a round weighs
            // on early and late alike.
            std::optional<Timing> early;
            std::optional<Timing> late;
            if (round % 2 == 0) {
                early = fresh.Time(Window);
                late = session.Time(Window);
            } else {
                late = session.Time(Window);
                early = fresh.Time(Window);
            }
            if (!early || !late) {
                state.SkipWithError("a player did not time its rolls");
                return;
            }
            earlyCpu.push_back(early->CpuMs);
            lateCpu.push_back(late->CpuMs);
            earlyWall.push_back(early->WallMs);
            lateWall.push_back(late->WallMs);
            ratios.push_back(late->CpuMs / early->CpuMs);
        }
        const std::optional<long> played = session.Play(SessionLength - LateFrom - Rounds * Window);
        const std::optional<double> memoryLate = session.Memory();
        if (!played || !memoryLate) {
            state.SkipWithError("the long session's player did not play to its end");
            return;
        }
        const double costRatio = Median(ratios);
        const double memoryRatio = *memoryLate / *memoryEarly;
        // The work done: every roll of the long session was played.
        state.counters["rolls"] = double(*played);
        state.counters["cpu_ms/roll_early"] = Median(earlyCpu);
        state.counters["cpu_ms/roll_late"] = Median(lateCpu);
        state.counters["wall_ms/roll_early"] = Median(earlyWall);
        state.counters["wall_ms/roll_late"] = Median(lateWall);
        state.counters["cost_ratio"] = costRatio;
        state.counters["MB@50"] = *memoryEarly;
        state.counters["MB@5000"] = *memoryLate;
        state.counters["memory_ratio"] = memoryRatio;
        // Counters are not shown for a failed run: the message carries them.
        const std::string figures =
            ": a roll's CPU time " + std::to_string(Median(earlyCpu)) + " ms early, " +
            std::to_string(Median(lateCpu)) + " ms late, ratio " + std::to_string(costRatio) +
            "; memory " + std::to_string(*memoryEarly) + " MB at 50 rolls, " +
            std::to_string(*memoryLate) + " MB at " + std::to_string(*played) + ", ratio " +
            std::to_string(memoryRatio);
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
