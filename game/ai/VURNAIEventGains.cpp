// What the events before the search's horizon are worth to every player.
// Which prepared cards will be revealed is not known, and neither is who
// will be strongest or weakest when they are, so each card is weighted by
// the chance it is revealed and each comparing rule by a player's share of
// being first or last in that comparison.
#include "VURNAIRatings.h"
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBankTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;
// One value per position of an event estimate.
using PerPosition = std::array<float, AI::TreeNode::kSeats>;

// The event cards with a rule of their own.
enum class EventRule {
    // Fallback for an identifier the table does not hold and for cards that are not events; the
    // switch in CalculateGainsByEvent then adds nothing for it.
    None,
    Immigration,
    ImpactOfScience,
    ImpactOfCulture,
    ArmsIndustry,
    DevelopmentOfSettlement,
    DevelopmentOfScience,
    DevelopmentOfCrafts,
    DevelopmentOfAgriculture,
    DevelopmentOfWarfare,
    DevelopmentOfReligion,
    DevelopmentOfMarkets,
    DevelopmentOfTradeRoutes,
    DevelopmentOfCivilLife,
    Rats,
    Pestilence,
    Raiders,
    Barbarians,
    Foray,
    ReignOfTerror,
    UncertainBorders,
    BorderConflict,
    Crusades,
    Rebellion,
    ScientificBreakthrough,
    GoodHarvest,
    NewDeposits,
    CulturalInfluence,
    DarkAges,
    WisdomOfTheAncestors,
    CallToArms,
    Iconoclasm,
    RavagesOfTime,
    Terrorism,
    CivilUnrest,
    NationalPride,
    CrimeWave,
    IndependenceDeclaration,
    Emigration,
    ColdWar,
    Refugees,
    InternationalAgreement,
    EconomicProgress,
    PopularizationOfScience,
    PoliticsOfStrength,
    Prosperity,
    InternationalNegotiations,
    ImpactOfIndustry,
    ImpactOfAgriculture,
    ImpactOfCompetition,
    ImpactOfProgress,
    ImpactOfWonders,
    ImpactOfPopulation,
    ImpactOfColonies,
    ImpactOfGovernment,
    ImpactOfArchitecture,
    ImpactOfStrength,
    ImpactOfHappiness,
    ImpactOfTechnology,
    ImpactOfBalance,
    ImpactOfVariety,
    ImpactOfModernization,
    ImpactOfHarmony,
};

// Turns the card's identifier text into a rule by exact lookup. The table is built on the first
// call and kept; its keys are views of string literals, which live as long as the program, so a
// key made from a temporary string must not be added.
EventRule ruleOf(const Military& card) {
    static const std::unordered_map<std::string_view, EventRule> rules = {
        {"IMMIGRATION", EventRule::Immigration},
        {"IMPACT_OF_SCIENCE", EventRule::ImpactOfScience},
        {"IMPACT_OF_CULTURE", EventRule::ImpactOfCulture},
        {"ARMS_INDUSTRY", EventRule::ArmsIndustry},
        {"DEVELOPMENT_OF_SETTLEMENT", EventRule::DevelopmentOfSettlement},
        {"DEVELOPMENT_OF_SCIENCE", EventRule::DevelopmentOfScience},
        {"DEVELOPMENT_OF_CRAFTS", EventRule::DevelopmentOfCrafts},
        {"DEVELOPMENT_OF_AGRICULTURE", EventRule::DevelopmentOfAgriculture},
        {"DEVELOPMENT_OF_WARFARE", EventRule::DevelopmentOfWarfare},
        {"DEVELOPMENT_OF_RELIGION", EventRule::DevelopmentOfReligion},
        {"DEVELOPMENT_OF_MARKETS", EventRule::DevelopmentOfMarkets},
        {"DEVELOPMENT_OF_TRADE_ROUTES", EventRule::DevelopmentOfTradeRoutes},
        {"DEVELOPMENT_OF_CIVIL_LIFE", EventRule::DevelopmentOfCivilLife},
        {"RATS", EventRule::Rats},
        {"PESTILENCE", EventRule::Pestilence},
        {"RAIDERS", EventRule::Raiders},
        {"BARBARIANS", EventRule::Barbarians},
        {"FORAY", EventRule::Foray},
        {"REIGN_OF_TERROR", EventRule::ReignOfTerror},
        {"UNCERTAIN_BORDERS", EventRule::UncertainBorders},
        {"BORDER_CONFLICT", EventRule::BorderConflict},
        {"CRUSADES", EventRule::Crusades},
        {"REBELLION", EventRule::Rebellion},
        {"SCIENTIFIC_BREAKTHROUGH", EventRule::ScientificBreakthrough},
        {"GOOD_HARVEST", EventRule::GoodHarvest},
        {"NEW_DEPOSITS", EventRule::NewDeposits},
        {"CULTURAL_INFLUENCE", EventRule::CulturalInfluence},
        {"DARK_AGES", EventRule::DarkAges},
        {"WISDOM_OF_THE_ANCESTORS", EventRule::WisdomOfTheAncestors},
        {"CALL_TO_ARMS", EventRule::CallToArms},
        {"ICONOCLASM", EventRule::Iconoclasm},
        {"RAVAGES_OF_TIME", EventRule::RavagesOfTime},
        {"TERRORISM", EventRule::Terrorism},
        {"CIVIL_UNREST", EventRule::CivilUnrest},
        {"NATIONAL_PRIDE", EventRule::NationalPride},
        {"CRIME_WAVE", EventRule::CrimeWave},
        {"INDEPENDENCE_DECLARATION", EventRule::IndependenceDeclaration},
        {"EMIGRATION", EventRule::Emigration},
        {"COLD_WAR", EventRule::ColdWar},
        {"REFUGEES", EventRule::Refugees},
        {"INTERNATIONAL_AGREEMENT", EventRule::InternationalAgreement},
        {"ECONOMIC_PROGRESS", EventRule::EconomicProgress},
        {"POPULARIZATION_OF_SCIENCE", EventRule::PopularizationOfScience},
        {"POLITICS_OF_STRENGTH", EventRule::PoliticsOfStrength},
        {"PROSPERITY", EventRule::Prosperity},
        {"INTERNATIONAL_NEGOTIATIONS", EventRule::InternationalNegotiations},
        {"IMPACT_OF_INDUSTRY", EventRule::ImpactOfIndustry},
        {"IMPACT_OF_AGRICULTURE", EventRule::ImpactOfAgriculture},
        {"IMPACT_OF_COMPETITION", EventRule::ImpactOfCompetition},
        {"IMPACT_OF_PROGRESS", EventRule::ImpactOfProgress},
        {"IMPACT_OF_WONDERS", EventRule::ImpactOfWonders},
        {"IMPACT_OF_POPULATION", EventRule::ImpactOfPopulation},
        {"IMPACT_OF_COLONIES", EventRule::ImpactOfColonies},
        {"IMPACT_OF_GOVERNMENT", EventRule::ImpactOfGovernment},
        {"IMPACT_OF_ARCHITECTURE", EventRule::ImpactOfArchitecture},
        {"IMPACT_OF_STRENGTH", EventRule::ImpactOfStrength},
        {"IMPACT_OF_HAPPINESS", EventRule::ImpactOfHappiness},
        {"IMPACT_OF_TECHNOLOGY", EventRule::ImpactOfTechnology},
        {"IMPACT_OF_BALANCE", EventRule::ImpactOfBalance},
        {"IMPACT_OF_VARIETY", EventRule::ImpactOfVariety},
        {"IMPACT_OF_MODERNIZATION", EventRule::ImpactOfModernization},
        {"IMPACT_OF_HARMONY", EventRule::ImpactOfHarmony},
    };
    // The view does not outlast this statement, so it stays valid even if the identifier is
    // returned as a temporary string.
    const auto found = rules.find(std::string_view(card.GetIdentifier().c_str()));
    // A card without an entry is normal input here, not an error.
    return found == rules.end() ? EventRule::None : found->second;
}

