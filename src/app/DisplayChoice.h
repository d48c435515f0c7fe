#pragma once

// Where the game's window goes, so that its display going away ends the game as the toolkit's
// exit(1) does, which ExitDuringPlay's hook sees. Two libraries end the process with _exit(1)
// instead, which no hook sees (nothing saved, the lock left): GDK, which the toolkit's GTK platform
// theme brings in on GNOME-like desktops with a display connection of its own, and the toolkit's
// Wayland client. On the X platform the toolkit's GTK theme has GDK take X too.
class DisplayChoice {
public:
    // Before the application object is made: where the player chose no platform (QT_QPA_PLATFORM,
    // -platform), DISPLAY names a local server (":N", "unix:N") and it answers (a Wayland
    // desktop's XWayland too), the toolkit takes X. Any other display is left to the toolkit.
    static void Choose(int argc, char** argv);
    // Right after the application object is made, once the platform theme has opened GDK's
    // connection and set its handler: an Xlib I/O error, on whichever connection, ends as the
    // toolkit's own does. Choose's connection is closed, and the platform it set is taken back
    // out of the environment, so the programs the game starts (the web browser) get the player's.
    static void Settle();
};
