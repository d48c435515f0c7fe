/*
 * Drives the betting canvas with simulated mouse and key events through HandFixture. A press on a
 * rail chip picks it up, moves carry its picture with the pointer, and the release books the chip
 * on the zone under it. Where the rules refuse the drop, the release shows a message and changes
 * nothing. Each test then checks the booked zone's value and type, the newest log line, the rail
 * amount shown and the picture on screen, comparing the drawn chip in a box whose corner lies 22
 * pixels above and left of the pointer.
 */
#include "HandFixture.h"
#include "ZoneTable.h"

#include <QLineEdit>

namespace {

// A point inside the Pass Line zone, the drop target of several tests.
const QPoint PassLine(400, 452);
const QString NoPassLine = "No Pass Line bets after the Point is Established.";

using DragTest = HandFixture;

// The path starts on the rail chip and ends on the Pass Line. The rail shown drops by the $5 that
// left it, and the hand is empty after the drop.
TEST_F(DragTest, TheFiveDollarChipDraggedOntoThePassLineIsBooked) {
    const int32_t rail = RailShown();
    Drag(RailChip(Chip5X), {{400, 520}, {402, 480}, {401, 455}, PassLine});
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 5);
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Type, "BET");
    EXPECT_EQ(NewestLine(), "Pass Line: Added $5 Bet.");
    EXPECT_EQ(RailShown(), rail - 5);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Box(Seen(), 400 - 22, 452 - 22), Face(TableLayout::GetChipFace(5)));
    EXPECT_EQ(Canvas().ChipInHand(), nullptr);
}

TEST_F(DragTest, TheChipInTheHandFollowsThePointerOverAnUnchangedTable) {
    const QImage table = Seen();
    // A QImage's cache key changes whenever the image is modified, so an equal key after the moves
    // shows the carried chip is drawn over the composed table, not into it.
    const qint64 composed = TableShared::Shared().Buffer.cacheKey();
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, RailChip(Chip5X));
    EXPECT_EQ(Seen(), table); // nothing is drawn by the press
    QTest::mouseMove(&Canvas(), {500, 300});
    QTest::mouseMove(&Canvas(), {300, 200}); // left and up
    const QImage seen = Seen();
    EXPECT_EQ(Box(seen, 300 - 22, 200 - 22), Face(TableShared::Shared().Chip5));
    // No trace where it was; the rail chip stays on the rail.
    EXPECT_EQ(Box(seen, 500 - 22, 300 - 22), Box(table, 500 - 22, 300 - 22));
    EXPECT_EQ(Box(seen, Chip5X, 520), Box(table, Chip5X, 520));
    // Beyond the edge only the part on the table shows, and the chip comes back with the pointer.
    QTest::mouseMove(&Canvas(), {-10, 560});
    QTest::mouseMove(&Canvas(), {600, 300});
    EXPECT_EQ(Box(Seen(), 600 - 22, 300 - 22), Face(TableShared::Shared().Chip5));
    // The drag never recomposed the table.
    EXPECT_EQ(TableShared::Shared().Buffer.cacheKey(), composed);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, {600, 300});
    EXPECT_EQ(Seen(), table); // dropped on no zone: the table as before, nothing booked
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Calcs().OnTable, 0);
}

TEST_F(DragTest, EveryRailChipIsCarriedAsItsOwnPicture) {
    // Field 4 is set to 60 so the fourth gold coin carries the $60 face; every release lands on no
    // zone, so nothing is booked.
    Window->PAmt4TF()->setText("60");
    const struct {
        const char* Chip;
        int Left;
        QImage Picture;
    } chips[] = {
        {"BUY", BuyX, TableMedia::ChipBuy()},
        {"$100", Chip100X, TableLayout::GetChipFace(100)},
        {"$25", Chip25X, TableLayout::GetChipFace(25)},
        {"$5", Chip5X, TableLayout::GetChipFace(5)},
        {"$1", Chip1X, TableLayout::GetChipFace(1)},
        {"coin of $60", GoldX(4), TableLayout::GetChipFace(60)},
    };
    for (const auto& c : chips) {
        QTest::mousePress(&Canvas(), Qt::LeftButton, {}, RailChip(c.Left));
        QTest::mouseMove(&Canvas(), {500, 300});
        EXPECT_EQ(Box(Seen(), 500 - 22, 300 - 22), Face(c.Picture)) << c.Chip;
        QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, {500, 300}); // on no zone
    }
    EXPECT_EQ(Calcs().OnTable, 0);
}

TEST_F(DragTest, APassLineDropWithAPointOnIsRefusedAndChangesNothing) {
    // With a point of 6 the Pass Line refuses the chip: only the message appears, and the log,
    // rail and picture stay as they were before the drag.
    PointOn(6);
    Window->ShowImages();
    const QImage table = Seen();
    const QString log = Window->ResultsMsg()->toPlainText();
    const int32_t rail = RailShown();
    Drag(RailChip(Chip5X), {{400, 480}, PassLine});
    EXPECT_EQ(Messages, QStringList{NoPassLine});
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 0);
    EXPECT_EQ(Window->ResultsMsg()->toPlainText(), log);
    EXPECT_EQ(RailShown(), rail);
    EXPECT_EQ(Seen(), table);
}

