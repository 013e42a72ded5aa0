#pragma once
// The signed-in player's running and finished sessions as the game shows
// them (the lobby's running list, the pause menu's list of the player's
// other games, a friend's sessions): one card per session with its age,
// the seats, whose turn it is and in which phase, the unread-chat badge and
// the count-down of the player's own turn. One session may be left out
// (the game being played): its card is hidden and takes no height. Main
// thread only.
#include "BraskSoftLink.h"
#include "QORSessionAdapter.h"

namespace Brask {
class BaseScene;
}

namespace VURN {

class RunningVURNSessionArea;

class RunningVURNSessionAdapter : public QOR::RunningSessionAdapter {
public:
    // `list` may be null (handed over later); `excludedSessionId` -1 leaves
    // nothing out; `scene` is the scene that shows the list (not owned).
    RunningVURNSessionAdapter(int userId, const SessionList* list, int excludedSessionId, Brask::BaseScene* scene);

    // k, halfway between 1 and the game's interface scale.
    static float GetUIScaleValue();

    void SetExcludedSessionId(int id) { excludedSessionId = id; }
    int GetExcludedSessionId() const { return excludedSessionId; }
    Brask::BaseScene* GetScene() const { return scene.get(); }

    // A negative position gives back `view` unchanged.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    void GetComponentSize(int position, float& width, float& height, QOR::Component* parent, bool selected) override;
    QOR::Component* CreateArea(QOR::Component* view) override;

private:
    int excludedSessionId = -1;
    Brask::SoftLinkPtr<Brask::BaseScene> scene;
};

} // namespace VURN
