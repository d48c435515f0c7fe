#include "DialogFixture.h"

#include <QLabel>

// What the five preset dialogs share: opening, the order of the focus, the fields' input,
// and Cancel.

namespace {

class EveryDialogTest : public DialogFixture, public ::testing::WithParamInterface<DialogKind> {};

TEST_P(EveryDialogTest, OpensModelessOnTheStoredAmountsWithTheFirstFieldSelected) {
    const DialogKind& kind = GetParam();
    for (std::size_t i = 1; i < kind.Amounts.size(); ++i)
        Calcs().*kind.Amounts[i] = static_cast<int32_t>(12 * i); // the first stays never set
    Open(kind);

    EXPECT_FALSE(Dialog->isModal());
    EXPECT_FALSE(Dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Dialog->minimumSize(), Dialog->maximumSize()) << "not resizable";
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        EXPECT_EQ(Field(i)->text(), QString::number(12 * i)) << kind.Fields[i];
    EXPECT_EQ(FocusName(), kind.Fields[0]);
    EXPECT_EQ(Field(0)->selectedText(), "0");
}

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
    for (Amount a : kind.Amounts)
        Calcs().*a = 30;
    Open(kind);
    QStringList visited{FocusName()};
    for (std::size_t i = 0; i < kind.Fields.size() + 2; ++i) {
        Press(Qt::Key_Tab);
        visited << FocusName();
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
        field->selectAll();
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
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        EXPECT_EQ(Field(i)->text(), "12000") << kind.Fields[i];
    for (std::size_t i = 0; i < kind.Fields.size(); ++i)
        Press(Qt::Key_Tab); // leaving each field stores what it shows
    QTest::mouseClick(Button(kind.Ok), Qt::LeftButton);
    EXPECT_TRUE(Closed());
    for (Amount a : kind.Amounts)
        EXPECT_EQ(Calcs().*a, 12000);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

TEST_P(EveryDialogTest, EscapeAfterLeavingAFieldKeepsWhatLeavingItStored) {
    const DialogKind& kind = GetParam();
    Calcs().*kind.Amounts[0] = 6;
    Open(kind);
    Type("30");
    Press(Qt::Key_Tab);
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
    Type("7");
    QTest::mouseClick(Button(kind.Cancel), Qt::LeftButton);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Stored(0), 6);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest,
                         ::testing::Values(Kinds::PassLine, Kinds::DontPass, Kinds::Place,
                                           Kinds::Hardways, Kinds::OneRoll),
                         [](const ::testing::TestParamInfo<DialogKind>& info) {
                             return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------- the windows themselves

struct WindowCase {
    DialogKind Kind;
    const char* Title;
    int Width;
    int Height;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.Kind.Name;
}

class DialogWindowTest : public DialogFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DialogWindowTest, HasItsTitleAndSize) {
    const WindowCase& c = GetParam();
    Open(c.Kind);
    EXPECT_EQ(Dialog->windowTitle(), c.Title);
    EXPECT_EQ(Dialog->size(), QSize(c.Width, c.Height));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogWindowTest,
    ::testing::Values(WindowCase{Kinds::PassLine, "Pass Line Preset Bet", 300, 300},
                      WindowCase{Kinds::DontPass, "Dont Pass Preset Bet", 300, 300},
                      WindowCase{Kinds::Place, "Place Number Preset Bets", 605, 360},
                      WindowCase{Kinds::Hardways, "Hardway Preset Bets", 570, 400},
                      WindowCase{Kinds::OneRoll, "One Roll Preset Bets", 537, 506}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        return std::string(info.param.Kind.Name);
    });

TEST_F(DialogFixture, HardwayDialogShowsItsFourPicturesOrEmptyWells) {
    Open(Kinds::Hardways);
    auto* dialog = static_cast<Preset4*>(Dialog.data());
    for (int row = 0; row < Preset4::Rows; ++row) {
        QLabel* well = dialog->ImageWell(row);
        ASSERT_NE(well, nullptr);
        // The test program has no bundle resources: the wells stay empty and the dialog works.
        EXPECT_TRUE(well->pixmap().isNull());
    }
    Type("25");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Calcs().Preset4_6Amt, 25);
    EXPECT_EQ(FocusName(), "H8Val");
}

} // namespace
