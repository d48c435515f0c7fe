#pragma once

// A menu bar first asks the session bus whether menus live outside the window. Connecting to the
// bus takes as long as a good part of the window's build, so it is done on a thread of its own as
// soon as the application object exists; the menu bar then finds the connection made.
// Without a session bus to connect to, menus cannot live outside the window, and asking would
// make the bus library try to launch one (a fork from a busy process): the menus are then kept
// in the window at once.
class SessionBusPreload {
public:
    // Starts connecting; a second start while one runs does nothing. Needs the application object,
    // and runs before the first menu bar is made.
    static void Start();
    // Returns when the connecting has ended (at once when none was started).
    static void Wait();

    // A session bus is there to connect to: its address is given, or its socket is in the
    // runtime folder where the bus library looks for it.
    static bool BusReachable();
};
