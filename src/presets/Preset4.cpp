/*
 * Builds the Hardway preset dialog from Panels: four placards in focus order (Hard 6, Hard 8, Hard
 * 4, Hard 10), each with an amount field, a payout label, a number label and a dice picture from
 * HardwayPictures, plus the explanation note. The open, leave and OK handlers map rows to
 * GameState amounts through the same Panels table. Open and OK visit the rows in the order 4, 6,
 * 8, 10 instead of row order. Leaving a field stores its amount through StoreZeroOrMore; OK stores
 * all four as read and closes.
 */
#include "Preset4.h"

#include "CalcsModule.h"
#include "DialogKit.h"
#include "HardwayPictures.h"

#include <QColor>
#include <QPixmap>

namespace {

using G = GameState;

struct Box {
    int Left, Top, Width, Height;
};

// One hardway's panel, in focus order; positions are window coordinates.
struct Panel {
    int32_t GameState::*Amount;
    const char* Placard;
    Box PlacardBox;
    const char* Field;
    Box FieldBox;
    const char* ImageWell;
    Box ImageBox;
    QImage (HardwayPictures::*Picture)();
    const char* NumberLabel; // nullptr: the 4's label lies over its panel (made last)
    const char* Number;
    Box NumberBox;
    const char* PayoutLabel;
    const char* Payout;
    Box PayoutBox;
};

// Row order is focus order (6, 8, 4, 10), which differs from the 4, 6, 8, 10 order that Event_Open
// and OK use; row 2 is the Hard 4.
const Panel Panels[Preset4::Rows] = {
    {&G::Preset4_6Amt,
     "Placard1",
     {66, 34, 90, 116},
     "H6Val",
     {102, 47, 38, 24},
     "ImageWell1",
     {77, 106, 70, 40},
     &HardwayPictures::Hard6,
     "Label2",
     "6",
     {74, 46, 22, 26},
     "Label6",
     "Pays 9 to 1",
     {77, 84, 63, 20}},
    {&G::Preset4_8Amt,
     "Placard2",
     {211, 34, 90, 116},
     "H8Val",
     {254, 47, 38, 24},
     "ImageWell2",
     {222, 106, 70, 40},
     &HardwayPictures::Hard8,
     "Label3",
     "8",
     {222, 46, 22, 26},
     "Label7",
     "Pays 9 to 1",
     {226, 86, 72, 20}},
    {&G::Preset4_4Amt,
     "Placard3",
     {66, 179, 90, 116},
     "H4Val",
     {102, 190, 38, 24},
     "ImageWell3",
     {77, 245, 70, 40},
     &HardwayPictures::Hard4,
     nullptr,
     "4",
     {74, 190, 22, 26},
     "Label8",
     "Pays 7 to 1",
     {80, 228, 70, 20}},
    {&G::Preset4_10Amt,
     "Placard4",
     {211, 179, 90, 116},
     "H10Val",
     {254, 190, 38, 24},
     "ImageWell4",
     {222, 245, 70, 40},
     &HardwayPictures::Hard10,
     "Label5",
     "10",
     {218, 190, 30, 26},
     "Label9",
     "Pays 7 to 1",
     {228, 227, 70, 20}},
};

const char* const Explanation =
    "Enter the Amount in Dollars to put on each of the Hardway Numbers. Any Amount is fine as all "
    "the Payout Odds are based on 1.\r\r"
    "Note that the Las Vegas style Layout shows 10 FOR 1 and 8 FOR 1, these are the same Payouts, "
    "but add one unit to keep your bet on.\r\r"
    "In Velloran, Hardway bets are always on regardless of Coming Out or Point established "
    "status. Hardway Bets can be placed or taken down anytime you like.";

} // namespace

