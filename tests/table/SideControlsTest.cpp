/*
 * Tests for the table window's side controls: the history list's mark colours, the preset amount
 * fields' digit filter and their check when the focus moves on, the sound, sponsor, cashier and
 * max-odds buttons, and the money panel. Each test works on the window that WindowFixture builds.
 * Results are read back through what the fixture records (Messages, Urls, Cashiers) or through
 * grabbed pixels. Tests that call OpenWithMedia clear Messages afterwards because opening leaves
 * messages about the missing test sounds.
 */
#include "BrowserPage.h"
#include "EventCanvas.h"
#include "Producer.h"
#include "TestNames.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// ---------------------------------------------------------------- history

namespace {

// A mark string paired with the colour the total cell must show for it.
struct MarkCase {
    const char* Mark;
    QColor Colour;
};

// Only the three exact marks get a colour: "point" in lower case and "PointMade " with a trailing
// space both fall back to white, so the match is case-sensitive and does not trim.
const MarkCase Marks[] = {
    {"PointMade", QColor(0, 255, 0)}, {"SevenOut", QColor(255, 0, 0)},
    {"Point", QColor(255, 255, 0)},   {"", QColor(255, 255, 255)},
    {"point", QColor(255, 255, 255)}, {"PointMade ", QColor(255, 255, 255)},
};

class HistoryTest : public WindowFixture, public ::testing::WithParamInterface<MarkCase> {};

} // namespace

// Two rows are added and only row 1 is marked, so the test also catches a mark that lands on the
// wrong row.
TEST_P(HistoryTest, TotalCellShowsTheRowsMarkColour) {
    const MarkCase& c = GetParam();
    Window->show();
    Window->AddHistoryRow(QImage(), "6");
    Window->AddHistoryRow(QImage(), "9");
    Window->SetHistoryMark(1, c.Mark);
    QTableWidget* list = Window->HistoryList();
    // Grabbing the viewport renders the list as it is shown, so the delegate's fill colour can be
    // sampled.
    const QImage seen = list->viewport()->grab().toImage();
    const QRect total = list->visualRect(list->model()->index(1, 1));
    // A corner of the cell, away from the digits; column 0 is never coloured.
    EXPECT_EQ(seen.pixelColor(total.right() - 1, total.top() + 1), c.Colour);
    // The dice column must keep the palette's base colour whatever the mark is.
    const QRect dice = list->visualRect(list->model()->index(1, 0));
    EXPECT_EQ(seen.pixelColor(dice.left() + 1, dice.top() + 1),
              list->palette().color(QPalette::Base));
    // The same colour must also come from the layout's own lookup, not only from the painted cell.
    EXPECT_EQ(TableLayout::HistoryMarkColor(c.Mark), c.Colour);
}

INSTANTIATE_TEST_SUITE_P(ByMark, HistoryTest, ::testing::ValuesIn(Marks),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                             return TestNames::Value(info.param.Mark);
                         });

// ---------------------------------------------------------------- amount fields

using AmountFieldTest = WindowFixture;

// "-12a345" typed key by key leaves "123": the minus sign and the letter are refused, and so is
// every digit after the third.
TEST_F(AmountFieldTest, AcceptAtMostThreeDigits) {
    QLineEdit* field = Window->PAmt1TF();
    // The field is cleared first because it already holds a preset amount ("10" in the roll
    // tests).
    field->clear();
    QTest::keyClicks(field, "-12a345");
    EXPECT_EQ(field->text(), "123");
}

namespace {

// Field is the preset number from 1 to 5, Amount is the value expected in the matching PAmt
// member, and Shown is the field's text after the check.
struct LeaveCase {
    int Field;
    const char* Text;
    int32_t Amount;
    const char* Shown;
    const char* Message; // "" for none
};

// Empty or all-zero text sets the amount to 1, shows "1" and names the field in the message. "007"
// keeps its leading zeros in the text while the amount becomes 7.
const LeaveCase Leaves[] = {
    {3, "", 1, "1", "Preset Amount 3 must be greater than Zero."},
    {1, "25", 25, "25", ""},
    {2, "007", 7, "007", ""},
    {5, "000", 1, "1", "Preset Amount 5 must be greater than Zero."},
    {4, "999", 999, "999", ""},
};

class LeaveFieldTest : public WindowFixture, public ::testing::WithParamInterface<LeaveCase> {};

} // namespace

