// What the politics-and-actions state shows in each phase of a turn and
// what the device's player may touch: the control bar, the hint line, the
// phase caption, the cards and tokens that accept gestures and those
// greyed out. Each refresh builds it again from the rules state; nothing
// here changes the rules.
#include "VURNGameSessionStates.h"

#include "QORUIManager.h"

#include "VURNAvatar.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <string>

namespace VURN {

using PA = GameSession::PoliticsAndActions;

namespace {

// SetStateUI is the entry: it sets the generic look, passes several gates and then hands over to
// the method for the current phase. An inactive seat gets only a message, an awaited echo stops
// everything after undo and redo, and a view of the wrong player gets a hint back. The phase
// methods walk hands, card row, tableau and token banks, giving each component gestures or the
// grey look. Most of these walks report whether something can be done, and that answer picks the
// hint and decides whether the pass or end-turn button pulses.
constexpr uint8_t kInactive = QOR::Component::Faded;
constexpr uint8_t kPulsing = QOR::Component::Pulsing;
// The last rules version in which the olympics leader's ability is a card.
constexpr int32_t kLastVirtualOlympicsVersion = 285;
// The float parameter the user-interface manager takes with a tooltip.
constexpr float kTooltipParameter = 1000;

// Null is accepted, so callers can pass the result of a lookup, such as an empty card row slot,
// without checking it.
void Grey(QOR::Component* component) {
    if (component)
        component->SetVisualState(kInactive, false);
}
void Pulse(QOR::Component* component) {
    if (component)
        component->SetVisualState(kPulsing, false);
}
// Unlike Grey and Pulse this needs a real component; the loops that lead here skip empty cards
// first.
void AcceptDragAndDoubleTap(QOR::Component* component) {
    component->AcceptDrag(false);
    component->AcceptDoubleTap(false);
}
// A card the player may play now takes drags and double taps; any other
// gets the inactive look on `look`. Answers `playable`.
bool OfferOrGrey(QOR::Component* card, bool playable, QOR::Component* look) {
    // The two components can differ: a military card takes the gestures itself, but its front area
    // is what turns grey.
    if (playable)
        AcceptDragAndDoubleTap(card);
    else
        Grey(look);
    return playable;
}

void GreyCivilHand(Player* player) {
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    if (hand)
        for (int i = 0; i < hand->GetCivilCardsCount(); ++i)
            Grey(hand->GetCivilCardOnIndex(i));
}
void GreyMilitaryHand(Player* player) {
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    // The card is checked here because its front area is asked for; GreyCivilHand can leave a null
    // card to Grey.
    if (hand)
        for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i)
            if (MilitaryCard* card = hand->GetMilitaryCardOnIndex(i))
                Grey(card->GetFrontArea().get());
}
void GreyCardRow(GameScene* scene) {
    CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
    if (row)
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            Grey(row->GetCardBySlotIndex(slot).get());
}

// Without a loader or without the card the identifier itself is returned, so the hints that name
// the castle always have a text to insert.
Brask::String HimejiName() {
    DataLoader* loader = DataLoader::GetInstance();
    Civil* castle = loader ? loader->TouchCertainCivil(Brask::String("HIMEJI_CASTLE")) : nullptr;
    return castle ? castle->GetMsgName() : Brask::String("HIMEJI_CASTLE");
}

// The tutorial's script has switched the buttons' pulsing off: it holds the
// player's eye on something else meanwhile.
bool TutorialStopsPulsing(GameSession* session) { return session && session->TutorialPulsingDisabled(); }

} // namespace

// ---- the common part ------------------------------------------------------------

