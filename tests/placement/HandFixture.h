#pragma once

#include "DragCanvas.h"
#include "FakeClock.h"
#include "ScriptedDice.h"
#include "WindowFixture.h"

#include <QPlainTextEdit>
#include <QTest>

#include <initializer_list>

// An opened table whose canvas the tests drive with real mouse events, as a player's hand would.
class HandFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        Window->ShowImages(); // as the window's first paint does
        Pace(Clock, Dice);
        Messages.clear();
    }

    DragCanvas& Canvas() const { return *Window->Canvas1(); }

    // Centres of rail chips (their boxes have the top-left corner at x, 520).
    static QPoint RailChip(int x) { return {x + 22, 520 + 22}; }
    static constexpr int BuyX = 28, Chip100X = 240, Chip25X = 310, Chip5X = 380, Chip1X = 450;
    static int GoldX(int coin) { return 634 + 52 * (coin - 1); }

    // Press, move through the points, release at the last one.
    void Drag(QPoint from, std::initializer_list<QPoint> through,
              Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&Canvas(), button, {}, from);
        QPoint last = from;
        for (QPoint p : through) {
            QTest::mouseMove(&Canvas(), p);
            last = p;
        }
        QTest::mouseRelease(&Canvas(), button, {}, last);
    }

    // The bet shown on the table and counted in the money panel.
    void Bet(int32_t zone, int32_t dollars) {
        WindowFixture::Bet(zone, dollars);
        Calcs().ShowStats();
        Window->ShowImages();
    }
    void PointOn(int32_t point) {
        Calcs().PointEstablished = true;
        Calcs().Point = point;
    }

    // What the player sees of the table.
    QImage Seen() const { return Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage Box(const QImage& seen, int left, int top) {
        return seen.copy(left, top, 44, 44);
    }
    static QImage Face(const QImage& chip) { return chip.convertToFormat(QImage::Format_RGB32); }
    QString NewestLine() const { return Window->ResultsMsg()->toPlainText().section('\n', 0, 0); }
    int32_t RailShown() const { return Window->ShownStatistics().Rail; }

    FakeClock Clock;
    ScriptedDice Dice;
};
