// The read-only questions asked of a civilisation, and the small pact and
// wonder changes carried out on it.
#include "VURNPlayerImage.h"

#include "VURNMilitary.h"

#include <algorithm>
#include <cstring>

namespace VURN {

namespace {

// The urban and unit totals below loop over these two lists, so a type missing here is left out of
// every one of them.
constexpr int kUrbanTypes[] = {CivilConsts::TT_LAB, CivilConsts::TT_TEMPLE, CivilConsts::TT_LIBRARY,
                               CivilConsts::TT_THEATER, CivilConsts::TT_ARENA};
constexpr int kUnitTypes[] = {CivilConsts::TT_INFANTRY, CivilConsts::TT_CAVALRY, CivilConsts::TT_ARTILLERY,
                              CivilConsts::TT_AIR_FORCE};

bool validType(int type) { return type >= 0 && type < PlayerImage::kTechTypes; }

// The first bytes settle almost every mismatch without a string compare.
bool identifierIs(const Civil* card, const char* identifier) {
    // A null card never matches, which lets callers pass an empty leader or wonder place without
    // checking it.
    if (!card || !identifier)
        return false;
    const Brask::String& own = card->GetIdentifier();
    return own.c_str()[0] == identifier[0] && own == identifier;
}

} // namespace

// ---- slots and technologies ---------------------------------------------

TechSlot* PlayerImage::GetCorrespondingSlot(const Civil* civil) {
    // A slot that holds no card is reported as null, so a non-null result always has a card to
    // read.
    TechSlot* slot = GetTechSlotForTech(civil);
    return slot && slot->civil ? slot : nullptr;
}

// Returns the age 0 slot of the card's type. The slots of one type lie side by side, so the caller
// can step through kAges of them but no further.
TechSlot* PlayerImage::GetCorrespondingSlots(const Civil* civil) {
    if (!civil || !validType(civil->GetTechType()))
        return nullptr;
    return &techSlots[(size_t)SlotIndex(civil->GetTechType(), 0)];
}

int PlayerImage::GetPeopleInTechSlotsCount(int first, int count) const {
    int people = 0;
    // The range is clipped to the slot array: first -2 with count 5 reads slots 0 to 2.
    for (int i = std::max(first, 0); i < first + count && i < kSlotCount; ++i)
        people += techSlots[(size_t)i].GetNPeople(UCM_ALL);
    return people;
}

int PlayerImage::GetPeopleInTech(int type) const {
    return validType(type) ? GetPeopleInTechSlotsCount(SlotIndex(type, 0), kAges) : 0;
}

int PlayerImage::GetTotalBuildingsLevelByType(int type) const {
    if (!validType(type))
        return 0;
    int total = 0;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(type, age);
        // Each worker counts with the level of its slot: two on level 3 and one on level 1 make 7.
        total += slot.GetNPeople(UCM_ALL) * slot.GetLevel();
    }
    return total;
}

int PlayerImage::GetTotalUrbanBuildingsLevel() const {
    int total = 0;
    for (int type : kUrbanTypes)
        total += GetTotalBuildingsLevelByType(type);
    return total;
}

int PlayerImage::GetTotalLevelOfUnits() const {
    int total = 0;
    for (int type : kUnitTypes)
        total += GetTotalBuildingsLevelByType(type);
    return total;
}

int PlayerImage::GetAllProdBuildingsCount() const { return GetPeopleInTech(TT_FARM) + GetPeopleInTech(TT_MINE); }

int PlayerImage::GetAllUrbanBuildingsCount() const {
    int count = 0;
    for (int type : kUrbanTypes)
        count += GetPeopleInTech(type);
    return count;
}

int PlayerImage::GetAllUnitsCount() const {
    int count = 0;
    for (int type : kUnitTypes)
        count += GetPeopleInTech(type);
    return count;
}

int PlayerImage::GetBestTechLevel(int type) const {
    if (!validType(type))
        return 0;
    // The search runs from the newest age down and stops before age 0, so 0 stands both for a
    // manned age 0 slot and for no manned slot at all.
    for (int age = kAges - 1; age >= 1; --age) {
        if (GetSlot(type, age).IsManned())
            return age;
    }
    return 0;
}

int PlayerImage::GetBestTechLevelIncludingEmpty(int type) const {
    if (!validType(type))
        return -1;
    // Counts developed slots even without workers. Here age 0 is a real answer, and -1 means that
    // nothing of the type is developed.
    for (int age = kAges - 1; age >= 0; --age) {
        if (GetSlot(type, age).developed)
            return age;
    }
    return -1;
}

