// The small questions the rest of the game asks the session (who is on
// turn, which rules phase runs, whether the game is played alone), the
// hooks around the loading of a saved game, the music that fits the
// situation and the players' online badges. None changes a civilisation.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "QORAchievements.h"
#include "QORGame.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayer.h"
#include "VURNWarResultDialog.h"

namespace VURN {

namespace {

constexpr int32_t kPolitics = 5;
constexpr int32_t kSecondPolitics = 6;
constexpr int32_t kEventsEvaluation = 9;

} // namespace

UnresolvedAction* GameSession::GetCurrentlyResolvedAction() const {
    BaseState* state = BaseState::Of(currentState.get());
    return state ? state->GetCurrentlyResolvedAction() : nullptr;
}

bool GameSession::IsThisPlayerOnTurn() const {
    return static_cast<Brask::Player*>(turnPlayer) == GetThisPlayer().get();
}

bool GameSession::IsTurnPlayer(const Player* player) const { return player == turnPlayer; }

bool GameSession::IsEventEvaluationPhase() const {
    return dynamic_cast<const EventEvaluation*>(currentState.get()) != nullptr;
}

// The phase is the copy the turn flow publishes for the rules model; it
// counts only while the politics-and-actions state itself is on top.
bool GameSession::IsPoliticsPhase() const {
    return dynamic_cast<const PoliticsAndActions*>(currentState.get()) &&
           (politicsAndActionsPhase == kPolitics || politicsAndActionsPhase == kSecondPolitics);
}

bool GameSession::IsSecondPoliticsPhase() const {
    return dynamic_cast<const PoliticsAndActions*>(currentState.get()) && politicsAndActionsPhase == kSecondPolitics;
}

bool GameSession::IsInternationalAgreementPhase() const {
    return dynamic_cast<const PoliticsAndActions*>(currentState.get()) &&
           politicsAndActionsPhase == kEventsEvaluation && agreementStep;
}

Brask::String GameSession::GetFlagStringValue(const char* name) const {
    if (!sessionConfig || !name || !sessionConfig->HasFlag(name))
        return Brask::String();
    return sessionConfig->GetFlagStringValue(name);
}

bool GameSession::IsSinglePlayer() const {
    const int type = GetGameType();
    return type == GTSinglePlayer || type == GTCampaign || ShouldBeTutorial();
}

bool GameSession::IsChatEnabled() { return !IsSinglePlayer() && QOR::EventSession::IsChatEnabled(); }

bool GameSession::LeaveSessionWhenThisPlayerReplacedByAI() { return !spectate; }

bool GameSession::IsAbleToEndSpectate() const {
    return online && spectate && !onlineDescriptionKind2 && GetThisPlayer() != nullptr;
}

void GameSession::TutorialWasFinished() {
    eventSaver.MarkAutosaveFilesFinished();
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    if (QOR::Achievement* achievement = achievements ? achievements->GetAchievement("first_tutorial") : nullptr)
        achievement->AchieveObjective();
}

void GameSession::RefreshAfterLoading() {
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i))
            seat->UpdateInfo(true, false);
    Brask::BaseGame* owner = game ? game : Brask::GetGame();
    if (GameScene* scene = GetVURNScene()) {
        scene->zoomDelay = 0;
        scene->pendingZoomPlayer = nullptr;
        Player* local = GetThisVURNPlayer();
        if (ChangePlayerZoomOption() && turnPlayer)
            scene->ZoomInPlayer(turnPlayer, false);
        else if (!spectate && local)
            scene->ZoomInPlayer(local, false);
        scene->UpdateCardCountLabels(false);
        if (cardRow)
            cardRow->UpdateCardsTechCosts();
        if (Player* zoomed = scene->GetZoomedPlayer(); zoomed && zoomed->GetHandManager())
            zoomed->GetHandManager()->RefreshCivilCardsCost();
    }
    if (online && owner && owner->IsLoadingSceneShown())
        owner->HideLoadingScene();
    if (Game* vurn = dynamic_cast<Game*>(owner))
        vurn->SetAbleToHideLoadingScene(true);
    SetUI();
}

