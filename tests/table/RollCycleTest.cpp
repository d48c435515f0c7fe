#include "BrowserPage.h"
#include "DragCanvas.h"
#include "EventCanvas.h"
#include "FakeClock.h"
#include "PageOpener.h"
#include "QtPrinters.h"
#include "ScriptedDice.h"
#include "SettingsFile.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

// A clock that lets a test act inside a pause, as an event delivered mid-roll would.
class HookedClock : public FakeClock {
public:
    std::function<void()> OnYield;
    void Yield() override {
        FakeClock::Yield();
        if (OnYield)
            OnYield();
    }
};

class RollCycleTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        Pace(Clock, Dice);
        Calcs().RollSpeed = 5;
        Messages.clear();
    }

    void Roll(int32_t d1, int32_t d2) {
        Dice.Rolls.push_back({d1, d2});
        Window->DoRollDice();
    }
    QString Total(int row) const { return Window->HistoryList()->item(row, 1)->text(); }
    QString Mark(int row) const { return Window->HistoryList()->item(row, 2)->text(); }
    QStringList LogLines() const {
        return Window->ResultsMsg()->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    std::vector<int> ActiveSlots() const {
        std::vector<int> active;
        for (std::size_t i = 1; i < Calcs().Images.size(); ++i) {
            if (Calcs().Images[i].Active)
                active.push_back(static_cast<int>(i));
        }
        return active;
    }

    HookedClock Clock;
    ScriptedDice Dice;
};

const QString ComeOut = "Coming Out.\nRolling to establish Point. 7,11 Wins. 2,3,12 Loses.";

TEST_F(RollCycleTest, SmallHornBetRefusesTheRollWithoutATrace) {
    for (int32_t horn : {1, 2, 3}) {
        Bet(ZoneTable::HornBet, horn);
        const QString log = Window->ResultsMsg()->toPlainText();
        Window->DoRollDice();
        EXPECT_EQ(Window->HistoryList()->rowCount(), 0);
        EXPECT_EQ(Window->ResultsMsg()->toPlainText(), log);
        EXPECT_EQ(Window->Canvas1()->FramesShown(), 0);
    }
    EXPECT_EQ(Messages, QStringList(3, "Horn Bets require at least a $4 bet."));
    Bet(ZoneTable::HornBet, 4);
    Roll(3, 4);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 1);
}

TEST_F(RollCycleTest, ComeOutSixSetsThePointAndSlidesThePuck) {
    Roll(2, 4);
    ASSERT_EQ(Window->HistoryList()->rowCount(), 1);
    EXPECT_EQ(Total(0), "6 " + TableShared::Shared().MacLogo);
    EXPECT_EQ(Mark(0), "Point");
    // 44 dice frames, then the ON puck's 51 frames from x 828 down to 428.
    EXPECT_EQ(Window->Canvas1()->FramesShown(), 44 + 51);
    EXPECT_EQ(Window->Canvas1()->LastFrame(), (FlightPath::Frame{428, 82, 0}));
    EXPECT_EQ(ActiveSlots(), std::vector<int>{4});
    EXPECT_TRUE(Calcs().Images[0].Active);
    EXPECT_EQ(Window->StatusMsg()->text(), "Rolling for Point of 6");
    EXPECT_EQ(LogLines().mid(0, 2), (QStringList{"Point of 6 Established", "Shooter Rolled a 6"}));
}

TEST_F(RollCycleTest, MadePointAndSevenOutMarkTheRowAndReturnToTheComeOut) {
    Bet(ZoneTable::PassLine, 10);
    Roll(4, 4); // point 8
    Roll(5, 3); // made
    EXPECT_EQ(Mark(0), "PointMade");
    EXPECT_EQ(ActiveSlots(), std::vector<int>{1});
    EXPECT_EQ(Window->StatusMsg()->text(), ComeOut);
    EXPECT_EQ(Calcs().PointsMade, 1);

    Roll(1, 3); // point 4
    Roll(6, 5); // nothing
    EXPECT_EQ(Mark(0), "");
    EXPECT_EQ(Window->StatusMsg()->text(), "Rolling for Point of 4");
    Roll(3, 4); // seven out
    EXPECT_EQ(Mark(0), "SevenOut");
    EXPECT_EQ(ActiveSlots(), std::vector<int>{1});
    EXPECT_EQ(Window->StatusMsg()->text(), ComeOut);
    EXPECT_EQ(Calcs().SevensOut, 1);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 5);
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 0); // the pass line lost with the seven
}

TEST_F(RollCycleTest, ReturnsFlyBeforeTheComeBetMovesOntoTheSameNumber) {
    Roll(4, 4);                 // point 8
    Bet(ZoneTable::Come6, 5);   // a come bet already on the 6
    Bet(ZoneTable::ComeBox, 5); // and a new one in the come box
    Window->Canvas1();
    Roll(2, 4); // the 6 wins: its flat bet goes home, the new come bet lands on the 6
    EXPECT_EQ(Calcs().Zone(ZoneTable::ComeBox).Value, 0);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Come6).Value, 5);
    const QStringList log = LogLines();
    EXPECT_EQ(log.first(), "Come Bet moved to Point 6");
}

