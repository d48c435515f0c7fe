/*
 * Tests HardwayPictures, which loads the four hardway bitmaps from a resources folder on demand.
 * Each test copies the resources into a temporary directory, so files can be removed or renamed
 * between calls. The tests check size and identity, that a found picture is kept while a missing
 * one is retried, and the default folder beside the executable's.
 */
#include "HardwayPictures.h"

#include "MediaFiles.h"
#include "MediaTestApp.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class Hardways : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Contents/Resources"}));
    }
    QString Resources() const { return Dir.path() + "/Contents/Resources"; }
    QTemporaryDir Dir;
};

} // namespace

TEST_F(Hardways, EachAccessorGivesItsOwnPicture) {
    HardwayPictures pictures(Resources());
    const QImage hard4 = pictures.Hard4(), hard6 = pictures.Hard6();
    const QImage hard8 = pictures.Hard8(), hard10 = pictures.Hard10();
    for (const QImage* image : {&hard4, &hard6, &hard8, &hard10})
        EXPECT_EQ(image->size(), QSize(70, 40));
    // The file is converted to RGB32 before comparing, so the accessor is expected to return that
    // format.
    EXPECT_EQ(hard6, QImage(Resources() + "/Hard6.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(hard4, hard6);
    EXPECT_NE(hard8, hard10);
}

TEST_F(Hardways, FoundPictureIsKeptAndNotReadAgain) {
    HardwayPictures pictures(Resources());
    const QImage first = pictures.Hard8();
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(QFile::remove(Resources() + "/Hard8.bmp"));
    const QImage second = pictures.Hard8();
    // An equal cacheKey shows the stored image is handed back even after its file is gone.
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
}

TEST_F(Hardways, MissingPictureIsTriedAgainNextTime) {
    const QString kept = Dir.path() + "/Hard8.bmp";
    ASSERT_TRUE(QFile::rename(Resources() + "/Hard8.bmp", kept));
    HardwayPictures pictures(Resources());
    EXPECT_TRUE(pictures.Hard8().isNull());
    EXPECT_FALSE(pictures.Hard6().isNull());
    // The earlier null result is not kept; once the file returns, the next call loads it.
    ASSERT_TRUE(QFile::rename(kept, Resources() + "/Hard8.bmp"));
    EXPECT_FALSE(pictures.Hard8().isNull());
}

TEST_F(Hardways, MissingResourcesFolderGivesNoPicture) {
    HardwayPictures pictures(Dir.path() + "/nowhere");
    EXPECT_TRUE(pictures.Hard4().isNull());
    EXPECT_TRUE(pictures.Hard10().isNull());
}

TEST(HardwaysOfTheRunningProgram, LookBesideTheExecutablesFolder) {
    // Contents/MacOS/Velloran finds Contents/Resources.
    const QString dir = HardwayPictures().ResourcesDir();
    EXPECT_EQ(QDir::cleanPath(dir),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
}
