#pragma once

#include <functional>

// A library may end the process with exit() while the game holds its settings lock: the toolkit
// does so when its X display goes away. exit() then runs the static destructors with the toolkit
// still up, and the game state's sound clips would go after the sound library's own statics (a
// crash, or a loop walking freed memory). While an end is set, an exit() reached on the thread
// that set it runs that end instead and stops the process at once with status 1, with no static
// destructor run and nothing of the toolkit torn down. An exit() reached again inside the end
// stops the process at once, with the same status.
class ExitDuringPlay {
public:
    static constexpr int Status = 1;

    // What exit() does first, on the thread calling Set; an empty function: exit() goes on as
    // usual.
    static void Set(std::function<void()> end);
    // Registers the hook (again). exit() runs the newest registrations first, so the hook comes
    // before the destructors of every static made before this call: armed again once libraries
    // loaded later have made theirs.
    static void Arm();

private:
    static void AtExit();
};
