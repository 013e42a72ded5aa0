// The abilities a player triggers by a dedicated action rather than by a
// card from the hand: the ocean liner, the leaders ORVEL_HALDECK, ULMARID,
// BALTHEMAR_FARNWICK, VITRAMOND, DEMARION_THE_GREAT and NOLVENNE, the
// wonders SUEZ and LOUVRE; and the player last viewed with ULVEN_ZORRICK.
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

// These abilities cost no action: the main line shows the empty picture.
void mainLine(Transaction* t, const Brask::String& message) {
    // With both counts at zero LogActionsPaying draws two blanks and the no-action picture, as
    // many pictures as for one paid action.
    PlayerImage::ActionLogMain(t, PlayerImage::LogActionsPaying(0, 0), message);
}

} // namespace

// LinerTransactionPI checks this same condition, so a caller asks here before it builds the
// transaction.
bool PlayerImage::CanUseLiner() const { return HasLiner() && !linerUsed && yellowBank > 0; }

Transaction* PlayerImage::LinerTransactionPI(Transaction* t, bool log) {
    ConsistencyCheck(CanUseLiner(), "LinerTransaction - performing action that should not be possible");
    t->AddSimpleAction(Atomic::AUsedOceanLinerPopulation);
    t->AddChangePopulation(1);
    if (log) {
        mainLine(t, GameText("log-a-liner", Who(), Rules::CardName("OCEAN_LINER_SERVICE")));
        Rules::AddStat(t, "A_LINER", GetPopulationIncreasingCost(), (int)yellowBank);
    }
    // Stands after the main line, so that anything the bonus logs appears below the liner's own
    // entry.
    if (Rules::Version() >= 266)
        CheckRovenaGalindeRaisingBonus(t, log);
    return t;
}

// Usable once per turn: the start of the action phase clears the mark.
Transaction* PlayerImage::HaldeckTransactionPI(Transaction* t, int option, bool log) {
    ConsistencyCheck(Rules::Is(leader, "ORVEL_HALDECK") && haldeckUsed < 1,
                     "HaldeckTransaction - performing action that should not be possible");
    ConsistencyCheck(option == 0 || option == 1, "HaldeckTransaction - invalid option");
    // The mark is stored as 1 or 2, which keeps 0 for a turn without use. Storing option 0 as it
    // is would leave the haldeckUsed < 1 test open for a second use.
    t->AddUsedHaldeck(option + 1);
    if (option == 1) {
        t->AddChangeCulture(3);
    } else {
        // CheckMilitaryResources and CheckMilitaryScience draw on these two reserves when a unit
        // is paid for.
        t->AddChangeMilitaryResources(3);
        t->AddChangeMilitaryScience(3);
    }
    if (log) {
        mainLine(t, GameText(option == 1 ? "log-a-haldeck-1" : "log-a-haldeck-0", Who(), Rules::LeaderName(*this)));
        Rules::AddStat(t, option == 1 ? "HALD_CULT" : "HALD_RS");
    }
    return t;
}

