// Whether the player may play a civil card from hand, raise population,
// build, upgrade or destroy a technology, or build stages of a wonder.
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

#include <algorithm>

namespace VURN {

namespace {

// Sets a value for a scope and puts the previous one back at the end: the
// predicates evaluate hypotheticals on the image itself and must leave it
// as they found it.
template <typename T>
class ScopedValue {
public:
    // The old value is saved before the replacement is written. Inside the initializers and the
    // body, the name value means the parameter, which refers to the same object as the member.
    ScopedValue(T& value, T replacement) : value(value), previous(value) { value = replacement; }
    // Runs on every way out of the scope, early returns included. Nested scopes on the same field
    // unwind from the inside out, so each one finds the value it had set.
    ~ScopedValue() { value = previous; }
    // A copy would put the old value back a second time, perhaps after the field had rightly
    // changed.
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    // A reference to the caller's field, which therefore has to outlive the scope.
    T& value;
    T previous;
};

// ORVEL_HALDECK's 3 resources for a unit while his ability is unused.
int haldeckResources(const PlayerImage& image, const Civil* card) {
    return card && card->IsUnit() && Rules::Is(image.leader, "ORVEL_HALDECK") && image.haldeckUsed < 1 ? 3 : 0;
}

// Runs the test on the card of every developed slot of the types in
// [firstType, lastType], in slot order; true as soon as one passes.
template <typename Test>
bool anyDevelopedSlot(PlayerImage& image, int firstType, int lastType, Test test) {
    // The image is not const because the tests passed in may raise its fields for a moment. The
    // test is only ever given a card that is not null.
    for (int type = firstType; type <= lastType; ++type)
        for (int age = 0; age < PlayerImage::kAges; ++age) {
            TechSlot& slot = image.GetSlot(type, age);
            if (slot.developed && slot.civil && test(slot.civil))
                return true;
        }
    return false;
}

// The test on an urban card, with USKAVEL's free action counted when it applies.
template <typename Test>
bool withUskavelFor(PlayerImage& image, Civil* card, Test test) {
    // The discount is set to 1, not increased, and lasts just for this one test. A card the leader
    // cannot help is tested with the image as it stands.
    if (!image.CanUseUskavelFor(card))
        return test(card);
    ScopedValue<int8_t> discount(image.civilActionDiscount, 1);
    return test(card);
}

// The available action cards of the hand whose action type is one of the two.
template <typename Test>
bool anyFittingAction(const PlayerImage& image, int typeA, int typeB, Test test) {
    for (const Brask::Ptr<CivInHand>& entry : image.civilHand) {
        Civil* action = entry->civil;
        if (!action || !action->IsAction() || !image.IsCivInHandAvailable(entry.get()))
            continue;
        const int type = action->GetActionType();
        if ((type == typeA || type == typeB) && test(action))
            return true;
    }
    return false;
}

// Compares pointers, not identifiers, and goes on after an unavailable entry, so one usable entry
// for the card is enough.
bool inHandAndUsable(const PlayerImage& image, const Civil* card) {
    for (const Brask::Ptr<CivInHand>& entry : image.civilHand)
        if (entry->civil == card && image.IsCivInHandAvailable(entry.get()))
            return true;
    return false;
}

bool slotManned(const PlayerImage& image, const Civil* card) {
    // Keeps a type or age outside the table from reaching GetSlot, so callers may ask about any
    // card, including null.
    if (!card || card->GetTechType() < 0 || card->GetTechType() >= PlayerImage::kTechTypes || card->GetAge() < 0 ||
        card->GetAge() >= PlayerImage::kAges)
        return false;
    const TechSlot& slot = image.GetSlot(card->GetTechType(), card->GetAge());
    return slot.developed && slot.workers >= 1;
}

} // namespace

// ---- civil cards ------------------------------------------------------------

bool PlayerImage::CanPlayCivil(Civil* card, int handIndex, bool ignoreCost) {
    // Chooses the test by the kind of card. The method is not const because it lends the image a
    // discount or extra science while a test runs; ScopedValue takes both back before the result
    // is returned.
    if (!card)
        return false;
    // Must come before the general branch below, which would catch the same buildings without the
    // free action. The test for 0 avoids lending the discount when one is already in force.
    if (card->IsUrbanBuilding() && civilActionDiscount == 0 && CanUseUskavelFor(card)) {
        ScopedValue<int8_t> discount(civilActionDiscount, 1);
        return CanPlayTech(card, false, ignoreCost, false);
    }
    if (card->IsUrbanBuilding() || card->IsProdBuilding() || card->IsSpecTech())
        return CanPlayTech(card, false, ignoreCost, false);
    if (card->IsUnit()) {
        // The unused ability counts as 3 more military science for a unit: 1 in store is tested as
        // 4. For other leaders the scope writes back the value that was there.
        const bool raise = Rules::Is(leader, "ORVEL_HALDECK") && haldeckUsed < 1;
        ScopedValue<int32_t> science(militaryScience, militaryScience + (raise ? 3 : 0));
        return CanPlayTech(card, false, ignoreCost, false);
    }
    if (card->IsLeader())
        return CanPlayLeader(card);
    // A government can come in peacefully or by revolution, and the two differ in the actions they
    // need, so either one makes the card playable.
    if (card->IsGovernment())
        return CanPlayTech(card, false, ignoreCost, false) || CanPlayTech(card, true, ignoreCost, false);
    if (card->IsAction())
        return CanPlayAction(card, handIndex, ignoreCost);
    return false;
}

// The tests go from hand to actions to science. Ignoring the cost waives the cooperation deadlock
// and the science price, but never the actions or, where cards are delayed, the need for a usable
// card in hand.
bool PlayerImage::CanPlayTech(Civil* card, bool revolution, bool ignoreCost, bool ignoreCooperation) const {
    if (!card)
        return false;
    if (Rules::SessionFlag("cardsDelay") && !inHandAndUsable(*this, card))
        return false;
    if (revolution ? !CanPayRevolutionActions() : !CanPayCivilActions(1))
        return false;
    if (ignoreCost)
        return true;
    if (!ignoreCooperation && IsScientificCooperationDeadlock())
        return false;
    return CanPayTechCost(card, revolution);
}

// A revolution asks for the full civil action total, so with a total of 5 the test is for 5 and
// not for what happens to be left. With Dravenholt it is paid in military actions instead, and
// civil actions play no part.
bool PlayerImage::CanPayRevolutionActions() const {
    if (HasDravenholt())
        return militaryActions >= GetRevolutionCostDravnholt();
    return CanPayCivilActions(GetCivilActionsTotal());
}

bool PlayerImage::CanPlayAnyRevolutionWithDravenholt(bool ignoreCost) const {
    if (!HasDravenholt())
        return false;
    for (const Brask::Ptr<CivInHand>& entry : civilHand)
        if (entry->civil && entry->civil->IsGovernment() && CanPlayTech(entry->civil, true, ignoreCost, false))
            return true;
    return false;
}

// A leader has no price beyond the one civil action, which is why there is no switch here for
// ignoring the cost.
bool PlayerImage::CanPlayLeader(Civil* card) const {
    if (!card)
        return false;
    if (Rules::SessionFlag("cardsDelay") && !inHandAndUsable(*this, card))
        return false;
    return CanPayCivilActions(1);
}

// Ignoring food waives the food alone; a civil action and a token in the yellow bank are still
// needed.
bool PlayerImage::CanDoPopulationIncreasingAction(bool ignoreFood) const {
    return CanPayCivilActions(1) && yellowBank > 0 && (ignoreFood || CanPayFood(GetPopulationIncreasingCost()));
}

bool PlayerImage::CanPlayAction(Civil* action, int handIndex, bool ignoreCost) {
    if (!action)
        return false;
    // A negative index means any usable copy in hand will do. Otherwise exactly that entry must
    // hold the card and be available, and the size is tested first so that the index is never used
    // out of range.
    if (handIndex < 0) {
        if (!inHandAndUsable(*this, action))
            return false;
    } else if (handIndex >= (int)civilHand.size() || civilHand[(size_t)handIndex]->civil != action ||
               !IsCivInHandAvailable(civilHand[(size_t)handIndex].get())) {
        return false;
    }
    const int type = action->GetActionType();
    // Tested before the civil actions because Dravenholt's revolution is paid with military ones:
    // the card can be playable with no civil action left.
    if (type == AT_ADV_KEEP && CanPlayAnyRevolutionWithDravenholt(ignoreCost))
        return true;

    // Without a civil action left, USKAVEL's free action may pay for a lab or library.
    bool freeAction = false;
    if (!CanPayCivilActions(1)) {
        if (!Rules::Is(leader, "USKAVEL") || uskavelUsed || civilActionDiscount != 0)
            return false;
        bool available;
        {
            // Asks whether a discount of 1 would be enough. The inner block ends the loan at once,
            // so the discount is back at 0 when the tests below lend it again card by card through
            // withUskavelFor.
            ScopedValue<int8_t> discount(civilActionDiscount, 1);
            available = CanPayCivilActions(1);
        }
        if (!available)
            return false;
        freeAction = true;
    }

    // For the building and upgrading cards the card's bonus counts as
    // resources while the tests run; the others are tested as they stand (a
    // wonder stage's price already takes the card's discount off).
    const bool bonusAsResources =
        type == AT_PROD_DISCOUNT || type == AT_BUILD_DISCOUNT || type == AT_UPGRADE_DISCOUNT || type == AT_URBAN_GROWTH;
    // Stays in force until the method returns, so each case below sees the raised amount: 2
    // resources and a bonus of 2 are tested as 4. For the other action types the value is replaced
    // by itself.
    ScopedValue<int32_t> bonus(resources, resources + (bonusAsResources ? GetActionCardEffect(action) : 0));
    // Runs a test over the urban slots and lends the leader's free action to each card that
    // qualifies. Farms and mines go through anyDevelopedSlot directly and never get it.
    auto urbanSlot = [&](auto test) {
        return anyDevelopedSlot(*this, TT_LAB, TT_ARENA,
                                [&](Civil* card) { return withUskavelFor(*this, card, test); });
    };
    auto build = [&](Civil* card) { return CanBuildTech(card, ignoreCost); };
    auto upgrade = [&](Civil* card) { return CanUpgradeTech(card, ignoreCost); };
    switch (type) {
    case AT_PROD_DISCOUNT:
        // The free action does not reach farms and mines, so without an ordinary civil action this
        // card has nothing to work on.
        if (freeAction)
            return false;
        return anyDevelopedSlot(*this, TT_FARM, TT_MINE, build) || anyDevelopedSlot(*this, TT_FARM, TT_MINE, upgrade);
    case AT_BUILD_DISCOUNT:
        return urbanSlot(build) && freeWorkers > 0;
    case AT_WONDER_DISCOUNT:
        return !freeAction && CanBuildStageOfWonder(action, ignoreCost);
    case AT_POP_KEEP:
        return !freeAction && CanDoPopulationIncreasingAction(ignoreCost);
    case AT_ADV_KEEP:
        // The card needs a technology in hand to be played with, so one that passes is enough.
        // Governments are tried both peacefully and by revolution, under the same lent discount.
        for (const Brask::Ptr<CivInHand>& entry : civilHand) {
            Civil* card = entry->civil;
            if (!card || !card->IsTech())
                continue;
            const bool ok = withUskavelFor(*this, card, [&](Civil* tech) {
                return CanPlayTech(tech, false, ignoreCost, false) ||
                       (tech->IsGovernment() && CanPlayTech(tech, true, ignoreCost, false));
            });
            if (ok)
                return true;
        }
        return false;
    case AT_UPGRADE_DISCOUNT:
        return anyDevelopedSlot(*this, TT_FARM, TT_MINE, upgrade) || urbanSlot(upgrade);
    case AT_URBAN_GROWTH:
        return urbanSlot(build) || urbanSlot(upgrade);
    default:
        // Cards without a condition of their own need only the civil action, and it must be an
        // ordinary one.
        return !freeAction;
    }
}

// ---- building and upgrading -----------------------------------------------------

bool PlayerImage::HasActionForTechManipulation(const Civil* card) const {
    // Decides which kind of action pays: civil for farms, mines and urban buildings, military for
    // units. Other cards cannot be built, upgraded or destroyed, so they fail here for all the
    // callers.
    if (!card)
        return false;
    if (card->IsProdBuilding() || card->IsUrbanBuilding())
        return CanPayCivilActions(1);
    if (card->IsUnit())
        return militaryActions > 0;
    return false;
}

bool PlayerImage::CanBuildTech(Civil* card, bool ignoreCost) const { return CanBuildTech(card, nullptr, ignoreCost); }

bool PlayerImage::CanBuildTech(Civil* card, Civil* action, bool ignoreCost) const {
    // An action, a free worker and room for one more of the kind are needed even when the cost is
    // ignored. The action card, null if none is played, only affects the price.
    if (!HasActionForTechManipulation(card) || freeWorkers < 1 || !CanHaveMoreOfThese(card))
        return false;
    return ignoreCost || CanPayResources(GetBuildingCost(card, action), card);
}

bool PlayerImage::CanBuildTechWithAnyAction(Civil* card, bool ignoreCost) {
    if (!card)
        return false;
    // Covers both attempts below, the plain one and the one with an action card. With 2 military
    // resources and the ability unused, a unit is tested against 5.
    ScopedValue<int32_t> raise(militaryResources, militaryResources + haldeckResources(*this, card));
    if (CanBuildTech(card, ignoreCost))
        return true;
    // Units have no fitting action card; the -1 ends the search before the hand is looked through.
    const int fitting = card->IsUrbanBuilding() ? AT_URBAN_GROWTH : card->IsProdBuilding() ? AT_PROD_DISCOUNT : -1;
    return fitting >= 0 &&
           anyFittingAction(*this, fitting, fitting, [&](Civil* action) { return CanBuildTech(card, action, ignoreCost); });
}

bool PlayerImage::CanBuildAnyTechWithAnyAction(bool ignoreCost) {
    return anyDevelopedSlot(*this, TT_FARM, TT_AIR_FORCE, [&](Civil* card) {
        if (CanBuildTechWithAnyAction(card, ignoreCost))
            return true;
        // A second attempt for urban buildings only, with the leader's free action and without an
        // action card, after the ordinary ways have failed.
        if (!card->IsUrbanBuilding() || !CanUseUskavelFor(card))
            return false;
        ScopedValue<int8_t> discount(civilActionDiscount, 1);
        return CanBuildTech(card, ignoreCost);
    });
}

bool PlayerImage::CanUpgradeTech(Civil* from, Civil* to, Civil* action, bool ignoreCost) const {
    if (!from || !to || from == to)
        return false;
    // The ordinary action is judged by the card being upgraded, the leader's free one by the card
    // it becomes.
    if (!HasActionForTechManipulation(from) && !CanUseUskavelFor(to))
        return false;
    if (!slotManned(*this, from) || from->GetGeneralCivilCardType() != to->GetGeneralCivilCardType())
        return false;
    bool tulmer = false;
    // A change of type is possible only from an urban building to a theatre through Tulmer. It
    // adds a theatre, so the limit for theatres is tested here; an upgrade within a type moves a
    // worker and leaves the number as it was.
    if (from->GetTechType() != to->GetTechType()) {
        if (!from->IsUrbanBuilding())
            return false;
        tulmer = CanUseTulmer() && to->IsTheater() && CanHaveMoreOfUrbanBuildings(TT_THEATER);
        if (!tulmer)
            return false;
    }
    // Within a type the target must be of a later age. Tulmer also allows the same age but no step
    // back: from an age 2 lab, a theatre of age 2 or 3 will do, one of age 1 will not.
    if (to->GetAge() < from->GetAge() || (to->GetAge() == from->GetAge() && !tulmer))
        return false;
    return ignoreCost || CanPayResources(GetUpgradeTechCost(from, to, action), to);
}

bool PlayerImage::CanUpgradeTechWithAction(Civil* from, Civil* action, bool ignoreCost) const {
    if (!HasActionForTechManipulation(from))
        return false;
    const int type = from->GetTechType();
    if (type < 0 || type >= kTechTypes)
        return false;
    // Starts one age higher, as nothing else can pass within the same type.
    for (int age = from->GetAge() + 1; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(type, age);
        if (slot.developed && CanUpgradeTech(from, slot.civil, action, ignoreCost))
            return true;
    }
    // Theatres are searched from the card's own age, since Tulmer allows an equal one. If the card
    // is itself a theatre the search meets it first, and CanUpgradeTech turns it down because
    // source and target are the same.
    if (CanUseTulmer())
        for (int age = std::max(from->GetAge(), 0); age < kAges; ++age) {
            const TechSlot& slot = GetSlot(TT_THEATER, age);
            if (slot.developed && CanUpgradeTech(from, slot.civil, action, ignoreCost))
                return true;
        }
    return false;
}

namespace {

// Action cards that lower the cost of upgrading the card.
std::pair<int, int> upgradeActionTypes(const Civil* card) {
    // Two action types fit each kind of building, and the upgrade discount is in both pairs. Units
    // get -1 twice, as no action card lowers their upgrade cost.
    if (card->IsProdBuilding())
        return {CivilConsts::AT_PROD_DISCOUNT, CivilConsts::AT_UPGRADE_DISCOUNT};
    if (card->IsUrbanBuilding())
        return {CivilConsts::AT_UPGRADE_DISCOUNT, CivilConsts::AT_URBAN_GROWTH};
    return {-1, -1};
}

} // namespace

bool PlayerImage::CanUpgradeTechWithAnyAction(Civil* from, Civil* to, bool ignoreCost) {
    if (!from || !to)
        return false;
    ScopedValue<int32_t> raise(militaryResources, militaryResources + haldeckResources(*this, from));
    // The plain upgrade is tried first; the hand is searched only when that fails.
    if (CanUpgradeTech(from, to, nullptr, ignoreCost))
        return true;
    const auto [typeA, typeB] = upgradeActionTypes(from);
    return anyFittingAction(*this, typeA, typeB,
                            [&](Civil* action) { return CanUpgradeTech(from, to, action, ignoreCost); });
}

bool PlayerImage::CanUpgradeTechWithAnyAction(Civil* from, bool ignoreCost) {
    if (!from)
        return false;
    ScopedValue<int32_t> raise(militaryResources, militaryResources + haldeckResources(*this, from));
    // Three attempts, each made only if the one before failed: with the leader's free action, as
    // things stand, and with an action card. The discount ends with this block, so the later two
    // do not profit from it.
    if (CanUseUskavelFor(from)) {
        ScopedValue<int8_t> discount(civilActionDiscount, 1);
        if (CanUpgradeTech(from, ignoreCost))
            return true;
    }
    if (CanUpgradeTech(from, ignoreCost))
        return true;
    const auto [typeA, typeB] = upgradeActionTypes(from);
    return anyFittingAction(*this, typeA, typeB,
                            [&](Civil* action) { return CanUpgradeTechWithAction(from, action, ignoreCost); });
}

bool PlayerImage::CanUpgradeAnyTechWithAnyAction(bool ignoreCost) {
    return anyDevelopedSlot(*this, TT_FARM, TT_AIR_FORCE,
                            [&](Civil* card) { return CanUpgradeTechWithAnyAction(card, ignoreCost); });
}

bool PlayerImage::CanUpgradeToTech(Civil* to, bool ignoreCost) const {
    if (!HasActionForTechManipulation(to))
        return false;
    const int type = to->GetTechType();
    if (type < 0 || type >= kTechTypes)
        return false;
    // Looks for any earlier card of the same type that could become this one. Other types are not
    // searched, so a change through Tulmer is not found here.
    for (int age = 0; age < to->GetAge() && age < kAges; ++age) {
        const TechSlot& slot = GetSlot(type, age);
        if (slot.developed && CanUpgradeTech(slot.civil, to, nullptr, ignoreCost))
            return true;
    }
    return false;
}

// Destroying takes the same kind of action as building and needs a worker on the card, but has no
// price to test.
bool PlayerImage::CanDestroyTech(Civil* card) const { return HasActionForTechManipulation(card) && slotManned(*this, card); }

// The leader raises a worker and builds a unit with it in one military
// action. The worker comes from the image's own yellow bank: copies of the
// computer opponent have no board to ask.
bool PlayerImage::CanBuildUnitWithMolvedari(Civil* unit, bool ignoreCost, bool tradeRouteOnly) const {
    if (!unit || !Rules::Is(leader, "BRANNOC_MOLVEDARI") || militaryActions < 1 || yellowBank < 1)
        return false;
    // Food and resources are tested together, each with 1 taken off: raising population for 3 food
    // and building a unit for 2 resources asks for 2 food and 1 resource.
    return ignoreCost || CanPayFoodAndResources(GetPopulationIncreasingCost() - 1, GetBuildingCost(unit) - 1, unit,
                                                tradeRouteOnly);
}

bool PlayerImage::CanBuildAnyUnitWithMolvedari(bool ignoreCost) const {
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.developed && CanBuildUnitWithMolvedari(slot.civil, ignoreCost, false))
                return true;
        }
    return false;
}

