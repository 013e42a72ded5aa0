// The game's reactions to the online service: what a failed connection or
// login tells the player, what a successful login changes, the account's
// gender and colour, leaderboards and the check for accounts already
// connected to this device.
#include "VURNGame.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "QORAchievements.h"
#include "QORSteam.h"
#include "QOREventSession.h"
#include "QORGamesServiceAdapter.h"
#include "QORGameSocialServices.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORProfiles.h"
#include "QORUserDataUpdateMsg.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNProfileScene.h"
#include "s3eDevice.h"
#include "s3eOSExec.h"

#include <cstring>

namespace VURN {

namespace {

constexpr int kOnlineNoticeMs = 3000;
constexpr int kDetailLimit = 200;
// Option key, read as true when it was never stored, so a first run still asks.
// CheckForConnectedAccounts and ProcessConnectedAccounts write false and save, which ends the
// question for later runs too.
constexpr const char* kConnectedAccountCheck = "connectedAccountCheck";

// Server texts reach a notice escaped and cut.
Brask::String ServerDetail(const Brask::String& text) {
    // The cut comes before the escaping, so it cannot split an entity such as &amp; in two. The
    // escaped result can therefore be longer than the limit.
    Brask::String cut = text.getLength() > kDetailLimit ? text.getSubStringUTF8(0, kDetailLimit) : text;
    cut.escapeHTML();
    return cut;
}

// Looks through the whole scene stack and not just the current scene, so a menu lying under
// another scene is found as well. Null when there is none; the class check is what makes the cast
// valid.
MenuScene1* MenuOnStack(Brask::BaseGame& game) {
    for (unsigned i = 0; i < game.GetScenesCount(); ++i)
        if (Brask::BaseScene* scene = game.GetScene(i); scene && scene->Is(MenuScene1::CLASS_NAME))
            return static_cast<MenuScene1*>(scene);
    return nullptr;
}

// The counts 8 and 7 are the lengths of the two prefixes. The comparison is case-sensitive, and an
// empty string fails it, so a missing configuration value ends up as no link.
bool IsHttpLink(const Brask::String& url) {
    return std::strncmp(url.c_str(), "https://", 8) == 0 || std::strncmp(url.c_str(), "http://", 7) == 0;
}

} // namespace

void Game::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) {
    QOR::Game::ProcessDataEvent(event, source);
    if (!event)
        return;
    // HandleGenericError drops a status equal to the last one. Forgetting it once a connection
    // opens lets the same failure be told again if it comes back later.
    if (event->Is(Brask::ConnectionOpenedEvent_ClassName))
        lastNetStatus = Brask::NetClientStatus();
}

