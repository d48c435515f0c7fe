#include "CalcsModule.h"
#include "SilentNotifier.h"
#include "TableLayout.h"
#include "WindowServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The window benchmarks' main: their settings file goes to a scratch folder, never the user's
// own, and they run offscreen unless a platform is asked for (QT_QPA_PLATFORM=xcb measures on an
// X display).
int main(int argc, char** argv) {
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentNotifier silent;
    WindowServices::Current().Messages = &silent;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window and the loaded sounds go while the application still exists.
    delete TableLayout::Existing();
    CalcsModule::Shared().ResetToStart();
    return 0;
}
