#pragma once

#include "ConsoleNotifier.h"
#include "SettingsLock.h"

#include <QApplication>
#include <QString>

#include <optional>

class TableLayout;

// The application: its open step finds the game folder, its menu handlers open the about box,
// the preferences and the help page, and Run starts the one main window. However the desktop
// ends the game (a signal, a logout, its display going away), it ends as a close of the window
// does: what the close saves is saved and the settings lock is let go.
class Velloran : public QApplication {
    Q_OBJECT

public:
    Velloran(int& argc, char** argv);
    ~Velloran() override;

    // The game folder: the application bundle folder the media and the help page are read from.
    static QString GameDir();
    static void SetGameDir(const QString& folder);
    // The folder of an executable path: up to and including the first component, from the root,
    // that is the executable's name + ".app"; without one, the executable's own folder.
    static QString GameDirFor(const QString& executablePath, const QString& executableName);

    static Velloran* App();

    // Begins the start's background steps, right after the application object is made: the
    // session bus connection (SessionBusPreload), then the decoding of the pictures of the
    // table's first paint, to be taken by the open step (PicturePrefetch). The game's main(), the
    // start-up benchmark and the app tests' main all call it, so every start is the game's.
    static void StartBackgroundSteps();

    void Event_Open();
    static bool EditAbout_Action();
    static bool PreferencesItem_Action();
    static bool HelpMenuItem1_Action();
    // The help page of the game folder as a file URL (blanks, '#' and '%' kept as they are).
    static QUrl HelpUrl();

    // The start order: open step, the settings lock, menu handlers, main window and its open
    // step, event loop. Returns the program's exit status; a start that ended early is not 0.
    // While another game holds the settings file, says so and ends before any window opens.
    int Run();
    // Run after its open step, in the game folder as it stands (set by whoever started it).
    int RunInGameDir();

    static void ApplicationAddMenuHandlers();

    // A session manager's commit-data request at logout: saves what the close saves, the window
    // staying open (the logout may yet be cancelled by another program; it is never cancelled
    // here). During a roll the money is saved as it stands: settled in one step between two of
    // the roll's pauses, it is that of before the roll or of after it.
    void SaveForLogout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RunHoldingLock();
    // TERM, HUP and INT come here (EndSignals): the game ends as its close button ends it, a roll
    // in flight first ending as the close lets it. Boxes and dialogs open then are closed, and so
    // is any that opens later; what the close has to say goes to the standard error. Asked during
    // the start, the start's boxes close and the table closes as soon as it runs.
    void EndAsked();
    // The table's close, once no box runs a loop of its own: the code that opened a box goes on to
    // its end, whatever it does on the way out, before the close saves.
    void CloseTableOnceNoBoxRuns();
    // The end of the game when exit() is reached while it holds the lock: nothing may touch the
    // display.
    void EndAtExit();
    // What the close saves, its messages to the standard error.
    void SaveQuietly(TableLayout& window);

    // Held until the run ends: the close's save is the last thing the file sees of this game.
    std::optional<SettingsLock> mLock;
    ConsoleNotifier mConsole;
    Notifier* mMessagesBefore = nullptr; // the run's own, put back when it ends
    bool mEndAsked = false;
    bool mRunning = false; // the table is shown and its event loop runs, or is about to
    int mTableLoopLevel = 0;
    // How often a close waiting for a box's loop to end looks again.
    static constexpr int BoxEndCheck = 10; // ms
};
