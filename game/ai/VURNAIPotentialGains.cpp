// The potential-gains estimate of a civilisation: which cards the player
// may still get and with what weight (its hand, its leader, the card row
// and the deck), then the phases that turn them into gains, and the final
// scaling by the civil and military actions the player will have.
#include "VURNAIPotentialGains.h"

#include "VURNAIGainsCache.h"
#include "VURNAITimer.h"
#include "VURNCivil.h"
#include "VURNCardIdentity.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNTableCards.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VURN {

namespace {

bool isWonderOrLeader(const Civil* card) { return card && (card->IsWonder() || card->IsLeader()); }

// The number of turns from the turn player's to the player's, counting the
// steps of the turn order; a full round (P) when the player is on turn or
// cannot be reached. Each seat is visited at most once.
int turnsUntil(const Player* seat, int players) {
    GameSession* session = GetVURNGameSession();
    Player* at = session ? session->GetTurnPlayer() : nullptr;
    if (!session || !at || !seat || at == seat)
        return players;
    for (int steps = 1; steps < players; ++steps) {
        at = session->GetNextPlayer(at);
        if (!at)
            break;
        if (at == seat)
            return steps;
    }
    return players;
}

// A working state for one estimate: the opponent's, returned when the
// estimate ends, or a state of its own without an opponent.
class LentState {
public:
    explicit LentState(AI* owner) : pool(owner ? &owner->GetGainsStatePool() : nullptr) {
        state = pool ? &pool->Borrow() : &own.emplace();
    }
    ~LentState() {
        if (pool)
            pool->Return();
    }
    LentState(const LentState&) = delete;
    LentState& operator=(const LentState&) = delete;
    AI::TreeNode::GainsState& Get() { return *state; }

private:
    AI::GainsStatePool* pool;
    std::optional<AI::TreeNode::GainsState> own;
    AI::TreeNode::GainsState* state = nullptr;
};

} // namespace

AI::TreeNode::GainsState& AI::GainsStatePool::Borrow() {
    if (lent == states.size())
        states.push_back(std::make_unique<TreeNode::GainsState>());
    return *states[lent++];
}

void AI::GainsStatePool::Return() {
    if (lent > 0)
        --lent;
}

AI::GainsStatePool& AI::GetGainsStatePool() {
    if (!gainsStatePool)
        gainsStatePool = std::make_shared<GainsStatePool>();
    return *gainsStatePool;
}

void AI::TreeNode::GainsState::Reset() {
    CardWeights keptCandidates = std::move(candidates);
    std::vector<Civil*> keptGovernments = std::move(newerGovernments);
    std::vector<Military*> keptMilitaries = std::move(militaryList);
    std::vector<Civil*> keptDeck = std::move(civilDeck);
    std::vector<uint32_t> keptDeckOrder = std::move(civilDeckOrder);
    std::vector<CardWeights::Entry> keptMet = std::move(cardsMet);
    std::vector<float> keptDeckWeights = std::move(deckWeights);
    CardWeights keptTaken = std::move(cardsTaken);
    *this = GainsState();
    candidates = std::move(keptCandidates);
    candidates.clear();
    newerGovernments = std::move(keptGovernments);
    newerGovernments.clear();
    militaryList = std::move(keptMilitaries);
    militaryList.clear();
    civilDeck = std::move(keptDeck);
    civilDeck.clear();
    civilDeckOrder = std::move(keptDeckOrder);
    civilDeckOrder.clear();
    cardsMet = std::move(keptMet);
    cardsMet.clear();
    deckWeights = std::move(keptDeckWeights);
    deckWeights.clear();
    cardsTaken = std::move(keptTaken);
    cardsTaken.clear();
}

bool AI::TreeNode::GainsState::PassesFilter(const Civil* card) const {
    if (!card)
        return false;
    if (strengthOnly)
        return CanCivilIncreaseStrength(card);
    if (evaluateAll)
        return true;
    // Past the last age only what still scores counts.
    return card->IsAction() || card->GetCulture() > 0 || (isWonderOrLeader(card) && card->GetAge() == 3);
}