Transaction* PlayerImage::UlmaridTransactionPI(Transaction* t, int mode, bool log) {
    const int version = Rules::Version();
    t->AddSetUlmaridMode(mode);
    // From 266 on, mode 2 carries one extra civil action for as long as it is set, so the total
    // moves when the mode is entered or left: 0 to 2 gives +1, 2 to 1 gives -1, 2 to 2 gives
    // nothing. This needs ulmaridMode to still hold the former mode here. Below 266, choosing mode
    // 2 pays out science and culture each time instead.
    if (version >= 266) {
        if (mode == 2 && ulmaridMode != 2)
            t->AddChangeCivilActionsTotal(1);
        else if (mode != 2 && ulmaridMode == 2)
            t->AddChangeCivilActionsTotal(-1);
    } else if (mode == 2) {
        t->AddChangeScience(1, false);
        t->AddChangeCulture(2);
    }
    if (!log)
        return t;
    const Brask::String name = Rules::LeaderName(*this);
    // The 1 and 2 passed to the older text repeat the science and culture added above, so the two
    // places must change together.
    if (mode == 2)
        t->LogMsg(version < 266 ? GameText("log-ulmarid-sci-cult", Who(), 1, 2, name)
                                : GameText("log-ulmarid-civil-action", Who(), name));
    else if (mode == 1)
        t->LogMsg(GameText(version < 266 ? "log-ulmarid-strength" : "log-ulmarid-strength-new", Who(), 2, name));
    else
        t->LogMsg(GameText("log-ulmarid-none", Who(), name));
    // Up to 273 the chosen mode lasted only for this count.
    if (version <= 273)
        ulmaridMode = 0;
    const int strength = CountStrengthRating(false, 2);
    // Strength 10 against 8, 10 and 13 gives smallest -3, largest 2, atLeast 3 and wellAbove 2.
    // The last two start at 1 because they act as ranks: a player nobody matches stands first.
    // With no opponent the 9999 limits go into the statistic as they are.
    int smallest = 9999, largest = -9999, atLeast = 1, wellAbove = 1;
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
            if (seat == GetPlayer())
                continue;
            // Opponents are compared by their stored rating, while the player's own strength was
            // counted afresh above.
            const int other = seat->GetPlayerImage()->strengthRating;
            smallest = std::min(smallest, strength - other);
            largest = std::max(largest, strength - other);
            atLeast += other >= strength ? 1 : 0;
            wellAbove += other >= strength + 2 ? 1 : 0;
        }
    Rules::AddStat(t, "ULMA_DEC", mode, smallest, largest, atLeast, wellAbove);
    return t;
}

Transaction* PlayerImage::ColonizeWithFarnwickOrSuezTransactionPI(Transaction* t, Military* colony, int index,
                                                                  bool byLeader, bool log) {
    // Without a colony the transaction goes back unchanged, so the leader is not given up for
    // nothing.
    if (!colony)
        return t;
    if (log) {
        if (byLeader)
            t->LogMsg(GameText("log-farnwick-voyage", Who(), colony->GetMsgAccusative(),
                               leader ? leader->GetMsgAccusative() : Brask::String()));
        else
            t->LogMsg(GameText("log-suez-answer", Who(), colony->GetMsgAccusative()));
        // The level opened here is closed after the instant effects, so whatever the token changes
        // and effects log nests under the voyage or SUEZ line. Both steps depend on log and must
        // stay paired.
        t->LogIndent();
        t->LogMsg(GameText("log-colony-permanent", Who(), colony->GetColonyBonusString(false)));
    }
    if (byLeader)
        t->AddRemoveLeaderFromPlay();
    t->AddPlayColonyFromHand(colony, index);
    AddChangeOfTokensByGainingColony(t, colony, log);
    ColonyInstantEffectsTransactionPI(t, colony, byLeader ? 1 : 2, log);
    if (log) {
        t->LogUnindent();
        // Achievements hang on the log flag, so a silent run does not touch them here.
        Rules::AddAchievementIfRegistered(t, GetPlayer(), "n_colonies", 1);
        Rules::AchieveNow("first_colony", GetPlayer(), true);
    }
    return t;
}

Transaction* PlayerImage::UseVitramondTransactionPI(Transaction* t, bool log) {
    // The amount comes from the leader's card; without a leader it is 0.
    const int culture = leader ? leader->GetGenericEffect(0) : 0;
    t->AddChangeCulture(culture);
    t->AddUsedVitramond();
    if (log) {
        t->LogMsg(GameText("log-vitramond-olympic", Who(), culture, Rules::LeaderName(*this)));
        Rules::AddStat(t, "P_VITR");
    }
    return t;
}

// From 280 on every stored token may be spent in one turn.
bool PlayerImage::CanUseLouvre() const {
    // With two tokens and one use already made this turn, the answer is false under 279 and true
    // under 280.
    return louvreTokens >= 1 && HasAWonder("LOUVRE") && (Rules::Version() >= 280 || !louvreUsed);
}

