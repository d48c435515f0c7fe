#pragma once

#include "AmountFields.h"
#include "ChipFaces.h"
#include "LateMedia.h"
#include "RollButton.h"
#include "RollCycle.h"
#include "RollHistory.h"
#include "RollTable.h"
#include "StatsFigures.h"
#include "TableScreen.h"
#include "TableView.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CalcsModule;
class ComeBetOddsButton;
class DragCanvas;
class EventCanvas;
class OddsButtons;
class QAction;
class QChildEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class StartSteps;
struct TableShared;

// The craps table: the one main window. It builds the controls and turns the player's clicks
// into calls of the rules; what the rules show goes through its screen (TableScreen), a roll
// runs in its roll cycle (RollCycle) and the table picture is composed by its view (TableView).
// The window keeps no game data of its own: what it shows lives in its controls, in the game
// state and in the shared table pictures.
class TableLayout : public QMainWindow, public RollTable {
    Q_OBJECT

public:
    // Content size: the window has this one size.
    static constexpr int32_t Width = 1000;
    static constexpr int32_t Height = 720;

    TableLayout();
    ~TableLayout() override;

    // The accessor: the main window, made on the first call; every later call returns it.
    static TableLayout& Window();
    // The main window if one exists, else nullptr.
    static TableLayout* Existing();

    // ---- Build steps, run while the window is constructed
    void Layout();
    void CreateControls(CalcsModule& calcs, TableShared& shared);

    // ---- Control accessors
    DragCanvas* Canvas1() const { return mCanvas1; }
    QPlainTextEdit* ResultsMsg() const { return mResultsMsg; }
    QTableWidget* HistoryList() const { return mHistoryList; }
    QLabel* StatusMsg() const { return mStatusMsg; }
    QLabel* OnTableText() const { return mOnTableText; }
    QLineEdit* PAmt1TF() const { return mPAmt[0]; }
    QLineEdit* PAmt2TF() const { return mPAmt[1]; }
    QLineEdit* PAmt3TF() const { return mPAmt[2]; }
    QLineEdit* PAmt4TF() const { return mPAmt[3]; }
    QLineEdit* PAmt5TF() const { return mPAmt[4]; }
    QLineEdit* PAmtTF(int32_t n) const { return mAmountFields->Field(n); } // 1 to 5
    EventCanvas* Canvas2() const { return mCanvas2; }
    QToolButton* AudioBtn() const { return mAudioBtn; }
    QFrame* ComeOddsPlacard() const { return mComeOddsPlacard; }
    QRadioButton* ComeBetOddsButton(int32_t index) const; // 0 "Off", 1 "On"
    QLabel* StaticText3() const { return mStaticText3; }
    EventCanvas* RollDiceBtn() const { return mRollDiceBtn; }
    EventCanvas* SponsorBtn() const { return mSponsorBtn; }
    QToolButton* CashierBtn() const { return mCashierBtn; }
    QPushButton* Preset1Btn() const { return mPreset[0]; }
    QPushButton* Preset2Btn() const { return mPreset[1]; }
    QPushButton* Preset3Btn() const { return mPreset[2]; }
    QPushButton* Preset5Btn() const { return mPreset[4]; }
    QPushButton* Preset4Btn() const { return mPreset[3]; }
    QPushButton* MaxOddsBtn() const { return mMaxOddsBtn; }
    QLabel* PointsMadeText() const { return mPointsMadeText; }
    QLabel* SevensOutText() const { return mSevensOutText; }
    EventCanvas* CBOddsBtn() const { return mCBOddsBtn; }
    // The content area, in whose coordinates every control is placed.
    QWidget* Content() const { return mContent; }

    // ---- Menu item accessors
    QAction* HelpMenu() const { return MenuItem("HelpMenu"); }
    QAction* HelpMenuItem1() const { return MenuItem("HelpMenuItem1"); }
    QAction* EditMenu() const { return MenuItem("EditMenu"); }
    QAction* PreferencesItem() const { return MenuItem("PreferencesItem"); }
    QAction* EditAbout() const { return MenuItem("EditAbout"); }
    QAction* EditSelectAll() const { return MenuItem("EditSelectAll"); }
    QAction* UntitledMenu0() const { return MenuItem("UntitledMenu0"); }
    QAction* EditClear() const { return MenuItem("EditClear"); }
    QAction* EditPaste() const { return MenuItem("EditPaste"); }
    QAction* EditCopy() const { return MenuItem("EditCopy"); }
    QAction* EditCut() const { return MenuItem("EditCut"); }
    QAction* UntitledMenu1() const { return MenuItem("UntitledMenu1"); }
    QAction* EditUndo() const { return MenuItem("EditUndo"); }