AI::TreeNode::Ratings AI::TreeNode::CalculatePotentialGains(Ratings current, PlayerImage* player,
                                                            Brask::Ptr<CardRowImage> cardRow, float horizon,
                                                            int age, bool future, bool skipFirstProduction,
                                                            bool strengthOnly) {
    if (!player) {
        Ratings none;
        none.civilActionsSpent() = current.civilActionsSpent();
        none.militaryActionsSpent() = current.militaryActionsSpent();
        return none;
    }
    LentState lent(owner);
    GainsState& state = lent.Get();
    AI::Timer::Start(AI::Timer::POT_GAINS_CARDS);
    SetUpGains(state, current, player, cardRow.get(), horizon, age, future, skipFirstProduction, strengthOnly);
    WeighHandCards(state);
    WeighCardsLeft(state);
    AI::Timer::Stop(AI::Timer::POT_GAINS_CARDS);

    CalculateLeaderGains(state);
    CalculatePopulationGains(state);
    CalculateScienceGains(state);
    CalculateBuildingGains(state);

    // What the civil actions of the horizon cannot pay for is not gained.
    Ratings& result = state.result;
    const float civilSpent = result.civilActionsSpent();
    float c = 1.0f;
    if (civilSpent > 0.0f)
        c = std::min(1.0f, state.current.civilActions() * horizon / civilSpent);
    state.civilActionCoverage = c;
    result.Multiply(c);
    result.resources() = state.income - state.resourcesUsed * c;
    result.sciencePoints() = state.scienceGain - state.scienceCoverage * state.scienceSpending * c;
    result.culturePoints() += state.tossivernoWeight * result.happyFaces() * horizon;

    CalculateTacticGains(state);

    // Likewise the strength the military actions cannot pay for.
    const float militarySpent = result.militaryActionsSpent();
    float m = 1.0f;
    if (militarySpent > 0.0f)
        m = std::min(1.0f, state.current.militaryActions() * horizon / militarySpent);
    result.unitStrength() *= m;
    result.tacticStrength() *= m;
    result.scienceCoverage() = state.scienceCoverage;
    result.civilActionCoverage() = c;

    if (state.difficulty >= 1)
        CalculatePactGains(state);
    return result;
}

void AI::TreeNode::SetUpGains(GainsState& state, const Ratings& current, PlayerImage* player, CardRowImage* cardRow,
                              float horizon, int age, bool future, bool skipFirstProduction, bool strengthOnly) {
    state.Reset();
    state.current = current;
    state.player = player;
    state.cardRow = cardRow;
    state.horizon = horizon;
    state.age = age;
    state.future = future;
    state.skipFirstProduction = skipFirstProduction;
    state.strengthOnly = strengthOnly;
    state.result.civilActionsSpent() = state.current.civilActionsSpent();
    state.result.militaryActionsSpent() = state.current.militaryActionsSpent();
    if (!player)
        return;
    GameSession* session = GetVURNGameSession();
    state.evaluateAll = !(state.age == 4 && !state.strengthOnly);
    state.h1 = state.future ? 0.0f : std::min(state.horizon, 1.0f);
    state.rem = state.horizon - state.h1;
    state.players = session ? session->GetPlayersCount() : 2;
    state.difficulty = owner ? owner->GetDifficulty() : 0;
    state.baseTakingProbability = (float)(9 - state.players) * 0.03f;
    state.odds = ReadTakingOdds(player);

    // The military cards still to be drawn: the unseen ones of the age now;
    // the whole deck of the age for the turns after.
    // During a search the decks are read once per root.
    AI::GainsCache* decks = owner && owner->IsSearching() && session ? &owner->GetGainsCache() : nullptr;
    const uint32_t events = session ? (uint32_t)session->GetProcessedEventCount() : 0U;
    if (!state.future) {
        if (Player* seat = player->GetPlayer())
            state.militaryList = seat->GetUnseenMilitaries(state.age);
    } else if (state.age <= 3) {
        if (Deck* deck = TableCards::MilitaryDeck(state.age)) {
            if (decks)
                state.militaryList = decks->MilitaryDeck(deck, events);
            else
                ReadDeck(deck, state.militaryList);
        }
    }
    if (Deck* deck = TableCards::CivilDeck(std::min(state.age, 3))) {
        if (decks) {
            state.civilDeck = decks->CivilDeck(deck, events);
            state.civilDeckOrder = decks->CivilDeckOrder(deck, events);
        } else {
            ReadDeck(deck, state.civilDeck);
            CardWeights::SortedOrder(state.civilDeck, state.civilDeckOrder);
        }
    }

    // Wonders and leaders still to come: in the deck and on the row behind
    // the positions the next turns clear.
    auto countToCome = [&state](const Civil* card) {
        if (!card)
            return;
        state.wondersToCome += card->IsWonder() ? 1 : 0;
        state.leadersToCome += card->IsLeader() ? 1 : 0;
    };
    for (const Civil* card : state.civilDeck)
        countToCome(card);
    if (state.cardRow)
        for (int position = 6; position < state.cardRow->GetSlotCount(); ++position)
            countToCome(state.cardRow->GetCivil(position));

    // Military actions over the horizon: this turn's unspent ones, then up
    // to three a round.
    const float m = state.current.militaryActions();
    const float s = state.current.militaryActionsSpent();
    const float estimate = std::min(m, 3.0f) * state.rem + std::max(0.0f, std::min(m - s, 3.0f));
    state.militaryActionEstimate = std::max(0, (int)std::lround(estimate));
    // COLOSSUS_2's three military cards, at ages II and III.
    const bool colossusDraws = state.age == 2 || state.age == 3;
    if (colossusDraws && state.future && player->HasAWonder("COLOSSUS_2"))
        state.militaryActionEstimate += 3;
}

