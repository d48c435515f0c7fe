/*
 * Builds the single main window and routes its events. The constructor registers the instance,
 * lays out the fixed-size content, finds by name the controls ControlTable builds, hands them to
 * the helper parts (history, amount fields, roll button, odds buttons, view, screen, roll cycle,
 * start steps, late media) and then connects each control to a handler here. Event_Open loads
 * settings, zones and the table images, resets the counters and composes the first table; later
 * paints ask LateMedia for the rest. Roll keys and roll-button clicks pass through RollCycle,
 * which decides whether they start a roll, and a close waits for a running roll.
 */
#include "TableLayout.h"

#include "CalcsModule.h"
#include "ComeBetOddsButton.h"
#include "ControlTable.h"
#include "DragCanvas.h"
#include "EventCanvas.h"
#include "HardwayPictures.h"
#include "MenuBar1.h"
#include "MessageText.h"
#include "OddsButtons.h"
#include "Preset1.h"
#include "Preset2.h"
#include "Preset3.h"
#include "Preset4.h"
#include "Preset5.h"
#include "PresetBets.h"
#include "Producer.h"
#include "RailChips.h"
#include "SettingsFile.h"
#include "StartSteps.h"
#include "TableGeometry.h"
#include "TableMedia.h"
#include "TablePalette.h"
#include "TableShared.h"
#include "WindowServices.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

using MessageText::CR;

namespace {

// The one window: set by the constructor, cleared by the destructor, and made by Window() when
// null.
TableLayout* sWindow = nullptr;

// The preset buttons' handlers by preset number, as the buttons are named.
struct PresetHandler {
    void (TableLayout::*Action)();
    bool (TableLayout::*MouseDown)(int32_t x, int32_t y, bool contextual);
};
// Entry i holds preset i+1's handlers, the same order as mPreset, so WireControls and eventFilter
// find a button's handlers by its index.
constexpr PresetHandler PresetHandlers[5] = {
    {&TableLayout::Preset1Btn_Action, &TableLayout::Preset1Btn_MouseDown},
    {&TableLayout::Preset2Btn_Action, &TableLayout::Preset2Btn_MouseDown},
    {&TableLayout::Preset3Btn_Action, &TableLayout::Preset3Btn_MouseDown},
    {&TableLayout::Preset4Btn_Action, &TableLayout::Preset4Btn_MouseDown},
    {&TableLayout::Preset5Btn_Action, &TableLayout::Preset5Btn_MouseDown},
};

} // namespace

TableLayout::TableLayout() {
    // Checked only in debug builds: Window() and Existing() hand out this one pointer, so a second
    // window must not be made.
    Q_ASSERT(!sWindow);
    sWindow = this;
    // The one game state, the table's shared properties, the settings file and the hardway
    // pictures are handed from here to every part of the window that works on them.
    CalcsModule& calcs = CalcsModule::Shared();
    TableShared& shared = TableShared::Shared();
    // Order matters: the content canvas must exist before the controls are built into it, and the
    // controls before the view, screen and roll cycle take references to them.
    Layout();
    CreateControls(calcs, shared);
    mView = std::make_unique<TableView>(*mCanvas1, shared);
    TableScreen::Controls shown;
    shown.Window = this;
    shown.Table = mCanvas1;
    shown.Status = mStatusMsg;
    shown.PointsMade = mPointsMadeText;
    shown.SevensOut = mSevensOutText;
    shown.OnTable = mOnTableText;
    shown.MoneyPanel = mCanvas2;
    shown.ComeOddsPlacard = mComeOddsPlacard;
    shown.ComeBetOdds = {mComeBetOdds[0], mComeBetOdds[1]};
    shown.ComeOddsButton = mCBOddsBtn;
    mScreen = std::make_unique<TableScreen>(shown, *mView, calcs, shared);
    // The window is handed over as the RollTable, so history rows, the dice throw, repaints and a
    // held close come back through this class's overrides.
    mRollCycle = std::make_unique<RollCycle>(*this, *mScreen, calcs, shared);
    mStartSteps =
        std::make_unique<StartSteps>(calcs, SettingsFile::Shared(), HardwayPictures::Shared());
    // Parented to the window, so Qt deletes it; the callback runs when a late load asks to quit.
    mLateMedia = new LateMedia(
        *mStartSteps,
        [this] {
            // The loader has said why; the window goes without saving anything.
            mClosed = true;
            close();
        },
        this);
    // Detached again in the destructor, so the game state never keeps a screen that is gone.
    calcs.AttachScreen(mScreen.get());
    // Dialogs are given this window and a function that reports whether the roll cycle is rolling.
    WindowServices::SetDialogHost(this, [this] { return mRollCycle->Rolling(); });
}

