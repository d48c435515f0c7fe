#include "TableLayout.h"

#include "CalcsModule.h"
#include "ChipFaces.h"
#include "ComeBetOddsButton.h"
#include "ControlTable.h"
#include "DragCanvas.h"
#include "EventCanvas.h"
#include "HistoryCellPainter.h"
#include "MenuBar1.h"
#include "Producer.h"
#include "RollCycle.h"
#include "StartSteps.h"
#include "TableGeometry.h"
#include "TableMedia.h"
#include "TableScreen.h"
#include "TableShared.h"
#include "TableView.h"
#include "WindowNotifier.h"
#include "WindowServices.h"
#include "ZoneTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

TableLayout* sWindow = nullptr;

const QChar CR(13);

} // namespace

TableLayout::TableLayout() {
    Q_ASSERT(!sWindow);
    sWindow = this;
    Layout();
    CreateControls();
    mView = std::make_unique<TableView>(*mCanvas1);
    TableScreen::Controls shown;
    shown.Window = this;
    shown.Table = mCanvas1;
    shown.ResultsLog = mResultsMsg;
    shown.Status = mStatusMsg;
    shown.PointsMade = mPointsMadeText;
    shown.SevensOut = mSevensOutText;
    shown.OnTable = mOnTableText;
    shown.MoneyPanel = mCanvas2;
    shown.ComeOddsPlacard = mComeOddsPlacard;
    shown.ComeBetOdds = {mComeBetOdds[0], mComeBetOdds[1]};
    shown.ComeOddsButton = mCBOddsBtn;
    mScreen = std::make_unique<TableScreen>(shown, *mView);
    mRollCycle = std::make_unique<RollCycle>(*this, *mScreen);
    CalcsModule::Shared().AttachScreen(mScreen.get());
    WindowServices::SetDialogHost(this, &WindowNotifier::Shared());
}

TableLayout::~TableLayout() {
    CalcsModule::Shared().AttachScreen(nullptr);
    WindowServices::SetDialogHost(nullptr, nullptr);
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
    setMenuBar(MenuBar1::Get());
    mContent = new EventCanvas(this);
    mContent->setObjectName("TableLayout");
    mContent->setFixedSize(Width, Height);
    setCentralWidget(mContent);
    // One fixed size: the content area stays 1000 x 720 and the frame cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(QString::fromUtf8("Velloran\u00AE v1.4a"));
    static_cast<EventCanvas*>(mContent)->Paint = [this](QPainter& g) { Event_Paint(g); };
}

void TableLayout::CreateControls() {
    CreateControls0();
}

void TableLayout::CreateControls0() {
    QWidget* c = mContent;
    ControlTable::Build(c);
    mCanvas1 = ControlTable::Find<DragCanvas>(c, "Canvas1");
    mResultsMsg = ControlTable::Find<QPlainTextEdit>(c, "ResultsMsg");
    mHistoryList = ControlTable::Find<QTableWidget>(c, "HistoryList");
    mStatusMsg = ControlTable::Find<QLabel>(c, "StatusMsg");
    mOnTableText = ControlTable::Find<QLabel>(c, "OnTableText");
    const char* const fieldNames[5] = {"PAmt1TF", "PAmt2TF", "PAmt3TF", "PAmt4TF", "PAmt5TF"};
    for (std::size_t i = 0; i < mPAmt.size(); ++i)
        mPAmt[i] = ControlTable::Find<QLineEdit>(c, fieldNames[i]);
    mCanvas2 = ControlTable::Find<EventCanvas>(c, "Canvas2");
    mAudioBtn = ControlTable::Find<QToolButton>(c, "AudioBtn");
    mComeOddsPlacard = ControlTable::Find<QFrame>(c, "ComeOddsPlacard");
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
    WireControls();
}

