#pragma once

#include <cstdint>
#include <map>
#include <optional>

// Judges the player's roll requests by when they were made, not by when they are handled. While
// a roll runs the window holds input back, so presses, repeats and clicks made during it all
// arrive after it: each of them is stale and starts nothing.
//
// Event times are the window system's milliseconds (0: not known, taken as made when handled);
// the roll's end is read on the pacing clock. The two are matched through the events handled:
// an event is never handled before it was made, so the largest (event time - clock time) seen
// is the closest match, and a roll's end on the pacing clock becomes an event time.
class RollRequests {
public:
    // A roll key pressed: true when it starts a roll. A repeat of a held key starts nothing, nor
    // does a press whose key was already seen released (the window system sends a key's
    // repeats as a release and a press of the same time).
    bool KeyPressStarts(int key, uint64_t eventMs, bool autoRepeat, double nowMicroseconds);
    void KeyReleased(int key, uint64_t eventMs, double nowMicroseconds);
    // A click on the roll button (its release): true when it starts a roll.
    bool ClickStarts(uint64_t eventMs, double nowMicroseconds);
    // The running roll has ended: requests made until now are stale.
    void RollEnded(double nowMicroseconds);

private:
    void Observe(uint64_t eventMs, double nowMicroseconds);
    bool MadeBeforeTheLastRollEnded(uint64_t eventMs) const;

    // Largest event time minus clock time seen, in milliseconds.
    std::optional<double> mEventMinusClock;
    std::optional<double> mLastRollEndMicroseconds;
    std::map<int, uint64_t> mReleasedAt; // event time of each roll key's last release
};
