#include "ExitDuringPlay.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

std::function<void()> sEnd;
std::thread::id sThread;

} // namespace

void ExitDuringPlay::Set(std::function<void()> end) {
    sEnd = std::move(end);
    sThread = std::this_thread::get_id();
}

void ExitDuringPlay::Arm() {
    std::atexit(&ExitDuringPlay::AtExit);
}

void ExitDuringPlay::AtExit() {
    // Another thread's exit() is left to the normal path: the end touches the main thread's
    // objects.
    if (!sEnd || std::this_thread::get_id() != sThread)
        return;
    const std::function<void()> end = std::exchange(sEnd, nullptr);
    end();
    std::fflush(nullptr);
    std::_Exit(Status);
}
