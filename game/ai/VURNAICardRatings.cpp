// The per-card helpers of the potential-gains estimate: taking
// probabilities, the bookkeeping of candidate weights, which technologies
// are worth a look, and what a technology, building, upgrade, wonder,
// colony or tactic would add to a civilisation.
#include "VURNAIPotentialGains.h"
#include "VURNAISeats.h"

#include "VURNAI.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBankTables.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;

// The per-age counts of a production or urban building type in a record
// (farms, mines, labs, temples, libraries, theaters, arenas follow each
// other); null for any other type.
float* countsOfType(Ratings& record, int type) {
    // The range test relies on these building types being numbered without gaps from TT_FARM to
    // TT_ARENA.
    if (type < CivilConsts::TT_FARM || type > CivilConsts::TT_ARENA)
        return nullptr;
    // Every type owns four neighbouring floats, one per age, so callers must check an age with
    // validAge before using it as an index.
    return &record[Ratings::kFarmsByAge + 4 * type];
}

bool validAge(int age) { return age >= 0 && age < PlayerImage::kAges; }

// An identifier check that the first byte settles for almost every card.
bool idIs(const Brask::String& id, const char* name) { return id.c_str()[0] == name[0] && id == name; }

bool labOrLibrary(const Civil* card) { return card && (card->IsLab() || card->IsLibrary()); }

// A tactic whose armies grow stronger with the age of their units.
bool perAgeTactic(const Military* tactic) { return tactic->GetGenericEffect(1) < 0; }

// The values a colony card brings, as a record.
Ratings colonyValues(const Military* colony) {
    // Lasting values and instant gains go into the same record. The colony count is not set here;
    // callers fill it in, as a sure card counts 1 and a possible draw counts its probability.
    Ratings r;
    r.otherStrength() = (float)colony->GetStrength();
    r.happyFaces() = (float)colony->GetSmiles();
    r.yellowTokens() = (float)colony->GetYellowTokens();
    r.blueTokens() = (float)colony->GetBlueTokens();
    r.civilActions() = (float)colony->GetCivilActions();
    r.militaryActions() = (float)colony->GetMilitaryActions();
    r.freeWorkers() = (float)colony->GetInstantPopulation();
    r.culturePoints() = (float)colony->GetInstantCulture();
    r.resources() = (float)colony->GetInstantResources();
    r.food() = (float)colony->GetInstantFood();
    r.sciencePoints() = (float)colony->GetInstantScience();
    return r;
}

} // namespace

void AI::TreeNode::RegisterCardTakingProbability(CardWeights& candidates, Civil* card, float p) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // values.
    if (!card || !(p > 0.0f))
        return;
    auto [entry, inserted] = candidates.try_emplace(card, p);
    if (inserted)
        return;
    entry->second += p;
    if (entry->second > 1.0f && !card->IsAction())
        entry->second = 1.0f;
}

// Gathers what the probability formulas need from the running session: the other seats' images and
// the rule flags. Without a session the defaults are returned. With a null player no seat is taken
// as the own one, so every seat with an image counts as a rival.
AI::TreeNode::TakingOdds AI::TreeNode::ReadTakingOdds(const PlayerImage* player) {
    TakingOdds odds;
    GameSession* session = GetVURNGameSession();
    if (!session)
        return odds;
    const Player* own = player ? player->GetPlayer() : nullptr;
    // The second condition keeps the writes inside the fixed array of kSeats entries.
    for (int i = 0; i < session->GetPlayersCount() && odds.otherCount < kSeats; ++i) {
        Player* seat = SeatAt(*session, i);
        if (!seat || seat == own || !seat->GetPlayerImage())
            continue;
        odds.others[(size_t)odds.otherCount++] = seat->GetPlayerImage();
    }
    const auto* config = session->GetSessionConfig();
    odds.mixedForMany = config && config->cardSet == GameSession::CS_MIX && session->GetPlayersCount() > 2;
    odds.allWonders = session->HasFlag("allWonders");
    odds.allLeaders = session->HasFlag("allLeaders");
    return odds;
}

// Reads the session anew on every call. When rating many cards for the same player, call
// ReadTakingOdds once and use the overload that takes the odds.
float AI::TreeNode::GetWonderTakingProbability(Civil* wonder, PlayerImage* player, float horizon, bool future,
                                               int wondersToCome) const {
    return GetWonderTakingProbability(ReadTakingOdds(player), wonder, player, horizon, future, wondersToCome);
}

float AI::TreeNode::GetLeaderTakingProbability(Civil* leader, PlayerImage* player, bool future,
                                               int leadersToCome) const {
    return GetLeaderTakingProbability(ReadTakingOdds(player), leader, player, future, leadersToCome);
}

