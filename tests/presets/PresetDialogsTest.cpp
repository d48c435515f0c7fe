/*
 * Runs the checks that all five preset dialogs share, parameterized over DialogKind: how each
 * dialog opens, its tab order, what its fields accept, and what Escape and Cancel keep.
 * DialogFixture opens the dialog, sends keys and names the focused field, and the amounts live in
 * the game state, reached through each kind's member pointers. A second suite compares each
 * window's title, size and every control's position, parent, text and colour against a table. A
 * final test checks that the hardway dialog still works when its picture wells stay empty.
 */
#include "DialogFixture.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QRect>

// What the five preset dialogs share: opening, the order of the focus, the fields' input,
// and Cancel.

namespace {

class EveryDialogTest : public DialogFixture, public ::testing::WithParamInterface<DialogKind> {};

TEST_P(EveryDialogTest, OpensModelessOnTheStoredAmountsWithTheFirstFieldSelected) {
    const DialogKind& kind = GetParam();
    // Field i gets 12 times i, so the fields must read 0, 12, 24 and so on, in order. This also
    // shows that each field is bound to its own amount.
    for (std::size_t i = 1; i < kind.Amounts.size(); ++i)
        Calcs().*kind.Amounts[i] = static_cast<int32_t>(12 * i); // the first stays never set
    Open(kind);

    // Modeless: the dialog does not block the rest of the program while it is open.
    EXPECT_FALSE(Dialog->isModal());
    // The title bar must offer no close button.
    EXPECT_FALSE(Dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Dialog->minimumSize(), Dialog->maximumSize()) << "not resizable";
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        EXPECT_EQ(Field(i)->text(), QString::number(12 * i)) << kind.Fields[i];
    EXPECT_EQ(FocusName(), kind.Fields[0]);
    // The first field's text is selected on opening, so typing replaces the 0 instead of adding to
    // it.
    EXPECT_EQ(Field(0)->selectedText(), "0");
}

// Only word-wrapped labels are checked; heightForWidth at the label's own width is the height the
// wrapped text needs, and it must fit the height the label has.
TEST_P(EveryDialogTest, EveryTextOfSeveralLinesFitsItsBox) {
    Open(GetParam());
    for (QLabel* label : Dialog->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString();
        }
    }
}

TEST_P(EveryDialogTest, TabVisitsTheFieldsInOrderSelectingEachOnesText) {
    const DialogKind& kind = GetParam();
    // Every amount is set to 30, so each field's selection has a known text.
    for (Amount a : kind.Amounts)
        Calcs().*a = 30;
    Open(kind);
    QStringList visited{FocusName()};
    // Two presses more than there are fields carry the focus past the last stop, so the wrap back
    // to the first field is checked too.
    for (std::size_t i = 0; i < kind.Fields.size() + 2; ++i) {
        Press(Qt::Key_Tab);
        visited << FocusName();
        // Only line edits are checked for selection; the buttons have none.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_EQ(field->selectedText(), "30") << field->objectName().toStdString();
        }
    }
    QStringList expected;
    for (const char* f : kind.Fields)
        expected << f;
    // The hardway dialog's buttons are not in the tab order; the others' follow the fields.
    if (kind.Ok != std::string("PushButton1"))
        expected << kind.Ok << kind.Cancel;
    // Repeats the cycle until it covers every visit and then trims it; with one field and two
    // buttons, the visits must read field, OK, Cancel, field.
    while (expected.size() < visited.size())
        expected << expected;
    expected = expected.mid(0, visited.size());
    EXPECT_EQ(visited, expected);
}

TEST_P(EveryDialogTest, FieldsTakeDigitsOnlyUpToTheirLimit) {
    const DialogKind& kind = GetParam();
    Open(kind);
    for (std::size_t i = 0; i < kind.Fields.size(); ++i) {
        QLineEdit* field = Field(i);
        // Selects everything so the keys replace the shown amount.
        field->selectAll();
        // Minus, spaces, a point and a plus are mixed in; only the digits may get through, cut at
        // the limit, giving 1234 or 123.
        QTest::keyClicks(field, "-1 2.3+4567");
        // The written limit: four characters in the line dialogs and the Any 7 field, the
        // three digits of the form elsewhere.
        const bool four = kind.Amounts[i] == &GameState::Preset1Amt ||
                          kind.Amounts[i] == &GameState::Preset2Amt ||
                          kind.Amounts[i] == &GameState::Preset5_1Amt;
        EXPECT_EQ(field->text(), four ? "1234" : "123") << kind.Fields[i];
    }
}

