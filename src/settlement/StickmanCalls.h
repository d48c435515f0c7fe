#pragma once

#include "CalcsModule.h"

#include <cstdint>

// The stickman's calls after a roll (and the two seven calls of the settlement itself).
// Every call is played only while sound is on; a call whose sound was never loaded plays nothing,
// and the pause that follows a point-made or seven-out call is taken all the same.
class StickmanCalls {
public:
    // A sound of the game state, named by its member; nullptr: no call.
    using Call = Sound GameState::*;

    explicit StickmanCalls(CalcsModule& calcs) : mCalcs(calcs) {}

    // The calls for 2, 3, 11 and 12 (craps and yo); no pause.
    void DoSounds1();
    // The number calls for 4, 5, 6, 8, 9 and 10, hard or easy by doubles; no pause.
    void DoSounds2();
    // The point-made call for 4, 5, 6, 8, 9 and 10, hard or easy by doubles, then 4 units of pause;
    // any other total plays nothing and does not pause.
    void DoSoundsWinners();
    // The seven-out call, then 4 units of pause.
    void SevenOutCall();
    // The come-out seven call ("7 front line winner"); no pause.
    void ComeOutSevenCall();

    // The choices, by total and doubles.
    static Call CrapsCall(int32_t roll);
    static Call NumberCall(int32_t roll, bool hard);
    static Call WinnerCall(int32_t roll, bool hard);

    static constexpr int32_t PauseUnits = 4;

private:
    bool Hard() const { return mCalcs.Die1Val == mCalcs.Die2Val; }
    void Play(Call call);

    CalcsModule& mCalcs;
};
