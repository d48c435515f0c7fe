#include "DragCanvas.h"
#include "FakeClock.h"
#include "ScriptedDice.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <functional>

// The table is recomposed and repainted box by box: what the player sees must stay exactly what
// a whole composition, repainted whole, would show.

namespace {

// A picture whose every pixel differs from its neighbours, so a stale pixel shows.
QImage Pattern(int w, int h, int seed, QImage::Format format) {
    QImage picture(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            picture.setPixel(
                x, y, qRgb((x * 7 + seed) & 255, (y * 5 + seed * 3) & 255, (x * y + seed) & 255));
    }
    return picture;
}

// A ring with soft edges: only part of the box it is drawn in changes, and blending shows.
QImage Ring(const QColor& colour) {
    QImage ring(46, 46, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    QPainter g(&ring);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(colour, 4));
    g.drawEllipse(QRectF(3, 3, 40, 40));
    return ring;
}

// The table as a whole composition draws it: the table picture, the last roll's dice whatever
// their slot says, the active overlays and the zones' chips, in that order.
QImage WholeComposition() {
    const CalcsModule& calcs = CalcsModule::Shared();
    QImage image(894, 570, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter g(&image);
    g.drawImage(0, 0, TableMedia::CrapsTableTop());
    for (std::size_t slot = 0; slot < calcs.Images.size(); ++slot) {
        const ImgObj& img = calcs.Images[slot];
        if ((img.Active || slot == 0) && !img.Img.isNull())
            g.drawImage(img.ImgX, img.ImgY, img.Img);
    }
    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        const auto& zone = calcs.Zones[i];
        if (zone && zone->Value > 0 && !zone->LastChip.isNull())
            g.drawImage(zone->SpotX - 22, zone->SpotY - 22, zone->LastChip);
    }
    return image;
}

// Acts inside every pause as the game's clock does: pending paints reach the screen.
class ScreenClock : public FakeClock {
public:
    std::function<void()> OnYield;
    void Yield() override {
        FakeClock::Yield();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (OnYield)
            OnYield();
    }
};

// Records the largest area one paint of the canvas covered.
class PaintWatch : public QObject {
public:
    int64_t Largest = 0;
    int Paints = 0;
    bool Grabbing = false; // a test's own grab is no paint of the game

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Grabbing) {
            int64_t area = 0;
            for (const QRect& box : static_cast<QPaintEvent*>(event)->region())
                area += int64_t{box.width()} * box.height();
            Largest = std::max(Largest, area);
            ++Paints;
        }
        return false;
    }
};

struct RecomposeCase {
    const char* Name;
    std::function<void(CalcsModule&)> Act;
    int32_t Die1 = 0; // a roll of these dice after the act, when given
    int32_t Die2 = 0;
};

const RecomposeCase Cases[] = {
    {"WinnerFlashOfOneZone", [](CalcsModule& c) { c.ShowWinner("3"); }},
    {"WinnerFlashOfZonesThatShareABox", [](CalcsModule& c) { c.ShowWinner("23,24,1"); }},
    {"ChipCollectedByTheHouse", [](CalcsModule& c) { c.ShowRtnToHouse(ZoneTable::Place6); }},
    {"ChipReturnedToTheRail", [](CalcsModule& c) { c.ShowRtnBet(ZoneTable::Place5); }},
    {"ComeBetMovedToItsNumber",
     [](CalcsModule& c) {
         c.MoveComeBet("6,42,15");
         c.Screen().UpdateNow();
     }},
    {"TableRedrawnWithNothingChanged", [](CalcsModule& c) { c.Screen().RedrawTable(); }},
    {"RollOfSevenSettlingEveryBet", [](CalcsModule&) {}, 3, 4},
    {"RollSettingThePointAndSlidingThePuck", [](CalcsModule&) {}, 2, 4},
};