void PA::SetStateUI(bool) {
    if (!session || !scene)
        return;
    scene->SetGenericUI();
    scene->HandleAIIcons(IsInteractive());

    Brask::Ptr<Player> me = GetThisPlayer();
    Brask::Ptr<Player> shown = me;
    // While a building is to be destroyed the board that matters is the target's, so that player
    // counts as the one to look at. In all other steps it is this device's player.
    if (IsEventEvaluationPhase() && IsDestroyBuildingStep())
        shown = Brask::Ptr<Player>(GetDestroyBuildingTarget());

    // A tap ends the pause after a slowly replayed action.
    if (session->GetCurrentTurnReplaySpeed() >= 2 && eventBlock)
        if (QOR::Area* root = scene->GetRootArea())
            root->AcceptTap(false);

    // A seat that is not active leaves here, before undo, hot keys and the phase methods, so none
    // of its cards is offered below.
    if (!me || !me->active) {
        SetMessageForOthers();
        return;
    }
    // A seat without a board (a rules-only seat) has no shown hands to compare.
    const SeatBoard* board = me->GetSeatBoard();
    if (PlayerImage* image = me->GetPlayerImage(); image && board) {
        Brask::String report;
        image->CheckHands(*board, report);
    }

    ShowUndoRedo(me.get(), shown.get());
    if (InGameActionSlots* slots = scene->GetActionSlots())
        slots->SetVisible(true);
    // Until the echo arrives no card or button of the phase is offered. ShowUndoRedo has already
    // run and hides the control area in this state.
    if (session->IsAwaitingEcho())
        return;
    // The wrong board is on view and no dialog is open: the hint leads back and the phase methods
    // are skipped. With a dialog open the phase is still built, since the dialog may be what the
    // player has to answer. During a tutorial nothing is shown instead of the hint.
    if (!scene->IsZoomedPlayer(shown.get()) && scene->GetShownDialogs().empty()) {
        if (session->GetTutorial() || !shown)
            return;
        if (Brask::Ptr<Avatar> avatar = shown->GetPlayerAvatar())
            Pulse(avatar.get());
        SetInfo(IsThisPlayer(shown) ? GameText("hint-back-to-you") : GameText("hint-back-to-player", Named(shown.get())));
        scene->SetInfoLineLeadsTo(shown.get());
        return;
    }
    // Has to come before the phase methods: SetStateUIPolitics walks the military hand, and a
    // virtual card created afterwards would not be offered in this refresh.
    UpdateVirtualLeaderCards(me.get());

    switch (phase) {
    case WarHimejiSacrifice:
    case WarOverTech:
        SetStateUIWarResolution();
        break;
    case Politics:
    case SecondPolitics:
        SetStateUIPolitics();
        break;
    case EventsEvaluation:
        // Two events borrow the look of another phase: one lets the player choose cards to
        // discard, the other take cards from the row. The remaining events are answered through a
        // dialog or on the board.
        if (subStep == SubStepPoliticsOfStrength)
            SetStateUIDiscard();
        else if (subStep == SubStepInternationalAgreement)
            SetStateUIActions();
        else
            SetStateUIEventEvaluation();
        break;
    case InternationalAgreement:
    case ZorrickAbility:
    case VitramondAbility:
    case PoliticsResolution:
        // With a sub-step running, this method adds nothing for these phases.
        if (subStep == SubStepNone)
            SetStateUIEventEvaluation();
        break;
    case Discard:
        SetStateUIDiscard();
        break;
    case Actions:
        SetStateUIActions();
        break;
    default:
        break;
    }
}