// Estimates the chance that the player takes this wonder, at most a quarter. Say 4 wonders are to
// come and two rivals have none finished or under way: e = 4 - 1 - 1 = 2. With a taking cost of 2
// and 4 civil actions, b = 0.25, the base is 2.5, and p = 0.25 * (1 - 1 / 6.25) = 0.21.
float AI::TreeNode::GetWonderTakingProbability(const TakingOdds& odds, Civil* wonder, PlayerImage* player,
                                               float horizon, bool future, int wondersToCome) {
    if (!wonder || !player)
        return 0.0f;
    float n = (float)wondersToCome;
    // For a future age the caller's count is replaced by a fixed one: 4, or 5 with mixed cards and
    // more than two players, or 8 when all wonders are in play.
    if (future) {
        n = odds.mixedForMany ? 5.0f : 4.0f;
        if (odds.allWonders)
            n = 8.0f;
    }
    // Every rival that builds no wonder now is likely to take one first.
    float e = n;
    for (int i = 0; i < odds.otherCount; ++i) {
        const PlayerImage& other = *odds.others[(size_t)i];
        // A rival's appetite drops by a tenth per finished wonder, so one with three of them
        // lowers e by 0.7 instead of 1.
        if (!other.HasUnfinishedWonder())
            e -= 1.0f - 0.1f * (float)other.finishedWonders.size();
    }
    // Keeps the exponent from reaching zero or below while n is positive, so many rivals shrink
    // the chance without making it negative.
    e = std::max(e, n / 10.0f);
    const int total = player->GetCivilActionsTotal();
    // The share of the player's civil actions that the card costs beyond the first. At 1, which is
    // also used when there are no actions, the base below becomes 1 and the probability 0.
    float b = total > 0 ? (float)(player->GetCivilTakingCost(wonder, 0) - 1) / (float)total : 1.0f;
    b = std::min(b, 1.0f);
    float p = 0.25f * (1.0f - 1.0f / std::pow(3.0f - 2.0f * b, e));
    // A wonder in progress has to be finished first. With a horizon of 10 rounds the chance is
    // scaled by 7.5 / 10 = 0.75, and at 2.5 rounds or fewer it drops to 0. For a future age it
    // only loses a tenth.
    if (player->HasUnfinishedWonder()) {
        if (future)
            p *= 0.9f;
        else
            p *= horizon > 0.0f ? std::min(1.0f, std::max(0.0f, (horizon - 2.5f) / horizon)) : 0.0f;
    }
    return p;
}

// Spreads the chance evenly over the leaders to come and lowers it by the rivals who could still
// want one. With 6 leaders and 2 such rivals it is 1/6 * (1 - 2/6) * 0.8, about 0.09.
float AI::TreeNode::GetLeaderTakingProbability(const TakingOdds& odds, Civil* leader, PlayerImage* player,
                                               bool future, int leadersToCome) {
    if (!leader || !player)
        return 0.0f;
    // At least one leader is assumed, because n is a divisor below.
    float n = (float)std::max(leadersToCome, 1);
    if (future) {
        n = odds.mixedForMany ? 7.0f : 6.0f;
        if (odds.allLeaders)
            n = 12.0f;
    }
    float r = 0.0f;
    // A rival that already had a leader of this age is no competition for this card.
    for (int i = 0; i < odds.otherCount; ++i)
        if (!odds.others[(size_t)i]->HadLeaderFromSameAge(leader))
            r += 1.0f;
    // The floor of 0.2 matters when rivals are as many as the leaders or more, where 1 - r / n
    // would reach zero or turn negative.
    return (1.0f / n) * std::max(1.0f - r / n, 0.2f) * 0.8f;
}

// Returns true when the technology should be left out. With future set, the checks on what the
// player already owns or holds are skipped, and the tests on the preceding age still apply.
bool AI::TreeNode::ExcludeTechFromEvaluation(bool future, PlayerImage* player, Civil* tech) {
    if (!tech || !player)
        return true;
    if (!future) {
        if (tech->IsGovernment()) {
            // A government of the same or a later age makes this one pointless, whether it is in
            // play or, as checked next, waiting in the hand.
            if (player->government && player->government->GetAge() >= tech->GetAge())
                return true;
            for (const Brask::Ptr<CivInHand>& entry : player->civilHand)
                if (entry->civil && entry->civil->IsGovernment() && entry->civil->GetAge() >= tech->GetAge())
                    return true;
        }
        if (player->HasDevelopedTech(tech) || player->HasCivilInHand(tech))
            return true;
    }
    // Early technologies stay worth a look whatever the player has.
    if (tech->GetAge() <= 1)
        return false;
    // From age 2 on, a card is left out when its direct predecessor is developed. With the age 1
    // mine in play the age 2 mine is excluded, while the age 3 mine stays unless the age 2 one is
    // developed as well.
    if (tech->IsBuildable()) {
        const int below = tech->GetAge() - 1;
        return tech->GetTechType() < PlayerImage::kTechTypes && validAge(below) &&
               player->GetSlot(tech->GetTechType(), below).developed;
    }
    if (tech->IsSpecTech()) {
        // The same rule for special technologies, where the player holds one card per kind; the
        // type is checked against the four places before it is used as an index.
        const int type = tech->GetSpecTechType();
        const Civil* own = type >= 0 && type < 4 ? player->specialTechs[(size_t)type] : nullptr;
        return own && own->GetAge() == tech->GetAge() - 1;
    }
    return false;
}

