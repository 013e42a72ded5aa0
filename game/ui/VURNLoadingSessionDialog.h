#pragma once
// The pause menu's window over one of the player's other running online
// games: the session's detail panel, whose "Load Game" loads it (the
// dialog's submit button), and a close button of the dialog's own beside it.
#include "VURNSessionDetail.h"
#include "QORUIDialog.h"

namespace QOR {
class MultiplayerSession;
class Scene;
}

namespace VURN {

class LoadingSessionDialog : public QOR::UIDialog {
public:
    // `scene` hears the panel's "OnSendSessionLoadEvent".
    LoadingSessionDialog(QOR::Scene* scene, QOR::MultiplayerSession* session);
    ~LoadingSessionDialog() override;

    // The panel fills the dialog; the close button takes the load button's
    // size beside it, or the panel's own "X" place for a finished session.
    void SetSize(float width, float height) override;
    using QOR::UIDialog::ProcessGesture;
    // Every button of the dialog clicks.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    VURNSessionDetail* GetSessionDetail() const { return sessionDetail.get(); }

private:
    Brask::Ptr<VURNSessionDetail> sessionDetail;
};

} // namespace VURN
