// Whose turn it is and who acts: the seat order, the one active seat, the
// hand-over of a shared device in pass-and-play, and the online start- and
// end-of-turn messages with their time limits.
#include "BraskBaseGame.h"
#include "BraskConfigLoader.h"
#include "QORCountDownTimer.h"
#include "QORLobbyData.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNGameSessionStates.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNNextPlayerScene.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr int kOneYear = 31536000;

bool HasScene(Brask::BaseGame& game, const Brask::BaseScene* scene) {
    for (unsigned i = 0; i < game.GetScenesCount(); ++i)
        if (game.GetScene(i) == scene)
            return true;
    return false;
}

struct SpeedTimes {
    int firstTurn;   // type 9
    int reserve;     // type 3
    int byAge[4];    // any other type, ages A to III (and later)
};

// Seconds by speed (superBlitz to endless).
const SpeedTimes kSpeedTimes[9] = {
    {40, 300, {60, 60, 90, 120}},
    {45, 900, {90, 90, 135, 180}},
    {90, 1800, {240, 240, 300, 360}},
    {300, 57600, {1200, 1200, 1200, 1200}},
    {10800, 129600, {10800, 10800, 10800, 10800}},
    {43200, 172800, {43200, 43200, 43200, 43200}},
    {86400, 259200, {86400, 86400, 86400, 86400}},
    {259200, 604800, {259200, 259200, 259200, 259200}},
    {kOneYear, kOneYear, {kOneYear, kOneYear, kOneYear, kOneYear}},
};

int colourOf(const Brask::Player* seat) {
    const QOR::Player* player = dynamic_cast<const QOR::Player*>(seat);
    return player ? (int)player->GetPlayerColor() : 0;
}

Brask::String leaderOf(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    return image && image->leader ? image->leader->GetIdentifier() : Brask::String();
}

// The board turns to the seat (the scene keeps the session's record of it);
// without a board only the record changes.
void zoomBoardOnto(GameSession& session, Player* player) {
    if (Brask::Ptr<GameScene> scene = session.GetVURNGameScene())
        scene->ZoomInPlayer(player, false);
    else
        session.SetZoomedPlayer(player);
}

void setValue(Brask::ConfigMapping& map, const char* key, Brask::Config* value) {
    map.Remove(key);
    map.Add(key, value);
}

} // namespace

int GameSession::GetTimeForAction(int type, int speed, int index) {
    if (speed < 0 || speed > 8)
        return kOneYear;
    const SpeedTimes& row = kSpeedTimes[speed];
    if (type == TPT_FIRST_TURN)
        return row.firstTurn;
    if (type == TPT_RESERVE)
        return row.reserve;
    unsigned age = (unsigned)index;
    return row.byAge[age < 3 ? age : 3];
}

int GameSession::GetTimeForAction(TimePeriodType type) { return GetTimeForAction((int)type, speed, currentAge); }

Player* GameSession::GetNextPlayer(Player* player) const {
    GameSession* running = GetVURNGameSession();
    const GameSession* session = running ? running : this;
    const std::vector<Brask::Ptr<Brask::Player>>& seats = session->GetPlayers();
    for (size_t i = 0; i < seats.size(); ++i)
        if (player && seats[i].get() == player)
            return dynamic_cast<Player*>(seats[(i + 1) % seats.size()].get());
    return nullptr;
}

void GameSession::ZoomInPlayerBecauseActivity(Player* player) {
    if (zoomedForActivity)
        return;
    zoomBoardOnto(*this, player);
    zoomedForActivity = true;
}

void GameSession::SetMainPlayerAndOtherInactive(Player* player) {
    if (player && !player->active)
        zoomedForActivity = false;
    for (const Brask::Ptr<Brask::Player>& seat : players) {
        seat->SetActive(seat.get() == player);
        if (!seat->active)
            if (Player* inactive = dynamic_cast<Player*>(seat.get()))
                inactive->ClearTransactionsForUndoRedo();
    }
    if (currentState && player)
        currentState->AddPlayerToProceed(Brask::Ptr<QOR::Player>(player));
    if (online) {
        std::vector<Player*> onTurn;
        if (player)
            onTurn.push_back(player);
        StartMultiplePlayersTurnOnlineAndEndOthers(onTurn);
    }
    Player* local = spectate ? nullptr : GetThisVURNPlayer();
    if (player && player == local) {
        zoomBoardOnto(*this, player);
    } else if (GetZoomedPlayer() != local && !zoomedForActivity) {
        zoomBoardOnto(*this, player);
        zoomedForActivity = true;
    }
}