    // ---- Control handlers
    void HistoryList_Open() { mHistory->Open(); }
    void PAmtTF_Open(int32_t n) { mAmountFields->Open(n); }
    void Canvas2_Paint(QPainter& g) { mScreen->PaintMoneyPanel(g); }
    void AudioBtn_Action();
    void ComeBetOddsButton_Action(int32_t index);
    bool RollDiceBtn_MouseDown(int32_t x, int32_t y);
    void RollDiceBtn_MouseUp(int32_t x, int32_t y);
    void RollDiceBtn_Paint(QPainter& g) { mRollButton->Paint(g); }
    void RollDiceBtn_MouseEnter();
    void RollDiceBtn_MouseExit();
    bool SponsorBtn_MouseDown(int32_t x, int32_t y);
    void SponsorBtn_MouseUp(int32_t x, int32_t y);
    void SponsorBtn_Paint(QPainter& g);
    void CashierBtn_Action();
    bool CashierBtn_MouseDown(int32_t x, int32_t y, bool contextual);
    void Preset1Btn_Action();
    bool Preset1Btn_MouseDown(int32_t x, int32_t y, bool contextual);
    void Preset2Btn_Action();
    bool Preset2Btn_MouseDown(int32_t x, int32_t y, bool contextual);
    void Preset3Btn_Action();
    bool Preset3Btn_MouseDown(int32_t x, int32_t y, bool contextual);
    void Preset5Btn_Action();
    bool Preset5Btn_MouseDown(int32_t x, int32_t y, bool contextual);
    void Preset4Btn_Action();
    bool Preset4Btn_MouseDown(int32_t x, int32_t y, bool contextual);
    void MaxOddsBtn_Action();
    void CBOddsBtn_Paint(QPainter& g);
    bool CBOddsBtn_MouseDown(int32_t x, int32_t y);
    void CBOddsBtn_MouseUp(int32_t x, int32_t y);

    // ---- Window events
    // Starts the game. False when the start ended early (a loader asked to quit): the window is
    // then closed without saving the settings.
    bool Event_Open();
    void Event_Paint(QPainter& g);
    void Event_Close();
    bool Event_KeyDown(const QString& key);

    // ---- The table view and chip faces
    void ShowImages() override { mView->Compose(); }
    static QImage GetChipFace(int32_t amount) { return ChipFaces::Face(amount); }
    // A roll that comes before the media the first paint left for later loads them first.
    void DoRollDice() {
        if (mLateMedia->Load())
            mRollCycle->Roll();
    }
    // Loads what the first paint left for later now, as the first paint would have it soon.
    bool LoadLateMedia() { return mLateMedia->Load(); }
    // The start ended after the table was shown: a loader asked to quit.
    bool StartEndedEarly() const { return mLateMedia->QuitAsked(); }
    // What the first paint left for later; says when it has loaded.
    const LateMedia& LateLoads() const { return *mLateMedia; }

    // Top-left corner of the window when it opens on a screen with that available area:
    // centred, 30 pixels above the middle, never less than 50 below the area's top.
    static QPoint OpenPosition(const QRect& available, const QSize& window);
    // Colour of a history row's total by the row's mark.
    static QColor HistoryMarkColor(const QString& mark) { return RollHistory::MarkColor(mark); }
    // A history row on top: the small dice picture and the total (the roll cycle writes them).
    void AddHistoryRow(const QImage& dice, const QString& total) override {
        mHistory->AddRow(dice, total);
    }
    void SetHistoryMark(int32_t row, const QString& mark) override { mHistory->SetMark(row, mark); }
    // What the money panel shows: the figures of the last statistics refresh.
    const StatsFigures& ShownStatistics() const { return mScreen->ShownStatistics(); }
    bool Opened() const { return mView->Opened(); }
    // Paints everything pending now, without recomposing the table.
    void RepaintNow() override { mScreen->RepaintNow(); }
    // The come-bet odds choice as the rules set it.
    void SelectComeBetOdds(bool on) { mScreen->SelectComeBetOdds(on); }

    // ---- The parts the window drives
    // What the rules show goes through here.
    TableScreen& Screen() const { return *mScreen; }
    RollCycle& Roll() const { return *mRollCycle; }

    // The keys that roll: Return, Space and keypad Enter.
    static bool IsRollKey(int key) { return AmountFields::IsRollKey(key); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    static QAction* MenuItem(const char* name);

    // ---- RollTable
    void SetHistoryTotal(int32_t row, const QString& total) override {
        mHistory->SetTotal(row, total);
    }
    void ThrowDice() override;
    void CloseTable() override;

    // Hands each control's events to the window's handlers.
    void WireControls();
    void SetAudioIcon(const QImage& picture);
    void WelcomeText();

    QWidget* mContent = nullptr;
    DragCanvas* mCanvas1 = nullptr;
    QPlainTextEdit* mResultsMsg = nullptr;
    QTableWidget* mHistoryList = nullptr;
    QLabel* mStatusMsg = nullptr;
    QLabel* mOnTableText = nullptr;
    std::array<QLineEdit*, 5> mPAmt{};
    EventCanvas* mCanvas2 = nullptr;
    QToolButton* mAudioBtn = nullptr;
    QFrame* mComeOddsPlacard = nullptr;
    std::array<::ComeBetOddsButton*, 2> mComeBetOdds{};
    QLabel* mStaticText3 = nullptr;
    EventCanvas* mRollDiceBtn = nullptr;
    EventCanvas* mSponsorBtn = nullptr;
    QToolButton* mCashierBtn = nullptr;
    std::array<QPushButton*, 5> mPreset{}; // by preset number: index 3 is Preset4Btn
    QPushButton* mMaxOddsBtn = nullptr;
    QLabel* mPointsMadeText = nullptr;
    QLabel* mSevensOutText = nullptr;
    EventCanvas* mCBOddsBtn = nullptr;

    std::unique_ptr<RollHistory> mHistory;
    std::unique_ptr<AmountFields> mAmountFields;
    std::unique_ptr<RollButton> mRollButton;
    std::unique_ptr<OddsButtons> mOddsButtons;
    std::unique_ptr<TableView> mView;
    std::unique_ptr<TableScreen> mScreen;
    std::unique_ptr<RollCycle> mRollCycle;
    std::unique_ptr<StartSteps> mStartSteps;
    LateMedia* mLateMedia = nullptr;

    int mKeyDown = 0; // the roll key of the key event being handled
    bool mClosed = false;
};
