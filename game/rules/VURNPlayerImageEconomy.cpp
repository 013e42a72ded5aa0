// Food and resource production, consumption and corruption: counted for
// the rating panels and applied at the end of the turn; the recount of the
// cached statistics; whether amounts can be paid or produced.
#include "VURNPlayerImage.h"

#include "BraskStringManager.h"
#include "VURNConcludedPact.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"
#include "VURNStrings.h"
#include "VURNTokenBankTables.h"

#include <algorithm>

namespace VURN {

using Rules::Is;

namespace {

int resourceValue(const Civil* c) { return c ? c->GetResources() : 0; }

// Viranda's bonus by hand variety: food from 2 kinds below 279 (3 from it
// on), resources from 3 kinds below 279 (2 from it on).
bool virandaFood(const PlayerImage& image) {
    return image.HasALeader("VIRANDA") && image.GetHandVariety() >= (Rules::Version() < 279 ? 2 : 3);
}
bool virandaResources(const PlayerImage& image) {
    return image.HasALeader("VIRANDA") && image.GetHandVariety() >= (Rules::Version() < 279 ? 3 : 2);
}

// False when the pact does not exist for this player as well as when the player sits on the other
// side, so callers need no null check of their own before using the pact.
bool pactSide(const PlayerImage& image, const char* identifier, bool sideA) {
    ConcludedPact* pact = image.GetPact(identifier);
    return pact && (sideA ? pact->sideA.get() : pact->sideB.get()) == image.GetPlayer();
}

// The wonder-pairs bonus of a session flag: value × finished wonders / 2.
int wonderPairsBonus(const PlayerImage& image, const char* flag) {
    if (!Rules::SessionFlag(flag))
        return 0;
    // The division comes first and drops an odd wonder: five finished wonders with a flag value of
    // 2 give 2 × 2 = 4, not 5.
    return ((int)image.finishedWonders.size() / 2) * Rules::SessionFlagInt(flag);
}

// Places up to n tokens from the bank on the slot; the tokens placed.
int placeTokens(PlayerImage& image, TechSlot& slot, int n) {
    // Limited by the bank and never negative: asking for 3 with 2 in the bank places 2, and an
    // empty bank places 0. What the slot gains the bank loses, so their sum stays the same.
    const int placed = std::max(0, std::min(n, image.blueBank));
    slot.blueTokens = (int8_t)(slot.blueTokens + placed);
    image.blueBank -= placed;
    return placed;
}

} // namespace

// Counts distinct kinds, not cards: a hand of kinds 2, 2 and 5 gives 2. Entries without a card get
// kind -1 and fall out, as does any kind that would not fit the eight flags.
int PlayerImage::GetHandVariety() const {
    bool seen[8] = {};
    int kinds = 0;
    for (const Brask::Ptr<CivInHand>& entry : civilHand) {
        const int kind = entry->civil ? (int)entry->civil->GetGeneralCivilCardType() : -1;
        if (kind >= 0 && kind < 8 && !seen[kind]) {
            seen[kind] = true;
            ++kinds;
        }
    }
    return kinds;
}

bool PlayerImage::HasRailroad() const {
    return HasAWonder("TRANSCONTINENTAL_RAILROAD") || HasAWonder("TRANSCONTINENTAL_RAILROAD_2");
}

// Depends on the yellow bank alone, through the same table that DoConsumption charges from, so the
// figure shown and the amount demanded agree.
int PlayerImage::GetCurrentConsumption() const { return TokenBankTables::GetConsumption(yellowBank); }

// ---- counts ---------------------------------------------------------------

int PlayerImage::CountFoodProduction(bool details) const {
    // The sum is built the same way with or without details; d only decides whether explanatory
    // lines are recorded, and is null when none are wanted.
    RatingDetails* d = DetailsFor(details);
    const bool machu = HasAWonder("MACHU_PICCHU");
    bool bonusGiven = false;
    Civil* farmColour = GetSlot(TT_FARM, 0).civil;
    int sum = 0;
    for (int age = kAges - 1; age >= 0; --age) {
        const TechSlot& slot = GetSlot(TT_FARM, age);
        if (!slot.developed || slot.workers <= 0)
            continue;
        // The wonder acts as one more worker on a single farm of age 0 or 1. As ages run
        // downwards, it goes to the age 1 farm if that is worked, otherwise to age 0. With 2
        // workers at a production of 2, the farm then counts 2 × 3 = 6.
        const bool bonus = machu && age <= 1 && !bonusGiven;
        bonusGiven = bonusGiven || bonus;
        const int value = slot.GetProduction() * (slot.workers + (bonus ? 1 : 0));
        sum += value;
        if (!d)
            continue;
        if (bonus)
            d->AddWithAgeAndCardColor(value, "det-food-farms-age-wonder", slot.workers, age,
                                      GetWonder("MACHU_PICCHU"), farmColour);
        else
            d->AddWithAgeAndCardColor(value, "det-food-farms-age", slot.workers, age, farmColour);
    }
    if (virandaFood(*this)) {
        sum += 1;
        if (d)
            d->Add(1, "det-food-viranda", leader, GetHandVariety());
    }
    if (pactSide(*this, "INTERNATIONAL_TRADE_AGREEMENT", false)) {
        sum += 1;
        if (d)
            d->Add(1, "det-food-pactB", GetPact("INTERNATIONAL_TRADE_AGREEMENT")->military);
    }
    // The helper already returns 0 without the flag or without a full pair, so this condition
    // mainly keeps the detail line, which names finishedWonders[0], from being written for an
    // empty list. DoHarvest adds the helper's result directly and reaches the same amount.
    if (const int extra = wonderPairsBonus(*this, "extraFoodFor2Wonders"); Rules::SessionFlag("extraFoodFor2Wonders") &&
                                                                          finishedWonders.size() >= 2) {
        sum += extra;
        if (d)
            d->AddWithCardColor(extra, "scenario-det-food-from-wonder-pairs", (int)finishedWonders.size() / 2,
                                finishedWonders[0]);
    }
    return sum;
}

// Potential output of the worked mines, regardless of how many tokens the bank still holds;
// DoProduction is where that limit applies.
int PlayerImage::CountMineResourceProduction(bool details) const {
    RatingDetails* d = DetailsFor(details);
    const bool railroad = HasRailroad();
    const bool machu = HasAWonder("MACHU_PICCHU");
    bool railroadGiven = false, machuGiven = false;
    Civil* mineColour = GetSlot(TT_MINE, 0).civil;
    int sum = 0;
    for (int age = kAges - 1; age >= 0; --age) {
        const TechSlot& slot = GetSlot(TT_MINE, age);
        if (!slot.developed || slot.workers <= 0)
            continue;
        // Each wonder gives one extra worker once. The railroad takes the highest worked mine of
        // any age, the other wonder the highest worked one of age 0 or 1, so both may land on the
        // same mine: 2 workers at a production of 1 then count 4.
        const bool r = railroad && !railroadGiven;
        const bool m = machu && age <= 1 && !machuGiven;
        railroadGiven = railroadGiven || r;
        machuGiven = machuGiven || m;
        const int value = slot.GetProduction() * (slot.workers + (r ? 1 : 0) + (m ? 1 : 0));
        sum += value;
        if (!d)
            continue;
        if (r && m)
            d->AddWithAgeAndCardColor(value, "det-res-mines-age-wonders", slot.workers, age,
                                      GetWonder("TRANSCONTINENTAL_RAILROAD"), GetWonder("MACHU_PICCHU"), mineColour);
        else if (r || m)
            d->AddWithAgeAndCardColor(value, "det-res-mines-age-wonder", slot.workers, age,
                                      GetWonder(r ? "TRANSCONTINENTAL_RAILROAD" : "MACHU_PICCHU"), mineColour);
        else
            d->AddWithAgeAndCardColor(value, "det-res-mines-age", slot.workers, age, mineColour);
    }
    return sum;
}

int PlayerImage::CountLabsResourceProduction(bool details) const {
    if (!HasALeader("PEMMO_PRUVEL"))
        return 0;
    int sum = 0;
    // Each person in a lab is worth the lab's age, so 2 people at age 2 and 1 at age 1 make 5, and
    // labs of age 0 add nothing.
    for (int age = kAges - 1; age >= 0; --age)
        sum += GetSlot(TT_LAB, age).GetNPeople(UCM_ALL) * age;
    if (RatingDetails* d = DetailsFor(details))
        d->AddWithCardColor(sum, "det-res-labs-with", leader, GetSlot(TT_LAB, 0).civil);
    return sum;
}

// Must be kept in step with DoProduction, which applies the same sources to the tokens. Here every
// source is simply added up, so the result is what the player would produce with enough tokens in
// the bank.
int PlayerImage::CountResourceProduction(bool details) const {
    RatingDetails* d = DetailsFor(details);
    int r = CountMineResourceProduction(details) + CountLabsResourceProduction(details);
    const int age = Rules::CurrentAge();
    if (Civil* roads = GetWonder("ROMAN_ROADS"); roads && age < 2) {
        r += 1;
        if (d)
            d->AddWithAge(1, "det-res-wonder-age", roads, age);
    }
    if (const int v = resourceValue(leader); v != 0) {
        r += v;
        if (d)
            d->Add(v, "det-res-leader", leader);
    }
    if (const int v = resourceValue(government); v != 0) {
        r += v;
        if (d)
            d->Add(v, "det-res-card", government);
    }
    if (virandaResources(*this)) {
        r += 1;
        if (d)
            d->Add(1, "det-res-viranda", leader, GetHandVariety());
    }
    if (HasAWonder("SUEZ")) {
        // With three colonies this is 4 below version 272 and 3 from it on. The detail line is
        // given the number of colonies separately, as the amount may differ from it.
        const int amount = (int)colonies.size() + (Rules::Version() < 272 ? 1 : 0);
        r += amount;
        if (d && amount > 0)
            d->Add(amount, "det-res-wonder-colonies", Rules::CivilCard("SUEZ"), (int)colonies.size());
    }
    if (ConcludedPact* pact = GetPact("ACCEPTANCE_OF_SUPREMACY")) {
        // The pact moves one resource between its sides: side B loses what side A gains. This is
        // the step that can push the total below zero.
        if (pact->sideB.get() == GetPlayer()) {
            r -= 1;
            if (d)
                d->Add(-1, "det-res-pactB", pact->military);
        }
        if (pact->sideA.get() == GetPlayer()) {
            r += 1;
            if (d)
                d->Add(1, "det-res-pactA", pact->military);
        }
    }
    if (pactSide(*this, "INTERNATIONAL_TRADE_AGREEMENT", true)) {
        r += 1;
        if (d)
            d->Add(1, "det-res-pactA", GetPact("INTERNATIONAL_TRADE_AGREEMENT")->military);
    }
    if (Rules::SessionFlag("extraRockFor2Wonders") && finishedWonders.size() >= 2) {
        const int extra = wonderPairsBonus(*this, "extraRockFor2Wonders");
        r += extra;
        if (d)
            d->AddWithCardColor(extra, "scenario-det-rock-from-wonder-pairs", (int)finishedWonders.size() / 2,
                                finishedWonders[0]);
    }
    // The note is recorded while the total is still negative, since the clamp below hides the
    // deficit from the caller.
    if (r < 0 && d)
        d->AddText("det-res-neg");
    return std::max(r, 0);
}

Brask::String PlayerImage::GetFoodProductionDetails() {
    // The scope has to be open before the count runs, because the lines which the count records
    // are read back from it afterwards. The returned sum is not needed here.
    RatingDetailsScope scope(*this);
    CountFoodProduction(true);
    Brask::String text = scope.Get().BuildText("det-food-none");
    if (const int c = GetCurrentConsumption(); c > 0) {
        // Without a string manager the bare key is appended instead of the translated message.
        Brask::StringManager* texts = GS();
        text.Append("<br />");
        text.Append(texts ? texts->Msg("det-food-consumption", GetBonusUncolored(-c))
                          : Brask::String("det-food-consumption"));
    }
    return text;
}

Brask::String PlayerImage::GetResourcesProductionDetails() {
    RatingDetailsScope scope(*this);
    CountResourceProduction(true);
    return scope.Get().BuildText("det-res-none");
}

// ---- the end-of-turn economy ------------------------------------------------

int PlayerImage::DoHarvest() {
    const bool machu = HasAWonder("MACHU_PICCHU");
    bool bonusGiven = false;
    int gained = 0;
    for (int age = kAges - 1; age >= 0; --age) {
        TechSlot& slot = GetSlot(TT_FARM, age);
        if (!slot.developed)
            continue;
        int n = slot.workers;
        if (machu && !bonusGiven && age <= 1 && slot.workers != 0) {
            n += 1;
            bonusGiven = true;
        }
        // Only tokens really placed count as food gained, each worth the farm's production.
        gained += placeTokens(*this, slot, n) * slot.GetProduction();
    }
    // These bonuses belong to no particular farm. They are gathered here and gained after the
    // farms have taken their tokens, so they can use only what is left in the bank.
    int extra = (virandaFood(*this) ? 1 : 0) + (pactSide(*this, "INTERNATIONAL_TRADE_AGREEMENT", false) ? 1 : 0) +
                wonderPairsBonus(*this, "extraFoodFor2Wonders");
    if (extra > 0 && blueBank > 0) {
        // Kept as the rules have it: two extra food with fewer than two
        // tokens left count 2 only when the age-I farm is in play.
        if (extra == 2 && blueBank < 2)
            extra = GetSlot(TT_FARM, 1).developed ? 2 : 1;
        gained += GainFood(extra);
    }
    return gained;
}

// Takes as much food as there is and keeps the rest as the shortfall: a demand of 4 with 3 paid
// leaves 1. The shortfall is overwritten on every call, and set to 0 when all is paid.
int PlayerImage::DoConsumption() {
    const int c = TokenBankTables::GetConsumption(yellowBank);
    const int paid = PayFood(c);
    consumptionShortfall = c - paid;
    return paid;
}

int PlayerImage::DoProduction() {
    const bool pruvel = HasALeader("PEMMO_PRUVEL");
    const bool railroad = HasRailroad();
    const bool machu = HasAWonder("MACHU_PICCHU");
    bool railroadGiven = false, machuGiven = false;
    int lost = 0, gained = 0;
    auto produce = [&](TechSlot& slot, int n, int value) {
        // The loss has to be worked out before placeTokens lowers the bank. With n = 3, a value of
        // 2 and 1 token left, 4 resources are lost and 2 gained.
        if (n > blueBank)
            lost += (n - std::max(blueBank, 0)) * value;
        gained += placeTokens(*this, slot, n) * value;
    };
    for (int age = kAges - 1; age >= 0; --age) {
        TechSlot& mine = GetSlot(TT_MINE, age);
        if (mine.developed) {
            int n = mine.workers;
            if (railroad && !railroadGiven && mine.workers > 0) {
                n += 1;
                railroadGiven = true;
            }
            if (machu && !machuGiven && age <= 1 && n != 0) {
                n += 1;
                machuGiven = true;
            }
            produce(mine, n, mine.GetProduction());
        }
        // The lab one age higher follows each mine, so a mine of age 1 takes its tokens before a
        // lab of age 2. That order decides who goes short when the bank runs out. Labs of age 0
        // are never reached, and would be worth nothing.
        if (pruvel && age < kAges - 1) {
            TechSlot& lab = GetSlot(TT_LAB, age + 1);
            if (lab.developed)
                produce(lab, lab.workers, age + 1);
        }
    }
    const int version = Rules::Version();
    int extra = (HasAWonder("ROMAN_ROADS") && Rules::CurrentAge() < 2) ? 1 : 0;
    // From here on the bonuses and losses are netted into one number, so that a loss through the
    // pact is first covered by the other extras before anything is paid.
    extra += resourceValue(leader) + resourceValue(government);
    extra += virandaResources(*this) ? 1 : 0;
    // The real production keeps the extra resource of "SUEZ" two versions
    // longer than the count does.
    if (HasAWonder("SUEZ"))
        extra += (int)colonies.size() + (version < 274 ? 1 : 0);
    if (ConcludedPact* pact = GetPact("ACCEPTANCE_OF_SUPREMACY")) {
        extra -= pact->sideB.get() == GetPlayer() ? 1 : 0;
        extra += pact->sideA.get() == GetPlayer() ? 1 : 0;
    }
    extra += pactSide(*this, "INTERNATIONAL_TRADE_AGREEMENT", true) ? 1 : 0;
    extra += wonderPairsBonus(*this, "extraRockFor2Wonders");
    if (extra <= 0) {
        // A loss is first set against the production the bank could not hold.
        const int loss = -extra;
        // Only the part of the loss beyond the unplaced production is paid from stock. A net loss
        // of 1 costs nothing if 4 resources found no token, but takes 1 when everything fitted.
        if (loss > lost)
            gained -= PayResources(loss - lost);
    } else if (version < 258) {
        // Older rules repeated the whole gain once per extra resource.
        for (int i = 0; i < extra; ++i)
            gained += GainResources(extra);
    } else {
        gained += GainResources(extra);
    }
    // Adds the net result, so resources paid back above have already been deducted from the
    // running total.
    totalProducedResources += gained;
    return gained;
}

// Corruption is read from the blue bank, so its size depends on the tokens out at the moment of
// the call; calling it before or after DoProduction can give different results.
int PlayerImage::DoCorruption() {
    const int k = TokenBankTables::GetCorruption(blueBank);
    const int paid = PayResources(k);
    resourcesLostToCorruption = paid;
    // Food covers what the resources could not: a corruption of 4 with 3 resources paid takes up
    // to 1 food. With enough resources the food loss is reset to 0.
    foodLostToCorruption = k > paid ? PayFood(k - paid) : 0;
    // Only the resource part is deducted, as this total does not include food.
    totalProducedResources -= paid;
    return paid + foodLostToCorruption;
}

// Value in food, not number of tokens: 3 tokens on a farm with a production of 2 count 6.
int PlayerImage::CountFood() const {
    int sum = 0;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(TT_FARM, age);
        if (slot.developed)
            sum += slot.blueTokens * slot.GetProduction();
    }
    return sum;
}

