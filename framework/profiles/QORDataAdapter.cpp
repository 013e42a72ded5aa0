#include "QORDataAdapter.h"

namespace QOR {

int32_t DataAdapter::GetIndexOfItemID(uint64_t id) const {
    const int32_t count = GetCount();
    for (int32_t i = 0; i < count; ++i)
        if (GetItemID(i) == id)
            return i;
    return -1;
}

} // namespace QOR
