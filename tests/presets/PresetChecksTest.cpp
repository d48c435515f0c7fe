/*
 * Checks the preset dialogs' amount rules through simulated keys and clicks: what a field stores
 * and says when the player tabs out of it, and the full check that Return runs through OK. Each
 * parameterized case seeds the stored amounts through the member pointers of a DialogKind, opens
 * the dialog and drives it. It then compares the messages the notifier recorded, every stored
 * amount, the field texts and where the focus ended. The last two tests use a notifier that takes
 * the active window the way a modal box does, and check that neither that box nor OK checks the
 * field the focus moves to.
 */
#include "DialogFixture.h"

#include <utility>

// The dialogs' own checks: on leaving a field and on OK.

namespace {

// Carriage return, the line break used inside message texts such as HornMultiple.
const QChar CR(13);
const QString NotNegative = "Preset Bet Amount must be zero or more.";
// Builds the refusal expected for one Place number; for example, PlaceRefusal(6, 6) gives "Please
// make the Place 6 Bet a multiple of 6."
QString PlaceRefusal(int number, int unit) {
    return QString("Please make the Place %1 Bet a multiple of %2.").arg(number).arg(unit);
}
const QString HornAtLeastFour = "Please make the Horn Bet at least $4.";
const QString HornMultiple =
    QStringLiteral("Please make the Horn Bet a multiple of 4.") + CR + "Ex: 4,12,20,60,100,120.";

// ---------------------------------------------------------------- leaving a field

struct LeaveCase {
    // Used both when gtest prints a failing case and as the case's name.
    const char* Name;
    DialogKind Kind;
    std::vector<std::pair<int, int32_t>> Stored; // field index -> amount before opening
    int FieldIndex;                              // reached with Tab from the first field
    const char* Typed;                           // nullptr: the field keeps what it shows
    // The amount expected in the game state for FieldIndex after leaving it; 0 when the check
    // refused the amount.
    int32_t StoredAfter;
    const char* ShownAfter;
    // Expected messages in the order they appear; an empty list means none.
    QStringList Messages;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.Name;
}

class LeaveFieldTest : public DialogFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveFieldTest, LeavingAFieldStoresAndChecksItsAmount) {
    const LeaveCase& c = GetParam();
    // Seeds before Open so the dialog shows these amounts; Amounts holds pointers to members of
    // the game state, applied with .*.
    for (auto [index, amount] : c.Stored)
        Calcs().*c.Kind.Amounts.at(index) = amount;
    Open(c.Kind);
    // Tabbing leaves every field before FieldIndex on the way, so the cases keep those fields at
    // amounts their checks accept.
    for (int i = 0; i < c.FieldIndex; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), c.Kind.Fields.at(c.FieldIndex));
    // With Typed null the field is left holding the seeded amount, which reaches values that
    // typing cannot, such as a negative one.
    if (c.Typed)
        Type(c.Typed);
    // Leaving the field is what stores and checks it.
    Press(Qt::Key_Tab);

    EXPECT_EQ(Notes.Messages, c.Messages);
    EXPECT_EQ(Stored(c.FieldIndex), c.StoredAfter);
    EXPECT_EQ(Field(c.FieldIndex)->text(), c.ShownAfter);
    // The focus goes on where the player sent it; no other amount changes.
    EXPECT_NE(FocusName(), c.Kind.Fields.at(c.FieldIndex));
    // Every other field must still hold its seeded amount, or 0 when nothing was seeded for it.
    for (std::size_t i = 0; i < c.Kind.Amounts.size(); ++i) {
        if (static_cast<int>(i) == c.FieldIndex)
            continue;
        int32_t before = 0;
        // The last pair for index i wins; when there is none, before stays 0.
        for (auto [index, amount] : c.Stored)
            before = index == static_cast<int>(i) ? amount : before;
        EXPECT_EQ(Stored(i), before) << c.Kind.Fields[i];
    }
    // Leaving a field never closes the dialog, even after a refusal.
    EXPECT_FALSE(Closed());
}

