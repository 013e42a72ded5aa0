#include "BraskNetPlayersInfo.h"

namespace Brask {

Ptr<NetPlayersInfo> NetPlayersInfo::LoadFromConfig(const Config* tree) {
    Ptr<NetPlayersInfo> info(new NetPlayersInfo());
    if (tree && tree->IsSeq()) {
        for (const Ptr<Config>& player : tree->AsSeq())
            if (player)
                info->players.push_back(player);
    }
    return info;
}

Ptr<Config> NetPlayersInfo::GetAsConfig() const {
    Ptr<ConfigSequence> sequence(new ConfigSequence());
    for (const Ptr<Config>& player : players)
        sequence->Add(player.get());
    return Ptr<Config>(sequence.get());
}

std::vector<NetPlayersInfo::PlayerInfo> NetPlayersInfo::GetPlayerInfos() const {
    std::vector<PlayerInfo> infos;
    for (const Ptr<Config>& player : players) {
        if (!player->IsMap())
            continue;
        const Config& map = *player;
        PlayerInfo info;
        if (map.HasScalar("userID"))
            info.userId = map["userID"].AsInt();
        if (map.HasScalar("type"))
            info.type = map["type"].AsInt();
        if (map.HasScalar("login"))
            info.login = map["login"].AsString();
        if (map.HasScalar("avatar"))
            info.avatar = map["avatar"].AsString();
        if (map.HasScalar("color"))
            info.color = Utils::GetStrAsColor(map["color"].AsString());
        if (map.HasScalar("email"))
            info.email = map["email"].AsString();
        if (map.HasScalar("isMale"))
            info.isMale = map["isMale"].AsBool();
        if (map.HasMap("slot"))
            info.slot = const_cast<Config*>(&map["slot"]);
        infos.push_back(info);
    }
    return infos;
}

} // namespace Brask
