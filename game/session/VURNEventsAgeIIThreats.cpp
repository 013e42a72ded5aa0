// Age II events that strip something from players: old leaders, old
// wonders, colonies, culture, blue tokens and population, or that hand the
// least cultured player a choice against the others.
#include "VURNEventEffects.h"

#include "VURNCivil.h"
#include "VURNGraphStats.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

using Effects = EventEffects;

// A missing card counts as id 0, so callers can write a statistics item without testing the
// pointer first. One overload serves leaders, the other colonies.
int statIdOf(const Civil* card) { return card ? (int)card->GetStatId() : 0; }
int statIdOf(const Military* card) { return card ? (int)card->GetStatId() : 0; }

// Leaders from an earlier age than the current one leave play.
void iconoclasm(Effects& e) {
    // The graph may be null and is tested again where it is used. turnIndex is the seat whose turn
    // it is, while the change is booked under the seat of the player who lost the leader.
    GraphStats* graph = e.session.GetGraphStats();
    const int turnIndex = SeatIndexOf(e.session.GetTurnPlayer());
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        Civil* leader = image->leader;
        // With a current age of 2, a leader of age 0 or 1 goes and one of age 2 stays. The item's
        // first id is the leader removed and the second the leader held, so 0 with an id means
        // kept, and 0 with 0 means there was no leader.
        if (!leader || leader->GetAge() >= e.CurrentAge()) {
            e.PlayerStat(player, "E2_ICO", 0, statIdOf(leader));
            continue;
        }
        const Brask::String name = leader->GetMsgName();
        // The texts and the item are made before the removal, while the leader still stands in the
        // player's image.
        e.Log(Effects::Text("log-event-iconoclasm", Effects::Who(player), name));
        e.PlayerStat(player, "E2_ICO", statIdOf(leader), statIdOf(leader));
        e.AddInfo(Effects::Text("einfo-iconoclasm", Effects::Who(player), name));
        Brask::Ptr<Transaction> removal(new Transaction());
        image->AddLeaderRemovalToTransaction(removal.get(), true);
        player->PerformTransaction(removal.get());
        // What the player did with the leader's help can no longer be taken back.
        player->ClearTransactionsForUndoRedo();
        if (graph)
            graph->AddPlayerLeader(SeatIndexOf(player), turnIndex, nullptr);
    }
}

// One finished wonder of age A or I is ravaged; with several the player chooses.
void ravagesOfTime(Effects& e) {
    // Has to come before the loop, which adds the players who still owe a decision; the closing
    // call follows after it.
    e.state.LogPostponedEventInit();
    bool anyone = false;
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        std::vector<Civil*> old;
        // The limit is a fixed age 1, not the current age as in iconoclasm. A wonder already
        // ravaged is no candidate, so a player whose old wonders are all ravaged is treated as
        // having none.
        for (Civil* wonder : image->finishedWonders)
            if (wonder && wonder->GetAge() <= 1 && !wonder->IsRavagedWonder())
                old.push_back(wonder);
        if (old.empty()) {
            e.AddInfo(Effects::Text("einfo-ravage-0", Effects::Who(player)));
            e.PlayerStat(player, "E2_RAV", 0, 0);
            continue;
        }
        anyone = true;
        // Several candidates mean a choice, so an action is queued whatever the version and
        // whether or not effects are postponed.
        if (old.size() > 1) {
            e.AddInfo(Effects::Text("einfo-ravage-n", Effects::Who(player), (int)old.size()));
            e.QueueAction(player);
            e.state.LogPostponedEventAdd(player);
            continue;
        }
        Civil* wonder = old.back();
        e.AddInfo(Effects::Text("einfo-ravage-1", Effects::Who(player), wonder->GetMsgName()));
        // A single candidate needs no choice, yet while effects are postponed it is queued as
        // well. Otherwise the wonder is ravaged here: directly and with a log line before version
        // 228, through an irreversible transaction from 228 on.
        if (e.Postponed()) {
            e.QueueAction(player);
            e.state.LogPostponedEventAdd(player);
        } else if (e.Version() < 228) {
            player->DoRavageWonder(wonder, true);
            e.Log(Effects::Text("log-event-ravage", Effects::Who(player), wonder->GetMsgName()));
        } else {
            Brask::Ptr<Transaction> ravage(new Transaction());
            image->RavageWonderTransaction(ravage.get(), wonder, true, Brask::String());
            ravage->irreversible = true;
            player->PerformTransaction(ravage.get());
        }
    }
    if (!anyone)
        e.Log(Effects::Text("log-event-noone-affected"));
    else if (e.Postponed() && !e.state.GetPostponedPlayers().empty())
        e.state.LogPostponedEventFinish();
}

