/*
 * Clicks the canvas of an opened table holding a $10 pass line bet and $20 odds with a point on,
 * and checks which clicks take the odds down: each case gives a spot, a button, modifiers and
 * whether the odds come off. A second test clicks the pass line itself with a point on and expects
 * the rules' refusal message with the bet kept.
 */
#include "HandFixture.h"
#include "ZoneTable.h"

#include <string>

namespace {

struct ClickCase {
    const char* Name;
    QPoint At;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    // True when the click should remove the $20 odds and log their removal.
    bool TakenDown;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.Name;
}

class TakeDownClickTest : public HandFixture, public ::testing::WithParamInterface<ClickCase> {};

// The pass line odds reach down to y 510, the row just above the rail chips.
TEST_P(TakeDownClickTest, PlainClicksJustAboveTheRailTakeNothingDown) {
    const ClickCase& c = GetParam();
    PointOn(6);
    Bet(ZoneTable::PassLine, 10);
    Bet(ZoneTable::PassLineOdds, 20);
    // A press and release at one spot, so no chip may stay in hand afterwards.
    QTest::mouseClick(&Canvas(), c.Button, c.Modifiers, c.At);
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLineOdds).Value, c.TakenDown ? 0 : 20);
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 10);
    EXPECT_EQ(NewestLine() == "Removed $20 Pass Line Odds Bet", c.TakenDown);
    EXPECT_EQ(Canvas().ChipInHand(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TakeDownClickTest,
    ::testing::Values(
        ClickCase{"PlainAt509", {400, 509}, Qt::LeftButton, {}, true},
        ClickCase{"PlainAt510", {400, 510}, Qt::LeftButton, {}, false},
        ClickCase{"RightAt510", {400, 510}, Qt::RightButton, {}, true},
        ClickCase{"CtrlLeftAt510", {400, 510}, Qt::LeftButton, Qt::ControlModifier, true},
        ClickCase{"RightOnTheRailBetweenChips", {362, 540}, Qt::RightButton, {}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

using TakeDownRefusalTest = HandFixture;

TEST_F(TakeDownRefusalTest, APassLineClickWithAPointOnIsRefusedByTheRules) {
    PointOn(8);
    Bet(ZoneTable::PassLine, 10);
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, {400, 452});
    EXPECT_EQ(Messages,
              QStringList{"You cannot Take Down a Pass Line Bet once the Point is Establshed."});
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 10);
}

} // namespace
