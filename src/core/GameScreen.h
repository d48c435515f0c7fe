#pragma once

#include "FlightPath.h"
#include "Notifier.h"
#include "SoundClip.h"
#include "StatsFigures.h"

#include <QImage>
#include <QString>

#include <cstdint>

// Everything the rules need of the screen, its message boxes included. The main window
// implements it; tests record it. Money and zones never change here: the rules change them, then
// ask the screen to show it.
class GameScreen : public Notifier {
public:
    virtual ~GameScreen() = default;

    // A message put on top of the results log. The log itself is kept by the rules and the
    // window shows their document, so only a screen that watches the messages needs this.
    virtual void LogPrepended(const QString& /*message*/) {}
    virtual void SetStatusText(const QString& text) = 0;
    virtual void ShowStatistics(const StatsFigures& figures) = 0;

    virtual void SetComeOddsPlacardVisible(bool visible) = 0;
    virtual void SelectComeBetOdds(bool on) = 0;
    virtual void SetComeOddsButtonVisible(bool visible) = 0;

    virtual void PlaySound(SoundClip& sound) = 0;

    // Chip flights of a zone's chip, starting with its top-left corner at (x, y). The zone has
    // already been emptied when they are asked for.
    virtual void FlyChipToRail(const QImage& chip, int32_t x, int32_t y) = 0;
    virtual void FlyChipToHouse(const QImage& chip, int32_t x, int32_t y) = 0;

    // A chip flying over the table frame by frame, drawn at its own size at each frame's corner.
    // The zones already show the table as it stands during the flight.
    virtual void FlyChip(const QImage& /*chip*/, const FlightPath::Frames& /*frames*/) {}

    // One frame of the winner flash: the highlight drawn over the table at (x, y) (lit) or taken
    // away, which shows the table underneath; shown at once.
    virtual void ShowWinnerFrame(const QImage& highlight, int32_t x, int32_t y, bool lit) = 0;

    // A chip picture showing an amount in the colour band of that amount.
    virtual QImage ChipFace(int32_t amount) = 0;
    // Recompose the whole table and show it.
    virtual void RedrawTable() = 0;
    // Repaint everything pending at once, inside the running handler.
    virtual void UpdateNow() = 0;
};
