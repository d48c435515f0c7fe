/*
 * Builds the "Game Preferences" dialog: a speed field kept in step with a 1 to 10 slider, and four
 * radio groups whose ids are the member indexes. The constructor lays out the window, creates the
 * controls, then loads the shared CalcsModule state into them. OK copies the controls back into
 * that state and accepts; Cancel rejects and writes nothing. The field and the slider echo each
 * other, and mFollowingField stops the slider from rewriting text the player is typing.
 */
#include "OptionsWin.h"

#include "CalcsModule.h"
#include "DialogKit.h"

#include <QColor>

using DialogKit::Place;
using DialogKit::SetTextColour;
using DialogKit::SetTextSize;

// Event_Open checks members and moves the slider, so every control and its connection must exist
// before it runs.
OptionsWin::OptionsWin(QWidget* parent) : QDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

// QButtonGroup::button gives null for an id the group lacks, and the cast keeps that null.
QRadioButton* OptionsWin::FreeOddsLimitButton(int index) const {
    return qobject_cast<QRadioButton*>(mFreeOddsLimitGroup->button(index));
}

QRadioButton* OptionsWin::PutBuyButton(int index) const {
    return qobject_cast<QRadioButton*>(mPutBuyGroup->button(index));
}

QRadioButton* OptionsWin::ComeOutRadio(int index) const {
    return qobject_cast<QRadioButton*>(mComeOutGroup->button(index));
}

QRadioButton* OptionsWin::AutoComeBetOptionsButton(int index) const {
    return qobject_cast<QRadioButton*>(mAutoComeBetOptionsGroup->button(index));
}

void OptionsWin::Layout() {
    DialogKit::SetUpWindow(this, "Game Preferences", 311, 644, true);
}

// A textSize of 0 or less keeps the default font size, as GroupBox1 uses.
QGroupBox* OptionsWin::MakeBox(const char* name, const char* title, int textSize, int left, int top,
                               int width, int height) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    if (textSize > 0)
        SetTextSize(box, textSize);
    Place(box, this, left, top, width, height);
    return box;
}

// The label is a child of mGroupBox1 but is placed by the dialog's coordinates, with a fixed
// height of 20.
QLabel* OptionsWin::MakeLabel(const char* name, const char* text, int textSize, bool bold,
                              Qt::Alignment side, const QColor& colour, int left, int top,
                              int width) {
    auto* label = new QLabel(text, mGroupBox1);
    label->setObjectName(name);
    SetTextSize(label, textSize, bold);
    label->setAlignment(side | Qt::AlignVCenter);
    SetTextColour(label, colour);
    Place(label, this, left, top, width, 20);
    return label;
}

// The same index serves as the "index" property and as the group id that checkedId returns to the
// handlers.
QRadioButton* OptionsWin::MakeMember(QButtonGroup* group, QGroupBox* box, const char* name,
                                     int index, const char* caption, int textSize, int left,
                                     int top, int width) {
    auto* member = new QRadioButton(caption, box);
    member->setObjectName(name);
    member->setProperty("index", index);
    SetTextSize(member, textSize, true);
    Place(member, this, left, top, width, 20);
    group->addButton(member, index);
    return member;
}