TEST_F(DragTest, ADeclinedPressBooksNothingOnItsRelease) {
    // A $3 bankroll is less than the $5 chip, so the press is declined with the cashier message
    // and the release finds nothing to book.
    Calcs().BankRoll = 3;
    Calcs().ShowStats();
    Drag(RailChip(Chip5X), {{400, 480}, PassLine});
    EXPECT_EQ(Messages, QStringList{QString("There is only $3 available to Bet.") + QChar(u'\r') +
                                    " See Cashier."});
    EXPECT_EQ(Calcs().OnTable, 0);
}

TEST_F(DragTest, AChipLeftFromARefusedDropIsNeverBookedByALaterPress) {
    // The refused $25 chip must not stay in hand. The later drag of an emptied coin to the Field
    // is declined without a message, so a leftover chip would be the only thing that could reach
    // the Field.
    PointOn(6);
    Drag(RailChip(Chip25X), {{400, 480}, PassLine}); // refused
    Window->PAmt2TF()->setText("");
    const QString log = Window->ResultsMsg()->toPlainText();
    Drag(RailChip(GoldX(2)), {{400, 380}, {400, 350}}); // an empty coin: declined silently
    EXPECT_EQ(Messages, QStringList{NoPassLine});
    EXPECT_EQ(Calcs().OnTable, 0);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Field).Value, 0);
    // Not even a $0 chip: nothing logged, nothing booked on the Field.
    EXPECT_EQ(Window->ResultsMsg()->toPlainText(), log);
    EXPECT_TRUE(Calcs().Zone(ZoneTable::Field).Type.isEmpty());
}

TEST_F(DragTest, TheGestureBelongsToThePressThatStartedIt) {
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, RailChip(Chip5X));
    QTest::mouseMove(&Canvas(), {400, 380});
    // Another button on the $1 chip, released on the Field: neither a chip nor a drop.
    QTest::mousePress(&Canvas(), Qt::RightButton, {}, RailChip(Chip1X));
    QTest::mouseRelease(&Canvas(), Qt::RightButton, {}, {400, 350});
    EXPECT_EQ(Calcs().OnTable, 0);
    QTest::mouseMove(&Canvas(), PassLine);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, PassLine);
    EXPECT_EQ(Calcs().Zone(ZoneTable::PassLine).Value, 5);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Field).Value, 0);
    EXPECT_EQ(Calcs().OnTable, 5);
}

TEST_F(DragTest, APresetCoinIsWorthWhatItsFieldShowsWhenPicked) {
    // The coin's value is read from its field at pick-up, even before the field is confirmed: the
    // 25 already on the Field plus 150 gives 175, booked as PRESET.
    Window->PAmt3TF()->setText("150"); // typed, not yet confirmed by leaving the field
    Bet(ZoneTable::Field, 25);
    Drag(RailChip(GoldX(3)), {{400, 380}, {400, 350}});
    EXPECT_EQ(Calcs().Zone(ZoneTable::Field).Value, 175);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Field).Type, "PRESET");
    EXPECT_EQ(NewestLine(), "Field Bet: Added $150 Bet.");
    // The zone shows the chip face of its new total.
    EXPECT_EQ(Face(Calcs().Zone(ZoneTable::Field).LastChip), Face(TableLayout::GetChipFace(175)));
}

TEST_F(DragTest, TheBuyMarkerMarksAPlaceBetUntilAPlainChipComes) {
    // The BUY marker changes only the type of the $10 Place 5 bet; a plain $5 chip then raises it
    // to 15 and turns it back into a BET.
    Bet(ZoneTable::Place5, 10);
    Drag(RailChip(BuyX), {{352, 300}, {352, 174}});
    EXPECT_EQ(Calcs().Zone(ZoneTable::Place5).Value, 10);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Place5).Type, "BUY");
    EXPECT_EQ(NewestLine(), "Place 5: Added BUY marker (5% vig for True Odds).");
    EXPECT_EQ(Box(Seen(), 352 - 22, 174 - 22), Face(TableMedia::ChipBuy()));
    Drag(RailChip(Chip5X), {{352, 300}, {352, 174}});
    EXPECT_EQ(Calcs().Zone(ZoneTable::Place5).Value, 15);
    EXPECT_EQ(Calcs().Zone(ZoneTable::Place5).Type, "BET");
    EXPECT_EQ(Box(Seen(), 352 - 22, 174 - 22), Face(TableLayout::GetChipFace(15)));
}

TEST_F(DragTest, AGestureHeldThroughARollIsJudgedByTheTableTheRollLeft) {
    // The roll of 2 and 2 sets a point of 4 while the chip is still in hand, so the release is
    // judged, and refused, under the new point.
    Dice.Rolls = {{2, 2}};
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, RailChip(Chip5X));
    QTest::mouseMove(&Canvas(), PassLine);
    QTest::keyClick(Window.get(), Qt::Key_Space); // the point of 4 is set
    EXPECT_EQ(Calcs().OnTable, 0);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, PassLine);
    EXPECT_TRUE(Calcs().PointEstablished);
    EXPECT_EQ(Messages, QStringList{NoPassLine});
    EXPECT_EQ(Calcs().OnTable, 0);
}

} // namespace
