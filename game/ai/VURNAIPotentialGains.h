#pragma once
// The working state of one potential-gains estimate
// (`TreeNode::CalculatePotentialGains`): what the frame sets up, the cards
// the player may get with their weights, and the values each phase hands to
// the next. It serves one call at a time; the phases read and write it in their
// fixed order (cards, leaders, population and science, buildings and
// wonders, the civil-action scaling, tactics, the military-action scaling,
// pacts). During a search the opponent lends the same states from estimate
// to estimate (`AI::GainsStatePool`), so the lists keep their capacity
// and an estimate allocates nothing once they have grown.
#include "VURNAICardWeights.h"
#include "VURNAIRatings.h"
#include "VURNAITreeNode.h"

#include <array>
#include <memory>
#include <vector>

namespace VURN {

class CardRowImage;
class Civil;
class Military;
class PlayerImage;

struct AI::TreeNode::GainsState {
    // ---- inputs, fixed by the frame before the first phase ----
    // The caller's record. The population phase raises its `sciencePoints`
    // (the weight of "ROVENA_GALINDE"); nothing else changes it.
    Ratings current;
    PlayerImage* player = nullptr;
    // The row walked for the cards others may leave to the player.
    CardRowImage* cardRow = nullptr;
    // Horizon h in rounds; h1 the share of the current round (0 when
    // `future`); rem = h - h1, the rounds after the current one.
    float horizon = 0.0f;
    float h1 = 0.0f;
    float rem = 0.0f;
    // 0 = A .. 3 = III; 4 past the last age.
    int age = 0;
    bool future = false;
    bool skipFirstProduction = false;
    bool strengthOnly = false;
    // False only past the last age without `strengthOnly`: then only
    // culture cards, action cards and age-III wonders and leaders count.
    bool evaluateAll = true;
    // The session's players (P) and the opponent's difficulty (0-2).
    int players = 2;
    int difficulty = 0;
    // (9 - P) x 0.03: the chance to take an ordinary card before others.
    float baseTakingProbability = 0.0f;
    // The session as the wonder and leader taking chances read it.
    TakingOdds odds;

    // ---- the result, built up phase by phase ----
    Ratings result;

    // ---- cards ----
    // The cards the player may get, each with the probability that it does
    // (above 1 only for action cards: an expected count). Ordered by
    // identifier, so every walk repeats across runs.
    CardWeights candidates;
    // Governments in hand newer than the one in play, in hand order.
    std::vector<Civil*> newerGovernments;
    // Special technologies in hand, by special technology type.
    std::array<int, 4> specialTechsInHand{};
    // The military cards the player may still draw (see the frame).
    std::vector<Military*> militaryList;
    // The civil deck of the age, in deck order, and its indexes in the
    // card order (`CardWeights::SortedOrder`).
    std::vector<Civil*> civilDeck;
    std::vector<uint32_t> civilDeckOrder;
    // Wonders and leaders still to come: in the deck and on the row
    // behind its first six positions.
    int wondersToCome = 0;
    int leadersToCome = 0;
    // Military actions the player is expected to have over the horizon;
    // the leader, building and tactic phases raise it.
    int militaryActionEstimate = 0;

    // ---- leader terms: written by the leader phase, 0 otherwise ----
    float eldovanWeight = 0.0f;
    float felandreWeight = 0.0f;
    float uskavelWeight = 0.0f;
    float rodwinWeight = 0.0f;
    float dalmoWeight = 0.0f;
    float brannocWeight = 0.0f;
    float rovenaWeight = 0.0f;
    float tossivernoWeight = 0.0f;
    float tossiverno2Weight = 0.0f;
    // The happy face "PANDRO" would add to the wonder under construction.
    float pandroWonderHappiness = 0.0f;
    // Resources per round that leaders save on units.
    float unitDiscountPerRound = 0.0f;
    // Wonder stages "MIRANTHE" is expected to build over the horizon.
    float mirantheStages = 0.0f;

    // ---- population and science: handed to the building phase ----
    float foodReserve = 0.0f;       // FR
    float resourceReserve = 0.0f;   // RR
    float populationIncreases = 0.0f;
    float workerSupply = 0.0f;
    float unhappinessNeed = 0.0f;
    float scienceGain = 0.0f;       // G: science over the horizon minus that held now
    float scienceCoverage = 1.0f;   // q: share of the technologies' cost the science covers
    float scienceSpending = 0.0f;   // T: science cost of the expected technologies
    float resourcesAtHand = 0.0f;   // A0

    // ---- buildings and resources: handed to the civil-action scaling ----
    float income = 0.0f;        // I: expected resources minus those held now
    float resourcesUsed = 0.0f; // M: resources the gains consume

    // ---- set by the frame's scaling ----
    // c: the share of the civil-action spending the horizon's actions cover.
    float civilActionCoverage = 1.0f;

    // The cards of the row and the decks in the order they are met, and
    // their weights together, before they join `candidates`.
    std::vector<CardWeights::Entry> cardsMet;
    // The deck's weights, index by index with `civilDeck`.
    std::vector<float> deckWeights;
    CardWeights cardsTaken;

    // Back to the state of a new estimate: every value as a fresh state
    // has it, every list empty with its capacity kept.
    void Reset();

    // The card filter of the estimate: whether the card is worth evaluating
    // in this call (action cards are judged by the callers' own rules).
    bool PassesFilter(const Civil* card) const;
};

// One state per estimate under way: an estimate borrows one when it
// starts and returns it when it ends, so estimates may nest.
struct AI::GainsStatePool {
    TreeNode::GainsState& Borrow();
    void Return();

private:
    std::vector<std::unique_ptr<TreeNode::GainsState>> states;
    size_t lent = 0;
};

} // namespace VURN