TableLayout::~TableLayout() {
    CalcsModule::Shared().AttachScreen(nullptr);
    WindowServices::SetDialogHost(nullptr, {});
    // Cleared only when it still names this window.
    if (sWindow == this)
        sWindow = nullptr;
}

TableLayout& TableLayout::Window() {
    if (!sWindow)
        new TableLayout(); // registers itself; the application owns it until it closes
    return *sWindow;
}

TableLayout* TableLayout::Existing() {
    return sWindow;
}

// ---------------------------------------------------------------- building

void TableLayout::Layout() {
    // The table's art and its coloured texts were made for light grounds: the window keeps them
    // whatever the desktop's theme. Set first, so every control is made with it.
    setPalette(TablePalette::Light());
    setMenuBar(MenuBar1::Get());
    mContent = new EventCanvas(this);
    mContent->setObjectName("TableLayout");
    // Width x Height (1000 x 720) of content, whatever the menu bar and frame add.
    mContent->setFixedSize(Width, Height);
    setCentralWidget(mContent);
    // One fixed size: the content area stays 1000 x 720 and the frame cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(QString::fromUtf8("Velloran\u00AE v1.4a"));
    // The cast holds because mContent was made as an EventCanvas above; its paints go to
    // Event_Paint.
    static_cast<EventCanvas*>(mContent)->Paint = [this](QPainter& g) { Event_Paint(g); };
}

void TableLayout::CreateControls(CalcsModule& calcs, TableShared& shared) {
    QWidget* c = mContent;
    // The table canvas reads a preset coin's amount from its field when the coin is picked up.
    const auto presetAmountText = [this](int32_t coin) {
        const QLineEdit* field = mAmountFields->Field(coin);
        return field ? field->text() : QString();
    };
    // Find looks the built controls up by object name, so every name below must match one
    // ControlTable::Build gives.
    ControlTable::Build(c, {calcs, shared, presetAmountText});
    mCanvas1 = ControlTable::Find<DragCanvas>(c, "Canvas1");
    mResultsMsg = ControlTable::Find<QPlainTextEdit>(c, "ResultsMsg");
    mHistoryList = ControlTable::Find<QTableWidget>(c, "HistoryList");
    mStatusMsg = ControlTable::Find<QLabel>(c, "StatusMsg");
    mOnTableText = ControlTable::Find<QLabel>(c, "OnTableText");
    const char* const fieldNames[5] = {"PAmt1TF", "PAmt2TF", "PAmt3TF", "PAmt4TF", "PAmt5TF"};
    // fieldNames[i] fills mPAmt[i]: PAmt1TF is index 0.
    for (std::size_t i = 0; i < mPAmt.size(); ++i)
        mPAmt[i] = ControlTable::Find<QLineEdit>(c, fieldNames[i]);
    mCanvas2 = ControlTable::Find<EventCanvas>(c, "Canvas2");
    mAudioBtn = ControlTable::Find<QToolButton>(c, "AudioBtn");
    mComeOddsPlacard = ControlTable::Find<QFrame>(c, "ComeOddsPlacard");
    // The two radio buttons are placed by their own Index(), not by the order findChildren returns
    // them in.
    for (auto* member : c->findChildren<::ComeBetOddsButton*>())
        mComeBetOdds[static_cast<std::size_t>(member->Index())] = member;
    mStaticText3 = ControlTable::Find<QLabel>(c, "StaticText3");
    mRollDiceBtn = ControlTable::Find<EventCanvas>(c, "RollDiceBtn");
    mSponsorBtn = ControlTable::Find<EventCanvas>(c, "SponsorBtn");
    mCashierBtn = ControlTable::Find<QToolButton>(c, "CashierBtn");
    const char* const presetNames[5] = {"Preset1Btn", "Preset2Btn", "Preset3Btn", "Preset4Btn",
                                        "Preset5Btn"};
    for (std::size_t i = 0; i < mPreset.size(); ++i)
        mPreset[i] = ControlTable::Find<QPushButton>(c, presetNames[i]);
    mMaxOddsBtn = ControlTable::Find<QPushButton>(c, "MaxOddsBtn");
    mPointsMadeText = ControlTable::Find<QLabel>(c, "PointsMadeText");
    mSevensOutText = ControlTable::Find<QLabel>(c, "SevensOutText");
    mCBOddsBtn = ControlTable::Find<EventCanvas>(c, "CBOddsBtn");
    // The helpers are made only after every control has been found, since they are handed the
    // found controls.
    mHistory = std::make_unique<RollHistory>(*mHistoryList);
    Notifier& messages = *WindowServices::Current().Messages;
    // Key events the amount fields pass on are sent to keyReleaseEvent or keyPressEvent by their
    // type, so a roll key typed in a field meets the same roll checks as one typed on the window.
    mAmountFields = std::make_unique<AmountFields>(mPAmt, calcs, messages, [this](QKeyEvent* key) {
        if (key->type() == QEvent::KeyRelease)
            keyReleaseEvent(key);
        else
            keyPressEvent(key);
    });
    mRollButton = std::make_unique<RollButton>(*mRollDiceBtn, calcs);
    mOddsButtons = std::make_unique<OddsButtons>(
        calcs, *mCBOddsBtn, std::array<QAbstractButton*, 2>{mComeBetOdds[0], mComeBetOdds[1]});
    WireControls();
}

