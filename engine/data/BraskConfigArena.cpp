#include "BraskConfigArena.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace Brask {

namespace {

// Container storage is preceded by one word: the arena it came from, or
// null for storage allocated alone.
constexpr size_t kHeader = sizeof(void*);
constexpr size_t kFirstChunk = 16 * 1024;
// A node's place counts words in 16 bits.
constexpr size_t kLargestChunk = 512 * 1024;
// Larger requests are allocated alone: a block never holds less than four.
constexpr size_t kLargestInChunk = kLargestChunk / 4;
// Stands for the scope while it lives, so that nodes released during the
// build never bring the count to zero.
constexpr int64_t kBuilding = int64_t(1) << 62;

using Chunk = ConfigArenaBlock;
constexpr size_t kChunkHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

size_t roundedToWord(size_t size) { return (size + kHeader - 1) & ~(kHeader - 1); }

} // namespace

thread_local constinit ConfigArenaCursor configArenaCursor = {nullptr, nullptr, nullptr, nullptr, 0};
thread_local constinit ConfigNodeAllocation lastConfigNodeAllocation = {nullptr, 0};
// Nodes freed on this thread while a batch is open: all from `arena`.
thread_local constinit ConfigPendingRelease pendingConfigRelease = {false, nullptr, 0};

// While its scope is open, the arena's newest block is carved through the
// building thread's cursor; the arena keeps its blocks and the count.
class ConfigArena {
public:
    // A block of `need` bytes (a multiple of a word) from the cursor's
    // arena; null when the request is too large for a block.
    static char* allocate(ConfigArenaCursor& cursor, size_t need) {
        if ((size_t)(cursor.end - cursor.next) < need && !cursor.arena->grow(cursor, need))
            return nullptr;
        char* block = cursor.next;
        cursor.next += need;
        ++cursor.made;
        return block;
    }

    uint16_t placeOf(const void* node) const {
        auto at = static_cast<const char*>(node);
        for (const Chunk* chunk = chunks; chunk; chunk = chunk->next)
            if (at > reinterpret_cast<const char*>(chunk) && at < chunk->end)
                return (uint16_t)((size_t)(at - reinterpret_cast<const char*>(chunk)) / kHeader);
        return 0;
    }

    void release(int64_t count) {
        if (live.fetch_sub(count, std::memory_order_acq_rel) == count)
            destroy();
    }

    // The scope ends: from now on the count is the number of live nodes.
    void seal(int64_t made) {
        int64_t change = made - kBuilding;
        if (live.fetch_add(change, std::memory_order_acq_rel) + change == 0)
            destroy();
    }

private:
    bool grow(ConfigArenaCursor& cursor, size_t need) {
        if (need > kLargestInChunk)
            return false;
        size_t size = chunkSize;
        if (size < kChunkHeader + need)
            size = kChunkHeader + need;
        chunkSize = chunkSize * 2 > kLargestChunk ? kLargestChunk : chunkSize * 2;
        auto chunk = static_cast<Chunk*>(::operator new(size));
        chunk->next = chunks;
        chunk->arena = this;
        chunk->end = reinterpret_cast<char*>(chunk) + size;
        chunks = chunk;
        cursor.block = chunk;
        cursor.next = reinterpret_cast<char*>(chunk) + kChunkHeader;
        cursor.end = chunk->end;
        return true;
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
    Chunk* chunks = nullptr; // the newest first
    size_t chunkSize = kFirstChunk;
};

ConfigArenaScope::ConfigArenaScope() {
    if (configArenaCursor.arena)
        return;
    arena = new ConfigArena();
    configArenaCursor = {arena, nullptr, nullptr, nullptr, 0};
}

ConfigArenaScope::~ConfigArenaScope() {
    if (!arena)
        return;
    int64_t made = configArenaCursor.made;
    configArenaCursor = {nullptr, nullptr, nullptr, nullptr, 0};
    arena->seal(made);
}

namespace {

void handBack() {
    ConfigArena* arena = pendingConfigRelease.arena;
    int64_t count = pendingConfigRelease.count;
    pendingConfigRelease.arena = nullptr;
    pendingConfigRelease.count = 0;
    if (arena)
        arena->release(count);
}

// One block of `arena` goes back, counted by the open batch if any.
void giveBack(ConfigArena* arena) {
    if (!pendingConfigRelease.open) {
        arena->release(1);
        return;
    }
    // A block of another arena than the batch's: hand back what the batch
    // holds and count for this one.
    if (pendingConfigRelease.arena != arena) {
        handBack();
        pendingConfigRelease.arena = arena;
    }
    ++pendingConfigRelease.count;
}

} // namespace

ConfigReleaseBatch::ConfigReleaseBatch() : outermost(!pendingConfigRelease.open) { pendingConfigRelease.open = true; }

ConfigReleaseBatch::~ConfigReleaseBatch() {
    if (!outermost)
        return;
    handBack();
    pendingConfigRelease.open = false;
}

void* AllocateConfigNodeSlowly(size_t size) {
    ConfigArenaCursor& cursor = configArenaCursor;
    char* block = cursor.arena ? ConfigArena::allocate(cursor, roundedToWord(size)) : nullptr;
    lastConfigNodeAllocation.place =
        block ? (uint16_t)((size_t)(block - reinterpret_cast<char*>(cursor.block)) / kHeader) : 0;
    void* node = block ? block : ::operator new(size);
    lastConfigNodeAllocation.block = node;
    return node;
}

uint16_t ConfigNodePlaceOf(const void* node) {
    return configArenaCursor.arena ? configArenaCursor.arena->placeOf(node) : 0;
}

void FreeConfigNodeSlowly(void* node, uint16_t place) {
    if (!node)
        return;
    if (place == 0)
        ::operator delete(node);
    else
        giveBack(reinterpret_cast<Chunk*>(static_cast<char*>(node) - place * kHeader)->arena);
}

void* AllocateConfigStorage(size_t size) {
    ConfigArenaCursor& cursor = configArenaCursor;
    char* block = cursor.arena ? ConfigArena::allocate(cursor, kHeader + roundedToWord(size)) : nullptr;
    if (block)
        *reinterpret_cast<ConfigArena**>(block) = cursor.arena;
    else {
        block = static_cast<char*>(::operator new(kHeader + size));
        *reinterpret_cast<ConfigArena**>(block) = nullptr;
    }
    return block + kHeader;
}

void FreeConfigStorage(void* storage) {
    if (!storage)
        return;
    char* block = static_cast<char*>(storage) - kHeader;
    if (ConfigArena* arena = *reinterpret_cast<ConfigArena**>(block))
        giveBack(arena);
    else
        ::operator delete(block);
}

} // namespace Brask
