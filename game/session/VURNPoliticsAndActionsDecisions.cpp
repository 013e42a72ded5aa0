// How the politics-and-actions state presents a decision and commits its
// answer: the destroy-building step (close buttons on the buildings of a
// tableau instead of a dialog), the emphasis of the hand for the phase, and
// whether an end of turn or an answer must go out to the other players at
// once. Nothing here changes the rules state.
#include "QORArea.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNGameScene.h"

namespace VURN {

// ---- the destroy-building step ---------------------------------------------------------

Player* GameSession::PoliticsAndActions::GetDestroyBuildingTarget() const {
    if (resolvedAction) {
        if (resolvedAction->GetType() == UnresolvedAction::AggressionLoot)
            return resolvedAction->GetTargetPlayer();
        if (Player* target = resolvedAction->GetCurrentTerrorismTarget())
            return target;
    }
    return actingPlayer.get();
}

void GameSession::PoliticsAndActions::PrepareDestroyBuildingUI() {
    PlayerImage* image = actingPlayer ? actingPlayer->GetPlayerImage() : nullptr;
    if (!image)
        return;
    // A copy: the buttons stand for the choices as they are now.
    const std::vector<EventChoice> choices = image->GetEventChoices();
    Player* target = GetDestroyBuildingTarget();
    PlayerArea* tableau = target ? target->GetPlayerArea() : nullptr;
    // A choice that names no building shown on the tableau would get a
    // close button on no building, so the player could never pick it: then
    // the whole decision is answered in the event-choice dialog.
    for (const EventChoice& choice : choices) {
        Civil* building = choice.GetTargetCivil();
        Brask::Ptr<MapObject> place = building && tableau ? tableau->GetMapObjectByCivil(building) : nullptr;
        if (!building || (tableau && !(place && place->HasStoredCard()))) {
            CreateEventChoiceDialog();
            return;
        }
    }
    if (scene)
        scene->HideZoomArea();
    for (const EventChoice& choice : choices) {
        Brask::Ptr<QOR::Area> button(new QOR::Area("common/close_frame.png", QOR::Area::BgImage));
        button->SetSize(60, 60);
        destroyBuildingButtons.push_back(button);
        Brask::Ptr<MapObject> place =
            tableau && choice.GetTargetCivil() ? tableau->GetMapObjectByCivil(choice.GetTargetCivil()) : nullptr;
        if (place) {
            place->AddControlElement(button.get());
            place->MakeControlElementsTapable();
        }
    }
}

void GameSession::PoliticsAndActions::ClearDestroyBuildingButtons() {
    if (destroyBuildingButtons.empty())
        return;
    Player* target = GetDestroyBuildingTarget();
    if (PlayerArea* tableau = target ? target->GetPlayerArea() : nullptr)
        tableau->ClearControlElementsOnAllMapObjets();
    while (!destroyBuildingButtons.empty())
        destroyBuildingButtons.pop_back();
}

// ---- the hand's emphasis ----------------------------------------------------------------

void GameSession::PoliticsAndActions::UpdateHandEmphasizeType() {
    if (!session || session->IsSpectate())
        return;
    Player* local = session->GetThisVURNPlayer();
    HandManager* hands = local && local->active ? local->GetHandManager() : nullptr;
    if (!hands)
        return;
    HandManager::EmphasizeType type = HandManager::EmphasizeCivil;
    if (phase == Politics || phase == SecondPolitics)
        type = HandManager::EmphasizeMilitary;
    else if (phase == Discard || (phase == EventsEvaluation && subStep == SubStepPoliticsOfStrength))
        type = HandManager::EmphasizeMilitaryTilted;
    hands->SetEmphasizeType(type);
}

// ---- commit flags -----------------------------------------------------------------------

bool GameSession::PoliticsAndActions::IsEndOfTurnDefinitive() const {
    if (phase == EventsEvaluation && subStep == SubStepInternationalAgreement)
        return true;
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    return !(turnPlayer && turnPlayer->HasToDiscardMilitary());
}

bool GameSession::IsEventChoiceDefinitive(int choice) const {
    BaseState* state = BaseState::Of(currentState.get());
    UnresolvedAction* action = state ? state->GetCurrentlyResolvedAction() : nullptr;
    Player* local = spectate ? nullptr : GetThisVURNPlayer();
    PlayerImage* image = local ? local->GetPlayerImage() : nullptr;
    if (!local)
        return false;
    // The discard of politics of strength is sent with this flag too, and
    // has no event choice: the rules that look at one then do not apply.
    static const EventChoice kNoChoice;
    const bool hasChoice = image && choice >= 0 && (size_t)choice < image->GetEventChoices().size();
    const EventChoice& answer = hasChoice ? image->GetEventChoices()[(size_t)choice] : kNoChoice;
    const int kind = action ? action->GetType() : -1;
    const Brask::String identifier = action ? action->GetMilitaryIdentifier() : Brask::String();
    Military* military = hasChoice ? answer.GetTargetMilitary() : nullptr;

    // An answer that draws military cards reveals them.
    if (kind == UnresolvedAction::SuezDecision && military && military->GetInstantMilitaryCards() > 0)
        return true;
    if (kind == UnresolvedAction::MilitaryCardDecision && identifier == "DEVELOPMENT_OF_PLANNING" && military) {
        const Brask::String& picked = military->GetIdentifier();
        if (picked == "DEVELOPMENT_OF_POLITICS")
            return true;
        if (picked == "DEVELOPMENT_OF_MARKETS" || picked == "DEVELOPMENT_OF_CIVIL_LIFE")
            return false;
    } else if (kind == UnresolvedAction::MilitaryCardDecision && identifier == "FREEDOM_OF_MOVEMENT" && hasChoice &&
               answer.GetTargetCivil() && action->GetStep() == 0) {
        return false;
    }
    if (kind == UnresolvedAction::ZorrickOption && hasChoice && answer.GetTargetPlayer())
        return true;
    const bool resolvedBeforeTurn = eventsResolvedBeforePlayerTurn;
    if (identifier == "INTERNATIONAL_AGREEMENT" && !resolvedBeforeTurn && hasChoice && answer.IsPositive())
        return false;
    if (turnPlayer != local)
        return true;
    if (resolvedBeforeTurn)
        return false;
    // Someone after this seat still has to answer before the turn goes on:
    // the answer must reach them now.
    size_t guard = players.size();
    for (Player* seat = GetNextPlayer(local); seat && seat != turnPlayer && guard > 0;
         seat = GetNextPlayer(seat), --guard) {
        if (seat->GetPlayerImage() && seat->GetPlayerImage()->HasUnresolvedActions())
            return true;
    }
    return false;
}

} // namespace VURN
