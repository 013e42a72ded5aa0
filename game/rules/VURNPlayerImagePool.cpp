/*
 * Hands out copies of a player image, overwriting the front kept image where possible and taking
 * it off the list so that no two callers share it.
 */
#include "VURNPlayerImagePool.h"

namespace VURN {

Brask::Ptr<PlayerImage> PlayerImagePool::GetPlayerImageCopy(const PlayerImage* source) {
    if (!source)
        return nullptr;
    if (kept.empty())
        return new PlayerImage(*source);
    Brask::Ptr<PlayerImage> image = std::move(kept.front());
    kept.erase(kept.begin());
    image->CopyFromPlayerImage(*source);
    return image;
}

void PlayerImagePool::ReleasePlayerImage(Brask::Ptr<PlayerImage>& image) {
    image = nullptr;
}

} // namespace VURN
