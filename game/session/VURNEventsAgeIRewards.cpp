// The age I events that give something: to every player by its production
// or its ratings, to the strongest or the happiest, or to the strongest at
// the cost of the weakest.
#include "VURNEventEffects.h"

#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"

#include <algorithm>

namespace VURN {

namespace {

using E = EventEffects;

// The info text naming the strongest, then the weakest, on two lines.
void setStrongestAndWeakestInfo(E& e, Player* strongest, Player* weakest) {
    // The order matters: the first call sets the text afresh, and the second adds to it.
    e.SetInfo(E::Text("einfo-strongest", E::Who(strongest)));
    e.AddInfo(E::Text("einfo-weakest", E::Who(weakest)));
}

void foray(E& e) {
    const std::vector<Player*> strongest = e.TwoStrongest();
    // Opens the list before the loop adds players to it; it is closed after the loop only while
    // effects are postponed.
    e.state.LogPostponedEventInit();
    for (Player* player : strongest) {
        // Since 245 a player with no blue token left could take nothing.
        if (e.Version() < 245 || e.Postponed() || player->GetPlayerImage()->blueBank > 0) {
            e.QueueAction(player);
            e.state.LogPostponedEventAdd(player);
        } else {
            e.Log(E::Text("log-shortage-foray", E::Who(player), 0, 0));
        }
    }
    if (e.Postponed())
        e.state.LogPostponedEventFinish();
    // Names those picked as strongest, including one who got no action for want of blue tokens.
    if (strongest.size() == 1)
        e.SetInfo(E::Text("einfo-strongest", E::Who(strongest[0])));
    else if (strongest.size() >= 2)
        e.SetInfo(E::Text("einfo-2strongest", E::Who(strongest[0]), E::Who(strongest[1])));
}

void immigration(E& e) {
    const std::vector<Player*> happiest = e.MostHappyFaces();
    if (happiest.empty())
        return;
    // Those listed are tied for the most happy faces, so the first one's number stands for all of
    // them. It is read before the population gains begin.
    const int faces = happiest.front()->GetPlayerImage()->happyFaces;
    Brask::StringManager::PlayerList names;
    for (Player* player : happiest) {
        e.PlayerStat(player, "E1_IMMI_W", faces, (int)happiest.size());
        e.PopulationGain(player, true, "E1_IMMI");
        names.push_back(Brask::Ptr<Brask::BraskPlayerI>(player));
    }
    e.SetInfo(E::Text("einfo-most-happy", names));
}

void crusades(E& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    strongest->DoChangeCulture(4);
    e.PlayerStat(strongest, "E1_CRUS_W");
    // The two sides need not balance: a weakest player with 2 culture loses 2 while the strongest
    // still gains 4.
    const int lost = std::min(4, weakest->GetPlayerImage()->culturePoints);
    weakest->DoChangeCulture(-lost);
    e.PlayerStat(weakest, "E1_CRUS_L", lost);
    e.Log(E::Text("log-event-gain-culture", E::Who(strongest), 4));
    e.Log(E::Text("log-event-lose-culture", E::Who(weakest), lost));
    setStrongestAndWeakestInfo(e, strongest, weakest);
    e.CheckKalvirandusWeakest(1, nullptr);
}

// One yellow token from the loser's yellow bank into the winner's, on the
// board and in the rules.
void moveYellowToken(Player* from, Player* to) {
    // The caller must have made sure that the loser's yellow bank is above zero, since the count
    // is lowered without a test. The token on the board is moved if both banks and a token exist;
    // the counts in the images change in any case.
    TokenBanks* fromBanks = from->GetTokenBanks();
    TokenBanks* toBanks = to->GetTokenBanks();
    if (fromBanks && toBanks) {
        if (Brask::Ptr<QOR::Token> token = fromBanks->TakeYellowToken())
            toBanks->PutYellowToken(token);
    }
    from->GetPlayerImage()->yellowBank -= 1;
    to->GetPlayerImage()->yellowBank += 1;
    // Both players are refreshed after both counts have changed.
    from->UpdateInfo(true, false);
    to->UpdateInfo(true, false);
}

void uncertainBorders(E& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    // With nothing to take, one text naming both players serves as info and log line, and both
    // items record 0. In the other case the items carry 1 for the winner and -1 for the loser.
    if (weakest->GetPlayerImage()->yellowBank <= 0) {
        const Brask::String line = E::Text("log-no-yellow-tokens-to-take", E::Who(strongest), E::Who(weakest));
        e.SetInfo(line);
        e.Log(line);
        e.PlayerStat(strongest, "E1_UB_W", 0);
        e.PlayerStat(weakest, "E1_UB_L", 0);
    } else {
        moveYellowToken(weakest, strongest);
        e.Log(E::Text("log-event-uncertain-borders", E::Who(strongest), E::Who(weakest)));
        setStrongestAndWeakestInfo(e, strongest, weakest);
        e.PlayerStat(strongest, "E1_UB_W", 1);
        e.PlayerStat(weakest, "E1_UB_L", -1);
    }
    e.CheckKalvirandusWeakest(1, nullptr);
}

// Each player gains science or culture by one of its ratings.
struct RatingGain {
    const char* id;
    // Chooses the rating that sets the amount: science if true, culture if false.
    bool fromScienceRating;
    // Chooses what is gained, independently of the rating read.
    bool gainsScience;
    const char* statCode;
    // Which production bonuses the statistics explain afterwards.
    enum Bonus { None, Science, Culture } bonus;
};

// The third row mixes the two flags: a player with a culture rating of 5 gains 5 science. It asks
// for no bonus explanation.
const RatingGain kRatingGains[] = {
    {"SCIENTIFIC_BREAKTHROUGH", true, true, "E1_SCI", RatingGain::Science},
    {"CULTURAL_INFLUENCE", false, false, "E1_CULT", RatingGain::Culture},
    {"SPREADING_THE_KNOWLEDGE", false, true, "E1_SPRKN", RatingGain::None},
};

void gainByRating(E& e, const RatingGain& card) {
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        // Read once before the gain, so the log, the info and the item show the same number that
        // was granted.
        const int amount = card.fromScienceRating ? image->scienceRating : image->cultureRating;
        if (card.gainsScience)
            e.GainScience(player, amount);
        else
            player->DoChangeCulture(amount);
        e.Log(E::Text(card.gainsScience ? "log-event-gain-science" : "log-event-gain-culture", E::Who(player),
                      amount));
        e.AddInfo(E::Text(card.fromScienceRating ? "einfo-science-rating" : "einfo-culture-rating", E::Who(player),
                          amount));
        e.PlayerStat(player, card.statCode, amount);
        if (card.bonus == RatingGain::Science)
            e.session.BonusStatesForScienceProd(image, false);
        else if (card.bonus == RatingGain::Culture)
            e.session.BonusStatesForCultureProd(image);
    }
}

// Each player harvests food or produces resources as in its upkeep.
void produceAsInUpkeep(E& e, bool food) {
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        // What should come in is counted before the harvest or production runs, and what did come
        // in is returned by the run. With 6 due and 4 received, the shortage line is logged, the
        // item holds 6 and 4, and the bonus statistics get the difference of 2.
        const int production = food ? image->CountFoodProduction(false) : image->CountResourceProduction(false);
        const int produced = food ? player->DoHarvest() : player->DoProduction();
        player->UpdateInfo(true, false);
        e.Log(E::Text(food ? "log-event-harvest-food" : "log-event-produce-resources", E::Who(player), produced));
        if (produced < production)
            e.LogIndented(E::Text(food ? "log-upkeep-food-blue-problem" : "log-upkeep-res-blue-problem", production,
                                  produced));
        e.AddInfo(E::Text(food ? "einfo-good-harvest" : "einfo-new-deposits", E::Who(player), produced));
        e.PlayerStat(player, food ? "E1_FOOD" : "E1_RES", production, produced);
        if (food)
            e.session.BonusStatesForFoodProd(image, production - produced);
        else
            e.session.BonusStatesForResourcesProd(image, production - produced);
    }
}

