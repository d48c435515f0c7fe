/*
 * Checks the odds buttons and the Come odds Off/On pair on an opened table whose clock and dice
 * are scripted. Each test stakes bets through the fixture, refreshes the controls with ShowStats,
 * clicks a button with QTest and then reads the zone values, the results log, the pop-up messages
 * or the grabbed picture of the table. The Off/On cases also roll a scripted 7 to show whether the
 * Come odds are lost with their bet or handed back to the rail.
 */
#include "EventCanvas.h"
#include "FakeClock.h"
#include "ScriptedDice.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

class OddsButtonsTest : public WindowFixture {
protected:
    // Media is opened before pacing, and messages from opening are cleared so each test sees only
    // its own; the bankroll of 1000 is the base that the Off/On cases subtract their loss from.
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        Pace(Clock, Dice);
        Calcs().RollSpeed = 5;
        Calcs().BankRoll = 1000;
        Messages.clear();
    }

    // The log takes new entries at its top, so the text before the first newline is the latest
    // one.
    QString NewestLogLine() const {
        return Window->ResultsMsg()->toPlainText().section('\n', 0, 0);
    }
    // The composed table as the player sees it.
    QImage Seen() const {
        return Window->Content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    FakeClock Clock;
    ScriptedDice Dice;
};

TEST_F(OddsButtonsTest, MaxOddsClickPutsTheChipBehindThePassLine) {
    Calcs().PointEstablished = true;
    Calcs().Point = 6;
    Bet(ZoneTable::PassLine, 10);
    Calcs().ShowStats();
    Window->show();
    const QPoint chipEdge(400 - 18, 494); // inside the odds chip, away from its amount
    // The point must show bare table before the click, so a change afterwards can only come from
    // the new odds chip.
    ASSERT_EQ(Seen().pixelColor(chipEdge), TestMedia::Table);

    QTest::mouseClick(Window->MaxOddsBtn(), Qt::LeftButton);

    // $50 is five times the $10 Pass Line bet on a point of 6.
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLineOdds).Value, 50);
    EXPECT_EQ(NewestLogLine(), "Max Odds bet $50 made for Pass Line bet of $10 on Point 6");
    EXPECT_NE(Seen().pixelColor(chipEdge), TestMedia::Table);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(OddsButtonsTest, ComeOddsClickServesWhatTheRailCoversAndHidesTheButton) {
    Bet(ZoneTable::Come4, 5);  // Come 4: $15 of odds
    Bet(ZoneTable::Come5, 10); // Come 5: $40 of odds
    // With 35 on the rail, the $15 for Come 4 fits and leaves 20, too little for Come 5's $40,
    // which is refused with one message.
    Calcs().BankRoll = 35;
    Calcs().ShowStats();
    ASSERT_FALSE(Window->CBOddsBtn()->isHidden());

    QTest::mouseClick(Window->CBOddsBtn(), Qt::LeftButton);

    EXPECT_EQ(Calcs().Zone(ZoneTable::ComeOdds4).Value, 15);
    EXPECT_EQ(Calcs().Zone(ZoneTable::ComeOdds5).Value, 0);
    EXPECT_EQ(
        Messages,
        QStringList{"There is not enough money in the Rail \rto make a $40 Come Bet Odds Bet."});
    EXPECT_EQ(NewestLogLine(), "Come Bet Odds bet $15 made for Come 4 Bet of $5");
    // Hidden although the Come 5 still lacks odds: the next refresh decides again.
    EXPECT_TRUE(Window->CBOddsBtn()->isHidden());
    Calcs().ShowStats();
    EXPECT_FALSE(Window->CBOddsBtn()->isHidden());
}

struct OffOnCase {
    const char* Name;
    bool Before;
    std::vector<int> Clicks; // members clicked in order: 0 "Off", 1 "On"
    bool After;
    // 15 when the odds work and lose with the $5 bet, 5 when they are off and go back to the rail.
    int32_t Lost; // a come-out 7 against a $5 Come 6 with $10 of odds
};

class ComeOddsOffOnTest : public OddsButtonsTest,
                          public ::testing::WithParamInterface<OffOnCase> {};

TEST_P(ComeOddsOffOnTest, ThePairDecidesWhetherOddsWorkOnTheComeOut) {
    const OffOnCase& c = GetParam();
    Calcs().ComeBetOddsOn = c.Before;
    Bet(ZoneTable::Come6, 5);
    Bet(ZoneTable::ComeOdds6, 10);
    Calcs().ShowStats();
    Calcs().ComeOddsPlacardOnOff();
    Window->show();
    ASSERT_TRUE(Window->ComeOddsPlacard()->isVisible());

    // Clicks run in order, so the last member clicked decides the value.
    for (int member : c.Clicks)
        QTest::mouseClick(Window->ComeBetOddsButton(member), Qt::LeftButton);
    EXPECT_EQ(Calcs().ComeBetOddsOn, c.After);

    Dice.Rolls.push_back({3, 4});
    Window->DoRollDice();
    EXPECT_EQ(Calcs().Losses, c.Lost);
    EXPECT_EQ(Calcs().Zone(ZoneTable::ComeOdds6).Value, 0);
    EXPECT_EQ(Calcs().Rail, 1000 - c.Lost);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ComeOddsOffOnTest,
    ::testing::Values(OffOnCase{"OffThenOnOddsLoseWithTheBet", false, {0, 1}, true, 15},
                      OffOnCase{"OnThenOffOddsGoBackToTheRail", true, {1, 0}, false, 5},
                      OffOnCase{"OnAloneFromOff", false, {1}, true, 15}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
