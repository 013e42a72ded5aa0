// An aggression that was not repelled: the attacker's rules resolve it, the
// turn moves on (to the loot choice, or to the phase after the politics),
// and the graph statistics count it.
#include "VURNGameSessionStates.h"
#include "QORPlayerHand.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGraphStats.h"
#include "VURNAggressionResultDialog.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNConflictResults.h"
#include "VURNHandManager.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNRulesText.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"
#include "VURNWarOverTechnologyDialog.h"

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

// What an aggression may take, read from the defender before the rules take it.
struct DefenderBefore {
    explicit DefenderBefore(const PlayerImage& image)
        : resources(image.resources), food(image.food), leader(image.leader), wonder(image.wonderUnderConstruction),
          colony(image.colonies.empty() ? nullptr : image.colonies.front()) {}
    int resources, food;
    Civil* leader;
    Civil* wonder;
    Military* colony;
};

// The result of an aggression the rules resolved without a loot choice:
// null for the cards whose result comes with the loot choice.
Brask::Ptr<Dialog> resolvedAggressionResult(Military* card, Player* attacker, Player* defender, int strength,
                                            const DefenderBefore& before) {
    const Brask::String& id = card->GetIdentifier();
    std::vector<Civil*> civils;
    int resources = 0, food = 0;
    Military* colony = nullptr;
    if (id.StartsWith("RAID_") || id == "KIDNAPPING")
        return Brask::Ptr<Dialog>();
    if (id.StartsWith("PLUNDER_")) {
        resources = before.resources;
        food = before.food;
    } else if (id == "ANNEX") {
        colony = before.colony;
    } else if (id == "INFILTRATE") {
        if (before.leader)
            civils.push_back(before.leader);
        else if (before.wonder)
            civils.push_back(before.wonder);
    }
    return Brask::Ptr<Dialog>(
        new AggressionResultDialog(card, attacker, defender, strength, false, resources, food, civils, colony));
}

} // namespace

void GameSession::PoliticsAndActions::DoEvaluateAgression(Transaction* t, Military* card, Player* attacker,
                                                          Player* defender, int attackStrength, bool atOnce) {
    if (!t || !card || !attacker || !defender || !session)
        return;
    PlayerImage* defenderImage = defender->GetPlayerImage();
    // What the defender loses is looked at before the transaction takes it.
    const bool defenderHadLeader = defenderImage->leader != nullptr;
    const DefenderBefore before(*defenderImage);
    const bool loot = attacker->GetPlayerImage()->ResolveAggressionTransaction(t, card, defenderImage, atOnce,
                                                                               attackStrength, true);
    const bool watched = ShowsConflictResults(session, scene);
    Brask::Ptr<Dialog> result;
    actingPlayer = Brask::Ptr<Player>(attacker);
    const int attackerIndex = SeatIndexOf(attacker);
    const int defenderIndex = SeatIndexOf(defender);
    const Brask::String& id = card->GetIdentifier();
    if (loot) {
        session->UpdateGameSituation(1, attacker);
        session->SetMainPlayerAndOtherInactive(attacker);
        // The attacker's device explains the choice to come.
        const bool attackersDevice = attacker->local && !session->ReloadInPassAndPlay() && !attacker->HasAI();
        if (watched && (attackersDevice || attacker->IsThisPlayer()))
            result = new AggressionResultDialog(card, attacker, defender, attackStrength, true, 0, 0, {}, nullptr);
        if (phase != PoliticsResolution)
            t->AddSetPhase(PoliticsResolution, true);
        attacker->PerformTransaction(t);
    } else {
        // Built before the transaction is performed: the loot counts from the stocks before.
        if (watched)
            result = resolvedAggressionResult(card, attacker, defender, attackStrength, before);
        if (id == "INFILTRATE" && defenderHadLeader)
            session->GetGraphStats()->AddPlayerLeader(defenderIndex, SeatIndexOf(session->GetTurnPlayer()), nullptr);
        Brask::Ptr<Transaction> next(t);
        if (t->irreversible) {
            // The phase change goes into a transaction of its own, irreversible too.
            attacker->PerformTransaction(t);
            next = new Transaction();
            next->irreversible = true;
        }
        ChooseNextPhaseAfterPolitics(attacker, next, false);
    }
    if (!PushResultDialog(session, scene, result))
        OnResume();
    recordAggression(*session->GetGraphStats(), id, attackerIndex, defenderIndex);
}

bool GameSession::PoliticsAndActions::DevicePersonDecides(const Player* seat) const {
    const Game* game = GetVURNGame();
    return seat && session && scene && !seat->HasAI() && seat == session->GetThisVURNPlayer() &&
           !(game && game->IsHeadless()) && !session->ShouldSkipIfaceUpdates();
}

