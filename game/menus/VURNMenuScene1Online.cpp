// The main menu's online paths: the online game, logging out or going
// offline, linking the profile to its account, the leaderboard, the answer
// to a successful login (link question and consent window), and the
// dialogs these open.
#include "VURNMenuScene1.h"

#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "QORAchievements.h"
#include "QORProfiles.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "VURNAchievSyncDialog.h"
#include "VURNAvatar.h"
#include "VURNConnectedAccountsDialog.h"
#include "VURNGDPRWindow.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfileScene.h"
#include "VURNProfilesCloudData.h"
#include "VURNWeb.h"
#include "s3eSurface.h"

namespace VURN {

namespace {

// The accepter is compared as the dialog's GestureAccepter base, because the pointer to that base
// can differ from the pointer to the dialog itself. An empty field never matches, not even a null
// accepter.
template <class T>
bool IsOnlineAccepter(Brask::GestureAccepter* accepter, const Brask::Ptr<T>& field) {
    return field && accepter == static_cast<Brask::GestureAccepter*>(field.get());
}

void SaveProfiles(Game& game) {
    if (Brask::Ptr<QOR::Profiles> store = game.QOR::Game::GetProfiles())
        store->SaveProfilesToMemory();
}

} // namespace

// True means the event is used up. A logout from the consent window only marks the profile as
// changed and answers false.
bool MenuScene1::ProcessOnlineEvents(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event->Is(UIGDPRLogoutEvent::CLASS_NAME)) {
        profileDirty = true;
        return false;
    }
    if (!event->Is(QOR::UIWindowCloseEvent::CLASS_NAME))
        return false;
    // Both dialogs report their closing with the same event class, so only the sender tells them
    // apart.
    if (IsOnlineAccepter(accepter, achievSyncDialog)) {
        OnAchievSyncClosed();
        return true;
    }
    if (IsOnlineAccepter(accepter, connectedAccountsDialog)) {
        OnConnectedAccountsClosed();
        return true;
    }
    return false;
}

void MenuScene1::ShowAchievSyncDialog() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile || !profile->onlineAccount)
        return; // the question names the account's login
    if (achievSyncDialog)
        achievSyncDialog->RemoveFromParent();
    // The constructor gets true on the first asking only. The dialog has to be made before
    // linkAttempt is set below, or the argument would be false each time.
    achievSyncDialog = new AchievSyncDialog(!profile->linkAttempt);
    achievSyncDialog->SetBackdrop(0, 0, 0, 120, true);
    achievSyncDialog->removeOnClose = true;
    achievSyncDialog->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, this);
    achievSyncDialog->SetDrawLayerToAll(7);
    achievSyncDialog->SetAnimLayerToAll(7);
    GetRootArea()->Add(achievSyncDialog);
    achievSyncDialog->Center();
    achievSyncDialog->OpenWindow(true);
    // Set when the question is shown, not when it is answered: the profile's next login then takes
    // the other branch of OnSuccessfulLogin and does not ask again.
    profile->linkAttempt = true;
    SaveProfiles(*game);
}

void MenuScene1::OnAchievSyncClosed() {
    Game* game = GetVURNGame();
    // The local pointer keeps the dialog readable for GetAnswer after the member is emptied, which
    // happens first so that whatever runs below may open a new one.
    Brask::Ptr<AchievSyncDialog> closed = achievSyncDialog;
    achievSyncDialog = nullptr;
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (profile && closed) {
        profile->linkAttempt = true;
        profile->linked = closed->GetAnswer();
        SaveProfiles(*game);
        if (profile->linked) {
            if (Brask::Ptr<Brask::DataProvider> cloud = game->GetDataProvider(ProfilesCloudData::CLASS_NAME))
                static_cast<ProfilesCloudData*>(cloud.get())->JustLinked();
            Brask::Ptr<QOR::Achievements> achievements = game->GetAchievements();
            if (achievements && profile->onlineAccount &&
                profile->onlineAccount->onlineState != Brask::BraskOnlineState::OFFLINE)
                achievements->EnableSync();
        }
    }
    profileDirty = true;
    // What OnSuccessfulLogin put off until the question was answered happens here: first going
    // online, then the consent window.
    if (goOnlineAfterLogin)
        ToOnline();
    if (gdprAfterSync) {
        // Cleared before the window opens, so that a later link question does not bring the
        // consent up again.
        gdprAfterSync = false;
        ShowGDPRWindow();
    }
}

