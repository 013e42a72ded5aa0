#pragma once
// The record a game is set up from: seed, rules version, card set, the
// events rule, the configured players and the named flags of the session
// and of each player. Flags are set when their key is present.
#include "BraskConfig.h"

#include <vector>

namespace VURN {

class ConfigPlayer : public Brask::RefCount {
public:
    ConfigPlayer() = default;
    ~ConfigPlayer() override = default;

    bool HasFlag(const char* name) const { return flags && flags->HasKey(name); }
    int GetFlagIntValue(const char* name) const { return HasFlag(name) ? (*flags)[name].AsInt() : 0; }
    Brask::String GetFlagStringValue(const char* name) const {
        return HasFlag(name) ? (*flags)[name].AsString() : Brask::String();
    }

    // A mapping from flag name to value, or null for none.
    Brask::Ptr<Brask::Config> flags;
};

class SessionConfig : public Brask::RefCount {
public:
    SessionConfig() = default;
    ~SessionConfig() override = default;

    bool HasFlag(const char* name) const { return flags && flags->HasKey(name); }
    int GetFlagIntValue(const char* name) const { return HasFlag(name) ? (*flags)[name].AsInt() : 0; }
    Brask::String GetFlagStringValue(const char* name) const {
        return HasFlag(name) ? (*flags)[name].AsString() : Brask::String();
    }

    int32_t seed = 0;
    int32_t version = 0;
    std::vector<Brask::Ptr<ConfigPlayer>> configPlayers;
    bool areEventsResolvedBeforePlayerTurn = false;
    uint8_t cardSet = 0;
    // A mapping from flag name to value, or null for none.
    Brask::Ptr<Brask::Config> flags;
};

} // namespace VURN
