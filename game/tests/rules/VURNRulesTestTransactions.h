#pragma once
// Readings of a built transaction for the rules tests (the shared readings
// of the builders' tests), with each change as its type and first value.
#include <utility>
#include <vector>

#include "VURNRulesTestBuilders.h"

namespace VURNTest {

// (type, value1) of each change in order; with `records` false the
// record-only changes are left out.
inline std::vector<std::pair<int, int>> TypesAndValues(const VURN::Transaction& t, bool records = true) {
    std::vector<std::pair<int, int>> out;
    for (const auto& a : t.atomics)
        if (records || !IsRecordOnly(*a))
            out.push_back({(int)a->type, a->value1});
    return out;
}

} // namespace VURNTest
