/*
 * Decodes pictures ahead of use on worker threads and hands each one over once. Start reads the
 * files and puts a shared entry both in a map, searched by lower-case path, and in a queue;
 * workers empty the queue and exit when nothing is left. Take removes the entry from the map, then
 * decodes it itself or waits for the worker that has it. The lock guards the containers and the
 * entry states, while decoding runs without it, the state telling who may touch the entry.
 */
#include "BraskImagePrefetch.h"

#include "BraskImageLoader.h"
#include "s3eFile.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Brask {
namespace {

constexpr int kMaxWorkers = 4;
constexpr int kMaxSide = 4096;

struct PrefetchEntry {
    // QUEUED goes to whoever holds the lock and changes it first, DECODING belongs to a worker,
    // DONE waits for Take or Stop to collect it. TAKEN makes a worker skip an entry still in the
    // waiting queue.
    enum State { QUEUED, DECODING, DONE, TAKEN };
    std::string path;
    std::vector<unsigned char> bytes;
    bool premultiply = false;
    State state = QUEUED;
    bool ok = false;
    ImagePrefetch::Decoded image;
};

// Keys are lower case: the file module folds every path to it.
std::string PrefetchKey(const char* path) {
    std::string key(path ? path : "");
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

struct PrefetchQueue {
    std::mutex lock;
    std::condition_variable done;
    std::map<std::string, std::shared_ptr<PrefetchEntry>> entries;
    std::deque<std::shared_ptr<PrefetchEntry>> waiting;
    // Finished threads stay here until Stop joins them, as destroying a joinable std::thread ends
    // the program.
    std::vector<std::thread> workers;

    ~PrefetchQueue() { Stop(); }

    // Decodes the entry's bytes outside the lock; its state says who owns it.
    static void DecodeEntry(PrefetchEntry& entry) {
        ImageLoader loader;
        if (loader.InitFromBytes(entry.path.c_str(), std::move(entry.bytes), -1, false))
            entry.ok = ImagePrefetch::Decode(loader, entry.premultiply, entry.image);
        entry.bytes = {};
    }

    void Work() {
        std::unique_lock<std::mutex> held(lock);
        while (!waiting.empty()) {
            std::shared_ptr<PrefetchEntry> entry = waiting.front();
            waiting.pop_front();
            if (entry->state != PrefetchEntry::QUEUED)
                continue;
            entry->state = PrefetchEntry::DECODING;
            held.unlock();
            DecodeEntry(*entry);
            held.lock();
            entry->state = PrefetchEntry::DONE;
            done.notify_all();
        }
    }

    // The waiting queue is emptied first, so a worker ends after the picture in hand. The join
    // happens without the lock, which that worker still needs to mark its entry DONE; holding it
    // would deadlock. Afterwards Start can fill the queue again.
    void Stop() {
        {
            std::lock_guard<std::mutex> held(lock);
            waiting.clear();
        }
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
        workers.clear();
        std::lock_guard<std::mutex> held(lock);
        for (auto& [key, entry] : entries)
            if (entry->state == PrefetchEntry::DONE)
                bgfx::release(entry->image.pixels);
        entries.clear();
    }
};

PrefetchQueue& Queue() {
    static PrefetchQueue queue;
    return queue;
}

bool ReadWhole(const char* path, std::vector<unsigned char>& out) {
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return false;
    const int32 size = s3eFileGetSize(file);
    bool ok = size > 0;
    if (ok) {
        out.resize(size_t(size));
        ok = s3eFileRead(out.data(), 1, uint32(size), file) == uint32(size);
    }
    s3eFileClose(file);
    return ok;
}

} // namespace

void ImagePrefetch::Start(const std::vector<String>& paths, bool premultiply) {
    PrefetchQueue& queue = Queue();
    int queued = 0;
    {
        std::lock_guard<std::mutex> held(queue.lock);
        for (const String& path : paths) {
            const std::string key = PrefetchKey(path.c_str());
            // A path already in the map keeps its first entry, with the premultiply setting given
            // then.
            if (queue.entries.count(key))
                continue;
            auto entry = std::make_shared<PrefetchEntry>();
            entry->path = path.c_str();
            entry->premultiply = premultiply;
            if (!ReadWhole(path.c_str(), entry->bytes))
                continue;
            queue.entries[key] = entry;
            queue.waiting.push_back(entry);
            ++queued;
        }
    }
    const int cores = int(std::thread::hardware_concurrency());
    // One core is left to the calling thread. With 8 cores and 3 files min(4, 7, 3) starts 3
    // workers; a core count of 0, meaning unknown, gives max(1, -1) = 1, and no files give none.
    const int wanted = std::min({kMaxWorkers, std::max(1, cores - 1), queued});
    for (int i = 0; i < wanted; ++i)
        queue.workers.emplace_back([&queue] { queue.Work(); });
}

bool ImagePrefetch::Take(const char* path, bool premultiply, Decoded& out) {
    PrefetchQueue& queue = Queue();
    std::unique_lock<std::mutex> held(queue.lock);
    auto found = queue.entries.find(PrefetchKey(path));
    if (found == queue.entries.end())
        return false;
    std::shared_ptr<PrefetchEntry> entry = found->second;
    // Erased before the decode or the wait, so a second Take of the path finds nothing; the shared
    // pointer keeps the entry alive.
    queue.entries.erase(found);
    if (entry->state == PrefetchEntry::QUEUED) {
        // Not reached yet: decoded here rather than waiting behind the rest.
        entry->state = PrefetchEntry::TAKEN;
        held.unlock();
        PrefetchQueue::DecodeEntry(*entry);
        held.lock();
    } else {
        queue.done.wait(held, [&] { return entry->state == PrefetchEntry::DONE; });
    }
    entry->state = PrefetchEntry::TAKEN;
    if (!entry->ok)
        return false;
    // A mismatch matters just for a 4-byte PNG. JPEG and 3-byte pictures are not multiplied by
    // Decode, so their flag stays false and they serve either request.
    if (entry->image.premultiplied != premultiply && entry->image.bytesPerPixel == 4 && !entry->image.jpeg) {
        bgfx::release(entry->image.pixels);
        return false;
    }
    out = entry->image;
    return true;
}

void ImagePrefetch::Clear() { Queue().Stop(); }

int ImagePrefetch::Pending() {
    PrefetchQueue& queue = Queue();
    std::lock_guard<std::mutex> held(queue.lock);
    return int(queue.entries.size());
}

bool ImagePrefetch::Decode(ImageLoader& loader, bool premultiply, Decoded& out) {
    if (loader.type == ImageLoader::TYPE_NONE)
        return false;
    const int width = loader.width, height = loader.height;
    // The width test comes before the modulo, which would otherwise divide by zero.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || loader.pitch % width != 0)
        return false;
    const int bytesPerPixel = loader.pitch / width;
    if (bytesPerPixel != 4 && bytesPerPixel != 3)
        return false;
    const bool jpeg = loader.type == ImageLoader::TYPE_JPEG;
    if (!loader.Load() || !loader.pixels)
        return false;
    const bgfx::Memory* pixels = loader.pixels;
    // Deinit zeroes the loader's fields, so the block is taken over first; size and type were
    // copied above for the same reason.
    loader.pixels = nullptr;
    loader.Deinit();
    const bool multiply = bytesPerPixel == 4 && premultiply && !jpeg;
    if (multiply) {
        uint8_t* p = pixels->data;
        for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i, p += 4) {
            // Alpha 255 would leave the colour as it is, so it is skipped; at alpha 100 a red of
            // 90 becomes 90 * 100 / 255 = 35.
            if (p[3] != 255) {
                p[0] = uint8_t(p[0] * p[3] / 255);
                p[1] = uint8_t(p[1] * p[3] / 255);
                p[2] = uint8_t(p[2] * p[3] / 255);
            }
        }
    }
    out.pixels = pixels;
    out.width = width;
    out.height = height;
    out.bytesPerPixel = bytesPerPixel;
    out.jpeg = jpeg;
    out.premultiplied = multiply;
    return true;
}

} // namespace Brask