// ---- pass-and-play -----------------------------------------------------------

bool GameSession::IsHotSeatChangeAllowed() const {
    GameSession::BaseState* state = BaseState::Of(currentState.get());
    return state && state->AllowsHotSeatChange();
}

void GameSession::ProcessHotSeat() {
    if (GetGameType() != GTHotSeat || !IsHotSeatChangeAllowed())
        return;
    Brask::Ptr<Brask::Player> local = GetThisPlayer();
    if (local && !spectate && local->active)
        return;
    DoHotSeat(false);
}

void GameSession::DoHotSeat(bool) {
    if (GetGameType() != GTHotSeat)
        return;
    Player* local = spectate ? nullptr : GetThisVURNPlayer();
    Player* candidate = local ? GetNextPlayer(local) : nullptr;
    if (!candidate)
        candidate = startingPlayer;
    for (int i = 0; candidate && i < GetPlayersCount() - 1; ++i) {
        if (candidate->active)
            break;
        candidate = GetNextPlayer(candidate);
    }
    if (!candidate || candidate == local)
        return;
    DoSwitchToPlayerHotseat(Brask::Ptr<Player>(candidate));
}

void GameSession::DoSwitchToPlayerHotseat(Brask::Ptr<Player> player) {
    if (GetGameType() != GTHotSeat || !player)
        return;
    Player* local = GetThisVURNPlayer();
    const bool reload = ReloadInPassAndPlay() && !spectate && local && !player->HasAI();
    if (!reload) {
        ShowVisualsForHotSeatPlayerChange(player.get());
        SwitchToPlayerHotSeat(player);
        SetUI(true);
        return;
    }
    if (!passAndPlayReloadData)
        passAndPlayReloadData = new Brask::ConfigMapping();
    Brask::ConfigMapping& reloadData = passAndPlayReloadData->AsMapping();
    setValue(reloadData, "turn_pl", new Brask::ConfigScalar(colourOf(player.get())));
    Brask::String seen = Brask::String::Format("ev_seen_%s", local->GetPlayerColorAsString().c_str());
    setValue(reloadData, seen.c_str(), new Brask::ConfigScalar(GetEventsNum()));
    setValue(reloadData, "leader", new Brask::ConfigScalar(leaderOf(player.get())));
    Brask::String path = eventSaver.GetFilePath("pap_reload.config");
    if (!passAndPlayReloadData->SaveAsBinaryFile(path.c_str(), Brask::Config::COMPRESSION_LZ4))
        IwTrace(GAME, ("The pass-and-play hand-over file %s could not be written", path.c_str()));
    // A copy a person can read, for looking into a hand-over.
    if (!passAndPlayReloadData->SaveAsYamlFile("test_after.yaml"))
        IwTrace(GAME, ("The readable copy test_after.yaml of the hand-over file could not be written"));
    // The handing seat's queued moves go out first; the save is reloaded
    // once every one of them has come back.
    hotSeatReloadPending = true;
    CommitEventsInQueue();
    if (IsEventQueueEmpty())
        reloadForNextHotSeatPlayer();
}

void GameSession::reloadForNextHotSeatPlayer() {
    hotSeatReloadPending = false;
    Game* vurn = GetVURNGame();
    if (!vurn)
        return;
    // The hand-over screen stays up while the reloaded game replays.
    vurn->SetAbleToHideLoadingScene(false);
    if (!vurn->LoadGameFromFile("autosavehotseat")) {
        vurn->SetAbleToHideLoadingScene(true);
        IwTrace(GAME, ("The pass-and-play save could not be reloaded for the next seat"));
    }
}

void GameSession::ShowVisualsForHotSeatPlayerChange(Player* player) {
    if (!player || !nextPlayerScene || !GetVURNScene())
        return;
    // The board put the hand-over on the stack when it loaded; a reloaded
    // game's hand-over left it with its loading screen and comes back in
    // front. The session waits until the next player has taken the device.
    if (game && !HasScene(*game, nextPlayerScene.get())) {
        nextPlayerScene->SetPinPosition(Brask::BaseScene::PIN_FRONT);
        game->AddScene(nextPlayerScene.get());
    }
    nextPlayerScene->ShowNextPlayerScene(player);
    if (nextPlayerScene->IsShown())
        SetPaused(true);
}

