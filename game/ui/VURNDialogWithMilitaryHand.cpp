/*
 * Moves copies of hand cards between an own row and a chosen row by dragging. Filling the own row
 * stores each copy's position in the real hand; that number sorts both rows and is what a derived
 * dialog reads back as the choice. A gesture on a row card starts, moves or ends a drag that the
 * game scene carries out. The end works out the direction, asks the hook and the tutorial before a
 * card is chosen, moves the card and then informs the derived dialog.
 */
#include "VURNDialogWithMilitaryHand.h"

#include "BraskGestureEvent.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

namespace VURN {

const char* const DialogWithMilitaryHand::CLASS_NAME = "DialogWithMilitaryHand";

namespace {

constexpr int kDragLayer = 7;
constexpr int kInheritLayer = -999;

void SetLayers(QOR::Component* c, int layer) {
    c->SetDrawLayer(layer);
    c->SetAnimLayer(layer);
}

// Without a session nothing is refused; with one, a result other than 0 counts as a refusal.
bool Refused(const char* action, QOR::Component* c) {
    GameSession* session = GetVURNGameSession();
    return session && session->TutorialCheckAction(action, c) != 0;
}

Brask::Ptr<QOR::PlayerHand> NewRow() {
    return Brask::Ptr<QOR::PlayerHand>(new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_CENTER));
}

} // namespace

DialogWithMilitaryHand::DialogWithMilitaryHand(GameScene* gameScene) : scene(gameScene) {
    myHand = NewRow();
    chosenHand = NewRow();
    Add(myHand);
    Add(chosenHand);
    myDropArea = myHand.get();
    chosenDropArea = chosenHand.get();
}

DialogWithMilitaryHand::~DialogWithMilitaryHand() = default;

bool DialogWithMilitaryHand::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

void DialogWithMilitaryHand::OnChosenCardAdded(Military*, int) {}
void DialogWithMilitaryHand::OnChosenCardRemoved(Military*, int) {}
bool DialogWithMilitaryHand::CanCardBeChosen(Military*) { return true; }

int DialogWithMilitaryHand::GetHandIndex(const MilitaryCard* card) const {
    auto found = handIndex.find(card);
    return found == handIndex.end() ? -1 : found->second;
}

bool DialogWithMilitaryHand::inRows(const QOR::Card* card) const {
    return myHand->HasCard(card) || chosenHand->HasCard(card);
}

// The card must lie in `from` and have a stored position, or nothing moves. Its new place is the
// number of cards in `to` that come before it in the hand: with positions 0, 2 and 5 in the row
// and a card of position 3, the loop stops at 5 with i = 2, so the card lands between 2 and 5. If
// no higher position is found it goes to the end.
void DialogWithMilitaryHand::PutCardToDifferentHand(MilitaryCard* card, QOR::PlayerHand* to, QOR::PlayerHand* from) {
    const int k = GetHandIndex(card);
    if (!card || !to || !from || k < 0 || !from->HasCard(card))
        return;
    int i = 0;
    for (const Brask::Ptr<QOR::Card>& other : to->GetCards()) {
        const int otherIndex = GetHandIndex(static_cast<MilitaryCard*>(other.get()));
        if (otherIndex >= k)
            break;
        ++i;
    }
    // Keeps the card alive between the two calls, since `from` may hold the last reference.
    Brask::Ptr<QOR::Card> keep(card);
    from->RemoveCardFromHand(keep);
    to->AddCardOnIndex(keep, i);
}

void DialogWithMilitaryHand::ReplaceMyHand(QOR::PlayerHand* hand) {
    if (myHand)
        myHand->RemoveFromParent();
    myHand = hand;
}

void DialogWithMilitaryHand::CopyPlayersMilitaryHand(Player* player, bool onlyBonusCards) {
    HandManager* hands = player ? player->GetHandManager() : nullptr;
    if (!hands)
        return;
    // A second copy replaces the first: its visuals and their indices go.
    while (!myHand->GetCards().empty())
        myHand->RemoveCardFromHand(myHand->GetCards().front());
    // The map is keyed by address, so old entries must go before new copies, which may reuse an
    // address, are entered.
    handIndex.clear();
    for (int i = 0; i < hands->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* original = hands->GetMilitaryCardOnIndex(i);
        Military* military = original ? original->GetMilitary() : nullptr;
        // Skipped cards still use up a position: with bonus cards at 1 and 3 of the hand, the two
        // copies get 1 and 3, not 0 and 1, so an index points into the real hand.
        if (!military || (onlyBonusCards && !military->IsBonus()))
            continue;
        Brask::Ptr<MilitaryCard> copy(new MilitaryCard(military));
        // A new visual lies face down as in a deck; the player picks by its face.
        copy->SetFacing(QOR::Card::FACE_UP);
        copy->SetSmall();
        handIndex[copy.get()] = i;
        myHand->AddCard(Brask::Ptr<QOR::Card>(copy.get()), 0);
    }
    myHand->ArrangeCards(0);
}