// The share 1 - difference / unit, within [0, high]. A unit of 0 (no
// spread) leaves only the leaders of the comparison with a share.
float rawShare(float difference, float unit, float high) {
    // Written as a negated test so that a negative or NaN unit takes this branch too and the
    // division below is never by zero.
    if (!(unit > 0.0f))
        return difference <= 0.0f ? 1.0f : 0.0f;
    // With unit 4, a difference of 3 gives 0.25 and one of 5 gives 0. A negative difference, a
    // position beyond the threshold, gives more than 1 when high allows it: -2 with high 2 gives
    // 1.5.
    return std::clamp(1.0f - difference / unit, 0.0f, high);
}

// A share over a sum; nothing when the sum is 0.
float normalised(float share, float sum) { return sum > 0.0f ? share / sum : 0.0f; }

// Strength is stored in three separate fields of a record; comparing positions needs their sum.
float aiEventGainsStrengthOf(const Ratings& r) {
    return r[Ratings::kUnitStrength] + r[Ratings::kTacticStrength] + r[Ratings::kOtherStrength];
}

// One position's shares: being the strongest, one of the two strongest,
// the weakest, one of the two weakest, the most and the least in culture.
struct PositionShares {
    // The fields are filled by position in CalculateGainsByEvent, so their order here must match
    // the initialiser there.
    float st, st2, wk, wk2, hc, lc;
};

} // namespace

// ---- event gains -----------------------------------------------------------------

AI::TreeNode::Ratings AI::TreeNode::GetRatingOfColony(const Military* colony) {
    // Turns a colony card into the record of what owning it brings. Callers scale the whole record
    // by a share or a chance, so one-time and lasting gains sit side by side in it.
    Ratings record;
    // A null card yields the default record, which adds nothing to a sum.
    if (!colony)
        return record;
    // Goes to the other strength, not to the units, and so still counts in aiEventGainsStrengthOf.
    record.otherStrength() = (float)colony->GetStrength();
    record.happyFaces() = (float)colony->GetSmiles();
    record.yellowTokens() = (float)colony->GetYellowTokens();
    record.blueTokens() = (float)colony->GetBlueTokens();
    record.civilActions() = (float)colony->GetCivilActions();
    record.militaryActions() = (float)colony->GetMilitaryActions();
    record.freeWorkers() = (float)colony->GetInstantPopulation();
    record.culturePoints() = (float)colony->GetInstantCulture();
    record.sciencePoints() = (float)colony->GetInstantScience();
    record.food() = (float)colony->GetInstantFood();
    record.resources() = (float)colony->GetInstantResources();
    // Counts the colony itself, so a record scaled by a winning share of 0.4 stands for 0.4 of a
    // colony.
    record.colonies() = 1.0f;
    return record;
}