void PA::ShowUndoRedo(Player* me, Player* shown) {
    InGameControlArea* controls = scene->GetControlArea();
    Player* acting = actingPlayer.get();
    // True only if this device's player is the acting one, so acting is not null below: the caller
    // has already ruled out a null player. The view must be on that player or on the one the
    // current step is about.
    const bool mine = me == acting && !session->IsAwaitingEcho() &&
                      (scene->IsZoomedPlayer(me) || scene->IsZoomedPlayer(shown));
    if (!mine || !controls) {
        scene->HideControlArea();
        return;
    }
    scene->ShowControlArea();
    const struct {
        Button* button;
        bool possible;
        const char* tooltip;
        const char* hotKey;
    } buttons[] = {{controls->GetRedoButton().get(), acting->CanRedo(), "tooltip_redo", "redo"},
                   {controls->GetUndoButton().get(), acting->CanUndo(), "tooltip_undo", "undo"}};
    for (const auto& b : buttons) {
        if (!b.button)
            continue;
        // Both buttons are always set, but only a possible step gets a tooltip and a hot key. With
        // an undo and no redo, the redo button is disabled and has neither.
        b.button->Enable(b.possible);
        if (b.possible)
            OfferTapHotKey(b.button, b.tooltip, b.hotKey);
    }
}

// Highlight and tooltip depend on the user-interface manager, and the tooltip also on the string
// manager. The hot key is registered even if both are absent.
void PA::OfferTapHotKey(QOR::Component* component, const char* tooltip, const char* hotKey) {
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    if (manager) {
        manager->RegisterHighlightable(component, scene);
        if (QOR::StringManager* tooltips = TTPS())
            manager->SetTooltip(tooltips->Msg(Brask::String(tooltip)), component, scene, kTooltipParameter);
    }
    scene->RegisterTapHotKey(hotKey, component);
}

void PA::UpdateVirtualLeaderCards(Player* me) {
    const bool turnPlayer = me == session->GetTurnPlayer();
    // Virtual cards belong to the turn player's politics phase. Outside it, or while the session
    // is loading, a card still in the hand is taken away, so it cannot be carried into the
    // actions.
    if (!IsPoliticsPhase() || !turnPlayer || session->IsLoading()) {
        if (me->HasVirtualCardInHand())
            me->DestroyVirtualCardInHand();
        return;
    }
    PlayerImage* image = me->GetPlayerImage();
    if (!image)
        return;
    const struct {
        const char* leader;
        bool offered;
        const char* card;
    } abilities[] = {
        {"DEMARION_THE_GREAT", true, "DEMARIONS_CONQUEST"},
        {"NOLVENNE", !image->nolvenneUsed, "NOLVENNES_EXPANSION"},
        {"VITRAMOND", session->GetVersion() <= kLastVirtualOlympicsVersion && !image->vitramondUsed,
         "VITRAMOND_OLYMPIC"},
    };
    // The check for a card in hand is repeated for each row, so at most one virtual card exists
    // and the first fitting row wins. Later refreshes of the same phase find it there and create
    // no second one.
    for (const auto& a : abilities)
        if (a.offered && image->HasALeader(a.leader) && !me->HasVirtualCardInHand())
            me->CreateVirtualCardInHand(a.card);
}

void PA::SetMessageForOthers() {
    if (!session)
        return;
    Player* acting = actingPlayer.get();
    UnresolvedAction* action = resolvedAction.get();
    Player* other = nullptr;
    // Picks the opposite side of the resolved action. If A attacks B and B is acting, the
    // initiator A is the other one; if A is acting, it is B.
    if (action)
        other = action->GetInitiatior() == acting ? action->GetTargetPlayer() : action->GetInitiatior();
    Military* card = action ? action->GetMilitary() : nullptr;

    // The war phases and another player's event name what the resolved
    // action holds; without one the generic line stands.
    if (phase == WarHimejiSacrifice && action)
        SetInfo(GameText("hint-war-himeji-others", Named(acting), Named(other), HimejiName()));
    else if (phase == WarOverTech && action)
        SetInfo(GameText("hint-war-resolution-others", Named(acting), Named(other)));
    else if (phase == EventsEvaluation && acting != session->GetTurnPlayer() && card)
        SetInfo(GameText("hint-other-resolve-event", Named(acting), card->GetMsgName()));
    else if (phase == PoliticsResolution && action && action->GetType() == UnresolvedAction::Aggression)
        SetInfo(GameText("hint-other-resolve-defense", Named(acting)));
    else if (phase == Actions)
        SetInfo(GameText(session->GetRound() == 1 ? "hint-na-first-round" : "hint-na-round-actions", Named(acting)));
    else
        SetInfo(GameText("hint-na-round-generic", Named(acting)));
}