void GameSession::SwitchToPlayerHotSeat(Brask::Ptr<Player> player) {
    if (!player)
        return;
    if (player.get() == GetThisPlayer().get() && player->HasAI())
        return;
    // The hand handed over shares its room by card counts again.
    if (Player* local = spectate ? nullptr : GetThisVURNPlayer(); local && local->GetHandManager())
        local->GetHandManager()->SetEmphasizeType(HandManager::EmphasizeNone);
    SetThisPlayer(player.get());
    SetZoomedPlayer(player.get());
    // The board turns to the seat that takes the device.
    if (Brask::Ptr<GameScene> scene = GetVURNGameScene(); scene && game && game->getCurrentScene().get() == scene.get())
        scene->ZoomInPlayer(player.get(), true);
    if (BaseState* state = BaseState::Of(currentState.get()))
        state->OnThisPlayerSwitch();
}

// ---- online turns ------------------------------------------------------------

void GameSession::StartPlayersTurnOnlineAndEndOthers(Player* player) {
    if (!online)
        return;
    std::vector<Player*> onTurn;
    if (player)
        onTurn.push_back(player);
    StartMultiplePlayersTurnOnlineAndEndOthers(onTurn);
}

GameSession::OnlineTurnChange GameSession::PlanOnlineTurnChange(const std::vector<Player*>& onTurn) const {
    OnlineTurnChange change;
    change.reserveResetAge = reserveResetAge;
    // A load replays turns the server has had all along: while it does, a
    // turn the server holds is not begun again (that would give it a new
    // deadline) and one it does not hold is not ended. A game that starts
    // with no events to replay announces its first turn as ever.
    const std::optional<std::vector<int>> held = IsLoading() ? serverTurnsAtLoad : std::nullopt;
    auto heldByServer = [&held](int userId) {
        return std::find(held->begin(), held->end(), userId) != held->end();
    };
    for (const Brask::Ptr<Brask::Player>& seat : players) {
        Player* player = dynamic_cast<Player*>(seat.get());
        if (player && player->IsOnTurnOnline() && std::find(onTurn.begin(), onTurn.end(), player) == onTurn.end()) {
            change.ending.push_back(player);
            if (!held || heldByServer(player->userId))
                change.endingUsers.push_back(player->userId);
        }
    }
    for (Player* player : onTurn)
        if (player && !player->IsOnTurnOnline() &&
            std::find(change.starting.begin(), change.starting.end(), player) == change.starting.end()) {
            change.starting.push_back(player);
            if (!held || !heldByServer(player->userId))
                change.startingUsers.push_back(player->userId);
        }
    if (change.startingUsers.empty())
        return change;

    change.period = (unsigned)gameSituation > 1 ? TPT_FIRST_TURN : TPT_TURN;
    const int age = currentAge;
    int32_t& resetAge = change.reserveResetAge;
    if (resetAge < 1 || (resetAge >= 3 && (uint8_t)speed > 1) || age > 3) {
        resetAge = age;
    } else if (resetAge < age) {
        change.resetReserve = true;
        ++resetAge;
    } else {
        Deck* deck = GetActCivilDeck();
        int toRefill = cardRow ? cardRow->CountCardsToBeRefilled(GetPlayersCount()) : 0;
        int left = deck ? deck->GetCardsCount() : 0;
        if (toRefill >= left && (IsActionPhase(true) || IsDiscardPhase(false))) {
            change.resetReserve = true;
            ++resetAge;
        } else {
            resetAge = age;
        }
    }
    return change;
}

bool GameSession::StartMultiplePlayersTurnOnlineAndEndOthers(std::vector<Player*>& onTurn) {
    if (!online)
        return false;
    if (!IsLoading())
        serverTurnsAtLoad.reset();
    const OnlineTurnChange change = PlanOnlineTurnChange(onTurn);
    for (Player* player : change.ending)
        player->SetOnTurnOnline(false);
    if (!change.endingUsers.empty())
        SendEndTurnConfigEvent(1, change.endingUsers, nullptr);
    for (Player* player : change.starting)
        player->SetOnTurnOnline(true);
    // The server times each turn with the session's reserve, so it learns
    // the time parameters before the game's first turn is announced; every
    // device that announces it sends them, whichever is online first.
    if (!change.starting.empty() && !timeParametersSent && round <= 1 && !IsLoading()) {
        SendGameTimeParametersConfigEvent();
        timeParametersSent = true;
    }
    if (change.startingUsers.empty())
        return false;
    reserveResetAge = change.reserveResetAge;
    SendStartTurnConfigEvent(1, change.startingUsers, change.period, nullptr, change.resetReserve);
    return true;
}

