/*
 * Checks the main window's controls against a table of expected names, places, sizes, visibility,
 * captions, tooltips and fonts, one parameterized case per row. Further tests cover the window's
 * fixed size, which controls take the focus, the come-odds placard and its pair, the history
 * columns, the order and keys of the menu bar, menu handlers, and the edit items acting on a
 * focused field. Every test gets its window from WindowFixture.
 */
#include "MenuBar1.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// One expected control. Left and Top are in the coordinates of the window's content widget, not of
// the widget's own parent.
struct ControlCase {
    const char* Name;
    int Index; // member of the come-odds pair, else -1
    int Left, Top, Width, Height;
    bool Visible;
    const char* Caption; // nullptr: no caption to check
    const char* Tip;
    int TextSize; // 0: shows no text
    bool Bold;
};

const char* const AmountTip = "Enter any Number to change. Drag & Drop Gold Coin as a Bet.";
const char* const OddsTip = "Come Bets Odds can be On (Working) or Off on the Come Out Roll.";

// The two come-odds rows share a name and differ only in Index; the name generator appends that
// index, giving the cases ComeBetOddsButton1 and ComeBetOddsButton0. CBOddsBtn is the only row
// expected hidden.
const ControlCase Controls[] = {
    {"Canvas1", -1, 0, 0, 894, 570, true, nullptr, "", 0, false},
    {"ResultsMsg", -1, 474, 634, 258, 72, true, nullptr, "", 12, false},
    {"HistoryList", -1, 906, 46, 84, 454, true, nullptr,
     "Made Points show Green.\nSeven Outs show Red.", 12, false},
    {"StatusMsg", -1, 302, 636, 148, 70, true, "", "", 12, true},
    {"OnTableText", -1, 214, 626, 60, 35, true, "On Table", "", 12, true},
    {"PAmt1TF", -1, 638, 577, 34, 24, true, "", AmountTip, 14, false},
    {"PAmt2TF", -1, 690, 577, 34, 24, true, "", AmountTip, 14, false},
    {"PAmt3TF", -1, 742, 577, 34, 24, true, "", AmountTip, 14, false},
    {"PAmt4TF", -1, 794, 577, 34, 24, true, "", AmountTip, 14, false},
    {"PAmt5TF", -1, 846, 577, 34, 24, true, "", AmountTip, 14, false},
    {"Canvas2", -1, 871, 637, 112, 68, true, nullptr, "", 0, false},
    {"AudioBtn", -1, 180, 676, 52, 40, true, "", "Click to toggle Sound On or Off.", 12, false},
    {"ComeOddsPlacard", -1, 900, 532, 94, 67, true, nullptr, "", 0, false},
    {"ComeBetOddsButton", 1, 917, 574, 33, 20, true, "On", OddsTip, 10, false},
    {"ComeBetOddsButton", 0, 917, 554, 35, 20, true, "Off", OddsTip, 10, false},
    {"StaticText3", -1, 904, 534, 86, 20, true, "Come Bet Odds", "", 10, true},
    {"RollDiceBtn", -1, 522, 574, 94, 34, true, nullptr, "", 0, false},
    {"SponsorBtn", -1, 10, 679, 148, 36, true, nullptr, "", 0, false},
    {"CashierBtn", -1, 10, 626, 76, 28, true, "Cashier",
     "Click me to add money to your Rail Bankroll.", 12, true},
    {"Preset1Btn", -1, 6, 578, 88, 22, true, "Pass Line", "Right-Click to setup Pass Line Amount.",
     13, false},
    {"Preset2Btn", -1, 102, 577, 86, 22, true, "Dont Pass",
     "Right-Click to setup Dont Pass Amount.", 13, false},
    {"Preset3Btn", -1, 194, 578, 52, 22, true, "Place",
     "Right-Click to setup Place number bet Amounts.", 13, false},
    {"Preset5Btn", -1, 344, 578, 74, 22, true, "One Roll",
     "Right-Click to setup One Rolls Amounts.", 13, false},
    {"Preset4Btn", -1, 254, 578, 84, 22, true, "Hardways", "Right-Click to setup Hardway Amounts.",
     13, false},
    {"MaxOddsBtn", -1, 426, 578, 84, 22, true, "Max Odds", "Click for Maximum House Odds.", 13,
     false},
    {"PointsMadeText", -1, 806, 637, 29, 24, true, "", "", 18, true},
    {"SevensOutText", -1, 806, 676, 29, 24, true, "", "", 18, true},
    {"CBOddsBtn", -1, 102, 626, 100, 46, false, nullptr, "See Preferences for setup", 0, false},
};

class ControlTest : public WindowFixture, public ::testing::WithParamInterface<ControlCase> {
protected:
    // Both members of the come-odds pair carry the same object name, so findChild could not say
    // which one it returns; an index goes through the window's own accessor instead.
    QWidget* Find(const ControlCase& c) {
        if (c.Index >= 0)
            return Window->ComeBetOddsButton(c.Index);
        return Window->Content()->findChild<QWidget*>(c.Name);
    }
};