// A quick filter for the strength estimate. Action cards always pass, and leaders whose strength
// is not a printed value have to be named in the list below, so a new leader of that sort must be
// added there.
bool AI::TreeNode::CanCivilIncreaseStrength(const Civil* card) {
    if (!card)
        return false;
    if (card->IsAction() || card->GetStrength() > 0 || idIs(card->GetIdentifier(), "GREAT_WALL"))
        return true;
    if (!card->IsLeader())
        return false;
    static const char* const kStrongLeaders[] = {"DEMARION_THE_GREAT", "PANDRO",       "WELMAR_TEMRIC",
                                                 "BRANNOC_MOLVEDARI",  "SAVETTE_OF_VELLOR", "ORVEL_HALDECK",
                                                 "LUSANE_LUDRAN",      "VILANNE_PENTROSA"};
    for (const char* id : kStrongLeaders)
        if (idIs(card->GetIdentifier(), id))
            return true;
    // This leader is matched by its original identifier, unlike the ones in the list above.
    return card->GetOriginalIdentifier() == "ROSTAVEL_MORTHALEN";
}

bool AI::TreeNode::CanCivilIncreaseCulture(const Civil* card) {
    if (!card)
        return false;
    // Wonders and leaders of age 3 pass even with no printed culture, and action cards pass
    // without a look at their effect.
    return card->IsAction() || card->GetCulture() > 0 || ((card->IsWonder() || card->IsLeader()) && card->GetAge() == 3);
}

// Rates replacing one card by another as the difference of their values, including the action
// spent. Without an old card the new one counts in full, which is how a fresh building is rated.
AI::TreeNode::Ratings AI::TreeNode::GetRatingOfUpgradingTech(Civil* newTech, Civil* oldTech, float uskavelWeight) {
    Ratings r;
    if (!newTech)
        return r;
    // Reads the same getter from both cards, so a technology giving 3 resources over one giving 2
    // counts as 1.
    auto diff = [&](int (Civil::*value)() const) {
        return (float)((newTech->*value)() - (oldTech ? (oldTech->*value)() : 0));
    };
    r.resourceProduction() = diff(&Civil::GetResources);
    r.foodProduction() = diff(&Civil::GetFood);
    r.scienceRating() = diff(&Civil::GetScience);
    r.cultureRating() = diff(&Civil::GetCulture);
    r.militaryActions() = diff(&Civil::GetMilitaryActions);
    r.exploration() = diff(&Civil::GetExplore);
    r.civilActions() = diff(&Civil::GetCivilActions);
    // Unhappy faces are subtracted from the happy ones, so a replacement that merely removes
    // unhappiness counts as a gain.
    r.happyFaces() = diff(&Civil::GetSmiles) - diff(&Civil::GetUnhappy);
    const float strength = diff(&Civil::GetStrength);
    const int newAge = newTech->GetAge();
    // Without an old card the age is -1, which validAge rejects, so nothing is taken off the
    // per-age counts below.
    const int oldAge = oldTech ? oldTech->GetAge() : -1;
    if (newTech->IsUnit()) {
        r.unitStrength() = strength;
        // Air forces have a counter of their own and stay out of the per-age unit counts, which
        // the tactic rating uses to form armies.
        if (newTech->IsAirForce()) {
            r.airForces() = 1.0f;
        } else {
            if (validAge(newAge))
                r.unitsByAge()[newAge] = 1.0f;
            if (validAge(oldAge))
                r.unitsByAge()[oldAge] = -1.0f;
        }
    } else {
        r.otherStrength() = strength;
    }
    // An upgrade moves one building from the old age to the new one, so the total over the ages
    // stays the same.
    if (float* counts = newTech->IsAnyBuilding() ? countsOfType(r, newTech->GetTechType()) : nullptr) {
        if (validAge(newAge))
            counts[newAge] = 1.0f;
        if (validAge(oldAge))
            counts[oldAge] = -1.0f;
    }
    // Building or upgrading is charged as one action: a military one for units, a civil one for
    // everything else.
    if (newTech->IsUnit())
        r.militaryActionsSpent() = 1.0f;
    else
        r.civilActionsSpent() = 1.0f;
    // The weight stands for how likely the effect applies. At 0.5, a lab or library costs half a
    // civil action and brings one extra culture point.
    if (labOrLibrary(newTech)) {
        r.civilActionsSpent() -= uskavelWeight;
        r.culturePoints() += 2.0f * uskavelWeight;
    }
    if (newTech->IsSpecTech() && newTech->GetSpecTechType() == CivilConsts::STT_CONSTRUCTION) {
        // Counts the ages gained. Going from age 1 to age 2 gives 1, that is 0.5 resources and
        // 0.05 civil actions; without an old card the count starts at 0.
        const float ages = (float)(newAge - (oldTech ? oldAge : 0));
        r.resourceProduction() += 0.5f * ages;
        r.civilActions() += 0.05f * ages;
    }
    return r;
}