// Place fields run 4, 5, 6, 8, 9, 10: 996 passes for 8 as a multiple of 6, and 999 is refused for
// 9 because it is not a multiple of 5. A seeded -10 passes for 4, while -7 is refused for 5.
// Hardway and one roll fields turn a negative amount into 0 with NotNegative. The Horn field and
// the pass line dialog do not check on leaving, and the pass line stores nothing until OK.
INSTANTIATE_TEST_SUITE_P(
    Fields, LeaveFieldTest,
    ::testing::Values(
        LeaveCase{"PlaceFourTakesTwentyFiveAtOnce", Kinds::Place, {}, 0, "25", 25, "25", {}},
        LeaveCase{
            "PlaceSixRefusesSeven", Kinds::Place, {{2, 12}}, 2, "7", 0, "0", {PlaceRefusal(6, 6)}},
        LeaveCase{"PlaceFiveTakesZero", Kinds::Place, {{1, 10}}, 1, "0", 0, "0", {}},
        LeaveCase{"PlaceTenTakesNineNinetyFive", Kinds::Place, {}, 5, "995", 995, "995", {}},
        LeaveCase{"PlaceEightTakesNineNinetySix", Kinds::Place, {}, 3, "996", 996, "996", {}},
        LeaveCase{"PlaceNineRefusesNineNinetyNine",
                  Kinds::Place,
                  {},
                  4,
                  "999",
                  0,
                  "0",
                  {PlaceRefusal(9, 5)}},
        LeaveCase{"PlaceFourKeepsANegativeMultiple",
                  Kinds::Place,
                  {{0, -10}},
                  0,
                  nullptr,
                  -10,
                  "-10",
                  {}},
        LeaveCase{"PlaceFiveRefusesMinusSeven",
                  Kinds::Place,
                  {{1, -7}},
                  1,
                  nullptr,
                  0,
                  "0",
                  {PlaceRefusal(5, 5)}},
        LeaveCase{"HardSixTakesTwentyFive", Kinds::Hardways, {}, 0, "25", 25, "25", {}},
        LeaveCase{"HardTenTurnsANegativeAmountToZero",
                  Kinds::Hardways,
                  {{3, -5}},
                  3,
                  nullptr,
                  0,
                  "0",
                  {NotNegative}},
        LeaveCase{"AnyCrapsTurnsANegativeAmountToZero",
                  Kinds::OneRoll,
                  {{1, -3}, {6, 8}},
                  1,
                  nullptr,
                  0,
                  "0",
                  {NotNegative}},
        LeaveCase{"HornBetIsNotCheckedOnLeaving", Kinds::OneRoll, {}, 6, "6", 6, "6", {}},
        LeaveCase{"PassLineLeavingStoresNothing", Kinds::PassLine, {}, 0, "25", 0, "25", {}}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- OK

struct OkCase {
    const char* Name;
    DialogKind Kind;
    std::vector<std::pair<int, int32_t>> Stored; // shown when the dialog opens
    const char* TypedInFirst;                    // typed into the first field, not left
    QStringList Messages;
    std::vector<int32_t> StoredAfter; // every amount, in field order
    const char* FocusAfter;           // the field holding the focus; nullptr: closed
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.Name;
}

class OkTest : public DialogFixture, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, OkStoresEveryFieldAndClosesUnlessACheckRefuses) {
    const OkCase& c = GetParam();
    // Seeds before Open so the dialog shows these amounts.
    for (auto [index, amount] : c.Stored)
        Calcs().*c.Kind.Amounts.at(index) = amount;
    Open(c.Kind);
    // The typed text is never left with Tab, so only OK can store or check it.
    if (c.TypedInFirst)
        Type(c.TypedInFirst);
    // Return presses OK.
    Press(Qt::Key_Return);

    EXPECT_EQ(Notes.Messages, c.Messages);
    std::vector<int32_t> stored;
    for (Amount a : c.Kind.Amounts)
        stored.push_back(Calcs().*a);
    EXPECT_EQ(stored, c.StoredAfter);
    // A null FocusAfter means every check passed, so the dialog must have closed.
    if (!c.FocusAfter) {
        EXPECT_TRUE(Closed());
        return;
    }
    ASSERT_FALSE(Closed());
    EXPECT_EQ(FocusName(), c.FocusAfter);
    // A refusal that moves the focus selects the field's "0", ready to be typed over.
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus must be on a line edit, so that the selection can be read.
    ASSERT_NE(focused, nullptr);
    if (focused->text() == "0") {
        EXPECT_EQ(focused->selectedText(), "0");
    }
    // A refused field shows 0; Cancel then restores nothing.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == 0) {
            EXPECT_EQ(Field(i)->text(), "0") << c.Kind.Fields[i];
        }
    }
    // The stored amounts, including the zeros of refused fields, must survive Cancel unchanged.
    QTest::mouseClick(Button(c.Kind.Cancel), Qt::LeftButton);
    EXPECT_TRUE(Closed());
    stored.clear();
    for (Amount a : c.Kind.Amounts)
        stored.push_back(Calcs().*a);
    EXPECT_EQ(stored, c.StoredAfter);
}

// Builds a One Roll OK case with Any Craps (index 1) seeded at 5, the Horn field (index 6) seeded
// at horn, and 15 typed into Any 7. When a message is expected, the Horn amount is expected back
// as 0; for example, horn 5 with HornMultiple expects {15, 5, 0, 0, 0, 0, 0}.
OkCase Horn(const char* name, int32_t horn, QStringList messages, const char* focus) {
    const bool refused = !messages.isEmpty();
    return {name, Kinds::OneRoll, {{1, 5}, {6, horn}},
            "15", messages,       {15, 5, 0, 0, 0, 0, refused ? 0 : horn},
            focus};
}