// ---- wonders ----------------------------------------------------------------------

bool PlayerImage::CanBuildStageOfWonder(Civil* action, bool ignoreCost) const {
    // One stage always takes a civil action. The action card is passed on to the price and does
    // not replace that action.
    if (!wonderUnderConstruction || !CanPayCivilActions(1))
        return false;
    return ignoreCost || CanPayForWonder(wonderUnderConstruction, 1, action);
}

bool PlayerImage::CanBuildNStagesOfWonder(int n, bool ignoreCost) const {
    // No more stages than are left: with 4 costs on the card and 2 stages built, n may be 1 or 2.
    if (!wonderUnderConstruction || n < 1 ||
        (int)wonderUnderConstruction->GetWonderCosts().size() - wonderStagesBuilt < n)
        return false;
    // Each civil action builds up to the limit of stages.
    const int extraActions = (n - 1) / GetWonderBuildingLimit();
    // The first action is not part of extraActions, so there must be more event actions than that.
    // With a limit of 2, three stages give (3 - 1) / 2 = 1 extra, hence two actions.
    if (useEventCivilActions) {
        if (eventCivilActions <= extraActions)
            return false;
    } else if (civilActions + (CanUseSelivorus() ? 1 : 0) < extraActions + 1 - civilActionDiscount) {
        return false;
    }
    return ignoreCost || CanPayForWonder(wonderUnderConstruction, n, nullptr);
}

int PlayerImage::MaxStagesOfWonderToBuildPerAction(bool ignoreCost) const {
    if (!wonderUnderConstruction)
        return 0;
    const int most = std::min(GetWonderBuildingLimit(), GetMissingStagesOfWonder());
    if (ignoreCost)
        return most;
    // Tries the largest number first, so the first one that can be paid is the answer. Only the
    // price is tested here; whether an action is available is left to the caller.
    for (int j = most; j >= 1; --j)
        if (CanPayForWonder(wonderUnderConstruction, j, nullptr))
            return j;
    return 0;
}

// Without a wonder under construction nothing is missing, so 0 also covers that case.
int PlayerImage::GetMissingStagesOfWonder() const {
    return wonderUnderConstruction ? wonderUnderConstruction->GetNumOfPhases() - wonderStagesBuilt : 0;
}

} // namespace VURN