// Adds the expected gains, resource cost and workers of putting up new buildings of this
// technology. p is the chance to have the card and room the number of buildings expected.
void AI::TreeNode::UpdateRatingOfBuilding(PlayerImage* player, int age, Civil* tech, float p, float room,
                                          Ratings& gains, float& need, float& workers, float uskavelWeight) {
    if (!player || !tech)
        return;
    // Older technologies are worth less: 1 for the current age, a quarter
    // less per age behind.
    const float w = p * (float)(tech->GetAge() - age + 4) * 0.25f;
    // Passing no old technology makes the full values count, as the building is new.
    Ratings built = GetRatingOfUpgradingTech(tech, nullptr, uskavelWeight);
    built.Multiply(w * room);
    gains.Add(built);
    // Example: p = 0.8 and a card two ages behind give w = 0.4. With room for 2 buildings at a
    // cost of 5, need grows by 4 and workers by 0.8.
    const float cost = (float)player->GetBuildingCost(tech) - (labOrLibrary(tech) ? uskavelWeight : 0.0f);
    need += w * room * cost;
    workers += room * w;
}

// Adds the expected gains and cost of upgrading older units or buildings to this technology,
// looking at every earlier age of the same type. The current record is only read, so the same
// buildings can be offered to several technologies.
void AI::TreeNode::UpdateRatingOfUpgrade(PlayerImage* player, Ratings& current, Civil* tech, float p,
                                         Ratings& gains, float& need, float uskavelWeight) {
    if (!player || !tech || tech->IsAirForce() || !tech->IsBuildable())
        return;
    const int type = tech->GetTechType();
    if (type < 0 || type >= PlayerImage::kTechTypes)
        return;
    // Stops below the card's own age, since only older cards can be upgraded to it.
    for (int a = 0; a < std::min(tech->GetAge(), PlayerImage::kAges); ++a) {
        const TechSlot& slot = player->GetSlot(type, a);
        float n = 0.0f;
        if (tech->IsUnit()) {
            // Units are limited both by what the record expects and by the people really standing
            // on the card; buildings go by the record alone.
            const int workers = slot.GetNPeople(UCM_ALL);
            if (slot.developed && workers >= 1)
                n = std::min(current.unitsByAge()[a], (float)workers);
        } else if (const float* counts = countsOfType(current, type)) {
            n = counts[a];
        }
        // Also passes over ages for which there is no card to compare with or to take an upgrade
        // cost from.
        if (n <= 0.0f || !slot.civil)
            continue;
        // More than three of one kind are rarely all upgraded.
        n = std::min(n, 3.0f);
        Civil* old = slot.civil;
        Ratings upgrade = GetRatingOfUpgradingTech(tech, old, uskavelWeight);
        upgrade.Multiply(n * p);
        gains.Add(upgrade);
        const float cost =
            (float)player->GetUpgradeTechCost(old, tech, nullptr) - (labOrLibrary(tech) ? uskavelWeight : 0.0f);
        // Two upgrades at a chance of 0.5 and a cost of 3 add 3 resources to the need.
        need += n * p * cost;
    }
}

// The chance that the player has an urban technology of this type from minAge on. One already
// developed makes it certain; otherwise the weights of fitting candidates are added up, so 0.3 and
// 0.5 give 0.8, with 1 as the limit.
float AI::TreeNode::GetPstOfUrbanTechOfMinLevel(PlayerImage* player, CardWeights& candidates,
                                                CivilConsts::TechType type, int minAge) {
    if (!player || type < 0 || type >= PlayerImage::kTechTypes)
        return 0.0f;
    for (int a = std::max(minAge, 0); a < PlayerImage::kAges; ++a)
        if (player->GetSlot(type, a).developed)
            return 1.0f;
    float sum = 0.0f;
    for (const auto& [card, weight] : candidates)
        if (card->IsUrbanBuilding() && card->GetTechType() == type && card->GetAge() >= minAge)
            sum += weight;
    return std::min(sum, 1.0f);
}

