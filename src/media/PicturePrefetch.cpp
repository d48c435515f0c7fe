/*
 * Keeps one process-wide list of started decodes behind a mutex: Start adds a future per request
 * and runs the batch on one async worker, Take removes the entry matching path and decoder and
 * waits on it, and Finish waits for every worker.
 */
#include "PicturePrefetch.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <future>
#include <memory>

namespace {

struct Started {
    QString Path;
    PicturePrefetch::Decoder Decode = nullptr;
    std::future<QImage> Picture;
};

struct Prefetches {
    QMutex Lock;
    std::vector<Started> Pending;
    std::vector<std::future<void>> Workers;
};

Prefetches& Shared() {
    static Prefetches prefetches;
    return prefetches;
}

} // namespace

void PicturePrefetch::Start(const std::vector<Request>& requests) {
    if (requests.empty())
        return;
    // Shared ownership lets the worker outlive this call and still fill each promise.
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(requests.size());
    Prefetches& shared = Shared();
    QMutexLocker locker(&shared.Lock);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        // An untaken start of the same path and decoder is dropped, so Take finds only the newest;
        // the older worker still runs to its end.
        std::erase_if(shared.Pending, [&](const Started& started) {
            return started.Path == request.Path && started.Decode == request.Decode;
        });
        shared.Pending.push_back({request.Path, request.Decode, (*promises)[i].get_future()});
    }
    // Kept rather than discarded, since destroying a std::async future waits for its worker and
    // would make Start block.
    shared.Workers.push_back(std::async(std::launch::async, [requests, promises] {
        for (std::size_t i = 0; i < requests.size(); ++i)
            (*promises)[i].set_value(requests[i].Decode(requests[i].Path));
    }));
}

std::optional<QImage> PicturePrefetch::Take(const QString& path, Decoder decode) {
    std::future<QImage> picture;
    {
        Prefetches& shared = Shared();
        QMutexLocker locker(&shared.Lock);
        const auto found =
            std::find_if(shared.Pending.begin(), shared.Pending.end(), [&](const Started& started) {
                return started.Path == path && started.Decode == decode;
            });
        if (found == shared.Pending.end())
            return std::nullopt;
        picture = std::move(found->Picture);
        shared.Pending.erase(found);
    }
    // Moved out, so the table's picture is not shared and drawing into it copies nothing.
    return picture.get();
}

void PicturePrefetch::Finish() {
    Prefetches& shared = Shared();
    std::vector<std::future<void>> workers;
    {
        QMutexLocker locker(&shared.Lock);
        workers.swap(shared.Workers);
        // Dropped futures leave their promises to be set by the workers waited on below.
        shared.Pending.clear();
    }
    for (std::future<void>& worker : workers)
        worker.wait();
}
