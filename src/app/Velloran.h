#pragma once

#include <QApplication>
#include <QString>

// The application: its open step finds the game folder, its menu handlers open the about box,
// the preferences and the help page, and Run starts the one main window.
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
};