class RecompositionTest : public WindowFixture,
                          public ::testing::WithParamInterface<RecomposeCase> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        CalcsModule& calcs = Calcs();
        TableMedia::CrapsTableTop() = Pattern(894, 570, 1, QImage::Format_RGB32);
        calcs.Gold1 = Ring(QColor(255, 215, 0, 200));
        calcs.Images[0].Img = Pattern(60, 30, 2, QImage::Format_ARGB32_Premultiplied);
        QImage* tumbling[] = {&calcs.DblDies01, &calcs.DblDies02, &calcs.DblDies03,
                              &calcs.DblDies04};
        for (int i = 0; i < 4; ++i)
            *tumbling[i] = Ring(QColor(255, 60 * i, 0));
        calcs.DieDie[2][3] = Pattern(60, 30, 3, QImage::Format_ARGB32_Premultiplied);
        calcs.DieDie[1][3] = Pattern(60, 30, 4, QImage::Format_ARGB32_Premultiplied);
        for (int32_t zone : {1, 3, 6, 7, 23, 24, 4}) {
            calcs.Zone(zone).Value = 15;
            calcs.Zone(zone).Type = "BET";
            calcs.Zone(zone).LastChip = Ring(QColor(20 * zone, 0, 255 - 20 * zone));
        }
        Pace(Clock, Dice);
        calcs.RollSpeed = 5;
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Calcs().Screen().UpdateNow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Canvas()->installEventFilter(&Watch);
    }
    void TearDown() override {
        Canvas()->removeEventFilter(&Watch);
        WindowFixture::TearDown();
    }

    DragCanvas* Canvas() const { return Window->Canvas1(); }
    // What the screen shows of the canvas now.
    QImage OnScreen() const {
        const QPoint at = Canvas()->mapTo(Window.get(), QPoint());
        return Uncovered(
            Window->screen()->grabWindow(Window->winId(), at.x(), at.y(), 894, 570).toImage());
    }
    // What a repaint of the whole canvas shows now.
    QImage Repainted() {
        Watch.Grabbing = true;
        const QImage image = Uncovered(Canvas()->grab().toImage());
        Watch.Grabbing = false;
        return image;
    }
    // The canvas without the controls that lie over it (the roll button on the rail).
    QImage Uncovered(const QImage& shown) const {
        QImage image = shown.convertToFormat(QImage::Format_RGB32);
        QPainter g(&image);
        for (const QWidget* control :
             Window->Content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control != Canvas() && control->isVisible())
                g.fillRect(control->geometry().translated(-Canvas()->pos()), Qt::black);
        }
        return image;
    }

    ScreenClock Clock;
    ScriptedDice Dice;
    PaintWatch Watch;
};

TEST_P(RecompositionTest, TheScreenShowsWhatAWholeRepaintShowsAndOnlyBoxesAreRepainted) {
    ASSERT_EQ(OnScreen(), Repainted());
    int checked = 0;
    int paintsSeen = Watch.Paints;
    bool same = true;
    Clock.OnYield = [&] {
        // Each frame the player sees: checked whenever the canvas has painted since.
        if (Watch.Paints == paintsSeen)
            return;
        paintsSeen = Watch.Paints;
        if (same && OnScreen() != Repainted()) {
            same = false;
            ADD_FAILURE() << "frame " << checked << " differs from a whole repaint";
        }
        ++checked;
    };
    GetParam().Act(Calcs());
    if (GetParam().Die1 > 0) {
        Dice.Rolls.push_back({GetParam().Die1, GetParam().Die2});
        Window->DoRollDice();
    }
    Clock.OnYield = nullptr;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    EXPECT_EQ(OnScreen(), Repainted());
    EXPECT_EQ(TableShared::Shared().Buffer, WholeComposition());
    EXPECT_EQ(Repainted(), Uncovered(WholeComposition()));
    // No paint covered more than a few boxes of the table.
    EXPECT_LE(Watch.Largest, 4 * 46 * 46) << Watch.Paints << " paints";
}

INSTANTIATE_TEST_SUITE_P(Changes, RecompositionTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
