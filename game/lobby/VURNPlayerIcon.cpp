/*
 * Stacks five centred pictures into one seat and sizes them together from the seat's own size. The
 * callers choose what shows: SetThisPlayer swaps the frame, SetLeader shows or hides two parts at
 * once, and the getters hand out the parts for the rest. SetSize puts the frame back to its plain
 * size, so SetThisPlayer has to follow it on the own seat.
 */
#include "VURNPlayerIcon.h"

namespace VURN {

namespace {

constexpr float kOwnFrameScale = 1.13f;
constexpr float kStatusScale = 0.92f;
constexpr float kLeaderScale = 1.2f;

Brask::Ptr<QOR::Area> CentredPicture(const char* image, bool visible) {
    Brask::Ptr<QOR::Area> part(QOR::Area::CreateImage(image));
    part->SetBgType(QOR::Area::BgImage);
    // With the pivot in the middle, positions mean centres, and parts of different sizes stay
    // aligned on the same point.
    part->SetPivot(0.5f, 0.5f);
    part->SetVisible(visible);
    return part;
}

void Centre(QOR::Area& part, float x, float y, float width, float height) {
    part.SetPosition(x, y);
    part.SetSize(width, height);
}

} // namespace

PlayerIcon::PlayerIcon() : QOR::Area(QOR::Area::BgNone) {
    frame = CentredPicture("lobby/player_slot.png", true);
    status = CentredPicture("avatars/status_red.png", true);
    wait = CentredPicture("lobby/player_slot_wait.png", false);
    leader = CentredPicture("avatars/void_avatar.png", false);
    thisMarker = CentredPicture("lobby/player_slot_this_bottom.png", false);
    // The frame goes in first and the own-seat marker last.
    for (const Brask::Ptr<QOR::Area>& part : {frame, status, wait, leader, thisMarker})
        Add(Brask::RefCountedPtr<QOR::Component>(part.get()));
}

PlayerIcon::~PlayerIcon() {
    thisMarker = nullptr;
    leader = nullptr;
    wait = nullptr;
    status = nullptr;
    frame = nullptr;
}

void PlayerIcon::SetSize(float width, float height) {
    QOR::Area::SetSize(width, height);
    if (!frame)
        return; // the base's constructor sizes before the parts exist
    const float cx = width / 2, cy = height / 2;
    // For a seat of 50 by 50 the frame is 50, the badge 46, the leader picture 60 and the marker
    // 56.5, with the marker's centre at 27 instead of 25.
    Centre(*frame, cx, cy, width, height);
    Centre(*status, cx, cy, width * kStatusScale, height * kStatusScale);
    Centre(*wait, cx, cy, width, height);
    Centre(*leader, cx, cy, width * kLeaderScale, height * kLeaderScale);
    Centre(*thisMarker, cx + 2, cy, width * kOwnFrameScale, height * kOwnFrameScale);
}

// Computes from the seat's size, not the frame's, so repeated calls do not enlarge it further: a
// seat of 50 gives a frame of 56.5 each time. The height on the seat is kept as SetSize left it.
void PlayerIcon::SetThisPlayer(bool isOwn) {
    const float width = GetWidth(), height = GetHeight();
    const float y = frame->GetY();
    if (isOwn) {
        frame->SetTexture("lobby/player_slot_this.png");
        Centre(*frame, width / 2 + 2, y, width * kOwnFrameScale, height * kOwnFrameScale);
    } else {
        frame->SetTexture("lobby/player_slot.png");
        Centre(*frame, width / 2, y, width, height);
    }
}

void PlayerIcon::SetLeader(const Brask::String& path) {
    // An empty path leaves the old picture loaded but hidden. The marker follows the leader
    // picture, so SetThisPlayer alone does not show it.
    const bool shown = !path.isEmpty();
    if (shown)
        leader->SetTexture(path.c_str());
    leader->SetVisible(shown);
    thisMarker->SetVisible(shown);
}

} // namespace VURN