void AI::TreeNode::ReadDeck(const Deck* deck, std::vector<Civil*>& cards) {
    cards.clear();
    cards.reserve(100);
    for (const Brask::Ptr<QOR::Card>& card : deck->GetCards())
        if (CardIdentity* identity = CardIdentity::Of(card.get()); identity && identity->GetCivil())
            cards.push_back(identity->GetCivil());
}

void AI::TreeNode::ReadDeck(const Deck* deck, std::vector<Military*>& cards) {
    cards.clear();
    for (const Brask::Ptr<QOR::Card>& card : deck->GetCards())
        if (Military* military = TableCards::MilitaryOf(card.get()))
            cards.push_back(military);
}

void AI::TreeNode::WeighHandCards(GainsState& state) {
    if (!state.player)
        return;
    PlayerImage* player = state.player;
    const int governmentAge = player->government ? player->government->GetAge() : -1;
    for (const Brask::Ptr<CivInHand>& entry : player->civilHand) {
        Civil* card = entry->civil;
        if (!card)
            continue;
        if (card->IsGovernment() && card->GetAge() > governmentAge)
            state.newerGovernments.push_back(card);
        const int special = card->IsSpecTech() ? (int)card->GetSpecTechType() : -1;
        if (special >= 0 && special < 4)
            ++state.specialTechsInHand[(size_t)special];
    }

    const Ratings& current = state.current;
    for (const Brask::Ptr<CivInHand>& entry : player->civilHand) {
        Civil* card = entry->civil;
        if (!card || (!card->IsAction() && !state.PassesFilter(card)))
            continue;
        if (card->GetAge() < state.age - 1 && state.difficulty > 0)
            continue;
        float w = 1.0f;
        if (state.future) {
            if (card->IsLeader() && !player->HasFlag("oneLeader"))
                continue;
            // What the player would have played already is no gain later.
            const Ratings& r = current;
            w = card->IsTech() ? 1.0f - r[Ratings::kScienceCoverage] * r[Ratings::kCivilActionCoverage]
                               : 1.0f - r[Ratings::kCivilActionCoverage];
            if (w <= 0.0f)
                continue;
        }
        const auto newer = std::find(state.newerGovernments.begin(), state.newerGovernments.end(), card);
        const int special = card->IsSpecTech() ? (int)card->GetSpecTechType() : -1;
        if (newer != state.newerGovernments.end())
            w /= (float)state.newerGovernments.size();
        else if (special >= 0 && special < 4 && state.specialTechsInHand[(size_t)special] > 0)
            w /= (float)state.specialTechsInHand[(size_t)special];
        else if (card->IsLeader())
            w = 0.8f;
        state.candidates[card] = w;
    }

    // The leader in play keeps a place; a weight below 1 stands for the
    // chance that it is replaced.
    if (Civil* leader = player->leader) {
        const bool pandroOrDemarion =
            leader->GetIdentifier() == "PANDRO" || leader->GetIdentifier() == "DEMARION_THE_GREAT";
        float w = 0.0f;
        if (leader->GetAge() >= state.age - 1 || (state.difficulty <= 0 && !pandroOrDemarion) ||
            player->HasFlag("oneLeader")) {
            w = 1.0f - current[Ratings::kLeaderOrWonderLoss];
            if (state.future)
                w *= 0.8f;
        }
        state.candidates[leader] = w;
    }
}

