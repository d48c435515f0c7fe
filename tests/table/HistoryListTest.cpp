#include "WindowFixture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>

#include <optional>

namespace {

// A dice picture whose first and last columns are coloured apart, so a cut shows.
QImage DicePicture() {
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    for (int y = 0; y < 16; ++y) {
        picture.setPixelColor(0, y, QColor(255, 0, 255));
        picture.setPixelColor(31, y, QColor(0, 255, 255));
    }
    picture.setPixelColor(10, 5, Qt::white);
    picture.setPixelColor(21, 10, Qt::white);
    return picture;
}

// The columns from the first to the last pixel of ink (anything off the ground colour).
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const QRect& area,
                                              const QColor& ground) {
    std::optional<std::pair<int, int>> ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                    std::abs(c.blue() - ground.blue()) >
                60) {
                ink = ink ? std::pair{ink->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return ink;
}

struct RowCase {
    const char* Name;
    const char* Total;
    bool PointMark; // the total is followed by a blank and the point mark
    const char* Mark;
    int Rows; // enough rows bring the scroll bar, which narrows the list's inside
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.Name;
}

const RowCase Rows[] = {
    {"PointOfTen", "10", true, "Point", 1},
    {"PointOfTenBesideTheScrollBar", "10", true, "Point", 40},
    {"PointOfFour", "4", true, "Point", 1},
    {"MadePoint", "8", false, "PointMade", 1},
    {"TwelveBesideTheScrollBar", "12", false, "", 40},
};

class HistoryRowTest : public WindowFixture, public ::testing::WithParamInterface<RowCase> {};

} // namespace

TEST_P(HistoryRowTest, ShowsTheWholeDicePictureAndTheWholeTotal) {
    const RowCase& c = GetParam();
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    const QString total =
        QString(c.Total) + (c.PointMark ? " " + TableShared::Shared().MacLogo : QString());
    const QImage dice = DicePicture();
    for (int i = 0; i < c.Rows; ++i) {
        Window->AddHistoryRow(dice, total);
        Window->SetHistoryMark(0, c.Mark);
    }
    QTableWidget* list = Window->HistoryList();
    // The list stays where the window has it, inside the window.
    EXPECT_EQ(list->pos(), QPoint(906, 46));
    EXPECT_LE(list->geometry().right(), Window->width() - 1);

    const QImage seen = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect diceCell = list->visualRect(list->model()->index(0, 0));
    const QRect totalCell = list->visualRect(list->model()->index(0, 1));
    EXPECT_LE(totalCell.right(), seen.width() - 1) << "the total's column runs under the edge";

    // The picture, pixel for pixel, somewhere in its cell.
    bool whole = false;
    for (int y = diceCell.top(); !whole && y + dice.height() - 1 <= diceCell.bottom(); ++y) {
        for (int x = diceCell.left(); !whole && x + dice.width() - 1 <= diceCell.right(); ++x)
            whole = seen.copy(x, y, dice.width(), dice.height()) == dice;
    }
    EXPECT_TRUE(whole) << "the dice picture is cut or moved out of its column";

    // The total's letters as wide as the same text written without a box around it.
    const QColor ground = TableLayout::HistoryMarkColor(c.Mark);
    QImage reference(200, totalCell.height(), QImage::Format_RGB32);
    reference.fill(ground);
    {
        QPainter p(&reference);
        p.setFont(list->font());
        p.setPen(Qt::black);
        p.drawText(reference.rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, total);
    }
    const auto expected = InkColumns(reference, reference.rect(), ground);
    const auto shown = InkColumns(seen, totalCell, ground);
    ASSERT_TRUE(expected && shown);
    EXPECT_EQ(shown->second - shown->first, expected->second - expected->first)
        << "the total is cut or shortened";
    EXPECT_LT(shown->second, totalCell.right());
}

INSTANTIATE_TEST_SUITE_P(Rows, HistoryRowTest, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

class HistoryMarkTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {};

} // namespace

// The mark lies in a hidden column of its own but colours the total's cell: the player sees the
// colour as soon as the roll marks its row, not only when the next roll redraws the list.
TEST_P(HistoryMarkTest, ShowsOnTheScreenAsSoonAsTheRowIsMarked) {
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    Window->AddHistoryRow(DicePicture(), "8");
    QCoreApplication::processEvents();
    QTableWidget* list = Window->HistoryList();
    const QRect total = list->visualRect(list->model()->index(0, 1));
    const QPoint corner = list->viewport()->mapTo(Window.get(), total.topRight() + QPoint(-1, 1));
    auto onScreen = [&] {
        return Window->screen()
            ->grabWindow(Window->winId(), corner.x(), corner.y(), 1, 1)
            .toImage()
            .pixelColor(0, 0);
    };
    ASSERT_EQ(onScreen(), QColor(Qt::white));

    Window->SetHistoryMark(0, GetParam());
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(), TableLayout::HistoryMarkColor(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Marks, HistoryMarkTest,
                         ::testing::Values("PointMade", "SevenOut", "Point"),
                         [](const auto& info) { return std::string(info.param); });
