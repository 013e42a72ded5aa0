/*
 * Gives the rules states their common ground: the link to the running session, type checks by
 * class name, the interface refresh after loading, and the answers about the local and the turn
 * player. A state looks its session up once, when it is constructed, and the methods test that
 * pointer before they use it, so a state without a session does nothing or answers null or false.
 * Questions about seats go through GetThisPlayer and GetTurnPlayer, which read the session afresh
 * at each call.
 */
#include "VURNGameSessionStates.h"

#include "BraskBaseGame.h"
#include "QOREvents.h"
#include "QORBMLabel.h"
#include "QORLobbyData.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

const char* const GameSession::BaseState::CLASS_NAME = "GameSession::BaseState";
const char* const GameSession::PoliticsAndActions::CLASS_NAME = "GameSession::PoliticsAndActions";

namespace {

const char* const kEconomyAndUpdateName = "GameSession::EconomyAndUpdate";
const char* const kEventEvaluationName = "GameSession::EventEvaluation";
const char* const kPactProposalName = "GameSession::PactProposalState";
const char* const kColonisationName = "GameSession::ColonisationState";
const char* const kUnitSacrificingName = "GameSession::ColonisationUnitSacrificingState";

// Prefers the session held by the game object; without a game, or while the game is being
// destroyed, it falls back on the global lookup.
GameSession* runningSession() {
    Game* game = GetVURNGame();
    if (game && !game->IsDestroying())
        return game->GetVURNGameSession().get();
    return GetVURNGameSession();
}

} // namespace

// The framework state and the member get the same session; the member keeps its full type, so the
// methods here need no cast.
GameSession::BaseState::BaseState(GameScene* gameScene)
    : QOR::State(runningSession()), scene(gameScene), session(runningSession()) {}

GameSession::BaseState::~BaseState() {
    resolvedAction = nullptr;
    dragSourceCard = nullptr;
    while (!eventsToSendFirst.empty())
        eventsToSendFirst.pop_back();
    pendingEvent = nullptr;
}

// The static cast relies on the chain of Is calls: a derived state that does not know a name
// passes it on to BaseState::Is, which recognises CLASS_NAME. Null gives null.
GameSession::BaseState* GameSession::BaseState::Of(QOR::State* state) {
    return state && state->Is(CLASS_NAME) ? static_cast<BaseState*>(state) : nullptr;
}

// Names are compared as pointers, not as text, so callers must pass the constant itself; a string
// with equal letters at another address does not match.
bool GameSession::BaseState::Is(const char* className) const {
    return className == CLASS_NAME || QOR::State::Is(className);
}

const char* GameSession::BaseState::GetQORClassName() const { return CLASS_NAME; }

void GameSession::BaseState::OnLoadingFinished() {
    if (!session)
        return;
    if (session->IsOnline()) {
        Brask::BaseGame* game = session->GetGame();
        Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
        if (!provider || !provider->Is(QOR::LobbyData_ClassName))
            return;
        Brask::Ptr<QOR::MultiplayerSession> record =
            static_cast<QOR::LobbyData*>(provider.get())->GetSession(session->GetSessionId());
        if (!record)
            return;
        Brask::Ptr<Brask::ConfigMapping> settings = record->GetSettings();
        int publishedAge = settings ? settings->GetValueAsInt("age", 0) : 0;
        // Publishes only when the lobby record lags behind: a published age of 1 in a game at age
        // 2 is updated, an equal or higher one is left alone. Missing settings count as 0.
        if (publishedAge < session->GetCurrentAge())
            session->UpdateAgeInSessionSettings();
    }
    SetUI();
}

// ---- user interface -----------------------------------------------------------

void GameSession::BaseState::SetUI() {
    if (session)
        session->SetUI();
}

void GameSession::BaseState::SetInfo(const char* text) { SetInfo(Brask::String(text ? text : "")); }

void GameSession::BaseState::SetInfo(const Brask::String& text) {
    if (session && session->IsTutorial())
        return;
    info = text;
    QOR::BMLabel* label = scene ? scene->GetInfoLabel() : nullptr;
    if (!label)
        return;
    // The bright player colours would not read on the light top bar.
    Brask::String darkened = text;
    // The colours are changed in place, so this works on a copy and the kept info text stays as it
    // was given.
    Player::DarkenPlayerColors(darkened);
    label->SetText(darkened, Brask::TEXT_MODE_RICH);
}

void GameSession::BaseState::SetCurrentlyResolvedAction(UnresolvedAction* action) {
    resolvedAction = Brask::Ptr<UnresolvedAction>(action);
}

// ---- questions ----------------------------------------------------------------

Brask::Ptr<Player> GameSession::BaseState::GetThisPlayer() const {
    // While spectating no seat belongs to this device, so IsThisPlayer is then false for every
    // real player and true for null.
    if (!session || session->IsSpectate())
        return nullptr;
    return Brask::Ptr<Player>(session->GetThisVURNPlayer());
}

Brask::Ptr<Player> GameSession::BaseState::GetTurnPlayer() const {
    return Brask::Ptr<Player>(session ? session->GetTurnPlayer() : nullptr);
}

bool GameSession::BaseState::IsThisPlayer(Brask::Ptr<Player> player) const {
    return player.get() == GetThisPlayer().get();
}

bool GameSession::BaseState::IsTurnPlayer(Brask::Ptr<Player> player) const {
    return player.get() == GetTurnPlayer().get();
}

bool GameSession::BaseState::PlaySoundsOfActions(Player* player) const {
    if (player && player->IsThisPlayer())
        return true;
    return session && session->GetCurrentTurnReplaySpeed() != 0;
}

// Another player's move at replay speed 3 is slowed down, unless the session is in LOADING_REPLAY.
// Speed 0 never slows, nor does a move of this device's own player.
bool GameSession::BaseState::SlowDownTurnReplay(Player* player) {
    if (!session)
        return false;
    if (player && player == GetThisPlayer().get() && !session->IsSpectate())
        return false;
    if (session->GetCurrentTurnReplaySpeed() == 0)
        return false;
    return session->GetLoadingState() != QOR::EventSession::LOADING_REPLAY;
}

// ---- the named states ---------------------------------------------------------

#define VURN_STATE_NAME(Class, name)                                                                           \
    bool GameSession::Class::Is(const char* className) const {                                                 \
        return className == name || BaseState::Is(className);                                                   \
    }                                                                                                           \
    const char* GameSession::Class::GetQORClassName() const { return name; }

// Each line defines Is and GetQORClassName for one state, which then answers to its own name as
// well as to those of BaseState and QOR::State. A new named state needs a line here and both
// declarations in its class.
VURN_STATE_NAME(PoliticsAndActions, GameSession::PoliticsAndActions::CLASS_NAME)
VURN_STATE_NAME(EconomyAndUpdate, kEconomyAndUpdateName)
VURN_STATE_NAME(EventEvaluation, kEventEvaluationName)
VURN_STATE_NAME(PactProposalState, kPactProposalName)
VURN_STATE_NAME(ColonisationState, kColonisationName)
VURN_STATE_NAME(ColonisationUnitSacrificingState, kUnitSacrificingName)

#undef VURN_STATE_NAME

} // namespace VURN