// Rates a wonder by its printed values, then adds an estimate for effects that the values do not
// show. whenBuilt tells whether the completion itself is rated, and one-time gains that depend on
// it are added only then.
AI::TreeNode::Ratings AI::TreeNode::GetRatingOfWonder(PlayerImage* player, Civil* wonder, int age,
                                                      const std::vector<Military*>& militaryList,
                                                      int militaryActions, float tossiverno2Weight, bool whenBuilt) {
    Ratings r;
    if (!player || !wonder)
        return r;
    r.resourceProduction() = (float)wonder->GetResources();
    r.foodProduction() = (float)wonder->GetFood();
    r.scienceRating() = (float)wonder->GetScience();
    r.cultureRating() = (float)wonder->GetCulture();
    r.otherStrength() = (float)wonder->GetStrength();
    r.militaryActions() = (float)wonder->GetMilitaryActions();
    r.exploration() = (float)wonder->GetExplore();
    r.civilActions() = (float)wonder->GetCivilActions();
    r.happyFaces() = (float)(wonder->GetSmiles() - wonder->GetUnhappy());
    r.blueTokens() = (float)wonder->GetBlueTokens();
    r.yellowTokens() = (float)wonder->GetYellowTokens();
    if (whenBuilt)
        r.resources() += tossiverno2Weight;
    // A completed age 3 wonder is worth its instant culture on top of the printed values, and the
    // list of special effects below is not consulted for it.
    if (whenBuilt && wonder->GetAge() == 3) {
        r.culturePoints() += (float)player->AddFinishedWonderInstantEffects(nullptr, wonder, false);
        if (wonder->GetIdentifier() == "UNITED_NATIONS")
            r.culturePoints() += 4.0f;
        return r;
    }
    // The first three names below are compared with the original identifier, the others with the
    // current one.
    const Brask::String& id = wonder->GetIdentifier();
    const Brask::String base = wonder->GetOriginalIdentifier();
    if (idIs(base, "TRANSCONTINENTAL_RAILROAD")) {
        // The production of one worker in the best mine is counted a second time.
        const int best = player->GetBestTechLevel(CivilConsts::TT_MINE);
        r.resourceProduction() += (float)player->GetSlot(CivilConsts::TT_MINE, best).GetProduction();
    } else if (idIs(base, "OCEAN_LINER_SERVICE")) {
        r.foodProduction() += 4.0f;
    } else if (idIs(base, "ST_PETERS_BASILICA")) {
        // Counts the sources of happiness, each worth one more face: finished wonders with smiles,
        // a government with smiles, and the people in temples and theaters. One wonder, such a
        // government and 3 people give 5.
        int faces = 0;
        for (const Civil* finished : player->finishedWonders)
            faces += finished && finished->GetSmiles() > 0 ? 1 : 0;
        if (player->government && player->government->GetSmiles() > 0)
            ++faces;
        faces += player->GetPeopleInTech(CivilConsts::TT_TEMPLE) + player->GetPeopleInTech(CivilConsts::TT_THEATER);
        r.happyFaces() += (float)faces;
    } else if (idIs(id, "LIBRARY_OF_ALEXANDRIA")) {
        r.cultureRating() += 0.5f;
    } else if (idIs(id, "GREAT_WALL")) {
        // One strength per infantry and artillery unit and one more: 2 infantry and 1 artillery
        // give 4.
        r.otherStrength() += (float)(player->GetBuildingsCount(CivilConsts::TT_INFANTRY) +
                                     player->GetBuildingsCount(CivilConsts::TT_ARTILLERY) + 1);
    } else if (idIs(id, "HANGING_GARDENS_2")) {
        if (whenBuilt)
            r.food() += 2.0f;
    } else if (idIs(id, "COLOSSEUM")) {
        r.sciencePoints() += 3.0f;
        r.culturePoints() += 3.0f;
    } else if (idIs(id, "STONEHENGE")) {
        // While this wonder is being built, the gain is the cost of its missing stages; for a
        // wonder not yet started a flat 6 is assumed.
        if (whenBuilt)
            r.sciencePoints() += player->wonderUnderConstruction == wonder
                                     ? (float)player->GetWonderBuildingCost(player->GetMissingStagesOfWonder())
                                     : 6.0f;
    } else if (idIs(id, "ACROPOLIS")) {
        r.sciencePoints() += (float)(player->GetAllUrbanBuildingsCount() + 1);
    } else if (idIs(id, "ROMAN_ROADS")) {
        r.romanRoads() = 1.0f;
        // The bonus follows the current age: resources up to age 1, science in age 2 and culture
        // after that.
        if (age <= 1)
            r.resourceProduction() += 1.0f;
        else if (age == 2)
            r.scienceRating() += 1.0f;
        else
            r.cultureRating() += 2.0f;
    } else if (idIs(id, "HIMEJI_CASTLE")) {
        r.otherStrength() += 2.0f;
    } else if (idIs(id, "MACHU_PICCHU")) {
        // Full value needs the age 1 mine in play; having its card in the hand comes close with
        // 1.75, and otherwise 1 is assumed. The farm below follows the same steps.
        r.resourceProduction() += player->GetSlot(CivilConsts::TT_MINE, 1).developed ? 2.0f
                                  : player->HasCivilInHand("IRON")                     ? 1.75f
                                                                                       : 1.0f;
        r.foodProduction() += player->GetSlot(CivilConsts::TT_FARM, 1).developed ? 2.0f
                              : player->HasCivilInHand("IRRIGATION")               ? 1.75f
                                                                                   : 1.0f;
    } else if (idIs(id, "FORBIDDEN_CITY")) {
        r.happyFaces() += 2.0f;
    } else if (idIs(id, "STATUE_OF_LIBERTY")) {
        r.cultureRating() += player->government ? (float)player->government->GetAge() : 0.0f;
    } else if (idIs(id, "LOUVRE")) {
        r.cultureRating() += 3.0f;
        r.blueTokens() -= 3.0f;
    } else if (idIs(id, "SUEZ")) {
        // Takes the expected value of a colony, then adds one resource for that expected colony,
        // in proportion to its probability, and one for every colony already owned.
        const Ratings colony = CalculatePotentialGainFromFarnwick(player, militaryList, militaryActions);
        r.Add(colony);
        r.resourceProduction() += colony[Ratings::kColonies] + (float)player->colonies.size();
    }
    return r;
}

