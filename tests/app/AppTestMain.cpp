#include "DeathTestChild.h"
#include "DisplayChoice.h"
#include "RuntimeFolder.h"
#include "Velloran.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

// The application object of the game is the test run's one application object, started as the
// game's main() starts it; the settings file goes to a private data folder.
int main(int argc, char** argv) {
    // A death test's child ends by _Exit, which would leave a folder of its own behind: it uses
    // its parent's, named in the environment it inherits.
    std::optional<QTemporaryDir> data;
    if (!DeathTestChild::IsThisProcess(argc, argv)) {
        data.emplace();
        qputenv("XDG_DATA_HOME", data->path().toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const RuntimeFolder runtime;
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
