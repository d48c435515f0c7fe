#include "DiceArt.h"
#include "PicturePainter.h"
#include "PrintedWords.h"
#include "TablePainter.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Relative luminance of a colour on the sRGB scale, 0 for black to 1 for white.
double Luminance(const QColor& c) {
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A picture that carries words, painted with them recorded (and, for the ground, not drawn).
struct WordedPicture {
    const char* Name;
    std::function<QImage(PrintedWords&)> Paint;
};

void PrintTo(const WordedPicture& c, std::ostream* out) {
    *out << c.Name;
}

const WordedPicture Pictures[] = {
    {"Table", [](PrintedWords& w) { return TablePainter::Paint(w); }},
    {"RollButton", [](PrintedWords& w) { return PicturePainter::RollButton(w); }},
    {"SponsorButton", [](PrintedWords& w) { return PicturePainter::SponsorButton(w); }},
    {"ComeOddsButton", [](PrintedWords& w) { return PicturePainter::ComeOddsButton(w); }},
    {"BuyMarker", [](PrintedWords& w) { return PicturePainter::BuyMarker(w); }},
    {"PuckOn", [](PrintedWords& w) { return PicturePainter::Puck(true, w); }},
    {"PuckOff", [](PrintedWords& w) { return PicturePainter::Puck(false, w); }},
};

// Each picture painted twice: whole, and as the bare ground with the words left out. Where the
// two differ, the letters lie; the ground image tells what they stand on there.
class PrintedWordsTest : public ::testing::TestWithParam<WordedPicture> {
protected:
    void SetUp() override {
        PrintedWords printed;
        Whole = GetParam().Paint(printed).convertToFormat(QImage::Format_ARGB32);
        Ground = GetParam().Paint(Words).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Words.Words().empty());
        ASSERT_EQ(printed.Words().size(), Words.Words().size());
    }

    // The pixels the word's letters took, and of them the one whose ground contrasts least
    // with the ink (the felt, a line or a picture, whatever lay there before the word).
    struct Letters {
        int Pixels = 0;
        double WorstContrast = 1e9;
        QPoint WorstAt;
    };
    Letters LettersOf(const PrintedWords::Word& word) const {
        const QRect around =
            word.LaidOut().adjusted(-2, -2, 2, 2).toAlignedRect().intersected(Ground.rect());
        Letters letters;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QColor ground = Ground.pixelColor(x, y);
                if (Whole.pixel(x, y) == Ground.pixel(x, y) || ground.alpha() < 128)
                    continue;
                ++letters.Pixels;
                const double contrast = Contrast(word.Ink, ground);
                if (contrast < letters.WorstContrast) {
                    letters.WorstContrast = contrast;
                    letters.WorstAt = QPoint(x, y);
                }
            }
        }
        return letters;
    }

    PrintedWords Words{false};
    QImage Whole;
    QImage Ground;
};

TEST_P(PrintedWordsTest, EveryWordIsLargeEnoughAndStandsOutFromItsGround) {
    for (const PrintedWords::Word& word : Words.Words()) {
        SCOPED_TRACE(word.Text.toStdString());
        EXPECT_GE(word.Font.pixelSize(), 9);
        // The word fits its box and the picture: nothing is cut off.
        EXPECT_LE(word.LaidOut().width(), word.Box.width() + 0.5);
        EXPECT_TRUE(QRectF(Ground.rect()).contains(word.LaidOut()));
        if (word.Halo.isValid()) {
            EXPECT_GE(word.HaloWidth, 1.0);
            EXPECT_GE(Contrast(word.Ink, word.Halo), 3.0);
        } else {
            const Letters letters = LettersOf(word);
            EXPECT_GT(letters.Pixels, 0);
            EXPECT_GE(letters.WorstContrast, 3.0)
                << "at " << letters.WorstAt.x() << "," << letters.WorstAt.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintedWordsTest, ::testing::ValuesIn(Pictures),
                         [](const auto& info) { return std::string(info.param.Name); });

// On the table, the white of a border, a circle or a die.
bool IsTableLine(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// A word's letters (and rim) keep two pixels of felt between them and every line of the table,
// so no word reads as touching a border. A letter pixel is one the word changed by at least a
// quarter of full scale; a fainter edge of smoothing does not show as touching.
TEST(TableWords, KeepTwoPixelsClearOfEveryLine) {
    PrintedWords printed;
    PrintedWords words(false);
    const QImage whole = TablePainter::Paint(printed);
    const QImage ground = TablePainter::Paint(words);
    ASSERT_EQ(printed.Words().size(), words.Words().size());
    auto changed = [&](int x, int y) {
        const QRgb a = whole.pixel(x, y), b = ground.pixel(x, y);
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))}) >= 64;
    };
    constexpr int Clear = 2;
    for (const PrintedWords::Word& word : words.Words()) {
        SCOPED_TRACE(word.Text.toStdString());
        const int rim = int(std::ceil(word.HaloWidth));
        const QRect around = word.LaidOut()
                                 .adjusted(-rim - 1, -rim - 1, rim + 1, rim + 1)
                                 .toAlignedRect()
                                 .intersected(ground.rect());
        int letters = 0;
        std::optional<QPoint> touch;
        for (int y = around.top(); y <= around.bottom() && !touch; ++y) {
            for (int x = around.left(); x <= around.right() && !touch; ++x) {
                if (!changed(x, y))
                    continue;
                ++letters;
                for (int dy = -Clear; dy <= Clear && !touch; ++dy) {
                    for (int dx = -Clear; dx <= Clear && !touch; ++dx) {
                        if (ground.valid(x + dx, y + dy) &&
                            IsTableLine(ground.pixelColor(x + dx, y + dy)))
                            touch = QPoint(x, y);
                    }
                }
            }
        }
        EXPECT_GT(letters, 0);
        EXPECT_FALSE(touch.has_value()) << "letter at " << touch->x() << "," << touch->y();
    }
}

// The pips of one die in a small picture: spots lighter than the die's body that touch neither
// each other nor the edge of the die's half of the picture. A pixel where a smoothed pip fades
// into the body still counts as light: two pips it joins read as one.
int SeparatePips(const QImage& picture, int left) {
    const int width = picture.height();
    const QColor body = DiceArt::CasinoRed().Body;
    std::vector<int> seen(size_t(width * width), 0);
    auto light = [&](int x, int y) {
        const QColor c = picture.pixelColor(left + x, y);
        return Luminance(c) > Luminance(body) && Contrast(c, body) >= 1.5;
    };
    int pips = 0;
    for (int y0 = 0; y0 < width; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[size_t(y0 * width + x0)] || !light(x0, y0))
                continue;
            // Flood the spot through its eight neighbours.
            bool touchesEdge = false;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * width + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                touchesEdge |= p.x() == 0 || p.y() == 0 || p.x() == width - 1 || p.y() == width - 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= width || y >= width ||
                            seen[size_t(y * width + x)] || !light(x, y))
                            continue;
                        seen[size_t(y * width + x)] = 1;
                        todo.push_back({x, y});
                    }
                }
            }
            if (!touchesEdge)
                ++pips;
        }
    }
    return pips;
}

TEST(SmallDicePictures, EveryPipStandsApartFromTheOthers) {
    for (int first = 1; first <= 6; ++first) {
        for (int second = 1; second <= 6; ++second) {
            SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
            const QImage picture = PicturePainter::SmallDice(first, second);
            ASSERT_EQ(picture.size(), QSize(32, 16));
            EXPECT_EQ(SeparatePips(picture, 0), first);
            EXPECT_EQ(SeparatePips(picture, 16), second);
        }
    }
}

} // namespace