void TableLayout::WireControls() {
    mHistory->InstallPainter();
    HistoryList_Open();

    // Fields are numbered 1 to 5, as PAmtTF(n) takes them.
    for (int n = 1; n <= 5; ++n)
        PAmtTF_Open(n);
    // The i + 1 bound makes four links, so Tab moves from field 1 through field 5 in order.
    for (std::size_t i = 0; i + 1 < mPAmt.size(); ++i)
        setTabOrder(mPAmt[i], mPAmt[i + 1]);

    mCanvas2->Paint = [this](QPainter& g) { Canvas2_Paint(g); };

    connect(mAudioBtn, &QToolButton::clicked, this, [this] { AudioBtn_Action(); });

    for (int index : {0, 1}) {
        connect(mComeBetOdds[static_cast<std::size_t>(index)], &QRadioButton::clicked, this,
                [this, index] { ComeBetOddsButton_Action(index); });
    }

    mRollDiceBtn->Paint = [this](QPainter& g) { RollDiceBtn_Paint(g); };
    mRollDiceBtn->MouseDown = [this](int32_t x, int32_t y) { return RollDiceBtn_MouseDown(x, y); };
    mRollDiceBtn->MouseUp = [this](int32_t x, int32_t y) { RollDiceBtn_MouseUp(x, y); };
    mRollDiceBtn->MouseEnter = [this] { RollDiceBtn_MouseEnter(); };
    mRollDiceBtn->MouseExit = [this] { RollDiceBtn_MouseExit(); };

    mSponsorBtn->MouseUp = [this](int32_t x, int32_t y) { SponsorBtn_MouseUp(x, y); };
    mSponsorBtn->MouseDown = [this](int32_t x, int32_t y) { return SponsorBtn_MouseDown(x, y); };
    mSponsorBtn->Paint = [this](QPainter& g) { SponsorBtn_Paint(g); };

    // Presses on the cashier and preset buttons go through eventFilter first, for their
    // right-click handling; a left click still reaches the clicked handler.
    mCashierBtn->installEventFilter(this);
    connect(mCashierBtn, &QToolButton::clicked, this, [this] { CashierBtn_Action(); });

    for (std::size_t i = 0; i < mPreset.size(); ++i) {
        mPreset[i]->installEventFilter(this);
        connect(mPreset[i], &QPushButton::clicked, this,
                [this, action = PresetHandlers[i].Action] { (this->*action)(); });
    }

    connect(mMaxOddsBtn, &QPushButton::clicked, this, [this] { MaxOddsBtn_Action(); });

    mCBOddsBtn->Paint = [this](QPainter& g) { CBOddsBtn_Paint(g); };
    mCBOddsBtn->MouseDown = [this](int32_t x, int32_t y) { return CBOddsBtn_MouseDown(x, y); };
    mCBOddsBtn->MouseUp = [this](int32_t x, int32_t y) { CBOddsBtn_MouseUp(x, y); };
}