// The expected gain from winning one more colony. Colonies in the own hand count as certain, those
// in militaryList by the chance of drawing one, and the sum is scaled back to a single colony.
AI::TreeNode::Ratings AI::TreeNode::CalculatePotentialGainFromFarnwick(PlayerImage* player,
                                                                       const std::vector<Military*>& militaryList,
                                                                       int militaryActions) {
    Ratings result;
    if (!player)
        return result;
    // Only the own civilisation's military hand is known.
    if (player->GetPlayer() && player->GetPlayer() == GetPlayer())
        for (const MilInHand& entry : player->militaryHand)
            if (entry.military && entry.military->IsColony()) {
                Ratings colony = colonyValues(entry.military);
                colony.colonies() = 1.0f;
                result.Add(colony);
            }
    // Collects the values of all colonies in the list, to be turned into an average once their
    // number k is known.
    Ratings sums;
    int k = 0;
    for (const Military* card : militaryList)
        if (card && card->IsColony()) {
            sums.Add(colonyValues(card));
            ++k;
        }
    float q = 0.0f;
    // One minus the chance of drawing no colony at all, with a draw for every two military
    // actions. Below 2 actions, or with no colony in the list, q stays 0.
    if (militaryActions >= 2 && k >= 1)
        q = 1.0f - AI::GetPstOfDrawingExactCards(0, militaryActions / 2, k, (int)militaryList.size() - k);
    if (k > 0) {
        // Dividing by k gives the average colony and q weighs it by the chance of getting one. The
        // count is set after the scaling, so it is exactly q.
        sums.Multiply(q / (float)k);
        sums.colonies() = q;
        result.Add(sums);
    }
    // Two colonies in the hand and q = 0.5 make 2.5, so all values are multiplied by 0.4 and
    // describe one average colony.
    if (result.colonies() > 1.0f)
        result.Multiply(1.0f / result.colonies());
    return result;
}

// Plays the coming rounds through and returns how many people the food can buy, with later ones
// counting slightly less. Food is a working copy, while culture earned on the way is added to the
// caller's result.
float AI::TreeNode::EstimatePopulationIncrease(const Ratings& current, PlayerImage* player, Ratings& result,
                                               float food, float horizon, float costDiscount, float oneTimeFood,
                                               int age, bool future, bool strengthOnly) {
    if (!player)
        return 0.0f;
    float y = current[Ratings::kYellowTokens];
    // Captures y by reference, so the price follows the yellow bank as people leave it.
    auto populationCost = [&y]() { return (float)TokenBankTables::GetPopulationCost((int)std::lround(y)); };
    // With no rounds left, the food on hand is simply converted into a possibly fractional number
    // of people, and result is not touched.
    if (horizon <= 0.0f) {
        const float cost = populationCost();
        return cost > 0.0f ? food / cost : 0.0f;
    }
    // The seat building "RED_CROSS", which every seat may help with food.
    int builder = -1;
    // The shared wonder matters only to a full estimate of the present from age 3 on; in all other
    // cases builder stays -1 and the stage payments are skipped.
    if (!future && !strengthOnly && age >= 3)
        for (int seat = 0; seat < kSeats; ++seat) {
            const PlayerImage* image = GetImageAt(seat);
            if (image && image->wonderUnderConstruction &&
                image->wonderUnderConstruction->GetIdentifier() == "RED_CROSS")
                builder = seat;
        }
    PlayerImage* builderImage = builder >= 0 ? GetImageAt(builder) : nullptr;
    const int stageCost = builderImage ? builderImage->GetWonderBuildingCost(1) : 0;
    const int stagesMissing = builderImage ? builderImage->wonderUnderConstruction->GetNumOfPhases() -
                                                 builderImage->wonderStagesBuilt
                                           : 0;
    int stagesAdded = 0;
    std::array<float, kSeats> paid{};
    const bool tradeRoutesA = player->HasPactAsA("TRADE_ROUTES_AGREEMENT");
    const bool tradeRoutesB = player->HasPactAsB("TRADE_ROUTES_AGREEMENT");

    float count = 0.0f;
    float f = 1.0f;
    // A horizon with a fraction gets a round of its own: 2.5 runs rounds 0, 1 and 2.
    for (int r = 0; (float)r < horizon; ++r) {
        // The pact moves 0.75 food per round from side A to side B, and only up to age 2.
        if (age <= 2) {
            if (tradeRoutesA)
                food -= 0.75f;
            if (tradeRoutesB)
                food += 0.75f;
        }
        if (builderImage && stagesMissing - stagesAdded > 0 && stageCost > 0) {
            // The food a seat can spare on the stage: the player's own estimate,
            // or another seat's food and production so far less what it paid.
            auto spare = [&](int seat) {
                // The player's food is rounded down to whole units, because the running estimate
                // may hold fractions.
                PlayerImage* image = GetImageAt(seat);
                if (image == player)
                    return std::floor(food);
                return (float)image->food + (float)image->foodProduction * (float)r - paid[(size_t)seat];
            };
            auto pay = [&](int seat) {
                // A stage paid by the player costs food and brings 6 culture; payments of others
                // are kept only to know what they have left.
                if (GetImageAt(seat) == player) {
                    food -= (float)stageCost;
                    result.culturePoints() += 6.0f;
                } else {
                    paid[(size_t)seat] += (float)stageCost;
                }
                ++stagesAdded;
            };
            // Other seats come first and pay one stage per round at most; the builder then pays
            // for as many as it can afford.
            for (int seat = 0; seat < kSeats; ++seat)
                if (seat != builder && GetImageAt(seat) && spare(seat) >= (float)stageCost)
                    pay(seat);
            while (stagesMissing - stagesAdded > 0 && spare(builder) >= (float)stageCost)
                pay(builder);
        }
        // The price is worked out again after each purchase, since every person taken from the
        // bank can make the next one dearer. An empty bank ends the buying.
        for (float cost = populationCost() - costDiscount; food >= cost && y > 0.0f;
             cost = populationCost() - costDiscount) {
            food -= cost;
            // The one-time food arrives with the first purchase and is then cleared, so it may
            // help pay for the next person but is granted once.
            if (oneTimeFood > 0.0f) {
                food += oneTimeFood;
                oneTimeFood = 0.0f;
            }
            y -= 1.0f;
            // Later people are worth less: 1 in the first round, 0.97 in the second and about 0.94
            // in the third.
            count += f;
        }
        // Consumption is taken from the bank after this round's purchases, so new people have to
        // be fed at once.
        food += current[Ratings::kFoodProduction] - (float)TokenBankTables::GetConsumption((int)std::lround(y));
        f *= 0.97f;
    }
    // If the player is the builder and no stage is missing any more, the completion culture is
    // added as well.
    if (builderImage == player && stagesMissing - stagesAdded <= 0)
        result.culturePoints() +=
            (float)player->AddFinishedWonderInstantEffects(nullptr, player->wonderUnderConstruction, false);
    const float cost = populationCost();
    // Leftover food counts as part of a person: 1 food at a price of 4 adds a quarter, scaled by
    // the last f.
    return count + (cost > 0.0f ? f * food / cost : 0.0f);
}

