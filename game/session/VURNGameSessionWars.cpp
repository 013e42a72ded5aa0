// Wars declared with a war card are decided here at the start of the
// attacker's next turn: the consequences for both sides go into the
// caller's transaction; the log of statistics, the graphs, achievements and
// feats are told at once. Also the gates through which the rules report
// achievements.
#include "VURNGameSession.h"

#include "QORAchievements.h"
#include "VURNGameShortcuts.h"
#include "VURNGraphStats.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

bool GameSession::CanRegisterAchievements(const Player* seat, bool skipConfig) const {
    if (IsTutorial())
        return false;
    // Progress belongs to this device's player only; a spectator, or a
    // device without a player of its own, reports for nobody.
    const Brask::Ptr<Brask::Player> local = GetThisPlayer();
    const Brask::Player* allowed = IsSpectate() ? nullptr : local.get();
    if (seat != allowed)
        return false;
    if (GetGameType() == GTHotSeat)
        return false;
    return skipConfig || (sessionConfig && sessionConfig->WorksForAchievements());
}

bool GameSession::CanSendAchievements(const Player* seat, bool skipConfig) const {
    return !IsLoading() && CanRegisterAchievements(seat, skipConfig);
}

bool GameSession::CanStealInWarOverTechnology(int amount, PlayerImage* winner, PlayerImage* loser) {
    if (!winner || !loser)
        return false;
    for (Civil* tech : loser->specialTechs)
        if (tech && !winner->HasDevelopedTech(tech) && tech->GetTechnologyCost() <= amount)
            return true;
    return false;
}

namespace {

QOR::Achievement* achievementNamed(const char* name) {
    Brask::Ptr<QOR::Achievements> all = Rules::GameAchievements();
    return all ? all->GetAchievement(name) : nullptr;
}

void achieve(const char* name) {
    if (QOR::Achievement* achievement = achievementNamed(name))
        achievement->AchieveObjective();
}

void achieveObjective(const char* name, const Brask::String& objective) {
    if (QOR::Achievement* achievement = achievementNamed(name))
        achievement->AchieveObjective(objective);
}

// The one-off and counted achievements of a decided war and the loser's
// feat; each gate is asked for the seat the achievement concerns.
void reportDecidedWar(const GameSession& session, Player* attacker, Player* winner, Player* loser,
                      int difference) {
    if (winner == attacker && session.CanSendAchievements(winner, true))
        achieve("first_war_victory");
    if (session.CanSendAchievements(loser, true))
        achieve("first_war_defeat");
    if (session.CanRegisterAchievements(winner, true))
        if (Brask::Ptr<QOR::Achievements> all = Rules::GameAchievements())
            all->StoreAchievementObjectives("n_wars", difference);
    const PlayerImage& won = *winner->GetPlayerImage();
    if (won.tactic && session.CanRegisterAchievements(winner, true)) {
        // Every tactic that won a war is one objective; a tactic taken from
        // the shared ones counts apart from the same tactic played alone.
        Brask::String objective = won.tactic->GetIdentifier();
        if (!won.tactic->IsFromExpansion())
            achieveObjective("feat_all_tactics", objective);
        if (session.IsTacticCommon(session.GetPlayerTactic(winner).get()))
            objective.Append("+ST");
        achieveObjective("feat_all_tactics_exp", objective);
    }
    if (session.CanSendAchievements(winner, false)) {
        if (QOR::Achievement* total = achievementNamed("feat_total_war"))
            total->SetObjectivesAttempt(difference);
        if (won.GetBestUnitLevel() <= 1 && loser->GetPlayerImage()->GetBestUnitLevel() == 3)
            achieve("feat_uneven_war");
    }
    loser->RegisterFeat("lostWar");
}

// What a decided war moves from the loser to the winner: up to `amount` of
// what its card takes, logged, recorded and drawn in the graphs.
void applyWarCard(GameSession& session, Transaction* t, const Brask::String& id, int amount, int difference,
                  Player* attacker, Player* defender, Player* winner, Player* loser) {
    PlayerImage& lost = *loser->GetPlayerImage();
    const char* code = nullptr;
    int n = 0;
    Brask::String line;
    if (id == "WAR_OVER_TERRITORY") {
        n = std::min(amount, (int)lost.yellowBank);
        t->SetTargetPlayer(loser);
        t->AddChangeYellowTokensTotal(-n);
        t->SetTargetPlayer(winner);
        t->AddChangeYellowTokensTotal(n);
        if (amount >= 1 && lost.yellowBank == 0)
            line = GameText("log-no-yellow-tokens-to-take", Named(winner), Named(loser));
        else
            line = GameText(n < lost.yellowBank ? "log-war-territory" : "log-war-territory-all", Named(winner), Named(loser), n);
        code = "WAR_TER";
    } else if (id == "WAR_OVER_TECHNOLOGY") {
        n = std::min(amount, (int)lost.sciencePoints);
        t->SetTargetPlayer(loser);
        t->AddChangeScience(-n, false);
        t->SetTargetPlayer(winner);
        t->AddChangeScience(n, false);
        line = GameText(n < lost.sciencePoints ? "log-war-technology-sci" : "log-war-technology-sci-all", Named(winner),
                        Named(loser), n);
        code = "WAR_SCI";
    } else if (id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID") {
        const bool hybrid = id == "WAR_HYBRID";
        if (hybrid && winner->HasFeat("lastUprising") && session.CanSendAchievements(winner, true))
            achieve("first_hybrid_uprising");
        // The nuclear-project achievement counts the margin, 5 more for a
        // war over culture, up to the wonder's strength.
        if (Civil* manhattan = winner->GetPlayerImage()->GetWonder("MANHATTAN_PROJECT"))
            t->AddAchManhattan(std::min(difference + (hybrid ? 0 : 5), manhattan->GetStrength()));
        n = std::min(amount, (int)lost.culturePoints);
        t->SetTargetPlayer(loser);
        t->AddChangeCulture(-n);
        t->SetTargetPlayer(winner);
        t->AddChangeCulture(n);
        line = GameText(n < lost.culturePoints ? "log-war-culture" : "log-war-culture-all", Named(winner), Named(loser), n);
        code = hybrid ? "WAR_HYB" : "WAR_CULT";
    } else {
        return;
    }
    t->ResetTargetPlayer();
    t->LogMsg(line);
    if (GraphStats* graphs = session.GetGraphStats())
        graphs->AddWarByCard(id, session.GetOriginPlayerIndex(attacker), session.GetOriginPlayerIndex(defender));
    if (GameStats* stats = session.GetStats()) {
        stats->SetPlayerForNext(winner);
        stats->AddItem(stats->Get(code, Rules::StatNumber(loser), amount, n));
    }
}

} // namespace