void TableLayout::WireControls() {
    Canvas1_Open();

    mHistoryList->setItemDelegate(new HistoryCellPainter(
        [this](QPainter& g, const QRect& cell, int row, int column) {
            HistoryList_CellBackgroundPaint(g, cell, row, column);
        },
        mHistoryAlign, mHistoryList));
    mHistoryList->viewport()->installEventFilter(this);
    HistoryList_Open();

    for (int n = 1; n <= 5; ++n) {
        PAmtTF(n)->installEventFilter(this);
        PAmtTF_Open(n);
    }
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

    mCashierBtn->installEventFilter(this);
    connect(mCashierBtn, &QToolButton::clicked, this, [this] { CashierBtn_Action(); });

    // By preset number, as the buttons are named.
    static constexpr void (TableLayout::*presetActions[5])() = {
        &TableLayout::Preset1Btn_Action, &TableLayout::Preset2Btn_Action,
        &TableLayout::Preset3Btn_Action, &TableLayout::Preset4Btn_Action,
        &TableLayout::Preset5Btn_Action};
    for (std::size_t i = 0; i < mPreset.size(); ++i) {
        mPreset[i]->installEventFilter(this);
        connect(mPreset[i], &QPushButton::clicked, this,
                [this, action = presetActions[i]] { (this->*action)(); });
    }

    connect(mMaxOddsBtn, &QPushButton::clicked, this, [this] { MaxOddsBtn_Action(); });

    mCBOddsBtn->Paint = [this](QPainter& g) { CBOddsBtn_Paint(g); };
    mCBOddsBtn->MouseDown = [this](int32_t x, int32_t y) { return CBOddsBtn_MouseDown(x, y); };
    mCBOddsBtn->MouseUp = [this](int32_t x, int32_t y) { CBOddsBtn_MouseUp(x, y); };
}

QLineEdit* TableLayout::PAmtTF(int32_t n) const {
    return n >= 1 && n <= 5 ? mPAmt[static_cast<std::size_t>(n - 1)] : nullptr;
}

