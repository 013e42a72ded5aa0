#include "VURNPlayerImagePool.h"

namespace VURN {

Brask::Ptr<PlayerImage> PlayerImagePool::GetPlayerImageCopy(const PlayerImage* source) {
    if (!source)
        return nullptr;
    if (kept.empty())
        return new PlayerImage(*source);
    Brask::Ptr<PlayerImage> image = std::move(kept.back());
    kept.pop_back();
    image->CopyFromPlayerImage(*source);
    return image;
}

void PlayerImagePool::ReleasePlayerImage(Brask::Ptr<PlayerImage>& image) {
    Brask::Ptr<PlayerImage> released = std::move(image);
    if (released && released->GetRefCount() == 1 && kept.size() < kMaxKept)
        kept.push_back(std::move(released));
}

} // namespace VURN