// Tells for infantry, cavalry and artillery of ages 0 to 2 how likely the player can build them.
// It does not depend on the tactic, so one reading serves the rating of many tactics.
AI::TreeNode::UnitOdds AI::TreeNode::ReadUnitOdds(PlayerImage* player, CardWeights& candidates) {
    UnitOdds odds;
    if (!player)
        return odds;
    static constexpr int kUnitTypes[3] = {CivilConsts::TT_INFANTRY, CivilConsts::TT_CAVALRY,
                                          CivilConsts::TT_ARTILLERY};
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a <= 2; ++a) {
            const TechSlot& slot = player->GetSlot(kUnitTypes[k], a);
            float& weight = odds.byKindAndAge[(size_t)k][(size_t)a];
            if (slot.developed) {
                weight = 1.0f;
            } else {
                // A slot without a card, or a card that is not among the candidates, counts as 0.
                const auto found = slot.civil ? candidates.find(slot.civil) : candidates.end();
                weight = found != candidates.end() ? found->second : 0.0f;
            }
        }
    return odds;
}

float AI::TreeNode::GetRatingOfTactic(PlayerImage* player, Military* tactic, bool shared, Ratings& reference,
                                      CardWeights& candidates, bool strengthOnly) {
    if (!player || !tactic)
        return 0.0f;
    return GetRatingOfTactic(player, tactic, shared, reference, ReadUnitOdds(player, candidates), strengthOnly);
}