// Place: 12 typed for 4 (not a multiple of 5) and a seeded 10 for 8 (not a multiple of 6) are
// refused in field order, and the focus ends on the 8 field. Horn: 0, 4 and 120 pass; 1 and 3 send
// the focus to Any 7, while 5 and 102 send it to the Horn field.
INSTANTIATE_TEST_SUITE_P(
    Buttons, OkTest,
    ::testing::Values(
        OkCase{"PassLineStoresWithoutACheck", Kinds::PassLine, {}, "25", {}, {25}, nullptr},
        OkCase{"DontPassStoresZero", Kinds::DontPass, {{0, 10}}, "0", {}, {0}, nullptr},
        OkCase{"PlaceRefusesFourAndEightInOrderFocusOnTheLast",
               Kinds::Place,
               {{1, 5}, {2, 6}, {3, 10}, {5, 995}},
               "12",
               {PlaceRefusal(4, 5), PlaceRefusal(8, 6)},
               {0, 5, 6, 0, 0, 995},
               "P8Val"},
        OkCase{"PlaceClosesWhenAllPassZerosIncluded",
               Kinds::Place,
               {{1, 5}, {2, 6}, {3, 12}, {5, 995}},
               "20",
               {},
               {20, 5, 6, 12, 0, 995},
               nullptr},
        OkCase{"HardwaysStoreEvenANegativeAmount",
               Kinds::Hardways,
               {{2, -5}, {3, 7}},
               "40",
               {},
               {40, 0, -5, 7},
               nullptr},
        Horn("HornBetOfZeroCloses", 0, {}, nullptr), Horn("HornBetOfFourCloses", 4, {}, nullptr),
        Horn("HornBetOf120Closes", 120, {}, nullptr),
        Horn("HornBetOfOneIsBelowFour", 1, {HornAtLeastFour}, "Preset5_1Val"),
        Horn("HornBetOfThreeIsBelowFour", 3, {HornAtLeastFour}, "Preset5_1Val"),
        Horn("HornBetOfFiveIsNoMultiple", 5, {HornMultiple}, "Preset5_7Val"),
        Horn("HornBetOf102IsNoMultiple", 102, {HornMultiple}, "Preset5_7Val")),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- message boxes take the focus

// Does what a modal message box does to the focus: its window becomes the active one while it
// shows, so the dialog's focused field loses the focus; when it closes, no window manager hands
// the keys back.
class ModalBoxNotifier : public RecordingNotifier {
public:
    void ShowMessage(const QString& text) override {
        RecordingNotifier::ShowMessage(text);
        // The box lives only for this call, so the focus is lost and the window goes inactive
        // while the dialog is still inside its check.
        QWidget box(nullptr, Qt::Dialog);
        box.show();
        QApplication::setActiveWindow(&box);
        box.hide();
        // With no active window left, the dialog has to take the keys back itself, which the test
        // below requires.
        QApplication::setActiveWindow(nullptr);
    }
};

TEST_F(DialogFixture, ALeftFieldsMessageBoxDoesNotCheckTheFieldTheFocusMovedTo) {
    ModalBoxNotifier boxes;
    Calcs().Preset3_5Amt = 7; // from a hand-edited file; not yet left
    Open(Kinds::Place, &boxes);
    // Typed into the Place 4 field; leaving it refuses 7 because 4 takes multiples of 5.
    Type("7");
    Press(Qt::Key_Tab);
    // Lets the pending focus and activation events run before anything is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Messages, QStringList{PlaceRefusal(4, 5)});
    // The 5 field's 7 is not refused or cleared, even though the focus reached that field while
    // the box showed.
    EXPECT_EQ(Calcs().Preset3_5Amt, 7);
    // The keys come back to the dialog, where the player sent the focus.
    EXPECT_EQ(QApplication::activeWindow(), Dialog);
    EXPECT_EQ(FocusName(), "P5Val");
}

// A click takes the focus to the 10 field without leaving the 8 field by Tab, so only OK checks
// the 8 field's 10.
TEST_F(DialogFixture, OkMovesTheFocusWithoutCheckingTheFieldItLeaves) {
    Calcs().Preset3_8Amt = 10;
    Open(Kinds::Place);
    // Field 5 is the Place 10 field.
    QTest::mouseClick(Field(5), Qt::LeftButton);
    ASSERT_EQ(FocusName(), "P10Val");
    Type("7");
    Press(Qt::Key_Return);
    // OK refuses both fields in field order: 10 for 8 is not a multiple of 6, and 7 for 10 is not
    // a multiple of 5.
    EXPECT_EQ(Notes.Messages, (QStringList{PlaceRefusal(8, 6), PlaceRefusal(10, 5)}));
    EXPECT_EQ(FocusName(), "P10Val") << "the last refused field";
}

} // namespace