// Shows the caption of a phase once. showPhaseCaption is the one-shot flag, so the many refreshes
// within a phase do not repeat it. Early exits leave the flag set, and a later refresh can still
// show the caption.
void PA::HandleCaptions() {
    if (!showPhaseCaption || !session || !scene || session->GetTutorial() || session->IsNextPlayerSceneShown())
        return;
    Player* me = session->GetThisVURNPlayer();
    if (!me || session->GetTurnPlayer() != me)
        return;
    const char* caption = nullptr;
    switch (phase) {
    case Politics: caption = "Politics"; break;
    case Discard: caption = "Discard"; break;
    case Actions: caption = session->GetRound() == 1 ? "FirstTurn" : "Actions"; break;
    // Outside this case the caption stays null, the flag is kept, and the next phase that has a
    // caption uses it.
    case EventsEvaluation:
        if (session->AreEventsResolvedBeforePlayerTurn())
            caption = "EventsEvaluation";
        break;
    default: break;
    }
    if (!caption)
        return;
    // Cleared before the manager is asked for, so the caption counts as shown even when the scene
    // has no caption manager.
    showPhaseCaption = false;
    if (CaptionManager* captions = scene->GetCaptionManager())
        captions->AddCaption(caption);
}

// ---- the phases ---------------------------------------------------------------------

void PA::SetStateUIWarResolution() {
    // Without the war being resolved there is nothing to name.
    if (!resolvedAction) {
        SetInfo(GameText("hint-na-round-generic", Named(actingPlayer.get())));
        return;
    }
    Brask::Ptr<Dialog> dialog = scene->GetDialogForCurrentUnresolvedAction();
    if (dialog && dialog->IsShown()) {
        SetInfo(phase == WarOverTech ? GameText("hint-steal-blue-techs")
                                     : GameText("hint-himeji-sacrifice-war", HimejiName()));
        return;
    }
    // The dialog is missing or hidden: the hint asks for a tap and the acting player's reminder
    // pulses to show where the decision waits.
    SetInfo(GameText("tap_notification_resolve_war"));
    if (actingPlayer)
        actingPlayer->MakeActiveReminderPulsing();
}

void PA::SetStateUIEventEvaluation() {
    HandleCaptions();
    if (InGameControlArea* controls = scene->GetControlArea())
        controls->HideBigButtons();
    UnresolvedAction* action = resolvedAction.get();
    if (!action)
        return;
    // Buildings are chosen on the board and not in a dialog, so this step is settled before the
    // dialog is looked up. The controls made tapable are those on the target's tableau.
    if (IsDestroyBuildingStep()) {
        const bool wonder = action->GetMilitaryIdentifier() == "RAVAGES_OF_TIME";
        SetInfo(GameText(wonder ? "choose_wonder_destroy" : "choose_building_destroy"));
        Player* target = GetDestroyBuildingTarget();
        if (PlayerArea* tableau = target ? target->GetPlayerArea() : nullptr)
            tableau->MakeMapObjectControlElementsTapable();
        return;
    }
    Brask::Ptr<Dialog> dialog = scene->GetDialogForCurrentUnresolvedAction();
    if (!dialog)
        return;
    const UnresolvedAction::Type type = action->GetType();
    // A dialog that exists but is hidden means the player still has to open it. An aggression and
    // its loot share one text, everything else gets the event text.
    if (!dialog->IsShown()) {
        const bool aggression = type == UnresolvedAction::Aggression || type == UnresolvedAction::AggressionLoot;
        SetInfo(GameText(aggression ? "tap_notification_resolve_aggression" : "tap_notification_resolve_event"));
        return;
    }
    if (type == UnresolvedAction::Aggression) {
        SetDefenceHint(*action, *dialog);
        return;
    }
    const bool planning = action->GetMilitaryIdentifier() == "DEVELOPMENT_OF_PLANNING";
    SetInfo(GameText(planning ? "info-dev-of-planning" : "choose_option"));
}

