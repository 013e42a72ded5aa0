#pragma once
// Reading the statistics log in tests: each line without its four context
// numbers (age, round, turn player, the item's player), or whole.
#include <sstream>
#include <string>
#include <vector>

#include "VURNGameStats.h"

namespace QueriesTest {

inline std::string Line(const VURN::GameStatsItem& item) { return item.GetText().c_str(); }

// "CODE v1 v2 ..." of a line.
inline std::string Body(const std::string& line) {
    std::istringstream in(line);
    std::string skipped;
    for (int i = 0; i < 4; ++i)
        in >> skipped;
    std::string rest;
    std::getline(in, rest);
    return rest.empty() ? rest : rest.substr(1);
}

// The bodies of the items written since `from`.
inline std::vector<std::string> Bodies(const VURN::GameStats& stats, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < stats.GetItems().size(); ++i)
        out.push_back(Body(Line(*stats.GetItems()[i])));
    return out;
}

// The item's player: the fourth context number.
inline int ItemPlayer(const std::string& line) {
    std::istringstream in(line);
    int value = 0;
    for (int i = 0; i < 4; ++i)
        in >> value;
    return value;
}

inline std::string Code(const std::string& body) { return body.substr(0, body.find(' ')); }

} // namespace QueriesTest
