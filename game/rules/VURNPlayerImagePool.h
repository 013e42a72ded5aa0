#pragma once
// The session's store of images for reuse. The computer opponent copies
// the live images at every search node; taking a released image and
// overwriting it avoids building a new one. A reused image is equal to a
// fresh copy in every value, so results never depend on the pool's history.
#include "VURNPlayerImage.h"

#include <vector>

namespace VURN {

class PlayerImagePool : public Brask::RefCount {
public:
    // Images kept at most; more released images are simply dropped.
    static constexpr size_t kMaxKept = 4096;

    PlayerImagePool() = default;
    ~PlayerImagePool() override = default;

    // A copy of the source, reusing a kept image when there is one.
    Brask::Ptr<PlayerImage> GetPlayerImageCopy(const PlayerImage* source);
    // Takes the caller's reference (left null). The image is kept for reuse
    // when nobody else holds it; otherwise it lives on with its other holders.
    void ReleasePlayerImage(Brask::Ptr<PlayerImage>& image);
    size_t GetKeptCount() const { return kept.size(); }
    void Clear() { kept.clear(); }

private:
    std::vector<Brask::Ptr<PlayerImage>> kept;
};

} // namespace VURN
