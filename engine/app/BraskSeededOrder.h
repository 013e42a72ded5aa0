#pragma once
// Orders that every device of one online game must come to alike from the
// same list and the same seed: the clients order their seats with them,
// and a server that announces the first seat itself must order the same.
#include "BraskRandom.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Brask {

// The heap sort's second half run on a list that was never made a heap: each
// pass moves the head to the end and sinks the displaced last item through
// the larger children to a leaf, then lifts it back up. The list is not left
// sorted; the order is this code's own (no library's, which may differ), so
// every device comes to the same one.
template <typename T> void HeapSortPass(std::vector<T>& items) {
    for (ptrdiff_t n = (ptrdiff_t)items.size() - 1; n >= 1; --n) {
        T value = std::move(items[(size_t)n]);
        items[(size_t)n] = std::move(items[0]);
        const ptrdiff_t len = n;
        ptrdiff_t hole = 0, child = 0;
        while (child < (len - 1) / 2) {
            child = 2 * (child + 1);
            if (items[(size_t)child] < items[(size_t)(child - 1)])
                --child;
            items[(size_t)hole] = std::move(items[(size_t)child]);
            hole = child;
        }
        if ((len & 1) == 0 && child == (len - 2) / 2) {
            child = 2 * (child + 1);
            items[(size_t)hole] = std::move(items[(size_t)(child - 1)]);
            hole = child - 1;
        }
        while (hole > 0 && items[(size_t)((hole - 1) / 2)] < value) {
            items[(size_t)hole] = std::move(items[(size_t)((hole - 1) / 2)]);
            hole = (hole - 1) / 2;
        }
        items[(size_t)hole] = std::move(value);
    }
}

// Swaps item i with a draw of the seeded generator, for i from 1 on.
template <typename T> void SeededShuffle(std::vector<T>& items, int seed) {
    Random random((unsigned)seed);
    for (size_t i = 1; i < items.size(); ++i) {
        size_t j = (size_t)(random.GetRand() * (float)(i + 1));
        std::swap(items[i], items[std::min(j, i)]);
    }
}

// The seats of an online game whose players have no slots: the heap pass
// over the list in its order, then the shuffle seeded with the game's seed.
template <typename T> void OrderSeatsWithoutSlots(std::vector<T>& items, int seed) {
    HeapSortPass(items);
    SeededShuffle(items, seed);
}

} // namespace Brask
