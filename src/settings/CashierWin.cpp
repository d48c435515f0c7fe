/*
 * Builds the cashier form and runs its three actions. OK takes the leading whole number from the
 * add-to-rail field and asks the shared calculations module to buy it in. Reset clears the running
 * totals and closes the dialog accepted, while Cancel just rejects. The two framed notes explain
 * the form; their panels are made with this file's own helpers and placed by the caller. The field
 * has no validator, so stray text after the digits is ignored by the number read.
 */
#include "CashierWin.h"

#include "CalcsModule.h"
#include "DialogKit.h"

using DialogKit::Place;
using DialogKit::SetTextSize;

// Shown whenever BuyIn refuses the amount.
const QString CashierWin::TooMuchText = "Dude! Thats too Much Money to ask for, man.";

namespace {

// Only makes the panel, and the caller places it with window coordinates afterwards.
QFrame* MakePlacard(QWidget* window, const char* name) {
    auto* placard = new QFrame(window);
    placard->setObjectName(name);
    placard->setFrameShape(QFrame::StyledPanel);
    placard->setFrameShadow(QFrame::Raised);
    return placard;
}

QLabel* MakeNote(QWidget* placard, const char* name, const char* text) {
    auto* label = new QLabel(text, placard);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextSize(label, 14);
    return label;
}

} // namespace

CashierWin::CashierWin(Notifier& notifier, QWidget* parent) : QDialog(parent), mNotifier(notifier) {
    Layout();
    CreateControls();
}

void CashierWin::Layout() {
    // true adds a minimize box beside the close box.
    DialogKit::SetUpWindow(this, "Velloran - Cashier", 450, 354, true);
}

void CashierWin::CreateControls() {
    mStaticText1 = new QLabel("Add To Rail", this);
    mStaticText1->setObjectName("StaticText1");
    SetTextSize(mStaticText1, 14);
    // Right-aligned so the caption ends next to the field at x 112.
    mStaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(mStaticText1, this, 20, 48, 80, 20);

    mAddToRailEdit = new QLineEdit(this);
    mAddToRailEdit->setObjectName("AddToRailEdit");
    SetTextSize(mAddToRailEdit, 14);
    Place(mAddToRailEdit, this, 112, 48, 80, 22);

    mOKbtn1 = new QPushButton("&OK", this);
    mOKbtn1->setObjectName("OKbtn1");
    SetTextSize(mOKbtn1, 16);
    // Return presses OK wherever the focus is, because the other buttons are not auto-default.
    mOKbtn1->setDefault(true);
    Place(mOKbtn1, this, 112, 312, 70, 22);
    connect(mOKbtn1, &QPushButton::clicked, this, &CashierWin::OKbtn1_Action);

    mCancelBtn1 = new QPushButton("&Cancel", this);
    mCancelBtn1->setObjectName("CancelBtn1");
    SetTextSize(mCancelBtn1, 16);
    mCancelBtn1->setAutoDefault(false);
    Place(mCancelBtn1, this, 252, 312, 88, 22);
    connect(mCancelBtn1, &QPushButton::clicked, this, &CashierWin::CancelBtn1_Action);

    mPlacard1 = MakePlacard(this, "Placard1");
    Place(mPlacard1, this, 216, 17, 214, 116);
    // Parented by the placard but placed by window coordinates, which Place maps into the placard.
    mStaticText2 = MakeNote(mPlacard1, "StaticText2",
                            "Enter the amount of Dollars to add to your in Rail amount. Then, "
                            "Click OK to confirm or Click Cancel (or hit <Esc>) to exit.");
    Place(mStaticText2, this, 229, 25, 193, 100);

    mPlacard2 = MakePlacard(this, "Placard2");
    Place(mPlacard2, this, 216, 159, 214, 85);
    mStaticText3 = MakeNote(mPlacard2, "StaticText3",
                            "Click on the Reset Button to clear the Winnings and Losses to zero.");
    Place(mStaticText3, this, 229, 170, 193, 68);

    mPushButton1 = new QPushButton("Reset", this);
    mPushButton1->setObjectName("PushButton1");
    mPushButton1->setAutoDefault(false);
    Place(mPushButton1, this, 112, 173, 60, 22);
    connect(mPushButton1, &QPushButton::clicked, this, &CashierWin::PushButton1_Action);

    // Tab runs field, Reset, OK, Cancel.
    setTabOrder(mAddToRailEdit, mPushButton1);
    setTabOrder(mPushButton1, mOKbtn1);
    setTabOrder(mOKbtn1, mCancelBtn1);
    DialogKit::FitTexts(this);
}

void CashierWin::OKbtn1_Action() {
    // A field such as "250abc" reads as 250, its leading whole number.
    const int32_t amount = CalcsModule::LeadingNumber(mAddToRailEdit->text());
    // A refused amount shows the message and then closes the dialog rejected rather than leaving
    // it open for a new entry.
    if (!CalcsModule::Shared().BuyIn(amount)) {
        mNotifier.ShowMessage(TooMuchText);
        reject();
        return;
    }
    // Accepted only when the purchase went through.
    accept();
}

void CashierWin::CancelBtn1_Action() {
    reject();
}

void CashierWin::PushButton1_Action() {
    // Clearing the totals also ends the dialog as accepted.
    CalcsModule::Shared().ResetTotals();
    accept();
}
