/*
 * Builds the One Roll preset dialog: seven amount fields in a column, each with its bet name and
 * payout, group boxes behind the rows, and a placard holding the help note. Bets ties each row to
 * its GameState amount, in the order Any 7, Any Craps, 2, 12, 3, 11, Horn Bet. Leaving a field
 * stores it, with negatives made 0. OK stores all seven, then checks only the Horn Bet against
 * multiples of 4 and keeps the dialog open on a refusal.
 */
#include "Preset5.h"

#include "CalcsModule.h"
#include "DialogKit.h"
#include "MessageText.h"

#include <QGroupBox>

namespace {

using G = GameState;

// One bet's row; positions are window coordinates.
struct Row {
    int32_t GameState::*Amount;
    const char* Field;
    int FieldTop;
    int MaxLength;
    const char* NameLabel;
    const char* Name;
    int NameLeft, NameTop, NameWidth;
    const char* PayoutLabel;
    const char* Payout;
    int PayoutTop;
    int GroupTop;
};

const char* const HornNote =
    "The Horn Bet amount will be divided by 4 and those amounts equally placed on the 2,3,11,12 "
    "as a Combination Bet. All the numbers around the Horn. Bet in multiples of 4, ex: 4, 12, 20, "
    "60, 80,100.";

const char* const HelpNote =
    "Enter the Amount in Dollars to put on any of the One Roll Bets.\r\r"
    "These Bet amounts will be placed for the next Roll only.\r\r"
    "Note that the Las Vegas style Layout shows X FOR 1, these are the same Payouts as X TO 1, "
    "but add one unit to keep your bet on.\r";

// The written limit of the first field is 4; the others take the three digits of the form.
const Row Bets[Preset5::Rows] = {
    {&G::Preset5_1Amt, "Preset5_1Val", 33, 4, "StaticText2", "Any 7", 97, 33, 43, "StaticText9",
     "Pays 4 to 1", 34, 15},
    {&G::Preset5_2Amt, "Preset5_2Val", 84, 3, "StaticText3", "Any Craps", 59, 83, 84,
     "StaticText10", "Pays 7 to 1", 85, 68},
    {&G::Preset5_3Amt, "Preset5_3Val", 139, 3, "StaticText4", "2", 100, 138, 43, "StaticText12",
     "Pays 30 to 1", 140, 123},
    {&G::Preset5_4Amt, "Preset5_4Val", 198, 3, "StaticText5", "12", 100, 197, 43, "StaticText11",
     "Pays 30 to 1", 199, 180},
    {&G::Preset5_5Amt, "Preset5_5Val", 251, 3, "StaticText6", "3", 100, 252, 43, "StaticText13",
     "Pays 15 to 1", 252, 237},
    {&G::Preset5_6Amt, "Preset5_6Val", 310, 3, "StaticText7", "11", 100, 309, 43, "StaticText14",
     "Pays 15 to 1", 311, 294},
    {&G::Preset5_7Amt, "Preset5_7Val", 367, 3, "StaticText8", "Horn Bet", 67, 369, 75,
     "StaticText15", HornNote, 352, 352},
};

} // namespace

Preset5::Preset5(Notifier& notifier, QWidget* owner) : PresetDialog(notifier, owner) {
    SetUpWindow("One Roll Preset Bets", 537, 506);
    for (int row = 0; row < Rows; ++row) {
        const Row& r = Bets[row];
        mFields[row] = MakeAmountField(this, r.Field, r.MaxLength, 12, 162, r.FieldTop, 40, 22);
    }
    mOKBtn1 = MakeButton("OKBtn1", "&OK", true, 162, 464, 70, 22);
    mCancelBtn1 = MakeButton("CancelBtn1", "&Cancel", false, 308, 464, 88, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &Preset5::OKBtn1_Action);
    connect(mCancelBtn1, &QPushButton::clicked, this, &Preset5::CancelBtn1_Action);

    // The boxes are made before any label so that the Horn Bet's name can be parented to its box.
    std::array<QGroupBox*, Rows> boxes{};
    for (int row = 0; row < Rows; ++row) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString("GroupBox%1").arg(row + 1));
        DialogKit::Place(box, this, 45, Bets[row].GroupTop, 174, 50);
        // Behind the row: the fields and labels lying over it stay in reach of the mouse.
        box->lower();
        boxes[row] = box;
    }
    for (int row = 0; row < Rows; ++row) {
        const Row& r = Bets[row];
        // Only the Horn Bet's name belongs to its box; the others lie over theirs.
        QWidget* parent = row == HornRow ? static_cast<QWidget*>(boxes[row]) : this;
        QLabel* name =
            MakeBoldLabel(parent, r.NameLabel, r.Name, 14, r.NameLeft, r.NameTop, r.NameWidth, 20);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only the Horn Bet's payout is the long HornNote, so only it gets a 278 x 78 wrapping
        // label; each other payout is a single 80 x 20 line.
        const bool note = row == HornRow;
        QLabel* payout = MakeLabel(this, r.PayoutLabel, r.Payout, 12, 239, r.PayoutTop,
                                   note ? 278 : 80, note ? 78 : 20);
        payout->setWordWrap(note);
        payout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    mPlacard1 = MakePlacard("Placard1", 340, 33, 177, 299);
    mStaticText1 = MakeNote(mPlacard1, "StaticText1", HelpNote, 14, 354, 48, 156, 284);

    ChainTabOrder(mFields, {mOKBtn1, mCancelBtn1});
    FitTexts();
    // Run last, when every field exists, so the stored amounts show and the Any 7 field takes
    // focus.
    Event_Open();
}

void Preset5::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();
    for (int row = 0; row < Rows; ++row)
        ShowAmount(mFields[row], calcs.*Bets[row].Amount);
    MoveFocusTo(mFields[0]);
}

void Preset5::AmountFieldLeft(QLineEdit* field) {
    for (int row = 0; row < Rows; ++row) {
        if (mFields[row] == field)
            StoreZeroOrMore(field, CalcsModule::Shared().*Bets[row].Amount);
    }
}

void Preset5::OKBtn1_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    // Stored as read; only the Horn Bet is checked.
    for (int row = 0; row < Rows; ++row)
        calcs.*Bets[row].Amount = ReadAmount(mFields[row]);
    // Read after all seven are stored; the reference lets a refusal zero the stored amount as well
    // as the field.
    int32_t& horn = calcs.Preset5_7Amt;
    // Example: 3 fails here with the $4 message, while 0 and negatives pass both tests.
    if (horn >= 1 && horn <= 3) {
        ShowMessage("Please make the Horn Bet at least $4.");
        horn = 0;
        mFields[HornRow]->setText("0");
        // Returning keeps the dialog open, with the other six amounts already stored.
        return;
    }
    // Example: 10 gives 10 % 4 = 2 and is refused; 12 passes and reaches accept.
    if (horn >= 4 && horn % 4 != 0) {
        ShowMessage(QStringLiteral("Please make the Horn Bet a multiple of 4.") + MessageText::CR +
                    "Ex: 4,12,20,60,100,120.");
        horn = 0;
        mFields[HornRow]->setText("0");
        // Only this refusal moves focus back to the Horn field; the one below $4 leaves focus
        // where it was.
        MoveFocusTo(mFields[HornRow]);
        return;
    }
    accept();
}

void Preset5::CancelBtn1_Action() {
    reject();
}