// Tries a label, then a line edit, then any button. Other widgets give "<no caption>", which
// matches no caption in the table, so a row that names a caption for such a widget fails.
QString CaptionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return "<no caption>";
}

} // namespace

TEST_P(ControlTest, IsNamedPlacedCaptionedAndTooltipped) {
    const ControlCase& c = GetParam();
    QWidget* w = Find(c);
    ASSERT_NE(w, nullptr) << c.Name;
    EXPECT_EQ(w->objectName(), c.Name);
    // Window coordinates, also for the three controls inside the placard.
    const QPoint topLeft = w->mapTo(Window->Content(), QPoint(0, 0));
    // Place and size are compared in one rectangle, so a failure prints both at once.
    EXPECT_EQ(QRect(topLeft, w->size()), QRect(c.Left, c.Top, c.Width, c.Height)) << c.Name;
    // isVisibleTo looks only at the widget's own hidden flag and at its ancestors up to the
    // content widget, so it works even though this test never shows the window.
    EXPECT_EQ(w->isVisibleTo(Window->Content()), c.Visible) << c.Name;
    if (c.Caption) {
        EXPECT_EQ(CaptionOf(w), c.Caption) << c.Name;
    }
    EXPECT_EQ(w->toolTip(), c.Tip) << c.Name;
    // A TextSize of 0 skips the font checks. A font set in points reports a pixelSize of -1 and
    // fails here.
    if (c.TextSize > 0) {
        EXPECT_EQ(w->font().pixelSize(), c.TextSize) << c.Name;
        EXPECT_EQ(w->font().bold(), c.Bold) << c.Name;
    }
}

// Test names may hold letters, digits and underscores only. The appended index keeps the two pair
// rows apart, since without it both would be named ComeBetOddsButton.
INSTANTIATE_TEST_SUITE_P(EveryControl, ControlTest, ::testing::ValuesIn(Controls),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.Name) +
                                    (info.param.Index >= 0 ? std::to_string(info.param.Index)
                                                           : std::string());
                         });

using WindowShapeTest = WindowFixture;

TEST_F(WindowShapeTest, HasOneFixedSizeAndItsTitle) {
    EXPECT_EQ(Window->windowTitle(), QString::fromUtf8("Velloran\u00AE v1.4a"));
    Window->show();
    EXPECT_EQ(Window->Content()->size(), QSize(1000, 720));
    EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
    // The minimum and maximum sizes being equal means the window cannot be resized, and the
    // missing maximize hint removes that button.
    EXPECT_FALSE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowShapeTest, OnlyTheAmountFieldsTakeTheFocusInTheirOrder) {
    for (const ControlCase& c : Controls) {
        QWidget* w = c.Index >= 0 ? Window->ComeBetOddsButton(c.Index)
                                  : Window->Content()->findChild<QWidget*>(c.Name);
        const bool field = QString(c.Name).startsWith("PAmt");
        // Each control except the five amount fields must refuse tab focus, and each field must
        // accept it.
        EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, field) << c.Name;
    }
    // For n from 1 to 4, field n must lead to field n+1; for example, n = 4 checks that field 4
    // leads to field 5. What follows field 5 is not checked.
    for (int n = 1; n < 5; ++n)
        EXPECT_EQ(Window->PAmtTF(n)->nextInFocusChain(), Window->PAmtTF(n + 1));
}

TEST_F(WindowShapeTest, HidingThePlacardHidesThePairAndItsCaption) {
    Window->show();
    // A child counts as visible only while all its ancestors are, so hiding the placard alone must
    // hide the pair and its caption.
    Window->ComeOddsPlacard()->hide();
    EXPECT_FALSE(Window->ComeBetOddsButton(0)->isVisible());
    EXPECT_FALSE(Window->ComeBetOddsButton(1)->isVisible());
    EXPECT_FALSE(Window->StaticText3()->isVisible());
    Window->ComeOddsPlacard()->show();
    EXPECT_TRUE(Window->ComeBetOddsButton(0)->isVisible());
    EXPECT_TRUE(Window->StaticText3()->isVisible());
    // Neither member is chosen until the rules show the placard with a choice.
    EXPECT_FALSE(Window->ComeBetOddsButton(0)->isChecked());
    EXPECT_FALSE(Window->ComeBetOddsButton(1)->isChecked());
}

TEST_F(WindowShapeTest, PlacardFollowsTheRulesChoice) {
    // true checks member 1, the "On" button, and false checks member 0, "Off", matching their
    // captions in Controls.
    Window->SelectComeBetOdds(true);
    EXPECT_TRUE(Window->ComeBetOddsButton(1)->isChecked());
    EXPECT_FALSE(Window->ComeBetOddsButton(0)->isChecked());
    Window->SelectComeBetOdds(false);
    EXPECT_FALSE(Window->ComeBetOddsButton(1)->isChecked());
    EXPECT_TRUE(Window->ComeBetOddsButton(0)->isChecked());
}

