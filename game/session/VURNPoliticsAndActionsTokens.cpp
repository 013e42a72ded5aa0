// Tokens dragged out of the token banks shown on the board: a yellow token
// to raise the population or to build a unit with the leader MOLVEDARI, a
// free worker onto a building or unit to build it, a blue token onto the
// wonder under construction. A drop never changes the rules by itself: the
// token always goes back into its bank and an event (or a decision menu)
// follows; the applied event moves the tokens for real.
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "QORToken.h"
#include "QORTokenBank.h"
#include "VURNActionMenu.h"
#include "VURNDecisionAsking.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

namespace VURN {

using PA = GameSession::PoliticsAndActions;

namespace {

// Three gesture handlers, for the yellow, free-worker and blue banks, share one drag life cycle.
// TokenGestureEntry filters the gesture, a drag start takes a token out of a bank and LiftToken
// hangs it under the root area, moves go to the scene, and the drag gesture that is neither start
// nor move is the drop. The token in flight is held in liftedToken, liftedFrom and liftedKind,
// which are set and cleared together. PutLiftedTokenBack has to run before another lift and before
// an event is sent. DeleteDiscardButtons stands apart and clears the marks of the discard phase.
constexpr int kPoliticsAndActionsTokensDraggedLayer = 7;
constexpr int kPoliticsAndActionsTokensInheritLayer = -999;

// Draw and animation layer are changed together so that they agree. A null component is ignored,
// so DragFromBank can pass on whatever GetDraggedComponent returns.
void PoliticsAndActionsTokensSetLayers(QOR::Component* component, int layer) {
    if (!component)
        return;
    component->SetDrawLayer(layer);
    component->SetAnimLayer(layer);
}

bool IsDragStart(const Brask::GestureEvent* gesture) { return gesture->Is(Brask::DragStartGestureEvent_ClassName); }
bool IsDragMove(const Brask::GestureEvent* gesture) { return gesture->Is(Brask::DragMoveGestureEvent_ClassName); }

} // namespace

// ---- common entry and the lifted token -------------------------------------------------

Player* PA::ShownBanksOwner() const {
    // The answer is a player with token banks or null, so the handlers call GetTokenBanks() on it
    // without checking again. For null they pass a null bank on, and TokenGestureEntry then
    // refuses the gesture.
    Player* zoomed = scene ? scene->GetZoomedPlayer() : nullptr;
    return zoomed && zoomed->GetTokenBanks() ? zoomed : nullptr;
}

// Sorts a gesture before the handler looks at it: 0 leaves it unhandled, 1 counts it as handled
// with nothing more to do, -1 lets the handler go on. After -1 the scene, the session and this
// device's player exist and the gesture is a drag; the handlers' casts and their unchecked use of
// the local player rely on that.
int PA::TokenGestureEntry(const Target& component, Gesture gesture, const QOR::Component* bank) const {
    if (!gesture || !scene || !session || !bank || component.get() != bank)
        return 0;
    if (gesture->Is(Brask::TapGestureEvent_ClassName))
        return 1;
    if (!gesture->Is(Brask::DragGestureEvent_ClassName) || !GetThisPlayer())
        return 0;
    // A move or a drop counts only while the scene has a drag running. When a start lifted nothing
    // and no other drag is under way, the later gestures of that drag end here.
    if (!IsDragStart(gesture) && !scene->IsDragging())
        return 0;
    return -1;
}

void PA::LiftToken(Brask::Ptr<QOR::Component> token, LiftedKind kind, Player* owner, float x, float y) {
    QOR::Area* root = scene->GetRootArea();
    if (!root)
        return;
    token->ChangeParent(Brask::Ptr<QOR::Component>(root), true);
    // Centres the token on the pointer: a token 40 wide and 20 high, lifted at (100, 50), gets the
    // position (80, 40).
    token->SetPosition(x - token->GetWidth() / 2, y - token->GetHeight() / 2);
    PoliticsAndActionsTokensSetLayers(token.get(), kPoliticsAndActionsTokensDraggedLayer);
    // These three fields are all PutLiftedTokenBack has to find the way home, so the owner must be
    // the player whose bank gave the token and the kind must match that bank.
    liftedToken = token;
    liftedFrom = Brask::Ptr<Player>(owner);
    liftedKind = kind;
    scene->StartDrag(token, x, y);
}

// Does nothing while no token is lifted, so the handlers can call it before a new lift as well as
// at the drop.
void PA::PutLiftedTokenBack() {
    if (!liftedToken)
        return;
    Brask::Ptr<QOR::Component> token = liftedToken;
    Brask::Ptr<Player> owner = liftedFrom;
    const LiftedKind kind = liftedKind;
    // The fields are cleared before the scene and the banks are called. A nested call would find
    // liftedToken empty and return, instead of putting the same token back twice.
    liftedToken = nullptr;
    liftedFrom = nullptr;
    liftedKind = LiftedNone;
    PoliticsAndActionsTokensSetLayers(token.get(), kPoliticsAndActionsTokensInheritLayer);
    // The scene's drag is ended only if it carries this very token; a drag of another component
    // goes on.
    if (scene && scene->GetDraggedComponent() == token.get())
        scene->EndDrag(nullptr);
    TokenBanks* banks = owner ? owner->GetTokenBanks() : nullptr;
    // The cast holds because both callers of LiftToken hand it a QOR::Token taken from a bank.
    Brask::Ptr<QOR::Token> piece(static_cast<QOR::Token*>(token.get()));
    // With no banks to return to, the token is at least detached, or it would stay hanging on the
    // root area.
    if (!banks) {
        token->RemoveFromParent();
        return;
    }
    switch (kind) {
    case LiftedYellow: banks->PutYellowToken(piece); break;
    case LiftedWorker: banks->PutFreeWorker(piece); break;
    case LiftedBlue: banks->PutBlueToken(piece); break;
    case LiftedNone: break;
    }
}

// The menu goes first: the event is sent only when OfferDecisionMenu answers false. Callers create
// the event in either case and leave it to this method, which puts it into a Ptr before doing
// anything else.
void PA::OfferOrSend(Brask::Ptr<ActionMenu> menu, BaseGameEvent* event) {
    Brask::Ptr<BaseGameEvent> held(event);
    if (!OfferDecisionMenu(scene, GetThisPlayer().get(), menu) && held)
        TestAndSendEvent(held);
}

// ---- hit tests ----------------------------------------------------------------------------

CivilCard* PA::GetCivilCardFromMapObjectByXY(Player* player, float x, float y, bool withWonders) const {
    PlayerArea* tableau = player ? player->GetPlayerArea() : nullptr;
    if (!tableau)
        return nullptr;
    const std::vector<Brask::Ptr<MapObject>>& objects = tableau->GetMapObjects();
    // Walked from the end, so where pictures overlap the later object wins: if B and C of the list
    // A, B, C both cover the point, C's card is the answer.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        MapObject* object = it->get();
        auto* card = object ? dynamic_cast<CivilCard*>(object->GetStoredCard()) : nullptr;
        // A wonder that is not wanted is passed over rather than ending the search, so a building
        // whose picture lies at the same point can still be hit.
        if (!card || (!withWonders && object->GetCivil() && object->GetCivil()->IsWonder()))
            continue;
        if (BuildingImageArea* picture = object->GetImage(); picture && picture->IsOn(x, y))
            return card;
    }
    return nullptr;
}