int PlayerImage::GetTotalLevelOfSpecTechs() const {
    int total = 0;
    for (const Civil* card : specialTechs)
        total += card ? card->GetAge() : 0;
    return total;
}

int PlayerImage::CountAllBlueTokens() const {
    int total = blueBank;
    // Only the first twelve slots are searched for tokens. An unfinished wonder adds one token for
    // each stage built, and finished wonders add none.
    for (int i = 0; i < 12; ++i)
        total += techSlots[(size_t)i].blueTokens;
    if (wonderUnderConstruction)
        total += wonderStagesBuilt;
    return total;
}

// ---- hand, leader and wonders -------------------------------------------

bool PlayerImage::HasCivilInHand(const Civil* civil) const {
    return civil && HasCivilInHand(civil->GetIdentifier().c_str());
}

// Compares identifiers, so another copy of the same card in hand also counts. The overload taking
// a card comes here too.
bool PlayerImage::HasCivilInHand(const char* identifier) const {
    return std::any_of(civilHand.begin(), civilHand.end(),
                       [&](const Brask::Ptr<CivInHand>& entry) { return identifierIs(entry->civil, identifier); });
}

bool PlayerImage::HasALeader(const char* identifier) const { return identifierIs(leader, identifier); }

bool PlayerImage::HasAWonder(const char* identifier) const {
    return std::any_of(finishedWonders.begin(), finishedWonders.end(),
                       [&](const Civil* wonder) { return identifierIs(wonder, identifier); });
}

bool PlayerImage::HasSelivorus() const { return HasALeader("SELIVORUS") || HasALeader("SELIVORUS_2"); }

bool PlayerImage::HasThisFinishedWonder(const Civil* civil) const {
    // Looks for this very card object by pointer, unlike HasAWonder, which accepts any card with
    // the same identifier.
    return std::find(finishedWonders.begin(), finishedWonders.end(), civil) != finishedWonders.end();
}

int PlayerImage::GetTotalWondersCount() const {
    return (int)finishedWonders.size() + (wonderUnderConstruction ? 1 : 0);
}

Civil* PlayerImage::GetWonder(const char* identifier) const {
    for (Civil* wonder : finishedWonders) {
        // Matches the original identifier, while HasAWonder reads the current one. For a card on
        // which the two differ, the answers can differ as well.
        if (wonder && identifier && wonder->GetOriginalIdentifier() == identifier)
            return wonder;
    }
    return nullptr;
}

bool PlayerImage::HasBasilica() const { return HasAWonder("ST_PETERS_BASILICA") || HasAWonder("ST_PETERS_BASILICA_2"); }
bool PlayerImage::HasTossiverno() const { return HasALeader("TOSSIVERNO") || HasALeader("TOSSIVERNO_2"); }
bool PlayerImage::HasOrvandell() const {
    return HasALeader("GERWIN_ORVANDELL") || HasALeader("GERWIN_ORVANDELL_2");
}
bool PlayerImage::HasTulmer() const {
    return HasALeader("VELTRIN_MORIANDO_TULMER") || HasALeader("VELTRIN_MORIANDO_TULMER_2");
}
bool PlayerImage::HasQuarvin() const { return HasALeader("CORVAN_QUARVIN") || HasALeader("CORVAN_QUARVIN_2"); }
bool PlayerImage::HasRostavel() const {
    return HasALeader("ROSTAVEL_MORTHALEN") || HasALeader("ROSTAVEL_MORTHALEN_2");
}
bool PlayerImage::HasBelcaro() const { return HasALeader("SOLVARI_BELCARO") || HasALeader("SOLVARI_BELCARO_2"); }

bool PlayerImage::CanUseUskavelFor(const Civil* card) const {
    // Needs the leader, his ability still unused, and a lab or library card.
    return HasALeader("USKAVEL") && !uskavelUsed && card && (card->IsLab() || card->IsLibrary());
}

// ---- military hand ------------------------------------------------------

std::array<int, 4> PlayerImage::GetNumOfMilCardsByAges() const {
    std::array<int, 4> counts{};
    for (const MilInHand& entry : militaryHand) {
        // A missing card gets age -1 and falls out at the range check, which also guards the array
        // index.
        const int age = entry.military ? entry.military->GetAge() : -1;
        if (age >= 0 && age < 4)
            ++counts[(size_t)age];
    }
    return counts;
}

