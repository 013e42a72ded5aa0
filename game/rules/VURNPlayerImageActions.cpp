// Action counters, hand limits, taking civil cards and the prices of
// discovering, building and raising population.
#include "VURNPlayerImage.h"

#include "VURNConcludedPact.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"
#include "VURNTokenBankTables.h"

#include <algorithm>

namespace VURN {

using Rules::Is;

// ---- actions and hands ------------------------------------------------------

bool PlayerImage::CanUseSelivorus() const { return HasSelivorus() && militaryActions >= 1 && !selivorusUsed; }

// While event civil actions are in use, only that pool is compared with n, and neither the
// discount nor the leader counts. Otherwise an unused Selivorus lends one more action and the
// discount lowers the price. With civilActions 1, Selivorus usable and a discount of 1, a price of
// 3 passes because 2 >= 3 - 1.
bool PlayerImage::CanPayCivilActions(int n) const {
    if (useEventCivilActions)
        return eventCivilActions >= n;
    const int available = civilActions + (CanUseSelivorus() ? 1 : 0);
    return available >= n - civilActionDiscount;
}

// Takes each extra action back from the spent ones first, and from the remaining ones only once
// none are spent. With 2 extra, 1 spent and 3 left, the result is 0 spent and 2 left, so spent and
// left together drop by exactly the number of extras.
void PlayerImage::ResetExtraMilitaryActions() {
    for (; extraMilitaryActions > 0; --extraMilitaryActions) {
        if (militaryActionsSpent > 0)
            --militaryActionsSpent;
        else
            --militaryActions;
    }
    // The loop already leaves a positive count at zero. This line matters for a negative count,
    // which the loop never enters.
    extraMilitaryActions = 0;
}

int PlayerImage::GetCivilHandLimit() const {
    return GetCivilActionsTotal() + (HasAWonder("LIBRARY_OF_ALEXANDRIA") ? 1 : 0);
}

// Extra military actions are subtracted so that they do not enlarge the hand. A total of 4 with 1
// extra and the library gives 4 - 1 + 1 = 4.
int PlayerImage::GetMilitaryHandLimit() const {
    return GetMilitaryActionsTotal() - extraMilitaryActions + (HasAWonder("LIBRARY_OF_ALEXANDRIA") ? 1 : 0);
}

// The base draw is one card per remaining military action, three at most. With 5 actions it is 3,
// which the leader doubles to 6 before rules version 279. From 279 on the leader adds his printed
// effect instead, so he gives that bonus even when no action is left.
int PlayerImage::GetMilCardsCountToDraw() const {
    const int c = std::min(militaryActions, 3);
    if (!HasALeader("PELO_RUVO"))
        return c;
    return Rules::Version() < 279 ? 2 * c : c + leader->GetGenericEffect(0);
}

// Without a construction tech one stage can be built at a time. With one, its age plus one
// applies, so an age 2 card allows 3.
int PlayerImage::GetWonderBuildingLimit() const {
    const Civil* construction = specialTechs[STT_CONSTRUCTION];
    return construction ? construction->GetAge() + 1 : 1;
}

// Each kind of tech is kept in a different place: buildings and units in the grid of type and age,
// special techs one per type, the government on its own. The grid is asked for its developed flag,
// while the other two compare card pointers, so a special tech or government that has been
// replaced no longer counts as developed.
bool PlayerImage::HasDevelopedTech(const Civil* card) const {
    if (!card)
        return false;
    if (card->IsAnyBuilding() || card->IsUnit()) {
        const int type = card->GetTechType(), age = card->GetAge();
        // GetSlot is reached only with a type and age inside the grid, so a card with unusual
        // values counts as not developed.
        if (type < 0 || type >= kTechTypes || age < 0 || age >= kAges)
            return false;
        return GetSlot(type, age).developed;
    }
    if (card->IsSpecTech()) {
        const int type = card->GetSpecTechType();
        return type >= 0 && type < 4 && specialTechs[(size_t)type] == card;
    }
    if (card->IsGovernment())
        return government == card;
    return false;
}

bool PlayerImage::HasThisTechInPlayOrHand(const Civil* card) const {
    return (card && HasCivilInHand(card->GetIdentifier().c_str())) || HasDevelopedTech(card);
}

// The low four bits stand for ages 0 to 3. Higher bits do not influence this answer.
bool PlayerImage::HadLeaderFromAnyAge() const { return (leadersTakenBits & 0x0f) != 0; }

// When leadersTakenCount is 8, a second entry four places higher is also consulted, so for age 2
// both entry 2 and entry 6 count as taken.
bool PlayerImage::LeaderTakenAtAge(int age) const {
    return GetLeaderTakenBit(age) || (leadersTakenCount == 8 && GetLeaderTakenBit(age + 4));
}

// The order of the checks carries the rules. Wonders are settled before the hand limit, because
// they normally do not pass through the hand, and actions and leaders are settled before the
// duplicate check that applies to techs.
bool PlayerImage::CanTakeCivil(const Civil* card) const {
    if (!card)
        return false;
    if (card->IsWonder()) {
        if (wonderUnderConstruction || HasFlag("noWonders"))
            return false;
        if (!Rules::SessionFlag("cardsDelay"))
            return true;
        // With cardsDelay a wonder waits in the hand, so it needs a free place there, and only one
        // wonder may wait at a time.
        return CanHaveMoreCivilCards() && !HasAWonderInHand();
    }
    if (!CanHaveMoreCivilCards())
        return false;
    // Returning here skips the duplicate check below, so several copies of one action card may be
    // held.
    if (card->IsAction())
        return !(card->GetActionType() == AT_WONDER_DISCOUNT && HasFlag("noWonders"));
    // The oneLeader flag tightens the limit from one leader per age to one leader over all ages.
    if (card->IsLeader())
        return HasFlag("oneLeader") ? !HadLeaderFromAnyAge() : !HadLeaderFromSameAge(card);
    if (HasCivilInHand(card->GetIdentifier().c_str()))
        return false;
    return !HasDevelopedTech(card);
}

// Surcharges and discounts are summed on top of the slot price, and the sum is held at zero or
// above only at the end. A null card returns the slot price unchanged.
int PlayerImage::GetCivilTakingCost(const Civil* card, int slotCost) const {
    int c = slotCost;
    if (!card)
        return c;
    if (card->IsWonder()) {
        if (!Rules::SessionFlag("wondersMixRule")) {
            // Every finished wonder, and one under construction, raises the price by 1 unless the
            // leader cancels it. A slot price of 2 with two finished wonders gives 4.
            if (!HasTossiverno())
                c += (int)finishedWonders.size() + (wonderUnderConstruction ? 1 : 0);
        } else {
            // Under the mixed rule only wonders of the same origin raise the price. With one
            // expansion wonder and two others finished, a further expansion wonder costs 1 more,
            // not 3.
            const bool expansion = card->IsFromExpansion();
            for (const Civil* wonder : finishedWonders)
                c += wonder && wonder->IsFromExpansion() == expansion ? 1 : 0;
            if (wonderUnderConstruction && wonderUnderConstruction->IsFromExpansion() == expansion)
                c += 1;
        }
        if (leaderDiscarded && Is(card, "TAJ_MAHAL"))
            c -= 2;
        if (HasFlag("wonderCA"))
            c += GetFlagIntValue("wonderCA");
    }
    if (card->IsLeader() && Is(leader, "SELIVORUS"))
        c -= 1;
    // These two leaders cost more while the player's happy faces cover what the population needs.
    // Once there are too few faces the surcharge disappears.
    if ((Is(card, "ABRIEL_WESTRUM") || Is(card, "TAVIN_DUMARESK")) && GetSmilesNeededByPopulation() <= happyFaces)
        c += card->GetGenericEffect(0);
    // This discount comes last and needs a price above 1, so it cannot make a tech free: 3 becomes
    // 2, while 1 stays 1.
    if (card->IsTech() && HasALeader("PELLUCK") && c > 1)
        c -= 1;
    // Discounts can go below zero. A slot price of 1 with no wonders and the two-point wonder
    // discount gives -1, which becomes 0.
    return std::max(c, 0);
}

bool PlayerImage::CanTakeCivilFromCardRow(const Civil* card, int slotCost) const {
    return card && CanTakeCivil(card) && CanPayCivilActions(GetCivilTakingCost(card, slotCost));
}

// The card is compared as well as the index, so an index that no longer points at this card
// removes nothing.
void PlayerImage::SafeRemoveCivilFromHand(int index, const Civil* card) {
    if (IsCivInHandAtIndex(card, index))
        RemoveCivilFromHand(index);
}

int PlayerImage::GetIndexOfMilInHand(const Military* card) const {
    for (size_t i = 0; i < militaryHand.size(); ++i)
        if (militaryHand[i].military == card)
            return (int)i;
    return -1;
}

bool PlayerImage::IsCivInHandAtIndex(const Civil* card, int index) const {
    return index >= 0 && index < (int)civilHand.size() && civilHand[(size_t)index]->civil == card;
}

Civil* PlayerImage::GetCivilInHandAtIndex(int index) const {
    return index >= 0 && index < (int)civilHand.size() ? civilHand[(size_t)index]->civil : nullptr;
}

Military* PlayerImage::GetMilitaryInHandAtIndex(int index) const {
    return index >= 0 && index < (int)militaryHand.size() ? militaryHand[(size_t)index].military : nullptr;
}

bool PlayerImage::CanUseHarvard() const { return HasAWonder("HARVARD") && !newActionCardPlayed; }

// A card taken recently is blocked until its newlyTaken mark is gone. The one exception is an
// action card while CanUseHarvard holds, and that ends once newActionCardPlayed is set.
bool PlayerImage::IsCivInHandAvailable(const CivInHand* entry) const {
    if (!entry)
        return false;
    if (!entry->newlyTaken)
        return true;
    return entry->civil && entry->civil->IsAction() && CanUseHarvard();
}

Civil* PlayerImage::GetAvailableActionFromHand(ActionType type, int age) const {
    for (const Brask::Ptr<CivInHand>& entry : civilHand)
        if (entry->civil && entry->civil->IsThisAction(type, age) && IsCivInHandAvailable(entry.get()))
            return entry->civil;
    return nullptr;
}

// Looks for the first usable copy, not just the first copy, so a blocked copy earlier in the hand
// is passed over. The card need not be an action card, since HasNonNewCivilInHand relies on this
// search for any civil card.
int PlayerImage::GetAvailableActionIndexFromHand(const Civil* card) const {
    for (size_t i = 0; i < civilHand.size(); ++i)
        if (civilHand[i]->civil == card && IsCivInHandAvailable(civilHand[i].get()))
            return (int)i;
    return -1;
}

// Also true for a newly taken action card while Harvard can be used, because availability is
// decided by IsCivInHandAvailable.
bool PlayerImage::HasNonNewCivilInHand(const Civil* card) const { return GetAvailableActionIndexFromHand(card) >= 0; }

Civil* PlayerImage::FindAWonderInHand() const {
    for (const Brask::Ptr<CivInHand>& entry : civilHand)
        if (entry->civil && entry->civil->IsWonder())
            return entry->civil;
    return nullptr;
}

int PlayerImage::GetNumOfColoniesInHand() const {
    int n = 0;
    for (const MilInHand& entry : militaryHand)
        n += entry.military && entry.military->IsColony() ? 1 : 0;
    return n;
}

// ---- costs ----------------------------------------------------------------

int PlayerImage::GetDiscountForTolvery(const Civil* card) const {
    if (!card || !(card->IsFarm() || card->IsMine()) || !HasALeader("TOLVERY"))
        return 0;
    // Before rules version 279 the discount equals the card's age. Later it is 4 for age 3, 2 for
    // age 2 and nothing below, so an age 1 farm loses its discount of 1.
    if (Rules::Version() < 279)
        return card->GetAge();
    return card->GetAge() == 3 ? 4 : card->GetAge() == 2 ? 2 : 0;
}

int PlayerImage::GetDiscountForTelmaro(const Civil* card) const {
    if (!card || !HasALeader("TELMARO") || !card->IsUrbanBuilding())
        return 0;
    // The discount has three forms: none before version 272, a flat 2 up to 285 when the best
    // level found for this type is negative, and afterwards one point per other kind of urban
    // building in use.
    const int version = Rules::Version();
    if (version < 272)
        return 0;
    if (version <= 285)
        return GetBestTechLevelIncludingEmpty(card->GetTechType()) < 0 ? 2 : 0;
    // The card's own type is left out. With workers in labs, temples and libraries, a new lab is 2
    // cheaper, and 4 is the most that can be reached.
    int types = 0;
    for (int type : {TT_LAB, TT_TEMPLE, TT_LIBRARY, TT_THEATER, TT_ARENA})
        if (type != card->GetTechType() && GetPeopleInTech(type) > 0)
            ++types;
    return types;
}

int PlayerImage::GetAcropolisDiscount() const {
    if (!HasAWonder("ACROPOLIS"))
        return 0;
    if (Rules::Version() >= 279)
        return GetAllUrbanBuildingsCount();
    // The limit already includes the extra place the Acropolis itself gives, so under a government
    // limit of 2 a type needs 3 workers before the flat discount of 3 applies.
    const int limit = GetUrbanBuildingsLimit();
    for (int type : {TT_LAB, TT_TEMPLE, TT_THEATER, TT_LIBRARY, TT_ARENA})
        if (GetPeopleInTech(type) >= limit)
            return 3;
    return 0;
}

// The condition crosses over: a theater needs a worker in a library, and a library needs one in a
// theater. It serves both the science price and the building price.
bool PlayerImage::CanUseOrvandellForTech(const Civil* card) const {
    return card && HasOrvandell() &&
           ((card->IsTheater() && GetPeopleInTech(TT_LIBRARY) > 0) ||
            (card->IsLibrary() && GetPeopleInTech(TT_THEATER) > 0));
}

// All discounts are subtracted first and the floor of zero is applied once at the end, so their
// order does not matter. A cost of 3 with two discounts of 2 reaches -1 and is returned as 0.
// Cards that are not techs cost 0.
int PlayerImage::GetTechCost(Civil* card, bool revolution, bool ignoreCooperation) const {
    if (!card || !card->IsTech())
        return 0;
    int c = revolution && card->IsGovernment() ? card->GetTechnologyCostRev() : card->GetTechnologyCost();
    if (!ignoreCooperation && HasPact("SCIENTIFIC_COOPERATION"))
        c -= 2;
    if (card->IsTheater() && HasTulmer())
        c -= 2;
    if (civilActionDiscount != 0 && (card->IsLibrary() || card->IsLab()))
        c -= 1;
    if (CanUseOrvandellForTech(card))
        c -= leader->GetGenericEffect(1);
    // The Acropolis helps only a peaceful change of government. A revolution pays its own separate
    // price without it.
    if (card->IsGovernment() && !revolution)
        c -= GetAcropolisDiscount();
    if (ColosseumApplies(card))
        c -= Rules::Version() < 286 ? 1 : card->GetAge();
    c -= GetDiscountForTolvery(card) + GetDiscountForTelmaro(card);
    return std::max(c, 0);
}

int PlayerImage::ExtraScienceFor(const Civil* card) const { return card && card->IsUnit() ? militaryScience : 0; }

// Military science is used only when the card is a unit. A unit priced at 6 with 2 military
// science and 3 science points leaves a shortage of 1.
int PlayerImage::GetScienceShortage(int n, const Civil* card) const {
    return std::max(0, n - ExtraScienceFor(card) - sciencePoints);
}

// This uses the same sums as GetTechCostShortage, so it is true exactly when the shortage is 0.
// Changing one without the other would let the two answers disagree.
bool PlayerImage::CanPayTechCost(Civil* card, bool revolution) const {
    return GetTechCost(card, revolution, false) <= sciencePoints + ExtraScienceFor(card);
}

int PlayerImage::GetTechCostShortage(Civil* card, bool revolution) const {
    return GetScienceShortage(GetTechCost(card, revolution, false), card);
}

// True when a pact partner exists and has no science point left. Without the pact or a partner
// there is no deadlock.
bool PlayerImage::IsScientificCooperationDeadlock() const {
    ConcludedPact* pact = GetPact("SCIENTIFIC_COOPERATION");
    if (!pact)
        return false;
    Player* other = pact->GetOtherPlayer(GetPlayer());
    return other && other->GetPlayerImage()->sciencePoints < 1;
}

int PlayerImage::GetBuildingCost(const Civil* card) const {
    if (!card)
        return 0;
    int c = card->GetBuildingCost();
    if (card->IsUrbanBuilding()) {
        // The discount is capped by the building's own age, so an age 3 construction tech takes
        // only 1 off an age 1 building and nothing off an age 0 one.
        if (const Civil* construction = specialTechs[STT_CONSTRUCTION])
            c -= std::min(card->GetAge(), construction->GetAge());
        if (CanUseOrvandellForTech(card))
            c -= leader->GetGenericEffect(0);
    }
    c -= civilActionDiscount;
    c -= GetDiscountForTolvery(card);
    return std::max(c, 0);
}

int PlayerImage::GetBuildingCost(const Civil* card, const Civil* actionCard) const {
    if (!actionCard)
        return GetBuildingCost(card);
    return std::max(0, GetBuildingCost(card) - GetActionCardEffect(actionCard));
}

// The price is the difference between the two building costs, each already reduced by its own
// discounts.
int PlayerImage::GetUpgradeTechCost(const Civil* from, const Civil* to, const Civil* actionCard) const {
    int c = GetBuildingCost(to) - GetBuildingCost(from);
    if (actionCard)
        c -= GetActionCardEffect(actionCard);
    // Both building costs above contain this discount, so it cancels out in the difference and has
    // to be taken off again. With costs of 8 and 5 and a discount of 1, the difference is 7 - 4 =
    // 3 and the upgrade costs 2.
    c -= civilActionDiscount;
    return std::max(c, 0);
}

// The bonus is added even when action is null. The price methods here therefore test for a card
// before they call this.
int PlayerImage::GetActionCardEffect(const Civil* action, int index) const {
    return (action ? action->GetGenericEffect(index) : 0) + ActionCardBonus();
}

int PlayerImage::GetUrbanBuildingsLimit() const {
    return (government ? government->GetUrbanLimit() : 2) + (HasAWonder("ACROPOLIS") ? 1 : 0);
}

// GetPeopleInTech is asked only for a type inside the valid range, and any other type is answered
// with false.
bool PlayerImage::CanHaveMoreOfUrbanBuildings(int type) const {
    if (type < 0 || type >= kTechTypes)
        return false;
    return GetPeopleInTech(type) < GetUrbanBuildingsLimit();
}

bool PlayerImage::CanHaveMoreOfThese(const Civil* card) const {
    if (!card || !card->IsUrbanBuilding())
        return true;
    return CanHaveMoreOfUrbanBuildings(card->GetTechType());
}

// The price comes from the yellow bank. The impossible price is passed on untouched by the
// percentage and the leader, so callers can still recognise it.
int PlayerImage::GetPopulationIncreasingCost() const {
    int c = TokenBankTables::GetPopulationCost(yellowBank);
    // Adding 50 before the division rounds halves up. A price of 3 with 50 percent extra gives
    // (450 + 50) / 100 = 5. The leader's discount follows the rounding and makes it 4.
    if (c < TokenBankTables::kImpossibleCost && Civil::_foodCostPercentage != 0)
        c = ((100 + Civil::_foodCostPercentage) * c + 50) / 100;
    if (c < TokenBankTables::kImpossibleCost && HasALeader("ELDOVAN"))
        c -= 1;
    return c;
}

// Spent actions count as well as the remaining ones. With 2 left, 1 spent and 1 extra the result
// is 3 before rules version 262 and 2 from then on.
int PlayerImage::GetRevolutionCostDravnholt() const {
    return militaryActions + militaryActionsSpent - (Rules::Version() >= 262 ? extraMilitaryActions : 0);
}

} // namespace VURN
