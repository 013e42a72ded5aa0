// The age I events that take something away: food, resources, population,
// civil actions or science, from every player or from the weakest.
#include "VURNEventEffects.h"

#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

namespace {

using E = EventEffects;

// Takes all the food each player has. The amount is read before DoChangeFood so that the log, the
// info text and the stat all report what was lost and not what remains. A player with no food is
// left unchanged but still gets a log line and a stat with 0.
void rats(E& e) {
    e.Log(E::Text("log-event-rats", e.Count()));
    e.Indent();
    for (Player* player : e.players) {
        const int food = player->GetPlayerImage()->food;
        if (food > 0)
            player->DoChangeFood(-food);
        e.Log(E::Text("log-event-lose-food", E::Who(player), food));
        e.AddInfo(food == 0 ? E::Text("einfo-rats-player-0", E::Who(player))
                            : E::Text("einfo-rats-player-n", E::Who(player), food));
        e.PlayerStat(player, "E1_RATS", food);
    }
    e.UnIndent();
}

// When the loss is postponed, the function logs that once for all, passes false instead of true as
// the third argument of PopulationLoss, and adds no info text. Otherwise each player's info is
// added just before the loss.
void pestilence(E& e) {
    if (e.Postponed()) {
        e.state.LogPostponedEventForAll();
        for (Player* player : e.players)
            e.PopulationLoss(player, 1, false, "E1_PEST");
        return;
    }
    e.Log(E::Text("log-event-pestilence", e.Count()));
    for (Player* player : e.players) {
        // Read before PopulationLoss below, since the text describes the player as the event found
        // them.
        const bool hasFree = player->GetPlayerImage()->freeWorkers > 0;
        e.AddInfo(E::Text(hasFree ? "einfo-pestilence-has-free" : "einfo-pestilence-no-free", E::Who(player)));
        e.PopulationLoss(player, 1, true, "E1_PEST");
    }
}

// "einfo-weakest" for one hit player, "einfo-2weakest" for two.
void setWeakestInfo(E& e, const std::vector<Player*>& hit) {
    // An empty list leaves the info as it was. With more than two entries, the first two are
    // named.
    if (hit.size() == 1)
        e.SetInfo(E::Text("einfo-weakest", E::Who(hit[0])));
    else if (hit.size() >= 2)
        e.SetInfo(E::Text("einfo-2weakest", E::Who(hit[0]), E::Who(hit[1])));
}

// Two in food and resources together; a player who could pay either way chooses.
void raid(E& e, Player* player) {
    // The total decides first. With 1 food and 1 resource the sum is 2, so both go without a
    // choice. With 0 food and 5 resources the sum reaches 3, and resources drop to 3. With 2 food
    // and 1 resource neither is zero, so the player is asked.
    PlayerImage* image = player->GetPlayerImage();
    const int food = image->food;
    const int resources = image->resources;
    if (food + resources < 3) {
        // Food and resources were copied before any change, so the log and the stat further down
        // show the amounts taken.
        e.Log(E::Text("log-event-lose-food-and-resources", E::Who(player), food, resources));
        if (resources > 0)
            player->DoChangeResources(-resources);
        if (food > 0)
            player->DoChangeFood(-food);
        e.PlayerStat(player, "E1_RAID", food, resources, 1);
    } else if (food == 0) {
        e.Log(E::Text("log-event-lose-resources", E::Who(player), 2));
        player->DoChangeResources(-2);
        e.PlayerStat(player, "E1_RAID", 0, 2, 1);
    } else if (resources == 0) {
        e.Log(E::Text("log-event-lose-food", E::Who(player), 2));
        player->DoChangeFood(-2);
        e.PlayerStat(player, "E1_RAID", 2, 0, 1);
    } else {
        // No log line or stat is written here, because the split between food and resources is not
        // known until the queued action is resolved.
        e.QueueAction(player);
    }
}

void raiders(E& e) {
    // The weakest are fixed before anything is taken. The loop then walks e.players and not this
    // list, so the hits follow the order of the players.
    const std::vector<Player*> weakest = e.TwoWeakest();
    e.state.LogPostponedEventInit();
    for (Player* player : e.players) {
        if (!E::Contains(weakest, player))
            continue;
        e.state.LogPostponedEventAdd(player);
        // A postponed raid queues the action for each hit player, even one whose stock would leave
        // no choice. The amounts are not looked at yet.
        if (e.Postponed())
            e.QueueAction(player);
        else
            raid(e, player);
    }
    e.CheckKalvirandusWeakest(2, nullptr);
    if (e.Postponed())
        e.state.LogPostponedEventFinish();
    setWeakestInfo(e, weakest);
}

void barbarians(E& e) {
    Player* mostCulture = e.MostCulture();
    const std::vector<Player*> weakest = e.TwoWeakest();
    if (!mostCulture)
        return;
    // The number of weakest players found, passed to the texts so that they can match one or two.
    const int hit = (int)weakest.size();
    // The player with the most culture loses population only when also among the weakest.
    // Otherwise the event is logged as missing them, a stat without amounts is written, and the
    // function ends here.
    if (!E::Contains(weakest, mostCulture)) {
        e.Log(E::Text("log-event-barbarians-not-weakest", E::Who(mostCulture), hit));
        e.SetInfo(E::Text("einfo-barbarians-not-weakest", E::Who(mostCulture), hit));
        e.PlayerStat(mostCulture, "E1_BARB");
        e.CheckKalvirandusWeakest(2, mostCulture);
        return;
    }
    e.PopulationLoss(mostCulture, 1, true, "E1_BARB");
    if (e.Postponed())
        e.Log(E::Text("log-event-lose-population-postponed", E::Who(mostCulture)));
    e.SetInfo(E::Text("einfo-barbarians-weakest", E::Who(mostCulture), hit));
}

void reignOfTerror(E& e) {
    Player* weakest = e.Weakest();
    if (!weakest)
        return;
    // Must be read before PopulationLoss, which may use up the free worker that the text refers
    // to. It matters just for the immediate case; a postponed loss gets the neutral
    // "einfo-weakest" text.
    const bool hadFree = weakest->GetPlayerImage()->freeWorkers > 0;
    e.PopulationLoss(weakest, 1, true, "E1_TERROR");
    if (e.Postponed()) {
        e.SetInfo(E::Text("einfo-weakest", E::Who(weakest)));
        e.Log(E::Text("log-event-lose-population-postponed", E::Who(weakest)));
    } else {
        e.SetInfo(E::Text(hadFree ? "einfo-reign-of-terror-has-free" : "einfo-reign-of-terror-no-free",
                          E::Who(weakest)));
    }
    e.CheckKalvirandusWeakest(1, nullptr);
}

void rebellion(E& e) {
    bool anyone = false;
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        // Each discontent worker costs two civil actions, up to what is left. With 3 discontent
        // and 4 actions, min(6, 4) gives 4; with 1 discontent and 4 actions, 2 are lost.
        const int discontent = image->GetDiscontentWorkersCount();
        // Never more than the actions left: nothing is spent below zero.
        const int lost = std::max(0, std::min(2 * discontent, image->GetCivilActions()));
        // Tests the discontent and not the loss, so a player with discontent workers but no
        // actions left is still logged, with 0 lost, and still counts as affected.
        if (discontent > 0) {
            anyone = true;
            player->DoSpendCivilActions(lost);
            e.Log(E::Text("log-event-rebellion", E::Who(player), lost, discontent));
        }
        e.AddInfo(discontent <= 0 ? E::Text("einfo-discontent-0", E::Who(player))
                                  : E::Text("einfo-discontent-n", E::Who(player), discontent));
        e.PlayerStat(player, "E1_REB", lost, discontent);
    }
    if (!anyone)
        e.Log(E::Text("log-event-noone-affected"));
}

