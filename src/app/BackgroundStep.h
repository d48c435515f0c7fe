#pragma once

#include <functional>
#include <future>

// A step of the start run on a thread of its own while the start goes on, then waited for before
// what needs it, or before the toolkit it may use goes down.
class BackgroundStep {
public:
    // Starts the work; a second start while one runs does nothing.
    void Start(std::function<void()> work);
    // Returns when the work has ended (at once when none was started).
    void Wait();

private:
    std::future<void> mRunning;
};
