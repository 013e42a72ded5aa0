// Playing cards by touch in the politics and action phases: card-row cards
// dragged or double-tapped to take them, hand cards dragged onto the board
// or double-tapped to play them, a worker dragged off a card in play onto
// another card (upgrade) or the free-worker pool (destroy), the partner
// choice of a pact card, and the tap that resumes a paused turn replay.
// Only the seat this device drives plays; every event is checked again
// when it is applied.
#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "QORCardSlot.h"
#include "QORPlayerHand.h"
#include "QORToken.h"
#include "QORTokenBank.h"
#include "VURNActionMenu.h"
#include "VURNActionMenuDecisions.h"
#include "VURNDecisionAsking.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardRow.h"
#include "VURNCardRowSlot.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNTokenBanks.h"

#include <functional>

namespace VURN {

namespace {

// Stacking while something is dragged: cards are lifted straight to 7, while a worker starts on 6
// and is raised to 7 by its first drag move. Every path that ends a drag resets the piece to the
// inherit value below, otherwise it would stay drawn on a layer of its own.
constexpr int kDragLayer = 7;
constexpr int kWorkerDragLayer = 6;
// The parent's layer.
constexpr int kPoliticsAndActionsCardPlaysInheritLayer = -999;

// The enum is local to this file, so the member functions take it as a plain int and cast it back.
// Renumbering is harmless as long as both casts use this enum.
enum class Kind { Other, DragStart, DragMove, DragEnd, DoubleTap };

// A null gesture and any gesture outside the four handled classes give Other, which both card
// entry points hand on to the base state.
Kind KindOf(const Brask::GestureEvent* gesture) {
    if (!gesture)
        return Kind::Other;
    if (gesture->Is(Brask::DragStartGestureEvent_ClassName))
        return Kind::DragStart;
    if (gesture->Is(Brask::DragMoveGestureEvent_ClassName))
        return Kind::DragMove;
    if (gesture->Is(Brask::DragEndGestureEvent_ClassName))
        return Kind::DragEnd;
    if (gesture->Is(Brask::DoubleTapGestureEvent_ClassName))
        return Kind::DoubleTap;
    return Kind::Other;
}

// The drag gestures are read through their shared base class. Anything else gives (0, 0), which
// looks like a real screen point, so callers must filter out Kind::Other before they use the
// result.
CIwFVec2 PointOf(const Brask::GestureEvent* gesture) {
    if (gesture && gesture->Is(Brask::DragGestureEvent_ClassName)) {
        const auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
        return CIwFVec2(drag->x, drag->y);
    }
    if (gesture && gesture->Is(Brask::DoubleTapGestureEvent_ClassName)) {
        const auto* tap = static_cast<const Brask::DoubleTapGestureEvent*>(gesture);
        return CIwFVec2(tap->x, tap->y);
    }
    return CIwFVec2(0, 0);
}

// Sets both layers together so that a component does not change depth when it is animated. Null is
// accepted because callers pass the scene's dragged component straight in.
void PoliticsAndActionsCardPlaysSetLayers(QOR::Component* component, int layer) {
    if (!component)
        return;
    component->SetDrawLayer(layer);
    component->SetAnimLayer(layer);
}

// A missing component counts as not hit, so callers can test a row or a token bank without a null
// check of their own.
bool IsOn(QOR::Component* component, CIwFVec2 at) { return component && component->IsOn(at.x, at.y); }

void ArrangeHand(QOR::PlayerHand* hand) {
    if (hand)
        hand->ArrangeCards(GameSession::PoliticsAndActions::kHandArrangeSeconds);
}

QOR::PlayerHand* CivilHandOf(Player* player) {
    HandManager* hands = player ? player->GetHandManager() : nullptr;
    return hands ? hands->GetCivilHand() : nullptr;
}

QOR::PlayerHand* MilitaryHandOf(Player* player) {
    HandManager* hands = player ? player->GetHandManager() : nullptr;
    return hands ? hands->GetMilitaryHand() : nullptr;
}

// Under the point in the zoomed tableau: the last of the seat's cards there.
CivilCard* ZoomedCardAt(Player* player, CIwFVec2 at) {
    PlayerArea* area = player ? player->GetPlayerArea() : nullptr;
    if (!area)
        return nullptr;
    CivilCard* found = nullptr;
    // The loop runs on after a hit, so where cards overlap the later one in the list wins: with
    // the second and fifth card both under the point, the fifth is returned.
    for (const Brask::Ptr<CivilCard>& card : area->GetCivilCards())
        if (IsOn(card.get(), at))
            found = card.get();
    return found;
}

// A dragged card back into its card-row slot.
void PutBackIntoRow(GameScene& scene, CivilCard* card) {
    // The slot is looked up by card, which still works after the card was moved to the root area
    // for dragging. The slot is emptied first and then given the card again, which seats it at the
    // slot's place. A card that no slot knows is left where it is.
    Brask::Ptr<CardRow> row = scene.GetCardRow();
    Brask::Ptr<CardRowSlot> slot = row ? row->GetSlotByCard(Brask::Ptr<CivilCard>(card)) : nullptr;
    if (!slot)
        return;
    slot->RemoveCard();
    slot->PutCardScale(card);
}

// The civil definition of a card, when it is a civil card.
Civil* CivilOf(MyCard* card) {
    // Null for a missing card or one of another class. DropWorker relies on this: without a civil
    // definition for the source, neither an upgrade nor a destruction is considered.
    return card && card->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(card)->GetCivil() : nullptr;
}

// A hand card's drag or double tap, the same for both hands: lifted at the
// drag's start, following the finger, and at its end played unless it is
// dropped back on the hand; `play` answers whether the card was played,
// `back` lays its hand out again. While the card detail is open a drag
// only ends.
bool DriveHandCard(GameScene& scene, Kind kind, QOR::Component* card, CIwFVec2 at, QOR::Component* hand,
                   const std::function<bool(QOR::Component*)>& play,
                   const std::function<void(QOR::Component*)>& back, const std::function<void()>& refresh) {
    // True means the gesture was consumed. With the detail open, every kind is swallowed, and a
    // drag still under way is ended and its card laid back without `play` being asked, wherever
    // the finger is.
    if (scene.IsCardDetailShown()) {
        if (scene.IsDragging()) {
            Brask::Ptr<QOR::Component> dragged(scene.GetDraggedComponent() ? scene.GetDraggedComponent() : card);
            scene.EndDrag(nullptr);
            PoliticsAndActionsCardPlaysSetLayers(dragged.get(), kPoliticsAndActionsCardPlaysInheritLayer);
            back(dragged.get());
        }
        return true;
    }
    switch (kind) {
    case Kind::DragStart:
        PoliticsAndActionsCardPlaysSetLayers(card, kDragLayer);
        scene.StartDrag(Brask::Ptr<QOR::Component>(card), at.x, at.y);
        refresh();
        return true;
    case Kind::DragMove:
        if (!scene.IsDragging())
            return false;
        scene.Drag(at.x, at.y);
        return true;
    case Kind::DragEnd: {
        if (!scene.IsDragging())
            return false;
        // The strong reference is taken before EndDrag, because the component is still needed for
        // its layers, `play` and `back`. The card under the gesture is only the fallback when the
        // scene names no dragged component.
        Brask::Ptr<QOR::Component> dragged(scene.GetDraggedComponent() ? scene.GetDraggedComponent() : card);
        scene.EndDrag(nullptr);
        PoliticsAndActionsCardPlaysSetLayers(dragged.get(), kPoliticsAndActionsCardPlaysInheritLayer);
        // The drag is already over and the layers are reset here, so `play` may open menus or send
        // events. Over the hand the first test is true and `play` is never called; elsewhere the
        // card is laid back only if `play` answers false.
        if (IsOn(hand, at) || !play(dragged.get()))
            back(dragged.get());
        return true;
    }
    case Kind::DoubleTap:
        // No drag is needed for a double tap: the card was never lifted, so there is no drag to
        // end and no layer to reset here.
        if (!play(card))
            back(card);
        return true;
    default: return false;
    }
}

} // namespace

// ---- action-button dialogs ---------------------------------------------------

void GameSession::PoliticsAndActions::ShowChoosePactPartnerDialog(MilitaryCard* card) {
    // Without a card, a local player or a root area there is nothing to ask, so only the interface
    // is refreshed.
    Brask::Ptr<Player> local = GetThisPlayer();
    QOR::Area* root = scene ? scene->GetRootArea() : nullptr;
    if (!card || !local || !root) {
        SetUI();
        return;
    }
    Brask::Ptr<ChoosePactPartnerDialog> dialog(new ChoosePactPartnerDialog(card, local.get()));
    root->Add(dialog);
    dialog->Show();
    // The card was dropped on the board, but no event has been sent yet. It goes back into the
    // hand, on its normal layer, while the partner is being chosen.
    ArrangeHand(MilitaryHandOf(local.get()));
    PoliticsAndActionsCardPlaysSetLayers(card, kPoliticsAndActionsCardPlaysInheritLayer);
    // The interface first: refreshing it writes the phase's own hint.
    SetUI();
    SetInfo(GameText("hint-pact-offer"));
}

// ---- civil cards -------------------------------------------------------------

bool GameSession::PoliticsAndActions::ProcessGestureCivilCards(Target target, Gesture gesture) {
    // Civil cards are playable here only outside the politics phase; during it, their gestures get
    // the base state's handling.
    if (IsPoliticsPhase())
        return BaseState::ProcessGestureCivilCards(target, gesture);
    const Kind kind = KindOf(gesture);
    const bool civilCard = target && target->Is(CivilCard::CLASS_NAME);
    const bool building = target && target->Is(BuildingImageArea::CLASS_NAME);
    if ((!civilCard && !building) || kind == Kind::Other)
        return BaseState::ProcessGestureCivilCards(target, gesture);
    Brask::Ptr<Player> local = GetThisPlayer();
    // With no local seat, a spectator's gesture is refused, while in a session that is not a
    // spectated one the base state still handles it.
    if (!local)
        return session && !session->IsSpectate() ? BaseState::ProcessGestureCivilCards(target, gesture) : false;
    // A device plays only for the seat it owns, and only while that seat
    // acts: a receiver would refuse an event sent for a seat its sender does
    // not drive.
    if (!local->active || (actingPlayer && actingPlayer != local))
        return false;
    // A building picture stands for its card. `owned` must outlive the switch below, since `card`
    // is a raw pointer that may point at what it holds.
    Brask::Ptr<MyCard> owned;
    if (building)
        owned = static_cast<BuildingImageArea*>(target.get())->GetCard();
    CivilCard* card = civilCard ? static_cast<CivilCard*>(target.get())
                                : (owned && owned->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(owned.get())
                                                                              : nullptr);
    if (!card)
        return false;
    const CIwFVec2 at = PointOf(gesture);
    // The card's status picks the handler. A building picture is accepted only for a card in play,
    // where it serves worker drags; for row and hand cards the gesture must have hit the card
    // itself.
    switch (card->GetStatus()) {
    case MyCard::CSInPlay: return WorkerGesture(local.get(), card, int(kind), at);
    case MyCard::CSInCardRow: return !building && RowCardGesture(card, int(kind), at);
    case MyCard::CSInHand: return !building && HandCardGesture(local.get(), card, int(kind), at);
    default: return false;
    }
}

// Lifts a worker off a card in play, moves it and hands the drop to DropWorker. Start gestures are
// consumed even when no worker can be lifted; a double tap, or a move or end without a running
// drag, returns false.
bool GameSession::PoliticsAndActions::WorkerGesture(Player* local, CivilCard* card, int kindValue, CIwFVec2 at) {
    const Kind kind = Kind(kindValue);
    if (kind == Kind::DragStart) {
        if (card->GetYellowTokensCount() < 1) {
            SetUI();
            return true;
        }
        // A true answer from TutorialCheckAction stops the step, here and throughout these
        // methods. It is asked before the token is taken, so a refusal leaves nothing to undo.
        if (session->TutorialCheckAction("start-token-card", card))
            return true;
        // From here on the worker is missing from its card until DropWorker or CancelDrag puts it
        // back. Any new way out of the drag has to return it too.
        Brask::Ptr<QOR::Token> worker = card->TakeYellowToken();
        if (!worker) {
            SetUI();
            return true;
        }
        // The source is recorded twice, here and in the session's workerDrag. DropWorker and
        // CancelDrag read this one first and fall back to the other; EndWorkerDrag clears both.
        dragSourceCard = Brask::Ptr<MyCard>(card);
        scene->GetRootArea()->Add(worker, at.x, at.y);
        scene->StartDrag(worker, at.x, at.y);
        // The worker is made fully opaque for the drag, whatever alpha it had on its card.
        CIwColour opaque = worker->GetColor();
        opaque.a = 255;
        worker->SetColor(opaque);
        PoliticsAndActionsCardPlaysSetLayers(worker.get(), kWorkerDragLayer);
        session->workerDrag.buildingWorker = true;
        session->workerDrag.building = Brask::Ptr<CivilCard>(card);
        SetUI();
        return true;
    }
    if (kind == Kind::DragMove && scene->IsDragging()) {
        scene->Drag(at.x, at.y);
        PoliticsAndActionsCardPlaysSetLayers(scene->GetDraggedComponent(), kDragLayer);
        return true;
    }
    if (kind == Kind::DragEnd && scene->IsDragging()) {
        DropWorker(local, at.x, at.y);
        return true;
    }
    return false;
}

// Decides what the drop means while the drag state still exists, then puts the worker back and
// ends the drag, and only then sends anything. The order matters because EndWorkerDrag clears the
// source that the decision is based on.
void GameSession::PoliticsAndActions::DropWorker(Player* player, float x, float y) {
    const CIwFVec2 at(x, y);
    Brask::Ptr<QOR::Component> dragged(scene->GetDraggedComponent());
    // The zoomed tableau and the map show the same cards at different places, so the hit test has
    // to follow whichever view is open.
    CivilCard* target = scene->IsZoomAreaShown() ? ZoomedCardAt(player, at) : GetCivilCardFromMapObjectByXY(player, at.x, at.y, false);
    MyCard* source = dragSourceCard ? dragSourceCard.get() : session->workerDrag.building.get();
    PlayerImage* image = player->GetPlayerImage();
    Civil* from = CivilOf(source);
    Civil* to = target ? target->GetCivil() : nullptr;
    // An upgrade must be allowed as such and also be payable, either with any action or through
    // the Uskavel route, which needs one resource less: if the upgrade costs 5, CanPayResources is
    // asked about 4.
    const bool upgrade = from && to && image->CanUpgradeTech(from, to, true) &&
                         (image->CanUpgradeTechWithAnyAction(from, to, false) ||
                          (image->CanUseUskavelFor(to) &&
                           image->CanPayResources(image->GetUpgradeTechCost(from, to, nullptr) - 1, to)));
    Brask::Ptr<Player> turn = GetTurnPlayer();
    TokenBanks* banks = turn ? turn->GetTokenBanks() : nullptr;
    // Checked only when the drop is no upgrade, so an upgrade wins if both would fit the point.
    // The pool tested is the one in the turn player's token banks.
    const bool destroy = !upgrade && from && banks && IsOn(banks->GetTokenBankFreeWorkers(), at) &&
                         image->CanDestroyTech(from);
    // Ending the drag lets go of the card this drop still uses.
    Brask::Ptr<MyCard> held(source);
    // The worker goes back first; the event moves it when it is applied.
    if (source && dragged && dragged->Is(QOR::Token::CLASS_NAME))
        source->PutYellowToken(Brask::Ptr<QOR::Token>(static_cast<QOR::Token*>(dragged.get())));
    // Ended before sending: an event applied at once (online) would find the
    // drag still under way and put the worker back a second time.
    EndWorkerDrag(dragged.get());
    if (upgrade) {
        if (!session->TutorialCheckAction("upgrade", source)) {
            OfferOrSend(ActionMenu::TryToPrepareDecisionMenuForUpgrading(player, from, to),
                        new EventUpgradeStuff(player, from, to, nullptr, -1, false));
        }
    } else if (destroy) {
        if (!session->TutorialCheckAction("destroy", source))
            TestAndSendEvent(new EventDestroyStuff(player, from));
    } else {
        // A drop that is neither upgrade nor destruction sends no event; the worker is already
        // back on its card.
        session->TutorialCheckAction("drag-cancel");
    }
    SetUI();
}

// Shared ending for a completed and a cancelled worker drag. Callers must have returned the token
// and must hold their own references to the token and the source card, because the records that
// kept the source are cleared here.
void GameSession::PoliticsAndActions::EndWorkerDrag(QOR::Component* dragged) {
    session->workerDrag.buildingWorker = false;
    session->workerDrag.building = nullptr;
    PoliticsAndActionsCardPlaysSetLayers(dragged, kPoliticsAndActionsCardPlaysInheritLayer);
    dragSourceCard = nullptr;
    scene->EndDrag(nullptr);
    SetUI();
}

// Takes a card from the row by dragging it off or double-tapping it. True means the gesture was
// consumed, including every gesture made while the card detail is open, when a running drag is
// broken off and the card returned.
bool GameSession::PoliticsAndActions::RowCardGesture(CivilCard* card, int kindValue, CIwFVec2 at) {
    const Kind kind = Kind(kindValue);
    if (scene->IsCardDetailShown()) {
        if (scene->IsDragging()) {
            PutBackIntoRow(*scene, card);
            session->TutorialCheckAction("drag-cancel");
            card->SetDrawLayer(kPoliticsAndActionsCardPlaysInheritLayer);
            scene->EndDrag(nullptr);
        }
        return true;
    }
    switch (kind) {
    case Kind::DragStart: {
        if (session->TutorialCheckAction("start-card-row", card))
            return true;
        // Lifted onto the root area where it lies now, at its current size.
        const CIwFVec2 place = card->GetWorldPos2(CIwFVec2(0, 0));
        // Two different points are used: the card is added at its own world position, while the
        // drag starts at the finger. A card at (100, 50) gripped at (120, 70) is therefore placed
        // at (100, 50) and does not jump to the finger when it is lifted.
        Brask::Ptr<CivilCard> held(card);
        scene->GetRootArea()->Add(held, place.x, place.y);
        card->SetDrawLayer(kDragLayer);
        scene->StartDrag(held, at.x, at.y);
        SetUI();
        return true;
    }
    case Kind::DragMove:
        if (!scene->IsDragging())
            return false;
        scene->Drag(at.x, at.y);
        PoliticsAndActionsCardPlaysSetLayers(scene->GetDraggedComponent(), kDragLayer);
        return true;
    case Kind::DragEnd: {
        if (!scene->IsDragging())
            return false;
        QOR::Component* dragged = scene->GetDraggedComponent();
        Brask::Ptr<CivilCard> held(dragged && dragged->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(dragged)
                                                                                  : card);
        Brask::Ptr<CardRow> row = scene->GetCardRow();
        // Anywhere outside the row counts as taking the card. A drop on the row is a cancel, and
        // the tutorial is asked about taking only when the card really left the row.
        if (IsOn(row.get(), at)) {
            PutBackIntoRow(*scene, held.get());
            session->TutorialCheckAction("drag-cancel");
        } else if (session->TutorialCheckAction("take-card", held.get())) {
            PutBackIntoRow(*scene, held.get());
        } else {
            CheckAndTakeCardFromRow(held.get());
        }
        held->SetDrawLayer(kPoliticsAndActionsCardPlaysInheritLayer);
        scene->EndDrag(nullptr);
        return true;
    }
    case Kind::DoubleTap:
        if (session->TutorialCheckAction("take-card", card))
            PutBackIntoRow(*scene, card);
        else
            CheckAndTakeCardFromRow(card);
        card->SetDrawLayer(kPoliticsAndActionsCardPlaysInheritLayer);
        return true;
    default: return false;
    }
}

void GameSession::PoliticsAndActions::CheckAndTakeCardFromRow(CivilCard* card) {
    Brask::Ptr<Player> local = GetThisPlayer();
    Civil* civil = card ? card->GetCivil() : nullptr;
    if (!local || !civil)
        return;
    Brask::Ptr<CivilCard> held(card);
    // When this leader-dependent route applies, nothing is sent yet: the card returns to its slot
    // and the player chooses in the detail.
    if (local->GetPlayerImage()->CanUseUskavelFor(civil)) {
        // The detail's menu offers both ways of taking it.
        scene->ShowCardDetail(Brask::Ptr<MyCard>(card));
        PutBackIntoRow(*scene, card);
        SetUI();
        return;
    }
    Brask::Ptr<CardRow> row = scene->GetCardRow();
    // The slot index is found by card, not by position, so it works alike for a card lifted onto
    // the root area and for one that was double-tapped in place.
    const int slot = row ? row->GetSlotIndexByCard(held) : -1;
    TestAndSendEvent(new EventTakeCard(local.get(), civil, slot));
    SetUI();
}

bool GameSession::PoliticsAndActions::HandCardGesture(Player* local, CivilCard* card, int kind, CIwFVec2 at) {
    // The tutorial is asked only when a drag would really lift the card. With the detail open,
    // DriveHandCard swallows the start anyway, so no tutorial step is spent on it.
    if (Kind(kind) == Kind::DragStart && !scene->IsCardDetailShown() &&
        session->TutorialCheckAction("start-card-hand", card))
        return true;
    // The drop area is the whole hand manager, not just the civil hand. The callbacks may capture
    // the raw player pointer because DriveHandCard calls them before it returns and does not keep
    // them.
    return DriveHandCard(
        *scene, Kind(kind), card, at, local->GetHandManager(),
        [this, local](QOR::Component* played) {
            return played->Is(CivilCard::CLASS_NAME) && PlayCivilCard(local, static_cast<CivilCard*>(played));
        },
        [this](QOR::Component* played) {
            ArrangeHand(CivilHandOf(played->GetOwner<Player>()));
            SetUI();
        },
        [this] { SetUI(); });
}

// The answer tells DriveHandCard what to do with the card: false lays the hand out again, true
// leaves the card as this method left it. True does not always mean an event was sent, since a
// leader waiting for its menu and an action card shown in its detail also answer true.
bool GameSession::PoliticsAndActions::PlayCivilCard(Player* player, CivilCard* card) {
    Civil* civil = card ? card->GetCivil() : nullptr;
    if (!player || !civil)
        return false;
    HandManager* hands = player->GetHandManager();
    // The index identifies this copy of the card in the hand for the play check and for the
    // action-card events; it is -1 without a hand manager.
    const int index = hands ? hands->GetCardIndex(card) : -1;
    PoliticsAndActionsCardPlaysSetLayers(card, kPoliticsAndActionsCardPlaysInheritLayer);
    if (!player->GetPlayerImage()->CanPlayCivil(civil, index, false))
        return false;
    if (session->TutorialCheckAction("play-card", card))
        return false;
    if (civil->IsTech()) {
        // While its menu asks how, the card waits in the hand.
        if (OfferDecisionMenu(scene, player, ActionMenu::TryToPrepareDecisionMenuForTechnology(player, civil)))
            return false;
        TestAndSendEvent(new EventPlayTechnology(player, civil, false, nullptr, -1));
        SetUI();
        return true;
    }
    if (civil->IsLeader()) {
        // The leader stays where it was dropped until the menu is answered.
        if (!OfferDecisionMenu(scene, player, ActionMenu::TryToPrepareDecisionMenuForLeader(player, civil))) {
            TestAndSendEvent(new EventPlayLeader(player, civil, false, nullptr));
            SetUI();
        }
        return true;
    }
    // A civil card that is neither technology, leader nor action cannot be played from the hand
    // this way and goes back.
    if (!civil->IsAction())
        return false;
    switch (civil->GetActionType()) {
    case Civil::AT_PROD_DISCOUNT:
    case Civil::AT_BUILD_DISCOUNT:
    case Civil::AT_ADV_KEEP:
    case Civil::AT_UPGRADE_DISCOUNT:
    case Civil::AT_URBAN_GROWTH:
    case Civil::AT_RESERVES:
        // The card needs a further choice: its detail's menu asks it.
        ArrangeHand(CivilHandOf(player));
        PoliticsAndActionsCardPlaysSetLayers(card, kPoliticsAndActionsCardPlaysInheritLayer);
        // The hand has already been laid out above, so the true answer below only keeps the caller
        // from doing it again.
        CivilCardTapped(Brask::Ptr<CivilCard>(card));
        return true;
    // The action card travels inside the build event as definition and hand index, and likewise in
    // the population event below, so no separate play event is sent for it.
    case Civil::AT_WONDER_DISCOUNT: TestAndSendEvent(new EventBuildWonder(player, 1, civil, index, false)); break;
    case Civil::AT_POP_KEEP: TestAndSendEvent(new EventIncreasePopulation(player, civil, index, false)); break;
    default: TestAndSendEvent(new EventPlayActionCard(player, civil, index, 0)); break;
    }
    SetUI();
    return true;
}

// ---- military cards ----------------------------------------------------------

bool GameSession::PoliticsAndActions::ProcessGestureMilitaryCards(Target target, Gesture gesture) {
    const Kind kind = KindOf(gesture);
    if (kind == Kind::Other)
        return BaseState::ProcessGestureMilitaryCards(target, gesture);
    if (!target || !target->Is(MilitaryCard::CLASS_NAME))
        return false;
    auto* card = static_cast<MilitaryCard*>(target.get());
    // Only open cards in a hand can be played. Unlike civil cards, there is no phase test here;
    // PlayMilitaryCard asks for the phase where it matters.
    if (card->IsFaceDown() || card->GetStatus() != MyCard::CSInHand)
        return false;
    // A device plays only for the seat it owns, and only while that seat
    // acts (an inactive seat is not the acting one): a receiver would refuse
    // an event sent for a seat its sender does not drive.
    Brask::Ptr<Player> local = GetThisPlayer();
    if (!local || !local->active || (actingPlayer && actingPlayer != local))
        return false;
    // Capturing `local` by reference is fine only because the callbacks run before DriveHandCard
    // returns; they must not be stored for later.
    return DriveHandCard(
        *scene, kind, card, PointOf(gesture), local->GetHandManager(),
        [this, &local](QOR::Component* played) {
            return played->Is(MilitaryCard::CLASS_NAME) &&
                   PlayMilitaryCard(local.get(), static_cast<MilitaryCard*>(played));
        },
        [this, &local](QOR::Component*) {
            ArrangeHand(MilitaryHandOf(local.get()));
            SetUI();
        },
        [this] { SetUI(); });
}

// As with civil cards, false sends the card back into the laid-out hand and true leaves it alone.
// Aggressions, wars and pacts send nothing here: they open a choice of opponent or partner first.
bool GameSession::PoliticsAndActions::PlayMilitaryCard(Player* player, MilitaryCard* card) {
    Military* military = card ? card->GetMilitary() : nullptr;
    if (!player || !military)
        return true;
    const int kind = military->GetType();
    PlayerImage* image = player->GetPlayerImage();
    HandManager* hands = player->GetHandManager();
    const int index = hands ? hands->GetCardIndex(card) : -1;
    // The comparison depends on the order of the card-type enumerators: types after MCT_COLONY get
    // the detail's menu, while the others go on to the switch. Inserting or moving a type there
    // changes which cards are caught.
    if (IsPoliticsPhase() && image->HasALeader("VORPELIUS") && kind > Military::MCT_COLONY) {
        // The detail's menu also offers to play the card as an event.
        ArrangeHand(MilitaryHandOf(player));
        PoliticsAndActionsCardPlaysSetLayers(card, kPoliticsAndActionsCardPlaysInheritLayer);
        MilitaryCardTapped(Brask::Ptr<MilitaryCard>(card));
        return true;
    }
    switch (kind) {
    case Military::MCT_TACTIC:
        if (session->TutorialCheckAction("play-tactic", card))
            return false;
        TestAndSendEvent(new EventPlayTactic(player, military, index));
        return true;
    case Military::MCT_EVENT:
    case Military::MCT_COLONY:
        if (session->TutorialCheckAction("play-event", card))
            return false;
        // While its menu asks, the card waits in the hand.
        if (OfferDecisionMenu(scene, player, ActionMenu::TryToPrepareDecisionMenuForEventPlaying(player, military, index)))
            return false;
        if (index < 0)
            return true;
        // Sent at once: an event card commits the moves before it.
        session->CustomSendEvent(new EventPlayEvent(player, military, index), player, true);
        return true;
    case Military::MCT_AGGRESSION:
    case Military::MCT_WAR:
        if (kind == Military::MCT_WAR && !session->MayWarsBeDeclared())
            return false; // no war in the last round: back to the hand
        if (!session->TutorialCheckAction("play-aggr", card))
            ShowMilitaryOpponentSelection(card);
        return true;
    case Military::MCT_PACT: ShowChoosePactPartnerDialog(card); return true;
    // Using the ability does not use up the card, so false is returned whatever came of it and the
    // card goes back to its place in the hand.
    case Military::MCT_VIRTUAL: PlayLeaderAbilityCard(player, card); return false;
    default: return false;
    }
}

// The ability is chosen by the card's identifier, and an identifier not listed here does nothing.
// A new ability card needs its own branch.
void GameSession::PoliticsAndActions::PlayLeaderAbilityCard(Player* player, MilitaryCard* card) {
    const Brask::String& id = card->GetMilitary()->GetIdentifier();
    if (id == "DEMARIONS_CONQUEST") {
        session->CustomSendEvent(new EventConquerWithDemarion(player), player, false);
    } else if (id == "VITRAMOND_OLYMPIC") {
        session->CustomSendEvent(new EventVitramondOlympic(player), player, false);
    } else if (id == "NOLVENNES_EXPANSION") {
        // Usable against enough strictly weaker seats: two of three others, else one.
        // Strength counts every unit, as the shown rating does, not only marked ones.
        const int own = player->GetPlayerImage()->CountStrengthRating(false, UCM_ALL);
        const int seats = session->GetPlayersCount();
        int weaker = 0;
        for (int i = 0; i < seats; ++i) {
            Player* other = session->GetVURNPlayer(i);
            if (other && other != player && other->GetPlayerImage()->CountStrengthRating(false, UCM_ALL) < own)
                ++weaker;
        }
        // Only strictly lower ratings count. With own strength 10 against 8, 10 and 12, one seat
        // is weaker, which is too few with four seats; with three seats, 10 against 8 and 12 is
        // enough.
        if ((seats == 4 && weaker >= 2) || (seats <= 3 && weaker >= 1))
            session->CustomSendEvent(new EventNolvennesExpansion(player), player, false);
        else
            scene->ShowCardDetail(Brask::Ptr<MyCard>(card)); // its menu says why not
    }
}

// ---- drags cut off and the replay pause ------------------------------------------

void GameSession::PoliticsAndActions::CancelDrag() {
    // Breaks off a running drag without sending an event and returns the piece to where it was
    // lifted from. Without a drag it does nothing, so it can be called at any time.
    if (!scene || !scene->IsDragging())
        return;
    Brask::Ptr<QOR::Component> dragged(scene->GetDraggedComponent());
    if (!dragged) {
        scene->EndDrag(nullptr);
        return;
    }
    MyCard* source = dragSourceCard ? dragSourceCard.get() : session->workerDrag.building.get();
    // The worker is put back before EndWorkerDrag, which clears the records that `source` was read
    // from.
    if (dragged->Is(QOR::Token::CLASS_NAME) && source) {
        source->PutYellowToken(Brask::Ptr<QOR::Token>(static_cast<QOR::Token*>(dragged.get())));
        EndWorkerDrag(dragged.get());
        return;
    }
    scene->EndDrag(nullptr);
    PoliticsAndActionsCardPlaysSetLayers(dragged.get(), kPoliticsAndActionsCardPlaysInheritLayer);
    if (dragged->Is(CivilCard::CLASS_NAME)) {
        auto* card = static_cast<CivilCard*>(dragged.get());
        // Lifting a card moves it to the root area but leaves its status alone, so the status
        // still tells whether it belongs in the row or in its owner's hand.
        if (card->GetStatus() == MyCard::CSInCardRow)
            PutBackIntoRow(*scene, card);
        else
            ArrangeHand(CivilHandOf(card->GetOwner<Player>()));
    } else if (dragged->Is(MilitaryCard::CLASS_NAME)) {
        ArrangeHand(MilitaryHandOf(static_cast<MilitaryCard*>(dragged.get())->GetOwner<Player>()));
    }
}

// Pieces this phase may have lifted go back first, the drag before the lifted token, and the base
// state's own handling comes last.
void GameSession::PoliticsAndActions::PutBackDraggedPiece() {
    CancelDrag();
    PutLiftedTokenBack();
    BaseState::PutBackDraggedPiece();
}

bool GameSession::PoliticsAndActions::ProcessAnimLoadingEnabledGestures(Target, Gesture gesture) {
    // Only a tap during a blocked replay at speed 2 or higher is taken; at speed 1 it returns
    // false. Since eventBlock is cleared below, a second tap is not consumed until the block is
    // set again.
    if (!session || session->GetCurrentTurnReplaySpeed() < 2 || !eventBlock || !gesture ||
        !gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    Brask::Ptr<Player> turn = GetTurnPlayer();
    if (replayTextBox && turn && turn->HasAI()) {
        // The box is faded out only on an AI player's turn. The colour change has to lie between
        // BeginAnimation and CommitAnimation to be animated, and only its alpha is altered.
        replayTextBox->BeginAnimation();
        CIwColour faded = replayTextBox->GetColor();
        faded.a = 0;
        replayTextBox->SetColor(faded);
        replayTextBox->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_CUB_INOUT);
    }
    eventBlock = false;
    eventBlockTimer = -999.0f;
    gesturesWaitForEvents = true;
    if (scene)
        scene->ClearOpenedWindows(false, nullptr);
    return true;
}

} // namespace VURN
