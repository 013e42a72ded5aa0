// Cancelling the pact this seat played and putting it back, cards made in
// the military hand that were never drawn (the "KIDNAPPING" card of the
// politics phase, the virtual cards of some leaders' special actions), and
// the future event cards known through "KALVIRANDUS".
#include "VURNPlayer.h"

#include "VURNCardRow.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNAvatar.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"

namespace VURN {

namespace {

// Where a card made in the hand flies in from and out to: beyond the right edge of the board.
constexpr float kOffBoardX = 2148;
constexpr float kOffBoardY = 0;

GameSession* playerPactsGameSession() { return GetVURNGameSession(); }

GameScene* playerPactsScene() {
    GameSession* s = playerPactsGameSession();
    return s ? s->GetVURNGameScene().get() : nullptr;
}

QOR::Area* sceneRoot() {
    GameScene* s = playerPactsScene();
    return s ? s->GetRootArea() : nullptr;
}

// Prices the cards in the shared card row and those in this seat's civil hand anew. The two halves
// are independent: without a scene the row is skipped, without a hand manager the hand is.
void refreshCosts(Player& seat) {
    if (GameScene* s = playerPactsScene())
        if (CardRow* row = s->GetCardRow().get())
            row->UpdateCardsTechCosts();
    if (HandManager* hand = seat.GetHandManager())
        hand->RefreshCivilCardsCost();
}

} // namespace

// ---- the pact this seat played ------------------------------------------------

void Player::DoCancelMyPact(Military* military) {
    // The partner has to be read before cancelPact runs, because that takes the pact out of the
    // image it is found through. With no owned pact it stays null, and only this seat's side is
    // handled.
    Player* partner = nullptr;
    if (const ConcludedPact* pact = image->GetOwnedPact())
        partner = pact->GetOtherPlayer(this);
    cancelPact(military, partner);
}

void Player::cancelPact(Military* military, Player* partner) {
    if (!military)
        return;
    // Only the rules images depend on rulesHere(); the player areas, costs and ratings below are
    // handled either way.
    if (rulesHere()) {
        if (partner)
            partner->GetPlayerImage()->RemovePact(military);
        image->RemovePact(military);
    }
    const Brask::Color ownColour = GetPlayerColor();
    // Each area is told the colour of the other seat: the partner's area gets this seat's colour,
    // and this seat's area gets the partner's, or Color(0) when there is no partner.
    if (partner && partner->GetPlayerArea())
        partner->GetPlayerArea()->RemovePactByMilitary(Brask::Ptr<Military>(military), false, ownColour);
    if (playerArea)
        playerArea->RemovePactByMilitary(Brask::Ptr<Military>(military), true,
                                         partner ? partner->GetPlayerColor() : Brask::Color(0));
    refreshCosts(*this);
    // Comes after both images have dropped the pact, so that the recount no longer includes it.
    recountAfterPactChange(partner);
}

void Player::recountAfterPactChange(Player* partner) {
    // Ratings follow the pacts from this rules version on.
    GameSession* s = playerPactsGameSession();
    // Version 248 leaves here with the ratings untouched; version 249 goes on to the recount.
    if (!s || s->GetVersion() < 249)
        return;
    image->RecountStats(false, false);
    // The second test keeps a seat passed as its own partner from being recounted twice.
    if (partner && partner != this)
        partner->GetPlayerImage()->RecountStats(false, false);
}

// Reverses cancelPact from the card itself: finds it among the removed cards, takes it out of
// there and puts the pact back into play. The flag "first" decides which of the two seats is
// passed first to AddMyPact.
void Player::UndoCancelMyPact(Military* military, Player* partner, bool first) {
    if (!military)
        return;
    GameSession* s = playerPactsGameSession();
    // The card went into the removed cards and, up to rules version 4002,
    // on top of its age's military discard; it comes back from both.
    Brask::Ptr<MilitaryCard> card;
    if (s) {
        const auto& removed = s->GetRemovedCards();
        // Searches from the back and stops at the first match. With three entries it visits 2, 1,
        // 0; with none, the test fails before anything is indexed, so the unsigned counter never
        // serves as an index after wrapping.
        for (size_t i = removed.size(); i-- > 0 && !card;)
            if (removed[i] && removed[i]->GetMilitary() == military)
                card = removed[i];
    }
    if (!card) {
        if (s)
            s->ConsistencyCheck(false, Brask::String::Format("The cancelled pact %s is not among the removed cards",
                                                             military->GetIdentifier().c_str())
                                           .c_str());
        return;
    }
    // The discard is touched only if this very card lies on top. Otherwise the pile stays as it
    // is, as when the card never went there.
    if (GameScene* sc = playerPactsScene())
        if (InvisibleDeck* discard = sc->GetMilitaryDiscard(military->GetAge()))
            if (discard->GetTopCard() == card.get())
                discard->TakeTopCard();
    // The session needs no further test: a card can only have been found through it.
    s->RemoveFromRemovedCards(card);
    if (first)
        AddMyPact(card, this, partner);
    else
        AddMyPact(card, partner, this);
    card->SetStatus(MyCard::CSInPlay);
    refreshCosts(*this);
    // Cancelling recounted the ratings; putting the pact back must too, or they stay as without it.
    recountAfterPactChange(partner);
}

// ---- cards made in the military hand --------------------------------------------

void Player::CreateMilitaryCardInHand(Military* military) {
    HandManager* hand = GetHandManager();
    DataLoader* loader = DataLoader::GetInstance();
    if (!military || !hand || !loader)
        return;
    Brask::Ptr<MilitaryCard> card = loader->CreateMilitaryCard(military);
    if (!card)
        return;
    card->SetSmall();
    // The card gets its off-board place before the animation begins, so that it travels from there
    // into the hand.
    if (QOR::Area* root = sceneRoot())
        root->Add(Brask::Ptr<QOR::Component>(card.get()), kOffBoardX, kOffBoardY);
    hand->BeginCardsAnimation(card.get());
    hand->AddMilitaryCard(card.get());
    hand->CommitCardsAnimation(card.get());
    card->SetStatus(MyCard::CSInHand);
    card->AcceptTap(true);
    card->AcceptSwipe(true);
    if (rulesHere())
        image->AddMilToHand(military, -1);
}

// Removes the first card that matches by pointer; a second copy of the same military stays in the
// hand.
void Player::DestroyMilitaryCardInHand(Military* military) {
    HandManager* hand = GetHandManager();
    if (!military || !hand)
        return;
    const int count = hand->GetMilitaryCardsCount();
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(i));
        if (!card || card->GetMilitary() != military)
            continue;
        flyOutOfHand(card, kOffBoardX, kOffBoardY, false);
        // The index found in the hand manager is used for the image as well, so both must hold the
        // military cards in the same order.
        if (rulesHere())
            image->RemoveMilFromHand(i);
        return;
    }
}