QRadioButton* TableLayout::ComeBetOddsButton(int32_t index) const {
    // Any index other than 0 or 1 gives nullptr.
    return index == 0 || index == 1 ? mComeBetOdds[static_cast<std::size_t>(index)] : nullptr;
}

QAction* TableLayout::MenuItem(const char* name) {
    return MenuBar1::Get()->Item(name);
}

// ---------------------------------------------------------------- open, paint, close

QPoint TableLayout::OpenPosition(const QRect& available, const QSize& window) {
    // Worked in doubles, then cut to whole pixels. An area of 1920 x 1080 at (0, 0) with a 1000 x
    // 720 window gives left 460 and top 540 - 360 - 30 = 150.
    const int32_t left = static_cast<int32_t>(available.width() / 2.0 - window.width() / 2.0);
    int32_t top = static_cast<int32_t>(available.height() / 2.0 - window.height() / 2.0) - 30;
    // On a 1000 x 768 area top is 384 - 360 - 30 = -6, raised to 50.
    if (top < 50)
        top = 50;
    return {available.x() + left, available.y() + top};
}

bool TableLayout::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();

    // With no primary screen the window stays where the system puts it.
    if (QScreen* screen = QApplication::primaryScreen())
        move(OpenPosition(screen->availableGeometry(), QSize(Width, Height)));

    mStartSteps->LoadConfig();
    calcs.LoadZones();
    // What the first paint does not need is loaded right after it (LateMedia).
    if (!mStartSteps->LoadTableImages()) {
        // The loader has said why; the window goes without saving anything.
        mClosed = true;
        // close() goes through closeEvent, which sees mClosed set and saves nothing.
        close();
        return false;
    }

    // The counters and sound are reset only after the table images have loaded, so a failed start
    // leaves the game state as it was.
    calcs.AudioOn = true;
    SetAudioIcon(calcs.AudioOnPic);
    calcs.PointsMade = 0;
    calcs.SevensOut = 0;

    // The history's point mark is shared with the table pictures through TableShared.
    TableShared::Shared().MacLogo = mHistory->PointMark();

    // Emptied first, so the overlay slots are the only images in the list.
    calcs.Images.clear();
    calcs.AddOverlaySlots();

    // The roll button is laid 8 pixels below the chip row, over the table picture.
    mRollButton->RestOnRail(TableGeometry::ChipRow + 8, TableMedia::CrapsTableTop());

    RailChips::Lay(*mCanvas1, TableShared::Shared());

    mAmountFields->ShowAmounts();

    mComeOddsPlacard->hide();
    WelcomeText();
    calcs.ComingOut();
    // From here Opened() is true: paints start the late media and a close writes the settings.
    mView->MarkOpened();
    // Composed before the window shows: asked for during the first paint, the composition's
    // repaint would make a second paint of the whole table.
    mView->Compose();
    return true;
}

void TableLayout::WelcomeText() {
    const QString welcome =
        QStringLiteral("Ready to Roll.") + CR +
        QStringLiteral("Drag and drop a Chip onto the table to Place a bet, then click the Roll "
                       "Dice Button.");
    CalcsModule::Shared().Log.SetText(welcome);
}

void TableLayout::Event_Paint(QPainter& g) {
    // The window's backdrop is the table picture; the canvas lies over it and shows the
    // composed table, which the open step makes. Later compositions are asked for by the
    // actions that change the table, so an animation frame is never painted over here.
    const QImage& table = TableMedia::CrapsTableTop();
    if (!table.isNull())
        g.drawImage(0, 0, table);
    // Asked on every paint after the open; LateMedia decides when to load.
    if (Opened())
        mLateMedia->LoadSoon();
}

void TableLayout::Event_Close() {
    // Opened() is false until the end of Event_Open, so a start that stopped earlier writes no
    // settings.
    if (!Opened())
        return;
    mStartSteps->UnLoadConfig(mAmountFields->Texts());
}

void TableLayout::closeEvent(QCloseEvent* event) {
    // The roll cycle later calls CloseTable, which runs this again once the close is no longer
    // held.
    if (mRollCycle->HoldClose()) {
        // The window closes when the roll ends.
        event->ignore();
        return;
    }
    // mClosed makes the settings be written at most once, and a failed start sets it beforehand to
    // write none.
    if (!mClosed) {
        mClosed = true;
        Event_Close();
    }
    event->accept();
}

