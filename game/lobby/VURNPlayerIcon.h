#pragma once
// One seat of a running session's card: the seat frame, the seated
// player's status badge, the marker of a player the game waits for, and on
// the signed-in player's own seat the leader's picture with the own-seat
// marker. It takes no taps: a tap anywhere on the card selects its session.
#include "QORArea.h"

namespace VURN {

class PlayerIcon : public QOR::Area {
public:
    PlayerIcon();
    ~PlayerIcon() override;

    // Every part centred; the frame (plain) at the size, the status badge at 0.92,
    // the leader picture at 1.2 and the own-seat marker at 1.13 of it.
    void SetSize(float width, float height) override;
    // The own seat's frame is 1.13 times as large and 2 to the right.
    void SetThisPlayer(bool isOwn);
    // An empty path hides the leader picture and the own-seat marker.
    void SetLeader(const Brask::String& path);

    QOR::Area* GetFrame() const { return frame.get(); }
    QOR::Area* GetStatus() const { return status.get(); }
    QOR::Area* GetWait() const { return wait.get(); }
    QOR::Area* GetLeader() const { return leader.get(); }
    QOR::Area* GetThisMarker() const { return thisMarker.get(); }

private:
    Brask::Ptr<QOR::Area> frame;
    Brask::Ptr<QOR::Area> status;
    Brask::Ptr<QOR::Area> wait;
    Brask::Ptr<QOR::Area> leader;
    Brask::Ptr<QOR::Area> thisMarker;
};

} // namespace VURN
