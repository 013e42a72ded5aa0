// Electing a leader (the payment, the old leader's departure with the civil
// actions it gives back, the new leader's entry) and what a leader leaves
// behind when it goes without a successor.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

// The culture of the labs' resources, which "PEMMO_PRUVEL" turns into
// culture as he leaves. The line is written with the log off too.
void pruvelLeaves(PlayerImage& image, Transaction* t, Civil* leader, bool big, bool log) {
    // The amount is read from the image while the transaction is being built, so the image must
    // still show the labs as they were under this leader.
    const int culture = image.CountLabsResourceProduction(false);
    t->AddChangeCulture(culture);
    const Brask::String line = GameText("log-ingame-pruvel", image.Who(), culture, leader->GetMsgName());
    if (big)
        PlayerImage::ActionLogDetail(t, line);
    else
        t->LogMsgIndented(line);
    // Recorded while the transaction is built, not carried by it.
    if (log)
        Rules::StatAtOnce("PRUVEL_CULT", culture);
}

// From 286 on "VORPELIUS" leaves one science point behind.
void vorpeliusLeaves(const PlayerImage& image, Transaction* t, Civil* leader, bool log) {
    // Does not look at the rules version itself; both callers test for 286 before they call.
    t->AddChangeScience(1, false);
    if (log)
        t->LogMsgIndented(GameText("log-vorpelius-leave-gain-science", image.Who(), 1, leader->GetMsgName()));
}

} // namespace