std::vector<Brask::Ptr<QOR::TurnMessage>>
GameSession::TurnMessagesAfterUnechoedMoves(const std::vector<Brask::Ptr<Brask::BaseEvent>>& moves) {
    if (!online || spectate)
        return {};
    // A chat line written after the turn's end changes no turn.
    BaseGameEvent* last = nullptr;
    for (auto move = moves.rbegin(); move != moves.rend() && !last; ++move)
        last = dynamic_cast<BaseGameEvent*>(move->get());
    auto* turnState = dynamic_cast<PoliticsAndActions*>(currentState.get());
    if (!last || !turnState || !turnState->EndsTurn(*last))
        return {};
    std::optional<std::vector<Player*>> next = turnState->OnlineTurnAfterItsEnd();
    if (!next)
        return {};
    const OnlineTurnChange change = PlanOnlineTurnChange(*next);
    std::vector<Brask::Ptr<QOR::TurnMessage>> messages;
    if (!change.endingUsers.empty())
        messages.push_back(MakeEndTurnMessage(1, change.endingUsers, nullptr));
    if (!change.startingUsers.empty())
        messages.push_back(
            MakeStartTurnMessage(1, change.startingUsers, change.period, nullptr, change.resetReserve));
    return messages;
}

void GameSession::UpdatePlayerTimers(QOR::MultiplayerSession* multiplayerSession) {
    Brask::Ptr<QOR::MultiplayerSession> found;
    if (!multiplayerSession) {
        Brask::BaseGame* owner = game ? game : Brask::GetGame();
        Brask::Ptr<Brask::DataProvider> provider = owner ? owner->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
        if (provider && provider->Is(QOR::LobbyData_ClassName))
            found = static_cast<QOR::LobbyData*>(provider.get())->GetSession(GetSessionId());
        multiplayerSession = found.get();
    }
    if (!multiplayerSession)
        return;
    playerTimersReady = true;
    if (speed == SPEED_ENDLESS || !online)
        return;
    // The lobby's news decides only what the timers show. Each seat's
    // on-turn-online flag stays as this device's own start- and end-of-turn
    // messages left it, so that the next change of the acting seat still
    // sends the messages it calls for.
    std::vector<Player*> onTurn;
    for (const Brask::Ptr<Brask::Player>& seat : players)
        if (Player* player = dynamic_cast<Player*>(seat.get())) {
            const bool listed =
                !multiplayerSession->IsInLockedState() && multiplayerSession->IsUserOnTurn(player->userId);
            if (listed)
                onTurn.push_back(player);
            // A seat's countdown shows only while that seat is on turn.
            if (QOR::CountDownTimer* timer = player->GetOnlineTimer())
                timer->SetVisible(listed);
        }
    ShowTurnTimers(onTurn);
}

void GameSession::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) {
    QOR::EventSession::ProcessDataEvent(event, provider);
    Brask::Ptr<QOR::MultiplayerSession> multiplayerSession = GetMultiplayerSessionFromDataEvent(event, provider);
    if (!multiplayerSession)
        return;
    if (!playerTimersReady || IsPlayerTimerUpdateNeeded(event))
        UpdatePlayerTimers(multiplayerSession.get());
}

bool GameSession::AreAllPlayersAIs() const {
    return std::all_of(players.begin(), players.end(), [](const Brask::Ptr<Brask::Player>& p) { return p->HasAI(); });
}

bool GameSession::IsUnattended() const {
    return AreAllPlayersAIs() || GetLoadingState() == QOR::EventSession::LOADING_ANIMATED;
}

bool GameSession::IsAnyAIOnTurn() const {
    return std::any_of(players.begin(), players.end(),
                       [](const Brask::Ptr<Brask::Player>& p) { return p->active && p->HasAI(); });
}

} // namespace VURN
