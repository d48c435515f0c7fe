/*
 * Checks that the game preferences dialog opens on the stored table options, writes them back only
 * on OK, and leaves them untouched on Cancel, Escape or the close box. OptionsTest resets the
 * shared CalcsModule before and after each test, and Store and Stored copy the six options between
 * it and an Options value, so a whole set can be compared at once. Buttons are pressed and fields
 * retyped with Qt test events. The last tests pin the form's geometry, the field length and slider
 * range, and that each radio caption fits its button.
 */
#include "OptionsWin.h"

#include "CalcsModule.h"
#include "TestNames.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

// The table options as the dialog reads and writes them.
struct Options {
    int32_t RollSpeed = 5;
    bool StdOdds = true;
    int32_t FreeOddsLimit = 0;
    int32_t ComeBetOddsX = 0;
    bool PutBuyAuto = true;
    bool ComeOutDropPlace = true;
    // The defaulted comparison checks all six fields memberwise, which is what EXPECT_EQ on two
    // Options uses.
    bool operator==(const Options&) const = default;
};

// Found by gtest through argument-dependent lookup, so a failed comparison prints the six options
// by name instead of raw bytes.
void PrintTo(const Options& o, std::ostream* os) {
    *os << "{speed " << o.RollSpeed << ", std " << o.StdOdds << ", limit " << o.FreeOddsLimit
        << ", come x " << o.ComeBetOddsX << ", buy " << o.PutBuyAuto << ", drop "
        << o.ComeOutDropPlace << "}";
}

class OptionsTest : public ::testing::Test {
protected:
    // The module is reached through Shared() and outlives each test, so it is reset on both sides
    // to keep one test's options from reaching the next.
    void SetUp() override { Calcs.ResetToStart(); }
    void TearDown() override { Calcs.ResetToStart(); }