// Common end of connection failures (OnNetClientFailed) and login failures
// (HandleGenericLoginError). Scene changes are only requested through pendingSceneChange, not
// carried out here.
void Game::HandleGenericError(const Brask::NetClientStatus& status) {
    // The second test relies on the order of the enum: states after FAILED_SERVER_ERROR are not
    // handled here and do not replace lastNetStatus. A new state's place in the enum decides
    // whether it gets past this line.
    if (status == lastNetStatus || status.state > Brask::NetClientStatus::FAILED_SERVER_ERROR)
        return;
    lastNetStatus = status;
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    const Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    const bool onMenu = current && current->Is(MenuScene1::CLASS_NAME);
    switch (status.state) {
    case Brask::NetClientStatus::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT: {
        if (texts)
            ShowPopupNotification(texts->Msg("disconnect_by_oher_client", Brask::Gender(GetActiveGender())),
                                  kOnlineNoticeMs);
        const Brask::Ptr<QOR::EventSession> session = QOR::GetEventSession();
        // The lobby (the game's is a framework lobby too) or an online game.
        if ((current && current->Is(QOR::MultiplayerLobbyV2::CLASS_NAME)) || (session && session->IsOnline()))
            pendingSceneChange = CST_MAIN_MENU;
        break;
    }
    case Brask::NetClientStatus::FAILED_UPDATE_REQUIRED:
        CreateAndShowWrongVersionPopup();
        break;
    case Brask::NetClientStatus::FAILED_WRONG_CREDENTIALS:
        if (texts)
            ShowPopupNotification(texts->GetText("err_connection_wrong_password"), kOnlineNoticeMs);
        // Only a linked profile is taken to the login page; for others the notice is all. The menu
        // may lie under another scene, hence the stack search; without a menu on the stack the
        // main menu is requested instead.
        if (Brask::Ptr<Profile> profile = GetActiveVURNProfile(); profile && profile->linked) {
            if (MenuScene1* menu = MenuOnStack(*this))
                menu->SetProfile(PVS_LOGIN_LINKED);
            else
                pendingSceneChange = CST_MAIN_MENU;
        }
        break;
    // Listed with an empty body to keep it out of the default branch, which would show the general
    // connection notice.
    case Brask::NetClientStatus::FAILED_MERGE_FAILURE:
        break;
    case Brask::NetClientStatus::FAILED_PRIVACY_POLICY_NOT_ACCEPTED:
        if (!onMenu)
            pendingSceneChange = CST_MAIN_MENU;
        break;
    default:
        // The general notice appears once per run of failures: connectionErrorShown stays set
        // until UpdateAccountAfterLogin clears it, so repeated connection attempts do not stack up
        // popups.
        if (!connectionErrorShown && texts) {
            const char* name = Brask::NetClientStatus::ToString(status.state);
            Brask::String text = texts->GetText("err_connection_failed");
            // The state's name is put in brackets, followed by the server's text if there is one:
            // " (NAME)" or " (NAME: detail)". Only the detail comes from outside, so only it goes
            // through ServerDetail.
            text = text + (status.message.isEmpty()
                        ? Brask::String::Format(" (%s)", name)
                        : Brask::String::Format(" (%s: %s)", name, ServerDetail(status.message).c_str()));
            ShowPopupNotification(text, kOnlineNoticeMs);
        }
        connectionErrorShown = true;
        break;
    }
}

void Game::UpdateAccountAfterLogin(QOR::Profile& profile, const Brask::LoginServer::LoginResult& result) {
    // The profile has taken the reply already (net client or profile screen).
    QOR::Game::UpdateAccountAfterLogin(profile, result);
    connectionErrorShown = false;
    // Usage events go out only with the player's consent.
    analytics.OLLogin(result.login);
    const Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    // When the login reports a changed client, any scene other than the menu is left for the main
    // menu; a player already there stays.
    if (result.connectionParams.clientChanged && !(current && current->Is(MenuScene1::CLASS_NAME)))
        pendingSceneChange = CST_MAIN_MENU;
}

void Game::HandleGenericLoginError(const Brask::LoginServer::LoginResult& result) {
    // The login result is turned into a connection status first, so it passes the same repeat
    // filter and gets the same notices as a lost connection.
    HandleGenericError(Brask::NetClient::AnalyzeLoginStatus(result.status, result.errorText));
}

void Game::OnNetClientFailed() {
    if (Brask::NetClient* client = GetNetClient())
        HandleGenericError(client->AnalyzeState());
}

void Game::OnFirebaseTokenRemovalResponse(bool success, const Brask::UserId& userId, const Brask::String& token) {
    QOR::Game::OnFirebaseTokenRemovalResponse(success, userId, token);
    const Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    // The profile screen is reached through the menu, so the answer is passed on only while the
    // menu is the current scene. The framework has had it by then in either case.
    if (current && current->Is(MenuScene1::CLASS_NAME))
        if (ProfileScene* scene = static_cast<MenuScene1*>(current.get())->GetProfileScene())
            scene->OnFirebaseTokenRemovalResponse(success);
}

