// The pause menu's list of the player's other running online games: kept
// current by the lobby's events, the game being played on the separator,
// the turns badge on the pause button, the load dialog of a chosen game
// and the notice of a locked one.
#include "VURNPauseScene.h"

#include "BraskGestureEvent.h"
#include "QORLobbyData.h"
#include "QORSessionDetail.h"
#include "QORUIEvents.h"
#include "VURNAnalytics.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPauseSceneTexts.h"

namespace VURN {

namespace {

// The item of the game being played stands 8/7 as large as a list item.
constexpr float kActiveItemScale = 8.0f / 7.0f;
constexpr float kLoadDialogWidth = 1000;
constexpr float kLoadDialogHeight = 900;

bool IsSource(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

// The lobby's id of the game being played; none offline, whose local id
// may equal some lobby session's.
int CurrentSessionId() {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    return session && session->IsOnline() ? session->GetSessionId().id : -1;
}

// The layer one above a component's, for a window over it.
int LayerAbove(QOR::Component* component, QOR::Component* holder) {
    return component->GetDrawLayer(holder->GetDrawLayer(0)) + 1;
}

void SetWindowLayer(QOR::Component* window, int layer) {
    window->SetDrawLayer(layer);
    window->SetAnimLayer(layer);
}

} // namespace

bool PauseScene::HasOnlineAccount() {
    Game* game = GetVURNGame();
    return game && game->GetActiveProfileOnlineAccount();
}

void PauseScene::ListenToLobby() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> lobby = game ? game->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
    if (!lobby)
        return;
    // The adapter reads the provider's list: the provider stays while the scene does.
    RegisterProvider(lobby);
    lobby->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
}

void PauseScene::CreateRunningSessions() {
    runningSessionsList = new QOR::LobbyList(255, 255, 255, 0, QOR::UIScrollList::LIST_SQUEEZED, true, false);
    runningSessionsList->DisableRescrollAfterChange(false);
    runningSessionsList->SetBgType(QOR::Area::BgNone);
    const float width = 0.8f * rootArea->GetWidth();
    runningSessionsList->SetSize(width, darkLayer->GetTop() + separator->GetTop() + 30);
    runningSessionsList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    menuLayer->Add(runningSessionsList, (rootArea->GetWidth() - width) / 2, 15);

    runningSessionsAdapter = new RunningVURNSessionAdapter(-1, nullptr, -1, this);
    if (Brask::Ptr<Brask::OnlineAccount> account = GetVURNGame()->GetActiveProfileOnlineAccount())
        runningSessionsAdapter->SetOnlineUserID(account->userId);
    // The game being played stands on the separator, never in the list.
    runningSessionsAdapter->SetExcludedSessionId(CurrentSessionId());
    runningSessionsList->SetAdapter(runningSessionsAdapter.get());
    runningSessionsList->Enable();
}

void PauseScene::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) {
    if (!HasOnlineAccount() || !event || !event->Is(QOR::LobbyEvent::CLASS_NAME) || !provider ||
        !provider->Is(QOR::LobbyData_ClassName))
        return;
    const QOR::LobbyData& lobby = *static_cast<QOR::LobbyData*>(provider);
    const int type = static_cast<const QOR::LobbyEvent&>(*event).type;
    // A closed menu follows the lists only.
    if (!IsPauseMenuShown() && type != QOR::LobbyEvent::LIST_LOADING && type != QOR::LobbyEvent::LIST_UPDATE)
        return;
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    if (session) {
        const bool sessionEvent = event->Is(QOR::LobbySessionEvent::CLASS_NAME);
        const bool turns = type == QOR::LobbyEvent::LIST_UPDATE ||
                           (sessionEvent && (type == QOR::LobbyEvent::SESSION_CREATED ||
                                             type == QOR::LobbyEvent::SESSION_TURN ||
                                             type == QOR::LobbyEvent::SESSION_EXPIRED));
        if (turns)
            RefreshTurnsBadge(lobby);
    }
    if (!runningSessionsAdapter)
        return;
    if (type == QOR::LobbyEvent::LIST_UPDATE) {
        runningSessionsAdapter->SetList(&lobby.GetRunningSessionsOrdered());
        if (session) {
            activeSession = session->IsOnline() ? lobby.GetSession(session->GetSessionId()) : nullptr;
            UpdateActiveSesssion();
            if (sessionLabel && sessionLabel->GetParent() != darkLayer.get()) {
                sessionLabel->RemoveFromParent();
                darkLayer->Add(sessionLabel);
            }
        } else {
            UpdateActiveSesssion();
        }
    } else if (type == QOR::LobbyEvent::LIST_LOADING) {
        runningSessionsAdapter->NotifyDataSetInvalid();
    } else {
        UpdateActiveSesssion();
    }
    runningSessionsAdapter->NotifyDataSetChanged();
}

