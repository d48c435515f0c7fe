#include "ExitDuringPlay.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

std::function<void()> sEnd;
std::thread::id sThread;
bool sEnding = false;

} // namespace

void ExitDuringPlay::Set(std::function<void()> end) {
    sEnd = std::move(end);
    sThread = std::this_thread::get_id();
}

void ExitDuringPlay::Arm() {
    if (std::atexit(&ExitDuringPlay::AtExit) != 0)
        qWarning("No exit hook: a lost display would end the game unsaved.");
}

void ExitDuringPlay::AtExit() {
    // Another thread's exit() is left to the normal path: the end touches the main thread's
    // objects.
    if (std::this_thread::get_id() != sThread)
        return;
    // A second exit() inside the end (Xlib's own error handler ends in one) would otherwise run
    // the static destructors the end exists to skip.
    if (sEnding) {
        std::fflush(nullptr);
        std::_Exit(Status);
    }
    if (!sEnd)
        return;
    sEnding = true;
    // The newest registration runs first, so an exit() reached inside the end comes back here.
    Arm();
    const std::function<void()> end = std::exchange(sEnd, nullptr);
    end();
    std::fflush(nullptr);
    std::_Exit(Status);
}
