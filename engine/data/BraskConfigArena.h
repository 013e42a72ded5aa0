#pragma once
// Node storage for trees that readers build. While a ConfigArenaScope lives
// on a thread, every configuration node made on that thread is carved from
// one arena instead of being allocated alone; the arena is freed when the
// scope has ended and the last of its nodes is gone. Nodes stay ordinary
// reference-counted nodes: they may be shared, kept, changed and released
// on any thread. A node kept alive keeps its whole arena.
#include <cstddef>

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

// The storage of one node, and its return (Config's operator new/delete).
void* AllocateConfigNode(size_t size);
void FreeConfigNode(void* node);

// The children of mappings and sequences live in the same storage: a
// container a reader fills comes from its arena; one that grows later gets
// ordinary memory.
template <typename T>
struct ConfigAllocator {
    using value_type = T;
    ConfigAllocator() = default;
    template <typename U>
    ConfigAllocator(const ConfigAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(AllocateConfigNode(count * sizeof(T))); }
    void deallocate(T* block, size_t) { FreeConfigNode(block); }
    template <typename U>
    bool operator==(const ConfigAllocator<U>&) const { return true; }
};

} // namespace Brask
