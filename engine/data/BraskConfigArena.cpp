#include "BraskConfigArena.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace Brask {

namespace {

// Every node is preceded by one word: the arena it came from, or null for
// a node allocated alone.
constexpr size_t kHeader = sizeof(void*);
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kLargestChunk = 1024 * 1024;
// Stands for the scope while it lives, so that nodes released during the
// build never bring the count to zero.
constexpr int64_t kBuilding = int64_t(1) << 62;

struct Chunk {
    Chunk* next;
};

thread_local ConfigArena* current = nullptr;

// Nodes freed on this thread while a batch is open: all from `arena`.
struct PendingRelease {
    bool open = false;
    ConfigArena* arena = nullptr;
    int64_t count = 0;
};
thread_local PendingRelease pending;

size_t rounded(size_t size) { return (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1); }

} // namespace

class ConfigArena {
public:
    void* allocate(size_t size) {
        size_t need = kHeader + ((size + kHeader - 1) & ~(kHeader - 1));
        if ((size_t)(end - next) < need)
            grow(need);
        char* block = next;
        next += need;
        ++made;
        *reinterpret_cast<ConfigArena**>(block) = this;
        return block + kHeader;
    }

    void release(int64_t count) {
        if (live.fetch_sub(count, std::memory_order_acq_rel) == count)
            destroy();
    }

    // The scope ends: from now on the count is the number of live nodes.
    void seal() {
        int64_t change = made - kBuilding;
        if (live.fetch_add(change, std::memory_order_acq_rel) + change == 0)
            destroy();
    }

private:
    void grow(size_t need) {
        size_t size = chunkSize;
        chunkSize = chunkSize * 2 > kLargestChunk ? kLargestChunk : chunkSize * 2;
        size_t header = rounded(sizeof(Chunk));
        if (size < header + need)
            size = header + need;
        auto chunk = static_cast<Chunk*>(::operator new(size));
        chunk->next = chunks;
        chunks = chunk;
        next = reinterpret_cast<char*>(chunk) + header;
        end = reinterpret_cast<char*>(chunk) + size;
    }

    void destroy() {
        for (Chunk* chunk = chunks; chunk;) {
            Chunk* following = chunk->next;
            ::operator delete(chunk);
            chunk = following;
        }
        delete this;
    }

    std::atomic<int64_t> live{kBuilding};
    int64_t made = 0;
    Chunk* chunks = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    size_t chunkSize = kFirstChunk;
};

ConfigArenaScope::ConfigArenaScope() {
    if (current)
        return;
    arena = new ConfigArena();
    current = arena;
}

ConfigArenaScope::~ConfigArenaScope() {
    if (!arena)
        return;
    current = nullptr;
    arena->seal();
}

namespace {

void handBack() {
    ConfigArena* arena = pending.arena;
    int64_t count = pending.count;
    pending.arena = nullptr;
    pending.count = 0;
    if (arena)
        arena->release(count);
}

} // namespace

ConfigReleaseBatch::ConfigReleaseBatch() : outermost(!pending.open) { pending.open = true; }

ConfigReleaseBatch::~ConfigReleaseBatch() {
    if (!outermost)
        return;
    handBack();
    pending.open = false;
}

void* AllocateConfigNode(size_t size) {
    if (current)
        return current->allocate(size);
    auto block = static_cast<char*>(::operator new(kHeader + size));
    *reinterpret_cast<ConfigArena**>(block) = nullptr;
    return block + kHeader;
}

void FreeConfigNode(void* node) {
    if (!node)
        return;
    char* block = static_cast<char*>(node) - kHeader;
    if (ConfigArena* arena = *reinterpret_cast<ConfigArena**>(block)) {
        if (!pending.open) {
            arena->release(1);
            return;
        }
        // A node of another arena than the batch's: hand back what the
        // batch holds and count for this one.
        if (pending.arena != arena) {
            handBack();
            pending.arena = arena;
        }
        ++pending.count;
    } else
        ::operator delete(block);
}

} // namespace Brask
