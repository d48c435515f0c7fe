#pragma once

#include <QImage>
#include <QString>

// The four pictures of the hardway preset dialog, read from the bundle's Contents/Resources
// folder when first asked for and kept from then on. A picture that cannot be read gives an
// empty picture and no message; the next call tries the file again.
class HardwayPictures {
public:
    // resourcesDir empty: the Resources folder beside the running executable's folder.
    explicit HardwayPictures(QString resourcesDir = {});

    // The pictures of the running program.
    static HardwayPictures& Shared();

    QImage Hard4() { return Cached(mHard4, "Hard4.bmp"); }
    QImage Hard6() { return Cached(mHard6, "Hard6.bmp"); }
    QImage Hard8() { return Cached(mHard8, "Hard8.bmp"); }
    QImage Hard10() { return Cached(mHard10, "Hard10.bmp"); }

    // The folder asked on every miss: "Resources" in the parent of the executable's folder.
    QString ResourcesDir() const;

private:
    QImage Cached(QImage& cache, const char* fileName);

    QString mResourcesDir;
    QImage mHard4, mHard6, mHard8, mHard10;
};