void GameSession::OnAnimLoadingStart() {
    RefreshAfterLoading();
    StartCorrespondingMusic();
    if (GetGameType() != GTHotSeat || !ReloadInPassAndPlay())
        return;
    // The replay of a pass-and-play reload waits until the next seat takes
    // the device; the hand-over screen stops being the loading scene.
    if (nextPlayerScene)
        nextPlayerScene->SetLoadingMode(false);
    paused = true;
    if (Game* vurn = dynamic_cast<Game*>(game ? game : Brask::GetGame())) {
        vurn->SetDefaultLoadingScene();
        vurn->SetAbleToHideLoadingScene(true);
    }
}

void GameSession::OnAnimLoadingFinished() {
    SetUI();
    TutorialAfterLoad();
    // A watched online game whose replay has caught up offers to play on.
    if (IsAbleToEndSpectate())
        if (GameScene* board = GetVURNScene())
            board->ShowEndSpectateWindow();
}

void GameSession::OnLoadingFinished() {
    RefreshAfterLoading();
    StartCorrespondingMusic();
    TutorialAfterLoad();
}

void GameSession::StartCorrespondingMusic() {
    if (loadingState == LOADING_REPLAY)
        return;
    Game* vurn = GetVURNGame();
    if (!vurn)
        return;
    Player* relevant = spectate ? nullptr : GetThisVURNPlayer();
    if (relevant && relevant->GetPlayerImage() && relevant->GetPlayerImage()->IsInWar()) {
        StartWarMusic();
        return;
    }
    // The war is resolved but its result is still on top: its two sides
    // hear the war until they close it.
    if (GameScene* board = GetVURNScene(); board && relevant) {
        const Dialog* top = board->GetCurrentlyShownDialog();
        if (top && top->Is(WarResultDialog::CLASS_NAME)) {
            const auto* war = static_cast<const WarResultDialog*>(top);
            if (war->GetAttacker() == relevant || war->GetDefender() == relevant) {
                StartWarMusic();
                return;
            }
        }
    }
    int song = currentAge + 2;
    if (IsTutorial()) {
        // The tutorial's chapter; during the computer's production it is already the next one.
        int chapter = round;
        if (dynamic_cast<const EconomyAndUpdate*>(currentState.get()) &&
            (GetPlayersCount() == 1 || (turnPlayer && turnPlayer != relevant) || (spectate && turnPlayer)))
            chapter += 1;
        song = chapter <= 2 ? 2 : chapter <= 6 ? 3 : currentAge == 1 ? 4 : 5;
    }
    vurn->StartSong(Game::SongType(song), false);
}

void GameSession::StartWarMusic() {
    if (Game* vurn = GetVURNGame())
        vurn->StartSong(Game::SONG_WAR, false);
}

bool GameSession::IsThisDevicesConnectedSeat(const Player& seat) const {
    Game* game = GetVURNGame();
    Brask::NetClient* net = game ? game->GetNetClient() : nullptr;
    if (!net || seat.userId <= 0 || !net->IsConnected())
        return false;
    Brask::Ptr<Brask::OnlineAccount> own = net->GetActiveAccount();
    return own && own->userId == seat.userId;
}

void GameSession::UpdateOnlinePlayerState(QOR::Player* player, Brask::BraskOnlineState::OnlineState state,
                                          const Brask::SessionId& sessionId, bool hidden) {
    Player* seat = dynamic_cast<Player*>(player);
    Brask::Ptr<Avatar> avatar = seat ? seat->GetPlayerAvatar() : nullptr;
    if (!avatar)
        return;
    avatar->SetVisibleOnlineStatus(!hidden);
    if (!hidden) {
        QOR::Avatar::OnlineState shown = QOR::Avatar::ELSEWHERE;
        // The lobby's record of this device's own user lags behind (offline,
        // or in the lobby, while it plays here), which painted the person's
        // own seat red or orange at the very board being played: a seat
        // signed in on this connected device is at this board.
        if (IsThisDevicesConnectedSeat(*seat))
            shown = QOR::Avatar::IN_THIS_SESSION;
        else if (state == Brask::BraskOnlineState::OFFLINE)
            shown = QOR::Avatar::OFFLINE;
        else if (state == Brask::BraskOnlineState::IN_SESSION && sessionId == GetSessionId())
            shown = QOR::Avatar::IN_THIS_SESSION;
        avatar->SetOnlineState(shown);
    }
    avatar->SetOnlineStatusColor();
}

} // namespace VURN
