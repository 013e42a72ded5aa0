#include "BraskNetPlayersInfo.h"

#include <algorithm>

namespace Brask {

namespace {

using PlayerInfo = NetPlayersInfo::PlayerInfo;

// Inserts in order unless the same entry is there; answers where it is.
std::vector<PlayerInfo>::iterator insertOrdered(std::vector<PlayerInfo>& set, const PlayerInfo& info, bool& added) {
    auto at = std::lower_bound(set.begin(), set.end(), info);
    added = at == set.end() || !at->IsSame(info);
    return added ? set.insert(at, info) : at;
}

PlayerInfo readPlayer(const ConfigMapping& map) {
    PlayerInfo info;
    info.userId = map.GetValueAsInt("userID", info.userId);
    info.type = map.GetValueAsInt("type", info.type);
    info.login = map.GetValueAsString("login", "");
    info.avatar = map.GetValueAsString("avatar", "");
    if (map.HasScalar("color"))
        info.color = Utils::GetStrAsColor(map.GetValueAsString("color", ""));
    info.email = map.GetValueAsString("email", "");
    if (map.HasScalar("result_config"))
        info.resultConfig = Config::LoadFromJsonString(map.GetValueAsString("result_config", ""));
    info.isMale = map.GetValueAsBool("isMale", info.isMale);
    info.isAI = map.GetValueAsBool("is_ai", info.isAI);
    info.leftGame = map.GetValueAsBool("left_game", info.leftGame);
    info.replacementFor = map.GetValueAsInt("replacementFor", info.replacementFor);
    info.timeoutIn = map.GetValueAsLLInt("timeout_in", info.timeoutIn);
    if (map.HasMap("slot"))
        info.slot = Ptr<ConfigMapping>(&map.GetValue("slot")->AsMapping());
    return info;
}

} // namespace

bool NetPlayersInfo::PlayerInfo::operator<(const PlayerInfo& other) const {
    if (SeatKey() != other.SeatKey())
        return SeatKey() < other.SeatKey();
    return (replacementFor != 0) < (other.replacementFor != 0);
}

Ptr<NetPlayersInfo> NetPlayersInfo::LoadFromConfig(const Config* tree) {
    Ptr<NetPlayersInfo> info(new NetPlayersInfo());
    if (!tree || !tree->IsSeq())
        return info;
    std::vector<PlayerInfo> working, withSlot, replaced;
    bool added = false;
    for (const Ptr<Config>& element : tree->AsSeq()) {
        if (!element || !element->IsMap())
            continue;
        PlayerInfo player = readPlayer(element->AsMapping());
        insertOrdered(working, player, added);
        // A player with a slot joins the slot set even when an equal one
        // already stands in the working set: its slot still passes down.
        if (player.slot)
            insertOrdered(withSlot, player, added);
    }
    // A take-over passes the seat's slot down its chain to the last user.
    for (const PlayerInfo& seat : withSlot) {
        PlayerInfo current = seat;
        // A chain is at most as long as the list; a loop in the server's
        // data must not spin.
        for (size_t steps = 0; current.slot && steps <= working.size(); ++steps) {
            auto next = std::find_if(working.begin(), working.end(), [&](const PlayerInfo& r) {
                return r.userId != current.userId && r.replacementFor == current.userId;
            });
            if (next == working.end())
                break;
            insertOrdered(replaced, current, added);
            next->slot = current.slot;
            current = *next;
        }
    }
    working.erase(std::remove_if(working.begin(), working.end(),
                                 [&](const PlayerInfo& p) {
                                     return std::binary_search(replaced.begin(), replaced.end(), p);
                                 }),
                  working.end());
    info->players = std::move(working);
    info->replacedPlayers = std::move(replaced);
    return info;
}

Ptr<Config> NetPlayersInfo::GetAsConfig() const {
    Ptr<ConfigSequence> sequence(new ConfigSequence());
    for (const PlayerInfo& player : players) {
        Ptr<ConfigMapping> map(new ConfigMapping());
        map->Set("userID", (int)player.userId);
        map->Set("type", (int)player.type);
        map->Set("login", player.login);
        map->Set("avatar", player.avatar);
        map->Set("email", player.email);
        map->Set("isMale", player.isMale);
        // Without it a stored online game read again seats every player in
        // the default colour and deals the colours out anew.
        map->Set("color", Utils::GetColorAsString(player.color));
        if (player.slot)
            map->Add("slot", player.slot.get());
        sequence->Add(map.get());
    }
    return Ptr<Config>(sequence.get());
}

bool NetPlayersInfo::InsertPlayer(const PlayerInfo& player) {
    bool added = false;
    insertOrdered(players, player, added);
    return added;
}

} // namespace Brask