Transaction* PlayerImage::UseLouvreTransaction(Transaction* t, bool log) {
    t->AddSimpleAction(Atomic::AUsedLouvreTokens);
    // The token from the wonder is in the bank by the time the resources are placed.
    ++blueBank;
    // The return value is what could really be gained, which may be less than 2. The bank is
    // raised just for this call and lowered right after, because the token itself arrives through
    // the action recorded above.
    const int gained = AddResourceGainToTransaction(t, 2);
    --blueBank;
    if (log) {
        Civil* louvre = GetWonder("LOUVRE");
        mainLine(t, GameText("log-louvre-used", Who(), gained, louvre ? louvre->GetMsgName() : Rules::CardName("LOUVRE")));
        if (gained <= 1)
            ActionLogDetail(t, GameText("log-louvre-shortage", Who()));
        Rules::AddStat(t, "LOUV_RES", 2, gained);
    }
    return t;
}

int PlayerImage::CountAvailableResourcesFromLouvre() {
    if (!HasAWonder("LOUVRE") || louvreTokens < 1)
        return 0;
    // The gain is tried out on the image itself and then undone. GainResources works on the real
    // fields, so the slots and the bank are copied first; a trial that changed further fields
    // would need those saved too.
    const std::array<TechSlot, kSlotCount> slots = techSlots;
    const int32_t bank = blueBank;
    for (int i = 0; i < louvreTokens; ++i) {
        ++blueBank;
        GainResources(2);
    }
    // The resources field still holds the total from before the trial. With 3 resources, two
    // tokens and room for everything, the count is 7 and the result 4; a short bank makes it
    // smaller.
    const int available = CountResources() - resources;
    techSlots = slots;
    blueBank = bank;
    return available;
}

// A stored zorrickPlayer is ignored under any other leader, so callers must be ready for null.
Player* PlayerImage::GetLastPlViewedWithZorrick() const {
    return Rules::Is(leader, "ULVEN_ZORRICK") ? zorrickPlayer.get() : nullptr;
}

Transaction* PlayerImage::UseDemarionTransactionPI(Transaction* t, bool log) {
    // Read before the removal is added, so that the log can still name the leader.
    const Brask::String name = Rules::LeaderName(*this);
    t->AddRemoveLeaderFromPlay();
    t->AddChangeYellowTokensTotal(1);
    if (log) {
        t->LogMsgIndented(GameText("log-demarion-conquer", Who(), name));
        // The yellowBank field does not yet include the token added above, hence the 1.
        Rules::AddStat(t, "P_DEMA", (int)yellowBank + 1);
    }
    return t;
}

Transaction* PlayerImage::UseNolvenneTransactionPI(Transaction* t, bool log) {
    GameSession* session = GetVURNGameSession();
    Brask::StringManager::PlayerList losers;
    const int players = session ? session->GetPlayersCount() : 1;
    if (session)
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
            const PlayerImage* other = seat->GetPlayerImage();
            // Only strictly weaker players who still hold a yellow token lose one.
            if (seat->resigned || seat == GetPlayer() || other->strengthRating >= strengthRating ||
                other->yellowBank < 1)
                continue;
            // Changes apply to the transaction's current target, so each loss is aimed at its own
            // player first.
            t->SetTargetPlayer(seat.get());
            t->AddChangeYellowTokensTotal(-1);
            losers.emplace_back(seat);
        }
    // Aims back at the acting player; otherwise the gain and the used mark would fall on the last
    // loser.
    t->SetTargetPlayer(GetPlayer());
    const int lost = (int)losers.size();
    // With four players, a single loser still loses the token but brings no gain; with three
    // players, one loser is enough.
    const bool gain = players >= 4 ? lost >= 2 : lost >= 1;
    if (gain)
        t->AddChangeYellowTokensTotal(1);
    t->AddUsedNolvenne();
    if (log) {
        t->LogMsgIndented(GameText(gain ? "log-nolvenne-expansion-gain" : "log-nolvenne-expansion-nogain", Who(),
                                   Rules::LeaderName(*this), losers));
        // Four players, two losers and 5 yellow tokens in the bank are recorded as 1, 2, 1 and 6.
        Rules::AddStat(t, "P_NOLV", gain ? 1 : 0, lost, players - 1 - lost, (int)yellowBank + (gain ? 1 : 0));
    }
    return t;
}

} // namespace VURN