Transaction* PlayerImage::LeaderPlayingTransactionPI(Transaction* t, Civil* newLeader, Civil* targetWonder,
                                                     bool military, bool log) {
    // A null leader is tested again after the checks and hands the transaction back without
    // additions, so the code below can use newLeader freely.
    ConsistencyCheck(newLeader && newLeader->IsLeader(), "LeaderPlayingTransaction - a leader is required");
    // The field leader still holds the outgoing leader here: only a retiring "PANDRO" can leave
    // his mark on a wonder.
    ConsistencyCheck(!targetWonder || Rules::Is(leader, "PANDRO"),
                     "LeaderPlayingTransaction - target wonder possible only with Pandro");
    ConsistencyCheck(!military || HasSelivorus(), "LeaderPlayingTransaction - for military possible only with Selivorus");
    ConsistencyCheck(CanPlayLeader(newLeader), "LeaderPlayingTransaction - performing action that should not be possible");
    if (!newLeader)
        return t;

    // A civil action paid counts among the actions that may come back.
    const bool substituted = !military && GetCivilActions() == 0 && HasSelivorus() && militaryActions >= 1 &&
                             !selivorusUsed;
    // False both when a military action is asked for and when one stands in because no civil
    // action is left. In those cases the payment must not raise the number of civil actions that
    // can be given back.
    const bool paidCivil = !military && !substituted;
    Brask::String payment;
    if (military) {
        t->AddSpendMilitaryActions(1);
        if (log) {
            payment = LogActionsPaying(0, 1);
            Rules::AddStat(t, "SELIV_USED");
        }
    } else {
        if (log)
            payment = LogCivilActionsPaying(1);
        AddPayingCivilActions(t, 1, log);
    }

    // The outgoing leader is kept in a local, since everything from here to the end, refund and
    // parting effects included, depends on him.
    Civil* old = leader;
    if (old) {
        // "VORNESK" leaves by an action of his own in place of the ordinary removal. Both ways go
        // on to the discard step, and both are added before the new leader is played.
        if (old->GetIdentifier() == "VORNESK") {
            t->AddVorneskLeaves();
            if (log)
                Rules::AddStat(t, "VORNESK_START", (int)sciencePoints, (int)scienceRating);
        } else {
            t->AddRemoveLeaderFromPlay();
        }
        t->AddSetLeaderDiscarded();
        // The feat is for a successor from an earlier age than the old leader and is named after
        // the old one's age: an age 3 leader followed by one of age 1 gives "succession3".
        if (log && old->GetAge() > newLeader->GetAge())
            t->AddFeat(Brask::String::Format("succession%d", (int)old->GetAge()).c_str());
    }
    if (log)
        ActionLogMain(t, payment, GameText("log-a-leader", Who(), newLeader->GetMsgName()));
    t->AddPlayLeader(newLeader, GetCivilInHandIndex(newLeader));
    AddChangeOfTokens(t, newLeader, old, false, log);
    if (newLeader->GetIdentifier() == "PANDRO") {
        t->AddChangeMilitaryResources(1);
        t->AddAppliedPandro();
    } else if (newLeader->GetIdentifier() == "MIRANTHE") {
        t->AddChangeUrbanResources(1);
        t->AddAppliedMiranthe();
    }
    CheckAndAddKidnappingBonus(t, newLeader, log);
    // Without a predecessor there is nothing to give back and no parting effect. The rest of the
    // method relies on this return and uses old without a null test.
    if (!old) {
        if (log)
            Rules::AddStat(t, "A_LDR", newLeader, 0, 0);
        return t;
    }

    // Civil actions given back for the retiring leader.
    const Brask::String& oldId = old->GetIdentifier();
    // The most civil actions that may come back. The order of the steps matters: the leader's own
    // limit is set first, pandroizing a wonder then replaces it with 0, and the session's extra
    // actions are added last, so they are granted even then.
    int limit = 1;
    if (oldId == "BRISANDE")
        limit = 3;
    else if (oldId == "VORNESK")
        limit = Rules::Version() < 286 ? 1 : 0;
    if (targetWonder) {
        t->AddPandroizeWonder(targetWonder);
        limit = 0;
    }
    const bool extra = Rules::SessionFlag("extraActionsForRetiring");
    if (extra)
        limit += Rules::SessionFlagInt("extraActionsForRetiring");
    // During an event the actions are counted down from 5, so 3 left means 2 spent. Otherwise the
    // image's own counter of spent actions is used.
    const int spent = useEventCivilActions ? 5 - eventCivilActions : civilActionsSpent;
    // The action paid above is added by hand because it is so far only in the transaction. With
    // "BRISANDE" (limit 3), one action spent earlier and one paid now, 2 come back: no more are
    // returned than were used.
    const int back = spent + (paidCivil ? 1 : 0);
    const int refund = std::min(back, limit);
    // Giving back is written as negative spending; a refund of 0 adds no step.
    if (refund >= 1)
        t->AddSpendCivilActions(-refund);

    if (log) {
        const int wonders = (int)finishedWonders.size();
        if (targetWonder) {
            ActionLogDetail(t, GameText("log-ad-leader-pandroize", Who(), old->GetMsgName(), targetWonder->GetMsgName()));
            Rules::AddStat(t, "A_LDR", newLeader, old, 0);
            Rules::AddStat(t, "PANDROIZE", targetWonder, wonders);
        } else {
            Rules::AddStat(t, "A_LDR", newLeader, old, 1);
            if (oldId == "PANDRO")
                Rules::AddStat(t, "PANDROIZE", 0, wonders);
            if (oldId == "BRISANDE") {
                ActionLogDetail(t, GameText("log-ad-leader-actions-brisande", Who(), old->GetMsgName()));
                Rules::AddStat(t, "BRI_CA", newLeader, limit, refund);
            } else if (oldId == "VORNESK") {
                ActionLogDetail(t, GameText("log-leave-vornesk", old->GetMsgName()));
            } else {
                ActionLogDetail(t, GameText("log-ad-leader-action", Who(), old->GetMsgName()));
            }
        }
        if (extra)
            ActionLogDetail(t, GameText("scenario-log-ad-leader-actions", Who(),
                                        Rules::SessionFlagInt("extraActionsForRetiring")));
        // Tells the player that fewer actions came back than the limit allows, for example 2 of 3,
        // with a wording of its own when none had been spent.
        if (back < limit)
            ActionLogDetail(t, back != 0 ? GameText("log-ada-leader-actions-less", back)
                                         : GameText("log-ada-leader-actions-none"));
    }

    // Parting effects of the old leader, of which one at most applies. They are read from the same
    // image as the payment, and AddLeaderRemovalToTransaction has the matching chain for a leader
    // who goes without a successor, so a change to one usually concerns both.
    if (oldId == "TOLVERY") {
        AddTolveryCultureBonus(t, log);
    } else if (oldId == "VORPELIUS") {
        if (Rules::Version() >= 286)
            vorpeliusLeaves(*this, t, old, log);
    } else if (oldId == "PELO_RUVO" && tactic) {
        t->AddSimpleAction(Atomic::AImproveTactic);
        if (log) {
            ActionLogDetail(t, GameText("log-ad-leader-pelo-ruvo-improve-add", Who(), tactic->GetMsgName()));
            Rules::AddStat(t, "RUVO_TACT", tactic);
        }
    } else if (oldId == "PEMMO_PRUVEL") {
        pruvelLeaves(*this, t, old, true, log);
    }
    return t;
}

