// Start-up of the game beside two bare main windows, one that draws no text and one with a menu
// bar and a label: separate programs, each a whole process from its start to its end, that show
// their window and quit after its first paint. They run by turns, each after a rest, so that all
// meet the same machine; the medians of the rounds' ratios are compared.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Rounds = 31;
// The game against the window with a menu bar and a label.
constexpr double Goal = 1.3;
// A program started within a few tens of milliseconds of another's end shares a delay of the
// system's with it, which would make every start look alike.
constexpr std::chrono::milliseconds Rest(300);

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
    std::this_thread::sleep_for(Rest);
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Program {
    const char* Name;
    QString Path;
    std::vector<double> Times;
};

void BM_StartUpBesideBareWindows(benchmark::State& state) {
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
        std::vector<Program> programs{{"bare", QStringLiteral(BARE_WINDOW), {}},
                                      {"menu", QStringLiteral(MENU_WINDOW), {}},
                                      {"game", QStringLiteral(GAME_START), {}}};
        // One start of each first: the first start writes the settings file and fills caches.
        for (const Program& program : programs)
            RunOnce(program.Path, environment);
        for (int round = 0; round < Rounds; ++round) {
            // Each round starts with another program, so none always follows the same one.
            for (std::size_t k = 0; k < programs.size(); ++k) {
                Program& program = programs[(round + k) % programs.size()];
                program.Times.push_back(RunOnce(program.Path, environment));
                if (program.Times.back() < 0) {
                    const std::string error = std::string("the ") + program.Name +
                                              " program did not show its window and quit";
                    state.SkipWithError(error.c_str());
                    return;
                }
            }
        }
        const std::vector<double>& bare = programs[0].Times;
        const std::vector<double>& menu = programs[1].Times;
        const std::vector<double>& game = programs[2].Times;
        // Each game start is set against the reference starts of its own round: the machine's
        // load drifts over seconds, and a round meets the same load.
        std::vector<double> overBare;
        std::vector<double> overMenu;
        for (int round = 0; round < Rounds; ++round) {
            overBare.push_back(game[round] / bare[round]);
            overMenu.push_back(game[round] / menu[round]);
        }
        const double ratio = Median(overMenu);
        state.counters["bare_ms"] = Median(bare);
        state.counters["menu_ms"] = Median(menu);
        state.counters["game_ms"] = Median(game);
        state.counters["ratio_bare"] = Median(overBare);
        state.counters["ratio_menu"] = ratio;
        state.SetLabel(label);
        if (ratio > Goal) {
            // Counters are not shown for a failed run: the message carries them.
            const std::string report = "game " + std::to_string(Median(game)) +
                                       " ms, menu window " + std::to_string(Median(menu)) +
                                       " ms, bare window " + std::to_string(Median(bare)) +
                                       " ms, ratio " + std::to_string(ratio) + " (" +
                                       std::to_string(Median(overBare)) + " to the bare window)";
            state.SkipWithError(("the game starts more than 1.3 times slower than a window with "
                                 "a menu bar and a label: " +
                                 report)
                                    .c_str());
        }
    }
}
BENCHMARK(BM_StartUpBesideBareWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
