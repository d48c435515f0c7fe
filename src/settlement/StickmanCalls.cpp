/*
 * Chooses a stickman sound as a pointer to a GameState member, by the roll total and, for 4, 6, 8
 * and 10, by whether both dice match. It plays that sound through CalcsModule. Each public call
 * first checks AudioOn. The three choosers return nullptr for totals without a call, and Play
 * skips nullptr. Only the point-made and seven-out calls wait afterwards.
 */
#include "StickmanCalls.h"

// Only totals 2, 3, 11 and 12 have a call here; 7 and the point numbers get nullptr.
StickmanCalls::Call StickmanCalls::CrapsCall(int32_t roll) {
    switch (roll) {
    case 2:
        return &GameState::Snd_2Craps2;
    case 3:
        return &GameState::Snd_3Craps3;
    case 11:
        return &GameState::Snd_11Yo11;
    case 12:
        return &GameState::Snd_12Craps12;
    default:
        return nullptr;
    }
}

// Only 4, 6, 8 and 10 have hard and easy forms, since 5 and 9 are odd and cannot come as doubles.
// For example, dice 4 and 4 give Snd_8Hard8, while 5 and 3 give Snd_8Easy8.
StickmanCalls::Call StickmanCalls::NumberCall(int32_t roll, bool hard) {
    switch (roll) {
    case 4:
        return hard ? &GameState::Snd_4Hard4 : &GameState::Snd_4Easy4;
    case 5:
        return &GameState::Snd_Five;
    case 6:
        return hard ? &GameState::Snd_6Hard6 : &GameState::Snd_6Easy6;
    case 8:
        return hard ? &GameState::Snd_8Hard8 : &GameState::Snd_8Easy8;
    case 9:
        return &GameState::Snd_Nine;
    case 10:
        return hard ? &GameState::Snd_10Hard10 : &GameState::Snd_10Easy10;
    default:
        return nullptr;
    }
}

StickmanCalls::Call StickmanCalls::WinnerCall(int32_t roll, bool hard) {
    switch (roll) {
    case 4:
        return hard ? &GameState::Snd_4WinnerHard : &GameState::Snd_4WinnerEasy;
    case 5:
        return &GameState::Snd_5Winner5;
    case 6:
        return hard ? &GameState::Snd_6WinnerHard : &GameState::Snd_6WinnerEasy;
    case 8:
        return hard ? &GameState::Snd_8WinnerHard : &GameState::Snd_8WinnerEasy;
    case 9:
        return &GameState::Snd_9Winner9;
    case 10:
        return hard ? &GameState::Snd_10WinnerHard : &GameState::Snd_10WinnerEasy;
    default:
        return nullptr;
    }
}

// The member pointer is applied to the game state held by mCalcs to reach the sound itself.
void StickmanCalls::Play(Call call) {
    // CalcsModule::PlaySound skips a sound that was never loaded.
    if (call)
        mCalcs.PlaySound(mCalcs.*call);
}

void StickmanCalls::DoSounds1() {
    if (!mCalcs.AudioOn)
        return;
    Play(CrapsCall(mCalcs.RollVal));
}

void StickmanCalls::DoSounds2() {
    if (!mCalcs.AudioOn)
        return;
    Play(NumberCall(mCalcs.RollVal, Hard()));
}

void StickmanCalls::DoSoundsWinners() {
    if (!mCalcs.AudioOn)
        return;
    // Checked before playing so that a total without a winner call, such as 7, returns without the
    // pause.
    const Call call = WinnerCall(mCalcs.RollVal, Hard());
    if (!call)
        return;
    Play(call);
    mCalcs.WaitFor(PauseUnits);
}

void StickmanCalls::SevenOutCall() {
    if (!mCalcs.AudioOn)
        return;
    Play(&GameState::Snd_7Out);
    mCalcs.WaitFor(PauseUnits);
}

void StickmanCalls::ComeOutSevenCall() {
    if (!mCalcs.AudioOn)
        return;
    Play(&GameState::Snd_7FLW7);
}