void borderConflict(E& e) {
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    // The text names the 3 resources due, while gained is what was really received; the item holds
    // both.
    const int gained = e.GainResources(strongest, 3, E::Text("log-event-gain-resources", E::Who(strongest), 3));
    e.PlayerStat(strongest, "E1_BC_W", 3, gained);
    // The weakest chooses what to lose, also while effects wait for the turns.
    e.QueueAction(weakest);
    setStrongestAndWeakestInfo(e, strongest, weakest);
    e.CheckKalvirandusWeakest(1, nullptr);
}

// An item about the player without its knowledge of the event.
template <typename... Values> void statWithoutKnowledge(E& e, Player* player, Values... values) {
    e.session.GetStats()->SetPlayerForNext(player);
    e.Stat("E1_WOA", values...);
}

// Science by the card's numbers for finished wonders of ages A and I.
void ancestorsBefore286(E& e, Player* player) {
    PlayerImage* image = player->GetPlayerImage();
    int ageA = 0, ageI = 0;
    for (Civil* wonder : image->finishedWonders) {
        if (wonder && wonder->GetAge() == 0)
            ++ageA;
        else if (wonder && wonder->GetAge() == 1)
            ++ageI;
    }
    const int science = e.military->GetGenericEffect(0) * ageA + e.military->GetGenericEffect(1) * ageI;
    e.GainScience(player, science);
    const Brask::String line = E::Text("log-event-gain-science", E::Who(player), science);
    e.Log(line);
    e.AddInfo(line);
    Civil* building = image->wonderUnderConstruction;
    statWithoutKnowledge(e, player, science, ageA, ageI, building ? building->GetAge() : -1);
}

