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

} // namespace Brask
