// What the session hands the screens and services: the edit-mode editor it
// keeps, this device's seat while spectating, the board's zoom option, the
// science prize still on the board, the top bar's turn timer, the
// trade-fair demonstration's notes and the finished game's statistics upload.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskOptions.h"
#include "QORCountDownTimer.h"
#include "VURNBasicInfoDialog.h"
#include "VURNEditValues.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"
#include "VURNSessionConfig.h"
#include "VURNShowInfoDialogState.h"
#include "VURNStatsUploader.h"

namespace VURN {

namespace {

constexpr uint8_t kOwnTimerOpacity = 255;
constexpr uint8_t kOtherTimerOpacity = 170;
constexpr float kDemoDialogWidth = 1400;
constexpr float kDemoDialogHeight = 880;
constexpr int kDemoDialogLayer = 7;

} // namespace

Brask::Ptr<EditValues> GameSession::GetEditValuesScene() const {
    return Brask::Ptr<EditValues>(static_cast<EditValues*>(editValuesScene.get()));
}

void GameSession::SetEditValuesScene(Brask::Ptr<EditValues> value) {
    editValuesScene = Brask::Ptr<QOR::Scene>(value.get());
}

Brask::Ptr<Player> GameSession::GetThisPlayerWithSpectate() const {
    return Brask::Ptr<Player>(GetThisVURNPlayer());
}

bool GameSession::ChangePlayerZoomOption() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::Options* options = game ? game->GetOptions() : nullptr;
    return !options || options->GetBool("switchPlayerOption", true);
}

void GameSession::ShowEssenDemoDialog(int step) {
    if (!sessionConfig || sessionConfig->cardSet != CS_ESSEN_DEMO)
        return;
    Brask::Ptr<BasicInfoDialog> dialog(new BasicInfoDialog(Brask::String(), kDemoDialogWidth, kDemoDialogHeight));
    dialog->SetDrawLayer(kDemoDialogLayer);
    dialog->SetAnimLayer(kDemoDialogLayer);
    const Brask::String key = Brask::String::Format("dt-essen-info-%d", step);
    dialog->PutTextLabel("<br/><img src='exp_data/img/essen_dialog.png' h='800'/><br/>" + GameText(key.c_str()));
    SetSubState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(gameScene.get(), dialog)), true);
}

bool GameSession::UploadsStatistics(int gameType) {
    return gameType != GTHotSeat && gameType != GTTutorial && gameType != GTCampaign;
}

void GameSession::SendGameStatistics(const std::vector<Brask::Ptr<Player>>& players) {
    Game* game = GetVURNGame();
    StatsUploader* uploader = game ? game->GetStatsUploader() : nullptr;
    if (!UploadsStatistics(GetGameType()) || !uploader || !GetStats())
        return;
    uploader->StoreStat(this, players, GetStats()->GetAsStr());
}

bool GameSession::IsVorneskPrizeAvailable() const {
    return gameScene && gameScene->GetVorneskMedal() != nullptr;
}

// The first seat on turn lends its countdown to the top bar's label; the
// window is shown while anyone is on turn, dimmed unless this device's
// seat is among them.
void GameSession::ShowTurnTimers(const std::vector<Player*>& onTurn) {
    QOR::CountDownTimerLabel* label = gameScene ? gameScene->GetCountDownLabel() : nullptr;
    QOR::Area* window = gameScene ? gameScene->GetTimerArea() : nullptr;
    if (!label || !window)
        return;
    Player* local = spectate ? nullptr : GetThisVURNPlayer();
    bool anyOnTurn = false, localOnTurn = false;
    for (Player* player : onTurn) {
        if (!player)
            continue;
        localOnTurn = localOnTurn || player == local;
        if (anyOnTurn)
            continue;
        anyOnTurn = true;
        QOR::CountDownTimer* timer = player->GetOnlineTimer();
        if (label->GetTimer() && label->GetTimer() != timer)
            label->RemoveFromTimer();
        if (timer && !label->GetTimer())
            timer->SubscribeLabel(label);
    }
    window->SetVisible(anyOnTurn);
    window->SetAlpha(localOnTurn ? kOwnTimerOpacity : kOtherTimerOpacity);
}

} // namespace VURN