int PlayerImage::CountResources() const {
    int sum = 0;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& mine = GetSlot(TT_MINE, age);
        if (mine.developed)
            sum += mine.blueTokens * mine.GetProduction();
        const TechSlot& lab = GetSlot(TT_LAB, age);
        // Tokens on a lab are worth its age, the same value DoProduction places them at. The
        // leader is not asked for here, so tokens already on a lab keep counting without
        // PEMMO_PRUVEL.
        if (lab.developed)
            sum += lab.blueTokens * age;
    }
    return sum;
}

// Refreshes the cached figures from the current state; both parameters are ignored. The payability
// checks below read the cached food and resources rather than the tokens, so they are only as
// current as these fields.
void PlayerImage::RecountStats(bool, bool) {
    recountCount += 1;
    scienceRating = CountScienceRating(false);
    cultureRating = CountCultureRating(false);
    strengthRating = CountStrengthRating(false, UCM_ALL);
    explorationBonus = CountExplorationBonus();
    // The raw count can leave the range on either side; the stored value is held between 0 and 8.
    happyFaces = std::clamp(CountHappinesUntrimmed(false), 0, 8);
    food = CountFood();
    resources = CountResources();
    foodProduction = CountFoodProduction(false);
    resourceProduction = CountResourceProduction(false);
}

