#include "PicturePrefetch.h"

#include "ImageLoader.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Saved(const QTemporaryDir& dir, const QString& name, const QColor& colour) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.path() + "/" + name;
    picture.save(path, "PNG");
    return path;
}

TEST(PicturePrefetch, AStartedPictureIsTakenOnceAndOnlyForItsFileAndDecoder) {
    QTemporaryDir dir;
    const QString red = Saved(dir, "red.png", Qt::red);
    const QString blue = Saved(dir, "blue.png", Qt::blue);
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));

    PicturePrefetch::Start(red, ImageLoader::DecodePlain);
    EXPECT_FALSE(PicturePrefetch::Take(blue, ImageLoader::DecodePlain));
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodeWithMask));
    const std::optional<QImage> taken = PicturePrefetch::Take(red, ImageLoader::DecodePlain);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, ImageLoader::DecodePlain(red));
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));
}

// The loader takes the table picture decoded ahead instead of decoding the file again.
TEST(PicturePrefetch, TheLoaderTakesTheTablePictureDecodedAhead) {
    QTemporaryDir dir;
    ASSERT_TRUE(MediaTestApp::CopyFolders(dir.path(), {"Images"}));
    const QString table = dir.path() + "/Images/" + MediaFiles::TableTop;
    ImageLoader::PrefetchTablePicture(dir.path());

    GameState state;
    LoadedMedia media;
    RecordingNotifier notifier;
    ASSERT_EQ(ImageLoader::LoadTableImages(dir.path(), state, media, notifier),
              MediaStatus::Loaded);
    EXPECT_EQ(media.CrapsTableTop, ImageLoader::DecodePlain(table));
    EXPECT_FALSE(PicturePrefetch::Take(table, ImageLoader::DecodePlain)); // taken by the loader
}

} // namespace
