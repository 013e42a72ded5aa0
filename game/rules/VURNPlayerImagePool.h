#pragma once
// The session's store of images for reuse: a copy is taken from its list
// when the list holds one, else built new. Releasing an image leaves the
// list alone; the image goes with its last reference.
#include "VURNPlayerImage.h"

#include <vector>

namespace VURN {

class PlayerImagePool : public Brask::RefCount {
public:
    PlayerImagePool() = default;
    ~PlayerImagePool() override = default;

    // A copy of the source, made on the first kept image when there is one.
    Brask::Ptr<PlayerImage> GetPlayerImageCopy(const PlayerImage* source);
    // Drops the caller's reference (left null); the list is not changed.
    void ReleasePlayerImage(Brask::Ptr<PlayerImage>& image);
    size_t GetKeptCount() const { return kept.size(); }
    void Clear() { kept.clear(); }

private:
    std::vector<Brask::Ptr<PlayerImage>> kept;
};

} // namespace VURN
