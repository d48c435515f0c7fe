/*
 * Each case pairs one preset button, reached through a window accessor, with its dialog class, one
 * preset amount of its pattern, the zone that amount lands on and the log line the bet writes. The
 * plain-click test sets that amount and checks the zone, the drop in the rail and the newest log
 * line. The contextual test right-clicks twice and expects two open, non-modal dialogs of that
 * class with nothing laid, then closes both and checks they were deleted. A last test checks the
 * pass line button's refusal message with a point on.
 */
#include "Preset1.h"
#include "Preset2.h"
#include "Preset3.h"
#include "Preset4.h"
#include "Preset5.h"
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <ostream>

// The five preset buttons on the real window: a plain click lays the button's pattern, a
// contextual click opens one more of its dialogs and lays nothing.

namespace {

struct ButtonCase {
    const char* Name;
    // A pointer to a TableLayout member returning the button; it is called on the window.
    QPushButton* (TableLayout::*Button)() const;
    const char* DialogClass;
    int32_t GameState::*Amount; // one amount of the button's pattern
    int32_t Dollars;
    int32_t Zone;
    const char* MadeLine;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.Name;
}

class PresetButtonTest : public WindowFixture, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        Window->show();
        Messages.clear(); // the sounds the test folder leaves out
    }
    // Collects the window's child dialogs whose meta-object class name equals the case's, so
    // dialogs of other kinds are not counted.
    QList<QDialog*> Dialogs() const {
        QList<QDialog*> found;
        for (QDialog* d : Window->findChildren<QDialog*>()) {
            if (std::string(d->metaObject()->className()) == GetParam().DialogClass)
                found << d;
        }
        return found;
    }
    QString Log() const { return Window->ResultsMsg()->toPlainText(); }
};

TEST_P(PresetButtonTest, APlainClickLaysThePatternFromTheRail) {
    const ButtonCase& c = GetParam();
    Calcs().*c.Amount = c.Dollars;
    const int32_t rail = Calcs().Rail;
    QTest::mouseClick((Window.get()->*c.Button)(), Qt::LeftButton);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Calcs().Zone(c.Zone).Value, c.Dollars);
    EXPECT_EQ(Calcs().Rail, rail - c.Dollars);
    // The made line must be followed by a line break, so it is the whole newest line and not the
    // prefix of a longer one.
    EXPECT_TRUE(Log().startsWith(QString(c.MadeLine) + "\n")) << Log().toStdString();
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_P(PresetButtonTest, EachContextualClickOpensOneMoreDialogAndLaysNothing) {
    const ButtonCase& c = GetParam();
    Calcs().*c.Amount = c.Dollars;
    const QString log = Log();
    const auto zones = Calcs().Zones;
    QPushButton* button = (Window.get()->*c.Button)();
    QTest::mouseClick(button, Qt::RightButton);
    QTest::mouseClick(button, Qt::RightButton);

    const QList<QDialog*> open = Dialogs();
    ASSERT_EQ(open.size(), 2);
    for (QDialog* d : open) {
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->isModal());
    }
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Calcs().Zones, zones);
    EXPECT_TRUE(Messages.isEmpty());

    // Closed dialogs go: many contextual clicks leave no windows behind.
    QPointer<QDialog> first = open[0];
    QPointer<QDialog> second = open[1];
    // One dialog is rejected and one accepted, so both ways of closing are covered.
    first->reject();
    second->accept();
    // Deletions requested on close run only when deferred-delete events are processed; flushing
    // them here lets the guarded pointers turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

using G = GameState;

INSTANTIATE_TEST_SUITE_P(
    Buttons, PresetButtonTest,
    ::testing::Values(ButtonCase{"PassLine", &TableLayout::Preset1Btn, "Preset1", &G::Preset1Amt,
                                 10, 1, "Pass Line: Made a $10 Bet"},
                      ButtonCase{"DontPass", &TableLayout::Preset2Btn, "Preset2", &G::Preset2Amt,
                                 15, 2, "Dont Pass: Made a $15 Bet"},
                      ButtonCase{"Place", &TableLayout::Preset3Btn, "Preset3", &G::Preset3_8Amt, 12,
                                 8, "Place 8: Made a $12 Bet"},
                      ButtonCase{"Hardways", &TableLayout::Preset4Btn, "Preset4", &G::Preset4_10Amt,
                                 5, 15, "Hard 10: Made a $5 Bet"},
                      ButtonCase{"OneRoll", &TableLayout::Preset5Btn, "Preset5", &G::Preset5_2Amt,
                                 3, 17, "Any Craps: Made a $3 Bet"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.Name); });

// The point is set directly on the shared state before the click; the refusal must be the only
// message and leave the pass line zone empty.
TEST_F(WindowFixture, PassLinePresetIsRefusedWithAPointOn) {
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    Messages.clear();
    Calcs().Preset1Amt = 10;
    Calcs().PointEstablished = true;
    QTest::mouseClick(Window->Preset1Btn(), Qt::LeftButton);
    EXPECT_EQ(Messages, QStringList{"Point Established. No Pass Line Bet."});
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 0);
}

} // namespace