CivilCard* PA::DropTarget(Player* local, float x, float y) const {
    // While the zoom area is shown its cards are the targets and the tableau is not tested. The
    // loop over them does not stop at a hit, so the last match wins, the same precedence as in the
    // tableau's reverse walk.
    ZoomArea* zoom = scene->GetZoomArea();
    if (!zoom || !scene->IsZoomAreaShown())
        return GetCivilCardFromMapObjectByXY(local, x, y, false);
    CivilCard* found = nullptr;
    for (const Brask::Ptr<MyCard>& card : zoom->GetCards())
        if (auto* civil = dynamic_cast<CivilCard*>(card.get()); civil && civil->IsOn(x, y))
            found = civil;
    return found;
}

// ---- yellow tokens --------------------------------------------------------------------------

bool PA::ProcessGestureYellowTokens(Target component, Gesture gesture) {
    Player* owner = ShownBanksOwner();
    const int entry = TokenGestureEntry(component, gesture, owner ? owner->GetTokenBanks()->GetTokenBankYellow() : nullptr);
    if (entry >= 0)
        return entry == 1;
    auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
    Brask::Ptr<Player> local = GetThisPlayer();
    if (IsDragStart(gesture)) {
        Player* turnPlayer = session->GetTurnPlayer();
        // A true answer from TutorialCheckAction means the step must not happen. The gesture still
        // counts as handled.
        if (session->TutorialCheckAction("yellow-bank-start") || scene->IsDragging() || !turnPlayer ||
            !turnPlayer->GetTokenBanks())
            return true;
        // A token left from an earlier drag goes back first, because LiftToken overwrites the
        // lifted fields and the old token would be lost track of.
        PutLiftedTokenBack();
        // An empty bank has nothing to lift: no drag starts.
        if (Brask::Ptr<QOR::Token> token = turnPlayer->GetTokenBanks()->TakeYellowToken())
            LiftToken(Brask::Ptr<QOR::Component>(token.get()), LiftedYellow, turnPlayer, drag->x, drag->y);
        return true;
    }
    if (IsDragMove(gesture)) {
        scene->Drag(drag->x, drag->y);
        return true;
    }
    CivilCard* target = DropTarget(local.get(), drag->x, drag->y);
    Civil* card = target ? target->GetCivil() : nullptr;
    PlayerImage* image = local->GetPlayerImage();
    TokenBanks* localBanks = local->GetTokenBanks();
    QOR::Component* pool = localBanks ? localBanks->GetTokenBankFreeWorkers() : nullptr;
    PutLiftedTokenBack();
    // The free-worker pool is tested before the cards. A drop on the pool when the population
    // cannot be raised falls through to the card tests, and with no card at that point it ends as
    // a cancelled drag.
    if (pool && pool->IsOn(drag->x, drag->y) && image && image->CanDoPopulationIncreasingAction(false)) {
        if (!session->TutorialCheckAction("population"))
            OfferOrSend(ActionMenu::TryToPrepareDecisionMenuForPopulation(local.get()),
                        new EventIncreasePopulation(local.get(), nullptr, -1, false));
    } else if (!target) {
        session->TutorialCheckAction("drag-cancel");
    } else if (card && card->IsUnit() && image && image->CanBuildUnitWithMolvedari(card, false, false)) {
        TestAndSendEvent(Brask::Ptr<BaseGameEvent>(new EventMolvedari(local.get(), card, false)));
    }
    return true;
}