void AI::TreeNode::WeighCardsLeft(GainsState& state) {
    if (!state.player)
        return;
    PlayerImage* player = state.player;
    const int P = state.players;
    // The cards in the order they are met; weighed together below.
    std::vector<CardWeights::Entry>& met = state.cardsMet;
    met.clear();
    met.reserve(state.cardRow ? (size_t)state.cardRow->GetSlotCount() : 0U);
    float spent = 0.0f;

    // Whether a card others might leave is worth weighing at all.
    auto worthWeighing = [&state, player](Civil* card, bool future) {
        if (card->IsLeader() && player->LeaderTakenAtAge(card->GetAge()))
            return false;
        if (card->IsAction() ? state.age == 4 : !state.PassesFilter(card))
            return false;
        return !(card->IsTech() && ExcludeTechFromEvaluation(future, player, card));
    };
    auto takingProbability = [&](Civil* card, bool future) {
        if (card->IsWonder())
            return GetWonderTakingProbability(state.odds, card, player, state.horizon, future, state.wondersToCome);
        if (card->IsLeader())
            return GetLeaderTakingProbability(state.odds, card, player, future, state.leadersToCome);
        return state.baseTakingProbability;
    };

    if (!state.future && state.cardRow) {
        // The cards near the front go before the player's turn: the row
        // moves by 5 - P positions every turn until then.
        const int slots = state.cardRow->GetSlotCount();
        const int d = turnsUntil(player->GetPlayer(), P);
        const int perTurn = 5 - P;
        int occupied = 0;
        for (int position = std::max(0, 5 - P); position < slots; ++position) {
            Civil* card = state.cardRow->GetCivil(position);
            if (!card)
                continue;
            ++occupied;
            const int pos = 4 - P + occupied;
            const int shift = pos - d * perTurn;
            if (shift < 0 || !worthWeighing(card, false))
                continue;
            const float p = takingProbability(card, false) * (float)pos / (float)slots;
            met.emplace_back(card, p);
            const int reach = slots - d * perTurn;
            spent += p * (reach > 0 ? 1.0f + (float)shift / (float)reach : 1.0f);
        }
    }
    // The deck's cards are weighed in deck order (the sum adds in that
    // order) and join the row's in the deck's card order, kept per root.
    std::vector<float>& deckWeights = state.deckWeights;
    deckWeights.assign(state.civilDeck.size(), 0.0f);
    for (size_t i = 0; i < state.civilDeck.size(); ++i) {
        Civil* card = state.civilDeck[i];
        if (!card || !worthWeighing(card, state.future))
            continue;
        const float p = takingProbability(card, state.future);
        deckWeights[i] = p;
        spent += 1.5f * p;
    }
    CardWeights& taking = state.cardsTaken;
    taking.clear();
    taking.RegisterAll(met, state.civilDeck, deckWeights, state.civilDeckOrder);

    // No more than a third of the horizon's civil actions go to taking cards.
    const float limit = state.current.civilActions() * state.horizon * 0.32f;
    if (spent > limit) {
        const float scale = spent > 0.0f ? limit / spent : 0.0f;
        for (auto& entry : taking)
            entry.second *= scale;
        spent = limit;
    }
    state.result.civilActionsSpent() += spent;
    state.candidates.RegisterAll(taking);
}

} // namespace VURN
