/*
 * Drives the cashier dialog with Qt test events and checks what its OK button, Return key, reset
 * button and three ways out do to the shared bankroll, winnings, losses and rail, and to the
 * notifier and the money panel. CashierTest builds on TableFixture, shows a CashierWin wired to a
 * RecordingNotifier, and types into the amount field key by key. Parameter tables feed the OK
 * cases and the leaving cases. The last test pins the window's size, title, default button and
 * control geometry against the form.
 */
#include "CashierWin.h"

#include "RecordingNotifier.h"
#include "TableFixture.h"
#include "TestNames.h"
#include "ZoneTable.h"

#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The shared state with the zones built and a bankroll of 1000, and a cashier on screen.
class CashierTest : public TableFixture {
protected:
    // The fixture's own setup runs first so the shared state exists before the window appears;
    // every test then starts from a visible cashier and can check that each way out hides it.
    void SetUp() override {
        TableFixture::SetUp();
        Win.show();
    }
    // Sends real key events, so the text passes through whatever input handling the field has, as
    // a player's typing would.
    void Type(const QString& text) { QTest::keyClicks(Win.AddToRailEdit(), text); }

    // Declared before Win on purpose: members are built in declaration order, so Notes already
    // exists when Win is constructed with a reference to it.
    RecordingNotifier Notes;
    CashierWin Win{Notes};
};

// One press of OK: the bankroll before, the text typed, the bankroll expected after, and whether
// the too-much message is expected.
struct PurchaseCase {
    int32_t BankRollBefore;
    const char* Typed;
    int32_t BankRollAfter;
    bool Refused;
};

class CashierPurchase : public CashierTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Every case must hide the window and leave winnings and losses at zero. A refused case shows
// exactly one message and leaves the money panel unrefreshed; an accepted one shows no message and
// refreshes it.
TEST_P(CashierPurchase, OkAddsTheAmountOrRefusesItAndCloses) {
    const PurchaseCase& c = GetParam();
    Calcs.BankRoll = c.BankRollBefore;
    Type(c.Typed);
    QTest::mouseClick(Win.OKbtn1(), Qt::LeftButton);

    EXPECT_FALSE(Win.isVisible());
    EXPECT_EQ(Calcs.BankRoll, c.BankRollAfter);
    EXPECT_EQ(Calcs.Winnings, 0);
    EXPECT_EQ(Calcs.Losses, 0);
    if (c.Refused) {
        EXPECT_EQ(Notes.Messages, QStringList{"Dude! Thats too Much Money to ask for, man."});
        EXPECT_TRUE(Screen.Stats.empty());
    } else {
        EXPECT_TRUE(Notes.Messages.isEmpty());
        ASSERT_FALSE(Screen.Stats.empty()) << "the money panel is refreshed";
        // With no bet on the table and winnings and losses at zero, the rail the panel shows is
        // just the bankroll.
        EXPECT_EQ(Calcs.Rail, c.BankRollAfter);
    }
}

// Puts the bankroll at the edge of int32_t, so an addition that would pass it must be refused
// rather than wrap.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// Traced: 1000 + 99999 = 100999 is taken while 100000 is refused, so the cutoff lies between them;
// empty and "abc" change nothing and say nothing; negatives subtract, even below zero (100 - 250 =
// -150); Max32 - 10 + 50 and -10 + -2147483648 would leave int32_t, and 14 digits do not fit in
// it, so all three are refused.
INSTANTIATE_TEST_SUITE_P(Cases, CashierPurchase,
                         ::testing::Values(PurchaseCase{1000, "99999", 100999, false},
                                           PurchaseCase{1000, "100000", 1000, true},
                                           PurchaseCase{1000, "", 1000, false},
                                           PurchaseCase{1000, "-250", 750, false},
                                           PurchaseCase{100, "-250", -150, false},
                                           PurchaseCase{1000, "abc", 1000, false},
                                           PurchaseCase{Max32 - 10, "50", Max32 - 10, true},
                                           PurchaseCase{-10, "-2147483648", -10, true},
                                           PurchaseCase{1000, "99999999999999", 1000, true}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                             // Names join the starting bankroll and the typed text through
                             // TestNames, since raw values such as "-250" or an empty string
                             // cannot stand in a gtest name as they are.
                             return "BankRoll" + TestNames::Number(info.param.BankRollBefore) +
                                    "Types" + TestNames::Value(info.param.Typed);
                         });