QRadioButton* TableLayout::ComeBetOddsButton(int32_t index) const {
    return index == 0 || index == 1 ? mComeBetOdds[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------- menu item accessors

QAction* TableLayout::HelpMenu() const {
    return MenuBar1::Get()->Item("HelpMenu");
}
QAction* TableLayout::HelpMenuItem1() const {
    return MenuBar1::Get()->Item("HelpMenuItem1");
}
QAction* TableLayout::EditMenu() const {
    return MenuBar1::Get()->Item("EditMenu");
}
QAction* TableLayout::PreferencesItem() const {
    return MenuBar1::Get()->Item("PreferencesItem");
}
QAction* TableLayout::EditAbout() const {
    return MenuBar1::Get()->Item("EditAbout");
}
QAction* TableLayout::EditSelectAll() const {
    return MenuBar1::Get()->Item("EditSelectAll");
}
QAction* TableLayout::UntitledMenu0() const {
    return MenuBar1::Get()->Item("UntitledMenu0");
}
QAction* TableLayout::EditClear() const {
    return MenuBar1::Get()->Item("EditClear");
}
QAction* TableLayout::EditPaste() const {
    return MenuBar1::Get()->Item("EditPaste");
}
QAction* TableLayout::EditCopy() const {
    return MenuBar1::Get()->Item("EditCopy");
}
QAction* TableLayout::EditCut() const {
    return MenuBar1::Get()->Item("EditCut");
}
QAction* TableLayout::UntitledMenu1() const {
    return MenuBar1::Get()->Item("UntitledMenu1");
}
QAction* TableLayout::EditUndo() const {
    return MenuBar1::Get()->Item("EditUndo");
}

// ---------------------------------------------------------------- open, paint, close

QPoint TableLayout::OpenPosition(const QRect& available, const QSize& window) {
    const int32_t left = static_cast<int32_t>(available.width() / 2.0 - window.width() / 2.0);
    int32_t top = static_cast<int32_t>(available.height() / 2.0 - window.height() / 2.0) - 30;
    if (top < 50)
        top = 50;
    return {available.x() + left, available.y() + top};
}

bool TableLayout::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();
    TableShared& shared = TableShared::Shared();

    if (QScreen* screen = QApplication::primaryScreen())
        move(OpenPosition(screen->availableGeometry(), QSize(Width, Height)));

    StartSteps::LoadConfig();
    calcs.LoadZones();
    if (!StartSteps::LoadImages() || !StartSteps::LoadSounds()) {
        // The loader has said why; the window goes without saving anything.
        mClosed = true;
        close();
        return false;
    }

    calcs.AudioOn = true;
    SetAudioIcon(calcs.AudioOnPic);
    calcs.PointsMade = 0;
    calcs.SevensOut = 0;

    // The platform logo where the history's font draws it, else a mark it does draw.
    const QFontMetrics history(mHistoryList->font());
    shared.MacLogo = history.inFontUcs4(PlatformLogo) ? QString(QChar(PlatformLogo))
                                                      : QString(QChar(PointMarkStandIn));

    calcs.Images.clear();
    calcs.AddOverlaySlots();

    mRollDiceBtn->move(mRollDiceBtn->x(), TableGeometry::ChipRow + 8);
    QImage& table = TableMedia::CrapsTableTop();
    if (!table.isNull() && !calcs.RollDiceImg.isNull()) {
        if (table.format() != QImage::Format_ARGB32_Premultiplied)
            table = table.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter g(&table);
        g.drawImage(mRollDiceBtn->x(), mRollDiceBtn->y(), calcs.RollDiceImg);
    }

    const int32_t row = TableGeometry::ChipRow;
    mCanvas1->AddRailChip(TableMedia::ChipBuy(), 28, row, -6, "BUY");
    ChipFaces::MakeBaseChips();
    mCanvas1->AddRailChip(shared.Chip100, TableGeometry::Chip100X, row, 100, "BET");
    mCanvas1->AddRailChip(shared.Chip25, TableGeometry::Chip25X, row, 25, "BET");
    mCanvas1->AddRailChip(shared.Chip5, TableGeometry::Chip5X, row, 5, "BET");
    mCanvas1->AddRailChip(shared.Chip1, TableGeometry::Chip1X, row, 1, "BET");
    const int32_t goldX[5] = {634, 686, 738, 790, 842};
    for (int32_t i = 0; i < 5; ++i)
        mCanvas1->AddRailChip(TableMedia::ChipGold(), goldX[i], row, -(i + 1), "PRESET");

    const int32_t amounts[5] = {calcs.PAmt1, calcs.PAmt2, calcs.PAmt3, calcs.PAmt4, calcs.PAmt5};
    for (int i = 0; i < 5; ++i)
        mPAmt[i]->setText(QString::number(amounts[i]));

    mComeOddsPlacard->hide();
    WelcomeText();
    calcs.ComingOut();
    mView->MarkOpened();
    return true;
}

void TableLayout::WelcomeText() {
    const QString welcome =
        QStringLiteral("Ready to Roll.") + CR +
        QStringLiteral("Drag and drop a Chip onto the table to Place a bet, then click the Roll "
                       "Dice Button.");
    CalcsModule::Shared().Log.SetText(welcome);
    mResultsMsg->setPlainText(WindowServices::WithLineBreaks(welcome));
}

void TableLayout::Event_Paint(QPainter& g) {
    // The window's backdrop is the table picture; the canvas lies over it and shows the
    // composed table, which the first paint makes. Later compositions are asked for by the
    // actions that change the table, so an animation frame is never painted over here.
    const QImage& table = TableMedia::CrapsTableTop();
    if (!table.isNull())
        g.drawImage(0, 0, table);
    mView->ComposeIfNeverComposed();
}

void TableLayout::Event_Close() {
    if (!Opened())
        return;
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = mPAmt[i]->text();
    StartSteps::UnLoadConfig(texts);
}

void TableLayout::closeEvent(QCloseEvent* event) {
    if (mRollCycle->HoldClose()) {
        // The window closes when the roll ends.
        event->ignore();
        return;
    }
    if (!mClosed) {
        mClosed = true;
        Event_Close();
    }
    event->accept();
}

bool TableLayout::Event_KeyDown(const QString&) {
    if (!IsRollKey(mKeyDown))
        return false;
    // The pressed picture stays for the whole roll, then the resting one comes back.
    mRollButtonOverride = CalcsModule::Shared().RollDownImg;
    mRollDiceBtn->repaint();
    DoRollDice();
    ShowRollButton(CalcsModule::Shared().RollDiceImg);
    return true;
}

bool TableLayout::IsRollKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Space || key == Qt::Key_Enter;
}

