#include "VURNGameSessionRankedData.h"

#include "VURNPlayer.h"

#include <algorithm>
#include <cstdlib>

namespace VURN {

namespace {

// The rank a key of the experience table names; false for a key that is
// not a plain decimal number.
bool rankOfKey(const Brask::String& key, int& rank) {
    const char* text = key.c_str();
    if (!*text)
        return false;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end || value < -1000000 || value > 1000000)
        return false;
    rank = (int)value;
    return true;
}

// The number under `key` of a mapping; 0 when the node is no mapping or
// the key holds no scalar.
int intOf(const Brask::Config& node, const char* key) {
    return node.IsMap() && node.HasScalar(key) ? node[key].AsInt() : 0;
}

// The number under `key` of the mapping under `outer`, 0 when missing.
int intOf(const Brask::Config& tree, const char* outer, const char* key) {
    return tree.HasMap(outer) ? intOf(tree[outer], key) : 0;
}

} // namespace

Player* GameSession::RankedData::PlayerData::GetPlayer(const GameSession& session) const {
    return session.GetOriginVURNPlayer(seat);
}

GameSession::RankedData::RankedData(Brask::Ptr<Brask::Config> reply) : RankedData(reply, GetVURNGameSession()) {}

GameSession::RankedData::RankedData(Brask::Ptr<Brask::Config> reply, const GameSession* session) {
    if (!reply || !reply->IsMap())
        return;
    const Brask::Config& tree = *reply;
    oldXp = intOf(tree, "playerInfoOld", "xp");
    oldRank = intOf(tree, "playerInfoOld", "rank");
    newRank = intOf(tree, "playerInfoNew", "rank");
    if (tree.HasMap("xp_limits"))
        readXpLimits(tree["xp_limits"]);
    if (tree.HasSeq("criterions"))
        for (const Brask::Ptr<Brask::Config>& item : tree["criterions"].AsSeq())
            if (item && item->IsMap() && item->HasScalar("score"))
                readCriterion(*item, session);
}

// Every scored criterion counts in the total; a "defeat" or "tie" also
// names the opponents of the session with its user id.
void GameSession::RankedData::readCriterion(const Brask::Config& item, const GameSession* session) {
    const int score = intOf(item, "score");
    const Brask::String name = item.HasScalar("name") ? item["name"].AsString() : Brask::String();
    totalScore += score;
    if (name == "finish") {
        finishScore = score;
        return;
    }
    if ((name != "defeat" && name != "tie") || !session)
        return;
    const int user = intOf(item, "userID");
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers())
        if (player && player->userId == user)
            players.push_back({session->GetOriginPlayerIndex(player.get()), score, name == "tie", intOf(item, "rank")});
}

// The limits of the ranks from the old rank to the one after the new rank,
// walked only over the ranks the table holds and never more than
// kMaxRankSteps of them, whatever ranks the reply names.
void GameSession::RankedData::readXpLimits(const Brask::Config& limits) {
    std::map<int, int> table;
    for (const auto& [key, value] : limits.AsMap()) {
        int rank = 0;
        if (value && value->IsScalar() && rankOfKey(key, rank))
            table[rank] = value->AsInt();
    }
    if (table.empty())
        return;
    const int first = std::max(oldRank, table.begin()->first);
    if (first > table.rbegin()->first)
        return;
    const long long last =
        std::min({(long long)newRank + 1, (long long)table.rbegin()->first, (long long)first + kMaxRankSteps - 1});
    for (int rank = first; rank <= last; ++rank)
        if (auto it = table.find(rank); it != table.end())
            xpLimits[rank] = it->second;
}

} // namespace VURN