// ---- free workers and blue tokens -----------------------------------------------------------

int PA::DragFromBank(const char* tutorialKey, LiftedKind kind, Player& local, Gesture gesture) {
    // Start and moves for the worker and blue banks. 1 means handled, 0 a start that found no
    // token, -1 neither start nor move, which the caller takes as the drop.
    auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
    if (IsDragMove(gesture)) {
        scene->Drag(drag->x, drag->y);
        PoliticsAndActionsTokensSetLayers(scene->GetDraggedComponent(), kPoliticsAndActionsTokensDraggedLayer);
        return 1;
    }
    if (!IsDragStart(gesture))
        return -1;
    if (session->TutorialCheckAction(tutorialKey) || scene->IsDragging())
        return 1;
    PutLiftedTokenBack();
    TokenBanks* banks = local.GetTokenBanks();
    Brask::Ptr<QOR::Token> token;
    if (banks)
        token = kind == LiftedWorker ? banks->TakeFreeWorker() : banks->TakeBlueToken();
    if (!token)
        return 0;
    LiftToken(Brask::Ptr<QOR::Component>(token.get()), kind, &local, drag->x, drag->y);
    SetUI();
    return 1;
}

bool PA::ProcessGestureFreeWorkers(Target component, Gesture gesture) {
    Player* owner = ShownBanksOwner();
    const int entry =
        TokenGestureEntry(component, gesture, owner ? owner->GetTokenBanks()->GetTokenBankFreeWorkers() : nullptr);
    if (entry >= 0)
        return entry == 1;
    auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
    Brask::Ptr<Player> local = GetThisPlayer();
    // An empty worker bank gives step 0 and leaves the gesture unhandled, whereas the blue handler
    // reports it as handled.
    if (const int step = DragFromBank("free-worker-start", LiftedWorker, *local, gesture); step >= 0)
        return step == 1;
    CivilCard* target = DropTarget(local.get(), drag->x, drag->y);
    Civil* card = target ? target->GetCivil() : nullptr;
    PutLiftedTokenBack();
    if (card && card->IsBuildable()) {
        PlayerImage* image = local->GetPlayerImage();
        // Either answer is enough: some action can build the card, or the USKAVEL ability applies
        // and the player may have more of this card. A buildable card that fails both gets no
        // event and no cancel notice.
        const bool buildable = image && (image->CanBuildTechWithAnyAction(card, false) ||
                                         (image->CanUseUskavelFor(card) && image->CanHaveMoreOfThese(card)));
        if (buildable && !session->TutorialCheckAction("build", target))
            OfferOrSend(ActionMenu::TryToPrepareDecisionMenuForBuilding(local.get(), card),
                        new EventBuildStuff(local.get(), card, nullptr, -1, false));
    } else {
        session->TutorialCheckAction("drag-cancel");
    }
    SetUI();
    return true;
}

