#pragma once
// The analytics front end: everything the game tags goes to the analytics
// client it was made over.
#include "QORAnalyticsTool.h"
#include "QORIAnalytics.h"

namespace QOR {

class Analytics : public IAnalytics {
public:
    // Not owned: the tool outlives the front end.
    explicit Analytics(AnalyticsTool& tool) : tool(tool) {}
    void StartSession(bool resume) override { tool.StartSession(resume); }
    void EndSession(bool pause) override { tool.EndSession(pause); }
    void TagEvent(const char* name, const Params& params) override { tool.TagEvent(Brask::String(name), params); }
    void TagEvent(const char* name) override { tool.TagEvent(Brask::String(name), Params()); }

private:
    AnalyticsTool& tool;
};

} // namespace QOR