// Sends the server just the fields in which the local profile differs from the account. With a new
// gender and the same colour, the message carries the gender alone; with no difference nothing is
// sent.
void Game::UpdateProfileDataOnline() {
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    Brask::Ptr<QOR::Profile> profile = GetActiveProfile();
    if (!account || !profile)
        return;
    QOR::UserDataUpdateMsg message;
    bool changed = false;
    if (account->gender != profile->gender) {
        message.sex = Brask::Utils::GetGenderAsStr((Brask::Gender)profile->gender);
        // The account's copy is brought in line at once, without waiting for an answer, so the
        // next call finds no difference and does not send the same change again.
        account->gender = profile->gender;
        changed = true;
    }
    if (account->color != profile->favouriteColor) {
        message.SetColor(profile->favouriteColor);
        account->color = profile->favouriteColor;
        changed = true;
    }
    if (changed)
        QOR::Profile::SendUserDataUpdate(message);
}

// A "leaderboard" key in the configuration replaces the built-in name. The score reports in this
// class ask here, so they go to the same board.
Brask::String Game::GetLeaderboardName() const {
    const Brask::Config* config = GetConfig();
    if (config && config->IsMap() && config->AsMapping().HasKey("leaderboard"))
        return config->AsMapping().GetValueAsString("leaderboard", "");
    return "VURNOnlineRank";
}

void Game::UpdateLeaderboardXP(int score) { socialServices.ReportScore(GetLeaderboardName().c_str(), score); }

void Game::UpdateLeaderboard(Brask::OnlineAccount* account) {
    if (account)
        socialServices.ReportScore(GetLeaderboardName().c_str(), account->rankScore);
}

void Game::CheckForConnectedAccounts() {
    Brask::Options* options = GetOptions();
    if (!options || !options->GetBool(kConnectedAccountCheck, true))
        return;
    // One stored profile with an online account settles the question: the flag is saved as false
    // and the framework is not asked, now or in later runs. Only a device without such a profile
    // reaches the framework's check.
    if (Brask::Ptr<QOR::Profiles> store = QOR::Game::GetProfiles())
        for (const Brask::Ptr<QOR::Profile>& profile : store->GetSortedProfiles())
            if (profile && profile->onlineAccount) {
                options->SetBool(kConnectedAccountCheck, false);
                options->Save();
                return;
            }
    QOR::Game::CheckForConnectedAccounts();
}

void Game::ProcessConnectedAccounts(Brask::ConfigSequence* accounts) {
    // An empty answer returns before the flag is touched, so a later sign-in can ask again.
    if (!accounts || accounts->GetSize() == 0)
        return;
    if (Brask::Options* options = GetOptions()) {
        options->SetBool(kConnectedAccountCheck, false);
        options->Save();
    }
    const Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    if (current && current->Is(MenuScene1::CLASS_NAME))
        static_cast<MenuScene1*>(current.get())->ShowConnectedAccountsDialog(accounts);
}

// Adds at most one service for the device type; an unlisted type gets none. The sign-in handlers
// are subscribed before the service is handed to socialServices, so a sign-in from then on reaches
// SignInCallback.
void Game::RegisterSocialServices(int deviceType, const QOR::GameCenter::Bridge& centreBridge) {
    switch (deviceType) {
    case 0: // iPhone
    case 1: { // iPad
        QOR::GameCenter* centre = new QOR::GameCenter(centreBridge);
        centre->signInEvent.Subscribe(fastdelegate::MakeDelegate(this, &Game::OnGCLogin));
        socialServices.AddService(centre);
        break;
    }
    case 2: { // Android
        const Brask::Config* config = GetConfig();
        // Without the mapping in the configuration no service is added on Android, and score
        // reports have none from here to go to.
        if (config && config->IsMap() && config->AsMapping().HasKey("GooglePlayMapping"))
            socialServices.AddService(
                new QOR::GamesServiceAdapter(config->AsMapping().GetValueAsString("GooglePlayMapping", "")));
        break;
    }
    case 8: // Windows
    case 9: { // macOS
        QOR::Steam* store = new QOR::Steam();
        store->signInEvent.Subscribe(fastdelegate::MakeDelegate(this, &Game::OnSteamAuth));
        socialServices.AddService(store);
        break;
    }
    default:
        break;
    }
}