int PlayerImage::GetNumOfMilCardsByAge(int age) const {
    return age >= 0 && age < 4 ? GetNumOfMilCardsByAges()[(size_t)age] : 0;
}

int PlayerImage::GetDefenseCardLimit() const {
    // Removed extra actions can leave the unspent count below zero: no card then.
    return std::max(0, std::min(militaryActions + militaryActionsSpent, (int)militaryHand.size()));
}

int PlayerImage::GetMaximumDefenseFromCards(bool anyCardCounts) const {
    // The allowance is the number of cards that may still be played. With 2 unspent and 1 spent
    // action and 4 cards in hand it is 3.
    int allowance = GetDefenseCardLimit();
    int defence = 0;
    int counted = 0;
    // The strongest cards first: age III adds 6, II adds 4, I adds 2.
    for (int age = 3; age >= 1 && allowance > 0; --age) {
        for (const MilInHand& entry : militaryHand) {
            const Military* card = entry.military;
            // Unless anyCardCounts is set, only bonus cards earn the age value here; the others
            // are left for the flat 1 below.
            if (!card || card->GetAge() != age || !(card->IsBonus() || anyCardCounts))
                continue;
            defence += 2 * age;
            ++counted;
            if (--allowance == 0)
                return defence;
        }
    }
    // Any other card defends by 1.
    return defence + std::min(allowance, (int)militaryHand.size() - counted);
}

// ---- pacts --------------------------------------------------------------

ConcludedPact* PlayerImage::GetPact(const char* identifier) const {
    // Entries are read without a null check, which relies on InsertPact refusing null pacts. The
    // first match wins.
    for (const auto& pact : pacts) {
        if (identifier && pact->GetMilitaryIdent() == identifier)
            return pact.get();
    }
    return nullptr;
}

bool PlayerImage::HasPactAsA(const char* identifier) const {
    ConcludedPact* pact = GetPact(identifier);
    return pact && pact->sideA.get() == player.get();
}

bool PlayerImage::HasPactAsB(const char* identifier) const {
    ConcludedPact* pact = GetPact(identifier);
    return pact && pact->sideB.get() == player.get();
}

namespace {

bool isOpenBorders(const Military* card) { return card && card->GetIdentifier() == "OPEN_BORDERS_AGREEMENT"; }

} // namespace

void PlayerImage::AddPact(Military* card, Player* sideA, Player* sideB, Player* owner) {
    // Index -1 puts the pact at the end of the list.
    InsertPact(new ConcludedPact(card, sideA, sideB, owner), -1);
}

void PlayerImage::InsertPact(const Brask::Ptr<ConcludedPact>& pact, int index) {
    if (!pact)
        return;
    // Any index outside the list means append, so a pact can be put back at its former place or
    // simply added.
    if (index < 0 || index > (int)pacts.size())
        index = (int)pacts.size();
    pacts.insert(pacts.begin() + index, pact);
    // This pact gives one military action on arrival, and RemovePact takes it back. Changing the
    // list without these methods would leave the action count off by one.
    if (isOpenBorders(pact->military))
        militaryActions += 1;
}

bool PlayerImage::RemovePact(Military* card) {
    const int index = GetPactIndex(card);
    if (index < 0)
        return false;
    pacts.erase(pacts.begin() + index);
    // The total of spent and unspent actions must fall by one. A spent action is given up first,
    // so 1 unspent and 2 spent become 1 and 1; with none spent, the unspent count drops and may go
    // below zero.
    if (isOpenBorders(card)) {
        if (militaryActionsSpent > 0)
            --militaryActionsSpent;
        else
            --militaryActions;
    }
    return true;
}

int PlayerImage::GetPactIndex(const Military* card) const {
    for (size_t i = 0; i < pacts.size(); ++i) {
        // Compares the card object, not its identifier.
        if (pacts[i]->military == card)
            return (int)i;
    }
    return -1;
}

ConcludedPact* PlayerImage::GetOwnedPact() const {
    for (const auto& pact : pacts) {
        // A player can be a side of a pact without owning it; only the owner counts here, and the
        // first owned pact is returned.
        if (pact->owner.get() == player.get())
            return pact.get();
    }
    return nullptr;
}