// The least cultured player may strike every other player in turn.
void terrorism(Effects& e) {
    Player* least = e.LeastCulture();
    if (!least)
        return;
    e.PlayerStat(least, "E2_TER_W");
    Player* target = e.session.GetNextPlayer(least);
    // Walks the seats from the one after the chooser until it comes round again; with four players
    // that adds three targets. The count limit ends the walk even if the chain of next players
    // does not lead back. The targets are on the action before it is queued.
    for (int n = 0; target && target != least && n < e.Count(); ++n) {
        e.action->AddTargetForTerrorism(target);
        target = e.session.GetNextPlayer(target);
    }
    e.QueueAction(least);
    e.SetInfo(Effects::Text("einfo-least-culture", Effects::Who(least)));
    e.state.LogPostponedEventForPlayer(least);
}

// 4 culture per discontent worker; the most discontent also lose a blue token.
void civilUnrest(Effects& e) {
    // What the first pass found for one player. It is kept because the blue token can be settled
    // only once the highest count among all players is known.
    struct Hit {
        Player* player;
        int discontent;
        int lost;
    };
    std::vector<Hit> hits;
    // Recorded hits have a count of at least 1, so this start value cannot hide the true maximum.
    int highest = 1;
    for (int i = 0; i < e.Count(); ++i) {
        Player* player = e.session.GetVURNPlayer(i);
        if (!player)
            continue;
        const int discontent = player->GetPlayerImage()->GetDiscontentWorkersCount();
        if (discontent > 0) {
            // With counts of 2, 0 and 3 the culture losses are 8, none and 12, each capped at what
            // the player has. The highest count is then 3, and the third player alone loses a blue
            // token below.
            const int lost = LoseCulture(player, 4 * discontent);
            e.Log(Effects::Text("log-event-civil-unrest", Effects::Who(player), lost, discontent));
            hits.push_back({player, discontent, lost});
            highest = std::max(highest, discontent);
            e.AddInfo(Effects::Text("einfo-discontent-n", Effects::Who(player), discontent));
        } else {
            e.AddInfo(Effects::Text("einfo-discontent-0", Effects::Who(player)));
        }
    }
    std::vector<Player*> hardest;
    for (const Hit& hit : hits) {
        // Players tied at the highest count each lose a token.
        const bool top = hit.discontent == highest;
        if (top) {
            hit.player->DoChangeBlueBank(-1);
            hardest.push_back(hit.player);
        }
        hit.player->UpdateInfo(true, false);
        e.PlayerStat(hit.player, "E2_UNR", hit.discontent, hit.lost, top ? 1 : 0);
    }
    // The closing line names the nominal penalty for the highest count, 4 * highest. What a player
    // really lost, perhaps less, is in the line logged for that player above.
    if (hits.empty())
        e.Log(Effects::Text("log-event-noone-affected"));
    else
        e.Log(Effects::Text("log-event-civil-unrest-max", 4 * highest, highest, PlayersAsTextList(hardest)));
}

// The two weakest lose up to 3 culture and a blue token each.
void crimeWave(Effects& e) {
    const std::vector<Player*> weakest = e.TwoWeakest();
    for (Player* player : weakest) {
        // A player with 2 culture loses 2, and that real number goes into the log and the item.
        // The blue token goes in addition, however little culture there was.
        const int lost = LoseCulture(player, 3);
        player->DoChangeBlueBank(-1);
        player->UpdateInfo(true, false);
        e.Log(Effects::Text("log-event-crime-wave", Effects::Who(player), lost));
        e.PlayerStat(player, "E2_CRIME", lost);
    }
    if (weakest.size() == 1)
        e.SetInfo(Effects::Text("einfo-weakest", Effects::Who(weakest[0])));
    else if (weakest.size() >= 2)
        e.SetInfo(Effects::Text("einfo-2weakest", Effects::Who(weakest[0]), Effects::Who(weakest[1])));
    // Told that two players count as weakest; the events with a single weakest player pass 1.
    e.CheckKalvirandusWeakest(2, nullptr);
}

