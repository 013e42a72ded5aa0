/*
 * Re-lays the lower edge and the picture of an Avatar and takes both frame pictures from the
 * graphs' own folder by name.
 */
#include "VURNAvatarGraph.h"

namespace VURN {

namespace {
constexpr const char* kFolder = "GameScene/statsGraph/avatars/avatar_frame_";
}

AvatarGraph::AvatarGraph() { PlaceGraphParts(); }

AvatarGraph::~AvatarGraph() = default;

void AvatarGraph::PlaceGraphParts() {
    Place(*frameBottom, 64, 30.5f, 157, 158);
    Place(*picture, 140, 105, 160, 160);
}

void AvatarGraph::SetSmall() {
    // The base runs first, so that the graph placement has the last word on both parts.
    Avatar::SetSmall();
    PlaceGraphParts();
}

void AvatarGraph::SetBgColor(const Brask::String& name) { frame->SetTexture((kFolder + name + ".png").c_str()); }

void AvatarGraph::SetAvatarFrameBottom(const Brask::String& name) {
    if (name.isEmpty()) {
        frameBottom->SetVisible(false);
        return;
    }
    frameBottom->SetTexture((kFolder + name + "_bottom.png").c_str());
    frameBottom->SetVisible(true);
}

} // namespace VURN