// ---- blue tokens ----------------------------------------------------------------------------

bool PA::ProcessGestureBlueTokens(Target component, Gesture gesture) {
    Player* owner = ShownBanksOwner();
    const int entry = TokenGestureEntry(component, gesture, owner ? owner->GetTokenBanks()->GetTokenBankBlue() : nullptr);
    if (entry >= 0)
        return entry == 1;
    auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
    Brask::Ptr<Player> local = GetThisPlayer();
    // An empty blue bank still takes the gesture.
    if (DragFromBank("blue-token-start", LiftedBlue, *local, gesture) >= 0)
        return true;
    CivilCard* target = nullptr;
    // In the zoomed view the local player's own civil cards are tested directly. Otherwise the map
    // objects are, with wonders included, since a wonder is the only target that counts here.
    if (scene->IsZoomAreaShown()) {
        if (PlayerArea* tableau = local->GetPlayerArea())
            for (const Brask::Ptr<CivilCard>& card : tableau->GetCivilCards())
                if (card && card->IsOn(drag->x, drag->y))
                    target = card.get();
    } else {
        target = GetCivilCardFromMapObjectByXY(local.get(), drag->x, drag->y, true);
    }
    Player* turnPlayer = session->GetTurnPlayer();
    PlayerArea* turnTableau = turnPlayer ? turnPlayer->GetPlayerArea() : nullptr;
    // The card hit must be the very object that the turn player's tableau holds as its unfinished
    // wonder; a finished wonder or a building cancels the drag.
    const bool onWonder = target && turnTableau && turnTableau->GetUnfinishedWonder().get() == target;
    Brask::Ptr<BaseGameEvent> stage;
    if (!onWonder) {
        session->TutorialCheckAction("drag-cancel");
    } else if (!session->TutorialCheckAction("build-wonder")) {
        // If a menu is offered, stage stays empty and nothing is sent below. Otherwise the event
        // waits until the token is back in its bank, because applying it moves the tokens itself.
        if (!OfferDecisionMenu(scene, local.get(), ActionMenu::TryToPrepareDecisionMenuForWonder(local.get())))
            stage = new EventBuildWonder(local.get(), 1, nullptr, -1, false);
    }
    PutLiftedTokenBack();
    if (stage)
        TestAndSendEvent(stage);
    return true;
}

// ---- discard marks --------------------------------------------------------------------------

void PA::DeleteDiscardButtons() {
    HandManager* hand = actingPlayer ? actingPlayer->GetHandManager() : nullptr;
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        if (!card)
            continue;
        card->SetMarkedToDiscard(false);
        card->HideCheckMark();
    }
    // Cards that left the hand since they were offered lose their marks too.
    for (const Brask::Ptr<MilitaryCard>& card : discardCandidates)
        if (card) {
            card->SetMarkedToDiscard(false);
            card->HideCheckMark();
        }
    // Emptied last, after the loop has used it. SetStateUIDiscard fills the list again with the
    // cards it offers.
    discardCandidates.clear();
}

} // namespace VURN
