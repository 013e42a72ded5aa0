#pragma once
// Recycled memory for the computer opponent's search tree. A decision
// builds and drops tens of thousands of nodes and action descriptions, so
// their blocks go back to a free list of their size instead of to the
// general allocator. The lists belong to the calling thread; each keeps at
// most `kKeptPerSize` blocks and frees the rest. Nothing else is pooled:
// a block's contents are the constructor's business, as with `new`.
#include <cstddef>

namespace VURN {

class AINodePool {
public:
    // Blocks up to this size are recycled; larger ones use the allocator.
    static constexpr std::size_t kLargestBlock = 512;
    // Free blocks kept per size; the search's own limit of live nodes.
    static constexpr std::size_t kKeptPerSize = 40000;

    // A block of `size` bytes (a recycled one when the list of its size
    // has one); never null (as the allocator, it fails by terminating).
    static void* Take(std::size_t size);
    // Hands back a block that Take gave for the same `size`.
    static void Give(void* block, std::size_t size);
    // The free blocks kept by the calling thread for `size` (tests).
    static std::size_t KeptBlocks(std::size_t size);
};

} // namespace VURN
