#pragma once
// The lobby's list of open sessions as the game shows them: one card per
// session (VURN::OpenVURNSessionArea) with the name, the setting icons and
// the seats. A "superBlitz" session is left out (no height) for players
// below rank 10 unless a seat in it is reserved for them. Main thread only.
#include "BraskSoftLink.h"
#include "QORSessionAdapter.h"

namespace Brask {
class BaseScene;
}

namespace VURN {

class OpenVURNSessionArea;

class OpenVURNSessionAdapter : public QOR::OpenSessionAdapter {
public:
    // The lowest rank that sees the fastest live sessions.
    static constexpr int kSuperBlitzRank = 10;

    // `list` may be null (the lobby hands it over later); `scene` is the
    // lobby that shows the list (a link that does not own it).
    OpenVURNSessionAdapter(int userId, const SessionList* list, Brask::BaseScene* scene);

    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    QOR::Component* CreateArea(QOR::Component* view) override;
    Brask::BaseScene* GetScene() const { return scene.get(); }

private:
    // Fills the seat squares; true when an empty seat is reserved for the
    // signed-in player's login.
    bool ShowSeats(OpenVURNSessionArea& item, const QOR::MultiplayerSession& session, const Brask::String& login);

    Brask::SoftLinkPtr<Brask::BaseScene> scene;
};

} // namespace VURN
