/*
 * Holds the session's basic rules state: it takes over a configuration, answers flag and phase
 * questions from it, finds seats and opens the statistics log. StartFromConfig stores the
 * configuration that the flag queries and InitStats read later, so it has to run before them. The
 * phase queries depend on what SetPoliticsAndActionsPhase last stored and on the turn player.
 * Other code reaches the running session through GetVURNGameSession, which may return null.
 */
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "VURNGameScene.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNMilitaryCard.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayer.h"
#include "VURNTutorial.h"
#include "s3eDebug.h"

namespace VURN {

static const char* const kGameSessionClassName = "VURNGameSession";

GameSession::GameSession(Brask::BaseGame* game)
    : QOR::EventSession(game), imagePool(new PlayerImagePool()), cardManager(new CardManager()),
      stats(new GameStats()), graphStats(new GraphStats(0)) {}

GameSession::~GameSession() {
    // SetCardManager can replace the manager, even with null, hence the test.
    if (cardManager)
        cardManager->Clear();
}

bool GameSession::Is(const char* className) const {
    // Compares addresses, not text: an equal string stored elsewhere falls through to the base
    // class. GetVURNGameSession passes this same constant, so its check matches.
    return className == kGameSessionClassName || QOR::EventSession::Is(className);
}

const char* GameSession::GetQORClassName() const { return kGameSessionClassName; }

void GameSession::StartFromConfig(Brask::Ptr<SessionConfig> config) {
    // Stored before the null test, so a null configuration drops the old one, while the rules
    // version and event order keep their earlier values.
    sessionConfig = config;
    if (!config)
        return;
    rulesVersion = config->version;
    eventsResolvedBeforePlayerTurn = config->areEventsResolvedBeforePlayerTurn;
    if (Brask::BaseGame* owner = game ? game : Brask::GetGame()) {
        // Both generators start from the same seed, so equal configurations give equal starting
        // states.
        owner->GetRandom().SetSeed((unsigned)config->seed);
        owner->GetRandom2().SetSeed((unsigned)config->seed);
    }
}

bool GameSession::HasFlag(const char* name) const { return sessionConfig && sessionConfig->HasFlag(name); }

int GameSession::GetFlagIntValue(const char* name) const {
    return sessionConfig ? sessionConfig->GetFlagIntValue(name) : 0;
}

bool GameSession::AnyoneHasThisStringFlag(const char* name, const char* value) const {
    if (!sessionConfig)
        return false;
    // A null value asks for the empty text.
    const char* wanted = value ? value : "";
    for (const auto& player : sessionConfig->configPlayers) {
        // HasFlag must hold too, so a player without the flag never matches, even when the empty
        // text is wanted.
        if (player && player->HasFlag(name) && player->GetFlagStringValue(name) == wanted)
            return true;
    }
    return false;
}

Player* GameSession::GetVURNPlayer(int index) const {
    return dynamic_cast<Player*>(GetPlayer(index).get());
}

void GameSession::SetZoomedPlayer(Player* player) { zoomedPlayer.AssignPtr(player); }

Player* GameSession::GetThisVURNPlayer() const { return dynamic_cast<Player*>(GetThisPlayer().get()); }

void GameSession::SetPoliticsAndActionsPhase(int32_t phase, bool agreement) {
    politicsAndActionsPhase = phase;
    agreementStep = agreement;
}

bool GameSession::IsActionPhase(bool includeAgreement) const {
    constexpr int32_t kActions = 11, kEventsEvaluation = 9;
    // Phase 11 counts regardless of the argument; phase 9 counts only with includeAgreement true
    // while the agreement step runs.
    return politicsAndActionsPhase == kActions ||
           (includeAgreement && politicsAndActionsPhase == kEventsEvaluation && agreementStep);
}

bool GameSession::IsResolvingRaidAgainst(const Player* target) const {
    constexpr int32_t kAggressionResolution = 7;
    constexpr int32_t kAggressionAction = 2;
    // The turn player is null before the first turn, so it is tested before its image is read.
    if (!target || politicsAndActionsPhase != kAggressionResolution || !turnPlayer || !turnPlayer->GetPlayerImage())
        return false;
    const UnresolvedAction* action = turnPlayer->GetPlayerImage()->GetCurrentUnresolvedAction();
    if (!action || int32_t(action->GetType()) != kAggressionAction || action->GetTargetPlayer() != target)
        return false;
    const Military* card = action->GetMilitary();
    return card && card->GetIdentifier().StartsWith("RAID_", true);
}

int GameSession::GetPlayerIndex(const Brask::Player* player) const {
    const auto& seats = GetPlayers();
    for (size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].get() == player)
            return (int)i;
    }
    return -1;
}

// ---- statistics ----

void GameSession::InitStats() {
    stats->age = 0;
    stats->round = 0;
    stats->player = -1;
    // A stale override would stamp "START" with a seat.
    stats->playerForNext = -1;
    int seats = GetPlayersCount();
    int cardSet = sessionConfig ? sessionConfig->cardSet : 0;
    stats->AddItem(stats->Get("START", stats->GetVersion(), seats, eventsResolvedBeforePlayerTurn ? 1 : 0, cardSet));
    for (int seat = 0; seat < seats; ++seat) {
        // The seat's computer opponent, else the one its configured player asks for.
        int level = -1;
        if (Player* player = GetVURNPlayer(seat); player && player->HasAI())
            level = player->GetAILevel();
        else if (sessionConfig && seat < (int)sessionConfig->configPlayers.size())
            level = sessionConfig->configPlayers[(size_t)seat]->GetAILevel();
        // Set anew before each item, so that every PLAYER entry belongs to its own seat; a seat
        // with neither computer opponent nor configured player logs level -1.
        stats->playerForNext = seat;
        stats->AddItem(stats->Get("PLAYER", level));
    }
}

GameSession* GetVURNGameSession() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || game->IsDestroying())
        return nullptr;
    Brask::GameSession* session = game->getGameSession().get();
    // The class check must come first, because the static_cast below verifies nothing.
    if (!session || !session->Is(kGameSessionClassName))
        return nullptr;
    return static_cast<GameSession*>(session);
}

} // namespace VURN
