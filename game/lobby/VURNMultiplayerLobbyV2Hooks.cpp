// The lobby's factory hooks: the parts the framework's lobby asks the game
// for, and the usage events of opening them.
#include "VURNMultiplayerLobbyV2.h"

#include "QORCreateSessionDialog.h"
#include "QORLobbyComponents.h"
#include "QORLobbyNotices.h"
#include "QORSessionAdapter.h"
#include "QORSessionDetail.h"
#include "VURNChatHolder.h"
#include "VURNCreateVURNSessionDialog.h"
#include "VURNGame.h"
#include "VURNLobbyTableTexts.h"
#include "VURNOpenVURNSessionAdapter.h"
#include "VURNRunningVURNSessionAdapter.h"
#include "VURNSessionDetail.h"
#include "VURNTextNotif.h"

namespace VURN {

namespace {

// One below the layer 7 of the corner plate.
constexpr int kTimeoutLayer = 6;

// Without a game or its common table the key itself is returned, so the notice still shows
// something.
Brask::String CommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->GetText(key) : Brask::String(key);
}

} // namespace

// As in the other hooks here, the new object is returned and no pointer to it is kept: it is the
// framework's from then on.
QOR::ChatHolder* MultiplayerLobbyV2::CreateChatHolder() { return new VURNChatHolder(this, lobbyData.get()); }

// No user yet: the framework tells the adapters who signed in with each list update.
QOR::SessionAdapter* MultiplayerLobbyV2::CreateOpenSessionAdapter() { return new OpenVURNSessionAdapter(-1, nullptr, this); }

QOR::SessionAdapter* MultiplayerLobbyV2::CreateRunningSessionAdapter() {
    return new RunningVURNSessionAdapter(-1, nullptr, -1, this);
}

// Counts the opening, then returns a dialog already sized, centred and wired to this lobby.
QOR::CreateSessionDialog* MultiplayerLobbyV2::CreateCreateDialog() {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().LobbyNewDialogOpen();
    // Computer opponents may take seats of the game's sessions.
    QOR::CreateSessionDialog::_aiAllowed = true;
    // The flag above is static: set before the constructor runs, so the dialog can rely on it
    // while building, and it stays set after the dialog is gone.
    QOR::CreateSessionDialog* dialog = new CreateVURNSessionDialog(lobbyData.get(), this);
    dialog->SetBackdrop(0, 0, 0, 120, true);
    // The size comes before the centring, which depends on it.
    dialog->SetSize(1100, 500);
    dialog->SetUnmovableAndCentered();
    // Brings the dialog's submit event back to this lobby.
    dialog->RegisterListener(QOR::UIDialogSubmitEvent::CLASS_NAME, this);
    return dialog;
}

QOR::SessionDetail* MultiplayerLobbyV2::CreateSessionDetail(QOR::MultiplayerSession* session) {
    QOR::SessionDetail* detail = new VURNSessionDetail(this, lobbyData.get(), session);
    Game* game = GetVURNGame();
    // The detail is returned in any case; without a game or session only the usage event is left
    // out.
    if (!game || !session)
        return detail;
    // An open session is reported whole, a running or finished one by its id; other types report
    // nothing.
    switch (session->GetSessionType()) {
    case QOR::MultiplayerSession::OPEN:
        game->GetAnalytics().LobbyOpenSessionSelect(session);
        break;
    case QOR::MultiplayerSession::RUNNING:
        game->GetAnalytics().LobbyRunningSessionSelect(session->GetSessionId().id);
        break;
    case QOR::MultiplayerSession::FINISHED:
        game->GetAnalytics().LobbyFinishedSessionSelect(session->GetSessionId().id);
        break;
    default:
        break;
    }
    return detail;
}

// Called while the framework builds the scene, before the lobby texts are taken.
QOR::Area* MultiplayerLobbyV2::CreateConnectionOverlay() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager("lobbyStrings") : nullptr;
    return new QOR::LobbyConnectionOverlay(texts ? texts->GetText("lobby_connecting")
                                                 : Brask::String("lobby_connecting"));
}

QOR::UIWindow* MultiplayerLobbyV2::CreateLockedSessionNotif() {
    return new VURNTextNotif(CommonText("lobby_locked_session_info"));
}

QOR::UIWindow* MultiplayerLobbyV2::CreateTimeoutNotif() {
    VURNTextNotif* notice = new VURNTextNotif(CommonText("lobby_timeout_session_info"));
    // Half the root's width and height; without a root the notice keeps its own size.
    if (QOR::Area* root = GetRootArea())
        notice->SetSize(root->GetWidth() / 2, root->GetHeight() / 2);
    notice->SetDrawLayer(kTimeoutLayer);
    notice->SetAnimLayer(kTimeoutLayer);
    return notice;
}

// Looks the table up at each call instead of using lobbyTexts, so it doesn't depend on
// loadResources having taken that.
Brask::String MultiplayerLobbyV2::GetOneLiveGameText() const { return LobbyStringsText("one_live_game_at_a_time"); }

} // namespace VURN
