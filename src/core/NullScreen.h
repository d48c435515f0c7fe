/*
 * Stands in for the GameScreen before a window exists: every call is accepted and does nothing, so
 * the rules can report, play and draw without asking whether a window is there.
 */
#pragma once

#include "GameScreen.h"

// The screen before a window exists: shows nothing.
class NullScreen : public GameScreen {
public:
    void SetStatusText(const QString&) override {}
    void ShowStatistics(const StatsFigures&) override {}
    void ShowMessage(const QString&) override {}
    void SetComeOddsPlacardVisible(bool) override {}
    void SelectComeBetOdds(bool) override {}
    void SetComeOddsButtonVisible(bool) override {}
    void PlaySound(SoundClip&) override {}
    void FlyChipToRail(const QImage&, int32_t, int32_t) override {}
    void FlyChipToHouse(const QImage&, int32_t, int32_t) override {}
    void ShowWinnerFrame(const QImage&, int32_t, int32_t, bool) override {}
    // A default QImage is a null image, so a chip face asked for now has nothing to draw.
    QImage ChipFace(int32_t) override { return {}; }
    void RedrawTable() override {}
    void UpdateNow() override {}
};
