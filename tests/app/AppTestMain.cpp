#include "DisplayChoice.h"
#include "Velloran.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The application object of the game is the test run's one application object, started as the
// game's main() starts it; the settings file goes to a private data folder.
int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DisplayChoice::Choose(argc, argv);
    Velloran app(argc, argv);
    Velloran::StartBackgroundSteps();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
