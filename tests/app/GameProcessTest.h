#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// What the tests that start the game's own executable share: how long they wait, and what a
// machine needs for them.
namespace GameProcess {

// Generous: sanitizer builds start slowly on a busy machine.
inline constexpr int StartLimitMs = 60'000;
inline constexpr int SignalEndLimitMs = 15'000;
// The end on a lost display is at once; on a loaded machine it has been seen to take seconds.
inline constexpr int DisplayEndLimitMs = 60'000;
inline constexpr int ServerStartLimitMs = 10'000;

// A desktop session as a player's own: no platform chosen, its display and desktop name.
struct DesktopSession {
    QString Display;
    QString Desktop;   // XDG_CURRENT_DESKTOP
    QString Type;      // XDG_SESSION_TYPE
    QString Wayland{}; // WAYLAND_DISPLAY; none in an X session
};

// A toolkit plugin a desktop brings in, and the package that has it.
struct QtPlugin {
    const char* Path;
    const char* Package;
};

// Why this machine cannot run the test: the first program or plugin of those it needs (which
// scripts/deps installs for the tests) that is missing; empty when all are there.
std::string MissingOf(std::initializer_list<const char*> programs,
                      std::initializer_list<QtPlugin> plugins = {});

inline constexpr QtPlugin WaylandPlatform{"platforms/libqwayland-generic.so", "qt6-wayland"};
inline constexpr QtPlugin GtkTheme{"platformthemes/libqgtk3.so", "qt6-gtk-platformtheme"};

constexpr quint64 Bit(int signalNumber) {
    return quint64{1} << (signalNumber - 1);
}

} // namespace GameProcess

// The game itself, started as a player starts it on this test's own data and runtime folders,
// and what the test sees of it: its table, its window, its end and what it saved.
class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override;

    void WritePlayersFile() const;

    QString Folder() const { return Scratch.path() + "/data/Velloran"; }
    QString SettingsPath() const;
    QString LockPath() const { return SettingsPath() + ".lock"; }
    QString RuntimeFolder() const { return Scratch.path() + "/runtime"; }
    QString TemporaryFolder() const { return Scratch.path() + "/tmp"; }

    // The environment of the test's run, with this test's data, runtime and temporary folders.
    QProcessEnvironment Environment() const;

    // Starts the game on that platform (and display) with this test's data folder.
    void Start(QProcess& game, const QString& platform, const QString& display = {},
               const std::function<void()>& inTheChild = {}) const;

    void Start(QProcess& game, const GameProcess::DesktopSession& session) const;

    static void Start(QProcess& game, const QProcessEnvironment& environment,
                      const std::function<void()>& inTheChild = {});

    // The game, or what starts it, gets the end signals as a desktop gives them, whatever the
    // runner had (`nohup` ignores HUP, a script's background job INT); then what the test does
    // in the child, which may set one ignored again.
    static void Start(QProcess& process, const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment,
                      const std::function<void()>& inTheChild = {});

    // The game in a pid namespace of its own, where the shell is the first process and the game
    // the second, every time. A test that gives up kills unshare, and with it the namespace.
    void StartSandboxed(QProcess& sandbox) const;

    // An X server of the test's own; its display name, empty where it named none.
    static QString StartXServer(QProcess& server);

    // A Wayland compositor with XWayland, on a socket in the test's runtime folder; the display
    // name of its X server, empty where it named none.
    QString StartCompositor(QProcess& compositor) const;

    // A Wayland compositor without an X server; true once its socket is there.
    bool StartWaylandOnly(QProcess& compositor) const;

    // Starts weston headless on the test's socket; true once `ready` says so of its log.
    bool StartWeston(QProcess& compositor, QStringList options,
                     const std::function<bool(const QByteArray&)>& ready) const;

    // True once the game holds its lock: it has taken the end signals over before that. The
    // table then gets a moment to open; a signal that comes earlier must end the game just the
    // same, so the moment only makes the usual case the one seen.
    bool WaitAtTable(QProcess& game) const;

    // True once the game's window is shown on that X display: it is at its table, its end on
    // the display's loss set.
    static bool WaitShownOn(QProcess& game, const QString& display);

    // A settings file the game cannot read: the start keeps it beside it and says so in a box.
    void WriteUnreadableFile() const;
    // Takes the display (or compositor) away: the game ends at once through its exit hook.
    void ExpectEndUnlockedWhenGone(QProcess& server, QProcess& game) const;
    void ExpectEndSavedAndUnlockedWhenGone(QProcess& server, QProcess& game) const;

    void ExpectSavedByTheGame() const;

    QTemporaryDir Scratch;
    const QString WaylandSocket = "wayland-velloran-test";
};

// The suite the end tests keep their names in, whichever file they are in.
using EndTest = GameProcessTest;
