#pragma once

#include "DiceThrower.h"
#include "DragChip.h"
#include "FlightPath.h"
#include "GameScreen.h"
#include "GameState.h"
#include "PacingClock.h"
#include "StatsFigures.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

// The shared game state and the rules around a roll. One instance lives for the whole run
// (Shared()); every subsystem reads and assigns its properties directly. The screen, the pacing
// clock and the dice are attached from outside, so the rules run without a window.
class CalcsModule : public GameState {
public:
    CalcsModule();
    ~CalcsModule();
    CalcsModule(const CalcsModule&) = delete;
    CalcsModule& operator=(const CalcsModule&) = delete;

    static CalcsModule& Shared();
    // Back to the start values; the attached screen, clock and dice are kept.
    void ResetToStart();

    void AttachScreen(GameScreen* screen); // nullptr: show nothing
    void AttachClock(PacingClock* clock);  // nullptr: the real clock
    void AttachDice(DiceThrower* dice);    // nullptr: the table's own dice
    GameScreen& Screen() { return *mScreen; }
    PacingClock& Clock() { return *mClock; }

    // ---- The results log, newest message on top
    void AppendLog(const QString& message);

    // ---- Zones
    void LoadZones();
    static int32_t GetZone(int32_t x, int32_t y);
    int32_t GetZoneDollars(int32_t zone);
    ZoneObj& Zone(int32_t index) { return *Zones.at(index); }
    const ZoneObj& Zone(int32_t index) const { return *Zones.at(index); }

    // ---- Overlay slots
    void AddOverlaySlots();
    static int32_t PuckSlotFor(int32_t point); // 2..7 for 4, 5, 6, 8, 9, 10; 0 otherwise

    // ---- Dice and the come-out state
    void GetRandNums();
    void ComingOut();
    static QString ComeOutText();

    // ---- Pacing and the winner flash
    void WaitFor(int32_t units);
    // Shows a frame of a chip, puck or odds flight for 5 ms, counted from this call, whatever the
    // dice speed.
    void WaitChipFrame();
    void AddToWinList(int32_t zone);
    void ShowWinner(const QString& list);
    // Plays a sound while sound is on; a sound that was never loaded is skipped.
    void PlaySound(const Sound& sound);

    // ---- Statistics and warnings
    StatsFigures ComputeStats();
    void ShowStats();
    void CheckOdds();
    static int32_t RoundDown2(int32_t n);
    static int32_t RoundDown3(int32_t n);
    void ComeOddsPlacardOnOff();
    void CheckForCBOdds();

    // ---- The cashier
    // The most one purchase may add to the bankroll.
    static constexpr int32_t MaxPurchase = 99999;
    // Adds a purchase to the bankroll and refreshes the statistics; false (nothing changed) when
    // the amount is above the most one purchase may be, or would take the bankroll out of 32 bits.
    bool BuyIn(int32_t amount);
    // Clears the running winnings and losses and refreshes the statistics.
    void ResetTotals();

    // ---- Taking chips off the table
    void TakeDown(int32_t zone);
    void RtnToRail(int32_t zone, int32_t amount);
    void ShowRtnToRail(const QString& list);
    void RtnPlaceBet(int32_t zone, int32_t number, int32_t amount);
    void TakeDownBet(int32_t x, int32_t y);
    // The bookings of the two flights off the table: the zone is emptied, its chip flies to
    // the rail (or off the top for the house), and the statistics are refreshed.
    void ShowRtnBet(int32_t zone);
    void ShowRtnToHouse(int32_t zone);

    // ---- Bets travelling over the table
    // A come (don't come) bet moves from the come box (the bar) to its number: the token is
    // "point,zone,dollars"; the target's dollars are replaced, not added.
    void MoveComeBet(const QString& token);
    void MoveDontComeBet(const QString& token);
    // A new chip flies from the rail and is booked on its zone as a "BET".
    void MoveFromRail(const DragChip& chip);

    // The leading whole number of a text ("52*10" gives 52, "x" gives 0), saturated to 32 bits.
    static int32_t LeadingNumber(const QString& text);

private:
    bool IsZone(int32_t zone) const;
    QImage EmptyZone(int32_t zone);
    using MovePath = FlightPath::Frames (*)(int32_t, int32_t, int32_t, int32_t);
    void MoveNumberBet(const QString& token, int32_t source, int32_t firstTarget,
                       int32_t lastTarget, MovePath path, const QString& logText);

    GameScreen* mScreen;
    PacingClock* mClock;
    DiceThrower* mDice;
    std::unique_ptr<GameScreen> mNullScreen;
    std::unique_ptr<PacingClock> mRealClock;
    std::unique_ptr<DiceThrower> mTableDice;
};