TEST_P(LeaveFieldTest, TakesTheAmountWhenTheFocusMovesOn) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(OpenWithMedia());
    Messages.clear(); // the missing test sounds
    Window->show();
    Window->activateWindow();
    QApplication::setActiveWindow(Window.get());
    QLineEdit* field = Window->PAmtTF(c.Field);
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    field->setText(c.Text);
    // ResultsMsg is given ClickFocus so that setFocus can actually move the focus onto it, which
    // is what triggers the field's check.
    Window->ResultsMsg()->setFocusPolicy(Qt::ClickFocus);
    Window->ResultsMsg()->setFocus(Qt::MouseFocusReason); // the focus moves on
    // Maps the field number to its calcs member; Field 3 reads amounts[2], which is PAmt3.
    int32_t* const amounts[5] = {&Calcs().PAmt1, &Calcs().PAmt2, &Calcs().PAmt3, &Calcs().PAmt4,
                                 &Calcs().PAmt5};
    EXPECT_EQ(*amounts[c.Field - 1], c.Amount);
    EXPECT_EQ(field->text(), c.Shown);
    // An empty Message means the check must stay silent.
    if (*c.Message) {
        EXPECT_EQ(Messages, QStringList{c.Message});
    } else {
        EXPECT_TRUE(Messages.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LeaveFieldTest, ::testing::ValuesIn(Leaves),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             return "Field" + TestNames::Number(info.param.Field) + "Typed" +
                                    TestNames::Value(info.param.Text);
                         });

// Tab from field 1 lands on field 2 with all of "30" selected, so the next digit typed replaces
// the old amount.
TEST_F(AmountFieldTest, EnteringAFieldSelectsItsWholeText) {
    Window->show();
    QApplication::setActiveWindow(Window.get());
    Window->PAmt2TF()->setText("30");
    Window->PAmt1TF()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Window->PAmt1TF(), Qt::Key_Tab);
    ASSERT_TRUE(Window->PAmt2TF()->hasFocus());
    EXPECT_EQ(Window->PAmt2TF()->selectedText(), "30");
}

namespace {

// Where the focus goes when it leaves the table window.
enum class Away {
    OtherWindow,  // another window of the program, as the cashier
    OtherProgram, // no window of the program is active any more
};

// Lets gtest print the parameter by name in failure output.
void PrintTo(Away away, std::ostream* out) {
    *out << (away == Away::OtherWindow ? "OtherWindow" : "OtherProgram");
}

class FocusAwayTest : public WindowFixture, public ::testing::WithParamInterface<Away> {};

} // namespace

// While the focus is in another window or another program, the empty field must not be checked.
// After the table is activated again the field regains the focus, and only moving on from it
// inside the window gives the message and sets the amount to 1.
TEST_P(FocusAwayTest, FieldIsCheckedOnlyWhenTheFocusMovesOnInsideTheWindow) {
    ASSERT_TRUE(OpenWithMedia());
    Messages.clear(); // the missing test sounds
    Window->show();
    QApplication::setActiveWindow(Window.get());
    QLineEdit* field = Window->PAmt3TF();
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    field->setText("");

    // A separate top-level window; otherField is parented to it and is destroyed with it.
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    if (GetParam() == Away::OtherWindow) {
        other.show();
        QApplication::setActiveWindow(&other);
        otherField->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(otherField->hasFocus());
    } else {
        QApplication::setActiveWindow(nullptr);
    }
    ASSERT_FALSE(field->hasFocus());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(" | ").toStdString();
    EXPECT_EQ(field->text(), "");

    // Back at the table the field has the focus again; moving on from it checks it.
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(field->hasFocus());
    Window->ResultsMsg()->setFocusPolicy(Qt::ClickFocus);
    Window->ResultsMsg()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Messages, QStringList{"Preset Amount 3 must be greater than Zero."});
    EXPECT_EQ(Calcs().PAmt3, 1);
    EXPECT_EQ(field->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Away, FocusAwayTest,
                         ::testing::Values(Away::OtherWindow, Away::OtherProgram),
                         [](const ::testing::TestParamInfo<Away>& info) {
                             return info.param == Away::OtherWindow ? "OtherWindow"
                                                                    : "OtherProgram";
                         });

// ---------------------------------------------------------------- buttons

using ButtonTest = WindowFixture;