void PA::SetDefenceHint(UnresolvedAction& action, Dialog& dialog) {
    Brask::Ptr<Player> me = GetThisPlayer();
    PlayerImage* image = me ? me->GetPlayerImage() : nullptr;
    Player* attacker = action.GetInitiatior();
    if (!image)
        return;
    std::string key = "choose_defense_cards";
    // The order matters: a defence that cannot hold is reported first, and the strengths are
    // compared only when it can. Equal strength is enough, so defence 7 against attack 7 gives the
    // complete text.
    if (!image->CanSurviveAggressionByPlayerWithStrength(attacker ? attacker->GetPlayerImage() : nullptr,
                                                         action.GetFirstNumber(), false))
        key = "choose_defense_cards_unable";
    else if (dialog.Is(PlayDefenseCardsDialog::CLASS_NAME)) {
        // The class name was compared just before; the cast depends on that check.
        const auto& defence = static_cast<PlayDefenseCardsDialog&>(dialog);
        if (defence.GetDefenceStrength() >= defence.GetAttackStrength())
            key = "choose_defense_cards_complete";
    }
    const int limit = image->GetDefenseCardLimit();
    // The suffix is joined to whichever key was chosen. With a castle bonus of at least 1,
    // choose_defense_cards_unable becomes choose_defense_cards_unable_himeji, and that text also
    // gets the castle's name.
    if (image->GetMaxStrengthBonusForHimejiCastle(false) < 1)
        SetInfo(GameText(key.c_str(), limit));
    else
        SetInfo(GameText((key + "_himeji").c_str(), limit, HimejiName()));
}

void PA::SetStateUIDiscard() {
    HandleCaptions();
    Player* acting = actingPlayer.get();
    GreyCardRow(scene);
    GreyCivilHand(acting);
    HandManager* hand = acting ? acting->GetHandManager() : nullptr;
    // Only this device's person picks the cards: a computer seat or another
    // device's seat shows no marks.
    const bool picks = acting && acting == GetThisPlayer().get() && !acting->HasAI();
    int marked = 0;
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        if (!card)
            continue;
        card->AcceptTap(false);
        if (!picks)
            continue;
        card->ShowCheckMark();
        // This runs at each refresh, so the search keeps a card from being listed twice. The list
        // lets DeleteDiscardButtons reach cards that have left the hand by then.
        if (std::find(discardCandidates.begin(), discardCandidates.end(), card) == discardCandidates.end())
            discardCandidates.emplace_back(card);
        if (card->IsMarkedToDiscard())
            ++marked;
    }
    // Only the exact number completes the selection. With 2 to discard, 1 marked card keeps the
    // confirm button hidden and 2 bring it up; a third would hide it again. If nothing has to be
    // discarded, the selection is complete at once.
    discardSelectionComplete = marked == militaryToDiscard;
    SetInfo(GameText("hint-discard", (int)militaryToDiscard));
    // Enough are marked: no further card can be chosen until one is unmarked.
    if (marked >= militaryToDiscard)
        for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i)
            if (MilitaryCard* card = hand->GetMilitaryCardOnIndex(i); card && !card->IsMarkedToDiscard())
                card->HideCheckMark();
    InGameControlArea* controls = scene->GetControlArea();
    if (!controls)
        return;
    // A refresh after a card was unmarked must take the button away again, hence the explicit
    // hiding in the other branch.
    if (discardSelectionComplete)
        controls->ShowConfirm(true);
    else if (Brask::Ptr<ButtonRound> confirm = controls->GetConfirmButton())
        confirm->SetVisible(false);
}