// Removes the leader without payment, refund or successor but keeps his parting effects. With no
// leader in play the transaction is left untouched.
void PlayerImage::AddLeaderRemovalToTransaction(Transaction* t, bool log) {
    Civil* old = leader;
    if (!old)
        return;
    const Brask::String& oldId = old->GetIdentifier();
    if (oldId == "VORPELIUS" && Rules::Version() >= 286) {
        vorpeliusLeaves(*this, t, old, log);
        Rules::AddStat(t, "VORP_SCI", 1, 0, 0);
    }
    t->AddRemoveLeaderFromPlay();
    // The null stands for the missing successor, so only the old leader is handed over for the
    // change of tokens.
    AddChangeOfTokens(t, nullptr, old, false, log);
    if (oldId == "PELO_RUVO" && tactic) {
        t->AddSimpleAction(Atomic::AImproveTactic);
        if (log)
            t->LogMsgIndented(GameText("log-ad-leader-pelo-ruvo-improve", Who(), old->GetMsgName(), tactic->GetMsgName()));
    } else if (oldId == "TOLVERY") {
        AddTolveryCultureBonus(t, log);
    } else if (oldId == "PEMMO_PRUVEL") {
        pruvelLeaves(*this, t, old, false, log);
    }
}

namespace {

// The value of the best worked slot of a type (food for farms, resources
// for mines), or of the age-A slot when none is worked.
int bestWorkedValue(const PlayerImage& image, int type) {
    // The search runs from the latest age down and stops at the first worked slot, so the age
    // decides and not the yield. The starting value 0 is also the fallback when nothing is worked;
    // that slot still gives 0 if it is not developed or has no card.
    int chosen = 0;
    for (int age = PlayerImage::kAges - 1; age >= 0; --age) {
        const TechSlot& slot = image.GetSlot(type, age);
        if (slot.developed && slot.civil && slot.workers >= 1) {
            chosen = age;
            break;
        }
    }
    const TechSlot& slot = image.GetSlot(type, chosen);
    if (!slot.developed || !slot.civil)
        return 0;
    return slot.civil->IsMine() ? slot.civil->GetResources() : slot.civil->GetFood();
}

// Stricter than bestWorkedValue, which falls back to an unworked age-A slot: here a worker must
// really be present.
bool worked(const PlayerImage& image, int type, int age) {
    const TechSlot& slot = image.GetSlot(type, age);
    return slot.developed && slot.civil && slot.workers >= 1;
}

bool anyMineWorkedFrom(const PlayerImage& image, int firstAge) {
    for (int age = firstAge; age < PlayerImage::kAges; ++age)
        if (worked(image, CivilConsts::TT_MINE, age))
            return true;
    return false;
}

} // namespace

// Returns the culture and, given a transaction, also adds it. With a null transaction it only
// calculates, and nothing is logged. Versions before 279 have no bonus.
int PlayerImage::AddTolveryCultureBonus(Transaction* t, bool log) {
    const int version = Rules::Version();
    if (version < 279)
        return 0;
    const bool railroad = HasRailroad();
    int farm = bestWorkedValue(*this, TT_FARM);
    int mine = bestWorkedValue(*this, TT_MINE) * (railroad ? 2 : 1);
    // The wonder sets minimum values through max, so it can raise a farm or mine value but never
    // lower it.
    if (HasAWonder("MACHU_PICCHU")) {
        if (worked(*this, TT_FARM, 0))
            farm = std::max(farm, 2);
        // With the railroad the higher minimum holds only if no later mine is worked. A lone age 0
        // mine with a card value of 1 gives 1 * 2 = 2, raised to 3. The age 1 test below does the
        // same with 6 and 4.
        if (worked(*this, TT_MINE, 0))
            mine = std::max(mine, railroad && !anyMineWorkedFrom(*this, 1) ? 3 : 2);
        if (worked(*this, TT_FARM, 1))
            farm = std::max(farm, 4);
        if (worked(*this, TT_MINE, 1))
            mine = std::max(mine, railroad && !anyMineWorkedFrom(*this, 2) ? 6 : 4);
    }
    // From 286 on the better of the two counts; a tie counts as the mine.
    const bool fromFarm = farm > mine;
    // With farm 5 and mine 4 the result is 5 from version 286 on and 9 before it.
    const int culture = version >= 286 ? (fromFarm ? farm : mine) : farm + mine;
    if (!t)
        return culture;
    t->AddChangeCulture(culture);
    if (log) {
        const Brask::String name = Rules::CardName("TOLVERY");
        if (version >= 286)
            t->LogMsgIndented(
                GameText(fromFarm ? "log-tolvery-leave-farm" : "log-tolvery-leave-mine", Who(), culture, name));
        else
            t->LogMsgIndented(GameText("log-tolvery-leave", Who(), culture, farm, mine, name));
        Rules::AddStat(t, "TOLVERY_CULT", culture, farm, mine);
    }
    return culture;
}

} // namespace VURN