// Every position is given in the dialog's coordinates, and each box is made before the members
// placed inside it.
void OptionsWin::CreateControls() {
    mGroupBox1 = MakeBox("GroupBox1", "", 0, 25, 15, 260, 88);

    mStaticText1 = MakeLabel("StaticText1", "Dice Roll Speed", 14, true, Qt::AlignRight, Qt::black,
                             34, 34, 111);

    // No validator is set; the handlers read the number from the text, and the slider bounds it to
    // 1 to 10.
    mDiceRollSpeed = new QLineEdit(mGroupBox1);
    mDiceRollSpeed->setObjectName("DiceRollSpeed");
    SetTextSize(mDiceRollSpeed, 12);
    mDiceRollSpeed->setMaxLength(4);
    mDiceRollSpeed->setToolTip("Enter a number for your Dice Roll Speed. One (1) is slowest and "
                               "Ten (10)  is fastest.");
    Place(mDiceRollSpeed, this, 152, 34, 40, 22);
    // textChanged also fires on setText from code, so Event_Open and Slider1_ValueChanged also run
    // this handler.
    connect(mDiceRollSpeed, &QLineEdit::textChanged, this, &OptionsWin::DiceRollSpeed_TextChange);

    // setValue outside 1 to 10 clamps to the nearer end; with tracking on, valueChanged fires
    // while the slider is dragged.
    mSlider1 = new QSlider(Qt::Horizontal, mGroupBox1);
    mSlider1->setObjectName("Slider1");
    mSlider1->setRange(1, 10);
    mSlider1->setValue(5);
    mSlider1->setSingleStep(1);
    mSlider1->setPageStep(2);
    mSlider1->setTracking(true);
    mSlider1->setTickPosition(QSlider::NoTicks);
    Place(mSlider1, this, 95, 67, 100, 26);
    connect(mSlider1, &QSlider::valueChanged, this, &OptionsWin::Slider1_ValueChanged);

    MakeLabel("StaticText1A", "Slower", 12, false, Qt::AlignRight, QColor(0x00, 0x80, 0x00), 46, 67,
              41);

    MakeLabel("StaticText1B", "Faster", 12, false, Qt::AlignLeft, QColor(0xD1, 0x03, 0x51), 204, 67,
              41);

    MakeLabel("StaticText1C", "(1-10)", 12, false, Qt::AlignLeft, QColor(0x40, 0x00, 0x40), 204, 34,
              41);

    // Member i stands for FreeOddsMultiples[i]; member 0 is the standard odds.
    mGroupBox2 = MakeBox("GroupBox2", "Free Odds Limit", 12, 25, 114, 260, 150);
    mFreeOddsLimitGroup = new QButtonGroup(this);
    const char* const odds = "FreeOddsLimitButton";
    MakeMember(mFreeOddsLimitGroup, mGroupBox2, odds, 0, "Standard 3X, 4X, 5X Odds", 14, 34, 139,
               214);
    MakeMember(mFreeOddsLimitGroup, mGroupBox2, odds, 1, "5X Odds - All Numbers", 14, 34, 168, 200);
    MakeMember(mFreeOddsLimitGroup, mGroupBox2, odds, 2, "20X Odds - All Numbers", 14, 34, 195,
               211);
    MakeMember(mFreeOddsLimitGroup, mGroupBox2, odds, 3, "100X Odds - All Numbers", 14, 34, 227,
               243);

    mGroupBox4 =
        MakeBox("GroupBox4", "Put a BUY Button on Place 4 / Place 10", 12, 25, 410, 260, 96);
    mPutBuyGroup = new QButtonGroup(this);
    // Member 0 means PutBuyAuto true, member 1 false.
    MakeMember(mPutBuyGroup, mGroupBox4, "PutBuyButton", 0, "Automatic when $25 or more", 13, 34,
               436, 229);
    MakeMember(mPutBuyGroup, mGroupBox4, "PutBuyButton", 1, "I will put it on myself", 13, 34, 468,
               211);

    mOKBtn1 = new QPushButton("OK", this);
    mOKBtn1->setObjectName("OKBtn1");
    SetTextSize(mOKBtn1, 16);
    // As the default button, OK takes Enter pressed in the speed field.
    mOKBtn1->setDefault(true);
    Place(mOKBtn1, this, 34, 602, 70, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &OptionsWin::OKBtn1_Action);

    mCancelBtn1 = new QPushButton("Cancel", this);
    mCancelBtn1->setObjectName("CancelBtn1");
    SetTextSize(mCancelBtn1, 16);
    mCancelBtn1->setAutoDefault(false);
    Place(mCancelBtn1, this, 175, 602, 88, 22);
    connect(mCancelBtn1, &QPushButton::clicked, this, &OptionsWin::CancelBtn1_Action);

    mGroupBox5 =
        MakeBox("GroupBox5", "Take Down Place Bet on Come Out Roll?", 12, 25, 521, 260, 56);
    mComeOutGroup = new QButtonGroup(this);
    // Member 0, "Yes", means ComeOutDropPlace true.
    MakeMember(mComeOutGroup, mGroupBox5, "ComeOutRadio", 0, "Yes", 14, 34, 544, 63);
    MakeMember(mComeOutGroup, mGroupBox5, "ComeOutRadio", 1, "No", 14, 157, 544, 63);

    // Ids 1 and 2 are the multiples themselves; id 0, shown at the top, is stored as ComeBetOddsX
    // 0.
    mGroupBox3 = MakeBox("GroupBox3", "Auto Come Bet Options", 12, 24, 276, 260, 121);
    mAutoComeBetOptionsGroup = new QButtonGroup(this);
    const char* const come = "AutoComeBetOptionsButton";
    MakeMember(mAutoComeBetOptionsGroup, mGroupBox3, come, 1, "Times 1 (1X)", 14, 33, 330, 141);
    MakeMember(mAutoComeBetOptionsGroup, mGroupBox3, come, 2, "Times 2 (2X)", 14, 33, 360, 159);
    MakeMember(mAutoComeBetOptionsGroup, mGroupBox3, come, 0, "Same as Free Odds Limit", 14, 33,
               303, 214);

    // Top to bottom as the boxes stand, members in index order, then OK and Cancel.
    QWidget* previous = mDiceRollSpeed;
    // Each call links the previous widget to the next, so the tab order starts at the speed field.
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(mSlider1);
    for (QButtonGroup* group :
         {mFreeOddsLimitGroup, mAutoComeBetOptionsGroup, mPutBuyGroup, mComeOutGroup}) {
        // Walks ids from 0 until one is missing; every group's ids run from 0 without gaps, so
        // each member is reached.
        for (int i = 0; group->button(i); ++i)
            chain(group->button(i));
    }
    chain(mOKBtn1);
    chain(mCancelBtn1);
    DialogKit::FitTexts(this);
}