bool TableLayout::Event_KeyDown(const QString&) {
    // mKeyDown is non-zero only inside keyPressEvent, so a call from anywhere else returns false.
    if (!IsRollKey(mKeyDown))
        return false;
    // The pressed picture stays for the whole roll, then the resting one comes back.
    mRollButton->HoldDuring(CalcsModule::Shared().RollDownImg, [this] { DoRollDice(); });
    mRollButton->Show(CalcsModule::Shared().RollDiceImg);
    return true;
}

void TableLayout::keyPressEvent(QKeyEvent* event) {
    if (!IsRollKey(event->key())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A held key rolls once, and presses made during a roll reach the window only after it:
    // neither starts a roll.
    if (!mRollCycle->KeyPressStarts(event->key(), event->timestamp(), event->isAutoRepeat())) {
        event->accept(); // taken: nothing else acts on a roll key
        return;
    }
    // Set only around the call, for Event_KeyDown to read, and reset to 0 afterwards.
    mKeyDown = event->key();
    const bool handled = Event_KeyDown(event->text());
    mKeyDown = 0;
    // An unhandled key is left unaccepted, so it goes on to the parent.
    event->setAccepted(handled);
}

void TableLayout::keyReleaseEvent(QKeyEvent* event) {
    if (!IsRollKey(event->key())) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    // The release goes to the roll cycle even when no roll starts, since whether a later press of
    // the same key starts one depends on its release.
    mRollCycle->KeyReleased(event->key(), event->timestamp());
    event->accept();
}

// ---------------------------------------------------------------- the roll

void TableLayout::ThrowDice() {
    mCanvas1->RollDices();
}

void TableLayout::CloseTable() {
    // Runs closeEvent again: once the roll no longer holds the close, the settings are written and
    // the window goes.
    close();
}

// ---------------------------------------------------------------- side controls

void TableLayout::SetAudioIcon(const QImage& picture) {
    // A missing picture leaves the button with an empty icon.
    mAudioBtn->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void TableLayout::AudioBtn_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    calcs.AudioOn = !calcs.AudioOn;
    SetAudioIcon(calcs.AudioOn ? calcs.AudioOnPic : calcs.AudioOffPic);
}

// The index is not used: the odds buttons read the choice themselves.
void TableLayout::ComeBetOddsButton_Action(int32_t) {
    mOddsButtons->ComeBetOddsChosen();
}

bool TableLayout::RollDiceBtn_MouseDown(int32_t, int32_t) {
    mRollButton->Show(CalcsModule::Shared().RollDownImg);
    return true;
}

void TableLayout::RollDiceBtn_MouseUp(int32_t, int32_t) {
    const QImage& over = CalcsModule::Shared().RollOverImg;
    // A click made during a roll reaches the button after it and starts nothing.
    if (!mRollCycle->ClickStarts(mRollDiceBtn->MouseEventTime())) {
        mRollButton->Show(over);
        return;
    }
    // The picture under the pointer stays through the roll; the next repaint rests it.
    mRollButton->HoldDuring(over, [this] { DoRollDice(); });
}

void TableLayout::RollDiceBtn_MouseEnter() {
    mRollButton->Show(CalcsModule::Shared().RollOverImg);
}

void TableLayout::RollDiceBtn_MouseExit() {
    mRollButton->Show(CalcsModule::Shared().RollDiceImg);
}

bool TableLayout::SponsorBtn_MouseDown(int32_t, int32_t) {
    return true;
}

void TableLayout::SponsorBtn_MouseUp(int32_t, int32_t) {
    WindowServices::OpenPage(Producer::WebUrl());
}

void TableLayout::SponsorBtn_Paint(QPainter& g) {
    const QImage& picture = CalcsModule::Shared().SponsorImg;
    // Drawn scaled into the button's 148 x 36 area.
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 148, 36), picture);
}

void TableLayout::CashierBtn_Action() {
    WindowServices::Current().RunCashier();
}

// A right press opens the cashier at once; returning false lets the press reach the button, so a
// left click still comes back as CashierBtn_Action.
bool TableLayout::CashierBtn_MouseDown(int32_t, int32_t, bool contextual) {
    if (contextual)
        WindowServices::Current().RunCashier();
    return false;
}

