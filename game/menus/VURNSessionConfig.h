#pragma once
// The record a game is set up from: who sits at the table, the kind of
// game, its seed, rules version, rule variants, card set, scenario and the
// named flags of the session and of each player. It converts to and from a
// configuration tree and is stored as a binary configuration file (".v2"),
// or read from a YAML file (".yaml") when there is no binary one.
#include "BraskConfig.h"
#include "BraskNetPlayersInfo.h"
#include "VURNConfigPlayer.h"

#include <cstdint>
#include <vector>

namespace VURN {

class SessionConfig : public Brask::RefCount {
public:
    // The most seats a game has. The record itself keeps every player it
    // reads: whoever starts a game from it refuses a table it cannot seat.
    static constexpr int kMaxConfigPlayers = 4;

    SessionConfig() = default;
    ~SessionConfig() override = default;

    // Appends a configured player with exactly these values (flags shared).
    void AddConfigPlayer(const Brask::String& name, bool isDefaultName, Brask::Gender gender,
                         const Brask::String& avatarPath, Brask::Color colour, bool isThisPlayer, bool isTrainingAI,
                         bool isAI0, bool isAI1, bool isAI2, int32_t order, Brask::Ptr<Brask::Config> flags);

    // The online players; one shared empty instance when the record has none.
    Brask::Ptr<Brask::NetPlayersInfo> GetNetPlayersInfo() const;

    // "GTHotSeat" ... "GTCampaign"; "GTUnknown" for any other type.
    Brask::String GetGameTypeAsString() const;
    // Exact, case-sensitive match of the five texts; anything else is unknown (5).
    void SetGameTypeFromString(const Brask::String& text);

    // A new mapping with the record's tree form; flag mappings are shared.
    Brask::Ptr<Brask::Config> GetAsConfig() const;
    // Fills the record from a tree form, appending every player read behind
    // those already here. False, with the record unchanged, for a node that
    // is no mapping.
    bool LoadFromConfig(const Brask::Config* tree, bool localiseNames);

    // Stores the tree form as path + ".v2" (folders created first); false,
    // with any earlier file left whole, when the save failed.
    bool SaveToFile(const char* path) const;
    // Reads path + ".v2", or path + ".yaml" when the binary file is missing
    // or unreadable. False, with the record unchanged, when neither gives a
    // readable record; every failure is logged.
    bool LoadFromFile(const char* path, bool localiseNames);

    bool ContainsTrainingAI() const;
    // False for a scenario that does not allow achievements or with a
    // training opponent at the table.
    bool WorksForAchievements() const;

    // Seats the configured players from the seed: the same seed and list
    // give the same seating; orders become 1 to n.
    void ShuffleConfigPlayers();
    // Gives the configured players green, yellow, blue, red in turn,
    // skipping the given colour; colour-named players get the new colour's
    // name. A player past the end of that list keeps its colour.
    void SetPlayersColorOther(Brask::Color colour);

    bool HasFlag(const char* name) const { return flags && flags->HasKey(name); }
    int GetFlagIntValue(const char* name) const { return HasFlag(name) ? (*flags)[name].AsInt() : 0; }
    Brask::String GetFlagStringValue(const char* name) const {
        return HasFlag(name) ? (*flags)[name].AsString() : Brask::String();
    }
    // Sets the flag to true unless it is already there.
    void AddFlag(const char* name);

    // Session name of an online game; empty for local games.
    Brask::String name;
    Brask::Ptr<Brask::NetPlayersInfo> netPlayers;
    int32_t seed = 0;
    int32_t sessionID = 0;
    // A GameSession::GameType; 5 is unknown.
    int32_t gameType = 5;
    // The rules version; the rules compare it with version thresholds.
    int32_t version = 0;
    int32_t numEventsSeen = 0;
    // The last age in play.
    int32_t agesToPlay = 1;
    bool isOnline = false;
    std::vector<Brask::Ptr<ConfigPlayer>> configPlayers;
    bool areEventsResolvedBeforePlayerTurn = false;
    bool isColonizationSingleRounded = false;
    // Identifier of the challenge scenario; empty for other games.
    Brask::String scenario;
    // Derived from the scenario identifier when it is read; never stored.
    bool scenarioAllowsAchievements = false;
    // 0 plain, 1 car, 2 tabletop pass-and-play.
    uint8_t hotseatType = 0;
    // A GameSession::CardSet, 0 to 4.
    uint8_t cardSet = 0;
    bool isTutorial = false;
    Brask::String tutorialPhase;
    // Mappings from flag name to value, or null for none.
    Brask::Ptr<Brask::Config> flags;
    Brask::Ptr<Brask::Config> playerFlags;
};

} // namespace VURN
