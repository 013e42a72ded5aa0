#pragma once
// The interface through which usage events are tagged: a short upper-case
// event name and text parameters. The analytics client implements it; the
// game's event facade hands every event to one.
#include "BraskConfig.h"
#include "BraskString.h"

#include <map>

namespace QOR {

class IAnalytics {
public:
    using Params = std::map<Brask::String, Brask::String>;

    virtual ~IAnalytics() = default;
    virtual void StartSession(bool resume) = 0;
    virtual void EndSession(bool pause) = 0;
    virtual void TagEvent(const char* name, const Params& params) = 0;
    virtual void TagEvent(const char* name) = 0;
    // True when no list of enabled tags is set, else when the list names it.
    virtual bool IsTagEnabled(const char* name) const;

    // A sequence becomes the list of enabled tags; anything else clears it.
    void SetConfig(const Brask::Ptr<Brask::Config>& config);

private:
    Brask::Ptr<Brask::Config> enabledTags;
};

} // namespace QOR
