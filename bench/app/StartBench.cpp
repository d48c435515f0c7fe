// Start-up of the game beside a bare main window: two separate programs, each a whole process
// from its start to its end, that show their window and quit after its first paint. They run
// by turns so that both meet the same machine; the median of the pairs' ratios is compared.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 31;
constexpr double Goal = 1.5;

// The game holds a lock on its settings file while it runs and drops it when it closes; ended at
// its first paint, it leaves the lock behind. Dropped here, so each start meets the folder as a
// closed game leaves it, not a lock to look into and take over.
void DropLeftLocks(const QString& dataFolder) {
    QDirIterator locks(dataFolder, {"*.lock"}, QDir::Files, QDirIterator::Subdirectories);
    while (locks.hasNext())
        QFile::remove(locks.next());
}

// A desktop session has a session bus, which the game's menus and accessibility ask at start.
// Where none is given (a bare X server), a private one runs for the benchmark's time; its address
// is empty when none could be started.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        mDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (mDaemon.waitForStarted(5'000) && mDaemon.waitForReadyRead(5'000))
            mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
    }
    ~PrivateSessionBus() {
        mDaemon.kill();
        mDaemon.waitForFinished(5'000);
    }
    const QString& Address() const { return mAddress; }

private:
    QProcess mDaemon;
    QString mAddress;
};

// Milliseconds from starting the program to its end; negative when it failed.
double RunOnce(const QString& program, const QProcessEnvironment& environment) {
    DropLeftLocks(environment.value("XDG_DATA_HOME"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_StartUpBesideABareWindow(benchmark::State& state) {
    // The game's settings file and the toolkit's runtime files go to a scratch folder.
    QTemporaryDir scratch;
    QDir(scratch.path()).mkpath("runtime");
    QFile::setPermissions(scratch.path() + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", scratch.path() + "/data");
    environment.insert("XDG_RUNTIME_DIR", scratch.path() + "/runtime");
    // On a display, as a player starts it; without one, offscreen, which leaves out the display's
    // connection and so shows the game's own work larger.
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM",
                           environment.contains("DISPLAY") ? "xcb" : "offscreen");
    std::optional<PrivateSessionBus> bus;
    if (environment.value("DBUS_SESSION_BUS_ADDRESS").isEmpty()) {
        bus.emplace();
        if (!bus->Address().isEmpty())
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus->Address());
    }
    const std::string label =
        environment.value("QT_QPA_PLATFORM").toStdString() +
        (environment.value("DBUS_SESSION_BUS_ADDRESS").isEmpty() ? ", no session bus" : "");

    for (auto _ : state) {
        std::vector<double> bare;
        std::vector<double> game;
        // One start of each first: the first start writes the settings file and fills caches.
        RunOnce(QStringLiteral(BARE_WINDOW), environment);
        RunOnce(QStringLiteral(GAME_START), environment);
        for (int i = 0; i < Runs; ++i) {
            bare.push_back(RunOnce(QStringLiteral(BARE_WINDOW), environment));
            game.push_back(RunOnce(QStringLiteral(GAME_START), environment));
            if (bare.back() < 0 || game.back() < 0) {
                state.SkipWithError("a program did not show its window and quit");
                return;
            }
        }
        // Each game start is set against the bare start just before it: the machine's load drifts
        // over seconds, and a pair meets the same load.
        std::vector<double> ratios;
        for (int i = 0; i < Runs; ++i)
            ratios.push_back(game[i] / bare[i]);
        const double ratio = Median(ratios);
        state.counters["bare_ms"] = Median(bare);
        state.counters["game_ms"] = Median(game);
        state.counters["ratio"] = ratio;
        state.SetLabel(label);
        if (ratio > Goal) {
            // Counters are not shown for a failed run: the message carries them.
            const std::string report = "game " + std::to_string(Median(game)) + " ms, bare " +
                                       std::to_string(Median(bare)) + " ms, ratio " +
                                       std::to_string(ratio);
            state.SkipWithError(("the game starts more than 1.5 times slower than a bare "
                                 "window: " +
                                 report)
                                    .c_str());
        }
    }
}
BENCHMARK(BM_StartUpBesideABareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