bool PlayerImage::HasOpenBordersAgainst(const Player* other) const {
    ConcludedPact* pact = GetPact("OPEN_BORDERS_AGREEMENT");
    if (!pact || !other)
        return false;
    // The agreement works both ways, so whichever side this player is on, the other side is
    // compared. Only the first agreement in the list is looked at.
    if (pact->sideA.get() == player.get())
        return pact->sideB.get() == other;
    if (pact->sideB.get() == player.get())
        return pact->sideA.get() == other;
    return false;
}

bool PlayerImage::CanUseTradeRoutes() const {
    return tradeRoutesAllowed && HasPact("TRADE_ROUTES_AGREEMENT") && !tradeRoutesUsed;
}

bool PlayerImage::CanUseOrvandellForLibraries() const {
    // The check is crosswise: libraries need a worker in a theater, and the method below needs one
    // in a library for theaters.
    return HasOrvandell() && GetPeopleInTech(TT_THEATER) > 0;
}

bool PlayerImage::CanUseOrvandellForTheaters() const {
    return HasOrvandell() && GetPeopleInTech(TT_LIBRARY) > 0;
}

void PlayerImage::ReplaceWonder(Civil* old, Civil* replacement) {
    auto found = std::find(finishedWonders.begin(), finishedWonders.end(), old);
    if (found == finishedWonders.end())
        return;
    *found = replacement;
    // The separate pointer to a finished wonder has to follow the swap, or it would go on naming
    // the replaced card. An unknown old card has already returned without any change.
    if (pandroizedWonder == old)
        pandroizedWonder = replacement;
}

TechSlot* PlayerImage::GetMostExpensiveUrbanBuilding(int maxAge) {
    TechSlot* best = nullptr;
    for (TechSlot& slot : techSlots) {
        if (!slot.IsManned() || !slot.civil || !slot.civil->IsUrbanBuilding() || slot.civil->GetAge() > maxAge)
            continue;
        // The strict comparison keeps the first of several equally expensive buildings. The result
        // is null when no manned urban building is within maxAge.
        if (!best || slot.civil->GetBuildingCost() > best->civil->GetBuildingCost())
            best = &slot;
    }
    return best;
}

void PlayerImage::ResetUnitsMarkedToSacrificeAndUsedCards() {
    for (int type : kUnitTypes) {
        // Clears the marks on units and on hand cards together, so that a new selection starts
        // from nothing.
        for (int age = 0; age < kAges; ++age)
            GetSlot(type, age).markedWorkers = 0;
    }
    for (MilInHand& entry : militaryHand)
        entry.used = false;
}

bool PlayerImage::CanSacrificeCardForColonisation(const Military* card) const {
    if (!card)
        return false;
    // Bonus cards can always be sacrificed and do not count towards the limit; other cards need
    // the leader below.
    if (card->IsBonus())
        return true;
    if (!HasALeader("TRAVO_VOSKER"))
        return false;
    uint8_t marked = 0;
    for (const MilInHand& entry : militaryHand) {
        // Counts the non-bonus cards already marked as used. With none or one marked the answer is
        // yes, with two it is no.
        if (entry.military && !entry.military->IsBonus())
            marked = (uint8_t)(marked + (entry.used ? 1 : 0));
    }
    return marked <= 1;
}

bool PlayerImage::CanBuildOpponentsWonder(const Civil* wonder) const {
    // The only wonder accepted here is RED_CROSS, and only while opponentWonderBuilt is not set.
    return identifierIs(wonder, "RED_CROSS") && !opponentWonderBuilt;
}

int PlayerImage::CountTechnologiesByAge(int age) const {
    int count = 0;
    // Adds up three places where technologies lie: developed slots, special technologies and the
    // government. Workers do not matter.
    for (const TechSlot& slot : techSlots)
        count += slot.developed && slot.civil && slot.civil->GetAge() == age ? 1 : 0;
    for (const Civil* card : specialTechs)
        count += card && card->GetAge() == age ? 1 : 0;
    return count + (government && government->GetAge() == age ? 1 : 0);
}

int PlayerImage::CountUnitTypes() const {
    int count = 0;
    // Each type adds at most one, however many workers or ages it has: three infantry and one
    // cavalry give 2.
    for (int type : kUnitTypes)
        count += GetPeopleInTech(type) > 0 ? 1 : 0;
    return count;
}

int PlayerImage::CountSpecTechTypes() const {
    // The list may hold empty places, so its size would be too high; only non-null cards are
    // counted.
    return (int)std::count_if(specialTechs.begin(), specialTechs.end(), [](const Civil* card) { return card; });
}

} // namespace VURN
