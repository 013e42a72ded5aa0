#pragma once
// For the tests of transaction builders: readings of a built transaction
// (its atomic changes as short texts, the rule-changing ones alone, its
// statistics items and log lines) and a seat in mid game to build on.
#include <string>
#include <utility>
#include <vector>

#include "VURNCivil.h"
#include "VURNGameStatsItem.h"
#include "VURNRulesTestWorld.h"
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

// (type, value1) of each change in order; with `records` false the
// record-only changes are left out.
inline std::vector<std::pair<int, int>> TypesAndValues(const VURN::Transaction& t, bool records = true) {
    std::vector<std::pair<int, int>> out;
    for (const auto& a : t.atomics)
        if (records || !IsRecordOnly(*a))
            out.push_back({(int)a->type, a->value1});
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

// A seat in mid game: 8 resources on its mines, 4 food on its farms, 12
// science, 5 culture, despotism, buildings and units to build on, free
// workers, 4 civil and 2 military actions, both reserves empty.
inline void MidGame(RulesWorld& world) {
    VURN::PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2, 2);
    world.Develop(0, "IRRIGATION", 1, 1);
    world.Develop(0, "BRONZE", 2, 4);
    world.Develop(0, "IRON", 1, 2);
    world.Develop(0, "PHILOSOPHY", 1, 0);
    world.Develop(0, "NATURAL_SCIENCE", 0, 0);
    world.Develop(0, "RELIGION", 2, 0);
    world.Develop(0, "PRINTING_PRESS", 1, 0);
    world.Develop(0, "STAGECRAFT", 1, 0);
    world.Develop(0, "WARRIORS", 1, 0);
    world.Develop(0, "SWORDSMEN", 0, 0);
    world.Develop(0, "MOUNTED_KNIGHTS", 1, 0);
    im.DevelopTech(world.Civ("DESPOTISM"));
    im.freeWorkers = 3;
    im.yellowBank = 8;
    im.blueBank = 8;
    im.civilActions = 4;
    im.militaryActions = 2;
    im.sciencePoints = 12;
    im.culturePoints = 5;
    im.RecountFood();
    im.RecountResources();
}

// Puts the card at the end of the civil hand; its index.
inline int PutInHand(VURN::PlayerImage& im, VURN::Civil* card) {
    im.AddCivilToHand(card, false, -1);
    return (int)im.civilHand.size() - 1;
}

// The action card of the kind and age.
inline VURN::Civil* ActionCard(const RulesWorld& world, VURN::Civil::ActionType type, int age) {
    VURN::Civil* card = world.loader->TouchCertainCivil(type, age);
    EXPECT_NE(card, nullptr) << type << " " << age;
    return card;
}

// The first failed check the session recorded; empty when none.
inline std::string FirstInconsistency(const RulesWorld& world) {
    const auto& messages = world.session->GetConsistencyMessages();
    return messages.empty() ? "" : messages[0].c_str();
}

} // namespace VURNTest
