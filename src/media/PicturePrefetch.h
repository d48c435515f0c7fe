#pragma once

#include <QImage>
#include <QString>

#include <optional>

// One picture decoded on a worker thread while the start goes on with other work (building the
// window); the loader takes it when it gets to that file, as if it decoded it then.
class PicturePrefetch {
public:
    using Decoder = QImage (*)(const QString& path);

    // Starts decoding the file; a start not taken yet is finished and dropped first.
    static void Start(const QString& path, Decoder decode);
    // The picture of the start for this file and decoder, waited for if need be; nothing when
    // there was none. A start is taken once.
    static std::optional<QImage> Take(const QString& path, Decoder decode);
};
