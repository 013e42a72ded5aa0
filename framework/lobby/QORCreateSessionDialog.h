#pragma once
// The dialog that prepares a new session; on submit the lobby scene sends
// its prepared session. The lobby scene makes it through its
// CreateCreateDialog hook. Main thread only.
//
// What the lobby scene calls; the dialog itself comes with its own change.
#include "QORUIDialog.h"

namespace QOR {

class LobbyData;
class MultiplayerLobbyV2;
class MultiplayerSession;

class CreateSessionDialog : public UIDialog {
public:
    CreateSessionDialog(LobbyData* data, MultiplayerLobbyV2* scene, int seatPositions);

    // True when the dialog used the back button itself.
    virtual bool ProcessBackButton();
    virtual void InitUI();

    // None until "Create Game" filled one.
    MultiplayerSession* GetSession() const { return preparedSession.get(); }

protected:
    Brask::Ptr<MultiplayerSession> preparedSession;
};

} // namespace QOR