void PauseScene::RefreshTurnsBadge(const QOR::LobbyData& lobby) {
    if (!turnsBadge)
        return;
    const int count = lobby.GetMyTurnsCount(CurrentSessionId());
    turnsBadge->SetNumber(count, count > turnsBadge->GetNumber());
}

void PauseScene::UpdateActiveSesssion() {
    // An offline game's label is text, never a session's card.
    if (!activeSession || !runningSessionsAdapter || (sessionLabel && sessionLabel->Is(QOR::UITextArea::CLASS_NAME)))
        return;
    const int position = runningSessionsAdapter->GetSessionPos(activeSession);
    if (position < 0)
        return;
    // Its own item is built as any other's, then left out of the list again.
    runningSessionsAdapter->SetExcludedSessionId(-1);
    Brask::Ptr<QOR::Component> item =
        runningSessionsAdapter->GetComponent(position, sessionLabel.get(), sessionItemFrame.get(), false);
    runningSessionsAdapter->SetExcludedSessionId(activeSession->GetSessionId().id);
    if (!item || sessionLabel)
        return;
    sessionLabel = item;
    sessionLabel->SetPivot(0.5f, 0.5f);
    darkLayer->Add(sessionLabel);
    PlaceSessionLabel();
    sessionLabel->SetScaleXY(kActiveItemScale, kActiveItemScale);
}

void PauseScene::ShowLoadSessionDialog() {
    if (loadDialog && loadDialog->GetParent())
        loadDialog->RemoveFromParent();
    QOR::MultiplayerSession* session =
        runningSessionsAdapter ? runningSessionsAdapter->GetSessionOn(runningSessionsList->GetSelectedIndex()) : nullptr;
    if (!session)
        return;
    Brask::Ptr<LoadingSessionDialog> dialog(new LoadingSessionDialog(this, session));
    loadDialog = dialog;
    dialog->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, this);
    dialog->SetSize(kLoadDialogWidth, kLoadDialogHeight);
    dialog->SetBackdrop(100, 100, 100, 100, true);
    SetWindowLayer(dialog.get(), LayerAbove(runningSessionsList.get(), menuLayer.get()));
    menuLayer->Add(dialog);
    dialog->Center();
    dialog->OpenWindow(true);
    if (Analytics* analytics = GameAnalytics())
        analytics->FastSwitchSelect(session->GetSessionId().id);
}

void PauseScene::DisplayLockedSessionNotif() {
    if (!menuLayer)
        return;
    if (lockedSessionNotice) {
        // Again on top of whatever the menu shows now.
        lockedSessionNotice->RemoveFromParent();
        menuLayer->Add(lockedSessionNotice);
        lockedSessionNotice->OpenWindow(true);
        return;
    }
    lockedSessionNotice = new VURNTextNotif(PauseTexts::Text("common", "lobby_locked_session_info"));
    lockedSessionNotice->SetSize(rootArea->GetWidth() / 2, rootArea->GetHeight() / 2);
    lockedSessionNotice->SetUnmovableAndCentered();
    lockedSessionNotice->SetBackdrop(0, 0, 0, 150, true);
    lockedSessionNotice->SetVisible(true);
    QOR::Component* below = runningSessionsList ? static_cast<QOR::Component*>(runningSessionsList.get())
                                                : static_cast<QOR::Component*>(menuLayer.get());
    SetWindowLayer(lockedSessionNotice.get(), LayerAbove(below, menuLayer.get()));
    menuLayer->Add(lockedSessionNotice);
    lockedSessionNotice->OpenWindow(true);
}

bool PauseScene::OnRunningSessionEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event->Is(QOR::UIOnSelectEvent::CLASS_NAME) && IsSource(accepter, runningSessionsList.get())) {
        PlayClick();
        ShowLoadSessionDialog();
        return true;
    }
    // The dialog's close and the panel's load are tagged, then handled as usual.
    Analytics* analytics = GameAnalytics();
    if (event->Is(QOR::UIWindowCloseEvent::CLASS_NAME) && IsSource(accepter, loadDialog.get())) {
        if (analytics)
            analytics->FastSwitchSessionDialogClose();
    } else if (event->Is(QOR::OnSendSessionLoadEvent::CLASS_NAME)) {
        if (analytics)
            analytics->FastSwitchSessionDialogLoad();
        // The lobby data refuses to load a locked session; the panel only
        // tells a lobby scene so, the pause menu tells the player itself.
        LoadingSessionDialog* dialog = GetLoadingSessionDialog();
        QOR::MultiplayerSession* session =
            dialog && dialog->GetSessionDetail() ? dialog->GetSessionDetail()->GetSession() : nullptr;
        Brask::BaseGame* game = Brask::GetGame();
        if (session && session->IsInLockedState() && !(game && game->IsDebugMode()))
            DisplayLockedSessionNotif();
    }
    return false;
}

} // namespace VURN
