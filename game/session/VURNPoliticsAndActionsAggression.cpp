// An aggression that was not repelled: the attacker's rules resolve it, the
// turn moves on (to the loot choice, or to the phase after the politics),
// and the graph statistics count it.
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"

namespace VURN {

namespace {

// The graph series an aggression card counts in, besides the general count.
void recordAggression(GraphStats& graphs, const Brask::String& id, int attacker, int defender) {
    const bool exploiting = id == "EXPLOITING";
    if (id == "KIDNAPPING")
        graphs.AddCultureKidnapAggression(attacker, defender);
    if (id == "INFILTRATE" || id == "ARMED_INTERVENTION" || exploiting)
        graphs.AddCultureAggression(attacker, defender);
    if (id.StartsWith("RAID_") || id == "ENSLAVE_1" || exploiting)
        graphs.AddResourceAggression(attacker, defender);
    if (id == "SPY" || exploiting)
        graphs.AddTechnologyAggression(attacker, defender);
    if (id == "ENSLAVE_1" || exploiting)
        graphs.AddFoodAggression(attacker, defender);
    graphs.AddAggression(attacker, defender);
}

} // namespace

void GameSession::PoliticsAndActions::DoEvaluateAgression(Transaction* t, Military* card, Player* attacker,
                                                          Player* defender, int attackStrength, bool atOnce) {
    if (!t || !card || !attacker || !defender || !session)
        return;
    PlayerImage* defenderImage = defender->GetPlayerImage();
    // What the defender loses is looked at before the transaction takes it.
    const bool defenderHadLeader = defenderImage->leader != nullptr;
    const bool loot = attacker->GetPlayerImage()->ResolveAggressionTransaction(t, card, defenderImage, atOnce,
                                                                               attackStrength, true);
    actingPlayer = Brask::Ptr<Player>(attacker);
    const int attackerIndex = session->GetPlayerIndex(attacker);
    const int defenderIndex = session->GetPlayerIndex(defender);
    const Brask::String& id = card->GetIdentifier();
    if (loot) {
        session->UpdateGameSituation(1, attacker);
        session->SetMainPlayerAndOtherInactive(attacker);
        if (phase != PoliticsResolution)
            t->AddSetPhase(PoliticsResolution, true);
        attacker->PerformTransaction(t);
    } else {
        if (id == "INFILTRATE" && defenderHadLeader)
            session->GetGraphStats()->AddPlayerLeader(defenderIndex, session->GetPlayerIndex(session->GetTurnPlayer()),
                                                      nullptr);
        Brask::Ptr<Transaction> next(t);
        if (t->irreversible) {
            // The phase change goes into a transaction of its own, irreversible too.
            attacker->PerformTransaction(t);
            next = new Transaction();
            next->irreversible = true;
        }
        ChooseNextPhaseAfterPolitics(attacker, next, false);
    }
    // The result dialogs come with the war and aggression dialogs; until
    // one is shown the state goes on as after it closed.
    OnResume();
    recordAggression(*session->GetGraphStats(), id, attackerIndex, defenderIndex);
}

} // namespace VURN