// ---- payability -------------------------------------------------------------

bool PlayerImage::CanUseTradeRoutesAsFood() const {
    return CanUseTradeRoutes() && pactSide(*this, "TRADE_ROUTES_AGREEMENT", false) && resources >= 1;
}

bool PlayerImage::CanUseTradeRoutesAsRes() const {
    return CanUseTradeRoutes() && pactSide(*this, "TRADE_ROUTES_AGREEMENT", true) && food >= 1;
}

// Resources reserved for a kind of card: military ones help with units, urban ones with urban
// buildings and wonders. Any other card, or none, gets no help.
int PlayerImage::ExtraResourcesFor(Civil* card) const {
    if (!card)
        return 0;
    if (card->IsUnit())
        return militaryResources;
    if (card->IsUrbanBuilding() || card->IsWonder())
        return urbanResources;
    return 0;
}

// The exchange covers one missing unit at most: with 4 food and 1 resource a cost of 5 can be
// paid, a cost of 6 cannot.
bool PlayerImage::CanPayFood(int n) const { return food >= n || (CanUseTradeRoutesAsFood() && food >= n - 1); }

bool PlayerImage::CanPayResources(int n, Civil* card) const {
    const int x = resources + ExtraResourcesFor(card);
    return x >= n || (CanUseTradeRoutesAsRes() && x >= n - 1);
}

