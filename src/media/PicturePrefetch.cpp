#include "PicturePrefetch.h"

#include <future>

namespace {

struct Started {
    QString Path;
    PicturePrefetch::Decoder Decode = nullptr;
    std::future<QImage> Picture;
};

Started& Pending() {
    static Started started;
    return started;
}

} // namespace

void PicturePrefetch::Start(const QString& path, Decoder decode) {
    Started& started = Pending();
    if (started.Picture.valid())
        started.Picture.wait();
    started.Path = path;
    started.Decode = decode;
    started.Picture = std::async(std::launch::async, decode, path);
}

std::optional<QImage> PicturePrefetch::Take(const QString& path, Decoder decode) {
    Started& started = Pending();
    if (!started.Picture.valid() || started.Path != path || started.Decode != decode)
        return std::nullopt;
    return started.Picture.get();
}
