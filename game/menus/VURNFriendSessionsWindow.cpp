/*
 * Asks the game's QOR::UsersSessionsData provider for one user's running sessions, lists them and
 * hands a picked one to the spectator window. The constructor builds the widgets and sends the
 * question, ProcessDataEvent fills the vector the adapter reads, and a selection in ProcessGesture
 * sends a load request that ends in ProcessLoadData or OnGiveUp. The list is disabled while that
 * request runs, so both ends must enable it again. CloseWindow sets the closed flag, which the
 * answer handlers check so that a late answer opens no dialog or window.
 */
#include "VURNFriendSessionsWindow.h"

#include "QORFriendScene.h"
#include "VURNGame.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNSpectatorWindow.h"
#include "VURNUIInfoDialog.h"

#include <algorithm>

namespace VURN {

const char* const FriendSessionsWindow::CLASS_NAME = "FriendSessionsWindow";

// Both request callbacks capture this, so the request must not call back once the window is gone;
// the destructor cancels it before anything else.
FriendSessionsWindow::FriendSessionsWindow(int userId)
    : userId(userId),
      request([this](Brask::Ptr<Brask::ConfigMapping> data) { ProcessLoadData(data); }, [this] { OnGiveUp(); }) {
    Game* game = GetVURNGame();
    loadingLabel = new QOR::UITextArea(ShowSpectatorWindowHelper::CommonText("spec_loading").c_str(),
                                       QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    loadingLabel->SetName("loadingLabel");
    Add(loadingLabel);

    sessionList = new QOR::LobbyList(255, 255, 255, 0, QOR::UIScrollList::LIST_SQUEEZED, true, false);
    sessionList->SetName("sessionList");
    sessionList->DisableRescrollAfterChange(false);
    Add(sessionList);
    sessionList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);

    // The adapter is given the address of the sessions member, so later answers must be assigned
    // into that same vector.
    adapter = new RunningVURNSessionAdapter(-1, &sessions, -1, game ? game->GetFriendScene() : nullptr);
    // The player's own sessions are marked as such.
    if (Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr)
        adapter->SetOnlineUserID(account->userId);
    sessionList->SetAdapter(adapter.get());

    if (!game)
        return;
    // Without a provider of the right class the window stays on its loading text and asks nothing;
    // the class check also guards the static_cast below.
    Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(QOR::UsersSessionsData::CLASS_NAME);
    if (!provider || !provider->Is(QOR::UsersSessionsData::CLASS_NAME))
        return;
    usersSessionsData = static_cast<QOR::UsersSessionsData*>(provider.get());
    // Registered before the question goes out, so an answer delivered during AskUsersSessions
    // would still reach ProcessDataEvent.
    game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                               QOR::UsersSessionsData::CLASS_NAME);
    usersSessionsData->AskUsersSessions(userId);
}

FriendSessionsWindow::~FriendSessionsWindow() {
    // Cancelled first, because the callbacks use the widgets released below.
    request.Cancel();
    spectatorWindow = nullptr;
    usersSessionsData = nullptr;
    loadingLabel = nullptr;
    sessionList = nullptr;
    adapter = nullptr;
}

bool FriendSessionsWindow::Is(const char* className) const {
    // Compares the pointers, not the characters: pass the CLASS_NAME constant itself, not an equal
    // text.
    return className == CLASS_NAME || QOR::UIWindow::Is(className);
}

void FriendSessionsWindow::SetSize(float width, float height) {
    QOR::UIWindow::SetSize(width, height);
    loadingLabel->SetSize(kLoadingWidth, kLoadingHeight);
    loadingLabel->SetPosition((width - kLoadingWidth) / 2, (height - kLoadingHeight) / 2);
    // Kept because ProcessDataEvent shrinks the list to its content and needs the original limit:
    // with 600 here, content of 250 gives a height of 250 and content of 900 gives 600.
    maxListHeight = height;
    sessionList->SetSize(width, height);
    sessionList->CenterX();
    sessionList->CenterY();
}

void FriendSessionsWindow::UpdateUIState() { QOR::UIWindow::UpdateUIState(); }

