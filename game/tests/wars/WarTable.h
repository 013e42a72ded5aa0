/*
 * Joins a rules world to an achievements provider, so that a test can resolve a war or an event in
 * the world and then read what it left behind. The constructor registers the provider with the
 * world's game and replaces log texts; the destructor takes the provider out again. Tests act
 * through the public world and read results through Achievement and Stats.
 */
#pragma once
// The rules tests' table set up as a game that reports achievements: a
// single-player game whose device plays seat 0, the achievements the wars
// and impact events touch, and log texts that show their numbers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QORAchievements.h"
#include "VURNGameStats.h"
#include "VURNRulesTestWorld.h"

namespace VURNTest {

class WarTable {
public:
    explicit WarTable(int seats = 2, const char* flags = nullptr, int version = 300) : world(version, flags, seats) {
        world.session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
        world.session->SetThisPlayer(world.Seat(0));
        achievements = new QOR::Achievements();
        // Achievement() dereferences what it finds by name, so an achievement a test asks for has
        // to be listed here.
        const std::pair<const char*, int> known[] = {
            {"first_war_victory", 1},  {"first_war_defeat", 1},     {"n_wars", 50},
            {"feat_all_tactics", 14},  {"feat_all_tactics_exp", 28}, {"feat_total_war", 10},
            {"feat_uneven_war", 1},    {"first_hybrid_uprising", 1}, {"first_impact_won", 1},
        };
        for (const auto& [name, count] : known)
            achievements->AddAchievement(Brask::Ptr<QOR::Achievement>(new QOR::Achievement(name, count)));
        world.game->AddDataProvider(achievements.get());
        // The key is repeated in its own text, so a logged line shows which text was used and with
        // what number: "log-war-territory 2".
        for (const char* key : {"log-war-territory", "log-war-territory-all", "log-war-technology-sci",
                                "log-war-technology-sci-all", "log-war-culture", "log-war-culture-all"})
            world.game->SetText("gameStrings", key, (std::string(key) + " [n]").c_str());
        world.game->SetText("gameStrings", "log-war-draw", "log-war-draw [n] [n1]");
        world.game->SetText("gameStrings", "log-war-victory", "log-war-victory [n] [n1] [n2]");
        world.game->SetText("gameStrings", "log-event-gain-culture", "log-event-gain-culture [n]");
    }
    // Runs before the members are destroyed, so the game lets go of the provider while both still
    // exist.
    ~WarTable() { world.game->EraseDataProvider(achievements.get()); }

    QOR::Achievement& Achievement(const char* name) const { return *achievements->GetAchievement(name); }

    // The arguments of every item of the statistics log with that code,
    // each prefixed by the item's player ("1: 0 2 2").
    std::vector<std::string> Stats(const std::string& code) const {
        std::vector<std::string> out;
        for (const auto& item : world.session->GetStats()->GetItems()) {
            const std::string text = item->GetText().c_str();
            std::vector<std::string> words;
            size_t from = 0;
            // Splits at each single space; two in a row give an empty word, so the later words
            // keep their positions.
            for (size_t at = text.find(' '); from <= text.size(); at = text.find(' ', from)) {
                words.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
                if (at == std::string::npos)
                    break;
                from = at + 1;
            }
            // The length is tested first, as a shorter item has no words[4].
            if (words.size() < 5 || words[4] != code)
                continue;
            // An item whose words from the fourth on are "0 WAR_TER 1 2 2" becomes "0: 1 2 2".
            std::string line = words[3] + ":";
            for (size_t i = 5; i < words.size(); ++i)
                line += " " + words[i];
            out.push_back(line);
        }
        return out;
    }

    RulesWorld world;
    Brask::Ptr<QOR::Achievements> achievements;
};

} // namespace VURNTest