bool PlayerImage::CanPayFoodAndResources(int f, int r, Civil* card, bool tradeRouteOnly) const {
    const int x = resources + ExtraResourcesFor(card);
    // With tradeRouteOnly set, being able to pay directly is not enough; the answer then tells
    // whether the payment works with an exchange.
    if (!tradeRouteOnly && food >= f && x >= r)
        return true;
    // The exchanged resource comes on top of the resource cost, hence the strict comparison: a
    // cost of 3 food and 2 resources can be met with 2 food and 3 resources. It must also come
    // from the general stock, so the reserved resources alone do not suffice.
    if (CanUseTradeRoutesAsFood() && resources >= 1 && food >= f - 1 && x > r)
        return true;
    // The mirror case gives one food beyond the food cost: the same 3 and 2 can be met with 4 food
    // and 1 resource.
    return CanUseTradeRoutesAsRes() && food >= 1 && food > f && x >= r - 1;
}

int PlayerImage::GetWonderBuildingCost(int n, Civil* actionCard) const {
    if (!wonderUnderConstruction)
        return 0;
    const std::vector<int32_t>& stages = wonderUnderConstruction->GetWonderCosts();
    int cost = 0;
    // Adds up the next n stages and stops at the last one, so asking for more than remain costs no
    // more. With stages 3, 2 and 1, one of them built and n = 2, the cost is 2 + 1 = 3.
    for (int i = wonderStagesBuilt; i < wonderStagesBuilt + n && i < (int)stages.size(); ++i)
        cost += stages[(size_t)std::max(i, 0)];
    // The discount needs an action card and a wonder paid in resources; the silk road takes off
    // one more only together with the card. The cost of 3 above with an effect of 1 and the silk
    // road becomes 1, and it never drops below 0.
    if (actionCard && !wonderUnderConstruction->IsWonderBuiltUsingFood())
        cost = std::max(0, cost - actionCard->GetGenericEffect(0) - (HasWorkingSilkRoad() ? 1 : 0));
    return cost;
}