void MenuScene1::ShowConnectedAccountsDialog(Brask::ConfigSequence* logins) {
    if (!logins || logins->GetSize() == 0)
        return;
    if (connectedAccountsDialog)
        connectedAccountsDialog->RemoveFromParent();
    connectedAccountsDialog = new ConnectedAccountsDialog(logins);
    connectedAccountsDialog->SetBackdrop(0, 0, 0, 120, true);
    connectedAccountsDialog->removeOnClose = true;
    connectedAccountsDialog->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, this);
    connectedAccountsDialog->SetDrawLayerToAll(7);
    connectedAccountsDialog->SetAnimLayerToAll(7);
    GetRootArea()->Add(connectedAccountsDialog);
    connectedAccountsDialog->SetSize(900, 900);
    connectedAccountsDialog->Center();
    connectedAccountsDialog->OpenWindow(true);
    // The profile form that cannot be cancelled gives way to the dialog; OnConnectedAccountsClosed
    // brings it back if nothing was submitted and there is still no active profile.
    if (profileScene && profileScene->GetVisualizationStyle() == PVS_CREATE_NO_CANCEL)
        profileScene->SetVisualizationStyle(PVS_NONE);
}

void MenuScene1::OnConnectedAccountsClosed() {
    Game* game = GetVURNGame();
    Brask::Ptr<ConnectedAccountsDialog> closed = connectedAccountsDialog;
    connectedAccountsDialog = nullptr;
    if (!closed)
        return;
    if (closed->submitted) {
        const Brask::String login = closed->GetSelectedLogin();
        if (game)
            game->GetAnalytics().ConnectedAccountsSelected(login);
        // The login is set between the two calls, so that it is in place before the form for a
        // remembered login is asked for. The profile scene has to exist once the first call
        // returns.
        SetProfile(PVS_NONE);
        profileScene->rememberedLogin = login;
        SetProfile(PVS_LOGIN_REMEMBERED);
    } else {
        if (game)
            game->GetAnalytics().ConnectedAccountsClose();
        if (game && !game->GetActiveProfile())
            SetProfile(PVS_CREATE_NO_CANCEL);
    }
}

void MenuScene1::ShowGDPRWindow() {
    // No member keeps this window: after Add it lives in the root area, and the menu listens only
    // for its logout event, which ProcessOnlineEvents handles.
    Brask::Ptr<GDPRWindow> window(new GDPRWindow());
    window->SetName("gdpr_window");
    window->RegisterListener(UIGDPRLogoutEvent::CLASS_NAME, this);
    window->SetBackdrop(255, 255, 255, 0, true);
    window->removeOnClose = true;
    window->SetDrawLayerToAll(7);
    window->SetAnimLayerToAll(7);
    GetRootArea()->Add(window);
    window->SetSize(1800, 1100);
    Game* game = GetVURNGame();
    const float scale = game ? game->GetUIScaling() : 1.0f;
    window->GetPanel()->SetScaleXY(scale, scale);
    window->Center();
    window->OpenWindow(true);
}

// The event must be a SuccessfulLoginEvent, as the static_cast does not check it. The profile is
// checked: one of another kind becomes null, and then the form is still closed and profileDirty
// set, but nothing more happens.
void MenuScene1::OnSuccessfulLogin(Brask::DataEvent& event) {
    const auto& login = static_cast<const Brask::SuccessfulLoginEvent&>(event);
    auto* profile = dynamic_cast<QOR::Profile*>(login.GetProfile().get());
    if (profile && profile->onlineAccount && avatar)
        avatar->SetRankValue(profile->onlineAccount->rank);
    if (profileScene) {
        if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
            manager->ClearFocused(nullptr, false);
        profileScene->SetVisualizationStyle(PVS_NONE);
        profileScene->rememberedLogin = Brask::String();
    }
    profileDirty = true;
    if (!profile)
        return;
    const bool consent = login.GetLoginResult().status == Brask::LoginServer::STATUS_PRIVACY_POLICY;
    // Two ways on: a profile already asked about linking goes online and sees the consent at once;
    // one not yet asked gets the question first, and both steps wait for OnAchievSyncClosed.
    if (profile->linkAttempt) {
        if (goOnlineAfterLogin)
            ToOnline();
        if (consent)
            ShowGDPRWindow();
    } else {
        ShowAchievSyncDialog();
        // The consent belongs to the login whose link question is open: a
        // flag left from another profile's login would ask this one for a
        // consent its own login found given.
        gdprAfterSync = consent;
    }
}