std::vector<int> DialogWithMilitaryHand::GetChosenCardsHandIndices() const {
    std::vector<int> indices;
    for (const Brask::Ptr<QOR::Card>& card : chosenHand->GetCards())
        indices.push_back(GetHandIndex(static_cast<MilitaryCard*>(card.get())));
    return indices;
}

void DialogWithMilitaryHand::SetCardDraggingEnabled() {
    for (QOR::PlayerHand* row : {myHand.get(), chosenHand.get()})
        for (const Brask::Ptr<QOR::Card>& card : row->GetCards())
            card->AcceptDrag(false);
}

// A military card outside both rows is reported as not handled. For a card of the rows the gesture
// is consumed in any case, even when there is no event or the scene is gone.
bool DialogWithMilitaryHand::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (!target || !target->Is(MilitaryCard::ClassName()))
        return Dialog::ProcessGesture(target, event);
    auto* card = static_cast<MilitaryCard*>(target);
    if (!inRows(card))
        return false;
    GameScene* board = scene.get();
    if (!event || !board)
        return true;
    // The cast comes before the kind is known, so `drag` may be read only in the branches that
    // have checked for a drag event.
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        if (Refused("dialog-card-start", card))
            return true;
        SetLayers(card, kDragLayer);
        dragStartY = drag->y;
        board->StartDrag(Brask::Ptr<QOR::Component>(card), drag->x, drag->y);
        return true;
    }
    // A refused start leaves no drag running, so the moves that follow it are consumed without
    // effect.
    if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        if (board->IsDragging())
            board->Drag(drag->x, drag->y);
        return true;
    }
    if (event->Is(Brask::DragEndGestureEvent_ClassName) && board->IsDragging())
        return endDrag(drag->x, drag->y);
    return true;
}

bool DialogWithMilitaryHand::endDrag(float x, float y) {
    GameScene* board = scene.get();
    auto* card = static_cast<MilitaryCard*>(board->GetDraggedComponent());
    if (!card || !card->Is(MilitaryCard::ClassName()) || !inRows(card)) {
        board->EndDrag(nullptr);
        return true;
    }
    SetLayers(card, kInheritLayer);
    Military* military = card->GetMilitary();
    const int index = GetHandIndex(card);
    // Smaller y is higher up: a drag from 600 to 580 counts as upwards even off the drop area.
    // Both flags can hold, as when a card is pulled down onto the chosen area; the row it lies in
    // then decides. With equal heights outside both areas neither holds and the card stays in its
    // row.
    const bool towardsChosen = (chosenDropArea && chosenDropArea->IsOn(x, y)) || dragStartY > y;
    const bool towardsMine = (myDropArea && myDropArea->IsOn(x, y)) || dragStartY < y;
    if (towardsChosen && !chosenHand->HasCard(card)) {
        if (!CanCardBeChosen(military)) {
            flashRefusal();
        } else if (Refused("dialog-card-dragged", card)) {
            // The drag ends first, so that later drags still work; the card
            // goes back to its place below.
        } else {
            PutCardToDifferentHand(card, chosenHand.get(), myHand.get());
            // Called after the move, so the hook already finds the card among the chosen ones.
            OnChosenCardAdded(military, index);
        }
    } else if (towardsMine && !myHand->HasCard(card)) {
        PutCardToDifferentHand(card, myHand.get(), chosenHand.get());
        OnChosenCardRemoved(military, index);
    }
    // Runs for each outcome: a card that was refused or not moved is laid back into its place
    // here.
    myHand->ArrangeCards(0);
    chosenHand->ArrangeCards(0);
    board->EndDrag(nullptr);
    return true;
}

// The chosen drop area turns red and fades back to white.
void DialogWithMilitaryHand::flashRefusal() {
    if (!chosenDropArea)
        return;
    // Red is set before the animation begins and so is its start; white, set between begin and
    // commit, is its target.
    chosenDropArea->SetColor(CIwColour(255, 0, 0, 255));
    chosenDropArea->BeginAnimation();
    chosenDropArea->SetColor(CIwColour(255, 255, 255, 255));
    chosenDropArea->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

} // namespace VURN