// Science for finished wonders (2 for age A, 1 for later ones) and
// resources for the wonder in construction (the same way).
void ancestorsFrom286(E& e, Player* player) {
    PlayerImage* image = player->GetPlayerImage();
    int science = 0;
    for (Civil* wonder : image->finishedWonders)
        if (wonder)
            science += wonder->GetAge() == 0 ? 2 : 1;
    Civil* building = image->wonderUnderConstruction;
    // No wonder being built means 0 resources, and the texts and gains below treat that as none.
    const int resources = building ? (building->GetAge() == 0 ? 2 : 1) : 0;
    Brask::String line;
    if (science == 0 && resources == 0)
        line = E::Text("log-event-koa-nothing", E::Who(player));
    else if (science == 0)
        line = E::Text("log-event-koa-res", E::Who(player), resources);
    else if (resources == 0)
        line = E::Text("log-event-koa-sci", E::Who(player), science);
    else
        line = E::Text("log-event-koa-sci+res", E::Who(player), science, resources);
    // The line is logged once at most: by GainResources if there are resources, else here if there
    // is science. With neither it appears in the info alone.
    if (science > 0)
        e.GainScience(player, science);
    if (resources > 0)
        e.GainResources(player, resources, line); // logs the line, then any shortage
    else if (science > 0)
        e.Log(line);
    statWithoutKnowledge(e, player, science, resources, (int)image->finishedWonders.size());
    e.AddInfo(line);
}

void wisdomOfTheAncestors(E& e) {
    for (Player* player : e.players) {
        if (e.Version() < 286)
            ancestorsBefore286(e, player);
        else
            ancestorsFrom286(e, player);
    }
}

void callToArms(E& e) {
    std::vector<Brask::Ptr<Player>> sorted;
    e.session.GetPlayersSortedWeak2Strong(sorted, true);
    // The list runs from weak to strong, so its front is served: one player in a game of two,
    // otherwise two. The list's size caps this, so no index runs past its end.
    const size_t served = std::min<size_t>(sorted.size(), e.Count() == 2 ? 1 : 2);
    // No military deck is left to draw from past the last age played.
    const bool pastLastAge = e.session.GetAgesToPlay() < e.CurrentAge();
    for (size_t i = 0; i < served; ++i) {
        Player* player = sorted[i].get();
        // The card holds a separate number for each place, the first for the weakest and the
        // second for the next.
        const int number = e.military->GetGenericEffect((int)i);
        int cards = number;
        // From version 289 on, the civil actions a player has limit the cards: a number of 3 with
        // 2 actions gives 2 cards for 2 actions. The item keeps both the card's number and the
        // limited one.
        if (e.Version() >= 289)
            cards = std::min(cards, player->GetPlayerImage()->GetCivilActions());
        // With no action to spend, neither the spending nor the draw takes place, but the log line
        // and the item are still written with 0.
        if (cards > 0) {
            player->DoSpendCivilActions(cards);
            if (!pastLastAge)
                e.DrawMilitaryCards(player, cards);
        }
        e.Log(E::Text(pastLastAge ? "log-call-to-arms-age4" : "log-call-to-arms", E::Who(player), cards));
        e.PlayerStat(player, "E1_C2ARMS", number, cards);
        e.AddInfo(E::Text(i == 0 ? "einfo-weakest" : "einfo-2nd-weakest", E::Who(player)));
    }
}

} // namespace

// Tries the rating table first and then the single names. The result says whether the id belongs
// to this group, not whether anything changed: crusades without a strongest or weakest player does
// nothing and still yields true. An event added to this file needs a table row or a branch here,
// or its id yields false.
bool ApplyAgeIReward(EventEffects& effects) {
    const Brask::String& id = effects.id;
    for (const RatingGain& card : kRatingGains) {
        if (id == card.id) {
            gainByRating(effects, card);
            return true;
        }
    }
    if (id == "FORAY")
        foray(effects);
    else if (id == "IMMIGRATION")
        immigration(effects);
    else if (id == "CRUSADES")
        crusades(effects);
    else if (id == "UNCERTAIN_BORDERS")
        uncertainBorders(effects);
    else if (id == "GOOD_HARVEST")
        produceAsInUpkeep(effects, true);
    else if (id == "NEW_DEPOSITS")
        produceAsInUpkeep(effects, false);
    else if (id == "BORDER_CONFLICT")
        borderConflict(effects);
    else if (id == "WISDOM_OF_THE_ANCESTORS")
        wisdomOfTheAncestors(effects);
    else if (id == "CALL_TO_ARMS")
        callToArms(effects);
    else
        return false;
    return true;
}

} // namespace VURN
