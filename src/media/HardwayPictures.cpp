/*
 * Reads the hardway pictures lazily: each accessor hands Cached its own cache member and file
 * name, and Cached returns that member or fills it by decoding the file found under ResourcesDir.
 */
#include "HardwayPictures.h"

#include "ImageLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

HardwayPictures::HardwayPictures(QString resourcesDir) : mResourcesDir(std::move(resourcesDir)) {
}

HardwayPictures& HardwayPictures::Shared() {
    static HardwayPictures pictures;
    return pictures;
}

QString HardwayPictures::ResourcesDir() const {
    if (!mResourcesDir.isEmpty())
        return mResourcesDir;
    QDir dir(QCoreApplication::applicationDirPath());
    // With no parent folder, the empty path makes Cached return an empty picture.
    if (!dir.cdUp())
        return {};
    return dir.filePath("Resources");
}

QImage HardwayPictures::Cached(QImage& cache, const char* fileName) {
    if (!cache.isNull())
        return cache;
    const QString dir = ResourcesDir();
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return {};
    cache = ImageLoader::DecodeBmp(QDir(dir).filePath(fileName));
    return cache;
}
