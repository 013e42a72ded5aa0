#pragma once
// The analytics interface for a second analytics service that this system
// does not reach: every operation does nothing. Nothing creates it.
#include "QORIAnalytics.h"

namespace QOR {

class Localytics : public IAnalytics {
public:
    void StartSession(bool) override {}
    void EndSession(bool) override {}
    void TagEvent(const char*, const Params&) override {}
    void TagEvent(const char*) override {}
};

} // namespace QOR
