#include "WindowFixture.h"
#include "WindowNotifier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

namespace {

// What a dark desktop theme hands the toolkit: light texts on dark grounds.
QPalette DarkDesktop() {
    const QColor text(240, 240, 240);
    const QColor ground(50, 50, 50);
    QPalette dark(text, ground, QColor(75, 75, 75), QColor(33, 33, 33), QColor(38, 38, 38), text,
                  QColor(75, 75, 75), QColor(36, 36, 36), ground);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::HighlightedText, text);
    return dark;
}

// Pixels that stand out from the area's ground, its most common colour: a text's ink.
int Ink(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            ground = colour;
            most = count;
        }
    }
    int ink = 0;
    for (const auto& [colour, count] : counts) {
        if (std::abs(qGray(colour) - qGray(ground)) > 64)
            ink += count;
    }
    return ink;
}

struct ThemeCase {
    const char* Name;
    bool DarkFirst; // the desktop is dark when the game starts and turns light while it runs
};

void PrintTo(const ThemeCase& c, std::ostream* out) {
    *out << c.Name;
}

const ThemeCase Themes[] = {
    {"TurnsDarkWhileTheGameRuns", false},
    {"IsDarkWhenTheGameStarts", true},
};

class LightDesktopTest : public WindowFixture {};

class DesktopPaletteTest : public WindowFixture, public ::testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override {
        mDesktop = QApplication::palette();
        if (GetParam().DarkFirst)
            QApplication::setPalette(DarkDesktop());
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        QApplication::setPalette(mDesktop);
    }

    // The ink of each text, counted under the light desktop and under the dark one: the
    // desktop changes its theme between the two counts.
    template <std::size_t N>
    std::pair<std::array<int, N>, std::array<int, N>>
    LightAndDark(const std::function<std::array<int, N>()>& count) const {
        QCoreApplication::processEvents();
        const std::array<int, N> first = count();
        QApplication::setPalette(GetParam().DarkFirst ? mDesktop : DarkDesktop());
        QCoreApplication::processEvents();
        const std::array<int, N> second = count();
        return GetParam().DarkFirst ? std::pair{second, first} : std::pair{first, second};
    }

    // The status line and the history's totals as the player sees them.
    std::array<int, 2> StatusAndHistory() const {
        const QImage seen =
            Window->Content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int history = 0;
        QTableWidget* list = Window->HistoryList();
        for (int row = 0; row < list->rowCount(); ++row) {
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            history += Ink(
                seen, cell.translated(list->viewport()->mapTo(Window->Content(), QPoint(0, 0))));
        }
        return {Ink(seen, Window->StatusMsg()->geometry()), history};
    }

    QPalette mDesktop;
};

} // namespace

// The table's texts keep the colours of its look on grounds of their own: a dark desktop theme
// must not leave one of the two to the theme and the other fixed.
TEST_P(DesktopPaletteTest, LeavesTheStatusLineAndTheHistoryAsLegibleAsOnALightDesktop) {
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    // Five rolls as the history keeps them, on the white and yellow rows the theme's light text
    // nearly vanishes on.
    const QString mark = " " + TableShared::Shared().MacLogo;
    const std::pair<const char*, const char*> rolls[] = {
        {"11", ""}, {"3", ""}, {"6", "Point"}, {"8", ""}, {"9", ""}};
    for (const auto& [total, rowMark] : rolls) {
        Window->AddHistoryRow(QImage(), total + (QString(rowMark) == "Point" ? mark : QString()));
        Window->SetHistoryMark(0, rowMark);
    }

    const auto [light, dark] = LightAndDark<2>([this] { return StatusAndHistory(); });
    const char* const texts[] = {"status line", "history"};
    ASSERT_GT(light[0], 200);
    ASSERT_GT(light[1], 100);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(dark[i] * 10, light[i] * 4)
            << texts[i] << ": " << dark[i] << " legible pixels, " << light[i] << " when light";
    }
}

// A dialog over the table writes its note in a fixed black: it shows on the table's ground.
TEST_P(DesktopPaletteTest, LeavesTheDialogsOverTheTableAsLegibleAsOnALightDesktop) {
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    QTest::mouseClick(Window->Preset3Btn(), Qt::RightButton);
    auto* dialog = Window->findChild<QDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    const QLabel* note = dialog->findChild<QLabel*>("StaticText1");
    ASSERT_TRUE(note);

    const auto [light, dark] = LightAndDark<1>([&]() -> std::array<int, 1> {
        const QImage seen = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return {Ink(seen, QRect(note->mapTo(dialog, QPoint(0, 0)), note->size()))};
    });
    ASSERT_GT(light[0], 500);
    EXPECT_GE(dark[0] * 10, light[0] * 4)
        << "note: " << dark[0] << " legible pixels, " << light[0] << " when light";
    dialog->close();
}

// A dialog's own message (a refused amount, say) opens over the dialog, not the table: it keeps
// the table's colours too, whatever the desktop's theme.
TEST_P(DesktopPaletteTest, GivesAMessageBoxOverADialogTheTablesColours) {
    ASSERT_TRUE(OpenWithMedia());
    Window->show();
    QTest::mouseClick(Window->Preset3Btn(), Qt::RightButton);
    auto* dialog = Window->findChild<QDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    const auto [light, dark] = LightAndDark<1>([&]() -> std::array<int, 1> {
        QApplication::setActiveWindow(dialog);
        int differing = -1;
        // Read once the box is up, then closed, so the dialog's code goes on.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                reader.stop();
                differing = box->parentWidget() == dialog ? 0 : 100;
                for (const QPalette::ColorRole role :
                     {QPalette::Window, QPalette::WindowText, QPalette::Button,
                      QPalette::ButtonText, QPalette::Base, QPalette::Text})
                    differing += box->palette().color(role) != Window->palette().color(role);
                box->done(QMessageBox::Ok);
            }
        });
        reader.start(0);
        WindowNotifier().ShowMessage("Enter a bet of at least $1.");
        return {differing};
    });
    EXPECT_EQ(light[0], 0) << "no box over the dialog, or not in the table's colours";
    EXPECT_EQ(dark[0], 0) << "colours of the desktop's theme in the box over the dialog";
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopPaletteTest, ::testing::ValuesIn(Themes),
                         [](const auto& info) { return std::string(info.param.Name); });

// On a light desktop the table looks exactly as it did when it took the desktop's colours.
TEST_F(LightDesktopTest, GivesTheTableTheLightDesktopsOwnColours) {
    const QPalette desktop = QApplication::palette();
    const QPalette table = Window->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole)
                continue;
            EXPECT_EQ(table.brush(g, r), desktop.brush(g, r))
                << "group " << group << ", role " << role;
        }
    }
}
