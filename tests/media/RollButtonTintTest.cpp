#include "RollButtonTint.h"

#include "GameState.h"
#include "ImageLoader.h"
#include "LoadedMedia.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct TintCase {
    const char* Name;
    QRgb In;
    QRgb Hover;   // value raised by 0.2
    QRgb Pressed; // hue lowered by 0.2
};

// Pixels of the roll button and what the two tinted copies make of them.
const TintCase Cases[] = {
    {"pure white stays", qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)},
    // One step off white: the hover copy cannot get brighter, the pressed one turns its hue.
    {"near white", qRgb(255, 255, 254), qRgb(255, 255, 254), qRgb(255, 254, 255)},
    // A grey has no hue: pressed it looks the same, hovered 0.2 lighter.
    {"grey", qRgb(128, 128, 128), qRgb(179, 179, 179), qRgb(128, 128, 128)},
    {"black", qRgb(0, 0, 0), qRgb(51, 51, 51), qRgb(0, 0, 0)},
    // Value above 0.8 stays at full brightness instead of overflowing into black.
    {"bright blue", qRgb(20, 60, 230), qRgb(22, 67, 255), qRgb(20, 230, 148)},
    // Hue below 0.2 wraps round to violet instead of going negative; blue turns green.
    {"red", qRgb(230, 20, 20), qRgb(255, 22, 22), qRgb(188, 20, 230)},
    {"half transparent blue keeps its alpha", qRgba(20, 60, 230, 128), qRgba(22, 67, 255, 128),
     qRgba(20, 230, 148, 128)},
};

void ExpectNear(QRgb actual, QRgb expected) {
    EXPECT_NEAR(qRed(actual), qRed(expected), 2);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 2);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 2);
    EXPECT_EQ(qAlpha(actual), qAlpha(expected));
}

QImage OnePixel(QRgb c) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, c);
    return image;
}

} // namespace

TEST(RollButtonTint, PixelCases) {
    for (const TintCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        QImage hover = OnePixel(c.In);
        RollButtonTint::RaiseValue(hover);
        ExpectNear(hover.pixel(0, 0), c.Hover);
        QImage pressed = OnePixel(c.In);
        RollButtonTint::LowerHue(pressed);
        ExpectNear(pressed.pixel(0, 0), c.Pressed);
    }
}

TEST(RollButtonTint, EmptyPictureIsLeftAlone) {
    QImage none;
    RollButtonTint::RaiseValue(none);
    EXPECT_TRUE(none.isNull());
}

// Through the loader: the resting picture is never tinted, the two copies are.
TEST(RollButtonTint, LoaderTintsOnlyTheTwoCopies) {
    QTemporaryDir dir;
    ASSERT_TRUE(MediaTestApp::CopyFolders(dir.path(), {"Images"}));
    QImage button(std::size(Cases), 1, QImage::Format_ARGB32);
    for (int i = 0; i < int(std::size(Cases)); ++i)
        button.setPixel(i, 0, Cases[i].In);
    const QString path = dir.path() + "/Images/" + MediaFiles::RollButton;
    QFile::remove(path);
    ASSERT_TRUE(button.save(path, "PNG"));

    GameState state;
    LoadedMedia media;
    RecordingNotifier notifier;
    ASSERT_EQ(ImageLoader::LoadImages(dir.path(), state, media, notifier), MediaStatus::Loaded);
    EXPECT_EQ(state.RollDiceImg, button.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        SCOPED_TRACE(Cases[i].Name);
        ExpectNear(state.RollOverImg.pixel(i, 0), Cases[i].Hover);
        ExpectNear(state.RollDownImg.pixel(i, 0), Cases[i].Pressed);
    }
}
