// The accounts after a connection: the game-centre identity linked to the
// online account, the account host's list of connected accounts, logging
// out or going offline, and the store page.
#include "QORGame.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskUtils.h"
#include "QORGameCenter.h"
#include "s3eOSExec.h"

namespace QOR {

namespace {

// Null means either that no service is stored under that name or that the one found is of another
// class; the Is check is what makes the static_cast valid. Both callers test for null.
GameCenter* FindGameCenter(GameSocialServices& services) {
    IGameSocialService* service = services.GetService(GameCenter::CLASS_NAME);
    return service && service->Is(GameCenter::CLASS_NAME) ? static_cast<GameCenter*>(service) : nullptr;
}

// Scheme, host and port of an HTTPS address, with the path replaced; empty
// for any other address (the request carries platform account ids).
Brask::String AddressOnHost(const Brask::String& base, const char* path) {
    if (!base.StartsWith("https://"))
        return Brask::String();
    const std::string text(base.c_str());
    const size_t hostEnd = text.find('/', 8);
    return Brask::String((hostEnd == std::string::npos ? text : text.substr(0, hostEnd)).c_str()) + "/" + path;
}

} // namespace

const char* const Game::HTTP_API_CONNECTED_ACCOUNTS = "connected_accounts.php";

void Game::RecordGameCenterOnline() {
    Brask::Ptr<Profile> profile = GetActiveProfile();
    if (!profile || profile->offlineMode || !profile->onlineAccount)
        return;
    GameCenter* center = FindGameCenter(socialServices);
    if (!center)
        return;
    Brask::OnlineAccount& account = *profile->onlineAccount;
    // Set before the sign-in check, so the account's id follows the service even when the player
    // is not signed in. The notice and the link below need the sign-in.
    account.gameCenterId = center->GetPlayerId();
    if (!center->IsAuthenticated())
        return;
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("service", Brask::OnlineAccount::GetStringFromService(Brask::OnlineAccount::GAME_CENTER));
    data->Set("account", center->GetPlayerId());
    data->Set("display", center->GetDisplayName());
    data->Set("userID", int(account.userId));
    PreloadAndSendConfigEvent(data.get(), "connect_gamecenter");
    // The link is recorded locally right after the notice is handed over, without waiting for a
    // reply.
    account.SetExtServiceAccount(Brask::OnlineAccount::GAME_CENTER, center->GetPlayerId(),
                                 center->GetDisplayName());
}

void Game::RecordGameServices() { RecordGameCenterOnline(); }

void Game::CheckForConnectedAccounts() {
    // The member doubles as the busy flag: it is set once the manager accepts a request and
    // cleared in OnHTTPResponse.
    if (connectedAccountsRequest)
        return;
    Brask::Ptr<Brask::ConfigSequence> accounts(new Brask::ConfigSequence());
    GameCenter* center = FindGameCenter(socialServices);
    if (center && center->IsAuthenticated()) {
        Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
        entry->Set("service", Brask::OnlineAccount::GetStringFromService(Brask::OnlineAccount::GAME_CENTER));
        entry->Set("account", center->GetPlayerId());
        accounts->Add(entry.get());
    }
    // Without a signed-in game centre the list stays empty, and no request goes out.
    if (accounts->AsSeq().empty())
        return;
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    const int server = GetActiveLoginServerIndex();
    const Brask::String address =
        AddressOnHost(Brask::LoginServer::GetLoginServerURL(server), HTTP_API_CONNECTED_ACCOUNTS);
    if (!manager || address.isEmpty()) {
        Brask::ConsoleLog::Error("Game", "no HTTPS account host for the connected accounts");
        return;
    }
    Brask::String json;
    accounts->SaveAsJsonString(json, false);
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::POST;
    request->url = address;
    request->setFormData("accounts", json);
    // Index 0, the production server, is implied by leaving the field out; another index is sent
    // by its legacy name.
    if (server != 0)
        request->setFormData("server", Brask::LoginServer::GetLoginServerLegacyName(server));
    request->setContentAvailableCallback(Brask::HttpRequest::Delegate(this, &Game::OnHTTPResponse), nullptr, true);
    // Remembered only when the manager takes the request. After a refusal the member stays null,
    // so a later call can try again.
    if (manager->addRequest(request))
        connectedAccountsRequest = request;
}

void Game::OnHTTPResponse(Brask::HttpRequest* request, void*) {
    // Compared by identity, so an answer from a request other than the pending one changes
    // nothing.
    if (!request || request != connectedAccountsRequest.get())
        return;
    // Held: the hook may start another request.
    Brask::Ptr<Brask::HttpRequest> finished = connectedAccountsRequest;
    // Cleared ahead of the checks below, so a failed or unreadable answer does not block later
    // requests.
    connectedAccountsRequest = nullptr;
    if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
        manager->removeRequest(finished);
    // A transport error, a status other than 200 or an empty body ends here without calling the
    // hook.
    if (finished->getError() != 0 || finished->getResponseCode() != 200 || finished->getContent().isEmpty())
        return;
    Brask::Ptr<Brask::Config> answer = Brask::Config::LoadFromJsonString(finished->getContent());
    // The type check guards the cast: a JSON object such as {"error": 1} is ignored, while an
    // array reaches the hook.
    if (answer && answer->IsSeq())
        ProcessConnectedAccounts(static_cast<Brask::ConfigSequence*>(answer.get()));
}

void Game::LogoutOnline() {
    Brask::Ptr<Profile> profile = GetActiveProfile();
    // A linked profile keeps its account, yet its connection is still closed below.
    if (profile && !profile->linked) {
        profile->onlineAccount = nullptr;
        if (profiles)
            profiles->SaveProfilesToMemory();
    }
    if (Brask::NetClient* client = GetNetClient())
        client->CloseConnection();
}

void Game::GoOffline() {
    if (Brask::Ptr<Profile> profile = GetActiveProfile()) {
        // Unlike LogoutOnline, this keeps the account. The mode is set before the connection
        // closes, and RecordGameCenterOnline does nothing while it is on.
        profile->SetOfflineMode(true);
        if (profiles)
            profiles->SaveProfilesToMemory();
    }
    if (Brask::NetClient* client = GetNetClient())
        client->CloseConnection();
}

void Game::OpenAppStore(const Brask::String& appId) {
    Brask::String primary;
    Brask::String fallback;
    const int device = Brask::Utils::getDeviceType();
    if (device == 0 || device == 1) { // iPhone, iPad
        primary = "itms-apps://itunes.apple.com/app/id" + appId;
        fallback = "https://apps.apple.com/app/id" + appId;
    } else if (device == 2) {
        // Here the page comes from the running program's own package name; appId counts only on
        // device types 0 and 1, where "123" gives ".../app/id123".
        const Brask::String package = Brask::Utils::getPackageName();
        primary = "market://details?id=" + package;
        fallback = "https://play.google.com/store/apps/details?id=" + package;
    } else {
        return;
    }
    s3eOSExecExecuteWithFallbackURL(primary.c_str(), fallback.c_str(), S3E_FALSE);
}

} // namespace QOR