TEST_F(RollCycleTest, DiceFlightPausesTwoUnitsPerFrameExceptAtFullSpeed) {
    Calcs().RollSpeed = 5;
    Window->Canvas1()->RollDices();
    // 44 frames: 40 ticks of pause before each, and one yield after drawing it.
    EXPECT_EQ(Clock.Yields, 44 * 41);
    EXPECT_FALSE(Calcs().Images[0].Active);
    EXPECT_EQ(Window->Canvas1()->LastFrame(), (FlightPath::Frame{230, 252, 4}));
    Clock.Yields = 0;
    Calcs().RollSpeed = 10;
    Window->Canvas1()->RollDices();
    EXPECT_EQ(Clock.Yields, 44);
}

TEST_F(RollCycleTest, KeysAndTheButtonRollButOtherKeysDoNot) {
    Dice.Rolls = {{1, 1}, {2, 2}, {3, 3}, {1, 2}};
    QTest::keyClick(Window.get(), Qt::Key_Return);
    QTest::keyClick(Window.get(), Qt::Key_Space);
    QTest::keyClick(Window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(Window.get(), Qt::Key_A);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 3);
    QTest::mouseClick(Window->RollDiceBtn(), Qt::LeftButton);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 4);
}

TEST_F(RollCycleTest, RollKeysRollEvenWhileAnAmountFieldHasTheFocus) {
    Dice.Rolls = {{1, 1}, {2, 2}};
    QTest::keyClick(Window->PAmt1TF(), Qt::Key_Space);
    QTest::keyClick(Window->PAmt3TF(), Qt::Key_Return);
    EXPECT_EQ(Window->HistoryList()->rowCount(), 2);
    EXPECT_EQ(Window->PAmt1TF()->text(), "10");
    QTest::keyClick(Window->PAmt1TF(), Qt::Key_5);
    EXPECT_EQ(Window->PAmt1TF()->text(), "105");
}

