/*
 * Decides whether a key press or click starts a roll by comparing its window-system time with the
 * last roll's end, translated into event time through the tracked offset between event time and
 * the local clock; events with time 0 skip the time checks.
 */
#include "RollRequests.h"

namespace {

// A match further back than this is not a late event but window-system time that started over
// (its 32-bit milliseconds wrap after 49 days): the match is taken afresh.
constexpr double TimeStartedOverMs = 3'600'000;

} // namespace

bool RollRequests::KeyPressStarts(int key, uint64_t eventMs, bool autoRepeat,
                                  double nowMicroseconds) {
    Observe(eventMs, nowMicroseconds);
    if (autoRepeat)
        return false;
    if (eventMs == 0)
        return true;
    const auto released = mReleasedAt.find(key);
    // A press no later than that key's last release is a stale event and starts nothing.
    if (released != mReleasedAt.end() && eventMs <= released->second)
        return false;
    return !MadeBeforeTheLastRollEnded(eventMs);
}

void RollRequests::KeyReleased(int key, uint64_t eventMs, double nowMicroseconds) {
    Observe(eventMs, nowMicroseconds);
    if (eventMs != 0)
        mReleasedAt[key] = eventMs;
}

bool RollRequests::ClickStarts(uint64_t eventMs, double nowMicroseconds) {
    Observe(eventMs, nowMicroseconds);
    return eventMs == 0 || !MadeBeforeTheLastRollEnded(eventMs);
}

void RollRequests::RollEnded(double nowMicroseconds) {
    mLastRollEndMicroseconds = nowMicroseconds;
}

void RollRequests::Observe(uint64_t eventMs, double nowMicroseconds) {
    if (eventMs == 0)
        return;
    const double sample = static_cast<double>(eventMs) - nowMicroseconds / 1000.0;
    // The largest offset is kept, being the sample with the least delivery delay: event 5000 ms at
    // clock 4,000,000 µs gives 1000, and a later 998 does not replace it.
    if (!mEventMinusClock || sample > *mEventMinusClock ||
        sample < *mEventMinusClock - TimeStartedOverMs)
        mEventMinusClock = sample;
}

bool RollRequests::MadeBeforeTheLastRollEnded(uint64_t eventMs) const {
    if (!mLastRollEndMicroseconds || !mEventMinusClock)
        return false;
    const double endMs = *mLastRollEndMicroseconds / 1000.0 + *mEventMinusClock;
    return static_cast<double>(eventMs) < endMs;
}