TEST_F(WindowShapeTest, HistoryHasTwoVisibleColumnsAndAHiddenMark) {
    QTableWidget* list = Window->HistoryList();
    EXPECT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->columnWidth(0), 32);
    // Wider only when a total with its point mark needs more at the list's font.
    EXPECT_GE(list->columnWidth(1), 32);
    // A width of 0 keeps the mark column out of sight while it still holds a value for each row.
    EXPECT_EQ(list->columnWidth(2), 0);
    // A row is added first so that rowHeight(0) has a row to measure.
    Window->AddHistoryRow(QImage(), "8");
    EXPECT_EQ(list->rowHeight(0), 18);
}

// ---------------------------------------------------------------- the menu bar

namespace {

struct MenuCase {
    const char* Name;
    const char* Text;
    QKeySequence::StandardKey Shortcut;
    bool Separator;
};

// Listed in the order the bar shows them: each top-level menu, followed by its items. Separators
// have empty texts, and those texts are not checked.
const MenuCase MenuItems[] = {
    {"EditMenu", "&Edit", QKeySequence::UnknownKey, false},
    {"EditUndo", "&Undo", QKeySequence::Undo, false},
    {"UntitledMenu1", "", QKeySequence::UnknownKey, true},
    {"EditCut", "Cu&t", QKeySequence::Cut, false},
    {"EditCopy", "&Copy", QKeySequence::Copy, false},
    {"EditPaste", "&Paste", QKeySequence::Paste, false},
    {"EditClear", "&Delete", QKeySequence::UnknownKey, false},
    {"UntitledMenu0", "", QKeySequence::UnknownKey, true},
    {"EditSelectAll", "Select &All", QKeySequence::SelectAll, false},
    {"EditAbout", "About Velloran", QKeySequence::UnknownKey, false},
    {"PreferencesItem", "Preferences", QKeySequence::UnknownKey, false},
    {"HelpMenu", "Help", QKeySequence::UnknownKey, false},
    {"HelpMenuItem1", "Velloran Help", QKeySequence::UnknownKey, false},
};

} // namespace

TEST_F(WindowShapeTest, MenuItemsHaveTheirNamesTextsAndKeysInOrder) {
    MenuBar1* bar = MenuBar1::Get();
    EXPECT_EQ(Window->menuBar(), bar);
    QStringList order;
    // Flattens the bar into the same order as MenuItems, top-level entry first and then its items,
    // so a moved item fails the final comparison.
    for (QAction* top : bar->actions()) {
        order << top->objectName();
        if (top->menu()) {
            for (QAction* item : top->menu()->actions())
                order << item->objectName();
        }
    }
    QStringList expected;
    for (const MenuCase& c : MenuItems) {
        expected << c.Name;
        QAction* item = bar->Item(c.Name);
        ASSERT_NE(item, nullptr) << c.Name;
        EXPECT_EQ(item->isSeparator(), c.Separator) << c.Name;
        if (!c.Separator) {
            EXPECT_EQ(item->text(), c.Text) << c.Name;
        }
        // UnknownKey makes an empty key sequence, so an item without a key in the table must have
        // no shortcut at all.
        EXPECT_EQ(item->shortcut(), QKeySequence(c.Shortcut)) << c.Name;
    }
    EXPECT_EQ(order, expected);
    // The window's accessors must give back the bar's own actions, so triggering through either
    // one runs the same handler.
    EXPECT_EQ(Window->EditAbout(), bar->Item("EditAbout"));
    EXPECT_EQ(Window->HelpMenuItem1(), bar->Item("HelpMenuItem1"));
}

TEST_F(WindowShapeTest, ChosenItemRunsTheCommandBoundToItsName) {
    int about = 0;
    MenuBar1::AddMenuHandler("EditAbout", [&about] {
        ++about;
        return true;
    });
    Window->EditAbout()->trigger();
    Window->EditAbout()->trigger();
    EXPECT_EQ(about, 2);
    // The handler holds about by reference, so it must not stay registered after this test ends.
    // The third trigger shows that once the handlers are cleared, the item runs nothing.
    MenuBar1::ClearMenuHandlers();
    Window->EditAbout()->trigger();
    EXPECT_EQ(about, 2);
}

TEST_F(WindowShapeTest, EditItemsActOnTheFocusedField) {
    Window->show();
    // Focus only goes to a widget in the active window, so the window is shown and made active
    // before setFocus.
    QApplication::setActiveWindow(Window.get());
    QLineEdit* field = Window->PAmt2TF();
    field->setText("123");
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    // With no selection left over from setText, the selection that follows can only come from
    // Select All. Cut then empties the field, and Undo brings the 123 back.
    field->deselect();
    Window->EditSelectAll()->trigger();
    EXPECT_EQ(field->selectedText(), "123");
    Window->EditCut()->trigger();
    EXPECT_EQ(field->text(), "");
    Window->EditUndo()->trigger();
    EXPECT_EQ(field->text(), "123");
}
