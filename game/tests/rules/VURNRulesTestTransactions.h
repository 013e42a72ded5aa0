#pragma once
// Readings of a built transaction for the rules tests: its atomic changes
// as short texts, the rule-changing ones alone, its statistics items and
// its log lines.
#include <string>
#include <vector>

#include "VURNCivil.h"
#include "VURNGameStatsItem.h"
#include "VURNTransaction.h"

namespace VURNTest {

// "type:value1:value2:card" of one change.
inline std::string AtomicText(const VURN::Atomic& a) {
    return std::to_string((int)a.type) + ":" + std::to_string(a.value1) + ":" + std::to_string(a.value2) + ":" +
           (a.civil ? a.civil->GetIdentifier().c_str() : "-");
}

// The records only the live game keeps: achievements (73), feats (74),
// their counters (75, 76), statistics items (77) and the reveal log (90).
inline bool IsRecordOnly(const VURN::Atomic& a) {
    const int type = (int)a.type;
    return (type >= 73 && type <= 77) || type == 90;
}

// The rule-changing atomics in order, as the computer opponent's copies build them.
inline std::vector<std::string> RuleChanges(const VURN::Transaction& t) {
    std::vector<std::string> out;
    for (const auto& a : t.atomics)
        if (!IsRecordOnly(*a))
            out.push_back(AtomicText(*a));
    return out;
}

inline std::vector<std::string> StatsOf(const VURN::Transaction& t) {
    std::vector<std::string> out;
    for (const auto& a : t.atomics)
        if (a->type == VURN::Atomic::AGameStat)
            out.push_back(a->statsItem->GetText().c_str());
    return out;
}

// A statistics item whose text holds the code and ends with the tail.
inline bool HasStat(const VURN::Transaction& t, const std::string& code, const std::string& tail) {
    for (const std::string& s : StatsOf(t))
        if (s.find(code) != std::string::npos && s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail)
            return true;
    return false;
}

// Every log line joined by new lines.
inline std::string LogText(const VURN::Transaction& t) {
    std::string out;
    for (const auto& line : t.logLines)
        out += std::string(line.c_str()) + "\n";
    return out;
}

} // namespace VURNTest