// Works in four steps: measure each position's strength, culture and colony bid, turn these into
// shares, let CalculateGainsByEvent price each card and add it up by its chance, then scale the
// sums and add them to R. Position 0 is the evaluated player. R is changed on return as well as
// the result, so a second call on the same records would count the events twice.
std::vector<AI::TreeNode::Ratings> AI::TreeNode::CalculateAllEventsGain(const PreparedEvents::Weights& events,
                                                                        unsigned n, int age, Ratings* R,
                                                                        PlayerImage** models, float weight,
                                                                        float spread, float cultureRounds,
                                                                        bool convert, float oldCardWeight) {
    Timer::Section timed(Timer::EVENT_EVALUATION);
    // Also the answer for unusable arguments: n default records, with R left untouched.
    std::vector<Ratings> result(n);
    // The fixed arrays below hold kSeats values, so a larger n would write past their ends. The
    // first n entries of models are not tested and must not be null.
    if (n == 0 || n > (unsigned)kSeats || !R || !models)
        return result;
    GameSession* session = GetVURNGameSession();
    const int sessionAge = session ? session->GetCurrentAge() : 0;

    // Without an owner the difficulty is -1, which falls through to the full factor of 1.
    const int difficulty = owner ? owner->GetDifficulty() : -1;
    const float spreadFactor = difficulty == 0 ? 0.333f : difficulty == 1 ? 0.4664f : 1.0f;
    // The unit is the gap at which a share drops to 0, so a smaller one makes comparisons sharper.
    // With spread 6 and difficulty 0 it is about 2, and a gap of 1 leaves about 0.5; at full
    // spread the same gap leaves 0.83.
    const float unit = spreadFactor * spread;

    // Without an owner the counts stay 0, and the tests for at least one card below then skip the
    // estimates instead of dividing by 0.
    int total = 0, defence = 0, totalPrev = 0, defencePrev = 0;
    if (owner)
        owner->CountUnseenTotalAndDefCards(total, defence, totalPrev, defencePrev, age);

    // Culture and colony-auction strength per position; the strengths are
    // read from the records, the cards from the models.
    PerPosition strength{}, culture{}, colony{}, boosted{};
    for (unsigned i = 0; i < n; ++i) {
        const PlayerImage* model = models[i];
        strength[i] = aiEventGainsStrengthOf(R[i]);
        // Projected culture: with 3 rounds, a rating of 4 and 20 points it is 32. With 0 rounds
        // the present points alone are compared.
        culture[i] = cultureRounds * (float)model->cultureRating + (float)model->culturePoints;
        // Units count by half in a colony bid, while exploration counts in full.
        colony[i] = R[i][Ratings::kUnitStrength] * 0.5f + R[i][Ratings::kExploration];
        float bonusCards = 0.0f;
        if (player && model->GetPlayer() == player) {
            // Our own hand is known: its defence cards, the newest last.
            int counted = 0;
            // Runs from the back so that, when the loop stops at the hand limit, the newest
            // defence cards are the ones counted.
            for (auto entry = model->militaryHand.rbegin(); entry != model->militaryHand.rend(); ++entry) {
                const Military* card = entry->military;
                if (!card || !card->IsBonus())
                    continue;
                // Cards from an age before the current one count with the reduced weight, both in
                // the bid and in the number of bonus cards.
                const float cardWeight = card->GetAge() < sessionAge ? oldCardWeight : 1.0f;
                // A defence card adds its age to the bid: an age 2 card with weight 0.5 adds 1.
                colony[i] += cardWeight * (float)card->GetAge();
                bonusCards += cardWeight;
                ++counted;
                // The limit applies when rounds are still to be played; with 0 rounds the whole
                // hand counts.
                if (cultureRounds > 0.0f && counted >= model->GetMilitaryHandLimit())
                    break;
            }
        } else {
            // Another hand: the expected defence cards among its cards.
            const std::array<int, 4> held = model->GetNumOfMilCardsByAges();
            // The age indexes an array of four, hence the upper bound of 3.
            if (age >= 0 && age <= 3 && total >= 1) {
                // Assumes the hand's cards of this age hold defence cards in the same proportion
                // as the unseen ones: 6 defence cards among 24 unseen and 4 cards held make 1
                // expected card, which adds its age to the bid.
                const float expected = (float)defence / (float)total * (float)held[(size_t)age];
                colony[i] += expected * (float)age;
                bonusCards += expected;
            }
            // The same estimate for the age before, scaled down by the old card weight. The bounds
            // keep the index age - 1 between 1 and 3, so this part still works at age 4, where the
            // one above does not.
            if (age >= 2 && age <= 4 && totalPrev >= 1) {
                const float expected =
                    (float)defencePrev / (float)totalPrev * (float)held[(size_t)age - 1] * oldCardWeight;
                colony[i] += expected * (float)(age - 1);
                bonusCards += expected;
            }
        }
        // Cards that are not expected to be defence cards add 1 each, up to 2. With 5 cards in
        // hand and 4.5 counted as bonus cards, 0.5 is added. This must come after bonusCards is
        // complete.
        if (model->HasALeader("TRAVO_VOSKER"))
            colony[i] += std::min((float)model->militaryHand.size() - bonusCards, 2.0f);
        // The higher bid has a counterpart in CalculateGainsByEvent, where the same leader's
        // colony gain is reduced by 2 resources.
        if (model->HasALeader("KORDANNE"))
            colony[i] += 1.5f;
    }
    float bestColony = 0.0f;
    for (unsigned i = 0; i < n; ++i)
        bestColony = std::max(bestColony, colony[i]);

    // Both arrays are sorted upwards, so despite their names they serve both ends: entry 0 is the
    // smallest value and entry n - 1 the largest. Only the first n entries are sorted, because the
    // unused zeros behind them would otherwise end up in front.
    PerPosition weakest = strength, lowest = culture;
    std::sort(weakest.begin(), weakest.begin() + n);
    std::sort(lowest.begin(), lowest.begin() + n);
    // "KALVIRANDUS" counts 2 more strength against being the weakest.
    for (unsigned i = 0; i < n; ++i) {
        // Kept apart from strength, since the extra 2 must not help in the comparison for the
        // strongest.
        const bool kalvirandus = models[i]->HasALeader("KALVIRANDUS");
        boosted[i] = kalvirandus ? strength[i] + 2.0f : strength[i];
    }
    // The sorted thresholds have to follow the boost, or the distance to the weakest would be
    // measured from a strength its holder no longer counts with. If the holder has 5 against 6 and
    // 9, the list becomes 7, 6, 9 and after sorting 6, 7, 9.
    for (unsigned i = 0; i < n; ++i) {
        if (!models[i]->HasALeader("KALVIRANDUS"))
            continue;
        bool changed = false;
        if (strength[i] == weakest[0]) {
            // The cap at the largest entry keeps the last place unchanged, and with it the
            // threshold for being the strongest.
            weakest[0] = std::min(weakest[0] + 2.0f, weakest[n - 1]);
            changed = true;
        } else if (n >= 3 && strength[i] == weakest[1]) {
            weakest[1] = std::min(weakest[1] + 2.0f, weakest[n - 1]);
            changed = true;
        }
        if (changed)
            std::sort(weakest.begin(), weakest.begin() + n);
        // One adjustment is made, for the first position found with this leader.
        break;
    }

    PerPosition strong{}, weak{}, high{}, low{}, colonyWin{};
    float sumStrong = 0.0f, sumWeak = 0.0f, sumHigh = 0.0f, sumLow = 0.0f, sumColony = 0.0f;
    for (unsigned i = 0; i < n; ++i) {
        // Each raw share is the distance to the leader of its comparison. Strengths 10, 7 and 4
        // with unit 6 give 1, 0.5 and 0, which the next loop divides by their sum of 1.5 into
        // 0.67, 0.33 and 0. Tied leaders get 1 each and so split the place evenly.
        strong[i] = rawShare(weakest[n - 1] - strength[i], unit, 1.0f);
        // Takes the boosted strength and the adjusted threshold together; mixing either with the
        // plain values would shift the distance.
        weak[i] = rawShare(boosted[i] - weakest[0], unit, 1.0f);
        high[i] = rawShare(lowest[n - 1] - culture[i], unit, 1.0f);
        low[i] = rawShare(culture[i] - lowest[0], unit, 1.0f);
        colonyWin[i] = rawShare(bestColony - colony[i], unit, 1.0f);
        sumStrong += strong[i];
        sumWeak += weak[i];
        sumHigh += high[i];
        sumLow += low[i];
        sumColony += colonyWin[i];
    }
    // The evaluated player (position 0) is taken to be less likely the
    // strongest and more likely the weakest than its raw share says, its
    // opponents the other way round.
    PerPosition strongShare{}, strongShare2{}, weakShare{}, weakShare2{}, highShare{}, lowShare{}, colonyShare{};
    for (unsigned i = 0; i < n; ++i) {
        const float s = normalised(strong[i], sumStrong);
        const float w = normalised(weak[i], sumWeak);
        // Shares lie within 0 and 1, so squaring lowers them and the root raises them: 0.67
        // becomes 0.44 for position 0, and 0.33 becomes 0.58 for an opponent. The bent shares no
        // longer have to add up to 1.
        strongShare[i] = i == 0 ? s * s : std::sqrt(s);
        weakShare[i] = i == 0 ? std::sqrt(w) : w * w;
        // The culture and colony shares are left as plain fractions of their sums.
        highShare[i] = normalised(high[i], sumHigh);
        lowShare[i] = normalised(low[i], sumLow);
        colonyShare[i] = normalised(colonyWin[i], sumColony);
    }
    if (n >= 3) {
        PerPosition second{}, secondWeak{};
        float halfStrong = 0.0f, halfWeak = 0.0f;
        for (unsigned i = 0; i < n; ++i) {
            // Measured from the second place from the top. The limit of 2 lets a position ahead of
            // that threshold score above 1: strengths 10, 7 and 4 with unit 6 give 1.5, 1 and 0.5.
            second[i] = rawShare(weakest[n - 2] - strength[i], unit, 2.0f);
            secondWeak[i] = rawShare(boosted[i] - weakest[1], unit, 2.0f);
            // For the sum a position counts at most 1, so a far leader does not shrink the shares
            // of the others.
            halfStrong += std::min(second[i], 1.0f);
            halfWeak += std::min(secondWeak[i], 1.0f);
        }
        // Two places are handed out, so dividing by half the sum makes the shares add up to about
        // 2. In the example the half sum is 1.25, which gives 1.2, cut to 1 below, then 0.8 and
        // 0.4.
        halfStrong *= 0.5f;
        halfWeak *= 0.5f;
        for (unsigned i = 0; i < n; ++i) {
            strongShare2[i] = std::clamp(normalised(second[i], halfStrong), 0.0f, 1.0f);
            weakShare2[i] = std::clamp(normalised(secondWeak[i], halfWeak), 0.0f, 1.0f);
        }
    } else {
        // With one or two positions there is no separate second place, so rules about the two
        // strongest or weakest use the plain shares.
        strongShare2 = strongShare;
        weakShare2 = weakShare;
    }

    // Every card from the records as they were on entry.
    std::array<Ratings, kSeats> gains{};
    for (const auto& [card, chance] : events) {
        // The buffer is reused for each card and must be blank each time: several rules add to it,
        // and two of them rescale the whole record.
        std::fill(gains.begin(), gains.begin() + n, Ratings());
        CalculateGainsByEvent(card, n, R, models, gains.data(), strongShare.data(), strongShare2.data(),
                              weakShare.data(), weakShare2.data(), highShare.data(), lowShare.data(),
                              colonyShare.data());
        for (unsigned i = 0; i < n; ++i) {
            // Turns the gain into an expected one: 2 science at a chance of 0.25 count as 0.5.
            gains[i].Multiply(chance);
            result[i].Add(gains[i]);
        }
    }

    // One-time gains become production spread over the rounds left.
    const int round = session ? std::max(0, session->GetRound()) : 0;
    // Round 0 leaves 20 rounds and round 19 leaves 1; from round 20 on it stays at 1, so the count
    // never reaches 0.
    const float roundsLeft = round <= 19 ? (float)(20 - round) : 1.0f;
    // Over 1 to 20 rounds left this rises from 1.0 through 6.94 at 10 rounds to 9.74, so the
    // divisions below never meet 0 and a late one-time gain is worth more production than an early
    // one.
    const float spreadRounds = -0.02f * roundsLeft * roundsLeft + 0.88f * roundsLeft + 0.14f;
    for (unsigned i = 0; i < n; ++i) {
        Ratings& gain = result[i];
        gain.Multiply(weight);
        // Position 0 is added before the conversion, so its entry in R gets the plain gains, while
        // its returned record also carries the converted ones. Moving this below the conversion
        // would change the evaluated player's ratings.
        if (i == 0)
            R[0].Add(gain);
        if (convert) {
            // The one-time amounts stay in the record next to the rating derived from them. 3
            // science with 20 rounds left add about 0.31 to the science rating, with 1 round left
            // the full 3.
            gain.scienceRating() += gain.sciencePoints() / spreadRounds;
            gain.resourceProduction() += gain.resources() / spreadRounds;
            gain.foodProduction() += gain.food() / spreadRounds;
            // Free workers are first priced in food at the population cost for the position's
            // yellow tokens and then spread like food.
            gain.foodProduction() +=
                gain.freeWorkers() * TokenBankTables::GetPopulationCostAsFloat(R[i][Ratings::kYellowTokens]) /
                spreadRounds;
            // Spent actions are a cost, so they are subtracted; a rule that hands out actions
            // stores a negative number, which raises the value here.
            gain.civilActions() -= gain.civilActionsSpent() / spreadRounds;
            gain.militaryActions() -= gain.militaryActionsSpent() / spreadRounds;
        }
        // Opponents are added after the conversion, so their records include the production
        // equivalents when convert is set.
        if (i >= 1)
            R[i].Add(gain);
    }
    return result;
}