// The cases are tried in order: an outdated client, a connection that can still be made, offline
// without such a chance, and last the online game itself.
void MenuScene1::OnOnlineButton() {
    Game* game = GetVURNGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (client && client->AnalyzeState().state == Brask::NetClientStatus::FAILED_UPDATE_REQUIRED) {
        ShowNotImplementedMessage(NIM_OLD_VERSION);
        return;
    }
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    const Brask::NetClient::State state = client ? client->GetState() : Brask::NetClient::INACTIVE;
    const bool connecting = state == Brask::NetClient::LOGGING_IN || state == Brask::NetClient::CONNECTING ||
                            state == Brask::NetClient::CONNECTING_WAITING;
    // The avatar shows offline until the first connection after a start.
    if (client && !client->IsConnected() && profile && profile->onlineAccount && (connecting || IsOffline())) {
        // With no attempt running, the tap takes back the profile's offline mode before it opens a
        // connection.
        if (!connecting) {
            profile->SetOfflineMode(false);
            client->OpenConnectionAutomatic(profile.get());
        } else {
            client->Reconnect(); // a client waiting for its next try tries now
        }
        // Keeps the wish to play online, since this path returns without calling ToOnline.
        goOnlineWhenConnected = true;
        ShowNotice("warn_message_connecting");
        connectingNoticeShown = true;
        connectingNoticeText = commonText("warn_message_connecting");
        connectingProblem = Brask::NetClientStatus();
        RefreshConnectingNotice();
        return;
    }
    // The branch above has taken the offline cases that have a client, a profile and an online
    // account, so at least one of the three is missing here.
    if (IsOffline() && !(client && client->IsConnected())) {
        if (profile) {
            profile->SetOfflineMode(false);
            if (client)
                client->OpenConnectionAutomatic(profile.get());
        }
        ShowNotImplementedMessage(NIM_INTERNET);
        return;
    }
    ToOnline();
}

void MenuScene1::OnLogoutButton() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile)
        return;
    Analytics& tags = game->GetAnalytics();
    // Three cases: an unlinked profile is logged out, while a linked one switches between two
    // modes. With offlineMode true it goes back online and connects; with false it becomes
    // offline, is saved and then disconnects.
    if (!profile->linked) {
        tags.MLLogout();
        game->LogoutOnline();
    } else if (profile->offlineMode) {
        tags.MLGOnline();
        profile->SetOfflineMode(false);
        SaveProfiles(*game);
        if (Brask::NetClient* client = game->GetNetClient())
            client->OpenConnectionAutomatic(profile.get());
    } else {
        tags.MLGoOffline();
        profile->SetOfflineMode(true);
        SaveProfiles(*game);
        game->LogoutOnline();
    }
    profileDirty = true;
}

void MenuScene1::OpenLeaderboard() {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    if (!account) {
        ShowNotImplementedMessage(NIM_NO_ACCOUNT);
        return;
    }
    game->GetAnalytics().Leaderboard();
    const Brask::String address = Game::GetLeaderboardAddress(
        Brask::LoginServer::GetLoginServerURL(game->GetActiveLoginServerIndex()), account->userId,
        s3eSurfaceGetInt(S3E_SURFACE_WIDTH), game->GetCurrentLanguageAsString());
    // Unlike the news page, which is reused, the leaderboard gets a new Web each time, so the
    // earlier scene is removed first and two never stack.
    if (leaderboardWeb)
        game->RemoveScene(leaderboardWeb.get(), true);
    leaderboardWeb = new Web(this, WebViewInset{50, 50, 50, 50});
    game->AddScene(leaderboardWeb.get());
    leaderboardWeb->SetActive(address);
}

} // namespace VURN
