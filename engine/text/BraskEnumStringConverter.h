#pragma once
// Converts an enumeration to and from names through one table. A value
// without a name gives the default name and a name without a value the
// default value; either failure sets the error flag until the next lookup.
#include "BraskString.h"

#include <map>

namespace Brask {

template <typename E>
class EnumStringConverter {
public:
    EnumStringConverter(E defaultValue, String defaultName) : defaultValue(defaultValue), defaultName(defaultName) {}

    void Add(E value, const String& name) { names[value] = name; }

    String ToString(E value) const {
        auto it = names.find(value);
        error = it == names.end();
        return error ? defaultName : it->second;
    }

    // Exact, case-sensitive match; the first value in value order wins.
    E FromString(const String& name) const {
        for (const auto& [value, text] : names)
            if (text == name) {
                error = false;
                return value;
            }
        error = true;
        return defaultValue;
    }

    bool LastLookupFailed() const { return error; }

private:
    E defaultValue;
    String defaultName;
    std::map<E, String> names;
    mutable bool error = false;
};

} // namespace Brask