void PA::SetStateUIPolitics() {
    HandleCaptions();
    Brask::Ptr<Player> me = GetThisPlayer();
    if (!me)
        return;
    GreyCivilHand(me.get());
    GreyCardRow(scene);
    PlayerImage* image = me->GetPlayerImage();
    HandManager* hand = me->GetHandManager();
    bool offered = false;
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        Military* military = card ? card->GetMilitary() : nullptr;
        if (!military)
            continue;
        // Aggressions and wars are offered whatever they need: the target
        // dialog explains what stands in the way.
        const bool attack = military->GetType() == Military::MCT_AGGRESSION || military->GetType() == Military::MCT_WAR;
        // The hand image is only asked about other cards. An attack therefore always counts as
        // playable, and a hand holding just one war still gets the normal hint.
        const bool playable = attack || (image && image->CanPlayPolitics(military, false));
        // The call stands to the left of the ||. The other way round, the first playable card
        // would short-circuit it and the rest of the hand would get neither gestures nor the grey
        // look.
        offered = OfferOrGrey(card, playable, card->GetFrontArea().get()) || offered;
    }
    InGameControlArea* controls = scene->GetControlArea();
    if (controls)
        controls->ShowPassPolitic(true);
    const bool second = phase == SecondPolitics;
    if (offered) {
        SetInfo(GameText(second ? "hint-round-politics2" : "hint-round-politics"));
        return;
    }
    SetInfo(GameText(second ? "hint-round-politics2-0" : "hint-round-politics-0"));
    // Passing is possible in any case, but the button pulses only when no card was offered, as it
    // is then the one way on.
    if (controls && !TutorialStopsPulsing(session))
        Pulse(controls->GetPassPoliticButton().get());
}

void PA::SetStateUIActions() {
    Brask::Ptr<Player> me = GetThisPlayer();
    PlayerImage* image = me ? me->GetPlayerImage() : nullptr;
    if (!image)
        return;
    HandleCaptions();
    InGameControlArea* controls = scene->GetControlArea();
    ButtonRound* endTurn = controls ? controls->GetEndTurnButton().get() : nullptr;
    if (controls)
        controls->ShowEndTurn(true);
    // The card row comes before the branch below because it is usable in the first round as well.
    // There its answer is not used, since the hint depends on the civil actions alone.
    bool offered = ActionsCardRow(me.get());
    if (endTurn)
        endTurn->SetText(GameText(IsInternationalAgreementPhase() ? "finish_btn" : "end_turn").c_str());
    const bool pulse = !TutorialStopsPulsing(session);

    // In the first round (and the international agreement's actions) only
    // the card row can be used.
    if (session->GetRound() == 1 || IsInternationalAgreementPhase()) {
        // With 2 civil actions left the hint names the number 2. With 0 the text changes and the
        // end-turn button pulses, because nothing more can be taken.
        if (image->GetCivilActions() >= 1) {
            SetInfo(GameText("hint-first-round", image->GetCivilActions()));
        } else {
            SetInfo(GameText(IsInternationalAgreementPhase() ? "hint-intern-agreement-0" : "hint-first-round-0"));
            if (pulse)
                Pulse(endTurn);
        }
        GreyCivilHand(me.get());
        GreyMilitaryHand(me.get());
        return;
    }
    // Each call stands before its || offered, because these methods also set gestures and grey
    // looks. Were it skipped after an earlier success, part of the board would stay unprepared.
    offered = ActionsMilitaryHand(me.get()) || offered;
    offered = ActionsCivilHand(me.get()) || offered;
    offered = ActionsTableau(me.get()) || offered;
    offered = ActionsTokens(me.get()) || offered;
    // Possibilities that none of the walks above reports: ActionsTableau gives gestures to
    // buildable cards but does not ask whether one can be built now. These are pure questions, so
    // short-circuiting does no harm.
    offered = offered || image->CanBuildAnyTechWithAnyAction(false) || image->CanUseLiner();
    ActionsHint(me.get(), offered);
}