// Writes what one card brings each position into gains, which must hold n blank records on entry.
// Rules that compare all positions exactly run first, then a loop handles colonies, other cards
// and the remaining rules from one position's own record, model and shares. R is read and never
// written, and the card's chance is applied by the caller.
void AI::TreeNode::CalculateGainsByEvent(const Military* card, unsigned n, const Ratings* R, PlayerImage** models,
                                         Ratings* gains, const float* strongShare, const float* strongShare2,
                                         const float* weakShare, const float* weakShare2,
                                         const float* highCultureShare, const float* lowCultureShare,
                                         const float* colonyShare) {
    Timer::Section timed(Timer::SINGLE_EVENT_EVALUATION);
    if (!card || n == 0)
        return;
    GameSession* session = GetVURNGameSession();
    // Colonies and other cards that are not events keep None, so they skip the comparing rules and
    // reach their own branches in the loop.
    const EventRule rule = card->IsEvent() ? ruleOf(*card) : EventRule::None;

    // The rules that compare all positions.
    if (rule == EventRule::Immigration) {
        // The values are floats that may hold fractions from earlier estimates, so they are
        // compared rounded: 2.4, 1.8 and 1 become 2, 2 and 1, and the first two positions both
        // gain.
        long most = std::lround(R[0][Ratings::kHappyFaces]);
        for (unsigned i = 1; i < n; ++i)
            most = std::max(most, std::lround(R[i][Ratings::kHappyFaces]));
        for (unsigned i = 0; i < n; ++i)
            if (std::lround(R[i][Ratings::kHappyFaces]) == most) {
                // The new worker comes out of the yellow tokens, so the two changes belong
                // together; other population rules below pair them in the same way.
                gains[i].freeWorkers() += 1.0f;
                gains[i].yellowTokens() -= 1.0f;
            }
        return;
    }
    // Does not return, so the loop below still runs and can apply the impact multiplier to these
    // points.
    if (rule == EventRule::ImpactOfScience || rule == EventRule::ImpactOfCulture) {
        const int field = rule == EventRule::ImpactOfScience ? Ratings::kScienceRating : Ratings::kCultureRating;
        float lowest = R[0][field], highest = R[0][field];
        for (unsigned i = 1; i < n; ++i) {
            lowest = std::min(lowest, R[i][field]);
            highest = std::max(highest, R[i][field]);
        }
        // Spreads 0 to 14 points evenly between the lowest and highest rating: ratings 2, 5 and 8
        // give 0, 7 and 14. If all are equal each gets 7, which also avoids dividing by 0.
        for (unsigned i = 0; i < n; ++i)
            gains[i].culturePoints() += highest == lowest ? 7.0f : (R[i][field] - lowest) * 14.0f / (highest - lowest);
    }
    if (rule == EventRule::ArmsIndustry) {
        // Each unit type is judged on its own, so a position that leads in all three collects 6
        // resources. Ties for a type pay each leader in full.
        for (int type : {(int)CivilConsts::TT_INFANTRY, (int)CivilConsts::TT_CAVALRY, (int)CivilConsts::TT_ARTILLERY}) {
            int best = -1;
            for (unsigned i = 0; i < n; ++i)
                best = std::max(best, models[i]->GetBestTechLevelIncludingEmpty(type));
            // Without this a type in which all positions return -1 would count as a tie and pay
            // everyone.
            if (best < 0)
                continue;
            for (unsigned i = 0; i < n; ++i)
                if (models[i]->GetBestTechLevelIncludingEmpty(type) == best)
                    gains[i].resources() += 2.0f;
        }
    }

    const int sessionAge = session ? session->GetCurrentAge() : 0;
    // Being true implies a session, which the multiplication at the end of the loop relies on.
    const bool multiplied = card->GetAge() == 3 && session && session->HasFlag("impactMultiplier");
    for (unsigned i = 0; i < n; ++i) {
        Ratings& gain = gains[i];
        const Ratings& r = R[i];
        PlayerImage& model = *models[i];
        if (card->IsColony()) {
            Ratings held = GetRatingOfColony(card);
            // Replaces the token count set by GetRatingOfColony with one more. This and the next
            // change come before the scaling, so they too count by the chance of winning the
            // colony.
            held.yellowTokens() = (float)card->GetYellowTokens() + 1.0f;
            // Stands for units given up in the bid, growing with the card's age: an age 2 colony
            // at a share of 0.5 costs 1 unit strength.
            held.unitStrength() = -(float)card->GetAge();
            if (model.HasALeader("KORDANNE"))
                held.resources() -= 2.0f;
            held.Multiply(colonyShare[i]);
            gain.Add(held);
        } else if (!card->IsEvent()) {
            // A card that is neither colony nor event is worth a flat 1 science to each position.
            gain.sciencePoints() += 1.0f;
        } else {
            const PositionShares s{strongShare[i], strongShare2[i], weakShare[i],
                                   weakShare2[i],  highCultureShare[i], lowCultureShare[i]};
            // The happy faces the population asks for, as a fraction; the rules on unrest below
            // compare it with the faces at hand.
            const float need = model.GetSmilesNeededByPopulationAsFloat(r[Ratings::kYellowTokens]);
            const float happy = r[Ratings::kHappyFaces];
            switch (rule) {
            case EventRule::DevelopmentOfSettlement:
                gain.freeWorkers() = 1.0f;
                gain.yellowTokens() = -1.0f;
                break;
            case EventRule::DevelopmentOfScience:
                gain.sciencePoints() = 2.0f;
                break;
            case EventRule::DevelopmentOfCrafts:
                gain.resources() = 2.0f;
                break;
            case EventRule::DevelopmentOfAgriculture:
                gain.food() = 2.0f;
                break;
            case EventRule::DevelopmentOfWarfare:
                // The gain uses up a free worker, so a position with less than one gets nothing.
                // The worker turns into an age 0 unit, and the count by age is kept in step with
                // the strength.
                if (r[Ratings::kFreeWorkers] >= 1.0f) {
                    gain.unitStrength() = 1.0f;
                    gain.freeWorkers() = -1.0f;
                    gain.unitsByAge()[0] = 1.0f;
                }
                break;
            case EventRule::DevelopmentOfReligion:
                // As with warfare, a free worker is exchanged, here for an age 0 temple with its
                // face and culture.
                if (r[Ratings::kFreeWorkers] >= 1.0f) {
                    gain.happyFaces() = 1.0f;
                    gain.cultureRating() = 1.0f;
                    gain.freeWorkers() = -1.0f;
                    gain.templesByAge()[0] = 1.0f;
                }
                break;
            case EventRule::DevelopmentOfMarkets:
                gain.resources() = 1.5f;
                gain.food() = 0.5f;
                break;
            case EventRule::DevelopmentOfTradeRoutes:
                gain.resources() = gain.food() = gain.sciencePoints() = 1.0f;
                break;
            case EventRule::DevelopmentOfCivilLife:
                // Negative spending means an action gained.
                gain.civilActionsSpent() = -1.0f;
                gain.resources() = gain.food() = gain.sciencePoints() = 0.333f;
                break;
            case EventRule::Rats:
                gain.food() = -r[Ratings::kFood];
                break;
            case EventRule::Pestilence:
                gain.freeWorkers() = -1.0f;
                gain.yellowTokens() = 1.0f;
                break;
            case EventRule::Raiders:
                gain.food() = gain.resources() = -s.wk2;
                break;
            case EventRule::Barbarians:
                // Needs both the most culture and a place among the two weakest; the shares are
                // multiplied as if independent. With 0.5 and 0.6 the expected loss is 0.3 of a
                // worker.
                gain.freeWorkers() = -s.hc * s.wk2;
                gain.yellowTokens() = s.hc * s.wk2;
                break;
            case EventRule::Foray:
                gain.food() = gain.resources() = 1.5f * s.st2;
                break;
            case EventRule::ReignOfTerror:
                gain.freeWorkers() = -s.wk;
                gain.yellowTokens() = s.wk;
                break;
            case EventRule::UncertainBorders:
                // A gain for the strongest and an equal loss for the weakest, so a position as
                // likely to be one as the other comes out at 0. Several rules below share this
                // difference.
                gain.yellowTokens() = s.st - s.wk;
                break;
            case EventRule::BorderConflict:
                gain.resources() = 3.0f * (s.st - s.wk);
                gain.civilActionsSpent() = s.wk;
                break;
            case EventRule::Crusades:
                gain.culturePoints() = 4.0f * (s.st - s.wk);
                break;
            case EventRule::Rebellion:
                // Two actions for each missing face, fractions included: a need of 3 against 1.5
                // faces costs 3. A surplus must not turn into a gain, hence the test.
                if (need - happy > 0.0f)
                    gain.civilActionsSpent() = 2.0f * (need - happy);
                break;
            case EventRule::ScientificBreakthrough:
                gain.sciencePoints() = r[Ratings::kScienceRating];
                break;
            case EventRule::GoodHarvest:
                gain.food() = r[Ratings::kFoodProduction];
                break;
            case EventRule::NewDeposits:
                gain.resources() = r[Ratings::kResourceProduction];
                break;
            case EventRule::CulturalInfluence:
                gain.culturePoints() = r[Ratings::kCultureRating];
                break;
            case EventRule::DarkAges:
                // Half of the science above 4 is lost, rounded up: 9 points lose 3.
                if (r[Ratings::kSciencePoints] > 4.0f)
                    gain.sciencePoints() = -std::ceil((r[Ratings::kSciencePoints] - 4.0f) * 0.5f);
                break;
            case EventRule::WisdomOfTheAncestors:
                for (const Civil* wonder : model.finishedWonders)
                    if (wonder)
                        gain.sciencePoints() += wonder->GetAge() == 0 ? 2.0f : 1.0f;
                if (model.wonderUnderConstruction)
                    gain.resources() += model.wonderUnderConstruction->GetAge() == 0 ? 2.0f : 1.0f;
                break;
            case EventRule::CallToArms:
                // The shares from CalculateAllEventsGain are equal below three positions, so the
                // choice matters for shares built in another way.
                gain.civilActionsSpent() = n < 3 ? s.wk : s.wk2;
                break;
            case EventRule::Iconoclasm:
                // Hits a leader from an age before the current one; without a session the current
                // age counts as 0.
                if (model.leader && model.leader->GetAge() < sessionAge)
                    gain.cultureRating() = -1.0f;
                break;
            case EventRule::RavagesOfTime: {
                int ravaged = 0;
                const std::vector<Military*> noCards;
                for (Civil* wonder : model.finishedWonders) {
                    if (!wonder || wonder->GetAge() > 1)
                        continue;
                    // Prices a finished wonder of age 0 or 1 with an empty card list; negated
                    // below, it becomes the loss of that wonder.
                    Ratings lost = GetRatingOfWonder(&model, wonder, 3, noCards, 0, 0.0f, false);
                    lost.Multiply(-1.0f);
                    gain.Add(lost);
                    ++ravaged;
                }
                if (ravaged >= 1) {
                    // One wonder is lost but not known which, so the losses are averaged. The 2
                    // culture are added afterwards so the average does not dilute them: losses of
                    // 4 and 2 culture rating end at -3 + 2 = -1.
                    gain.Multiply(1.0f / (float)ravaged);
                    gain.cultureRating() += 2.0f;
                }
                break;
            }
            case EventRule::Terrorism:
                // Strikes all but the position with the least culture, hence the complement of
                // that share. At a share of 0.25 the loss is 6 resources, 2.25 culture and 0.75 of
                // an action.
                gain.resources() = -8.0f * (1.0f - s.lc);
                gain.culturePoints() = -3.0f * (1.0f - s.lc);
                gain.civilActionsSpent() = 1.0f - s.lc;
                break;
            case EventRule::CivilUnrest:
                gain.culturePoints() = need - happy >= 0.0f ? -4.0f * (need - happy) : 0.0f;
                break;
            case EventRule::NationalPride:
                gain.culturePoints() = 5.0f * s.hc;
                break;
            case EventRule::CrimeWave:
                gain.culturePoints() = -3.0f * s.wk2;
                gain.resourceProduction() = -0.333f * s.wk2;
                break;
            case EventRule::IndependenceDeclaration:
                // Guards the division by the number of colonies below.
                if (!model.colonies.empty()) {
                    for (const Military* held : model.colonies)
                        gain.Add(GetRatingOfColony(held));
                    // Summed over all colonies, divided by their number and negated, this is the
                    // loss of one average colony, weighted by the share of being the weakest.
                    gain.Multiply(-s.wk / (float)model.colonies.size());
                }
                break;
            case EventRule::Emigration: {
                const float missing = std::max(need - happy, 0.0f);
                // Counts half a worker for each missing face; a surplus of faces was cut to 0
                // above.
                gain.freeWorkers() = -0.5f * missing;
                gain.yellowTokens() = 0.5f * missing;
                break;
            }
            case EventRule::ColdWar:
                gain.sciencePoints() = 6.0f * s.st2;
                break;
            case EventRule::Refugees:
                gain.culturePoints() = 3.0f * (s.st - s.wk);
                gain.freeWorkers() = s.st - s.wk;
                gain.yellowTokens() = s.wk - s.st;
                break;
            case EventRule::InternationalAgreement:
                gain.civilActionsSpent() = -5.0f * s.st;
                break;
            case EventRule::EconomicProgress:
                // Production less consumption, which is negative for a position that cannot feed
                // its population.
                gain.food() =
                    r[Ratings::kFoodProduction] - TokenBankTables::GetConsumptionAsFloat(r[Ratings::kYellowTokens]);
                gain.resources() = r[Ratings::kResourceProduction];
                break;
            case EventRule::PopularizationOfScience:
                gain.culturePoints() = r[Ratings::kScienceRating];
                break;
            case EventRule::PoliticsOfStrength:
                gain.culturePoints() = 5.0f * s.st - 3.0f * s.wk;
                break;
            case EventRule::Prosperity:
                gain.food() = std::min(happy, 8.0f);
                break;
            case EventRule::InternationalNegotiations:
                gain.resources() = gain.food() = gain.sciencePoints() = s.st - s.wk;
                break;
            case EventRule::ImpactOfIndustry:
                gain.culturePoints() = r[Ratings::kResourceProduction];
                break;
            case EventRule::ImpactOfAgriculture:
                gain.culturePoints() = r[Ratings::kFoodProduction];
                // The extra 4 points need a real surplus; production equal to consumption does not
                // earn them.
                if (r[Ratings::kFoodProduction] > TokenBankTables::GetConsumptionAsFloat(r[Ratings::kYellowTokens]))
                    gain.culturePoints() += 4.0f;
                break;
            case EventRule::ImpactOfCompetition:
                gain.culturePoints() = (float)(model.GetTotalLevelOfUnits() +
                                               model.GetTotalBuildingsLevelByType(CivilConsts::TT_ARENA));
                break;
            case EventRule::ImpactOfProgress:
                // No government counts as level 0.
                gain.culturePoints() =
                    2.0f * (float)(model.GetTotalLevelOfSpecTechs() + (model.government ? model.government->GetAge() : 0));
                break;
            case EventRule::ImpactOfWonders:
                for (const Civil* wonder : model.finishedWonders)
                    if (wonder)
                        gain.culturePoints() += (float)(5 - wonder->GetAge());
                break;
            case EventRule::ImpactOfPopulation: {
                const int content = model.CountAllContentWorkers();
                // Scores 2 for each content worker beyond the tenth: 13 give 6, while 10 or fewer
                // leave 0.
                if (content >= 11)
                    gain.culturePoints() = 2.0f * (float)(content - 10);
                break;
            }
            case EventRule::ImpactOfColonies:
                gain.culturePoints() = 3.0f * (float)model.colonies.size();
                break;
            case EventRule::ImpactOfGovernment:
                gain.culturePoints() = 2.0f * r[Ratings::kCivilActions] + r[Ratings::kMilitaryActions];
                break;
            case EventRule::ImpactOfArchitecture:
                gain.culturePoints() = (float)model.GetTotalUrbanBuildingsLevel();
                break;
            case EventRule::ImpactOfStrength:
                // Runs from 0 for the certain weakest to 14 for the certain strongest, with 7 for
                // a position that is neither.
                gain.culturePoints() = 7.0f * (s.st - s.wk) + 7.0f;
                break;
            case EventRule::ImpactOfHappiness: {
                // Fractions are dropped before scoring. With 3.5 faces and a need of 5, one face
                // is missing, so the result is 7 - 2 = 5. The cap of 16 applies to the faces
                // alone, before the deduction.
                const float missing = std::trunc(need - happy);
                const float unhappy = missing > 0.0f ? 2.0f * missing : 0.0f;
                gain.culturePoints() = std::min(std::trunc(2.0f * happy), 16.0f) - unhappy;
                break;
            }
            case EventRule::ImpactOfTechnology:
                gain.culturePoints() =
                    4.0f * (float)model.CountTechnologiesByAge(session ? session->GetAgesToPlay() : 3);
                break;
            case EventRule::ImpactOfBalance:
                // The lowest of the four ratings decides, each cut to a whole number first: 4.8,
                // 3.9, 5 and 6 give 2 * 3 = 6.
                gain.culturePoints() =
                    2.0f * std::min({std::trunc(r[Ratings::kResourceProduction]), std::trunc(r[Ratings::kFoodProduction]),
                                     std::trunc(r[Ratings::kScienceRating]), std::trunc(r[Ratings::kCultureRating])});
                break;
            case EventRule::ImpactOfVariety:
                gain.culturePoints() =
                    2.0f * (float)(model.CountUnitTypes() + model.CountUrbanBuildingTypes() + model.CountSpecTechTypes());
                break;
            case EventRule::ImpactOfModernization:
                for (const TechSlot& slot : model.techSlots) {
                    // Empty or undeveloped slots and cards that cannot be built have no workers to
                    // score.
                    if (!slot.developed || !slot.civil || !slot.civil->IsBuildable())
                        continue;
                    const int age = slot.civil->GetAge();
                    // Each worker on an age 2 card scores 1 and on an age 3 card 2; other ages
                    // score nothing.
                    if (age == 2 || age == 3)
                        gain.culturePoints() += (float)((age == 3 ? 2 : 1) * slot.GetNPeople(UCM_ALL));
                }
                break;
            case EventRule::ImpactOfHarmony:
                // The scarcest of units, production buildings and urban buildings sets the number
                // of complete sets, and the card itself carries the points per set.
                gain.culturePoints() = (float)(std::min({model.GetAllUnitsCount(), model.GetAllProdBuildingsCount(),
                                                          model.GetAllUrbanBuildingsCount()}) *
                                               card->GetGenericEffect(0));
                break;
            default:
                // Development of politics, the rules over all positions and
                // cards without a rule: nothing more.
                break;
            }
        }
        // Comes after the switch so that it scales the rule's final points, including those the
        // science and culture comparison added before the loop.
        if (multiplied)
            gain.culturePoints() *= (float)session->GetFlagIntValue("impactMultiplier");
    }
}

} // namespace VURN