void darkAges(E& e) {
    // The science a player may hold without loss comes from the event card's own effect value.
    const int threshold = e.military->GetGenericEffect(0);
    // From 284 on half of the excess is rounded up, before down.
    const int roundUp = e.Version() >= 284 ? 1 : 0;
    for (Player* player : e.players) {
        const int science = player->GetPlayerImage()->sciencePoints;
        // Science equal to the threshold costs nothing. With an excess of 5, (5 + 1) / 2 takes 3
        // from version 284 on, and 5 / 2 takes 2 before it. An even excess gives the same loss in
        // both.
        const int lost = threshold < science ? (science - threshold + roundUp) / 2 : 0;
        if (lost > 0)
            e.GainScience(player, -lost);
        // One text serves both the log and the info, and is built for a loss of 0 too, so each
        // player gets a line.
        const Brask::String line = E::Text("log-event-lose-science", E::Who(player), lost);
        e.Log(line);
        e.AddInfo(line);
        e.PlayerStat(player, "E1_DA", lost);
    }
}

struct EventsAgeIThreatsThreat {
    const char* id;
    void (*apply)(E&);
};

// A new threat needs its function above and a row here; ApplyAgeIThreat finds it by the id.
const EventsAgeIThreatsThreat kEventsAgeIThreats[] = {
    {"RATS", rats},
    {"PESTILENCE", pestilence},
    {"RAIDERS", raiders},
    {"BARBARIANS", barbarians},
    {"REIGN_OF_TERROR", reignOfTerror},
    {"REBELLION", rebellion},
    {"DARK_AGES", darkAges},
};

} // namespace

// True means that the id belongs to this table, even if the threat's function returned early for
// want of a player to hit. False leaves the effects untouched, so the caller can try elsewhere.
bool ApplyAgeIThreat(EventEffects& effects) {
    for (const EventsAgeIThreatsThreat& threat : kEventsAgeIThreats) {
        if (effects.id == threat.id) {
            threat.apply(effects);
            return true;
        }
    }
    return false;
}

} // namespace VURN
