// Reports to the makers that the events a game receives do not fit its
// rules state. Fire-and-forget: nothing in the game waits for the answer.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskHttpManager.h"
#include "BraskHttpRequest.h"
#include "BraskLoginServer.h"
#include "BraskUtils.h"
#include "QORGame.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"

namespace VURN {

namespace {

const char* const kReportPath = "/vurn/inconsistency.php";

Brask::BaseGame* gameOf(const GameSession& session) {
    return session.GetGame() ? session.GetGame() : Brask::GetGame();
}

// The host from the engine configuration; empty when none is set.
Brask::String reportHost(Brask::BaseGame* game) {
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    if (!config || !config->IsMap())
        return Brask::String();
    return config->AsMapping().GetValueAsString("reportHost", "");
}

} // namespace

Brask::Ptr<Brask::HttpRequest> GameSession::CreateInconsistencyReportRequest() {
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::POST;
    Brask::BaseGame* game = gameOf(*this);
    request->url = Brask::String::Format("https://%s%s", reportHost(game).c_str(), kReportPath);

    QOR::Game* framework = dynamic_cast<QOR::Game*>(game);
    request->setFormData("ServerVersion", Brask::String::Format("%d", game ? game->version : 0));
    request->setFormData("Server", framework ? Brask::String(Brask::LoginServer::GetLoginServerLegacyName(
                                                   framework->GetActiveLoginServerIndex()))
                                             : Brask::String());
    request->setFormData("AppVersion", Brask::Utils::getAppVersion());
    request->setFormData("Platform", Brask::Utils::getDeviceTypeAsStr());
    // The login is a personal identifier, and no report carries one without
    // the player's consent: it goes out only when the player agreed to the
    // online terms.
    Brask::Ptr<Brask::OnlineAccount> account = framework ? framework->GetActiveProfileOnlineAccount() : nullptr;
    if (account && account->termsAgreement == 0)
        request->setFormData("OnlineAcc", account->login);
    request->setFormData("SessionID", Brask::String::Format("%d", (int32_t)GetSessionId()));
    return request;
}

bool GameSession::SendInconsistencyReport(Brask::Ptr<Brask::HttpRequest> request, const char* kind) {
    if (!request)
        return false;
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    if (!manager || reportHost(gameOf(*this)).isEmpty()) {
        IwTrace(GAME, ("Inconsistency %s not reported: no report endpoint", kind ? kind : ""));
        return false;
    }
    return manager->addRequest(request);
}

Player* GameSession::GetZorrickRevealedPlayer() const { return zorrickRevealedPlayer.get(); }

void GameSession::SetZorrickRevealedPlayer(Player* player) { zorrickRevealedPlayer.AssignPtr(player); }

} // namespace VURN