// Preset 1 lays the pass line, 2 don't pass, 3 place bets, 4 hardways and 5 one-roll bets, each
// with the chip-buy picture; each MouseDown opens that preset's dialog on a right press, and its
// result tells eventFilter whether the press stops there.
void TableLayout::Preset1Btn_Action() {
    PresetBets(CalcsModule::Shared(), TableMedia::ChipBuy()).Lay(PresetPattern::PassLine());
}
bool TableLayout::Preset1Btn_MouseDown(int32_t, int32_t, bool contextual) {
    return PresetDialog::OpenOnContextualClick<Preset1>(contextual,
                                                        *WindowServices::Current().Messages, this);
}
void TableLayout::Preset2Btn_Action() {
    PresetBets(CalcsModule::Shared(), TableMedia::ChipBuy()).Lay(PresetPattern::DontPass());
}
bool TableLayout::Preset2Btn_MouseDown(int32_t, int32_t, bool contextual) {
    return PresetDialog::OpenOnContextualClick<Preset2>(contextual,
                                                        *WindowServices::Current().Messages, this);
}
void TableLayout::Preset3Btn_Action() {
    PresetBets(CalcsModule::Shared(), TableMedia::ChipBuy()).Lay(PresetPattern::Place());
}
bool TableLayout::Preset3Btn_MouseDown(int32_t, int32_t, bool contextual) {
    return PresetDialog::OpenOnContextualClick<Preset3>(contextual,
                                                        *WindowServices::Current().Messages, this);
}
void TableLayout::Preset5Btn_Action() {
    PresetBets(CalcsModule::Shared(), TableMedia::ChipBuy()).Lay(PresetPattern::OneRoll());
}
bool TableLayout::Preset5Btn_MouseDown(int32_t, int32_t, bool contextual) {
    return PresetDialog::OpenOnContextualClick<Preset5>(contextual,
                                                        *WindowServices::Current().Messages, this);
}
void TableLayout::Preset4Btn_Action() {
    PresetBets(CalcsModule::Shared(), TableMedia::ChipBuy()).Lay(PresetPattern::Hardways());
}
bool TableLayout::Preset4Btn_MouseDown(int32_t, int32_t, bool contextual) {
    return PresetDialog::OpenOnContextualClick<Preset4>(contextual,
                                                        *WindowServices::Current().Messages, this);
}
void TableLayout::MaxOddsBtn_Action() {
    mOddsButtons->MaxOddsClicked();
}

void TableLayout::CBOddsBtn_Paint(QPainter& g) {
    const QImage& picture = CalcsModule::Shared().AutoComeOddsBetImg;
    // Drawn scaled into the button's 100 x 46 area.
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 100, 46), picture);
}

bool TableLayout::CBOddsBtn_MouseDown(int32_t, int32_t) {
    return true;
}

void TableLayout::CBOddsBtn_MouseUp(int32_t, int32_t) {
    mOddsButtons->ComeOddsButtonReleased();
}

void TableLayout::childEvent(QChildEvent* event) {
    // The dialogs opened over the table write some of their texts in fixed dark colours too:
    // being windows of their own they would take the desktop's grounds, so they take the
    // table's before they show.
    if (event->type() == QEvent::ChildPolished) {
        auto* child = qobject_cast<QWidget*>(event->child());
        if (child && child->isWindow())
            child->setPalette(palette());
    }
    QMainWindow::childEvent(event);
}

bool TableLayout::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only presses are handled here; every other event goes on unchanged.
    if (type != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // In the watched button's own coordinates.
    const QPoint p = mouse->position().toPoint();
    // Only the right button counts as contextual; any other press is handed on with false.
    const bool contextual = mouse->button() == Qt::RightButton;
    if (watched == mCashierBtn)
        return CashierBtn_MouseDown(p.x(), p.y(), contextual);
    for (std::size_t i = 0; i < mPreset.size(); ++i) {
        if (watched == mPreset[i])
            return (this->*PresetHandlers[i].MouseDown)(p.x(), p.y(), contextual);
    }
    // Presses on any object other than the cashier and preset buttons go on unchanged.
    return QMainWindow::eventFilter(watched, event);
}