// The weakest loses a colony: at once when it has one (by rules version and
// postponement), by its own choice when it has several.
void independenceDeclaration(Effects& e) {
    Player* weakest = e.Weakest();
    if (!weakest)
        return;
    PlayerImage* image = weakest->GetPlayerImage();
    const int count = (int)image->colonies.size();
    if (count == 1) {
        Military* colony = image->colonies[0];
        const Brask::String name = colony ? colony->GetMsgAccusative() : Brask::String();
        e.SetInfo(Effects::Text("einfo-independence-1", Effects::Who(weakest), name));
        // True for version 226 or later without postponement, and for older versions with it. In
        // the two other combinations even a lone colony goes through a queued action.
        const bool atOnce = (e.Version() >= 226) != e.Postponed();
        if (atOnce) {
            Brask::Ptr<Transaction> loss(new Transaction());
            loss->LogMsg(Effects::Text("log-event-independence", Effects::Who(weakest), name));
            // Index 0 is the lone colony looked at above. The log line is put into the same
            // transaction, and the irreversible mark is set before the transaction is performed.
            image->DestroyColonyTransaction(loss.get(), 0, true);
            loss->irreversible = true;
            e.PlayerStat(weakest, "E2_IND", statIdOf(colony), count);
            weakest->PerformTransaction(loss.get());
        } else {
            e.QueueAction(weakest);
            e.state.LogPostponedEventForPlayer(weakest);
        }
    } else if (count == 0) {
        e.SetInfo(Effects::Text("einfo-independence-0", Effects::Who(weakest)));
        e.PlayerStat(weakest, "E2_IND", 0, 0);
    } else {
        e.SetInfo(Effects::Text("einfo-independence-n", Effects::Who(weakest), count));
        e.QueueAction(weakest);
        e.state.LogPostponedEventForPlayer(weakest);
    }
    e.CheckKalvirandusWeakest(1, nullptr);
}

// One population per two missing happy faces, rounded up.
void emigration(Effects& e) {
    e.state.LogPostponedEventInit();
    for (Player* player : e.players) {
        PlayerImage* image = player->GetPlayerImage();
        // Negative when there are more happy faces than needed; the item records that number too.
        // With 3 missing, (3 + 1) / 2 gives 2 population lost; 1 or 2 missing cost one.
        const int missing = image->GetSmilesNeededByPopulation() - image->happyFaces;
        e.PlayerStat(player, "E2_EMI", missing);
        if (missing < 1) {
            e.AddInfo(Effects::Text("einfo-discontent-0", Effects::Who(player)));
            continue;
        }
        e.PopulationLoss(player, (missing + 1) / 2, true, "E2_EMI_L");
        e.AddInfo(Effects::Text("einfo-discontent-n", Effects::Who(player), missing));
        e.state.LogPostponedEventAdd(player);
    }
    if (e.Postponed())
        e.state.LogPostponedEventFinish();
}

// Culture and a worker move from the weakest towards the strongest.
void refugees(Effects& e) {
    // Both players are picked before anything changes, so the culture moved below cannot alter who
    // is strongest or weakest.
    Player* strongest = e.Strongest();
    Player* weakest = e.Weakest();
    if (!strongest || !weakest)
        return;
    const bool postponed = e.Postponed();
    e.Log(Effects::Text(postponed ? "log-event-refugees-1-postponed" : "log-event-refugees-1",
                        Effects::Who(strongest), 3));
    strongest->DoChangeCulture(3);
    e.PopulationGain(strongest, false, "E2_REFU_W");

    // Worked out before the call because the log line comes first. The strongest gains 3
    // regardless: a weakest player with 1 culture loses 1 while the other still gets 3.
    const int lost = std::min(3, (int)weakest->GetPlayerImage()->culturePoints);
    e.Log(Effects::Text(postponed ? "log-event-refugees-2-postponed" : "log-event-refugees-2", Effects::Who(weakest),
                        lost));
    LoseCulture(weakest, lost);
    e.PopulationLoss(weakest, 1, false, "E2_REFU_L");
    e.PlayerStat(weakest, "E2_REFU_LC", lost);

    e.SetInfo(Effects::Text("einfo-strongest", Effects::Who(strongest)));
    e.AddInfo(Effects::Text("einfo-weakest", Effects::Who(weakest)));
    e.CheckKalvirandusWeakest(1, nullptr);
}

// The functions above are local to this file and reached through this table, so a new event needs
// a row here as well as its function.
const EventCardEffect kThreats[] = {
    {"ICONOCLASM", iconoclasm},
    {"RAVAGES_OF_TIME", ravagesOfTime},
    {"TERRORISM", terrorism},
    {"CIVIL_UNREST", civilUnrest},
    {"CRIME_WAVE", crimeWave},
    {"INDEPENDENCE_DECLARATION", independenceDeclaration},
    {"EMIGRATION", emigration},
    {"REFUGEES", refugees},
};

} // namespace

bool ApplyAgeIIThreat(EventEffects& effects) { return ApplyListedEvent(effects, kThreats); }

// Takes at most what the player has and returns the real loss for logs and statistics. Asked for 8
// from a player with 5 culture, it takes and returns 5; with a total of zero or less it returns 0.
int LoseCulture(Player* player, int amount) {
    const int lost = std::max(0, std::min(amount, (int)player->GetPlayerImage()->culturePoints));
    player->DoChangeCulture(-lost);
    return lost;
}

// Keeps the order of the players given, so the text names them in that order.
Brask::StringManager::PlayerList PlayersAsTextList(const std::vector<Player*>& players) {
    Brask::StringManager::PlayerList list;
    for (Player* player : players)
        list.push_back(Brask::Ptr<Brask::BraskPlayerI>(player));
    return list;
}

} // namespace VURN