    void Store(const Options& o) {
        Calcs.RollSpeed = o.RollSpeed;
        Calcs.StdOdds = o.StdOdds;
        Calcs.FreeOddsLimit = o.FreeOddsLimit;
        Calcs.ComeBetOddsX = o.ComeBetOddsX;
        Calcs.PutBuyAuto = o.PutBuyAuto;
        Calcs.ComeOutDropPlace = o.ComeOutDropPlace;
    }
    Options Stored() const {
        return {Calcs.RollSpeed,    Calcs.StdOdds,    Calcs.FreeOddsLimit,
                Calcs.ComeBetOddsX, Calcs.PutBuyAuto, Calcs.ComeOutDropPlace};
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Selecting all and pressing Backspace empties the field first; keyClicks alone would add to
    // the text already there.
    static void Retype(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // A reference, so Store and Stored act on the same object the dialog reads and writes.
    CalcsModule& Calcs = CalcsModule::Shared();
};

// The expected slider value, field text and checked member of each button group for one stored
// set; -1 means no member is checked.
struct OpenCase {
    Options Stored;
    int Slider;
    const char* Field;
    int FreeOdds; // checked member, -1 for none
    int ComeOdds;
    int PutBuy;
    int ComeOut;
};

class OptionsOpening : public OptionsTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OptionsOpening, SelectsTheMembersOfTheStoredOptions) {
    const OpenCase& c = GetParam();
    Store(c.Stored);
    OptionsWin win;
    EXPECT_EQ(win.Slider1()->value(), c.Slider);
    EXPECT_EQ(win.DiceRollSpeed()->text(), c.Field);
    EXPECT_EQ(win.FreeOddsLimitGroup()->checkedId(), c.FreeOdds);
    EXPECT_EQ(win.AutoComeBetOptionsGroup()->checkedId(), c.ComeOdds);
    EXPECT_EQ(win.PutBuyGroup()->checkedId(), c.PutBuy);
    EXPECT_EQ(win.ComeOutGroup()->checkedId(), c.ComeOut);
}

// Traced: standard odds check free-odds member 0 whatever the limit; otherwise a limit of 5, 20 or
// 100 checks member 1, 2 or 3, and 10 or 0 checks none. Come odds 0, 1 and 2 pick members 0 to 2,
// while 7 and -1 fall back to 0. True put/buy and drop-place pick member 0, false member 1. The
// slider clamps 12 to 10 and 0 to 1, but the field shows the stored number as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsOpening,
    ::testing::Values(OpenCase{{7, true, 20, 0, true, true}, 7, "7", 0, 0, 0, 0},
                      OpenCase{{5, false, 5, 1, false, false}, 5, "5", 1, 1, 1, 1},
                      OpenCase{{5, false, 20, 2, true, false}, 5, "5", 2, 2, 0, 1},
                      OpenCase{{1, false, 100, 7, false, true}, 1, "1", 3, 0, 1, 0},
                      OpenCase{{10, false, 10, -1, true, true}, 10, "10", -1, 0, 0, 0},
                      OpenCase{{12, false, 0, 0, true, true}, 10, "12", -1, 0, 0, 0},
                      OpenCase{{0, true, 0, 0, true, true}, 1, "0", 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<OpenCase>& info) {
        // With standard odds the limit has no member of its own, so it is left out of the name;
        // the other fields keep the names distinct.
        const Options& o = info.param.Stored;
        return "Speed" + TestNames::Number(o.RollSpeed) +
               (o.StdOdds ? std::string("StandardOdds")
                          : "FreeOddsLimit" + TestNames::Number(o.FreeOddsLimit)) +
               "ComeOddsX" + TestNames::Number(o.ComeBetOddsX);
    });

// Member 3 stores free odds with a limit of 100, come member 2 stores 2, the second put/buy and
// come-out buttons store false, and the slider's 9 is stored as the speed.
TEST_F(OptionsTest, OkWritesEveryChoice) {
    OptionsWin win;
    win.show();
    Click(win.FreeOddsLimitButton(3));
    Click(win.AutoComeBetOptionsButton(2));
    Click(win.PutBuyButton(1));
    Click(win.ComeOutRadio(1));
    win.Slider1()->setValue(9);
    EXPECT_EQ(win.DiceRollSpeed()->text(), "9");

    Click(win.OKBtn1());

    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(Stored(), (Options{9, false, 100, 2, false, false}));
}

// Return presses the default OK. A limit of 10 has no member, so no member is checked, and OK must
// keep the stored 10 instead of writing one.
TEST_F(OptionsTest, OkWithoutAFreeOddsMemberKeepsTheLimit) {
    Store({5, false, 10, 0, true, true});
    OptionsWin win;
    win.show();
    QTest::keyClick(&win, Qt::Key_Return);
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(Stored(), (Options{5, false, 10, 0, true, true}));
}

// Member 0 turns standard odds on but keeps the free limit of 20 underneath it.
TEST_F(OptionsTest, StandardOddsKeepTheFreeLimitBehindThem) {
    Store({5, false, 20, 0, true, true});
    OptionsWin win;
    win.show();
    Click(win.FreeOddsLimitButton(0));
    Click(win.OKBtn1());
    EXPECT_TRUE(Calcs.StdOdds);
    EXPECT_EQ(Calcs.FreeOddsLimit, 20);
}

// The inner block destroys the first window before the second opens, so the second reads only what
// OK stored. For members 1 to 3 the caption must match the multiple now stored.
TEST_F(OptionsTest, EachFreeOddsMemberOpensAgainOnItself) {
    for (int member = 0; member < 4; ++member) {
        {
            OptionsWin win;
            Click(win.FreeOddsLimitButton(member));
            Click(win.OKBtn1());
        }
        OptionsWin again;
        EXPECT_EQ(again.FreeOddsLimitGroup()->checkedId(), member);
        if (member > 0) {
            EXPECT_EQ(QString("%1X Odds - All Numbers").arg(Calcs.FreeOddsLimit),
                      again.FreeOddsLimitButton(member)->text())
                << "the caption tells the multiple";
        }
    }
}

// Each parameter is one way of leaving the dialog without OK.
class OptionsLeaving : public OptionsTest,
                       public ::testing::WithParamInterface<std::function<void(OptionsWin&)>> {};

// Every control is changed before leaving. Afterwards the store must be unchanged, and a new
// dialog must still show speed 3 and member 1 (limit 5), so nothing the next dialog reads was
// touched.
TEST_P(OptionsLeaving, WritesNothing) {
    const Options before{3, false, 5, 1, false, true};
    Store(before);
    OptionsWin win;
    win.show();
    Click(win.FreeOddsLimitButton(0));
    Click(win.AutoComeBetOptionsButton(2));
    Click(win.PutBuyButton(0));
    Click(win.ComeOutRadio(1));
    Retype(win.DiceRollSpeed(), "8");
    GetParam()(win);
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(Stored(), before);

    OptionsWin next;
    EXPECT_EQ(next.Slider1()->value(), 3);
    EXPECT_EQ(next.FreeOddsLimitGroup()->checkedId(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    CancelEscapeOrCloseBox, OptionsLeaving,
    ::testing::Values([](OptionsWin& w) { QTest::mouseClick(w.CancelBtn1(), Qt::LeftButton); },
                      [](OptionsWin& w) { QTest::keyClick(w.DiceRollSpeed(), Qt::Key_Escape); },
                      [](OptionsWin& w) { w.close(); }),
    [](const auto& info) {
        // In the order of the values above.
        return std::string(info.index == 0   ? "CancelButton"
                           : info.index == 1 ? "EscapeKey"
                                             : "CloseBox");
    });

// Typing 3 moves the slider, and End moves both to 10. An empty field sends the slider to 1 but
// stays empty, and 12 stays as typed while the slider clamps at 10. OK then stores the slider's
// 10.
TEST_F(OptionsTest, FieldAndSliderFollowEachOtherWithoutFightingTheTyping) {
    OptionsWin win;
    win.show();
    Retype(win.DiceRollSpeed(), "3");
    EXPECT_EQ(win.Slider1()->value(), 3);
    EXPECT_EQ(win.DiceRollSpeed()->text(), "3");

    QTest::keyClick(win.Slider1(), Qt::Key_End);
    EXPECT_EQ(win.Slider1()->value(), 10);
    EXPECT_EQ(win.DiceRollSpeed()->text(), "10");

    // Emptying the field moves the slider to its end but leaves the typing alone.
    Retype(win.DiceRollSpeed(), "");
    EXPECT_EQ(win.DiceRollSpeed()->text(), "");
    EXPECT_EQ(win.Slider1()->value(), 1);
    QTest::keyClicks(win.DiceRollSpeed(), "12");
    EXPECT_EQ(win.DiceRollSpeed()->text(), "12");
    EXPECT_EQ(win.Slider1()->value(), 10);

    Click(win.OKBtn1());
    EXPECT_EQ(Calcs.RollSpeed, 10) << "the slider's value is stored, never the text";
}

// Each control is checked in window coordinates and in the group box that holds it; the field
// length and slider range are checked too.
TEST_F(OptionsTest, ControlsStandWhereTheFormPutsThem) {
    OptionsWin win;
    EXPECT_EQ(win.size(), QSize(311, 644));
    EXPECT_EQ(win.windowTitle(), "Game Preferences");
    EXPECT_TRUE(win.OKBtn1()->isDefault());
    const struct {
        QWidget* Control;
        QRect Where;
        QWidget* Box;
    } controls[] = {
        {win.DiceRollSpeed(), {152, 34, 40, 22}, win.GroupBox1()},
        {win.Slider1(), {95, 67, 100, 26}, win.GroupBox1()},
        {win.FreeOddsLimitButton(3), {34, 227, 243, 20}, win.GroupBox2()},
        {win.AutoComeBetOptionsButton(0), {33, 303, 214, 20}, win.GroupBox3()},
        {win.PutBuyButton(1), {34, 468, 211, 20}, win.GroupBox4()},
        {win.ComeOutRadio(1), {157, 544, 63, 20}, win.GroupBox5()},
        {win.GroupBox3(), {24, 276, 260, 121}, &win},
        {win.OKBtn1(), {34, 602, 70, 22}, &win},
        {win.CancelBtn1(), {175, 602, 88, 22}, &win},
    };
    for (const auto& c : controls) {
        const QRect where(c.Control->mapTo(&win, QPoint(0, 0)), c.Control->size());
        EXPECT_EQ(where, c.Where) << c.Control->objectName().toStdString();
        EXPECT_EQ(c.Control->parentWidget(), c.Box) << c.Control->objectName().toStdString();
    }
    EXPECT_EQ(win.DiceRollSpeed()->maxLength(), 4);
    EXPECT_EQ(win.Slider1()->minimum(), 1);
    EXPECT_EQ(win.Slider1()->maximum(), 10);
}

// The caption's width in the button's own font, plus the radio indicator's width as the button's
// style reports it, must not be wider than the button.
TEST_F(OptionsTest, EveryCaptionFitsItsButton) {
    OptionsWin win;
    for (QButtonGroup* group : {win.FreeOddsLimitGroup(), win.AutoComeBetOptionsGroup(),
                                win.PutBuyGroup(), win.ComeOutGroup()}) {
        for (QAbstractButton* member : group->buttons()) {
            const int indicator =
                member->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, member);
            EXPECT_LE(QFontMetrics(member->font()).horizontalAdvance(member->text()) + indicator,
                      member->width())
                << member->text().toStdString();
        }
    }
}

} // namespace
