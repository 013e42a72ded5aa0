// The leader phase of the potential-gains estimate: every leader the player
// may get (the one in play included) turned into gains, and the leader
// terms the later phases read (weights of leaders whose effect depends on
// what else the player does, the unit discount, the stages "MIRANTHE" may
// build).
#include "VURNAIPotentialGains.h"

#include "VURNAITimer.h"
#include "VURNCivil.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;

// Puts another leader in play for a scope, so that the rules count what it
// would give, and leaves the image as it was at the end: the leader, the
// value a leader sets on entering and the army count the strength count
// writes come back.
class LeaderSwap {
public:
    // The initialiser list saves the three values before Put changes the image; reading them after
    // Put would save the swapped state.
    LeaderSwap(PlayerImage& image, Civil* leader)
        : image(image), saved(image.leader), savedKalvirandus(image.kalvirandusValue),
          savedArmies(image.armyCountScratch) {
        Put(leader);
    }
    // Writes the fields back directly instead of playing the old leader again, since entering
    // could set the Kalvirandus value anew.
    ~LeaderSwap() {
        image.leader = saved;
        image.kalvirandusValue = savedKalvirandus;
        image.armyCountScratch = savedArmies;
    }
    // Not copyable, because a second object would write the saved values back a second time, at a
    // moment of its own.
    LeaderSwap(const LeaderSwap&) = delete;
    LeaderSwap& operator=(const LeaderSwap&) = delete;

    // May be called again within the scope: the saved values stay those of the first leader, so
    // the destructor still restores the right one.
    void Put(Civil* leader) {
        if (leader)
            image.PlayLeader(leader);
        else
            image.RemoveLeader();
    }

private:
    PlayerImage& image;
    Civil* saved;
    int32_t savedKalvirandus;
    int32_t savedArmies;
};

// The tactic strength with the leader in play over that with no leader, and
// the number of armies the tactic forms with the leader.
struct SwappedTactic {
    float strengthGain = 0.0f;
    float armies = 0.0f;
};

// Both counts are made on the swapped image, so the leader really in play affects neither: 12
// strength with the leader and 9 without give a gain of 3. The result is therefore also right for
// the leader in play, whose share the caller then takes as a loss.
SwappedTactic tacticWithLeader(PlayerImage& image, Civil* leader) {
    SwappedTactic out;
    LeaderSwap swap(image, leader);
    const int with = image.CountStrengthFromCurrentTactics(UCM_ALL, false);
    // Has to be read before the leader is taken out below, as the armies are those formed with it.
    out.armies = (float)image.GetListOfArmiesFromTactic(UCM_ALL).size();
    swap.Put(nullptr);
    const int without = image.CountStrengthFromCurrentTactics(UCM_ALL, false);
    out.strengthGain = (float)(with - without);
    return out;
}

// Whether the card has the identifier: lengths first, so that most leaders
// of the chain below are told apart without a byte compare.
template <size_t N>
bool is(const Civil* card, const char (&identifier)[N]) {
    // The leader in play may be null, and then matches no identifier.
    if (!card)
        return false;
    const Brask::String& id = card->GetIdentifier();
    // N counts the closing zero, so "PANDRO" has N = 7 and is compared over 6 characters. As the
    // lengths must agree, "TOSSIVERNO" (10) does not match "TOSSIVERNO_2" (12).
    return id.getLength() == (int)(N - 1) && std::memcmp(id.c_str(), identifier, N - 1) == 0;
}

template <size_t A, size_t B>
bool isAny(const Civil* card, const char (&a)[A], const char (&b)[B]) {
    return is(card, a) || is(card, b);
}

float sum4(const float* values) { return values[0] + values[1] + values[2] + values[3]; }

// How much of the envy a military lead draws under "SOLVARI_BELCARO" the
// opponent overlooks, by difficulty: the weakest sees it all.
float belcaroFactor(int difficulty) {
    // The caller takes this from 3 and cubes the rest, so the steps are steep: 27 at difficulty 0,
    // about 17.6 at 1 and 1 above that.
    switch (difficulty) {
    case 0: return 0.0f;
    case 1: return 0.4f;
    default: return 2.0f;
    }
}

// The share of "VITRAMOND"'s one-off culture the player can still use.
float vitramondShare(int age, float horizon) {
    // In age 4 the 8 points of the caller count as 7.2, or as nothing once the horizon is exactly
    // 0.
    if (age == 4)
        return horizon == 0.0f ? 0.0f : 0.9f;
    if (age == 3 && horizon < 5.0f)
        return 0.9f + 0.2f * horizon;
    return 1.0f;
}

} // namespace

