#include "VURNAINodePool.h"

#include <array>
#include <new>

namespace VURN {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = AINodePool::kLargestBlock / kGrain + 1;

// A free block holds the link to the next one of its size.
struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone (blocks dropped while the thread
// ends go straight to the allocator); a plain flag outlives them.
thread_local bool listsGone = false;

// The calling thread's free lists, one per size rounded up to the grain;
// what they keep goes back to the allocator when the thread ends.
class FreeLists {
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        listsGone = true;
        for (FreeBlock*& head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
    }

    void* Take(std::size_t index) {
        FreeBlock* block = heads[index];
        if (!block)
            return nullptr;
        heads[index] = block->next;
        --counts[index];
        return block;
    }
    bool Give(void* memory, std::size_t index) {
        if (counts[index] >= AINodePool::kKeptPerSize)
            return false;
        heads[index] = ::new (memory) FreeBlock{heads[index]};
        ++counts[index];
        return true;
    }
    std::size_t Count(std::size_t index) const { return counts[index]; }

private:
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
};

FreeLists* lists() {
    if (listsGone)
        return nullptr;
    thread_local FreeLists perThread;
    return &perThread;
}

// The list of a block size; every size in one list gets a block of the
// list's largest size, so any block of the list fits any of them.
std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

std::size_t classBytes(std::size_t index) { return index * kGrain; }

bool pooled(std::size_t size) { return size > 0 && size <= AINodePool::kLargestBlock; }

} // namespace

void* AINodePool::Take(std::size_t size) {
    if (!pooled(size))
        return ::operator new(size);
    const std::size_t index = classOf(size);
    FreeLists* free = lists();
    if (void* block = free ? free->Take(index) : nullptr)
        return block;
    return ::operator new(classBytes(index));
}

void AINodePool::Give(void* block, std::size_t size) {
    if (!block)
        return;
    FreeLists* free = pooled(size) ? lists() : nullptr;
    if (!free || !free->Give(block, classOf(size)))
        ::operator delete(block);
}

std::size_t AINodePool::KeptBlocks(std::size_t size) {
    FreeLists* free = pooled(size) ? lists() : nullptr;
    return free ? free->Count(classOf(size)) : 0;
}

} // namespace VURN
