/*
 * Tests PicturePrefetch, which decodes pictures ahead of time. Start queues paths, each with a
 * decoder. Take hands a result back only for the same path and decoder, and only once. Finish
 * drops whatever was not taken. LoaderWithPrefetch runs ImageLoader::PrefetchTableImages on a
 * copied Images folder and checks that LoadTableImages takes each prefetched picture, yet still
 * reports a file removed after it was decoded.
 */
#include "PicturePrefetch.h"

#include "ImageLoader.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A solid 30 x 20 PNG. Each file gets its own colour, so a picture handed back for the wrong file
// would not compare equal.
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
    // Nothing was started, so there is nothing to take.
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));

    PicturePrefetch::Start(red, ImageLoader::DecodePlain);
    // A Take matches on both the file and the decoder: another file, or the same file with another
    // decoder, gets nothing.
    EXPECT_FALSE(PicturePrefetch::Take(blue, ImageLoader::DecodePlain));
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodeWithMask));
    const std::optional<QImage> taken = PicturePrefetch::Take(red, ImageLoader::DecodePlain);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, ImageLoader::DecodePlain(red));
    // The first Take used up the picture, so a second one gets nothing.
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));
}

// Several pictures on one worker: each is taken once, as its own decoder makes it, and comes
// unshared, so drawing into it (as the start does into the table picture) copies nothing.
TEST(PicturePrefetch, PicturesOfOneStartAreEachTakenOnceUnshared) {
    QTemporaryDir dir;
    const QString red = Saved(dir, "red.png", Qt::red);
    const QString blue = Saved(dir, "blue.png", Qt::blue);
    // The third path does not exist.
    PicturePrefetch::Start({{red, ImageLoader::DecodePlain},
                            {blue, ImageLoader::DecodeWithMask},
                            {dir.path() + "/none.png", ImageLoader::DecodePlain}});

    // Taken in the reverse of the order they were started in.
    std::optional<QImage> second = PicturePrefetch::Take(blue, ImageLoader::DecodeWithMask);
    std::optional<QImage> first = PicturePrefetch::Take(red, ImageLoader::DecodePlain);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, ImageLoader::DecodePlain(red));
    EXPECT_EQ(*second, ImageLoader::DecodeWithMask(blue));
    // isDetached means each image holds the only reference to its pixel data.
    EXPECT_TRUE(first->isDetached());
    EXPECT_TRUE(second->isDetached());
    const std::optional<QImage> none =
        PicturePrefetch::Take(dir.path() + "/none.png", ImageLoader::DecodePlain);
    // An unreadable file still gives a result: an empty picture, not a missing one.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isNull());
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));
}

TEST(PicturePrefetch, FinishDropsWhatWasNotTaken) {
    QTemporaryDir dir;
    const QString red = Saved(dir, "red.png", Qt::red);
    PicturePrefetch::Start(red, ImageLoader::DecodePlain);
    PicturePrefetch::Finish();
    EXPECT_FALSE(PicturePrefetch::Take(red, ImageLoader::DecodePlain));
}

class LoaderWithPrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Images"}));
        ImageLoader::PrefetchTableImages(Dir.path());
    }
    // Drops whatever a test left untaken, so a later test's Take cannot find it.
    void TearDown() override { PicturePrefetch::Finish(); }

    QString Images(const QString& name) const { return Dir.path() + "/Images/" + name; }

    QTemporaryDir Dir;
    GameState State;
    LoadedMedia Media;
    RecordingNotifier Notifier;
};

// The loader takes every picture decoded ahead instead of decoding its file again.
TEST_F(LoaderWithPrefetch, TakesEveryPictureDecodedAhead) {
    ASSERT_EQ(ImageLoader::LoadTableImages(Dir.path(), State, Media, Notifier),
              MediaStatus::Loaded);
    EXPECT_TRUE(Notifier.Messages.isEmpty());
    EXPECT_EQ(Media.CrapsTableTop, ImageLoader::DecodePlain(Images(MediaFiles::TableTop)));
    EXPECT_TRUE(Media.CrapsTableTop.isDetached());
    EXPECT_EQ(State.PuckOn, ImageLoader::DecodeWithMask(Images(MediaFiles::PuckOn)));
    // The loader took each picture, so none is left for a second Take.
    EXPECT_FALSE(PicturePrefetch::Take(Images(MediaFiles::TableTop), ImageLoader::DecodePlain));
    for (const char* name :
         {MediaFiles::RollButton, MediaFiles::Sponsor, MediaFiles::PuckOn, MediaFiles::AudioOff})
        EXPECT_FALSE(PicturePrefetch::Take(Images(name), ImageLoader::DecodeWithMask)) << name;
}

// A file gone between the early start and the load is missing, as it would be without one.
TEST_F(LoaderWithPrefetch, AFileRemovedMeanwhileIsMissing) {
    // The last of its worker: once it is there, the sponsor picture has been decoded too.
    ASSERT_TRUE(PicturePrefetch::Take(Images(MediaFiles::AudioOff), ImageLoader::DecodeWithMask));
    // The file is removed after its picture was decoded ahead.
    ASSERT_TRUE(QFile::remove(Images(MediaFiles::Sponsor)));
    ASSERT_EQ(ImageLoader::LoadTableImages(Dir.path(), State, Media, Notifier),
              MediaStatus::Loaded);
    // The loader still reports the file as missing, even though a decoded picture was waiting for
    // it.
    EXPECT_EQ(Notifier.Messages, QStringList{"Cannot find file " + QString(MediaFiles::Sponsor)});
    EXPECT_TRUE(State.SponsorImg.isNull());
}

} // namespace