TEST_P(EveryDialogTest, AStoredAmountLongerThanAFieldTakesIsShownWholeAndKept) {
    const DialogKind& kind = GetParam();
    for (Amount a : kind.Amounts)
        Calcs().*a = 12000; // a multiple of every unit, from a hand-edited settings file
    Open(kind);
    // The whole of 12000 is shown even though typing stops at three or four characters.
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        EXPECT_EQ(Field(i)->text(), "12000") << kind.Fields[i];
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        Press(Qt::Key_Tab); // leaving each field stores what it shows
    // OK's checks must accept 12000 in every field.
    QTest::mouseClick(Button(kind.Ok), Qt::LeftButton);
    EXPECT_TRUE(Closed());
    for (Amount a : kind.Amounts)
        EXPECT_EQ(Calcs().*a, 12000);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

TEST_P(EveryDialogTest, EscapeAfterLeavingAFieldKeepsWhatLeavingItStored) {
    const DialogKind& kind = GetParam();
    // Seeded at 6, so a stored 30 can only come from leaving the field.
    Calcs().*kind.Amounts[0] = 6;
    Open(kind);
    Type("30");
    Press(Qt::Key_Tab);
    // Escape closes the dialog without going through OK.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Closed());
    // The line dialogs store only on OK.
    const bool storesOnLeaving = kind.Fields.size() > 1;
    EXPECT_EQ(Stored(0), storesOnLeaving ? 30 : 6);
}

TEST_P(EveryDialogTest, CancelDropsTheAmountBeingTyped) {
    const DialogKind& kind = GetParam();
    Calcs().*kind.Amounts[0] = 6;
    Open(kind);
    // Typed but not left, so nothing has stored it yet.
    Type("7");
    QTest::mouseClick(Button(kind.Cancel), Qt::LeftButton);
    EXPECT_TRUE(Closed());
    // Cancel keeps the seeded 6.
    EXPECT_EQ(Stored(0), 6);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest,
                         ::testing::Values(Kinds::PassLine, Kinds::DontPass, Kinds::Place,
                                           Kinds::Hardways, Kinds::OneRoll),
                         [](const ::testing::TestParamInfo<DialogKind>& info) {
                             // Each case is named after its dialog kind.
                             return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------- the windows themselves

// A control where the form puts it, in window coordinates, held by the named control (nullptr:
// the window), with its text or caption where it shows one and its colour where it has its own.
struct ControlCase {
    const char* Name;
    const char* Inside;
    QRect Where;
    // nullptr: the control's text is not checked.
    const char* Text = nullptr;
    // A default QColor is invalid, and then the colour is not checked.
    QColor Colour = {};
};

// One window's expected title, fixed size and controls.
struct WindowCase {
    DialogKind Kind;
    const char* Title;
    int Width;
    int Height;
    std::vector<ControlCase> Controls;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.Kind.Name;
}

class DialogWindowTest : public DialogFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DialogWindowTest, HasItsTitleSizeAndControlsWhereTheFormPutsThem) {
    const WindowCase& c = GetParam();
    Open(c.Kind);
    EXPECT_EQ(Dialog->windowTitle(), c.Title);
    EXPECT_EQ(Dialog->size(), QSize(c.Width, c.Height));
    for (const ControlCase& control : c.Controls) {
        auto* shown = Dialog->findChild<QWidget*>(control.Name);
        ASSERT_NE(shown, nullptr) << control.Name;
        // Finds the expected parent by object name; if no such child exists, findChild gives
        // nullptr and the parent check fails.
        QWidget* inside = control.Inside ? Dialog->findChild<QWidget*>(control.Inside) : Dialog;
        EXPECT_EQ(shown->parentWidget(), inside) << control.Name;
        // Compared in dialog coordinates through mapTo, so a control inside a panel is given at
        // its place in the window, not in its panel.
        EXPECT_EQ(QRect(shown->mapTo(Dialog, QPoint(0, 0)), shown->size()), control.Where)
            << control.Name;
        if (control.Text) {
            const auto* label = qobject_cast<QLabel*>(shown);
            const auto* button = qobject_cast<QAbstractButton*>(shown);
            // Labels and buttons are compared by their text; any other widget compares an empty
            // string, so giving it a Text fails.
            EXPECT_EQ(label    ? label->text()
                      : button ? button->text()
                               : QString(),
                      control.Text)
                << control.Name;
        }
        if (control.Colour.isValid()) {
            // Checked against the WindowText colour of the control's own palette.
            EXPECT_EQ(shown->palette().color(QPalette::WindowText), control.Colour) << control.Name;
        }
    }
}

// The red of the Place number digits.
const QColor PlaceRed(0xFF, 0x00, 0x00);
// The hardway digits use a different red from the Place digits.
const QColor HardRed(0xCC, 0x33, 0x33);
// The payout lines, each shared by two Place panels.
const char* const PaysSevenToFive = "Pays 7 to 5. Bet multiples of 5.";
const char* const PaysSevenToSix = "Pays 7 to 6. Bet multiples of 6.";
const char* const PaysNineToFive = "Pays 9 to 5. Bet multiples of 5.";

// Place panels run 4, 5, 6, 8, 9, 10 across the window, even though their object names go
// Placard1, 3, 4, 5, 6, 2. Within a panel, the order of the entries does not matter.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogWindowTest,
    ::testing::Values(
        WindowCase{Kinds::PassLine,
                   "Pass Line Preset Bet",
                   300,
                   300,
                   {{"StaticText1",
                     nullptr,
                     {20, 53, 134, 145},
                     "Enter the Amount in Dollars to put on the Pass Line when Coming Out.\n\n"
                     "The puck is black showing \"OFF\" when Coming Out."},
                    {"Preset1Val", nullptr, {166, 53, 60, 24}},
                    {"OKBtn1", nullptr, {47, 258, 70, 22}, "&OK"},
                    {"CancelBtn1", nullptr, {166, 258, 88, 22}, "&Cancel"}}},
        WindowCase{Kinds::DontPass,
                   "Dont Pass Preset Bet",
                   300,
                   300,
                   {{"StaticText1",
                     nullptr,
                     {20, 53, 134, 167},
                     "Enter the Amount in Dollars to put on the Dont Pass when Coming Out.\n\n"
                     "The puck is black showing \"OFF\" when Coming Out."},
                    {"Preset2Val", nullptr, {166, 53, 60, 24}},
                    {"OKBtn1", nullptr, {47, 258, 70, 22}, "&OK"},
                    {"CancelBtn1", nullptr, {166, 258, 88, 22}, "&Cancel"}}},
        WindowCase{
            Kinds::Place,
            "Place Number Preset Bets",
            605,
            360,
            {{"StaticText1",
              nullptr,
              {196, 149, 389, 130},
              "Enter the Amount in Dollars to put on each of the Place Numbers, noting their "
              "Payout Odds factors.\n\nPlace Bets are always Off when Coming Out\n\n"
              "Place Bets can be placed or taken down anytime you like.",
              Qt::black},
             {"OKBtn1", nullptr, {196, 318, 70, 22}, "&OK"},
             {"CancelBtn1", nullptr, {347, 318, 88, 22}, "&Cancel"},
             {"Placard1", nullptr, {13, 14, 90, 116}},
             {"StaticText2", "Placard1", {26, 25, 20, 30}, "4", PlaceRed},
             {"StaticText4", "Placard1", {20, 67, 76, 54}, PaysNineToFive},
             {"P4Val", "Placard1", {50, 26, 38, 24}},
             {"Placard3", nullptr, {106, 14, 90, 116}},
             {"P5Val", "Placard3", {146, 26, 38, 24}},
             {"StaticText8", "Placard3", {119, 25, 20, 30}, "5", PlaceRed},
             {"StaticText10", "Placard3", {115, 67, 76, 54}, PaysSevenToFive},
             {"Placard4", nullptr, {199, 14, 90, 116}},
             {"StaticText11", "Placard4", {212, 25, 20, 30}, "6", PlaceRed},
             {"P6Val", "Placard4", {240, 26, 38, 24}},
             {"StaticText13", "Placard4", {208, 67, 76, 54}, PaysSevenToSix},
             {"Placard5", nullptr, {293, 14, 90, 116}},
             {"StaticText14", "Placard5", {306, 25, 20, 30}, "8", PlaceRed},
             {"P8Val", "Placard5", {332, 26, 38, 24}},
             {"StaticText16", "Placard5", {302, 67, 76, 54}, PaysSevenToSix},
             {"Placard6", nullptr, {388, 14, 90, 116}},
             {"P9Val", "Placard6", {424, 26, 38, 24}},
             {"StaticText17", "Placard6", {401, 25, 20, 30}, "9", PlaceRed},
             {"StaticText19", "Placard6", {395, 67, 76, 54}, PaysSevenToFive},
             {"Placard2", nullptr, {481, 14, 90, 116}},
             {"P10Val", "Placard2", {526, 26, 38, 24}},
             {"StaticText5", "Placard2", {490, 25, 32, 30}, "10", PlaceRed},
             {"StaticText7", "Placard2", {490, 67, 76, 54}, PaysNineToFive}}},
        WindowCase{
            Kinds::Hardways,
            "Hardway Preset Bets",
            570,
            400,
            {{"PushButton1", nullptr, {150, 360, 80, 20}, "OK"},
             {"PushButton2", nullptr, {297, 360, 80, 20}, "Cancel"},
             {"Placard1", nullptr, {66, 34, 90, 116}},
             {"ImageWell1", "Placard1", {77, 106, 70, 40}},
             {"H6Val", "Placard1", {102, 47, 38, 24}},
             {"Label2", "Placard1", {74, 46, 22, 26}, "6", HardRed},
             {"Label6", "Placard1", {77, 84, 63, 20}, "Pays 9 to 1"},
             {"Placard2", nullptr, {211, 34, 90, 116}},
             {"H8Val", "Placard2", {254, 47, 38, 24}},
             {"ImageWell2", "Placard2", {222, 106, 70, 40}},
             {"Label3", "Placard2", {222, 46, 22, 26}, "8", HardRed},
             {"Label7", "Placard2", {226, 86, 72, 20}, "Pays 9 to 1"},
             {"Placard3", nullptr, {66, 179, 90, 116}},
             {"H4Val", "Placard3", {102, 190, 38, 24}},
             {"ImageWell3", "Placard3", {77, 245, 70, 40}},
             {"Label8", "Placard3", {80, 228, 70, 20}, "Pays 7 to 1"},
             {"Placard4", nullptr, {211, 179, 90, 116}},
             {"H10Val", "Placard4", {254, 190, 38, 24}},
             {"ImageWell4", "Placard4", {222, 245, 70, 40}},
             {"Label5", "Placard4", {218, 190, 30, 26}, "10", HardRed},
             {"Label9", "Placard4", {228, 227, 70, 20}, "Pays 7 to 1"},
             {"Label1",
              nullptr,
              {328, 34, 222, 261},
              "Enter the Amount in Dollars to put on each of the Hardway Numbers. Any Amount is "
              "fine as all the Payout Odds are based on 1.\n\n"
              "Note that the Las Vegas style Layout shows 10 FOR 1 and 8 FOR 1, these are the "
              "same Payouts, but add one unit to keep your bet on.\n\n"
              "In Velloran, Hardway bets are always on regardless of Coming Out or Point "
              "established status. Hardway Bets can be placed or taken down anytime you like."},
             // Over the Hard 4 panel, not in it.
             {"Label4", nullptr, {74, 190, 22, 26}, "4", HardRed}}},
        WindowCase{
            Kinds::OneRoll,
            "One Roll Preset Bets",
            537,
            506,
            {{"Preset5_1Val", nullptr, {162, 33, 40, 22}},
             {"Preset5_2Val", nullptr, {162, 84, 40, 22}},
             {"Preset5_3Val", nullptr, {162, 139, 40, 22}},
             {"Preset5_4Val", nullptr, {162, 198, 40, 22}},
             {"Preset5_5Val", nullptr, {162, 251, 40, 22}},
             {"Preset5_6Val", nullptr, {162, 310, 40, 22}},
             {"Preset5_7Val", nullptr, {162, 367, 40, 22}},
             {"OKBtn1", nullptr, {162, 464, 70, 22}, "&OK"},
             {"CancelBtn1", nullptr, {308, 464, 88, 22}, "&Cancel"},
             {"StaticText2", nullptr, {97, 33, 43, 20}, "Any 7"},
             {"StaticText3", nullptr, {59, 83, 84, 20}, "Any Craps"},
             {"StaticText4", nullptr, {100, 138, 43, 20}, "2"},
             {"StaticText5", nullptr, {100, 197, 43, 20}, "12"},
             {"StaticText6", nullptr, {100, 252, 43, 20}, "3"},
             {"StaticText7", nullptr, {100, 309, 43, 20}, "11"},
             {"GroupBox1", nullptr, {45, 15, 174, 50}},
             {"GroupBox2", nullptr, {45, 68, 174, 50}},
             {"GroupBox3", nullptr, {45, 123, 174, 50}},
             {"GroupBox4", nullptr, {45, 180, 174, 50}},
             {"GroupBox5", nullptr, {45, 237, 174, 50}},
             {"GroupBox6", nullptr, {45, 294, 174, 50}},
             {"GroupBox7", nullptr, {45, 352, 174, 50}},
             {"StaticText8", "GroupBox7", {67, 369, 75, 20}, "Horn Bet"},
             {"StaticText9", nullptr, {239, 34, 80, 20}, "Pays 4 to 1"},
             {"StaticText10", nullptr, {239, 85, 80, 20}, "Pays 7 to 1"},
             {"StaticText11", nullptr, {239, 199, 80, 20}, "Pays 30 to 1"},
             {"StaticText12", nullptr, {239, 140, 80, 20}, "Pays 30 to 1"},
             {"StaticText13", nullptr, {239, 252, 80, 20}, "Pays 15 to 1"},
             {"StaticText14", nullptr, {239, 311, 80, 20}, "Pays 15 to 1"},
             {"StaticText15",
              nullptr,
              {239, 352, 278, 78},
              "The Horn Bet amount will be divided by 4 and those amounts equally placed on the "
              "2,3,11,12 as a Combination Bet. All the numbers around the Horn. Bet in multiples "
              "of 4, ex: 4, 12, 20, 60, 80,100."},
             {"Placard1", nullptr, {340, 33, 177, 299}},
             {"StaticText1",
              "Placard1",
              {354, 48, 156, 284},
              "Enter the Amount in Dollars to put on any of the One Roll Bets.\n\n"
              "These Bet amounts will be placed for the next Roll only.\n\n"
              "Note that the Las Vegas style Layout shows X FOR 1, these are the same Payouts as "
              "X TO 1, but add one unit to keep your bet on.\n"}}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        return std::string(info.param.Kind.Name);
    });

TEST_F(DialogFixture, HardwayDialogShowsItsFourPicturesOrEmptyWells) {
    Open(Kinds::Hardways);
    // The static_cast reaches Preset4's own ImageWell and Rows; data() gives the raw dialog
    // pointer.
    auto* dialog = static_cast<Preset4*>(Dialog.data());
    for (int row = 0; row < Preset4::Rows; ++row) {
        QLabel* well = dialog->ImageWell(row);
        ASSERT_NE(well, nullptr);
        // The test program has no bundle resources: the wells stay empty and the dialog works.
        EXPECT_TRUE(well->pixmap().isNull());
    }
    // With the wells empty, the Hard 6 field still stores 25 on leaving, and Tab moves on to the
    // Hard 8 field.
    Type("25");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Calcs().Preset4_6Amt, 25);
    EXPECT_EQ(FocusName(), "H8Val");
}

} // namespace
