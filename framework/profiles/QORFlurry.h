#pragma once
// The place where an outside analytics service would be bound: every
// tagging operation has no effect. The game tags through its own client
// (`Analytics`), so nothing makes one of these.
#include "QORIAnalytics.h"

namespace QOR {

class Flurry : public IAnalytics {
public:
    void StartSession(bool) override {}
    void EndSession(bool) override {}
    void TagEvent(const char*, const Params&) override {}
    void TagEvent(const char*) override {}
};

} // namespace QOR
