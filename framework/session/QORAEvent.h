#pragma once
// One usage event for the analytics service: a name, a time stamp and an
// optional mapping of parameters, stored as a file of its own until it is
// uploaded.
#include "BraskConfig.h"

#include <cstdint>

namespace QOR {

class AEvent {
public:
    AEvent() = default;
    AEvent(const Brask::String& name, int64_t timestamp, Brask::Ptr<Brask::ConfigMapping> params = nullptr)
        : name(name), params(params), timestamp(timestamp) {}

    // "name", "timestamp" and, when there are parameters, "params" (the
    // parameter mapping itself, shared).
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig(int version) const;
    void Init(Brask::Config* tree);
    // The file name's extension chooses the form; false when not written.
    bool SaveToFile(const Brask::String& path) const;
    // A file that cannot be loaded leaves the event unchanged.
    bool LoadFromFile(const Brask::String& path);

    Brask::String name;
    Brask::Ptr<Brask::ConfigMapping> params;
    int64_t timestamp = 0;
};

} // namespace QOR
