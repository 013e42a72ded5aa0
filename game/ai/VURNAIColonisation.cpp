// The computer opponent's answers in the colonisation auction (one step of
// the bid per call while a higher bid still pays), in the choice of what to
// give up for a won colony, and to a pact offer.
#include "VURNAI.h"

#include "VURNAISpecialNodes.h"
#include "VURNAITreeNode.h"
#include "VURNCivilCard.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNTableCards.h"
#include "VURNTransaction.h"

#include <algorithm>
#include <utility>

namespace VURN {

namespace {

using Action = AI::TurnDescription::Action;

// A falling gain ends the normal auction's bidding once it falls by this much.
constexpr float kGainDropLimit = 0.02f;

} // namespace

// ---- the auction -----------------------------------------------------------------

bool AI::BidForAColony(Military* territory, int highestBid, bool singleRound, std::vector<Player*> players) {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image || !GetVURNGameSession())
        return false;
    const int strength = image->GetStrengthForColonisation(true, false);
    if (strength <= highestBid) {
        biddingParams = nullptr;
        SendEvent(new EventColonisationBid(Brask::Ptr<Player>(seat), true));
        return true;
    }
    // A new decision searches from a fresh root, reseeded from the events
    // applied so far. A root kept from an earlier decision, even one that
    // still matches the game, exists only in the process that built it: a
    // reloaded game would build a new one here and bid otherwise.
    if (!biddingParams)
        ReleaseRoot();
    if (!CheckAndCreateRootNode() || !root)
        return false;
    root->SetColonisation(true);
    const bool resolved = ColonizationTreeNode::ResolveEventImmidiately(seat);
    if (!biddingParams) {
        biddingParams = new BiddingParams();
        biddingParams->lastGain = -1.0f;
        biddingParams->baseline = EvaluateLeaf(*root, resolved, true, true, false);
        biddingParams->candidateBid = highestBid;
    }
    BiddingParams& params = *biddingParams;
    const int next = params.candidateBid + 1;
    const float gain = bidGain ? bidGain(next) : searchBidGain(next, territory, resolved);

    const bool accepted = gain > 0.0f &&
                          (singleRound || params.lastGain == -1.0f || params.lastGain - gain < kGainDropLimit) &&
                          players.size() >= 2 && ++params.candidateBid < strength;
    if (accepted) {
        params.lastGain = gain;
        const float target = std::min(2.0f * gain + (float)params.candidateBid, (float)strength);
        showDecisionProgress((float)(params.candidateBid - highestBid) / (target - (float)highestBid));
        return false;
    }
    // The decision ends; the last raise stands even when it reached the strength.
    const int bid = params.candidateBid;
    ReleaseRoot();
    showDecisionProgress(-1.0f);
    if (bid > highestBid)
        SendEvent(new EventColonisationBid(Brask::Ptr<Player>(seat), bid));
    else
        SendEvent(new EventColonisationBid(Brask::Ptr<Player>(seat), true));
    biddingParams = nullptr;
    return true;
}

float AI::searchBidGain(int bid, Military* territory, bool nextEventResolved) {
    Brask::Ptr<TreeNode> node = PrepareColonizationRoot(bid, territory, player.get());
    if (!node || !biddingParams)
        return 0.0f;
    const float baseline = biddingParams->baseline;
    const float value = EvaluateLeaf(*node, nextEventResolved, true, true, false);
    Brask::Ptr<TreeNode> move = node->SelectNextMove(true, true);
    // No way to give up enough strength: the bid cannot be paid.
    if (!move)
        return 0.0f;
    const float factor = GetRandomArrayEntry(12);
    return move->GetWeightedValue(baseline) + (value - baseline) * factor * 0.5f;
}