// Shared by the sign-in handlers below. A service not registered under that name ends it at once.
// A profile with an online account sends its progress; without one, the sign-in leads to the check
// for connected accounts.
void Game::SignInCallback(const char* service, bool gameCenter) {
    QOR::IGameSocialService* found = socialServices.GetService(service);
    if (!found)
        return;
    Brask::Ptr<QOR::Profile> profile = GetActiveProfile();
    if (profile && profile->onlineAccount) {
        // Every service signed in to catches up with the local progress.
        if (Brask::Ptr<QOR::Achievements> achievements = GetAchievements())
            achievements->SendWholeProgressToGS();
        if (gameCenter) {
            found->ReportScore(GetLeaderboardName().c_str(), 0);
            RecordGameCenterOnline();
        }
        return;
    }
    if (gameCenter)
        found->ReportScore(GetLeaderboardName().c_str(), 0);
    CheckForConnectedAccounts();
}

void Game::OnGCLogin() { SignInCallback(QOR::GameCenter::CLASS_NAME, true); }
void Game::OnSteamAuth() { SignInCallback(QOR::Steam::CLASS_NAME, false); }
void Game::OnGogAuth() { SignInCallback("Gog", false); }

void Game::DebugChangeProfile(QOR::Profile& profile) {
    if (Brask::Ptr<QOR::Profiles> store = QOR::Game::GetProfiles())
        store->SetActiveProfile(profile.name);
}

Brask::String Game::GetPrivacyLink() {
    Game* game = GetVURNGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    const Brask::String url =
        config && config->IsMap() ? config->AsMapping().GetValueAsString("privacyUrl", "") : Brask::String();
    // Callers get either a link with an http or https prefix or an empty string, which also stands
    // for no game, no configuration or no such key.
    return IsHttpLink(url) ? url : Brask::String();
}

// Only the three system names compared here have a store key. Any other system, or a null name,
// gives an empty string, and RateUsExecLink then returns false without calling the system.
Brask::String Game::GetRateUsStoreLink(const Brask::Config* config, const char* osName) {
    const char* key = nullptr;
    if (osName && (std::strcmp(osName, "IPHONE") == 0 || std::strcmp(osName, "OSX") == 0))
        key = "appStoreUrl";
    else if (osName && std::strcmp(osName, "ANDROID") == 0)
        key = "playStoreUrl";
    if (!key || !config || !config->IsMap())
        return Brask::String();
    const Brask::String url = config->AsMapping().GetValueAsString(key, "");
    return IsHttpLink(url) ? url : Brask::String();
}

bool Game::RateUsExecLink() {
    const Brask::String url = GetRateUsStoreLink(GetConfig(), s3eDeviceGetString(S3E_DEVICE_OS));
    if (url.isEmpty() || !s3eOSExecAvailable())
        return false;
    // S3E_FALSE asks for the link to be opened without closing the game. The result tells whether
    // the system took the request, not whether the player rated.
    return s3eOSExecExecute(url.c_str(), S3E_FALSE) == S3E_RESULT_SUCCESS;
}

Brask::String Game::GetLeaderboardAddress(const Brask::String& serverUrl, int userId, int width,
                                          const Brask::String& language) {
    // The score page sits beside the account endpoint.
    Brask::String base = serverUrl;
    const int slash = base.rfind('/');
    // In a bare server address the last slash belongs to the scheme, at index 7 for https and 6
    // for http, and must stay. Beyond index 8 it ends a path: /api/login after the host becomes
    // /api, and the page is then /api/score.php.
    if (slash > 8)
        base = base.getSubString(0, slash);
    return Brask::String::Format("%s/score.php?gameID=2&userID=%d&width=%d&dpi=380&lang=%s", base.c_str(), userId,
                                 width, language.c_str());
}

} // namespace VURN
