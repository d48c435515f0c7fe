/*
 * Tests the opened main window through WindowFixture: OpenWithMedia writes one-colour test
 * pictures and opens the window, and the tests then read pixels of the composed table, the text
 * controls and the rules state reached through CalcsModule::Shared. Seen grabs the canvas as the
 * player would see it, while the composition test reads TableShared's buffer directly.
 * Parameterised suites cover chip faces by amount band and the window's opening position on
 * several screen areas. Every test depends on the fixture resetting the shared calcs, table and
 * media state, because all three outlive a single window.
 */
#include "DragCanvas.h"
#include "EventCanvas.h"
#include "SettingsFile.h"
#include "TestNames.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QColor At(const QImage& picture, int x, int y) {
    return picture.pixelColor(x, y);
}

// The composed table as the player sees it on the canvas.
QImage Seen(TableLayout& window) {
    // Converting to RGB32 makes every grabbed pixel opaque, so it can compare equal to a TestMedia
    // colour.
    return window.Content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

using OpenedWindowTest = WindowFixture;

// Each spot samples a few pixels inside an item's top-left corner, so the sample lands inside the
// picture rather than on its border; gold coin 5 is sampled 40 pixels in instead.
TEST_F(OpenedWindowTest, ShowsTheTableRailChipsAndOffPuckWhereTheyBelong) {
    ASSERT_TRUE(OpenWithMedia());
    const QImage table = Seen(*Window);
    struct Spot {
        const char* What;
        int X, Y;
        QColor Colour;
    };
    // Rail chips stand with their top edge at 520; the roll button lies at 522, 528.
    const Spot spots[] = {
        {"BUY chip", 28 + 3, 520 + 3, TestMedia::Buy},
        {"$100 chip", 240 + 3, 520 + 3, TestMedia::Black},
        {"$25 chip", 310 + 3, 520 + 3, TestMedia::Green},
        {"$5 chip", 380 + 3, 520 + 3, TestMedia::Red},
        {"$1 chip", 450 + 3, 520 + 3, TestMedia::White},
        {"gold coin 1", 634 + 3, 520 + 3, TestMedia::Gold},
        {"gold coin 5", 842 + 40, 520 + 40, TestMedia::Gold},
        {"roll button", 522 + 3, 528 + 3, TestMedia::Roll},
        {"OFF puck", 828 + 3, 78 + 3, TestMedia::PuckOff},
        {"no ON puck on 4", 242 + 3, 84 + 3, TestMedia::Table},
        {"table between chips", 290, 540, TestMedia::Table},
        {"no dice before the first roll", 206 + 3, 208 + 3, TestMedia::Table},
    };
    // The streamed name tells which spot failed, since all spots share one loop.
    for (const Spot& s : spots)
        EXPECT_EQ(At(table, s.X, s.Y), s.Colour) << s.What;
    EXPECT_EQ(Window->RollDiceBtn()->y(), 528);
    // The canvas holds ten rail chips, more than the spots sample.
    EXPECT_EQ(Window->Canvas1()->RailChips().size(), 10u);
}

// The table is composed when the window opens, so the first paint shows it whole, once: composed
// during that paint, its repaint made a second paint of the whole table.
TEST_F(OpenedWindowTest, TheFirstShowPaintsTheComposedTableOnce) {
    ASSERT_TRUE(OpenWithMedia());
    EXPECT_FALSE(TableShared::Shared().Buffer.isNull());
    DragCanvas* canvas = Window->Canvas1();
    ASSERT_TRUE(canvas);
    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds one for each paint event; returning false lets the canvas still handle the
            // paint.
            Paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // The filter goes on before show, so the very first paint is counted.
    canvas->installEventFilter(&counter);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // A few event-loop passes give any queued repaint the chance to arrive, so a second paint
    // would be counted.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1);
    canvas->removeEventFilter(&counter);
}

TEST_F(OpenedWindowTest, StartsInTheComeOutStateWithTheWelcomeText) {
    // Setting PointsMade before opening lets the test check that opening puts it back to 0.
    Calcs().PointsMade = 4;
    ASSERT_TRUE(OpenWithMedia());
    EXPECT_EQ(Window->ResultsMsg()->toPlainText(),
              "Ready to Roll.\nDrag and drop a Chip onto the table to Place a bet, then click the "
              "Roll Dice Button.");
    EXPECT_EQ(Window->StatusMsg()->text(),
              "Coming Out.\nRolling to establish Point. 7,11 Wins. 2,3,12 Loses.");
    EXPECT_FALSE(Calcs().PointEstablished);
    EXPECT_EQ(Calcs().PointsMade, 0);
    EXPECT_TRUE(Calcs().AudioOn);
    EXPECT_EQ(Calcs().Images.size(), 8u);
    EXPECT_FALSE(Window->ComeOddsPlacard()->isVisibleTo(Window->Content()));
    EXPECT_EQ(Window->PointsMadeText()->text(), "0");
    EXPECT_EQ(Window->OnTableText()->text(), "On Table\n$0");
    // The amounts of the settings (the defaults on a first start) are in the fields.
    EXPECT_EQ(Window->PAmt1TF()->text(), QString::number(Calcs().PAmt1));
    EXPECT_EQ(Window->PAmt5TF()->text(), QString::number(Calcs().PAmt5));
    // The point mark is one character the history's font can draw.
    const QString mark = TableShared::Shared().MacLogo;
    ASSERT_EQ(mark.size(), 1);
    // inFontUcs4 checks that the history list's font has a glyph for the mark.
    EXPECT_TRUE(QFontMetrics(Window->HistoryList()->font()).inFontUcs4(mark.at(0).unicode()));
}

TEST_F(OpenedWindowTest, LogTakesNewMessagesOnTopAndShowsCarriageReturnsAsLines) {
    ASSERT_TRUE(OpenWithMedia());
    Calcs().AppendLog("Shooter Rolled a 7");
    // The second message is appended last and holds a carriage return, so it must come out on top
    // as two lines.
    Calcs().AppendLog(QString("Pass Line Wins") + QChar(u'\r') + "$10");
    EXPECT_TRUE(Window->ResultsMsg()->toPlainText().startsWith(
        "Pass Line Wins\n$10\nShooter Rolled a 7\nReady to Roll.\n"));
    // The log keeps carriage returns where the control shows line feeds, so turning each line feed
    // back into a return must give the stored text.
    EXPECT_EQ(Calcs().Log.Text(), Window->ResultsMsg()->toPlainText().replace('\n', QChar(u'\r')));
}

// The log is kept once: the control shows the rules' own document, so it is trimmed with it.
TEST_F(OpenedWindowTest, LogControlShowsTheRulesOwnBoundedLog) {
    ASSERT_TRUE(OpenWithMedia());
    // The same document pointer, so the control and the rules hold one log, not two.
    EXPECT_EQ(Window->ResultsMsg()->document(), &Calcs().Log.Document());
    // MaxLines + 1 appends, one more than the bound, so the oldest line, number 0, must be
    // trimmed.
    for (int i = 0; i <= ResultsLog::MaxLines; ++i)
        Calcs().AppendLog("Shooter Rolled a " + QString::number(i));
    const QTextDocument* shown = Window->ResultsMsg()->document();
    EXPECT_EQ(shown->blockCount(), ResultsLog::MaxLines + 1); // the last line's return ends it
    // Newest on top: the last number appended equals MaxLines.
    EXPECT_EQ(shown->firstBlock().text(),
              "Shooter Rolled a " + QString::number(ResultsLog::MaxLines));
    // The block before the empty last one is the oldest kept, number 1; number 0 has gone.
    EXPECT_EQ(shown->lastBlock().previous().text(), "Shooter Rolled a 1");
}

// Writes a known settings file, then opens without an Images folder; the file's bytes must be
// unchanged afterwards, so the failed start wrote no settings.
TEST_F(OpenedWindowTest, MissingImagesFolderEndsTheStartAndSavesNothing) {
    const QString settings = SettingsFile::FilePath();
    ASSERT_FALSE(settings.isEmpty());
    // The settings folder may not exist yet in a fresh data home, and the file cannot be created
    // without it.
    QDir().mkpath(SettingsFile::FolderPath());
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\"?><Velloran><BankRoll>777</BankRoll></Velloran>");
    }
    // The exact bytes on disk, read back to compare once the window is gone.
    const QByteArray before = [&] {
        QFile f(settings);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    EXPECT_FALSE(OpenWithMedia(false));
    EXPECT_TRUE(Messages.contains(QString("Cannot find file the Images folder.") + QChar(u'\r') +
                                  "Quitting the program."));
    Window->close();
    // Closing and destroying the window runs any saving done at close before the file is read
    // again.
    Window.reset();
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(OpenedWindowTest, ClosingAnOpenedWindowWritesTheAmountFields) {
    ASSERT_TRUE(OpenWithMedia());
    // Typed into the field alone; closing must carry it to both the file and the rules.
    Window->PAmt3TF()->setText("45");
    Window->close();
    QFile f(SettingsFile::FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // contains only shows that the value appears somewhere in the file.
    EXPECT_TRUE(f.readAll().contains("45"));
    EXPECT_EQ(Calcs().PAmt3, 45);
}

// ---------------------------------------------------------------- chip faces

namespace {

// TextX is the expected leftmost x of the amount text: 16 for one digit, 10 for two, 6 for three
// or more.
struct FaceCase {
    int32_t Amount;
    QColor Base;
    QColor Text;
    int TextX;
};

// Each colour band is tested at both of its ends: below 5 white (0 and negatives included), 5 to
// 24 red, 25 to 99 green, 100 and up black. For example, 9 has its text at 16 and 10 has it at 10.
const FaceCase Faces[] = {
    {4, TestMedia::White, Qt::black, 16},   {0, TestMedia::White, Qt::black, 16},
    {-3, TestMedia::White, Qt::black, 16},  {5, TestMedia::Red, Qt::white, 16},
    {9, TestMedia::Red, Qt::white, 16},     {10, TestMedia::Red, Qt::white, 10},
    {24, TestMedia::Red, Qt::white, 10},    {25, TestMedia::Green, Qt::white, 10},
    {99, TestMedia::Green, Qt::white, 10},  {100, TestMedia::Black, Qt::white, 6},
    {2500, TestMedia::Black, Qt::white, 6},
};

class ChipFaceTest : public WindowFixture, public ::testing::WithParamInterface<FaceCase> {};

// Leftmost column holding a pixel of the text's colour, or -1.
int TextLeft(const QImage& face, const QColor& text) {
    // Scans column by column, so the first match has the smallest x. The check accepts a pixel
    // when each channel is within 39 of the text colour, so pixels close to it count as well.
    for (int x = 0; x < face.width(); ++x) {
        for (int y = 0; y < face.height(); ++y) {
            const QColor c = face.pixelColor(x, y);
            if (qAbs(c.red() - text.red()) < 40 && qAbs(c.green() - text.green()) < 40 &&
                qAbs(c.blue() - text.blue()) < 40)
                return x;
        }
    }
    // When no pixel matches, -1 fails the EXPECT_GE that follows.
    return -1;
}

} // namespace

TEST_P(ChipFaceTest, DrawsTheAmountOnTheBandsBaseChip) {
    const FaceCase& c = GetParam();
    TestMedia::Make(Folder.path());
    // Only Event_Open runs here, without LoadLateMedia.
    ASSERT_TRUE(Window->Event_Open());
    const QImage face = TableLayout::GetChipFace(c.Amount);
    ASSERT_EQ(face.size(), QSize(44, 44));
    // The corner pixel (1, 1) lies on the base chip picture, away from the text.
    EXPECT_EQ(face.pixelColor(1, 1), c.Base);
    // The text starts at the band's x (a glyph's own bearing may add a pixel or two).
    const int left = TextLeft(face, c.Text);
    EXPECT_GE(left, c.TextX);
    EXPECT_LE(left, c.TextX + 3);
}

INSTANTIATE_TEST_SUITE_P(ByAmountBand, ChipFaceTest, ::testing::ValuesIn(Faces),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                             // Each case is named by its amount through TestNames::Number.
                             return "Amount" + TestNames::Number(info.param.Amount);
                         });

using BaseChipTest = WindowFixture;

TEST_F(BaseChipTest, RailFacesAreTheFacesOfTheirAmounts) {
    ASSERT_TRUE(OpenWithMedia());
    const TableShared& shared = TableShared::Shared();
    // Each rail face must equal, image for image, the face GetChipFace makes for the same amount.
    EXPECT_EQ(shared.Chip1, TableLayout::GetChipFace(1));
    EXPECT_EQ(shared.Chip5, TableLayout::GetChipFace(5));
    EXPECT_EQ(shared.Chip25, TableLayout::GetChipFace(25));
    EXPECT_EQ(shared.Chip100, TableLayout::GetChipFace(100));
}

TEST_F(BaseChipTest, MissingBaseChipGivesAPlainDiscNotACrash) {
    // No media are made or opened here, so no base chip picture exists for 50, which falls in the
    // green band.
    const QImage face = TableLayout::GetChipFace(50);
    ASSERT_EQ(face.size(), QSize(44, 44));
    // The corner is transparent, so the fallback is a disc rather than a filled square.
    EXPECT_EQ(face.pixelColor(0, 0).alpha(), 0);    // outside the disc
    EXPECT_GT(face.pixelColor(22, 4).green(), 100); // the green band's disc
}

// ---------------------------------------------------------------- composition

using CompositionTest = WindowFixture;

TEST_F(CompositionTest, HigherZoneOnTopEmptyZonesAndInactivePucksLeftOut) {
    ASSERT_TRUE(OpenWithMedia());
    auto solid = [](const QColor& colour) {
        QImage chip(44, 44, QImage::Format_ARGB32_Premultiplied);
        chip.fill(colour);
        return chip;
    };
    // Zones 23 and 24 share one chip spot; 25 has a stale picture but no money.
    Calcs().Zone(ZoneTable::CAndECrapsUpper).Value = 5;
    Calcs().Zone(ZoneTable::CAndECrapsUpper).LastChip = solid(Qt::red);
    Calcs().Zone(ZoneTable::CAndECraps).Value = 5;
    Calcs().Zone(ZoneTable::CAndECraps).LastChip = solid(Qt::blue);
    Calcs().Zone(ZoneTable::CAndEElevenUpper).Value = 0;
    Calcs().Zone(ZoneTable::CAndEElevenUpper).LastChip = solid(Qt::yellow);
    // The dice stay on the table although their slot is off.
    Calcs().Images[0].Img = solid(Qt::cyan);
    Calcs().Images[0].Active = false;
    Window->ShowImages();

    const QImage& buffer = TableShared::Shared().Buffer;
    ASSERT_EQ(buffer.size(), QSize(894, 570));
    // Blue wins at the shared spot, so CAndECraps is drawn after CAndECrapsUpper.
    EXPECT_EQ(At(buffer, 232, 412), QColor(Qt::blue));
    // The zone holding 0 is left out, so its stale yellow chip does not show over the table.
    EXPECT_EQ(At(buffer, 290, 438), TestMedia::Table);
    // Cyan shows although the slot is inactive, so the dice image is drawn regardless of Active.
    EXPECT_EQ(At(buffer, 206 + 3, 208 + 3), QColor(Qt::cyan));
    EXPECT_EQ(At(buffer, 828 + 3, 78 + 3), TestMedia::PuckOff);
    // What the canvas shows is the new composition.
    EXPECT_EQ(Window->Canvas1()->ShownPicture(), buffer);
}

// ---------------------------------------------------------------- the canvas

using CanvasTest = WindowFixture;

TEST_F(CanvasTest, RailChipHitCountsBothEdgesAndNothingBetweenChips) {
    ASSERT_TRUE(OpenWithMedia());
    const DragCanvas& canvas = *Window->Canvas1();
    // The hit box counts both edges: 240 + 44 still hits the $100 chip whose corner is at (240,
    // 520), while 45 past the corner on either axis misses.
    ASSERT_NE(canvas.RailChipHit(240 + 44, 520 + 44), nullptr);
    EXPECT_EQ(canvas.RailChipHit(240 + 44, 520 + 44)->ChipVal, 100);
    EXPECT_EQ(canvas.RailChipHit(240 + 45, 520), nullptr);
    EXPECT_EQ(canvas.RailChipHit(240, 520 + 45), nullptr);
    EXPECT_EQ(canvas.RailChipHit(29, 521)->Type, "BUY");
    // Besides their Type, the special chips carry negative ChipVal values: -6 for BUY, and -5 for
    // PRESET at x 842.
    EXPECT_EQ(canvas.RailChipHit(29, 521)->ChipVal, -6);
    EXPECT_EQ(canvas.RailChipHit(842, 520)->ChipVal, -5);
    EXPECT_EQ(canvas.RailChipHit(842, 520)->Type, "PRESET");
}

// ---------------------------------------------------------------- placing the window

namespace {

struct PlacementCase {
    QRect Available;
    QPoint TopLeft;
};

// Worked for a 1000 x 720 window on 1440 x 900: x = (1440 - 1000) / 2 = 220 and y = (900 - 720) /
// 2 - 30 = 60. On 1280 x 800, y works out to 10 and is raised to 50. On 1920 x 1055 with top 25, y
// = 25 + 335 / 2 - 30 = 162.
const PlacementCase Placements[] = {
    {QRect(0, 0, 1440, 900), QPoint(220, 60)},
    {QRect(0, 0, 1280, 800), QPoint(140, 50)}, // 10 from the top becomes 50
    {QRect(0, 0, 800, 600), QPoint(-100, 50)}, // narrower than the window: left stays negative
    {QRect(0, 25, 1920, 1055), QPoint(460, 25 + 137)},
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

} // namespace

TEST_P(PlacementTest, CentresThirtyAboveTheMiddleNeverAboveFifty) {
    EXPECT_EQ(TableLayout::OpenPosition(GetParam().Available, QSize(1000, 720)),
              GetParam().TopLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest, ::testing::ValuesIn(Placements),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             const QRect& area = info.param.Available;
                             // Width, height and top together give each case its own name.
                             return "Area" + TestNames::Number(area.width()) + "x" +
                                    TestNames::Number(area.height()) + "Top" +
                                    TestNames::Number(area.top());
                         });
