#pragma once
// A counted source of items for list views: the number of items, an id per
// item that stays with it, and a change counter that the owner raises
// whenever the items change, so that a view notices at its next frame.
#include "BraskRefCount.h"

#include <cstdint>

namespace QOR {

class DataAdapter : public Brask::RefCount {
public:
    ~DataAdapter() override = default;

    virtual int32_t GetCount() const = 0;
    virtual uint64_t GetItemID(int32_t index) const = 0;
    // The index of the item with that id, -1 when absent (a linear search).
    virtual int32_t GetIndexOfItemID(uint64_t id) const;

    uint32_t GetChangeCount() const { return changeCount; }
    // Called by the owner after every change of the items.
    void MarkChanged() { ++changeCount; }

protected:
    uint32_t changeCount = 0;
};

} // namespace QOR