bool PA::ActionsCardRow(Player* me) {
    PlayerImage& image = *me->GetPlayerImage();
    CardRow* row = scene->GetCardRow().get();
    bool offered = false;
    for (int slot = 0; row && slot < row->GetSlotCount(); ++slot) {
        Brask::Ptr<CivilCard> card = row->GetCardBySlotIndex(slot);
        Civil* civil = card ? card->GetCivil() : nullptr;
        if (!civil)
            continue;
        // USKAVEL's unused ability takes a laboratory or library for one
        // civil action less.
        if (image.HasALeader("USKAVEL") && !image.uskavelUsed && (civil->IsLab() || civil->IsLibrary()))
            image.civilActionDiscount = 1;
        // The full slot cost is passed and the reduction travels in civilActionDiscount: a library
        // in a slot that costs 2 is asked about with cost 2 and discount 1.
        const bool takeable = image.CanTakeCivilFromCardRow(civil, CardRow::GetSlotCostbyIndex(slot));
        // The discount exists only for the question above. Left at 1 it would also apply to the
        // next slot and to later checks on the same image.
        image.civilActionDiscount = 0;
        offered = OfferOrGrey(card.get(), takeable, card.get()) || offered;
    }
    return offered;
}

bool PA::ActionsMilitaryHand(Player* me) {
    PlayerImage& image = *me->GetPlayerImage();
    HandManager* hand = me->GetHandManager();
    const bool tacticFree = !image.tacticAdopted;
    bool offered = false;
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        Military* military = card ? card->GetMilitary() : nullptr;
        if (!military)
            continue;
        // A tactic is the only military card playable in this phase, and it needs at least one
        // military action and no tactic adopted yet. All others turn grey.
        const bool playable =
            military->GetType() == Military::MCT_TACTIC && tacticFree && image.GetMilitaryActions() >= 1;
        offered = OfferOrGrey(card, playable, card->GetFrontArea().get()) || offered;
    }
    // The tactic token takes gestures only in the zoomed view. It does not count as something
    // offered, so it has no influence on the hint.
    if (tacticFree && scene->IsZoomAreaShown())
        if (Brask::Ptr<TacticToken> token = me->GetTacticToken()) {
            token->AcceptDrag(false);
            token->AcceptSwipe(false);
        }
    return offered;
}

bool PA::ActionsCivilHand(Player* me) {
    PlayerImage& image = *me->GetPlayerImage();
    HandManager* hand = me->GetHandManager();
    bool offered = false;
    for (int i = 0; hand && i < hand->GetCivilCardsCount(); ++i) {
        CivilCard* card = hand->GetCivilCardOnIndex(i);
        if (!card)
            continue;
        // The hand index goes along with the card, so i must stay the card's place in the hand;
        // empty places are skipped without renumbering. A card without civil data turns grey.
        const bool playable = card->GetCivil() && image.CanPlayCivil(card->GetCivil(), i, false);
        offered = OfferOrGrey(card, playable, card) || offered;
    }
    return offered;
}

bool PA::ActionsTableau(Player* me) {
    PlayerImage& image = *me->GetPlayerImage();
    PlayerArea* tableau = me->GetPlayerArea();
    if (!tableau)
        return false;
    const bool zoomArea = scene->IsZoomAreaShown();
    bool offered = false;
    for (const Brask::Ptr<CivilCard>& card : tableau->GetCivilCards()) {
        Civil* civil = card ? card->GetCivil() : nullptr;
        if (!civil || !civil->IsBuildable())
            continue;
        // Gestures are given to each buildable card whether or not it can be built now. In the
        // zoomed view the card itself takes them, otherwise the map object belonging to it, and
        // that one only takes drags.
        if (zoomArea)
            AcceptDragAndDoubleTap(card.get());
        else if (Brask::Ptr<MapObject> building = tableau->GetCardRightMapObject(card.get()))
            building->AcceptDrag(false);
        if (civil->IsUnit() && image.CanBuildUnitWithMolvedari(civil, false, false)) {
            card->AcceptDrag(false);
            offered = true;
        }
        // Once something is offered, the question is not asked again for the remaining cards. That
        // is fine here, as it changes nothing on screen, and the gestures above are set
        // independently of it.
        offered = offered || image.CanUpgradeTechWithAnyAction(civil, false);
    }
    return offered;
}

