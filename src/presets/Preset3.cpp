/*
 * Builds the Place Number preset dialog: six placards, each holding its number, an amount field
 * and a payout note, placed from Groups and labelled from Table. Table ties each row index to its
 * GameState amount, betting unit and refusal text, and every handler walks the rows by that same
 * index. Leaving a field stores its amount and zeroes it with a message when it is not a multiple
 * of the unit. OK stores all six, refuses each bad row, and accepts only when none was refused.
 */
#include "Preset3.h"

#include "CalcsModule.h"
#include "DialogKit.h"

#include <QColor>

namespace {

using G = GameState;

// Where each number's group lies, in window coordinates.
struct Group {
    const char* Placard;
    int PlacardLeft;
    const char* NumberLabel;
    int NumberLeft;
    int NumberWidth;
    const char* Field;
    int FieldLeft;
    const char* PayoutLabel;
    int PayoutLeft;
};

// Indexed like Table, so row 0 is the 4 and row 5 the 10; the 10's number label is 32 wide against
// 20 for the others.
const Group Groups[Preset3::Rows] = {
    {"Placard1", 13, "StaticText2", 26, 20, "P4Val", 50, "StaticText4", 20},
    {"Placard3", 106, "StaticText8", 119, 20, "P5Val", 146, "StaticText10", 115},
    {"Placard4", 199, "StaticText11", 212, 20, "P6Val", 240, "StaticText13", 208},
    {"Placard5", 293, "StaticText14", 306, 20, "P8Val", 332, "StaticText16", 302},
    {"Placard6", 388, "StaticText17", 401, 20, "P9Val", 424, "StaticText19", 395},
    {"Placard2", 481, "StaticText5", 490, 32, "P10Val", 526, "StaticText7", 490},
};

} // namespace

const std::array<Preset3::Row, Preset3::Rows>& Preset3::Table() {
    // Built on the first call and kept; the unit is 5 for 4, 5, 9 and 10 and 6 for 6 and 8, so 25
    // passes on the 5 but fails on the 6.
    static const std::array<Row, Rows> rows{{
        {4, 5, &G::Preset3_4Amt, "Pays 9 to 5. Bet multiples of 5.",
         "Please make the Place 4 Bet a multiple of 5."},
        {5, 5, &G::Preset3_5Amt, "Pays 7 to 5. Bet multiples of 5.",
         "Please make the Place 5 Bet a multiple of 5."},
        {6, 6, &G::Preset3_6Amt, "Pays 7 to 6. Bet multiples of 6.",
         "Please make the Place 6 Bet a multiple of 6."},
        {8, 6, &G::Preset3_8Amt, "Pays 7 to 6. Bet multiples of 6.",
         "Please make the Place 8 Bet a multiple of 6."},
        {9, 5, &G::Preset3_9Amt, "Pays 7 to 5. Bet multiples of 5.",
         "Please make the Place 9 Bet a multiple of 5."},
        {10, 5, &G::Preset3_10Amt, "Pays 9 to 5. Bet multiples of 5.",
         "Please make the Place 10 Bet a multiple of 5."},
    }};
    return rows;
}

Preset3::Preset3(Notifier& notifier, QWidget* owner) : PresetDialog(notifier, owner) {
    SetUpWindow("Place Number Preset Bets", 605, 360);
    mStaticText1 = MakeNote(this, "StaticText1",
                            "Enter the Amount in Dollars to put on each of the Place Numbers, "
                            "noting their Payout Odds factors.\r\r"
                            "Place Bets are always Off when Coming Out\r\r"
                            "Place Bets can be placed or taken down anytime you like.",
                            14, 196, 149, 389, 130);
    DialogKit::SetTextColour(mStaticText1, Qt::black);
    mOKBtn1 = MakeButton("OKBtn1", "&OK", true, 196, 318, 70, 22);
    mCancelBtn1 = MakeButton("CancelBtn1", "&Cancel", false, 347, 318, 88, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &Preset3::OKBtn1_Action);
    connect(mCancelBtn1, &QPushButton::clicked, this, &Preset3::CancelBtn1_Action);

    for (int row = 0; row < Rows; ++row) {
        const Group& g = Groups[row];
        QFrame* placard = MakePlacard(g.Placard, g.PlacardLeft, 14, 90, 116);
        mPlacards[row] = placard;

        QLabel* number = MakeBoldLabel(placard, g.NumberLabel, QString::number(Table()[row].Number),
                                       24, g.NumberLeft, 25, g.NumberWidth, 30);
        DialogKit::SetTextColour(number, QColor(0xFF, 0x00, 0x00));
        mFields[row] = MakeAmountField(placard, g.Field, 3, 14, g.FieldLeft, 26, 38, 24);
        MakeNote(placard, g.PayoutLabel, Table()[row].Payout, 12, g.PayoutLeft, 67, 76, 54);
    }
    ChainTabOrder(mFields, {mOKBtn1, mCancelBtn1});
    FitTexts();
    Event_Open();
}

void Preset3::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();
    for (int row = 0; row < Rows; ++row)
        ShowAmount(mFields[row], calcs.*Table()[row].Amount);
    MoveFocusTo(mFields[0]);
}

void Preset3::Refuse(int row) {
    // The stored amount and the field text are both reset to 0, so the refused value is neither
    // kept nor shown.
    CalcsModule::Shared().*Table()[row].Amount = 0;
    mFields[row]->setText("0");
    ShowMessage(Table()[row].Refusal);
}

void Preset3::AmountFieldLeft(QLineEdit* field) {
    for (int row = 0; row < Rows; ++row) {
        if (mFields[row] != field)
            continue;
        // A reference, so the read amount lands in the game state before the check; a refusal then
        // overwrites it with 0.
        int32_t& amount = CalcsModule::Shared().*Table()[row].Amount;
        amount = ReadAmount(field);
        // Example: leaving P6Val holding 20 stores 20, then 20 % 6 = 2 refuses it, leaving 0 and
        // the Place 6 message.
        if (!IsMultiple(amount, Table()[row].Unit))
            Refuse(row);
    }
}

void Preset3::OKBtn1_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    // All six are stored before any is tested.
    for (int row = 0; row < Rows; ++row)
        calcs.*Table()[row].Amount = ReadAmount(mFields[row]);
    // Each failing row is refused in turn, so two bad rows give two messages, and focus moves to
    // each, ending on the last.
    bool allGood = true;
    for (int row = 0; row < Rows; ++row) {
        if (IsMultiple(calcs.*Table()[row].Amount, Table()[row].Unit))
            continue;
        allGood = false;
        Refuse(row);
        MoveFocusTo(mFields[row]);
    }
    // After any refusal the dialog stays open, with the good rows already stored and the bad ones
    // at 0.
    if (allGood)
        accept();
}

void Preset3::CancelBtn1_Action() {
    reject();
}
