#pragma once
// The legend picture of a player in the statistics graphs: the avatar with
// the graphs' slimmer frame, its lower edge lower down and a 160 x 160
// picture.
#include "VURNAvatar.h"

namespace VURN {

class AvatarGraph : public Avatar {
public:
    AvatarGraph();
    ~AvatarGraph() override;

    void SetSmall() override;
    // The graphs' frames exist for the seat colours only.
    void SetBgColor(const Brask::String& name) override;
    // An empty name hides the lower edge.
    void SetAvatarFrameBottom(const Brask::String& name) override;

private:
    void PlaceGraphParts();
};

} // namespace VURN