bool GameSession::ResolveCurrentWar(Transaction* t) {
    PlayerImage* attackerImage = turnPlayer ? turnPlayer->GetPlayerImage() : nullptr;
    UnresolvedAction* war = attackerImage ? attackerImage->GetWarDeclaredByMe() : nullptr;
    Player* attacker = turnPlayer;
    Player* defender = war ? war->GetTargetPlayer() : nullptr;
    if (!t || !war || !defender || !war->GetMilitary()) {
        ConsistencyCheck(false, "ResolveCurrentWar - the turn player has no war to resolve");
        return true;
    }
    Military* card = war->GetMilitary();
    const int sA = war->GetFirstNumber(), sD = war->GetSecondNumber();
    int amount = PlayerImage::CalculateWarGainsOrLosses(war);
    // A draw leaves the attacker as the nominal winner with nothing to move.
    Player* winner = attacker;
    Player* loser = defender;
    int difference = sA - sD;
    if (sA < sD) {
        std::swap(winner, loser);
        amount = -amount;
        difference = sD - sA;
    }
    if (difference == 0)
        t->LogMsg(GameText("log-war-draw", sA, sD));
    else
        t->LogMsg(GameText("log-war-victory", Named(winner), difference, sA, sD));
    if (stats)
        stats->AddItem(stats->Get("WAR", card, Rules::StatNumber(defender), sA - sD));
    if (attackerImage->HasOpenBordersAgainst(defender)) {
        Military* borders = Rules::MilitaryCard("OPEN_BORDERS_AGREEMENT");
        t->LogIndent();
        t->LogMsg(GameText("log-war-open-borders", borders ? borders->GetMsgName() : Brask::String()));
        t->LogUnindent();
        if (stats)
            stats->AddItem(stats->Get("PC_OB_USED", card));
    }
    if (difference > 0)
        reportDecidedWar(*this, attacker, winner, loser, difference);
    const Brask::String& id = card->GetIdentifier();
    // The winner of a war over technology who can take a special technology
    // chooses first; the war stays queued until then.
    if (id == "WAR_OVER_TECHNOLOGY" &&
        CanStealInWarOverTechnology(amount, winner->GetPlayerImage(), loser->GetPlayerImage()))
        return false;
    if (difference > 0) {
        t->LogIndent();
        applyWarCard(*this, t, id, amount, difference, attacker, defender, winner, loser);
        t->LogUnindent();
    }
    for (Player* side : {attacker, defender}) {
        t->SetTargetPlayer(side);
        t->AddSimpleAction(Atomic::AResolveWar);
    }
    t->ResetTargetPlayer();
    return true;
}

} // namespace VURN
