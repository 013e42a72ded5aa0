// An analytics interface for tests: keeps every tagged event as one line,
// "CODE key=value ..." with the parameters in their map's order.
#pragma once

#include "QORIAnalytics.h"

#include <string>
#include <vector>

namespace QORTest {

class RecordingAnalytics : public QOR::IAnalytics {
public:
    void StartSession(bool) override {}
    void EndSession(bool) override {}
    void TagEvent(const char* name, const Params& params) override {
        std::string line = name;
        for (const auto& [key, value] : params)
            line += std::string(" ") + key.c_str() + "=" + value.c_str();
        events.push_back(line);
    }
    void TagEvent(const char* name) override { TagEvent(name, Params()); }
    std::vector<std::string> events;
};

} // namespace QORTest
