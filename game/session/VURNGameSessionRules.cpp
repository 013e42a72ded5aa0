// What the rules model asks of the session beyond the card data: the game
// type and phases, the seats at the table ordered in several ways, the gates
// of achievement reports, and the resolution of the turn player's war.
#include "VURNGameSession.h"

#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

int GameSession::GetGameType() const { return sessionConfig ? sessionConfig->gameType : GTUnknown; }

bool GameSession::IsTutorial() const {
    return sessionConfig && (sessionConfig->isTutorial || sessionConfig->gameType == GTTutorial);
}

int GameSession::GetAgesToPlay() const { return sessionConfig ? sessionConfig->agesToPlay : 3; }

Deck* GameSession::GetMilitaryDeck(int age) const { return GetMilitaryDeckPtr(age).get(); }

Brask::Ptr<Deck> GameSession::GetMilitaryDeckPtr(int age) const {
    return age >= 0 && age < (int)militaryDecks.size() ? militaryDecks[(size_t)age] : nullptr;
}

bool GameSession::CanRegisterAchievements(const Player* seat, bool skipConfig) const {
    if (IsTutorial())
        return false;
    const Brask::Ptr<Brask::Player> local = GetThisPlayer();
    if (seat != local.get())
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

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

// The transfer of a decided war: the loser gives up to `amount` of what the
// card takes, the winner gains it.
void applyWarCard(Transaction* t, const Brask::String& id, int amount, int difference, Player* winner, Player* loser) {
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
            line = GameText("log-no-yellow-tokens-to-take", who(winner), who(loser));
        else
            line = GameText(n < lost.yellowBank ? "log-war-territory" : "log-war-territory-all", who(winner), who(loser), n);
        code = "WAR_TER";
    } else if (id == "WAR_OVER_TECHNOLOGY") {
        n = std::min(amount, (int)lost.sciencePoints);
        t->SetTargetPlayer(loser);
        t->AddChangeScience(-n, false);
        t->SetTargetPlayer(winner);
        t->AddChangeScience(n, false);
        line = GameText(n < lost.sciencePoints ? "log-war-technology-sci" : "log-war-technology-sci-all", who(winner),
                        who(loser), n);
        code = "WAR_SCI";
    } else if (id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID") {
        // The nuclear-project achievement counts the margin up to the wonder's strength.
        if (Civil* manhattan = winner->GetPlayerImage()->GetWonder("MANHATTAN_PROJECT")) {
            const int strength = manhattan->GetStrength();
            t->AddAchManhattan(difference > strength ? strength : difference + (id == "WAR_HYBRID" ? 0 : 5));
        }
        n = std::min(amount, (int)lost.culturePoints);
        t->SetTargetPlayer(loser);
        t->AddChangeCulture(-n);
        t->SetTargetPlayer(winner);
        t->AddChangeCulture(n);
        line = GameText(n < lost.culturePoints ? "log-war-culture" : "log-war-culture-all", who(winner), who(loser), n);
        code = id == "WAR_HYBRID" ? "WAR_HYB" : "WAR_CULT";
    } else {
        return;
    }
    t->ResetTargetPlayer();
    t->LogMsg(line);
    GameSession* session = GetVURNGameSession();
    if (session && session->GetStats()) {
        session->GetStats()->SetPlayerForNext(winner);
        session->GetStats()->AddItem(session->GetStats()->Get(code, Rules::StatNumber(loser), amount, n));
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
        t->LogMsg(GameText("log-war-victory", who(winner), difference, sA, sD));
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
    if (difference > 0) {
        if (winner == attacker)
            Rules::AchieveNow("first_war_victory", attacker, true);
        Rules::AchieveNow("first_war_defeat", loser, true);
        loser->RegisterFeat("lostWar");
    }
    const Brask::String& id = card->GetIdentifier();
    if (id == "WAR_OVER_TECHNOLOGY" &&
        CanStealInWarOverTechnology(amount, winner->GetPlayerImage(), loser->GetPlayerImage()))
        return false;
    if (difference > 0) {
        t->LogIndent();
        applyWarCard(t, id, amount, difference, winner, loser);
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