TEST_F(ButtonTest, SoundButtonTogglesSoundAndItsIcon) {
    ASSERT_TRUE(OpenWithMedia());
    QToolButton* button = Window->AudioBtn();
    // Samples the centre pixel of the icon drawn at 44x32 and compares it with the test media's
    // sound-on and sound-off colours.
    auto iconColour = [button] {
        return button->icon().pixmap(QSize(44, 32)).toImage().pixelColor(22, 16);
    };
    EXPECT_EQ(iconColour(), TestMedia::SoundOn);
    Window->show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(Calcs().AudioOn);
    EXPECT_EQ(iconColour(), TestMedia::SoundOff);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(Calcs().AudioOn);
    EXPECT_EQ(iconColour(), TestMedia::SoundOn);
}

// The press is at (10,10) and the release far outside the button at (400,300); exactly one page
// must still be requested.
TEST_F(ButtonTest, SponsorOpensItsPageWhereverTheMouseIsReleased) {
    Window->show();
    EventCanvas* sponsor = Window->SponsorBtn();
    QTest::mousePress(sponsor, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(sponsor, Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_EQ(Urls.size(), 1);
    EXPECT_EQ(Urls.front(), Producer::WebUrl());
    EXPECT_TRUE(Messages.isEmpty());
}

// With Browser false the desktop fails to open the page, and the message text is built by
// BrowserPage::CannotOpenText from the help page under the test folder.
TEST_F(ButtonTest, SponsorPageTheDesktopCannotOpenIsNamedInAMessage) {
    Browser = false;
    Window->show();
    QTest::mouseClick(Window->SponsorBtn(), Qt::LeftButton);
    EXPECT_EQ(Urls.size(), 1);
    EXPECT_EQ(Messages,
              QStringList{BrowserPage::CannotOpenText(Folder.path() + "/Help/index.html")});
}

// A right click counts as well: each click of either button opens exactly one dialog.
TEST_F(ButtonTest, CashierOpensOneDialogPerClickPlainOrContextual) {
    Window->show();
    QTest::mouseClick(Window->CashierBtn(), Qt::LeftButton);
    EXPECT_EQ(Cashiers, 1);
    QTest::mouseClick(Window->CashierBtn(), Qt::RightButton);
    EXPECT_EQ(Cashiers, 2);
}

// Without a point the button only shows its message: the results log is unchanged and no odds bet
// is laid.
TEST_F(ButtonTest, MaxOddsOnTheComeOutOnlySaysWhyAndLaysNothing) {
    ASSERT_TRUE(OpenWithMedia());
    Messages.clear(); // the missing test sounds
    Window->show();
    Calcs().Zone(ZoneTable::PassLine).Value = 10; // a pass line bet, but no point yet
    const QString log = Window->ResultsMsg()->toPlainText();
    QTest::mouseClick(Window->MaxOddsBtn(), Qt::LeftButton);
    EXPECT_EQ(Window->ResultsMsg()->toPlainText(), log);
    EXPECT_EQ(Messages, QStringList{"No Point yet Establshed, so no Odds Bet made."});
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLineOdds).Value, 0);
}

// ---------------------------------------------------------------- money panel

TEST_F(ButtonTest, MoneyPanelShowsTheLastStatistics) {
    // Worked figures: the rail is 1000 + 100 - 125 = 975, less the 35 on the table, giving 940. Up
    // or down is 100 - 125, giving -25.
    ASSERT_TRUE(OpenWithMedia());
    Calcs().BankRoll = 1000;
    Calcs().Winnings = 100;
    Calcs().Losses = 125;
    Calcs().Zone(ZoneTable::Place4).Value = 35;
    Calcs().ShowStats();
    EXPECT_EQ(Window->ShownStatistics().RailLine, "Rail: 940");
    EXPECT_EQ(Window->ShownStatistics().UpDownLine, "Down: -25");
    EXPECT_EQ(Window->OnTableText()->text(), "On Table\n$35");

    // The panel's corner is black, and the yellow rail colour must appear in the top 25 rows while
    // magenta, for a loss, must appear below row 30.
    const QImage panel = Window->Canvas2()->grab().toImage();
    EXPECT_EQ(panel.pixelColor(1, 1), QColor(Qt::black));
    bool railColour = false;
    bool downColour = false;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            const QColor c = panel.pixelColor(x, y);
            railColour |= y < 25 && c == QColor(0xEC, 0xF4, 0x0E);
            downColour |= y > 30 && c == QColor(0xFF, 0x00, 0xFF);
        }
    }
    EXPECT_TRUE(railColour);
    EXPECT_TRUE(downColour);
}
