#pragma once

// A menu bar first asks the session bus whether menus live outside the window. Connecting to the
// bus (or finding there is none) takes as long as a good part of the window's build, so it is done
// on a thread of its own as soon as the application object exists; the menu bar then finds the
// connection made. Where menus never ask the bus this does nothing.
class SessionBusPreload {
public:
    // Starts connecting; a second start while one runs does nothing. Needs the application object.
    static void Start();
    // Returns when the connecting has ended (at once when none was started).
    static void Wait();
};