void OptionsWin::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();
    // A stored 15 sets the slider to 10, and its echo writes "10" into the field before the next
    // line puts back "15".
    mSlider1->setValue(calcs.RollSpeed);
    // After the slider's echo, so the field ends showing the stored number, in range or not.
    mDiceRollSpeed->setText(QString::number(calcs.RollSpeed));

    // A limit other than 5, 20 or 100, say 10, leaves no member checked, and OK then keeps that
    // limit.
    if (calcs.StdOdds) {
        FreeOddsLimitButton(0)->setChecked(true);
    } else {
        // Starts at 1 because multiple 0 means the standard odds, not a limit.
        for (int i = 1; i < static_cast<int>(FreeOddsMultiples.size()); ++i) {
            if (calcs.FreeOddsLimit == FreeOddsMultiples[i])
                FreeOddsLimitButton(i)->setChecked(true);
        }
    }

    // Member 0 is the fallback; checking 1 or 2 afterwards unchecks it because the group is
    // exclusive.
    AutoComeBetOptionsButton(0)->setChecked(true);
    if (calcs.ComeBetOddsX == 1)
        AutoComeBetOptionsButton(1)->setChecked(true);
    if (calcs.ComeBetOddsX == 2)
        AutoComeBetOptionsButton(2)->setChecked(true);

    // Checks member 0 when the flag is on, member 1 when it is off.
    PutBuyButton(calcs.PutBuyAuto ? 0 : 1)->setChecked(true);
    ComeOutRadio(calcs.ComeOutDropPlace ? 0 : 1)->setChecked(true);
}

// The flag is on only during setValue, so the slider's handler leaves the typed text as it stands.
void OptionsWin::DiceRollSpeed_TextChange() {
    mFollowingField = true;
    mSlider1->setValue(CalcsModule::LeadingNumber(mDiceRollSpeed->text()));
    mFollowingField = false;
}

// Equal text is skipped, so the field is left untouched; a write there moves the slider to the
// value it already has, which emits nothing more.
void OptionsWin::Slider1_ValueChanged() {
    if (mFollowingField)
        return;
    const QString text = QString::number(mSlider1->value());
    if (mDiceRollSpeed->text() != text)
        mDiceRollSpeed->setText(text);
}

// The speed is taken from the slider, not the field, so a field showing "15" saves 10.
void OptionsWin::OKBtn1_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    calcs.RollSpeed = mSlider1->value();

    calcs.StdOdds = true;
    // checkedId is -1 when nothing is checked; id 2, for example, sets StdOdds false and the limit
    // to 20.
    const int odds = mFreeOddsLimitGroup->checkedId();
    if (odds != 0) {
        calcs.StdOdds = false;
        // No member selected keeps the limit the player came with.
        if (odds > 0)
            calcs.FreeOddsLimit = FreeOddsMultiples[odds];
    }

    const int comeOdds = mAutoComeBetOptionsGroup->checkedId();
    // Id 0, or -1 with nothing checked, stores 0.
    calcs.ComeBetOddsX = comeOdds == 1 || comeOdds == 2 ? comeOdds : 0;

    // With nothing checked, PutBuyAuto keeps its old value.
    if (mPutBuyGroup->checkedId() == 0)
        calcs.PutBuyAuto = true;
    else if (mPutBuyGroup->checkedId() == 1)
        calcs.PutBuyAuto = false;

    if (mComeOutGroup->checkedId() == 0)
        calcs.ComeOutDropPlace = true;
    else if (mComeOutGroup->checkedId() == 1)
        calcs.ComeOutDropPlace = false;

    // Closes as accepted, and only after the shared state holds the new values.
    accept();
}

// Nothing is written, so changes made in the controls are dropped.
void OptionsWin::CancelBtn1_Action() {
    reject();
}