bool PA::ActionsTokens(Player* me) {
    PlayerImage& image = *me->GetPlayerImage();
    TokenBanks* banks = me->GetTokenBanks();
    if (!banks)
        return false;
    bool offered = false;
    // The worker and yellow banks accept a drag as soon as they hold one token, without asking
    // what it could be used for; the drop handlers check that. Neither bank makes the turn count
    // as having something to do.
    if (banks->GetFreeWorkersCount() >= 1)
        banks->GetTokenBankFreeWorkers()->AcceptDrag(false);
    if (banks->GetYellowTokensCount() >= 1)
        banks->GetTokenBankYellow()->AcceptDrag(false);
    if (Brask::Ptr<QOR::Area> raise = banks->GetRaisePopulationButton()) {
        // The button takes taps even when it turns grey. Only a possible increase, or the liner,
        // adds the hot key and counts as offered.
        raise->AcceptTap(false);
        if (image.CanDoPopulationIncreasingAction(false) || image.CanUseLiner()) {
            OfferTapHotKey(raise.get(), "tooltip_raise_pop", "raise_pop");
            offered = true;
        } else {
            Grey(raise.get());
        }
    }
    // The blue bank is stricter than the other two: it needs a token and also a wonder stage that
    // can be built now, and so it does count as offered.
    if (image.CanBuildStageOfWonder(nullptr, false) && banks->GetBlueTokensCount() >= 1) {
        banks->GetTokenBankBlue()->AcceptDrag(false);
        offered = true;
    }
    return offered;
}

void PA::ActionsHint(Player* me, bool offered) {
    PlayerImage& image = *me->GetPlayerImage();
    const int civil = image.GetCivilActions();
    const int military = image.GetMilitaryActions();
    InGameControlArea* controls = scene->GetControlArea();
    bool pulse = true;
    // With actions left, the end-turn button pulses only when nothing is offered. At 0 civil and 2
    // military actions with something to do it stays still; at 0 and 0 it pulses whatever was
    // offered.
    if (civil > 0 || military > 0) {
        pulse = !offered;
        SetInfo(GameText(offered ? "hint-round-actions" : "hint-round-actions-nothing", civil, military));
    } else {
        SetInfo(GameText("hint-round-actions-0"));
    }
    if (pulse && controls && !TutorialStopsPulsing(session))
        Pulse(controls->GetEndTurnButton().get());

    // A wonder of another seat that this player may build a stage of.
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
        PlayerImage* other = seat && seat != me ? seat->GetPlayerImage() : nullptr;
        // The seat itself is excluded above, and a seat without a wonder under construction is
        // passed over, so the image is asked only about a real wonder of someone else.
        if (!other || !other->wonderUnderConstruction || !image.CanBuildOpponentsWonder(other->wonderUnderConstruction))
            continue;
        Brask::Ptr<Avatar> avatar = seat->GetPlayerAvatar();
        if (!avatar)
            continue;
        // The reminder on the other seat's avatar is the way to that wonder, so it is made visible
        // and takes taps and drags. Highlighting is added only if a user-interface manager exists.
        avatar->SetRedCrossReminderVisible(true);
        if (QOR::Area* reminder = avatar->GetRedCrossReminder()) {
            reminder->AcceptTap(false);
            reminder->AcceptDrag(false);
            if (manager)
                manager->RegisterHighlightable(reminder, scene);
        }
    }
}

} // namespace VURN