void FriendSessionsWindow::ShowNotice(const char* key) {
    // The text key also becomes the dialog's name, so a notice can be told from another by it.
    Brask::Ptr<UIInfoDialog> dialog =
        UIInfoDialog::CreateAndShow(this, ShowSpectatorWindowHelper::CommonText(key), false);
    if (dialog)
        dialog->SetName(key);
}

void FriendSessionsWindow::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (closed || !event || !event->Is(QOR::UserSessionsEvent::CLASS_NAME))
        return;
    const auto& answer = static_cast<const QOR::UserSessionsEvent&>(*event);
    // Hidden before the answer is judged, so that a failed or empty one does not leave the loading
    // text behind its notice.
    loadingLabel->SetVisible(false);
    if (answer.failed || answer.userId != userId) {
        ShowNotice("spec_load_fail");
        return;
    }
    if (answer.sessions.empty()) {
        ShowNotice("spec_no_sessions");
        return;
    }
    // Assigned in place, which keeps the adapter's pointer valid; the adapter must then be told,
    // and only after that does GetContentSize measure the new rows.
    sessions = answer.sessions;
    adapter->NotifyDataSetChanged();
    const float height = std::min(sessionList->GetContentSize(), maxListHeight);
    panel->SetSize(panel->GetWidth(), height);
    sessionList->SetSize(sessionList->GetWidth(), height);
    sessionList->ScrollToStart();
    sessionList->CenterX();
    sessionList->CenterY();
    sessionList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
}

bool FriendSessionsWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // The window's own close event is left to the base class; one from another sender closes this
    // window.
    if (event && event->Is(QOR::UIWindowCloseEvent::CLASS_NAME) && sender != static_cast<Brask::GestureAccepter*>(this)) {
        CloseWindow(true);
        return true;
    }
    if (!event || !event->Is(QOR::UIOnSelectEvent::CLASS_NAME) ||
        sender != static_cast<Brask::GestureAccepter*>(sessionList.get()))
        return QOR::UIWindow::ProcessGesture(sender, event);
    const int position = static_cast<const QOR::UIOnSelectEvent*>(event)->position;
    QOR::MultiplayerSession* session = adapter->GetSessionOn(position);
    // A position without a session, or a tap while closing, is consumed without effect.
    if (!session || closed)
        return true;
    // Stored before sending, since ProcessLoadData compares the answer with it.
    selectedSessionId = session->GetSessionId().id;
    // If nothing could be sent, the list has not been disabled yet and needs no restoring.
    if (!request.Send(selectedSessionId, true, false)) {
        ShowNotice("spec_load_fail");
        return true;
    }
    sessionList->Disable();
    loadingLabel->SetDrawLayerToAll(9);
    loadingLabel->SetAnimLayerToAll(9);
    loadingLabel->SetVisible(true);
    return true;
}

void FriendSessionsWindow::ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> data) {
    // The answer is shown here, never loaded: the overlay of the entering
    // request goes.
    request.HideWaiting();
    // The widgets are restored before the closed check, so this happens for any answer.
    sessionList->Enable();
    loadingLabel->SetVisible(false);
    if (closed)
        return;
    // Only the session asked for is shown: an answer may name another.
    const int reason = ShowSpectatorWindowHelper::IsSessionDataValid(data.get(), selectedSessionId);
    // Zero means valid; any other value is a reason that ReasonKey turns into the key of a notice.
    if (reason != 0) {
        ShowNotice(ShowSpectatorWindowHelper::ReasonKey(reason));
        return;
    }
    ShowSpectatorWindowHelper shower;
    spectatorWindow = shower.CreateAndShowSpectateWindow(data);
}

void FriendSessionsWindow::OnGiveUp() {
    sessionList->Enable();
    loadingLabel->SetVisible(false);
    if (!closed)
        ShowNotice("spec_load_fail");
}

void FriendSessionsWindow::CloseWindow(bool animated) {
    // Set before the cancel and the base call, so a callback run by either already sees the window
    // as closed and stays silent.
    closed = true;
    request.Cancel();
    QOR::UIWindow::CloseWindow(animated);
}

} // namespace VURN