// Callers must have checked the hand manager, which is used here without a test. Leaving the hand
// takes the card to the scene root at its current coordinates; the target is set between begin and
// commit so that the move is animated.
void Player::flyOutOfHand(Brask::Ptr<MilitaryCard> card, float x, float y, bool shrink) {
    HandManager* hand = GetHandManager();
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    if (QOR::Area* root = sceneRoot()) {
        root->Add(Brask::Ptr<QOR::Component>(card.get()), card->GetX(), card->GetY());
        card->SetPosition(x, y);
        if (shrink)
            card->SetScaleXY(0, 0);
        hand->CommitCardsAnimation(card.get());
        card->SetAnimationAutoRemoveCallback();
    } else {
        hand->CommitCardsAnimation(card.get());
    }
}

void Player::CreateVirtualCardInHand(const char* identifier) {
    HandManager* hand = GetHandManager();
    DataLoader* loader = DataLoader::GetInstance();
    // A missing loader or a null identifier also ends as a null military, so the one test below
    // covers them all.
    Military* military = loader && identifier ? loader->TouchCertainMilitary(Brask::String(identifier)) : nullptr;
    if (!hand || !military)
        return;
    Brask::Ptr<MilitaryCard> card = loader->CreateMilitaryCard(military);
    if (!card)
        return;
    card->SetSmall();
    const CIwFVec2 origin = avatarWorldPosition();
    if (QOR::Area* root = sceneRoot())
        root->Add(Brask::Ptr<QOR::Component>(card.get()), origin.x, origin.y);
    // Starts at zero size on the avatar; DestroyVirtualCardInHand shrinks the card back to the
    // same spot. Neither method enters the card in the rules image.
    card->SetScaleXY(0, 0);
    hand->BeginCardsAnimation(card.get());
    hand->AddMilitaryCard(card.get());
    hand->CommitCardsAnimation(card.get());
    card->SetStatus(MyCard::CSInHand);
    card->AcceptTap(true);
    card->AcceptSwipe(true);
}

void Player::DestroyVirtualCardInHand() {
    HandManager* hand = GetHandManager();
    if (!hand)
        return;
    for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i) {
        Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(i));
        if (card && card->GetMilitary() && card->GetMilitary()->GetType() == Military::MCT_VIRTUAL) {
            const CIwFVec2 origin = avatarWorldPosition();
            flyOutOfHand(card, origin.x, origin.y, true);
            return;
        }
    }
}

bool Player::HasVirtualCardInHand() const {
    HandManager* hand = GetHandManager();
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        if (card && card->GetMilitary() && card->GetMilitary()->GetType() == Military::MCT_VIRTUAL)
            return true;
    }
    return false;
}

bool Player::HasAMilitaryInHand(const Military* military) const {
    HandManager* hand = GetHandManager();
    // A null military ends the loop at once, so it can't match a card that has none.
    for (int i = 0; military && hand && i < hand->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
        if (card && card->GetMilitary() == military)
            return true;
    }
    return false;
}

CIwFVec2 Player::avatarWorldPosition() const {
    if (avatar)
        return avatar->GetWorldPosOfCenter2();
    if (handManager)
        return handManager->GetWorldPosOfCenter2();
    return CIwFVec2(0, 0);
}

bool Player::CanDoColonisation() const { return image->CanDoColonisation(); }

} // namespace VURN