// OK is the default button (checked in the geometry test), so Return in the field presses it: 1000
// + 25 = 1025.
TEST_F(CashierTest, ReturnIsTheSameAsOk) {
    Type("25");
    QTest::keyClick(Win.AddToRailEdit(), Qt::Key_Return);
    EXPECT_FALSE(Win.isVisible());
    EXPECT_EQ(Calcs.BankRoll, 1025);
}

// A 40 bet with winnings 200 and losses 50 gives a rail of 1000 + 200 - 50 - 40 = 1110. The reset
// button zeroes winnings and losses and ignores the typed 500, so the bankroll stays 1000 and the
// rail drops to 1000 - 40 = 960.
TEST_F(CashierTest, ResetClearsWinningsAndLossesButNotTheTypedAmount) {
    Bet(ZoneTable::Come4, 40);
    Calcs.Winnings = 200;
    Calcs.Losses = 50;
    // Refreshes the panel so the rail reflects the values just set before it is asserted.
    Calcs.ShowStats();
    ASSERT_EQ(Calcs.Rail, 1110);
    Type("500");

    QTest::mouseClick(Win.PushButton1(), Qt::LeftButton);

    EXPECT_FALSE(Win.isVisible());
    EXPECT_EQ(Calcs.BankRoll, 1000);
    EXPECT_EQ(Calcs.Winnings, 0);
    EXPECT_EQ(Calcs.Losses, 0);
    EXPECT_EQ(Calcs.Rail, 960);
    EXPECT_EQ(Calcs.UpDown, 0);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

// Each parameter is one way of leaving the dialog without OK; all of them must hide it and apply
// nothing.
class CashierLeaving : public CashierTest,
                       public ::testing::WithParamInterface<std::function<void(CashierWin&)>> {};

// Typed text and nonzero winnings and losses are set up so that both an applied purchase and a
// reset would show; the empty Stats list proves the panel was not refreshed.
TEST_P(CashierLeaving, ChangesNothing) {
    Calcs.Winnings = 30;
    Calcs.Losses = 20;
    Type("500");
    GetParam()(Win);
    EXPECT_FALSE(Win.isVisible());
    EXPECT_EQ(Calcs.BankRoll, 1000);
    EXPECT_EQ(Calcs.Winnings, 30);
    EXPECT_EQ(Calcs.Losses, 20);
    EXPECT_TRUE(Screen.Stats.empty());
}

INSTANTIATE_TEST_SUITE_P(
    CancelEscapeOrCloseBox, CashierLeaving,
    ::testing::Values([](CashierWin& w) { QTest::mouseClick(w.CancelBtn1(), Qt::LeftButton); },
                      [](CashierWin& w) { QTest::keyClick(w.AddToRailEdit(), Qt::Key_Escape); },
                      [](CashierWin& w) { w.close(); }),
    [](const auto& info) {
        // In the order of the values above.
        return std::string(info.index == 0   ? "CancelButton"
                           : info.index == 1 ? "EscapeKey"
                                             : "CloseBox");
    });

// Positions are taken relative to the window, so the two texts inside placards are checked in
// window coordinates, and their parentage is checked separately below.
TEST_F(CashierTest, ControlsStandWhereTheFormPutsThem) {
    EXPECT_EQ(Win.size(), QSize(450, 354));
    EXPECT_EQ(Win.windowTitle(), "Velloran - Cashier");
    EXPECT_TRUE(Win.OKbtn1()->isDefault());
    const struct {
        QWidget* Control;
        QRect Where;
    } controls[] = {
        {Win.StaticText1(), {20, 48, 80, 20}},   {Win.AddToRailEdit(), {112, 48, 80, 22}},
        {Win.OKbtn1(), {112, 312, 70, 22}},      {Win.CancelBtn1(), {252, 312, 88, 22}},
        {Win.Placard1(), {216, 17, 214, 116}},   {Win.StaticText2(), {229, 25, 193, 100}},
        {Win.Placard2(), {216, 159, 214, 85}},   {Win.StaticText3(), {229, 170, 193, 68}},
        {Win.PushButton1(), {112, 173, 60, 22}},
    };
    for (const auto& c : controls) {
        // mapTo turns the control's top-left corner into window coordinates however deep it is
        // nested; with its size that gives a rectangle comparable to the form's numbers.
        const QRect where(c.Control->mapTo(&Win, QPoint(0, 0)), c.Control->size());
        EXPECT_EQ(where, c.Where) << c.Control->objectName().toStdString();
    }
    EXPECT_EQ(Win.StaticText2()->parentWidget(), Win.Placard1());
    EXPECT_EQ(Win.StaticText3()->parentWidget(), Win.Placard2());
}

} // namespace
