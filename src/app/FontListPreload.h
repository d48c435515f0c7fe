#pragma once

// The system's font configuration is read once per process, the first time any text is measured,
// and takes as long as a good part of the window's build. It is read on a thread of its own
// while the toolkit connects to the display, then waited for before the first text is laid out.
class FontListPreload {
public:
    // Starts reading; a second start while one runs does nothing.
    static void Start();
    // Returns when the reading has ended (at once when none was started).
    static void Wait();
};
