#pragma once

#include "GameScreen.h"
#include "StatsFigures.h"

#include <array>

class CalcsModule;
class DragCanvas;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class TableView;
struct TableShared;

// The rules' screen on the table window: the results log, the status text, the statistics and
// the money panel, messages, the come-odds placard and button, chip flights, winner flashes,
// sounds and redraws. It is handed the controls it shows things in, the game state whose font
// the money panel uses and the table's shared buffer.
class TableScreen : public GameScreen {
public:
    struct Controls {
        QWidget* Window = nullptr; // repainted at once when the rules ask for it
        DragCanvas* Table = nullptr;
        QLabel* Status = nullptr;
        QLabel* PointsMade = nullptr;
        QLabel* SevensOut = nullptr;
        QLabel* OnTable = nullptr;
        QWidget* MoneyPanel = nullptr;
        QWidget* ComeOddsPlacard = nullptr;
        std::array<QRadioButton*, 2> ComeBetOdds{}; // 0 "Off", 1 "On"
        QWidget* ComeOddsButton = nullptr;
    };

    TableScreen(const Controls& controls, TableView& view, const CalcsModule& calcs,
                const TableShared& shared);

    // The money panel: the rail and the up/down lines of the last statistics refresh.
    void PaintMoneyPanel(QPainter& g) const;
    const StatsFigures& ShownStatistics() const { return mStats; }
    // Paints everything pending now, without recomposing the table.
    void RepaintNow();

    void SetStatusText(const QString& text) override;
    void ShowStatistics(const StatsFigures& figures) override;
    void ShowMessage(const QString& text) override;
    void SetComeOddsPlacardVisible(bool visible) override;
    void SelectComeBetOdds(bool on) override;
    void SetComeOddsButtonVisible(bool visible) override;
    void PlaySound(SoundClip& sound) override;
    void FlyChipToRail(const QImage& chip, int32_t x, int32_t y) override;
    void FlyChipToHouse(const QImage& chip, int32_t x, int32_t y) override;
    void FlyChip(const QImage& chip, const FlightPath::Frames& frames) override;
    void ShowWinnerFrame(const QImage& highlight, int32_t x, int32_t y, bool lit) override;
    QImage ChipFace(int32_t amount) override;
    void RedrawTable() override;
    void UpdateNow() override;

private:
    Controls mControls;
    TableView& mView;
    const CalcsModule& mCalcs;
    const TableShared& mShared;
    StatsFigures mStats;
    bool mHasStats = false;
};