void TableLayout::keyPressEvent(QKeyEvent* event) {
    // A held key rolls once: repeats piling up while a roll runs would roll on after release.
    if (event->isAutoRepeat() || !IsRollKey(event->key())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    mKeyDown = event->key();
    const bool handled = Event_KeyDown(event->text());
    mKeyDown = 0;
    event->setAccepted(handled);
}

// ---------------------------------------------------------------- the table view

void TableLayout::ShowImages() {
    mView->Compose();
}

QImage TableLayout::GetChipFace(int32_t amount) {
    return ChipFaces::Face(amount);
}

void TableLayout::GenBaseChips() {
    ChipFaces::MakeBaseChips();
}

void TableLayout::DoRollDice() {
    mRollCycle->Roll();
}

void TableLayout::ThrowDice() {
    mCanvas1->RollDices();
}

void TableLayout::CloseTable() {
    close();
}

void TableLayout::ShowRollButton(const QImage& picture) {
    // Drawn straight into the button: the next ordinary repaint shows the resting picture.
    mRollButtonOverride = picture;
    mRollDiceBtn->repaint();
    mRollButtonOverride = QImage();
}

void TableLayout::DoMakeComeOdds() {
}

void TableLayout::MoveComeOddsBet(int32_t, int32_t) {
}

// ---------------------------------------------------------------- side controls

void TableLayout::Canvas1_Paint(QPainter&) {
}

void TableLayout::Canvas1_Open() {
}

QColor TableLayout::HistoryMarkColor(const QString& mark) {
    QColor colour(255, 255, 255);
    if (mark == "PointMade")
        colour = QColor(0, 255, 0);
    if (mark == "SevenOut")
        colour = QColor(255, 0, 0);
    if (mark == "Point")
        colour = QColor(255, 255, 0);
    return colour;
}

bool TableLayout::HistoryList_CellBackgroundPaint(QPainter& g, const QRect& cell, int32_t row,
                                                  int32_t column) {
    if (row < mHistoryList->rowCount() && column == 1) {
        const QTableWidgetItem* markItem = mHistoryList->item(row, 2);
        g.fillRect(cell, HistoryMarkColor(markItem ? markItem->text() : QString()));
    }
    return false;
}

bool TableLayout::HistoryList_MouseDown(int32_t, int32_t) {
    return false;
}

void TableLayout::HistoryList_Open() {
    QHeaderView* rows = mHistoryList->verticalHeader();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(18);
    mHistoryAlign[0] = Qt::AlignRight;
    mHistoryAlign[1] = Qt::AlignLeft;
}

void TableLayout::AddHistoryRow(const QImage& dice, const QString& total) {
    mHistoryList->insertRow(0);
    auto* picture = new QTableWidgetItem();
    if (!dice.isNull())
        picture->setData(Qt::DecorationRole, QPixmap::fromImage(dice));
    mHistoryList->setItem(0, 0, picture);
    mHistoryList->setItem(0, 1, new QTableWidgetItem(total));
    mHistoryList->setItem(0, 2, new QTableWidgetItem(QString()));
}

void TableLayout::SetHistoryTotal(int32_t row, const QString& total) {
    if (QTableWidgetItem* item = mHistoryList->item(row, 1))
        item->setText(total);
}

void TableLayout::SetHistoryMark(int32_t row, const QString& mark) {
    if (row < 0 || row >= mHistoryList->rowCount())
        return;
    mHistoryList->setItem(row, 2, new QTableWidgetItem(mark));
}

void TableLayout::PAmtTF_Open(int32_t n) {
    // At most three digits; Qt's "###" mask would also take a sign.
    static const QRegularExpression threeDigits(QStringLiteral("[0-9]{0,3}"));
    if (QLineEdit* field = PAmtTF(n))
        field->setValidator(new QRegularExpressionValidator(threeDigits, field));
}

void TableLayout::PAmtTF_GotFocus(int32_t n) {
    QLineEdit* field = PAmtTF(n);
    if (!field)
        return;
    field->selectAll();
    // A mouse click that gave the focus would place the cursor after this; select again then.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus())
            field->selectAll();
    });
}

void TableLayout::PAmtTF_LostFocus(int32_t n) {
    QLineEdit* field = PAmtTF(n);
    if (!field)
        return;
    CalcsModule& calcs = CalcsModule::Shared();
    int32_t* const amounts[5] = {&calcs.PAmt1, &calcs.PAmt2, &calcs.PAmt3, &calcs.PAmt4,
                                 &calcs.PAmt5};
    int32_t& amount = *amounts[n - 1];
    amount = CalcsModule::LeadingNumber(field->text());
    if (amount < 1) {
        amount = 1;
        field->setText("1");
        mScreen->ShowMessage("Preset Amount " + QString::number(n) + " must be greater than Zero.");
    }
}

void TableLayout::Canvas2_Paint(QPainter& g) {
    mScreen->PaintMoneyPanel(g);
}

void TableLayout::SetAudioIcon(const QImage& picture) {
    mAudioBtn->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void TableLayout::AudioBtn_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    calcs.AudioOn = !calcs.AudioOn;
    SetAudioIcon(calcs.AudioOn ? calcs.AudioOnPic : calcs.AudioOffPic);
}

void TableLayout::ComeBetOddsButton_Action(int32_t) {
}

bool TableLayout::RollDiceBtn_MouseDown(int32_t, int32_t) {
    ShowRollButton(CalcsModule::Shared().RollDownImg);
    return true;
}

void TableLayout::RollDiceBtn_MouseUp(int32_t, int32_t) {
    // The picture under the pointer stays through the roll; the next repaint rests it.
    mRollButtonOverride = CalcsModule::Shared().RollOverImg;
    mRollDiceBtn->repaint();
    DoRollDice();
    mRollButtonOverride = QImage();
}

