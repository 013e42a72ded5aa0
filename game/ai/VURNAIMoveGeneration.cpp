// Move generation: the children of a searched node, one per action the
// opponent could take next. What is left out matters as much as what is
// offered: a card made pointless by a better one of its line, the second
// of two identical cards in the row, a booster without the action it
// boosts, the trade-routes payment where it cannot be used, destruction
// when no worker is needed, a tactic no stronger than the one in play.
// Every legality question goes to the rules model of the acting image.
#include "VURNAITreeNode.h"
#include "VURNAISeats.h"

#include "VURNAITimer.h"
#include "VURNCardRow.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"
#include "VURNTableCards.h"
#include "VURNTransaction.h"

#include <vector>

namespace VURN {

namespace {

using Node = AI::TreeNode;
using Turn = AI::TurnDescription;
using Action = AI::TurnDescription::Action;

// Booster kinds: the action cards offered together with the action they cheapen.
constexpr int kRichLand = CivilConsts::AT_PROD_DISCOUNT;
// The kinds are the action types themselves: fillBoosterLists files a hand card under its
// GetActionType(), and GetBoosters finds it again under the same number.
constexpr int kIdealBuildingSite = CivilConsts::AT_BUILD_DISCOUNT;
constexpr int kEngineeringGenius = CivilConsts::AT_WONDER_DISCOUNT;
constexpr int kFrugality = CivilConsts::AT_POP_KEEP;
constexpr int kBreakthrough = CivilConsts::AT_ADV_KEEP;
constexpr int kEfficientUpgrade = CivilConsts::AT_UPGRADE_DISCOUNT;
constexpr int kUrbanGrowth = CivilConsts::AT_URBAN_GROWTH;

// The rules version from which "ULMARID" chooses at the end of the turn.
constexpr int kUlmaridChoiceVersion = 266;

// Turns the image's trade-routes payment off for a scope, so that the
// variants paid without it are generated, and on again after.
class TradeRoutesOff {
public:
    // The destructor writes true, not the value it found, so open a scope only where the payment
    // is switched on, and do not nest two scopes on one image: the inner one would switch it on
    // again too early.
    explicit TradeRoutesOff(PlayerImage& image) : image(image) { image.tradeRoutesAllowed = false; }
    ~TradeRoutesOff() { image.tradeRoutesAllowed = true; }
    // A copy would switch the payment back on when it is destroyed, while the first guard's scope
    // is still running.
    TradeRoutesOff(const TradeRoutesOff&) = delete;
    TradeRoutesOff& operator=(const TradeRoutesOff&) = delete;

private:
    // Held by reference, so the image has to outlive the guard.
    PlayerImage& image;
};

bool aiMoveGenerationLabOrLibrary(const Civil* card) { return card && (card->IsLab() || card->IsLibrary()); }

// "USKAVEL" is in play and his ability is still unused this turn.
bool uskavelReady(const PlayerImage& image) { return image.HasALeader("USKAVEL") && !image.uskavelUsed; }

// The civil actions the image may still spend: the event counter while it
// resolves an event.
int availableCivilActions(const PlayerImage& image) { return image.GetCivilActions(); }

// The other side of the pact "SCIENTIFIC_COOPERATION" has no science to
// share, so no technology may be developed.
bool cooperationBlocks(const Node& node, const PlayerImage& image) {
    // Without the pact nothing is blocked.
    const ConcludedPact* pact = image.GetPact("SCIENTIFIC_COOPERATION");
    if (!pact)
        return false;
    // The other side is judged by this node's image of it. With 1 science point it lets the
    // technology through; with 0, or with no image at all, it blocks.
    const PlayerImage* other = node.GetPlayerImage(pact->GetOtherPlayer(image.GetPlayer()));
    return !other || other->sciencePoints < 1;
}

// The leader in play does not outrank the card: none in play, or one of
// an age not above the card's.
bool leaderMayBeReplacedBy(const PlayerImage& image, const Civil* card) {
    // Equal age passes: against a leader of age 2, a card of age 2 may come in and one of age 1
    // may not. The card is read without a null test, so callers check it first.
    return !image.leader || card->GetAge() >= image.leader->GetAge();
}

} // namespace

// ---- small queries ---------------------------------------------------------

bool AI::TreeNode::IsBoosterCard(const Civil* card) {
    if (!card)
        return false;
    // True marks the cards played as a move of their own, which expandHand offers as
    // PLAY_BOOSTER_CARD. Playable action cards that get false go into perActionLists through
    // fillBoosterLists and are offered only together with another action. Adding or removing a
    // type here therefore moves it from one path to the other.
    switch (card->GetActionType()) {
    case CivilConsts::AT_CULTURE:
    case CivilConsts::AT_SCIENCE:
    case CivilConsts::AT_RESOURCES:
    case CivilConsts::AT_FOOD:
    case CivilConsts::AT_MIL_DISCOUNT:
    case CivilConsts::AT_MIL_BOOST:
    case CivilConsts::AT_CULT_BOOST:
    case CivilConsts::AT_CULTURAL_HERITAGE:
    case CivilConsts::AT_STOCK_PILE:
    case CivilConsts::AT_RESERVES:
        return true;
    default:
        return false;
    }
}

// Decides between the exchange codes and the plain play codes in ExpandPlayLeaderOptions and
// expandTakenCard. With no leader in play nothing leaves, so the plain code is used.
bool AI::TreeNode::ExchangingLeaderMatters(const PlayerImage* image) {
    if (!image || !image->leader)
        return false;
    static const char* const kLeaving[] = {
        "MENISTRAL",           "ELDOVAN",   "PANDRO",   "BRANNOC_MOLVEDARI", "GORVADEL_DA_MELVASI", "MERRIK_KESTRAM",
        "FELANDRE_DRAVENHOLT", "PELO_RUVO", "BRISANDE", "USKAVEL",           "ROVENA_GALINDE",      "PELLUCK"};
    for (const char* identifier : kLeaving)
        if (image->HasALeader(identifier))
            return true;
    // These three leaders have queries of their own, so they are asked for here and not through
    // the list.
    return image->HasTossiverno() || image->HasOrvandell() || image->HasTulmer();
}

// The numbers returned are positions in the civil hand. The reference points into perActionLists
// and ends with the next fillBoosterLists, which clears the map; an unknown kind gets a shared
// empty list, so callers can loop without a test.
const std::vector<int32_t>& AI::TreeNode::GetBoosters(int kind) const {
    static const std::vector<int32_t> kNone;
    auto found = perActionLists.find(kind);
    return found == perActionLists.end() ? kNone : found->second;
}

bool AI::TreeNode::CheckCardRowForDuplicates(int position) {
    if (!cardRow || position < 0 || position >= CardRowImage::kSlotCount)
        return false;
    // Cards are compared by pointer: two slots are duplicates when they refer to the same Civil
    // object.
    const Civil* card = cardRow->GetCivil(position);
    if (!card)
        return false;
    GameSession* session = GetVURNGameSession();
    // Without a session two players are assumed, which puts the cleared positions at 0 to 2.
    const int players = session ? session->GetPlayersCount() : 2;
    // The front positions the next refill clears.
    const int cleared = 5 - players;
    // A card about to be cleared yields to its twin in the rest of the first five. With two
    // players cleared is 3, so a card at 1 is dropped when the same card lies at 3 or 4.
    if (position < cleared)
        for (int other = std::max(cleared, 0); other <= 4; ++other)
            if (cardRow->GetCivil(other) == card)
                return true;
    // A position from cleared to 4 ignores twins in front of cleared, because those have already
    // yielded to it. In the example above, position 3 starts at 3, does not see the twin at 1 and
    // is kept; starting at 0 would drop both. Other positions look back to the start of the row.
    const int start = cleared <= position && position < 5 ? cleared : 0;
    for (int other = std::max(start, 0); other < position; ++other)
        if (cardRow->GetCivil(other) == card)
            return true;
    return false;
}

bool AI::TreeNode::BetterTechAvailable(const Civil* card) {
    PlayerImage* image = GetActingImage();
    if (!image || !card)
        return false;
    // A government in play of the same age is enough to make the card pointless. This stands
    // before the age limit below, so it covers age 3 governments too.
    if (card->IsGovernment() && image->government && image->government->GetAge() >= card->GetAge())
        return true;
    // Nothing outranks age 3, and leaving here keeps the age + 1 in the slot lookup at 3 or less.
    if (card->GetAge() >= 3)
        return false;
    if (card->IsBuildable()) {
        // Only the slot of the next age is read: for a card of age 1 that is the developed flag at
        // age 2.
        const int type = card->GetTechType();
        if (type >= 0 && type < PlayerImage::kTechTypes && image->GetSlot(type, card->GetAge() + 1).developed)
            return true;
    }
    // Cards in hand count as soon as they are strictly newer, whether or not they could be paid
    // for now. The strict test also keeps the card from outranking itself when it is in the hand.
    for (const Brask::Ptr<CivInHand>& entry : image->civilHand) {
        const Civil* other = entry->civil;
        if (!other || other->GetAge() <= card->GetAge() ||
            other->GetGeneralCivilCardType() != card->GetGeneralCivilCardType())
            continue;
        // Governments form a single line, so a newer one is enough; buildings and special
        // technologies below must also match in type.
        if (card->IsGovernment())
            return true;
        if (card->IsBuildable() && other->GetTechType() == card->GetTechType())
            return true;
        if (card->IsSpecTech() && other->GetSpecTechType() == card->GetSpecTechType())
            return true;
    }
    return false;
}

bool AI::TreeNode::CanPlayTech(Civil* card, bool revolution, bool withUskavel) {
    PlayerImage* image = GetActingImage();
    if (!image || !card)
        return false;
    bool playable;
    if (withUskavel && uskavelReady(*image) && aiMoveGenerationLabOrLibrary(card)) {
        // The discount lives on the image that later checks share, so it is set for this one
        // question and cleared right after. It goes back to 0 and not to an earlier value, so do
        // not call this with a discount already in force.
        image->civilActionDiscount = 1;
        playable = image->CanPlayTech(card, revolution, false, true);
        image->civilActionDiscount = 0;
    } else {
        playable = image->CanPlayTech(card, revolution, false, true);
    }
    // The pact is tested here because the image's own check does not have this node's view of the
    // other player.
    return playable && !cooperationBlocks(*this, *image);
}

// ---- the children of one kind of action --------------------------------------

void AI::TreeNode::ExpandPlayingTech(Civil* card, int handIndex, int booster) {
    PlayerImage* image = GetActingImage();
    if (!image || !card)
        return;
    // Added without a check of its own: expandHand asks CanPlayTech with the ability counted in
    // before it calls, and on the taking path expandTakenCard asked the same on the parent node.
    if (uskavelReady(*image) && aiMoveGenerationLabOrLibrary(card))
        AddChildAction(level, Turn::USKAVEL_PLAY_TECH, handIndex, booster, false);
    // Asked again without the discount, since the callers' yes may have held only with the
    // ability. In that case the child above is the only one.
    if (!image->CanPlayTech(card, false, false, true) || cooperationBlocks(*this, *image))
        return;
    AddChildAction(level, Turn::PLAY_TECH, handIndex, booster, false);
    // This variant needs one resource on top of the ordinary conditions.
    if (image->HasALeader("DALMO_WENNICK") && image->CanPayResources(1, nullptr))
        AddChildAction(level, Turn::WENNICK_PLAY_TECH, handIndex, booster, false);
}

// The first value is the leader's place in the hand, the second the wonder "PANDRO" moves onto, or
// -1 for none. With two finished wonders a leaving "PANDRO" gives three children: -1, 0 and 1.
void AI::TreeNode::ExpandPlayLeaderOptions(int handIndex, PlayerImage* image) {
    if (!image)
        return;
    const Action code = ExchangingLeaderMatters(image) ? Turn::EXCHANGE_LEADER : Turn::PLAY_LEADER;
    AddChildAction(level, code, handIndex, -1, false);
    // A leaving "PANDRO" may move onto any finished wonder.
    if (image->HasALeader("PANDRO"))
        for (int wonder = 0; wonder < (int)image->finishedWonders.size(); ++wonder)
            AddChildAction(level, code, handIndex, wonder, false);
}

void AI::TreeNode::ExpandBuilding(PlayerImage* image, bool tradeRoutes, int excludedSlot, bool uskavel) {
    if (!image)
        return;
    const Action code = uskavel ? Turn::USKAVEL_BUILD : Turn::BUILD;
    // After a REBUILD this is the card of the slot just taken down; an excludedSlot of -1 excludes
    // nothing.
    const Civil* excluded = excludedSlot >= 0 && excludedSlot < PlayerImage::kSlotCount
                                ? image->techSlots[(size_t)excludedSlot].civil
                                : nullptr;
    // Stays set for the whole loop, so the checks below see the cheaper action. There is no return
    // between here and the reset at the end; adding one would leave the discount on the image.
    if (uskavel)
        image->civilActionDiscount = 1;
    for (int slot = 0; slot < PlayerImage::kSlotCount; ++slot) {
        const TechSlot& place = image->techSlots[(size_t)slot];
        Civil* card = place.civil;
        if (!place.developed || !card)
            continue;
        // Rules out the destroyed building's whole line at any age, not just its slot. Otherwise
        // the search could spend actions on putting the worker back where it came from.
        if (excluded && card->GetGeneralCivilCardType() == excluded->GetGeneralCivilCardType() &&
            card->GetTechType() == excluded->GetTechType())
            continue;
        if (uskavel && !(aiMoveGenerationLabOrLibrary(card) && uskavelReady(*image)))
            continue;
        // A first sieve only. The plain build and the boosted builds are then asked separately, so
        // a slot may give boosted children and no plain one.
        if (!image->CanBuildTech(card, true))
            continue;
        if (image->CanBuildTech(card, false))
            AddChildAction(level, code, slot, -1, tradeRoutes);
        auto withBoosters = [&](int kind) {
            for (int32_t booster : GetBoosters(kind))
                if (image->CanBuildTech(card, image->GetCivilInHandAtIndex(booster), false))
                    AddChildAction(level, code, slot, booster, tradeRoutes);
        };
        // Boosters are matched to the building: production takes the first kind, urban buildings
        // the other two. Each fitting card in hand gives its own child.
        if (card->IsProdBuilding())
            withBoosters(kRichLand);
        if (card->IsUrbanBuilding()) {
            withBoosters(kIdealBuildingSite);
            withBoosters(kUrbanGrowth);
        }
    }
    // The ordinary pass starts the second one for "USKAVEL"; the second pass only clears its
    // discount, which ends the recursion after one step.
    if (uskavel)
        image->civilActionDiscount = 0;
    else if (uskavelReady(*image))
        ExpandBuilding(image, tradeRoutes, excludedSlot, true);
}

void AI::TreeNode::ExpandUpgrading(PlayerImage* image, bool tradeRoutes, bool uskavel) {
    if (!image)
        return;
    const Action code = uskavel ? Turn::USKAVEL_UPGRADE : Turn::UPGRADE;
    if (uskavel)
        image->civilActionDiscount = 1;
    for (int target = 0; target < PlayerImage::kSlotCount; ++target) {
        const TechSlot& place = image->techSlots[(size_t)target];
        Civil* to = place.civil;
        // An age 0 building has nothing below it to be upgraded from.
        if (!place.developed || !to || to->GetAge() <= 0 || to->GetAge() >= PlayerImage::kAges)
            continue;
        if (uskavel && !(aiMoveGenerationLabOrLibrary(to) && uskavelReady(*image)))
            continue;
        if (!image->CanUpgradeToTech(to, true))
            continue;
        // Sources of lower ages are tried one by one: a target of age 2 is offered from age 0 and
        // from age 1, as separate children.
        for (int age = 0; age < to->GetAge(); ++age) {
            const TechSlot& source = image->GetSlot(to->GetTechType(), age);
            Civil* from = source.civil;
            // A building raised earlier in this searched turn is not upgraded again.
            if (!source.developed || !from || source.secondFlag)
                continue;
            // Target slot and source age share one number: slot 5 from age 2 gives 17, which
            // splits back into 17 / 3 = 5 and 17 % 3 = 2. This works only while the source age
            // stays below 3.
            const int value = 3 * target + age;
            if (image->CanUpgradeTech(from, to, false))
                AddChildAction(level, code, value, -1, tradeRoutes);
            auto withBoosters = [&](int kind) {
                for (int32_t booster : GetBoosters(kind))
                    if (image->CanUpgradeTech(from, to, image->GetCivilInHandAtIndex(booster), false))
                        AddChildAction(level, code, value, booster, tradeRoutes);
            };
            // An upgrade has a booster kind of its own and may also use the kinds offered for
            // building the same sort of card.
            if (to->IsProdBuilding() || to->IsUrbanBuilding())
                withBoosters(kEfficientUpgrade);
            if (to->IsProdBuilding())
                withBoosters(kRichLand);
            if (to->IsUrbanBuilding())
                withBoosters(kUrbanGrowth);
        }
    }
    // Same scheme as in ExpandBuilding: the discounted pass clears up, the ordinary pass starts
    // it.
    if (uskavel)
        image->civilActionDiscount = 0;
    else if (uskavelReady(*image))
        ExpandUpgrading(image, tradeRoutes, true);
}

void AI::TreeNode::ExpandWonderBuilding(PlayerImage* image, bool tradeRoutes) {
    if (!image || !image->CanBuildStageOfWonder(nullptr, true))
        return;
    const Civil* wonder = image->wonderUnderConstruction;
    const bool lastStage = image->GetMissingStagesOfWonder() == 1 &&
                           (Rules::Is(wonder, "COLOSSEUM") || Rules::Is(wonder, "ACROPOLIS"));
    // The last stage is judged by what is missing before the action. "COLOSSEUM" with one stage
    // missing gets BUILD_WONDER; with two missing it gets BUILD_WONDER_2, even for the child that
    // builds both.
    const Action code = Rules::Is(wonder, "STONEHENGE") || lastStage ? Turn::BUILD_WONDER : Turn::BUILD_WONDER_2;
    // One child for each number of stages a single action allows: a limit of 3 gives 1, 2 and 3, a
    // limit of 0 gives none.
    const int most = image->MaxStagesOfWonderToBuildPerAction(false);
    for (int stages = 1; stages <= most; ++stages)
        AddChildAction(level, code, stages, -1, tradeRoutes);
    // A boosted action is offered for one stage only, whatever the limit above.
    for (int32_t booster : GetBoosters(kEngineeringGenius))
        if (image->CanBuildStageOfWonder(image->GetCivilInHandAtIndex(booster), false))
            AddChildAction(level, code, 1, booster, tradeRoutes);
}

void AI::TreeNode::ExpandPopulationRaising(PlayerImage* image, bool tradeRoutes) {
    if (!image || !image->CanDoPopulationIncreasingAction(false))
        return;
    AddChildAction(level, Turn::RAISE_POPULATION, 0, -1, tradeRoutes);
    // No further check per booster: a card is in the list only if CanPlayAction accepted it in
    // fillBoosterLists.
    for (int32_t booster : GetBoosters(kFrugality))
        AddChildAction(level, Turn::RAISE_POPULATION, 0, booster, tradeRoutes);
}

void AI::TreeNode::ExpandMolvedariRaising(PlayerImage* image, bool tradeRoutes) {
    if (!image || !image->HasALeader("BRANNOC_MOLVEDARI"))
        return;
    // Here the payment is handed to the rules check as an argument as well as stored in the child,
    // so both must get the same value.
    for (int slot = 0; slot < PlayerImage::kSlotCount; ++slot) {
        const TechSlot& place = image->techSlots[(size_t)slot];
        if (place.developed && place.civil && place.civil->IsUnit() &&
            image->CanBuildUnitWithMolvedari(place.civil, false, tradeRoutes))
            AddChildAction(level, Turn::MOLVEDARI_BUILD, slot, -1, tradeRoutes);
    }
}

// ---- the expansion ---------------------------------------------------------------

bool AI::TreeNode::Expand() {
    PlayerImage* image = GetActingImage();
    if (!image)
        return false;
    // Some codes are only the first half of a move. The branches below offer the second half alone
    // and return before addTurnEnd, so the turn cannot end in between. A taken card that fails its
    // test falls through to the ordinary expansion.
    const int code = GetActionCode();
    // The card a taking action just put last into the hand is played at once.
    const int last = (int)image->civilHand.size() - 1;
    Civil* taken = image->GetCivilInHandAtIndex(last);
    if (code == Turn::TAKE_AND_PLAY_TECH && taken && taken->IsTech()) {
        // The second value is the booster picked by expandTakenCard, or -1. Its hand index still
        // fits because the taken card was added behind it.
        ExpandPlayingTech(taken, last, description->GetValue2());
        return true;
    }
    if ((code == Turn::TAKE_AND_EXCHANGE_LEADER || code == Turn::TAKE_AND_PLAY_LEADER) && taken &&
        taken->IsLeader() && image->CanPlayLeader(taken)) {
        ExpandPlayLeaderOptions(last, image);
        return true;
    }
    if (code == Turn::REBUILD) {
        // The worker freed by the destruction goes into another kind of building.
        const size_t before = children.size();
        const int destroyed = description->GetValue1();
        if (image->CanUseTradeRoutesAsRes()) {
            ExpandBuilding(image, true, destroyed, false);
            // The guard lasts to the end of this block, so the second pass is rated without the
            // payment and the image has it back before the branching is counted.
            TradeRoutesOff off(*image);
            ExpandBuilding(image, false, destroyed, false);
        } else {
            ExpandBuilding(image, false, destroyed, false);
        }
        countBranching(*image);
        return children.size() > before;
    }

    // Comes before the test for remaining actions, so that a node with nothing left to spend still
    // gets a way to end the turn.
    addTurnEnd(*image);
    if (availableCivilActions(*image) <= 0 && image->GetMilitaryActions() <= 0)
        return true;
    GameSession* session = GetVURNGameSession();
    const int round = session ? session->GetRound() : 0;
    // Round 1 at level 0 gives 1 and allows only taking; round 1 at level 1 gives 2 and expands in
    // full. An image spending event actions is limited in the same way.
    if (round + level == 1 || image->useEventCivilActions) {
        expandTakingOnly(*image);
        return true;
    }

    Timer::Start(Timer::EXPAND);
    // Has to run before the row, the hand and the buildings are expanded, because those steps read
    // the lists through GetBoosters.
    fillBoosterLists(*image);
    // Ending the turn passes level + 1 to its children, so the row is offered only for the turn
    // being played now.
    if (level == 0)
        expandCardRow(*image);
    if (!image->civilHand.empty())
        expandHand(*image);
    expandBuildingAndRaising(*image);
    expandFurtherActions(*image);
    Timer::Stop(Timer::EXPAND);
    countBranching(*image);
    return true;
}

void AI::TreeNode::addTurnEnd(const PlayerImage& image) {
    GameSession* session = GetVURNGameSession();
    const int version = session ? session->GetVersion() : 0;
    // The two children differ only in the value, 1 or 2, which carries the choice. Version 265, or
    // no session (version 0), gives the single plain ending instead.
    if (image.HasALeader("ULMARID") && version >= kUlmaridChoiceVersion) {
        AddChildAction(level + 1, Turn::END_TURN, 1, -1, false);
        AddChildAction(level + 1, Turn::END_TURN, 2, -1, false);
    } else {
        AddChildAction(level + 1, Turn::END_TURN, 0, -1, false);
    }
}

// Whatever may be taken becomes TAKE_CARD_3 here, wonders and leaders included: there is no
// follow-up play to prepare and no filter for duplicates or better technologies.
void AI::TreeNode::expandTakingOnly(const PlayerImage& image) {
    if (!cardRow)
        return;
    const bool oneLeader = image.HasFlag("oneLeader");
    for (int position = 0; position < CardRowImage::kSlotCount; ++position) {
        const Civil* card = cardRow->GetCivil(position);
        if (!card || !image.CanTakeCivilFromCardRow(card, CardRow::GetSlotCostbyIndex(position)))
            continue;
        if (oneLeader && Rules::Is(card, "PANDRO"))
            continue;
        AddChildAction(level, Turn::TAKE_CARD_3, position, -1, false);
    }
}

void AI::TreeNode::fillBoosterLists(PlayerImage& image) {
    // Rebuilt from nothing for the hand as it is now. The lists hold positions, not cards, so they
    // are valid only until the hand changes.
    perActionLists.clear();
    for (int index = 0; index < (int)image.civilHand.size(); ++index) {
        Civil* card = image.civilHand[(size_t)index]->civil;
        if (card && card->IsAction() && !IsBoosterCard(card) && image.CanPlayAction(card, index, false))
            perActionLists[(int32_t)card->GetActionType()].push_back(index);
    }
}

void AI::TreeNode::expandCardRow(PlayerImage& image) {
    if (!cardRow)
        return;
    // One transaction serves the whole loop; its steps are cleared before each card, or the
    // payments of earlier cards would be applied again.
    Brask::Ptr<Transaction> payment(new Transaction());
    for (int position = 0; position < CardRowImage::kSlotCount; ++position) {
        Civil* card = cardRow->GetCivil(position);
        const int slotCost = CardRow::GetSlotCostbyIndex(position);
        if (!card || !image.CanTakeCivilFromCardRow(card, slotCost) || CheckCardRowForDuplicates(position))
            continue;
        const int cost = image.GetCivilTakingCost(card, slotCost);
        // Stands before the full price test so that a card within reach only through the ability
        // is not lost. With one action left and a cost of 2, CanPayCivilActions(1) passes and
        // gives this child, then the test for 2 fails and the card is done.
        if (uskavelReady(image) && aiMoveGenerationLabOrLibrary(card) && !BetterTechAvailable(card) &&
            image.CanPayCivilActions(cost - 1))
            AddChildAction(level, Turn::USKAVEL_TAKE_CARD, position, -1, false);
        if (!image.CanPayCivilActions(cost))
            continue;
        // The taking is paid for the time of the checks, so that what follows
        // it sees the actions that remain; then the payment is given back.
        payment->atomics.clear();
        image.AddPayingCivilActions(payment.get(), cost, false);
        PerformTransaction(payment, false);
        // expandTakenCard returns early in several places, so the payment is undone out here,
        // where none of them can skip it.
        expandTakenCard(image, card, position);
        PerformTransaction(payment, true);
    }
}

void AI::TreeNode::expandTakenCard(PlayerImage& image, Civil* card, int position) {
    // With this leader a technology is offered as a taking only; TAKE_CARD_2 replaces the variants
    // further down, and the return keeps them from being added as well.
    if (image.HasALeader("MENISTRAL") && card->IsTech()) {
        AddChildAction(level, Turn::TAKE_CARD_2, position, -1, false);
        return;
    }
    if (image.HasAWonder("HARVARD") && card->IsAction()) {
        AddChildAction(level, Turn::TAKE_CARD, position, -1, false);
        return;
    }
    if (image.HasFlag("oneLeader") && (Rules::Is(card, "BALTHEMAR_FARNWICK") || Rules::Is(card, "PANDRO")))
        return;
    // Used twice: a technology already outranked is neither taken to be played at once nor, at the
    // end, taken to be kept.
    const bool betterTech = card->IsTech() && BetterTechAvailable(card);
    if (card->IsTech() && !betterTech && CanPlayTech(card, false, true)) {
        const std::vector<int32_t>& breakthroughs = GetBoosters(kBreakthrough);
        for (int32_t booster : breakthroughs)
            AddChildAction(level, Turn::TAKE_AND_PLAY_TECH, position, booster, false);
        // With a breakthrough card in hand the play without it is left out, unless "VIRANDA" is in
        // play. Two such cards give two children and no plain one.
        if (breakthroughs.empty() || image.HasALeader("VIRANDA"))
            AddChildAction(level, Turn::TAKE_AND_PLAY_TECH, position, -1, false);
    } else if (card->IsLeader() && image.CanPlayLeader(card) && leaderMayBeReplacedBy(image, card)) {
        AddChildAction(level, ExchangingLeaderMatters(&image) ? Turn::TAKE_AND_EXCHANGE_LEADER
                                                              : Turn::TAKE_AND_PLAY_LEADER,
                       position, -1, false);
    }
    if (card->IsWonder()) {
        // An age III wonder counts only for what it gives when finished.
        if (card->GetAge() < 3 || image.AddFinishedWonderInstantEffects(nullptr, card, false) > 0)
            AddChildAction(level, Turn::TAKE_WONDER, position, -1, false);
        return;
    }
    GameSession* session = GetVURNGameSession();
    const bool lastRound = session && session->IsLastRound();
    // Reached by cards that may be kept for later, also after a take-and-play child was added: a
    // playable technology gets both. In the last round an action card has no later turn to be
    // played in.
    if (betterTech || (card->IsAction() && lastRound))
        return;
    AddChildAction(level, Turn::TAKE_CARD_3, position, -1, false);
}

void AI::TreeNode::expandHand(PlayerImage& image) {
    for (int index = 0; index < (int)image.civilHand.size(); ++index) {
        Civil* card = image.civilHand[(size_t)index]->civil;
        if (!card || !card->IsAction() || !IsBoosterCard(card) || !image.CanPlayAction(card, index, false))
            continue;
        // This card comes in two variants, so the first value is the choice and the hand index
        // moves to the second. The other booster cards keep that order with a 0 in front.
        if (card->GetActionType() == CivilConsts::AT_RESERVES) {
            AddChildAction(level, Turn::PLAY_BOOSTER_CARD, 1, index, false);
            AddChildAction(level, Turn::PLAY_BOOSTER_CARD, 2, index, false);
        } else {
            AddChildAction(level, Turn::PLAY_BOOSTER_CARD, 0, index, false);
        }
    }
    for (int index = 0; index < (int)image.civilHand.size(); ++index) {
        Civil* card = image.civilHand[(size_t)index]->civil;
        if (!card)
            continue;
        if (card->IsTech() && CanPlayTech(card, false, true) && !BetterTechAvailable(card)) {
            // Same rule as for a card from the row: one set of children for each breakthrough
            // card, and the play without one only if there is none or "VIRANDA" leads.
            const std::vector<int32_t>& breakthroughs = GetBoosters(kBreakthrough);
            for (int32_t booster : breakthroughs)
                ExpandPlayingTech(card, index, booster);
            if (breakthroughs.empty() || image.HasALeader("VIRANDA"))
                ExpandPlayingTech(card, index, -1);
        }
        if (card->IsLeader() && image.CanPlayLeader(card) && leaderMayBeReplacedBy(image, card))
            ExpandPlayLeaderOptions(index, &image);
        // A revolution is a separate question to the rules, so a government can get this child
        // when it cannot be played in the ordinary way, or both. BetterTechAvailable is not asked
        // here.
        if (card->IsGovernment() && CanPlayTech(card, true, true)) {
            AddChildAction(level, Turn::DO_REVOLUTION, index, -1, false);
            if (image.HasALeader("DALMO_WENNICK") && image.CanPayResources(1, nullptr))
                AddChildAction(level, Turn::WENNICK_DO_REVOLUTION, index, -1, false);
        }
    }
}

void AI::TreeNode::expandBuildingAndRaising(PlayerImage& image) {
    // Actions the payment can help are expanded twice, with it and without. As resources it leaves
    // population raising to a single pass; as food it leaves building, upgrading and wonders to a
    // single pass. The units of "BRANNOC_MOLVEDARI" run twice in both cases. If both uses are
    // possible, only this first branch runs.
    if (image.CanUseTradeRoutesAsRes()) {
        ExpandPopulationRaising(&image, false);
        ExpandMolvedariRaising(&image, true);
        ExpandBuilding(&image, true, -1, false);
        ExpandUpgrading(&image, true, false);
        ExpandWonderBuilding(&image, true);
        // From here to the end of the block the payment is off. A call moved across this line
        // would be checked under the wrong setting.
        TradeRoutesOff off(image);
        ExpandMolvedariRaising(&image, false);
        ExpandBuilding(&image, false, -1, false);
        ExpandUpgrading(&image, false, false);
        ExpandWonderBuilding(&image, false);
    } else if (image.CanUseTradeRoutesAsFood()) {
        ExpandBuilding(&image, false, -1, false);
        ExpandUpgrading(&image, false, false);
        ExpandWonderBuilding(&image, false);
        ExpandMolvedariRaising(&image, true);
        ExpandPopulationRaising(&image, true);
        TradeRoutesOff off(image);
        ExpandMolvedariRaising(&image, false);
        ExpandPopulationRaising(&image, false);
    } else {
        ExpandPopulationRaising(&image, false);
        ExpandMolvedariRaising(&image, false);
        ExpandBuilding(&image, false, -1, false);
        ExpandUpgrading(&image, false, false);
        ExpandWonderBuilding(&image, false);
    }
}

void AI::TreeNode::expandFurtherActions(PlayerImage& image) {
    GameSession* session = GetVURNGameSession();
    if (session && image.CanPayCivilActions(1))
        for (int index = 0; index < session->GetPlayersCount(); ++index) {
            Player* seat = SeatAt(*session, index);
            const PlayerImage* owner = seat ? GetPlayerImage(seat) : nullptr;
            // Skips empty seats, the acting player and owners with no wonder under way.
            if (!owner || owner == &image || !owner->HasUnfinishedWonder())
                continue;
            // The price is that of one stage as the owner's image reckons it, but the acting image
            // pays it, and in food.
            if (image.CanBuildOpponentsWonder(owner->wonderUnderConstruction) &&
                image.CanPayFood(owner->GetWonderBuildingCost(1)))
                AddChildAction(level, Turn::BUILD_OPPONENTS_WONDER, seat->GetSeatIndex(), -1, false);
        }
    if (image.CanUseLiner())
        AddChildAction(level, Turn::RAISE_POPULATION_LINER, 0, -1, false);
    if (image.HasALeader("ORVEL_HALDECK") && image.haldeckUsed <= 0) {
        // The ability is offered in two variants, told apart by the value 0 or 1, and only while
        // its counter is at zero.
        AddChildAction(level, Turn::USE_HALDECK, 0, -1, false);
        AddChildAction(level, Turn::USE_HALDECK, 1, -1, false);
    }
    expandDestruction(image);
    expandTactics(image);
    if (image.CanUseLouvre())
        AddChildAction(level, Turn::SPEND_LOUVRE_TOKEN, 0, -1, false);
}

void AI::TreeNode::expandDestruction(PlayerImage& image) {
    // Destroying frees a worker, worth it only when none can be raised.
    if (image.CanDoPopulationIncreasingAction(false))
        return;
    Action code;
    // Unhappiness goes first: a building then comes down even if a worker is free. A happy player
    // without a free worker gets REBUILD, and Expand on that child must place the worker in
    // another line. Happy with a free worker, nothing is destroyed.
    if (!image.IsHappy())
        code = Turn::DESTROY;
    else if (!image.HasFreeWorker())
        code = Turn::REBUILD;
    else
        return;
    for (int slot = 0; slot < PlayerImage::kSlotCount; ++slot) {
        const TechSlot& place = image.techSlots[(size_t)slot];
        // Nothing built or upgraded earlier in the searched turn is taken down.
        if (place.developed && place.civil && !place.secondFlag && image.CanDestroyTech(place.civil) &&
            !image.IsLowerLevelBuilt(place.civil))
            AddChildAction(level, code, slot, -1, false);
    }
}

void AI::TreeNode::expandTactics(PlayerImage& image) {
    if (image.tacticAdopted)
        return;
    // The bar for the tactics below. The comparisons are strict, so one of equal strength gives no
    // child.
    const int current = image.CountStrengthFromCurrentTactics(UCM_ALL, false);
    // A tactic from the hand takes one military action, one from the common area two. With a
    // single action left only this loop runs.
    if (image.CanPayMilitaryActions(1))
        for (int index = 0; index < (int)image.militaryHand.size(); ++index) {
            Military* card = image.militaryHand[(size_t)index].military;
            if (card && card->IsTactic() && image.CountStrengthFromTactics(card, false, UCM_ALL, false) > current)
                AddChildAction(level, Turn::PLAY_TACTIC, index, -1, false);
        }
    GameSession* session = GetVURNGameSession();
    if (!session || !image.CanPayMilitaryActions(2))
        return;
    const int offered = TableCards::CommonTacticCount();
    for (int index = 0; index < offered; ++index) {
        const TableCards::Tactic tactic = TableCards::CommonTactic(index);
        Military* card = tactic.military;
        const bool improved = card && tactic.improved;
        // The tactic already in play is worth offering only when the common area has it in its
        // improved form.
        if (!card || (card == image.tactic && !improved))
            continue;
        // The second value records the form: 1 for improved, -1 for plain.
        if (image.CountStrengthFromTactics(card, improved, UCM_ALL, false) > current)
            AddChildAction(level, Turn::ADOPT_TACTIC, index, improved ? 1 : -1, false);
    }
}

void AI::TreeNode::countBranching(const PlayerImage& image) {
    // Only a node with an action left counts towards the branching factor.
    if (availableCivilActions(image) < 1 || !owner)
        return;
    // The count includes the children that end the turn.
    owner->AddBranching((int)children.size());
}

} // namespace VURN
