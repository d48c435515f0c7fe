#pragma once

#include "CalcsModule.h"
#include "SilentNotifier.h"
#include "TableLayout.h"
#include "WindowServices.h"

#include <QApplication>
#include <QTemporaryDir>

// What a program that measures the window has for its whole run: its settings file goes to a
// scratch folder, never the user's own, and so do the runtime files where no session gives them
// a place (the toolkit would leave a folder in /tmp); it runs offscreen unless a platform is asked
// for (QT_QPA_PLATFORM=xcb measures on an X display); and it shows no message box, which would
// wait for a click.
class WindowBenchProgram {
public:
    WindowBenchProgram(int& argc, char** argv)
        : mScratchSet(UseScratch(mScratch)), mApplication(argc, argv) {
        WindowServices::Current().Messages = &mSilent;
    }
    // The window and the loaded sounds go while the application still exists.
    ~WindowBenchProgram() {
        delete TableLayout::Existing();
        CalcsModule::Shared().ResetToStart();
    }
    WindowBenchProgram(const WindowBenchProgram&) = delete;
    WindowBenchProgram& operator=(const WindowBenchProgram&) = delete;

    // The messages the game would have shown.
    const SilentNotifier& Messages() const { return mSilent; }

private:
    static bool UseScratch(const QTemporaryDir& scratch) {
        qputenv("XDG_DATA_HOME", scratch.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    QTemporaryDir mScratch;
    bool mScratchSet;
    QApplication mApplication;
    SilentNotifier mSilent;
};