// Rates the strength a tactic could bring: the chance of having the required units, times the
// armies formed now and expected later, times the strength per army. Armies enter by their square
// root, so each further one adds less.
float AI::TreeNode::GetRatingOfTactic(PlayerImage* player, Military* tactic, bool shared, Ratings& reference,
                                      const UnitOdds& units, bool strengthOnly) {
    if (!player || !tactic)
        return 0.0f;
    // The order is that of ReadUnitOdds: infantry, cavalry, artillery. The index k below links a
    // requirement to its odds.
    const int req[3] = {tactic->GetTacticRequirements(0), tactic->GetTacticRequirements(1),
                        tactic->GetTacticRequirements(2)};
    const bool welmar = player->HasALeader("WELMAR_TEMRIC");
    const int tacticAge = tactic->GetAge();

    // How likely the player has, or gets, the unit technologies it requires.
    float availableAny = 1.0f;
    float availableModern = 1.0f;
    auto slotWeight = [&units](int kind, int age) { return units.byKindAndAge[(size_t)kind][(size_t)age]; };
    for (int k = 0; k < 3; ++k) {
        if (req[k] <= 0)
            continue;
        float any = 0.0f;
        float modern = 0.0f;
        // A kind whose modern chance is exactly 1 needs no further look, as both sums are capped
        // at 1 anyway.
        for (int a = 0; a <= 2 && modern != 1.0f; ++a) {
            float v = slotWeight(k, a);
            // With this leader, infantry can stand in for cavalry, so its chance is added.
            if (k == 1 && welmar)
                v += slotWeight(0, a);
            any += v;
            // Units up to one age behind the tactic still count as modern: for a tactic of age 2,
            // those of ages 1 and 2.
            if (a >= tacticAge - 1)
                modern += v;
        }
        // All required kinds are needed together, so their chances are multiplied.
        availableAny *= std::min(any, 1.0f);
        availableModern *= std::min(modern, 1.0f);
    }
    if (availableAny < 0.05f)
        return 0.0f;

    int table[4][4];
    int air = 0;
    // The three calls build on each other: the table of units is needed to count armies, and both
    // are needed to find the units missing for one more.
    player->CountNumberOfModernAndAntiquateUnits(tactic, UCM_ALL, table, air);
    int armies[4];
    int airArmies[4];
    player->CountNumberOfArmiesFromTactics(tactic, shared, table, air, armies, airArmies);
    const std::vector<int> missing = player->CountUnitsMissingToFormExtraArmy(tactic, table, armies);

    // New units the reference record expects, by age, where they can serve.
    const bool perAge = perAgeTactic(tactic);
    const int required = req[0] + req[1] + req[2];
    // Decides by age whether expected new units are counted at all. With one unit of each kind
    // required, age 0 is left out unless the leader above is present, while age 1 counts because
    // infantry and cavalry together outnumber artillery.
    const bool counts[4] = {req[2] + req[1] < req[0] || welmar, req[2] < req[0] + req[1], required > 0,
                            required > 0};
    float pools[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int a = 0; a < 4; ++a) {
        if (!counts[a])
            continue;
        const float units = reference.unitsByAge()[a];
        if (perAge) {
            pools[a] += units;
        } else {
            // For other tactics pool 0 holds all units and pool 1 the modern ones among them, so
            // the two overlap.
            pools[0] += units;
            if (a >= tacticAge - 1)
                pools[1] += units;
        }
    }

    // Each pool's armies: those formed now, then those the new units fill.
    const int poolCount = perAge ? 4 : 2;
    float weights[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float airLeft = std::sqrt(std::max(0.0f, (float)air + reference.airForces()));
    // Starts with the newest pool, so that air forces go to the strongest armies first.
    for (int pool = poolCount - 1; pool >= 0; --pool) {
        float c = (float)armies[pool];
        float u = pools[pool];
        const float m = pool < (int)missing.size() ? (float)missing[(size_t)pool] : 0.0f;
        const float R = (float)required;
        bool added = false;
        bool valid = true;
        // Example: 1 unit missing, 3 required, 5 expected. The first completes an army, the next
        // three form another, and the last one counts as a third of an army unless only strength
        // is asked for.
        if (u > m) {
            u -= m;
            c += 1.0f;
            added = true;
            while (R > 0.0f && u > R) {
                u -= R;
                c += 1.0f;
            }
        }
        if (!strengthOnly) {
            const float denominator = added ? R : m;
            if (denominator > 0.0f)
                c += u / denominator;
            else if (u == 0.0f)
                valid = false; // 0 / 0: the pool counts for nothing
        }
        const float s = valid && c > 0.0f ? std::sqrt(c) : 0.0f;
        // An air force can double an army's contribution, as far as airLeft reaches.
        weights[pool] = s + std::min(s, airLeft);
        // Only separate pools use up the air forces; the overlapping ones describe the same armies
        // twice and may share them.
        if (perAge)
            airLeft -= std::min(s, airLeft);
    }

    const float bonus = shared ? 1.0f : 0.0f;
    const float army = (float)tactic->GetGenericEffect(0);
    if (perAge) {
        float sum = 0.0f;
        // Here the strength of an army grows with the age of its pool, one point per age.
        for (int pool = 0; pool < 4; ++pool)
            sum += weights[pool] * (army + (float)pool + bonus);
        return availableModern * sum;
    }
    const float outdated = (float)tactic->GetGenericEffect(1);
    float rating = availableModern * weights[1] * (army + bonus);
    // Armies beyond the modern ones count at the outdated strength. With full availability,
    // weights of 2 and 1.5 and strengths of 3 and 5, the rating is 1.5 * 5 + 0.5 * 3 = 9.
    const float older = (availableAny * weights[0] - availableModern * weights[1]) * (outdated + bonus);
    if (older > 0.0f)
        rating += older;
    return rating;
}

// Rounds up: with a construction technology of age 2 an action builds 3 stages, so 4 stages take
// (4 + 2) / 3 = 2 actions. Without one, each stage takes an action.
int AI::TreeNode::CalculateActionsToBuildWonder(PlayerImage* player, int stages) {
    if (!player || stages <= 0)
        return 0;
    const Civil* building = player->specialTechs[CivilConsts::STT_CONSTRUCTION];
    const int perAction = building ? 1 + building->GetAge() : 1;
    return (stages + perAction - 1) / perAction;
}

// Divides a discount between two needs in proportion to their size: needs of 6 and 2 and an amount
// of 4 leave 3 and 1. The share is worked out before either need changes, and a sum of zero is
// left alone to avoid a division by zero.
void AI::TreeNode::SplitDiscount(float* needs, int i, int j, float amount) {
    const float sum = needs[i] + needs[j];
    if (!(sum > 0.0f))
        return;
    const float s = needs[i] / sum;
    needs[i] -= amount * s;
    needs[j] -= amount * (1.0f - s);
}

} // namespace VURN
