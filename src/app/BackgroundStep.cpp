/*
 * Runs a step on its own thread through std::async, and Wait blocks until it ends, rethrowing any
 * exception it threw.
 */
#include "BackgroundStep.h"

void BackgroundStep::Start(std::function<void()> work) {
    // A valid future means a step is pending; get() in Wait invalidates it, so Start works again
    // afterwards.
    if (!mRunning.valid())
        mRunning = std::async(std::launch::async, std::move(work));
}

void BackgroundStep::Wait() {
    if (mRunning.valid())
        mRunning.get();
}