Preset4::Preset4(Notifier& notifier, QWidget* owner) : PresetDialog(notifier, owner) {
    SetUpWindow("Hardway Preset Bets", 570, 400);
    mPushButton1 = MakeButton("PushButton1", "OK", true, 150, 360, 80, 20);
    mPushButton2 = MakeButton("PushButton2", "Cancel", false, 297, 360, 80, 20);
    // Tab visits the four fields only.
    mPushButton1->setFocusPolicy(Qt::NoFocus);
    mPushButton2->setFocusPolicy(Qt::NoFocus);
    connect(mPushButton1, &QPushButton::clicked, this, &Preset4::PushButton1_Action);
    connect(mPushButton2, &QPushButton::clicked, this, &Preset4::PushButton2_Action);

    // Draws a bold size-24 number in dark red, used for three numbers inside their placards and
    // once for the 4 on the window itself.
    auto numberLabel = [this](QWidget* parent, const char* name, const char* text, Box b) {
        QLabel* label = MakeBoldLabel(parent, name, text, 24, b.Left, b.Top, b.Width, b.Height);
        DialogKit::SetTextColour(label, QColor(0xCC, 0x33, 0x33));
    };
    HardwayPictures& pictures = HardwayPictures::Shared();
    for (int row = 0; row < Rows; ++row) {
        const Panel& p = Panels[row];
        QFrame* placard = MakePlacard(p.Placard, p.PlacardBox.Left, p.PlacardBox.Top,
                                      p.PlacardBox.Width, p.PlacardBox.Height);
        mPlacards[row] = placard;

        auto* well = new QLabel(placard);
        well->setObjectName(p.ImageWell);
        well->setAlignment(Qt::AlignCenter);
        // A picture that cannot be had leaves its well empty.
        const QImage picture = (pictures.*p.Picture)();
        if (!picture.isNull())
            well->setPixmap(QPixmap::fromImage(picture));
        // Placed against the dialog rather than the placard, because ImageBox holds window
        // coordinates.
        DialogKit::Place(well, this, p.ImageBox.Left, p.ImageBox.Top, p.ImageBox.Width,
                         p.ImageBox.Height);
        mImageWells[row] = well;

        mFields[row] = MakeAmountField(placard, p.Field, 3, 14, p.FieldBox.Left, p.FieldBox.Top,
                                       p.FieldBox.Width, p.FieldBox.Height);
        if (p.NumberLabel)
            numberLabel(placard, p.NumberLabel, p.Number, p.NumberBox);
        MakeLabel(placard, p.PayoutLabel, p.Payout, 12, p.PayoutBox.Left, p.PayoutBox.Top,
                  p.PayoutBox.Width, p.PayoutBox.Height);
    }
    mLabel1 = MakeNote(this, "Label1", Explanation, 13, 328, 34, 222, 261);
    // Uses the text and box of Panels[2], the Hard 4; its parent is the dialog, not Placard3.
    numberLabel(this, "Label4", Panels[2].Number, Panels[2].NumberBox);

    // Only the fields are chained, which fits with the buttons taking no focus.
    ChainTabOrder(mFields);
    FitTexts();
    Event_Open();
}

void Preset4::Event_Open() {
    CalcsModule& calcs = CalcsModule::Shared();
    // Filled in the order 4, 6, 8, 10.
    for (int row : {2, 0, 1, 3})
        ShowAmount(mFields[row], calcs.*Panels[row].Amount);
    // Focus starts on row 0, the Hard 6 field, not on the first field filled.
    MoveFocusTo(mFields[0]);
}

void Preset4::AmountFieldLeft(QLineEdit* field) {
    for (int row = 0; row < Rows; ++row) {
        // StoreZeroOrMore writes into the game state through the reference; per the class note, a
        // negative entry such as -5 ends as 0.
        if (mFields[row] == field)
            StoreZeroOrMore(field, CalcsModule::Shared().*Panels[row].Amount);
    }
}

void Preset4::PushButton1_Action() {
    CalcsModule& calcs = CalcsModule::Shared();
    // Stored as read, in the order 4, 6, 8, 10, without a check.
    for (int row : {2, 0, 1, 3})
        calcs.*Panels[row].Amount = ReadAmount(mFields[row]);
    accept();
}

void Preset4::PushButton2_Action() {
    reject();
}