bool PlayerImage::CanPayForWonder(Civil* wonder, int n, Civil* actionCard) const {
    // The cost is that of the wonder under construction; the wonder passed in only decides whether
    // it is due in food or in resources.
    const int cost = GetWonderBuildingCost(n, actionCard);
    if (wonder && wonder->IsWonderBuiltUsingFood())
        return CanPayFood(cost);
    return CanPayResources(cost, wonderUnderConstruction);
}

int PlayerImage::GetFoodShortage(int n) const { return std::max(0, n - food); }

int PlayerImage::GetResourcesShortage(int n, Civil* card) const {
    // Reserved resources are counted before the stock: a cost of 6 with 1 reserved and 3 in stock
    // leaves 2 missing. A possible trade route exchange is not considered.
    return std::max(0, n - ExtraResourcesFor(card) - resources);
}

// Finds out by trying: the gains are really carried out and then rolled back, which is why this
// method is not const. Nothing may return between storing and restoring, or the trial gains would
// stay.
bool PlayerImage::CanProduceFoodAndRes(int f, int r) {
    StoreResourcesAndFood();
    const int resourcesGained = GainResources(r);
    // The food is tried on top of the resources gained just before, so the answer holds for both
    // together and not for each alone.
    const int foodGained = GainFood(f);
    RestoreResourcesAndFood();
    // A partial gain counts as failure. Negative requests are compared as 0, so they ask for
    // nothing.
    return resourcesGained == std::max(r, 0) && foodGained == std::max(f, 0);
}

} // namespace VURN
