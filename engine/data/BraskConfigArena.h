#pragma once
// Node storage for trees that readers build. While a ConfigArenaScope lives
// on a thread, every configuration node made on that thread is carved from
// one arena instead of being allocated alone; the arena is freed when the
// scope has ended and the last of its nodes is gone. Nodes stay ordinary
// reference-counted nodes: they may be shared, kept, changed and released
// on any thread. A node kept alive keeps its whole arena.
#include <cstddef>
#include <cstdint>

namespace Brask {

class ConfigArena;

class ConfigArenaScope {
public:
    ConfigArenaScope();
    ~ConfigArenaScope();
    ConfigArenaScope(const ConfigArenaScope&) = delete;
    ConfigArenaScope& operator=(const ConfigArenaScope&) = delete;

private:
    ConfigArena* arena = nullptr; // null when an outer scope's arena serves
};

// While a batch lives on a thread, the arena nodes that thread frees are
// counted and handed back to their arena in one step when the batch ends,
// instead of one locked step per node. Containers free their children in a
// batch, so a whole tree goes back in a few steps. Batches nest: only the
// outermost one hands back.
class ConfigReleaseBatch {
public:
    ConfigReleaseBatch();
    ~ConfigReleaseBatch();
    ConfigReleaseBatch(const ConfigReleaseBatch&) = delete;
    ConfigReleaseBatch& operator=(const ConfigReleaseBatch&) = delete;

private:
    bool outermost;
};

// The storage of one node (Config's operator new and delete). A node keeps
// no header: it records where it lives as its distance in words from the
// start of its arena's block, which names the arena (ConfigNodePlace: 0 for
// a node allocated alone).
void* AllocateConfigNodeSlowly(size_t size);
void FreeConfigNodeSlowly(void* node, uint16_t place);
uint16_t ConfigNodePlaceOf(const void* node);

// The first words of every block of an arena.
struct ConfigArenaBlock {
    ConfigArenaBlock* next;
    ConfigArena* arena;
    char* end;
};

// The arena of this thread's open scope and the free part of its newest
// block: nodes are carved here without a call.
struct ConfigArenaCursor {
    ConfigArena* arena;
    ConfigArenaBlock* block;
    char* next;
    char* end;
    int64_t made;
};
extern thread_local constinit ConfigArenaCursor configArenaCursor;

// The node block that this thread allocated last and its place: a node
// made by `new` is constructed right after its allocation.
struct ConfigNodeAllocation {
    const void* block;
    uint16_t place;
};
extern thread_local constinit ConfigNodeAllocation lastConfigNodeAllocation;

inline void* AllocateConfigNode(size_t size) {
    ConfigArenaCursor& cursor = configArenaCursor;
    size_t need = (size + sizeof(void*) - 1) & ~(sizeof(void*) - 1);
    if (!cursor.arena || (size_t)(cursor.end - cursor.next) < need)
        return AllocateConfigNodeSlowly(size);
    char* block = cursor.next;
    cursor.next += need;
    ++cursor.made;
    lastConfigNodeAllocation.block = block;
    lastConfigNodeAllocation.place = (uint16_t)((size_t)(block - reinterpret_cast<char*>(cursor.block)) / sizeof(void*));
    return block;
}

inline uint16_t ConfigNodePlace(const void* node) {
    if (node == lastConfigNodeAllocation.block)
        return lastConfigNodeAllocation.place;
    return ConfigNodePlaceOf(node);
}

// What the open batch of this thread holds (ConfigReleaseBatch).
struct ConfigPendingRelease {
    bool open;
    ConfigArena* arena;
    int64_t count;
};
extern thread_local constinit ConfigPendingRelease pendingConfigRelease;

// A node of the open batch's arena is only counted: trees free many.
inline void FreeConfigNode(void* node, uint16_t place) {
    if (place != 0 && pendingConfigRelease.open) {
        auto block = reinterpret_cast<const ConfigArenaBlock*>(static_cast<char*>(node) - place * sizeof(void*));
        if (block->arena == pendingConfigRelease.arena) {
            ++pendingConfigRelease.count;
            return;
        }
    }
    FreeConfigNodeSlowly(node, place);
}

// The children of mappings and sequences live in the same arena: a
// container a reader fills comes from it; one that grows later gets
// ordinary memory. Their storage keeps one word in front that names its
// arena, since a container may move from node to node.
void* AllocateConfigStorage(size_t size);
void FreeConfigStorage(void* block);

template <typename T>
struct ConfigAllocator {
    using value_type = T;
    ConfigAllocator() = default;
    template <typename U>
    ConfigAllocator(const ConfigAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(AllocateConfigStorage(count * sizeof(T))); }
    void deallocate(T* block, size_t) { FreeConfigStorage(block); }
    template <typename U>
    bool operator==(const ConfigAllocator<U>&) const { return true; }
};

} // namespace Brask