Brask::Ptr<AI::TreeNode> AI::PrepareColonizationRoot(int bid, Military* territory, Player* forPlayer) {
    Brask::Ptr<PreparedEvents> events = root ? root->GetPreparedEvents() : nullptr;
    if (!events)
        events = new PreparedEvents(Brask::WeakPtr<Player>(forPlayer), difficulty);
    Brask::Ptr<TreeNode> node(new ColonizationTreeNode(this, GetCurrentCardRowImage(), events, bid));
    PlayerImage* image = forPlayer ? node->GetImageAt(forPlayer->GetSeatIndex()) : nullptr;
    if (!image || !territory)
        return node;
    // The colony already won: its tokens and instant effects, then the card.
    Brask::Ptr<Transaction> gained(new Transaction());
    image->AddChangeOfTokensByGainingColony(gained.get(), territory, false);
    image->ColonyInstantEffectsTransactionPI(gained.get(), territory, 0, false);
    node->PerformTransaction(gained, false);
    image->AddColony(territory, -1);
    image->RecountStats(false, true);
    // Choices left from the decision being answered are not the sacrifice's:
    // the search would answer them instead of giving up strength.
    image->ClearEventChoices();
    return node;
}

// ---- the sacrifice for a won colony --------------------------------------------------

bool AI::ResolveColonization(int bid, Military* territory) {
    Player* seat = player.get();
    if (!seat || !GetVURNGameSession())
        return false;
    // A decision of its own: a fresh belief and a reseeded, refilled random
    // array. The root and the array left by the auction exist only in the
    // process that bid; a reloaded game has neither and would give up
    // other units.
    ReleaseRoot();
    ReseedRandom();
    FillRandomArray();
    Brask::Ptr<TreeNode> search = PrepareColonizationRoot(bid, territory, seat);
    Brask::Ptr<EventSacrificeUnits> event(new EventSacrificeUnits());
    event->SetPlayer(seat);
    Brask::Ptr<TreeNode> move = search ? search->SelectNextMove(true, true) : nullptr;
    WalkChosenLine(move.get(), [&](TreeNode& node, int value) {
        switch (node.GetActionCode()) {
        case Action::USE_KORDANNE:
            // The leader's bought strength: its identifier once per point.
            if (Brask::Ptr<CivilCard> leader = TableCards::LeaderCard(seat); leader && leader->GetCivil())
                for (int i = 0; i < value; ++i)
                    event->sacrificedCardIDs.push_back(leader->GetCivil()->GetIdentifier());
            break;
        case Action::DESTROY_2:
            if (Brask::Ptr<CivilCard> unit = GetPhysicalTechCard(value); unit && unit->GetCivil())
                event->sacrificedCardIDs.push_back(unit->GetCivil()->GetIdentifier());
            break;
        case Action::DISCARD:
            if (Military* card = TableCards::MilitaryOf(GetPhysicalMilCardOnHand(value)))
                event->bonusCardIDs.push_back(card->GetIdentifier());
            break;
        default: break;
        }
    });
    SendEvent(event.get());
    return true;
}

// ---- pacts ------------------------------------------------------------------------------

float AI::EvaluatePactOffer(Military* pact, Player* offerer, bool aiIsSideA) {
    if (!HasPactsAllowed())
        return -1.0f;
    // The offer is judged from a fresh root, reseeded from the events applied
    // so far: a root kept from an earlier decision exists only in the process
    // that built it, and its generator has drawn on since, so a reloaded
    // game would answer otherwise.
    ReleaseRoot();
    if (!CheckAndCreateRootNode() || !root)
        return -1.0f;
    auto recount = [this] {
        for (const Brask::Ptr<PlayerImage>& image : root->GetImages())
            if (image)
                image->RecountStats(true, false);
    };
    recount();
    const float without = EvaluateLeaf(*root, true, true, false, false);
    root->MakePact(pact, offerer, player.get(), !aiIsSideA);
    recount();
    const float with = EvaluateLeaf(*root, true, true, false, false);
    ReleaseRoot();
    const float noise = difficulty == 0 ? 0.6f : (difficulty == 1 ? 0.5f : 0.1f);
    return with + (DrawRandom() - 0.5f) * noise - without;
}

bool AI::RespondToPactOffer(Military* pact, Player* offerer, bool aiIsSideA) {
    Player* seat = player.get();
    if (!seat)
        return false;
    const float value = EvaluatePactOffer(pact, offerer, aiIsSideA);
    SendEvent(new EventRespondPact(seat, value > 0.0f));
    return true;
}

} // namespace VURN