void TableLayout::RollDiceBtn_Paint(QPainter& g) {
    const QImage& picture =
        mRollButtonOverride.isNull() ? CalcsModule::Shared().RollDiceImg : mRollButtonOverride;
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 94, 34), picture);
}

void TableLayout::RollDiceBtn_MouseEnter() {
    ShowRollButton(CalcsModule::Shared().RollOverImg);
}

void TableLayout::RollDiceBtn_MouseExit() {
    ShowRollButton(CalcsModule::Shared().RollDiceImg);
}

bool TableLayout::SponsorBtn_MouseDown(int32_t, int32_t) {
    return true;
}

void TableLayout::SponsorBtn_MouseUp(int32_t, int32_t) {
    WindowServices::Current().OpenUrl(Producer::WebUrl());
}

void TableLayout::SponsorBtn_Paint(QPainter& g) {
    const QImage& picture = CalcsModule::Shared().SponsorImg;
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 148, 36), picture);
}

void TableLayout::CashierBtn_Action() {
    WindowServices::Current().RunCashier();
}

bool TableLayout::CashierBtn_MouseDown(int32_t, int32_t, bool contextual) {
    if (contextual)
        WindowServices::Current().RunCashier();
    return false;
}

// The preset bets and the odds buttons come with their own steps.
void TableLayout::Preset1Btn_Action() {
}
bool TableLayout::Preset1Btn_MouseDown(int32_t, int32_t, bool) {
    return false;
}
void TableLayout::Preset2Btn_Action() {
}
bool TableLayout::Preset2Btn_MouseDown(int32_t, int32_t, bool) {
    return false;
}
void TableLayout::Preset3Btn_Action() {
}
bool TableLayout::Preset3Btn_MouseDown(int32_t, int32_t, bool) {
    return false;
}
void TableLayout::Preset5Btn_Action() {
}
bool TableLayout::Preset5Btn_MouseDown(int32_t, int32_t, bool) {
    return false;
}
void TableLayout::Preset4Btn_Action() {
}
bool TableLayout::Preset4Btn_MouseDown(int32_t, int32_t, bool) {
    return false;
}
void TableLayout::MaxOddsBtn_Action() {
}

void TableLayout::CBOddsBtn_Paint(QPainter& g) {
    const QImage& picture = CalcsModule::Shared().AutoComeOddsBetImg;
    if (!picture.isNull())
        g.drawImage(QRect(0, 0, 100, 46), picture);
}

bool TableLayout::CBOddsBtn_MouseDown(int32_t, int32_t) {
    return true;
}

void TableLayout::CBOddsBtn_MouseUp(int32_t, int32_t) {
}

bool TableLayout::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (int i = 0; i < 5; ++i) {
        if (watched != mPAmt[i])
            continue;
        if (type == QEvent::FocusIn)
            PAmtTF_GotFocus(i + 1);
        else if (type == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            PAmtTF_LostFocus(i + 1);
        else if (type == QEvent::KeyPress) {
            // The fields take digits only, and the first of them has the focus at start: the
            // roll keys still roll from there instead of being swallowed.
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsRollKey(key->key())) {
                keyPressEvent(key);
                return true;
            }
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    const bool contextual = mouse->button() == Qt::RightButton;
    if (mHistoryList && watched == mHistoryList->viewport())
        return HistoryList_MouseDown(p.x(), p.y());
    if (watched == mCashierBtn)
        return CashierBtn_MouseDown(p.x(), p.y(), contextual);
    if (watched == mPreset[0])
        return Preset1Btn_MouseDown(p.x(), p.y(), contextual);
    if (watched == mPreset[1])
        return Preset2Btn_MouseDown(p.x(), p.y(), contextual);
    if (watched == mPreset[2])
        return Preset3Btn_MouseDown(p.x(), p.y(), contextual);
    if (watched == mPreset[3])
        return Preset4Btn_MouseDown(p.x(), p.y(), contextual);
    if (watched == mPreset[4])
        return Preset5Btn_MouseDown(p.x(), p.y(), contextual);
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the rules' screen

const StatsFigures& TableLayout::ShownStatistics() const {
    return mScreen->ShownStatistics();
}

bool TableLayout::Opened() const {
    return mView->Opened();
}

void TableLayout::SelectComeBetOdds(bool on) {
    mScreen->SelectComeBetOdds(on);
}

void TableLayout::RepaintNow() {
    mScreen->RepaintNow();
}
