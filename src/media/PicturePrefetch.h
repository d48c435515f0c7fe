#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// Pictures decoded on worker threads while the start goes on with other work (connecting to the
// display, building the window); the loader takes each when it gets to that file, as if it
// decoded it then.
class PicturePrefetch {
public:
    using Decoder = QImage (*)(const QString& path);
    struct Request {
        QString Path;
        Decoder Decode = nullptr;
    };

    // Starts decoding the files one after another on a worker thread of their own. A start of
    // the same file and decoder that was not taken yet is replaced.
    static void Start(const std::vector<Request>& requests);
    static void Start(const QString& path, Decoder decode) { Start({{path, decode}}); }
    // The picture of the start for this file and decoder, waited for if need be; nothing when
    // there was none. A start is taken once.
    static std::optional<QImage> Take(const QString& path, Decoder decode);
    // Waits for every worker and drops what was not taken: a worker must not outlive the
    // toolkit it decodes with.
    static void Finish();
};