bool GameSession::PoliticsAndActions::CreateDefenseCardsDialog() {
    UnresolvedAction* action = resolvedAction.get();
    Player* defender = action ? action->GetTargetPlayer() : nullptr;
    if (!action || action->GetType() != UnresolvedAction::Aggression || !DevicePersonDecides(defender))
        return false;
    // A defender whose castle can add strength decides in the castle dialog.
    const bool castle = defender->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(false) >= 1;
    // A resume while the defender still chooses (the dialog perhaps
    // minimised) keeps his choice.
    Brask::Ptr<Dialog> open = scene->GetDialogForCurrentUnresolvedAction();
    if (open && open->Is(PlayDefenseCardsDialog::CLASS_NAME)) {
        auto* defence = static_cast<PlayDefenseCardsDialog*>(open.get());
        if (defence->GetDefender() == defender && !defence->IsAnswered())
            return true;
    }
    if (open && open->Is(HimejiCastleSacrificeDialog::CLASS_NAME) &&
        static_cast<HimejiCastleSacrificeDialog*>(open.get())->GetPlayer() == defender)
        return true;
    DestroyUnresolvedActionDialog();
    Brask::Ptr<Dialog> dialog;
    if (castle)
        dialog = new HimejiCastleSacrificeDialog(scene, action->GetInitiatior(), defender, false,
                                                 action->GetMilitary(), -1);
    else
        dialog = new PlayDefenseCardsDialog(action, scene);
    showDecisionDialog(dialog);
    return true;
}

void GameSession::PoliticsAndActions::showDecisionDialog(Brask::Ptr<Dialog> dialog) {
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(dialog);
    scene->SetDialogForCurrentUnresolvedAction(dialog);
    dialog->CenterDialog();
    dialog->Show();
}

bool GameSession::PoliticsAndActions::CreateWarCastleDialog() {
    UnresolvedAction* war = resolvedAction.get();
    Player* seat = actingPlayer.get();
    if (phase != WarHimejiSacrifice || !war || !DevicePersonDecides(seat))
        return false;
    Brask::Ptr<Dialog> open = scene->GetDialogForCurrentUnresolvedAction();
    if (open && open->Is(HimejiCastleSacrificeDialog::CLASS_NAME) &&
        static_cast<HimejiCastleSacrificeDialog*>(open.get())->GetPlayer() == seat)
        return true;
    DestroyUnresolvedActionDialog();
    const bool attackerSide = seat == war->GetInitiatior();
    showDecisionDialog(Brask::Ptr<Dialog>(new HimejiCastleSacrificeDialog(
        scene, war->GetInitiatior(), war->GetTargetPlayer(), attackerSide, war->GetMilitary(), -1)));
    return true;
}

bool GameSession::PoliticsAndActions::CreateWarOverTechDialog() {
    UnresolvedAction* war = resolvedAction.get();
    Player* winner = actingPlayer.get();
    if (phase != WarOverTech || !war || !DevicePersonDecides(winner))
        return false;
    // A resume while the winner still chooses (the dialog perhaps minimised) keeps his choice.
    Brask::Ptr<Dialog> open = scene->GetDialogForCurrentUnresolvedAction();
    if (open && open->Is(WarOverTechnologyDialog::CLASS_NAME) &&
        static_cast<WarOverTechnologyDialog*>(open.get())->GetWinner() == winner)
        return true;
    DestroyUnresolvedActionDialog();
    showDecisionDialog(Brask::Ptr<Dialog>(new WarOverTechnologyDialog(war)));
    return true;
}

bool GameSession::PoliticsAndActions::ShowMilitaryOpponentSelection(MilitaryCard* card) {
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    Military* military = card ? card->GetMilitary() : nullptr;
    // Only a person deciding on this screen gets the dialog: no one could
    // answer it on a headless or computer seat, and the game would wait.
    if (!military || !DevicePersonDecides(local))
        return false;
    Brask::Ptr<Dialog> dialog(new ChooseOpponentDialog(card, local));
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    // The interface first: refreshing it writes the phase's own hint.
    SetUI();
    SetInfo(GameText(military->GetType() == Military::MCT_WAR ? "choose_target_war" : "choose_target_aggression"));
    if (HandManager* hands = local->GetHandManager())
        if (QOR::PlayerHand* militaryHand = hands->GetMilitaryHand())
            militaryHand->ArrangeCards(kHandArrangeSeconds);
    card->SetDrawLayer(-999);
    card->SetAnimLayer(-999);
    return true;
}

} // namespace VURN