TEST_F(RollCycleTest, AKeyDeliveredDuringTheDiceFlightIsDropped) {
    Bet(ZoneTable::PassLine, 10);
    Dice.Rolls = {{3, 4}, {5, 6}};
    bool posted = false;
    Clock.OnYield = [&] {
        if (!posted) {
            posted = true;
            QCoreApplication::postEvent(
                Window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Window->DoRollDice();
    QCoreApplication::processEvents();
    Clock.OnYield = nullptr;
    EXPECT_EQ(Window->HistoryList()->rowCount(), 1);
    EXPECT_FALSE(LogLines().contains("Shooter Rolled a 11"));
}

// Input as the window system hands it over: every event carries the time it was made, in
// milliseconds of a clock that runs with the pacing clock here. Input made during a roll is
// held back until the roll ends, so it is handed over late, in the order it was made.
class TimedInputTest : public RollCycleTest {
protected:
    static constexpr uint64_t Start = 10'000; // when the player first presses the key

    // Hands an event over: when it is later than the clock, the player's time has passed.
    void HandOver(QObject* to, QInputEvent& event, uint64_t madeMs) {
        event.setTimestamp(madeMs);
        Clock.Now = std::max(Clock.Now, static_cast<double>(madeMs) * 1000.0);
        QCoreApplication::sendEvent(to, &event);
    }
    void Key(QEvent::Type type, uint64_t madeMs, bool repeat = false, QObject* to = nullptr) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        HandOver(to ? to : Window.get(), key, madeMs);
    }
    void Click(uint64_t madeMs) {
        const QPointF at(10, 10);
        QMouseEvent down(QEvent::MouseButtonPress, at, Window->RollDiceBtn()->mapToGlobal(at),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        HandOver(Window->RollDiceBtn(), down, madeMs);
        QMouseEvent up(QEvent::MouseButtonRelease, at, Window->RollDiceBtn()->mapToGlobal(at),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        HandOver(Window->RollDiceBtn(), up, madeMs + 60);
    }
    uint64_t NowMs() const { return static_cast<uint64_t>(Clock.Now / 1000.0); }
    int Rows() const { return Window->HistoryList()->rowCount(); }
};

struct HeldKeyCase {
    const char* Name;
    uint64_t HoldMs;
    bool RepeatsFlagged; // whether the toolkit marked the repeats as such
    bool IntoAnAmountField;
};

class HeldKeyTest : public TimedInputTest, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKeyTest, AHeldSpaceRollsOnceAndNothingMovesAfterTheRelease) {
    const HeldKeyCase c = GetParam();
    QObject* to = c.IntoAnAmountField ? static_cast<QObject*>(Window->PAmt1TF()) : nullptr;
    Dice.Rolls = {{3, 4}, {5, 6}, {2, 2}};
    Key(QEvent::KeyPress, Start, false, to);
    ASSERT_EQ(Rows(), 1);
    ASSERT_GT(NowMs(), Start + 1000); // the roll outlasted a one-second hold
    // The keyboard repeats the key as release-and-press pairs of one time from half a second
    // on. What was made during the roll comes after it; what was made later comes at once.
    for (uint64_t t = Start + 500; t < Start + c.HoldMs; t += 40) {
        Key(QEvent::KeyRelease, t, c.RepeatsFlagged, to);
        Key(QEvent::KeyPress, t, c.RepeatsFlagged, to);
    }
    Key(QEvent::KeyRelease, Start + c.HoldMs, false, to);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Window->PAmt1TF()->text(), "10");
    // A press made after the release rolls again.
    Key(QEvent::KeyPress, NowMs() + 200, false, to);
    EXPECT_EQ(Rows(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, HeldKeyTest,
    ::testing::Values(HeldKeyCase{"OneSecondRepeatsUnflagged", 1000, false, false},
                      HeldKeyCase{"OneSecondRepeatsFlagged", 1000, true, false},
                      HeldKeyCase{"OneSecondIntoAnAmountField", 1000, false, true},
                      HeldKeyCase{"PastTheRollRepeatsUnflagged", 4000, false, false},
                      HeldKeyCase{"PastTheRollIntoAnAmountField", 4000, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TimedInputTest, PressesAndClicksMadeDuringARollAreDroppedWhenTheyArrive) {
    Dice.Rolls = {{3, 4}, {5, 6}, {2, 2}};
    Key(QEvent::KeyPress, Start);
    Key(QEvent::KeyRelease, Start + 80);
    ASSERT_EQ(Rows(), 1);
    const uint64_t rollEnd = NowMs();
    for (uint64_t t = Start + 200; t < rollEnd; t += 200) {
        Key(QEvent::KeyPress, t);
        Key(QEvent::KeyRelease, t + 80);
    }
    Click(rollEnd - 100);
    EXPECT_EQ(Rows(), 1);
    Click(rollEnd + 300);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(TimedInputTest, TheCloseBoxAfterThirtyPressesClosesRightAfterTheFirstRoll) {
    Bet(ZoneTable::PassLine, 10);
    Dice.Rolls = {{3, 4}, {5, 6}};
    Window->show();
    Key(QEvent::KeyPress, Start);
    ASSERT_EQ(Rows(), 1);
    // Thirty presses in two seconds, then the close box, all made while the first roll ran.
    for (uint64_t i = 1; i < 30; ++i) {
        auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        press->setTimestamp(Start + 66 * i);
        QCoreApplication::postEvent(Window.get(), press);
    }
    QCoreApplication::postEvent(Window->windowHandle(), new QCloseEvent());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Calcs().Winnings, 10);
}

TEST_F(RollCycleTest, APageTheDesktopFailsDuringARollIsNamedOnlyOnceTheRollHasEnded) {
    // The desktop's answer comes later, from the event loop: here in the middle of the flight.
    PageOpener::Failed failLater;
    WindowServices::Current().OpenUrl = [&](const QUrl&, PageOpener::Failed failed) {
        failLater = std::move(failed);
    };
    Window->show();
    QTest::mouseClick(Window->SponsorBtn(), Qt::LeftButton);
    ASSERT_TRUE(failLater);
    qsizetype shownDuringRoll = 0;
    Clock.OnYield = [&] {
        if (failLater)
            std::exchange(failLater, {})();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        shownDuringRoll = std::max(shownDuringRoll, Messages.size());
    };
    Roll(3, 4);
    Clock.OnYield = nullptr;
    EXPECT_FALSE(failLater);
    EXPECT_EQ(shownDuringRoll, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages.isEmpty(); }));
    EXPECT_EQ(Messages,
              QStringList{BrowserPage::CannotOpenText(Folder.path() + "/Help/index.html")});
}

TEST_F(RollCycleTest, ACloseDuringTheRollSavesOnlyOnceEveryBetIsSettled) {
    Bet(ZoneTable::PassLine, 10);
    Dice.Rolls = {{3, 4}, {5, 6}}; // the pass line wins $10 on the come-out 7
    Window->show();
    bool asked = false;
    Clock.OnYield = [&] {
        if (!asked) {
            asked = true;
            // A roll key, then the close box, while the dice fly.
            QCoreApplication::postEvent(
                Window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
            QCoreApplication::postEvent(Window->windowHandle(), new QCloseEvent());
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Window->DoRollDice();
    Clock.OnYield = nullptr;
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Calcs().Winnings, 10);
    QFile f(SettingsFile::FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<Winnings>10</Winnings>"));
    // The table closes instead of rolling the key that came in before the close.
    EXPECT_EQ(Window->HistoryList()->rowCount(), 1);
}

} // namespace