AI::TreeNode::OtherImages AI::TreeNode::gainsOtherImages(const PlayerImage* player) const {
    OtherImages others;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Empty seats are skipped and the player is told apart by address, so the image passed in
        // has to be the one this node holds for the seat. Otherwise the player would be compared
        // with itself.
        const PlayerImage* image = GetImageAt(seat);
        if (image && image != player)
            others.images[others.count++] = image;
    }
    return others;
}

void AI::TreeNode::CalculateLeaderGains(GainsState& state) {
    AI::Timer::Start(AI::Timer::POT_GAINS_LEADER);
    PlayerImage& player = *state.player;
    const Civil* inPlay = player.leader;
    const OtherImages others = gainsOtherImages(state.player);
    const float strength = (float)player.strengthRating;
    Ratings& result = state.result;

    // A leader with no branch in the chain gets its printed values alone. Whatever a branch writes
    // to state or result directly bypasses the weighting at the end of the loop, so such a branch
    // must bring in p itself where it is wanted.
    for (const auto& [leader, p] : state.candidates) {
        if (!leader || !leader->IsLeader())
            continue;
        // Two records because the leader in play is treated differently in each: own holds what
        // the image already counts once the leader is in play, extras what it does not. A value
        // put in the wrong one would be counted twice or lost for the leader in play.
        Ratings own;
        Ratings extras;
        const bool isInPlay = leader == inPlay;

        if (isAny(leader, "SELIVORUS", "SELIVORUS_2")) {
            extras.civilActions() = 1.0f;
            extras.militaryActions() = -1.0f;
        } else if (is(leader, "CORVAN_QUARVIN")) {
            // Once used, it has nothing more to give; the variant below has no such condition.
            if (!player.quarvinUsed) {
                extras.resources() = 1.0f;
                extras.food() = 0.5f;
            }
        } else if (is(leader, "CORVAN_QUARVIN_2")) {
            extras.resources() = 1.0f;
            extras.food() = 0.5f;
        } else if (is(leader, "DEMARION_THE_GREAT")) {
            own.otherStrength() = (float)player.GetAllUnitsCount();
            extras.yellowTokens() = 1.0f;
        } else if (is(leader, "MENISTRAL")) {
            extras.sciencePoints() = 1.0f;
            extras.scienceRating() = 1.0f;
        } else if (is(leader, "ELDOVAN")) {
            // Passed on to the population phase, which hands it to the estimate of population
            // increases, so this phase has to run first.
            state.eldovanWeight += p;
        } else if (is(leader, "PANDRO")) {
            state.unitDiscountPerRound += p;
            if (is(inPlay, "PANDRO")) {
                // Written to the result directly and so not scaled by p again: with p = 0.7 it
                // adds 0.3. Without a finished wonder the same amount is put aside in the state
                // instead.
                if (!player.finishedWonders.empty())
                    result.happyFaces() += 1.0f - p;
                else
                    state.pandroWonderHappiness = 1.0f - p;
            }
        } else if (is(leader, "WELMAR_TEMRIC")) {
            own.tacticStrength() = tacticWithLeader(player, leader).strengthGain;
        } else if (is(leader, "BRANNOC_MOLVEDARI")) {
            state.brannocWeight = p;
            state.unitDiscountPerRound += p;
        } else if (is(leader, "BALTHEMAR_FARNWICK")) {
            // Replaces extras as a whole, so nothing may be put into it earlier in the loop. It
            // reads the military action estimate as it stands at this candidate.
            extras = CalculatePotentialGainFromFarnwick(state.player, state.militaryList, state.militaryActionEstimate);
        } else if (is(leader, "GORVADEL_DA_MELVASI")) {
            own.scienceRating() = (float)player.GetScienceLeaderBoost();
            extras.resourceProduction() = 1.0f;
        } else if (is(leader, "TOSSIVERNO")) {
            own.cultureRating() = (float)player.CountCultureFromTossiverno();
            state.tossivernoWeight = p;
        } else if (is(leader, "TOSSIVERNO_2")) {
            own.cultureRating() = (float)(player.CountCultureFromTossiverno() +
                                          player.CountHappinessFromArenas(player.HasBasilica(), false));
            // The second variant sets both weights, so whatever reads the first one covers it too.
            state.tossivernoWeight = p;
            state.tossiverno2Weight = p;
        } else if (is(leader, "SAVETTE_OF_VELLOR")) {
            own.otherStrength() = (float)player.CountStrengthForSavetteOfVellor(false);
        } else if (isAny(leader, "ROSTAVEL_MORTHALEN", "ROSTAVEL_MORTHALEN_2")) {
            // Counts types, not units: infantry and cavalry give 4 however many of each there are,
            // and all four types give 8.
            for (int type : {CivilConsts::TT_INFANTRY, CivilConsts::TT_CAVALRY, CivilConsts::TT_ARTILLERY,
                             CivilConsts::TT_AIR_FORCE})
                if (player.GetBuildingsCount(type) >= 1)
                    own.otherStrength() += 2.0f;
        } else if (isAny(leader, "GERWIN_ORVANDELL", "GERWIN_ORVANDELL_2")) {
            // Theaters and libraries count in pairs, summed over the ages: 3 theaters and 2
            // libraries make 2 pairs and so 4 culture.
            own.cultureRating() =
                2.0f * std::min(sum4(state.current.theatersByAge()), sum4(state.current.librariesByAge()));
        } else if (is(leader, "MERRIK_KESTRAM")) {
            own.scienceRating() = (float)player.GetScienceLeaderBoost();
            extras.civilActions() = 1.0f;
        } else if (is(leader, "FELANDRE_DRAVENHOLT")) {
            // The science phase uses this as the share of a government's cost taken at the
            // revolution price.
            state.felandreWeight = p;
        } else if (is(leader, "TRAVO_VOSKER")) {
            // One more than the number of colonies, but only for a player who has a colony: 3 give
            // 4, none give 0.
            own.cultureRating() = state.current.colonies() + (player.colonies.empty() ? 0.0f : 1.0f);
        } else if (isAny(leader, "VELTRIN_MORIANDO_TULMER", "VELTRIN_MORIANDO_TULMER_2")) {
            own.cultureRating() = (float)player.GetPeopleInTech(CivilConsts::TT_THEATER);
        } else if (isAny(leader, "SOLVARI_BELCARO", "SOLVARI_BELCARO_2")) {
            // Only the opponent's own civilisation weighs the threat its
            // lead makes of it; with nobody left to compare there is none.
            if (state.player == GetActingImage() && !others.empty()) {
                // The differences are summed with their signs, so a stronger seat cancels part of
                // the lead over the others.
                float lead = 0.0f;
                for (const PlayerImage* other : others)
                    lead += strength - (float)other->strengthRating;
                // Without a lead there is no envy, and the root below never gets a negative
                // number.
                if (lead > 0.0f) {
                    const float k = 3.0f - belcaroFactor(state.difficulty);
                    // The average lead goes under the root. With strength 20 against 14 and 18 the
                    // lead is 8, the average 4 and the root 2, which costs 13.5 culture rating at
                    // difficulty 0, about 8.8 at 1 and 0.5 above that.
                    extras.cultureRating() = -0.25f * k * k * k * std::sqrt(lead / (float)others.size());
                }
            }
        } else if (is(leader, "PEMMO_PRUVEL")) {
            const float labs = (float)player.GetTotalBuildingsLevelByType(CivilConsts::TT_LAB);
            own.resourceProduction() = labs;
            extras.culturePoints() = labs;
        } else if (is(leader, "TIBBO_DONSKET")) {
            own.cultureRating() = (float)player.GetTotalBuildingsLevelByType(CivilConsts::TT_LAB);
            // A negative value in own works both ways: with 3 lab workers a new leader of weight
            // 0.6 costs 1.8 science, while one in play at 0.6 brings 1.2 back for the chance that
            // it goes.
            own.scienceRating() = -(float)player.GetPeopleInTech(CivilConsts::TT_LAB);
        } else if (is(leader, "ORVEL_HALDECK")) {
            extras.scienceRating() = 1.5f;
            extras.cultureRating() = 1.5f;
            state.unitDiscountPerRound = 1.5f;
        } else if (is(leader, "RODWIN_OLBRIANT")) {
            own.scienceRating() = (float)player.GetScienceLeaderBoost();
            state.rodwinWeight = p;
        } else if (is(leader, "PIMSY_YARWICK")) {
            own.cultureRating() =
                (float)player.GetSlot(CivilConsts::TT_THEATER, player.GetBestTechLevel(CivilConsts::TT_THEATER))
                    .GetCulture();
        } else if (is(leader, "TAIRWEN")) {
            // Alone at the table the player is compared with nothing (0).
            float average = 0.0f;
            for (const PlayerImage* other : others)
                average += (float)other->strengthRating;
            if (!others.empty())
                average /= (float)others.size();
            const float d = strength - average;
            // Runs from 0 when the player is two or more behind the average to 1 when two or more
            // ahead, with a jump of 0.2 on drawing level: -1 gives 0.2, 0 gives 0.6, 2 gives 1.
            const float v = std::clamp((d + 2.0f) * 0.2f + (d >= 0.0f ? 0.2f : 0.0f), 0.0f, 1.0f);
            state.unitDiscountPerRound = 2.0f * p * (1.0f - v);
            // The share v is split evenly over three ratings, 0.2 each at v = 0.6; what v leaves
            // over went to the unit discount. That line includes p because state is not weighted
            // below, while extras is.
            extras.resourceProduction() = v / 3.0f;
            extras.foodProduction() = v / 3.0f;
            extras.scienceRating() = v / 3.0f;
        } else if (is(leader, "VORPELIUS")) {
            extras.scienceRating() = 0.8f;
            extras.cultureRating() = 0.4f;
        } else if (is(leader, "PELO_RUVO")) {
            // The cast cuts off the fraction: an estimate of 4 with 2.6 remaining gives 9.2 and is
            // kept as 9.
            state.militaryActionEstimate = (int)((float)state.militaryActionEstimate + 2.0f * state.rem);
            if (is(inPlay, "PELO_RUVO") && player.tactic)
                result.otherStrength() += 1.0f - p;
        } else if (is(leader, "MIRANTHE")) {
            // Grows with the time left: a horizon of 5 and p = 0.4 add two stages.
            state.mirantheStages += state.horizon * p;
        } else if (is(leader, "VIRANDA")) {
            const int n = player.GetCivilCardColors();
            const float s = 0.5f + 0.2f * std::sqrt((float)n);
            if (n <= 2)
                extras.civilActionsSpent() += p * (float)(3 - n) * s;
            own.resourceProduction() = n > 1 ? 1.0f : 0.0f;
            own.foodProduction() = n > 2 ? 1.0f : 0.0f;
            // What the colours do not yet give is counted at the share s instead. With two colours
            // the resource is certain and the food counts about 0.78; with one colour both count
            // 0.7.
            extras.resourceProduction() = (1.0f - own.resourceProduction()) * s;
            extras.foodProduction() = (1.0f - own.foodProduction()) * s;
        } else if (is(leader, "KELDORN")) {
            // Swapped once for both values, as the armies and the strength come from the same pair
            // of counts.
            const SwappedTactic swapped = tacticWithLeader(player, leader);
            own.cultureRating() = swapped.armies;
            own.tacticStrength() = swapped.strengthGain;
        } else if (is(leader, "KALVIRANDUS")) {
            extras.cultureRating() = 1.5f;
            extras.resources() = 1.0f;
            extras.food() = 0.5f;
        } else if (is(leader, "KORDANNE")) {
            own.resourceProduction() = 1.0f;
        } else if (is(leader, "BRISANDE")) {
            extras.cultureRating() = 2.0f;
            // Negative spending gives actions back. A new leader also pays the action for playing
            // it further down, which leaves -1 before weighting.
            if (!(state.age == 2 && is(inPlay, "BRISANDE")))
                extras.civilActionsSpent() = -2.0f;
        } else if (is(leader, "USKAVEL")) {
            state.uskavelWeight = p;
        } else if (is(leader, "ULMARID")) {
            // Under older rules the printed values alone count. In play, the mode chosen decides
            // and goes into own, so that losing the leader costs it; with no mode chosen it adds
            // nothing. For a new leader the mode is still open, so both effects count in part.
            if (Rules::Version() >= 266) {
                if (is(inPlay, "ULMARID")) {
                    if (player.ulmaridMode == 1)
                        own.otherStrength() = 2.0f;
                    else if (player.ulmaridMode == 2)
                        own.civilActions() = 1.0f;
                } else {
                    extras.civilActions() += 0.75f;
                    extras.otherStrength() += 0.5f;
                }
            }
        } else if (is(leader, "TOLVERY")) {
            if (!state.future)
                extras.culturePoints() = (float)player.AddTolveryCultureBonus(nullptr, false);
        } else if (is(leader, "NOLVENNE")) {
            // A one-off effect: left out when estimating the future, and when the leader in play
            // has already used it.
            if (!state.future && !(is(inPlay, "NOLVENNE") && player.nolvenneUsed)) {
                // The strongest other player with two at the table, the
                // second strongest with more.
                float first = 0.0f, second = 0.0f;
                // One pass keeps the two highest: 9, 14, 11 end as first 14 and second 11. Both
                // start at 0, which stands in for a seat that is not there.
                for (const PlayerImage* other : others) {
                    const float s = (float)other->strengthRating;
                    if (s > first) {
                        second = first;
                        first = s;
                    } else if (s > second) {
                        second = s;
                    }
                }
                const float b = state.players == 2 ? first : second;
                // Linear in the distance: six behind gives 0, level gives half a token, six ahead
                // gives a whole one.
                extras.yellowTokens() += std::min(1.0f, std::max(0.0f, (strength - b + 6.0f) / 12.0f));
            }
        } else if (is(leader, "ROVENA_GALINDE")) {
            // The population phase turns this weight into science for each population increase.
            state.rovenaWeight = p;
            state.unitDiscountPerRound += 2.0f * p;
        } else if (is(leader, "TELMARO")) {
            own.cultureRating() += (float)player.CountUrbanBuildingTypes();
        } else if (is(leader, "PELLUCK")) {
            extras.civilActions() = 0.5f;
            own.cultureRating() = (float)(player.GetPeopleInTech(CivilConsts::TT_LAB) +
                                          player.GetPeopleInTech(CivilConsts::TT_LIBRARY));
            // The temples' happiness is deducted only for a nearly certain leader: two temple
            // workers cost a new leader 1.8 at p = 0.9, and nothing at 0.7.
            if (p >= 0.8f)
                own.happyFaces() -= (float)player.GetPeopleInTech(CivilConsts::TT_TEMPLE);
        } else if (is(leader, "LUSANE_LUDRAN")) {
            const float mine = (float)player.GetBestTechLevel(CivilConsts::TT_MINE);
            const float lab = (float)player.GetBestTechLevel(CivilConsts::TT_LAB);
            own.scienceRating() = mine;
            own.otherStrength() = lab;
            // The better of the two levels counts a second time, as culture: mine 2 and lab 3 give
            // science 2, strength 3 and culture 3.
            own.cultureRating() = std::max(mine, lab);
        } else if (is(leader, "DALMO_WENNICK")) {
            own.happyFaces() = (float)player.GetBestTechLevel(CivilConsts::TT_LAB);
            // Read by the science phase, which adds culture and takes resources for each
            // technology by this weight.
            state.dalmoWeight = p;
        } else if (is(leader, "TAVIN_DUMARESK")) {
            // A single discontent worker removes the whole bonus.
            if (player.GetDiscontentWorkersCount() == 0)
                own.cultureRating() = (float)player.GetCountBonusCultureFromDumaresk();
        } else if (is(leader, "VITRAMOND")) {
            own.cultureRating() = 2.0f * (float)player.GetPeopleInTech(CivilConsts::TT_ARENA);
            if (!state.future && !(is(inPlay, "VITRAMOND") && player.vitramondUsed))
                extras.culturePoints() = 8.0f * vitramondShare(state.age, state.horizon);
        } else if (is(leader, "VILANNE_PENTROSA")) {
            const float bonus = (float)player.CountTheatreCultureBonusFromPentrosa();
            own.cultureRating() = bonus;
            own.happyFaces() = bonus;
        } else if (is(leader, "ULVEN_ZORRICK")) {
            own.cultureRating() = (float)(player.GetBestTechLevel(CivilConsts::TT_THEATER) +
                                          player.GetBestTechLevel(CivilConsts::TT_LIBRARY));
        }

        // The card's printed values.
        own.cultureRating() += (float)leader->GetCulture();
        // Added with += so that the values set by the chain above stay; all of it has to be in own
        // before the weighting below.
        own.scienceRating() += (float)leader->GetScience();
        own.happyFaces() += (float)leader->GetSmiles();
        own.blueTokens() += (float)leader->GetBlueTokens();
        own.civilActions() += (float)leader->GetCivilActions();
        own.militaryActions() += (float)leader->GetMilitaryActions();
        own.otherStrength() += (float)leader->GetStrength();
        // Playing a new leader costs a civil action.
        if (!isInPlay)
            extras.civilActionsSpent() += 1.0f;

        // The leader in play stays with weight p: what it gives now is
        // lost with 1 - p.
        extras.Multiply(p);
        // With 3 culture in own and p = 0.8, a new leader adds 2.4, while the one in play takes
        // away 0.6, as its 3 are already in the current ratings.
        own.Multiply(isInPlay ? p - 1.0f : p);
        result.Add(extras);
        result.Add(own);
    }
    AI::Timer::Stop(AI::Timer::POT_GAINS_LEADER);
}

} // namespace VURN
