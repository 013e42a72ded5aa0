// The seat's operations on civil cards: the card row, the hand and the
// civil discard, technologies, leaders and wonders, each on the rules image
// and the board together. Atomic changes can come from peers, so every
// card, slot and token an operation expects is looked for first; one that
// is missing is reported as an inconsistency and the operation stops.
#include "VURNPlayer.h"

#include "BraskCamera3D.h"
#include "VURNAvatar.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNInGameActionSlots.h"
#include "VURNInvisibleDeck.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"

namespace VURN {

namespace {

constexpr float kTiltTime = 0.7f;
constexpr float kFlattenTime = 0.6f;
constexpr float kCardMoveTime = 0.5f;
constexpr float kWonderMoveTime = 0.7f;
// Layer for a card that comes back from the play area to the hand; DoReturnTechToHand and
// DoReturnLeaderToHand set it for drawing and for animation before the move starts.
constexpr int kHandLayer = -999;
// Animation layer for a card on its way between the card row and the hand, in both directions.
constexpr int kRowTakeLayer = 4;

void playerCivilReport(const Brask::String& text) { ReportInconsistency(text.c_str()); }

// Appends the card's identifier when there is one, so a caller may pass null for a card it could
// not find and still get the plain text reported.
void playerCivilReport(const char* what, const Civil* civil) {
    Brask::String text(what);
    if (civil) {
        text.Append(": ");
        text.Append(civil->GetIdentifier());
    }
    playerCivilReport(text);
}

// Null while no session runs; the operations below test the result before they use it.
GameScene* playerCivilScene() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene().get() : nullptr;
}

InvisibleDeck* civilDiscard() {
    GameScene* s = playerCivilScene();
    return s ? s->GetCivilDiscard() : nullptr;
}

// Without a session the version is 0, which the comparisons below treat as the oldest rules.
int playerCivilRulesVersion() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVersion() : 0;
}

// The class is checked before the cast, and a null card or another kind of camera gives null. The
// two StartCam3DAnimation methods accept null, so callers can pass this result on without a test
// of their own.
Brask::Camera3D* cameraOf(QOR::Component* card) {
    Brask::Camera* camera = card ? card->GetCamera() : nullptr;
    return camera && camera->Is(Brask::Camera3D::CLASS_NAME) ? static_cast<Brask::Camera3D*>(camera) : nullptr;
}

// A token leaves wherever it lies and lands where `put` puts it, over the
// standard duration.
template <typename Put> void moveToken(const Brask::Ptr<QOR::Token>& token, Put put) {
    // The order matters: an animation still under way is dropped, the new one begins while the
    // token lies at its old place, `put` then moves it, and the keyframe closes the step.
    // Beginning after `put` would leave no way to travel.
    token->clearAnimations();
    token->BeginAnimation();
    put(token);
    token->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

} // namespace

// ---- the top of the civil discard -------------------------------------------

// The top card of the civil discard when `accept` takes it; another card
// stays on the pile and the mismatch is reported.
template <typename Accept> static Brask::Ptr<CivilCard> takeFromCivilDiscard(const char* what, Accept accept) {
    // Looks without taking: the card leaves the pile only after its class and `accept` have both
    // passed. Since only the top is examined, operations that used the pile must be undone in
    // reverse order.
    InvisibleDeck* pile = civilDiscard();
    Brask::Ptr<QOR::Card> top = pile ? pile->GetTopCard() : nullptr;
    auto* card = top && top->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(top.get()) : nullptr;
    if (!card || !accept(*card)) {
        Brask::String text(what);
        // An empty pile and a wrong card give different texts. A top card of some other class also
        // counts as none, because the pointer is null after the class check.
        text.Append(card ? ": the civil discard shows " : ": the civil discard is empty");
        if (card)
            text.Append(card->GetIdentifier());
        playerCivilReport(text);
        return nullptr;
    }
    // The reference is taken before the pile lets go of the card and is handed to the caller, who
    // then has to place the card somewhere.
    Brask::Ptr<CivilCard> held(card);
    pile->TakeTopCard();
    return held;
}

// ---- cameras ------------------------------------------------------------------

void Player::StartCam3DAnimationToPlayerArea(Brask::Camera3D* camera) {
    // Only the two angles are copied from the seat's 3D camera, so the card tilts like the board
    // while its centre stays as it was. Set3DCameraOnBoard copies the centre too.
    Brask::Camera3D* prototype = Get3DCam();
    if (!camera || !prototype)
        return;
    camera->BeginAnimation(true);
    camera->logical.theta = prototype->logical.theta;
    camera->logical.phi = prototype->logical.phi;
    camera->SetDirty();
    camera->AddAnimationKeyframe(kTiltTime, Brask::ANIM_EASE_CUB_OUT, Brask::ANIM_EASE_CUB_OUT);
}

void Player::StartCam3DAnimationTo2D(Brask::Camera3D* camera) {
    // Flat means both angles at zero, so unlike the tilt this needs no prototype camera from the
    // seat.
    if (!camera)
        return;
    camera->BeginAnimation(true);
    camera->logical.theta = 0;
    camera->logical.phi = 0;
    camera->SetDirty();
    camera->AddAnimationKeyframe(kFlattenTime, Brask::ANIM_EASE_QUAD_IN, Brask::ANIM_EASE_QUAD_IN);
}

void Player::Set3DCameraOnBoard(Brask::Camera3D* camera) {
    Brask::Camera3D* prototype = Get3DCam();
    if (!camera || !prototype)
        return;
    // Writing the target values and the current ones together puts the camera in place at once;
    // with only the logical values set, the two would differ.
    for (Brask::Camera3D::Values* values : {&camera->logical, &camera->current}) {
        values->theta = prototype->logical.theta;
        values->phi = prototype->logical.phi;
        std::copy(std::begin(prototype->logical.center), std::end(prototype->logical.center), values->center);
    }
    camera->SetDirty();
}

Brask::Ptr<Brask::Camera3D> Player::CreatePrototype3DCamera() {
    // The new camera shares the prototype's virtual screen and starts with its angles and centre.
    // Null comes back when the seat has no 3D camera, so callers must test the result.
    Brask::Camera3D* prototype = Get3DCam();
    if (!prototype)
        return nullptr;
    Brask::Ptr<Brask::Camera3D> camera(new Brask::Camera3D(prototype->GetVirtualScreen()));
    Set3DCameraOnBoard(camera.get());
    return camera;
}

// ---- the card row -----------------------------------------------------------------

int Player::DoTakeCivilCard(int row) {
    // Returns the card's index in the hand after the take. A result of 0 stands for the first
    // position as well as for a take that did not happen.
    GameScene* s = playerCivilScene();
    CardRow* cardRow = s ? s->GetCardRow().get() : nullptr;
    HandManager* hand = GetHandManager();
    if (!cardRow || !hand || !CardRow::validIndex(row)) {
        playerCivilReport(Brask::String::Format("Taking a civil card: no card row slot %d", row));
        return 0;
    }
    // The row remembers the card and its taker while the slot is still filled, so this has to come
    // before RemoveCard.
    cardRow->RememberCard(row, this);
    Brask::Ptr<CardRowSlot> slot = cardRow->GetSlotbyIndex(row);
    Brask::Ptr<CivilCard> card = cardRow->GetCardBySlotIndex(row);
    // The card row's own image is updated outside the rulesHere() test, which covers only the
    // seat's image. It also happens when the board's slot turns out to be empty.
    cardRow->GetCardRowImage()->TakeCivil(row);
    if (!card)
        return 0;
    // The hand's animation opens before the card leaves its slot and is committed after it has
    // joined the hand, so the whole move lies inside one animation.
    hand->BeginCardsAnimation(card.get());
    slot->RemoveCard();
    hand->AddCivilCard(card.get());
    card->SetNewlyTaken(true);
    card->SetStatus(MyCard::CSInHand);
    card->SetSmall();
    card->SetAnimLayer(kRowTakeLayer);
    // A fresh take passes true and -1 here, while the operations that bring a card back to the
    // hand pass false and the exact position to restore.
    if (rulesHere())
        GetPlayerImage()->AddCivilToHand(card->GetCivil(), true, -1);
    hand->CommitCardsAnimation(card.get());
    return hand->GetCardIndex(card.get());
}

void Player::DoReturnCivilCard(int handIndex, int row, Civil* civil) {
    // Reverse of DoTakeCivilCard. The index is tried first; when it points at a card of another
    // definition, the card is searched by `civil` instead. An index with no card at all is not
    // searched further and ends in the report.
    GameScene* s = playerCivilScene();
    CardRow* cardRow = s ? s->GetCardRow().get() : nullptr;
    HandManager* hand = GetHandManager();
    Brask::Ptr<CivilCard> card(hand ? hand->GetCivilCardOnIndex(handIndex) : nullptr);
    if (card && civil && card->GetCivil() != civil)
        card = hand->GetCivilCardByCivil(civil);
    // An index outside the row becomes a null slot, so the single test below covers a missing row,
    // a bad index and a missing card before anything has moved.
    Brask::Ptr<CardRowSlot> slot = cardRow && CardRow::validIndex(row) ? cardRow->GetSlotbyIndex(row) : nullptr;
    if (!card || !slot) {
        playerCivilReport("Returning a civil card to the card row: the card or the slot is missing", civil);
        return;
    }
    // The card leaves the hand before the slot receives it, all between the begin and commit calls
    // of the hand's animation.
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    slot->PutCardScale(card.get());
    slot->ForgetPlayerImage();
    cardRow->GetCardRowImage()->PutCivil(row, card->GetCivil());
    // The image gets the definition along with the index, because after the search above the card
    // may not be the one at `handIndex`.
    if (rulesHere())
        GetPlayerImage()->SafeRemoveCivilFromHand(handIndex, card->GetCivil());
    // Undoes the marks the take had set: the card is no longer new, belongs to the row again and
    // has no owner.
    card->SetNewlyTaken(false);
    card->SetStatus(MyCard::CSInCardRow);
    card->SetOwner(nullptr);
    card->SetAnimLayer(kRowTakeLayer);
    hand->CommitCardsAnimation(card.get());
}

// ---- the hand and the civil discard -----------------------------------------------

void Player::DoDiscardCivilCardFromHand(CivilCard* card, int handIndex) {
    // `card` must be in this seat's hand on the board. `handIndex` is used only for the rules
    // image, whose positions can differ from the board's during a transaction.
    HandManager* hand = GetHandManager();
    if (!card || !hand || hand->GetCardIndex(card) < 0) {
        playerCivilReport("Discarding a civil card: the card is not in the hand", card ? card->GetCivil() : nullptr);
        return;
    }
    hand->DiscardCivilCard(card);
    if (rulesHere())
        GetPlayerImage()->SafeRemoveCivilFromHand(handIndex, card->GetCivil());
}

void Player::DoPlayActionCard(CivilCard* card, int handIndex) {
    // On the board this is an ordinary discard from the hand. What the action card brings the
    // player is not applied here; only the card's move is.
    HandManager* hand = GetHandManager();
    if (!card || !hand || hand->GetCardIndex(card) < 0) {
        playerCivilReport("Playing an action card: the card is not in the hand", card ? card->GetCivil() : nullptr);
        return;
    }
    if (rulesHere())
        GetPlayerImage()->SafeRemoveCivilFromHand(handIndex, card->GetCivil());
    hand->DiscardCivilCard(card);
}

void Player::DoReturnCivilCardFromDiscardToHand(int handIndex, Civil* expected) {
    HandManager* hand = GetHandManager();
    if (!hand)
        return;
    // Reverse of both the discard and the playing of an action card, since each leaves the card on
    // the pile. With no `expected` definition whatever civil card lies on top is accepted.
    Brask::Ptr<CivilCard> card = takeFromCivilDiscard("Returning a civil card from the discard", [&](CivilCard& top) {
        return !expected || top.GetCivil() == expected;
    });
    if (!card)
        return;
    hand->BeginCardsAnimation(card.get());
    // Board and image both insert at `handIndex`, so the cards behind it return to the positions
    // they had before.
    hand->AddCivilCardOnIndex(card.get(), handIndex);
    if (rulesHere())
        GetPlayerImage()->AddCivilToHand(card->GetCivil(), false, handIndex);
    hand->CommitCardsAnimation(card.get());
}

void Player::DoDiscardOldCivilCardsWhenChangingAge(int age, std::vector<Brask::String>& texts) {
    HandManager* hand = GetHandManager();
    if (!hand)
        return;
    GameSession* session = GetVURNGameSession();
    // Runs from the last card to the first: removing card i shifts only positions already visited,
    // so i stays right for the board's hand and for the image.
    for (int i = hand->GetCivilCardsCount() - 1; i >= 0; --i) {
        Brask::Ptr<CivilCard> card(hand->GetCivilCardOnIndex(i));
        Civil* civil = card ? card->GetCivil() : nullptr;
        // Keeps cards of the age just before the new one and later. With `age` 3, a card of age 1
        // gives 2 and goes, while a card of age 2 gives 3 and stays.
        if (!civil || civil->GetAge() + 1 >= age)
            continue;
        // The statistics name the player for the next item first, then add it, so these two calls
        // must stay together and in this order. The item is filed under the age that ends, `age` -
        // 1.
        if (session) {
            GameStats* stats = session->GetStats();
            stats->SetPlayerForNext(this);
            stats->AddItem(stats->Get("EOA_CC", age - 1, civil->GetStatId()));
        }
        // The caller's list grows by one name per discarded card, from the back of the hand to the
        // front; whatever it held before is kept.
        texts.push_back(civil->GetMsgName());
        hand->DiscardCivilCard(card.get());
        if (rulesHere())
            GetPlayerImage()->SafeRemoveCivilFromHand(i, civil);
    }
}

// ---- technologies -----------------------------------------------------------------

void Player::DoPlayTech(Civil* civil) {
    // The card is found by its definition, so no hand index is passed in. Paying for the
    // technology is not part of this operation.
    HandManager* hand = GetHandManager();
    Brask::Ptr<CivilCard> card(hand && civil ? hand->GetCivilCardByCivil(civil) : nullptr);
    if (!card || !playerArea) {
        playerCivilReport("Playing a technology: the card is not in the hand", civil);
        return;
    }
    // Read while the card is still in the hand, because the image removes by this position and
    // RemoveCardFromHand would make it unavailable.
    const int index = hand->GetCardIndex(card.get());
    StartCam3DAnimationToPlayerArea(cameraOf(card.get()));
    if (rulesHere()) {
        GetPlayerImage()->SafeRemoveCivilFromHand(index, civil);
        GetPlayerImage()->DevelopTech(civil);
    }
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    // `card` is a counted reference, which keeps the card alive between leaving the hand and
    // joining the play area.
    playerArea->DoAddCivilCard(card);
    card->SetStatus(MyCard::CSInPlay);
    hand->CommitCardsAnimation(card.get());
}

void Player::DoReturnTechToHand(Civil* civil, int handIndex) {
    HandManager* hand = GetHandManager();
    // Reverse of DoPlayTech, but the card is looked up in the play area and `handIndex` says where
    // it has to go in the hand.
    Brask::Ptr<CivilCard> card = playerArea && civil ? playerArea->GetCardByCivil(civil) : nullptr;
    if (!card || !hand) {
        playerCivilReport("Returning a technology to the hand: the card is not in play", civil);
        return;
    }
    StartCam3DAnimationTo2D(cameraOf(card.get()));
    if (rulesHere()) {
        GetPlayerImage()->RemoveTech(civil);
        GetPlayerImage()->AddCivilToHand(civil, false, handIndex);
    }
    // The layers are set before the animation begins, so the card already has its place in the
    // drawing order when it starts to move.
    card->SetDrawLayer(kHandLayer);
    card->SetAnimLayer(kHandLayer);
    hand->BeginCardsAnimation(card.get());
    playerArea->RemoveCivilCard(card);
    // Tokens still on the card go back to the common pools, not to the seat's banks.
    GameScene* s = playerCivilScene();
    // Takes tokens one by one until the card returns null, so it has given up its blue tokens
    // before it enters the hand. The yellow ones follow in the same way.
    while (Brask::Ptr<QOR::Token> token = card->TakeBlueToken())
        if (s && s->GetBlueTokenPool())
            s->GetBlueTokenPool()->PutToken(token);
    while (Brask::Ptr<QOR::Token> token = card->TakeYellowToken())
        if (s && s->GetYellowTokenPool())
            s->GetYellowTokenPool()->PutToken(token);
    hand->AddCivilCardOnIndex(card.get(), handIndex);
    hand->CommitCardsAnimation(card.get());
}

Brask::Ptr<CivilCard> Player::DoRemoveTechFromPlay(Civil* civil, bool toDiscard) {
    // With `toDiscard` false the card is only taken out of the play area and handed back, and the
    // caller decides where it goes. With true it has already reached the pile when it is returned.
    Brask::Ptr<CivilCard> card = playerArea && civil ? playerArea->GetCardByCivil(civil) : nullptr;
    if (!card) {
        playerCivilReport("Removing a technology from play: the card is not in play", civil);
        return nullptr;
    }
    StartCam3DAnimationTo2D(cameraOf(card.get()));
    if (rulesHere())
        GetPlayerImage()->RemoveTech(civil);
    // Begun while the card still lies in the play area, so the move to the pile starts from there.
    // Without a discard no animation is opened, and none is committed below.
    if (toDiscard)
        card->BeginAnimation();
    playerArea->RemoveCivilCard(card);
    if (toDiscard) {
        if (InvisibleDeck* pile = civilDiscard())
            pile->AddCardToDeck(card.get(), true);
        card->CommitAnimation(kCardMoveTime, Brask::ANIM_EASE_CUB_INOUT);
    }
    return card;
}

void Player::DoReturnTechToPlay(Civil* civil) {
    if (!playerArea)
        return;
    // A null `civil` matches no card here, so it ends in a report. That differs from
    // DoReturnCivilCardFromDiscardToHand, where null accepts the top card.
    Brask::Ptr<CivilCard> card = takeFromCivilDiscard("Returning a technology to play", [&](CivilCard& top) {
        return civil && top.GetCivil() == civil;
    });
    if (!card)
        return;
    StartCam3DAnimationToPlayerArea(cameraOf(card.get()));
    // The card is already off the pile's list but still shown at its place, so the animation
    // begins before the play area positions it.
    card->BeginAnimation();
    playerArea->DoAddCivilCard(card);
    if (rulesHere())
        GetPlayerImage()->DevelopTech(civil);
    card->CommitAnimation(kCardMoveTime, Brask::ANIM_EASE_CUB_INOUT);
}

// ---- leaders ------------------------------------------------------------------------

void Player::DoPlayLeader(CivilCard* card) {
    if (!card) {
        playerCivilReport(Brask::String("Attempting to play leader with null card"));
        return;
    }
    HandManager* hand = GetHandManager();
    if (!hand || !playerArea || hand->GetCardIndex(card) < 0) {
        playerCivilReport("Attempting to play leader, but the card is not in the hand", card->GetCivil());
        return;
    }
    // The caller passes a plain pointer and the hand is about to let go of the card; this
    // reference keeps it alive until the play area holds it.
    Brask::Ptr<CivilCard> held(card);
    Civil* civil = card->GetCivil();
    if (rulesHere()) {
        PlayerImage* image = GetPlayerImage();
        // The position is looked up in the image itself, not on the board, so the removal fits the
        // image even where the two hands are ordered differently.
        image->SafeRemoveCivilFromHand(image->GetCivilInHandIndex(civil), civil);
        image->PlayLeader(civil);
    }
    hand->BeginCardsAnimation(card);
    hand->RemoveCardFromHand(card);
    playerArea->DoAddCivilCard(held);
    card->SetStatus(MyCard::CSInPlay);
    // Records leaders in the order they were played, and DoReturnLeaderToHand takes the last one
    // off. After playing A and then B the list is A, B; returning B to the hand leaves A.
    leadersEverInPlay.push_back(civil);
    hand->CommitCardsAnimation(card);
}

void Player::DoReturnLeaderToHand(int handIndex) {
    HandManager* hand = GetHandManager();
    Brask::Ptr<CivilCard> card = playerArea ? playerArea->GetLeader() : nullptr;
    if (!card || !hand) {
        playerCivilReport(Brask::String("Returning the leader to the hand: no leader in play"));
        return;
    }
    // Set before the animation starts, as for a technology that returns to the hand.
    card->SetDrawLayer(kHandLayer);
    card->SetAnimLayer(kHandLayer);
    hand->BeginCardsAnimation(card.get());
    playerArea->RemoveCivilCard(card);
    hand->AddCivilCardOnIndex(card.get(), handIndex);
    if (rulesHere()) {
        GetPlayerImage()->RemoveLeader();
        GetPlayerImage()->AddCivilToHand(card->GetCivil(), false, handIndex);
    }
    hand->CommitCardsAnimation(card.get());
    // Takes back the entry DoPlayLeader added. The test is needed because pop_back on an empty
    // vector is undefined.
    if (!leadersEverInPlay.empty())
        leadersEverInPlay.pop_back();
}

void Player::DoRemoveLeaderFromPlay() {
    // The leader goes to the civil discard but stays in leadersEverInPlay, since it has been in
    // play. DoReturnLeaderToPlay therefore adds no second entry.
    Brask::Ptr<CivilCard> card = playerArea ? playerArea->GetLeader() : nullptr;
    if (!card) {
        playerCivilReport(Brask::String("Removing the leader from play: no leader in play"));
        return;
    }
    playerArea->RemoveCivilCard(card);
    GameScene* s = playerCivilScene();
    const Brask::String id = card->GetIdentifier();
    if (id == "ULMARID") {
        // This leader's reminder is shown in two places, the action slots and the avatar, and both
        // must be switched off. Either may be missing, so each has its own test.
        if (s && s->GetActionSlots())
            s->GetActionSlots()->SetUlmaridReminderVisible(false);
        if (Brask::Ptr<Avatar> avatar = GetPlayerAvatar())
            avatar->SetUlmaridReminderVisible(false);
    } else if (id == "VORNESK" && playerCivilRulesVersion() <= 285 && s) {
        // Up to rules version 285, removing this leader also creates the medal, and the card still
        // goes on to the pile below. From 286 on, only DoLeaveVornesk creates it here.
        s->CreateVorneskMedal(card.get());
    }
    if (InvisibleDeck* pile = civilDiscard())
        pile->AddCardToDeck(card.get(), true);
    if (rulesHere())
        GetPlayerImage()->RemoveLeader();
}

void Player::DoReturnLeaderToPlay() {
    if (!playerArea)
        return;
    // No definition is passed in, so any leader on top of the pile is accepted. This relies on
    // undo running in reverse order, which brings the removed leader back to the top.
    Brask::Ptr<CivilCard> card = takeFromCivilDiscard("Returning the leader to play", [](CivilCard& top) {
        return top.GetCivil() && top.GetCivil()->IsLeader();
    });
    if (!card)
        return;
    playerArea->DoAddCivilCard(card);
    if (rulesHere())
        GetPlayerImage()->PlayLeader(card->GetCivil());
}

void Player::DoLeaveVornesk() {
    // Here the medal receives the card instead of the civil discard, and no rules version is
    // consulted. DoReturnVorneskToPlay later fetches the card from the medal.
    Brask::Ptr<CivilCard> card = playerArea ? playerArea->GetLeader() : nullptr;
    if (!card) {
        playerCivilReport(Brask::String("The science prize's leader leaves: no leader in play"));
        return;
    }
    playerArea->RemoveCivilCard(card);
    if (card->GetIdentifier() == "VORNESK")
        if (GameScene* s = playerCivilScene())
            s->CreateVorneskMedal(card.get());
    if (rulesHere())
        GetPlayerImage()->RemoveLeader();
}

void Player::DoReturnVorneskToPlay() {
    GameScene* s = playerCivilScene();
    MyCard* held = s ? s->GetVorneskMedalCard() : nullptr;
    // The medal hands out a general card pointer, so the class is checked before the cast. The
    // counted reference must exist before RemoveVorneskMedal, which may give up the medal's hold
    // on the card.
    Brask::Ptr<CivilCard> card(held && held->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(held) : nullptr);
    if (!card || !playerArea) {
        playerCivilReport(Brask::String("Returning the science prize's leader: no medal holds a card"));
        return;
    }
    s->RemoveVorneskMedal();
    playerArea->DoAddCivilCard(card);
    if (rulesHere())
        GetPlayerImage()->PlayLeader(card->GetCivil());
}

// ---- wonders ----------------------------------------------------------------------

void Player::DoStartWonder(int row) {
    // A wonder goes straight from the row to the play area and never enters the hand. An empty
    // slot stops here, before the row's image is touched.
    GameScene* s = playerCivilScene();
    CardRow* cardRow = s ? s->GetCardRow().get() : nullptr;
    Brask::Ptr<CivilCard> card = cardRow && CardRow::validIndex(row) ? cardRow->GetCardBySlotIndex(row) : nullptr;
    if (!card || !playerArea) {
        playerCivilReport(Brask::String::Format("Starting a wonder: no card in card row slot %d", row));
        return;
    }
    // As in DoTakeCivilCard, the row must remember the card before the slot is emptied.
    cardRow->RememberCard(row, this);
    StartCam3DAnimationToPlayerArea(cameraOf(card.get()));
    card->BeginAnimation();
    cardRow->RemoveCardFromSlot(card);
    card->SetStatus(MyCard::CSInPlay);
    if (rulesHere())
        GetPlayerImage()->StartBuildingWonder(card->GetCivil());
    playerArea->DoAddCivilCard(card);
    card->CommitAnimation(kWonderMoveTime, Brask::ANIM_EASE_CUB_INOUT);
    // The row's image belongs to the shared card row, so it is updated whether or not rulesHere()
    // lets the seat's own image change.
    cardRow->GetCardRowImage()->TakeCivil(row);
}

void Player::DoReturnWonder(int row, Civil* civil) {
    GameScene* s = playerCivilScene();
    CardRow* cardRow = s ? s->GetCardRow().get() : nullptr;
    Brask::Ptr<CivilCard> card = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    // `civil` is only a cross-check: when it is given and differs from the wonder under
    // construction, the operation stops rather than searching for another card. Null skips the
    // check.
    if (!card || !cardRow || !CardRow::validIndex(row) || (civil && card->GetCivil() != civil)) {
        playerCivilReport("Returning a wonder to the card row: the wonder under construction is missing", civil);
        return;
    }
    StartCam3DAnimationTo2D(cameraOf(card.get()));
    card->BeginAnimation();
    playerArea->RemoveCivilCard(card);
    // The play area has to release the card first; the slot then takes it, and visibility and
    // status are set to those of a card lying in the row.
    cardRow->PutCardToSlotByIndex(card, row);
    card->SetVisible(true);
    card->SetStatus(MyCard::CSInCardRow);
    if (rulesHere())
        GetPlayerImage()->StopBuildingWonder();
    card->CommitAnimation(kWonderMoveTime, Brask::ANIM_EASE_CUB_INOUT);
    cardRow->GetCardRowImage()->PutCivil(row, card->GetCivil());
}

void Player::DoStartWonderFromHand(Civil* civil, int handIndex) {
    HandManager* hand = GetHandManager();
    Brask::Ptr<CivilCard> card(hand && civil ? hand->GetCivilCardByCivil(civil) : nullptr);
    if (!card || !playerArea) {
        playerCivilReport("Starting a wonder from the hand: the card is not in the hand", civil);
        return;
    }
    // Uses the index the caller gives for the image, unlike DoPlayTech, which asks the board's
    // hand. On the board the card is found by its definition.
    if (rulesHere())
        GetPlayerImage()->SafeRemoveCivilFromHand(handIndex, civil);
    StartCam3DAnimationToPlayerArea(cameraOf(card.get()));
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    card->SetStatus(MyCard::CSInPlay);
    // The image drops the card from its hand above before it starts the wonder here, so the card
    // is never counted in both places.
    if (rulesHere())
        GetPlayerImage()->StartBuildingWonder(civil);
    playerArea->DoAddCivilCard(card);
    card->CommitAnimation(kWonderMoveTime, Brask::ANIM_EASE_CUB_INOUT);
}

void Player::DoReturnWonderToHand(Civil*, int handIndex) {
    HandManager* hand = GetHandManager();
    // The definition passed in is not used: the card comes from the play area's unfinished wonder,
    // whichever that is.
    Brask::Ptr<CivilCard> card = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    if (!card || !hand) {
        playerCivilReport(Brask::String("Returning a wonder to the hand: no wonder under construction"));
        return;
    }
    StartCam3DAnimationTo2D(cameraOf(card.get()));
    // The card's own animation and the hand's both begin before the play area releases it, so the
    // starting position is that of the wonder.
    card->BeginAnimation();
    hand->BeginCardsAnimation(card.get());
    playerArea->RemoveCivilCard(card);
    hand->AddCivilCardOnIndex(card.get(), handIndex);
    // The image follows the same path as the board: the wonder stops being built, then the card is
    // inserted at `handIndex`.
    if (rulesHere()) {
        GetPlayerImage()->StopBuildingWonder();
        GetPlayerImage()->AddCivilToHand(card->GetCivil(), false, handIndex);
    }
    hand->CommitCardsAnimation(card.get());
}

void Player::DoBuildWonderPhases(int stages) {
    // A built stage is shown as one blue token on the wonder, so `stages` 2 moves two tokens from
    // the seat's bank to the card. The resource price is not handled here.
    Brask::Ptr<CivilCard> wonder = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    if (!wonder || !banks) {
        playerCivilReport(Brask::String("Building wonder stages: no wonder under construction"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->BuildWonderPhases(stages);
    for (int i = 0; i < stages; ++i) {
        Brask::Ptr<QOR::Token> token = banks->TakeBlueToken();
        // An empty bank ends the loop after a single report instead of one for each remaining
        // stage; the tokens moved so far stay on the wonder.
        if (!token) {
            playerCivilReport(Brask::String("Building wonder stages: the blue bank is empty"));
            break;
        }
        moveToken(token, [&](const Brask::Ptr<QOR::Token>& t) { wonder->PutBlueToken(t); });
    }
    // The wonder's place on the map shows the progress, so it is refreshed once, after the tokens
    // have moved.
    if (Brask::Ptr<MapObject> place = playerArea->GetUnfinishedWonderMapObject())
        place->UpdateImage();
}

void Player::DoUnbuildWonderPhases(int stages) {
    // Mirror of DoBuildWonderPhases: the tokens travel from the wonder back to the seat's blue
    // bank, and the map picture is refreshed afterwards.
    Brask::Ptr<CivilCard> wonder = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    if (!wonder || !banks) {
        playerCivilReport(Brask::String("Taking wonder stages back: no wonder under construction"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->UnbuildWonderPhases(stages);
    for (int i = 0; i < stages; ++i) {
        Brask::Ptr<QOR::Token> token = wonder->TakeBlueToken();
        if (!token) {
            playerCivilReport(Brask::String("Taking wonder stages back: the wonder holds no more tokens"));
            break;
        }
        moveToken(token, [&](const Brask::Ptr<QOR::Token>& t) { banks->PutBlueToken(t); });
    }
    if (Brask::Ptr<MapObject> place = playerArea->GetUnfinishedWonderMapObject())
        place->UpdateImage();
}

void Player::DoFinishWonder() {
    Brask::Ptr<CivilCard> wonder = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    if (!wonder || !banks) {
        playerCivilReport(Brask::String("Finishing a wonder: no wonder under construction"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->FinishWonder();
    // "LOUVRE" keeps its stage tokens as stored tokens.
    if (wonder->GetIdentifier() != "LOUVRE") {
        std::vector<Brask::Ptr<QOR::Token>> moved;
        // All tokens begin their animation before the first is taken, so they start from where
        // they lay while the wonder was still complete.
        for (const Brask::Ptr<QOR::Token>& token : wonder->GetBlueTokens())
            token->BeginAnimation();
        while (Brask::Ptr<QOR::Token> token = wonder->TakeBlueToken()) {
            banks->PutBlueToken(token);
            // The wonder no longer lists a token once it is taken, so this list is what the
            // closing keyframes below work through.
            moved.push_back(token);
        }
        for (const Brask::Ptr<QOR::Token>& token : moved) {
            // Tokens in the bank must be fully visible, whatever state they had on the card;
            // DoUseLouvre does the same.
            token->SetVisible(true);
            token->SetAlpha(255);
            token->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR,
                                        Brask::ANIM_EASE_LINEAR);
        }
    }
    // Comes after the tokens have left, and from here on the play area no longer reports this card
    // as unfinished. The rest of the method uses the reference taken at the start.
    playerArea->DoFinishWonder();
    if (wonder->GetIdentifier() == "HIMEJI_CASTLE")
        if (Brask::Ptr<Avatar> avatar = GetPlayerAvatar()) {
            // The reminder is switched first and the avatar is then refreshed from this seat;
            // DoUnfinishWonder repeats the pair with false.
            avatar->SetHimejiReminderVisible(true);
            avatar->SetFromPlayer(this, false);
        }
}

void Player::DoUnfinishWonder() {
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    // `banks` is tested first for two reasons: it is null when there is no play area, which
    // protects the call after it, and the call already changes the board, so it must not run when
    // the bank is missing.
    if (!banks || !playerArea->DoUnfinishLastWonder()) {
        playerCivilReport(Brask::String("Unfinishing a wonder: no wonder was finished"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->UnfinishWonder();
    // Can be asked only now, because the wonder became unfinished again through the call above.
    Brask::Ptr<CivilCard> wonder = playerArea->GetUnfinishedWonder();
    if (!wonder)
        return;
    if (wonder->GetIdentifier() != "LOUVRE") {
        // The card gave its tokens away when it was finished, so the count comes from the
        // definition: a wonder with four stages takes four tokens back from the bank.
        const int stages = wonder->GetCivil()->GetNumOfPhases();
        for (int i = 0; i < stages; ++i) {
            Brask::Ptr<QOR::Token> token = banks->TakeBlueToken();
            if (!token) {
                playerCivilReport(Brask::String("Unfinishing a wonder: the blue bank is empty"));
                break;
            }
            moveToken(token, [&](const Brask::Ptr<QOR::Token>& t) { wonder->PutBlueToken(t); });
        }
    }
    if (Brask::Ptr<MapObject> place = playerArea->GetUnfinishedWonderMapObject())
        place->UpdateImage();
    if (wonder->GetIdentifier() == "HIMEJI_CASTLE")
        if (Brask::Ptr<Avatar> avatar = GetPlayerAvatar()) {
            avatar->SetHimejiReminderVisible(false);
            avatar->SetFromPlayer(this, false);
        }
}

void Player::DoDiscardUnfinishedWonder() {
    // No wonder under construction is an accepted case here: the method leaves without a report.
    Brask::Ptr<CivilCard> wonder = playerArea ? playerArea->GetUnfinishedWonder() : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    if (!wonder || !banks)
        return;
    // Moves at most one token, and none when the wonder has run out, so calling it once too often
    // does no harm.
    auto returnOne = [&] {
        if (Brask::Ptr<QOR::Token> token = wonder->TakeBlueToken()) {
            token->BeginAnimation();
            banks->PutBlueToken(token);
            token->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR,
                                        Brask::ANIM_EASE_LINEAR);
        }
    };
    // From version 279 the count is fixed before the loop, so four tokens all return. The older
    // loop reads it again each time: from 4 it goes 3, then 2, and stops at i = 2 with two
    // returned; from 5 it returns three. Without a session the old way applies.
    if (playerCivilRulesVersion() >= 279) {
        const int count = wonder->GetBlueTokensCount();
        for (int i = 0; i < count; ++i)
            returnOne();
    } else {
        // Games recorded before 279 compared with the shrinking count, so
        // only half of the tokens (rounded up) came back.
        for (int i = 0; i < wonder->GetBlueTokensCount(); ++i)
            returnOne();
    }
    StartCam3DAnimationTo2D(cameraOf(wonder.get()));
    wonder->BeginAnimation();
    playerArea->RemoveCivilCard(wonder);
    if (InvisibleDeck* pile = civilDiscard())
        pile->AddCardToDeck(wonder.get(), true);
    if (rulesHere()) {
        GetPlayerImage()->StopBuildingWonder();
        // Copied from the board after the tokens have moved, so the image gets the number that
        // really came back under either version of the loop.
        GetPlayerImage()->blueBank = banks->GetBlueTokensCount();
    }
    // Closes the animation begun before the card left the play area, so the wonder is seen moving
    // to the pile.
    wonder->AddAnimationKeyframe(kCardMoveTime, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void Player::UndoDiscardUnfinishedWonder(int stages) {
    if (!playerArea)
        return;
    // Accepts any wonder on top of the pile, since no definition is given; like the other undo
    // steps it depends on the reverse order.
    Brask::Ptr<CivilCard> card = takeFromCivilDiscard("Taking a discarded wonder back", [](CivilCard& top) {
        return top.GetCivil() && top.GetCivil()->IsWonder();
    });
    if (!card)
        return;
    playerArea->DoAddCivilCard(card);
    if (rulesHere())
        GetPlayerImage()->StartBuildingWonder(card->GetCivil());
    // Must follow the two steps above: it looks for an unfinished wonder in the play area, and the
    // image needs a started wonder to add stages to. With `stages` 2 it takes two tokens from the
    // blue bank again.
    DoBuildWonderPhases(stages);
}

void Player::DoUseLouvre() {
    // The tokens that DoFinishWonder left on this card are spent here, one per call, and go to the
    // seat's blue bank.
    DataLoader* loader = DataLoader::GetInstance();
    Civil* louvre = loader ? loader->TouchCertainCivil(Brask::String("LOUVRE")) : nullptr;
    Brask::Ptr<CivilCard> card = playerArea && louvre ? playerArea->GetCardByCivil(louvre) : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    Brask::Ptr<QOR::Token> token = card ? card->TakeBlueToken() : nullptr;
    // A missing definition, card or play area also ends as a null token, so this one test covers
    // them. The image changes only after it has passed.
    if (!token || !banks) {
        playerCivilReport(Brask::String("Using a stored token of LOUVRE: the card holds none"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->DoUseLouvre();
    // A stored token may be hidden or faded on the finished card, so it is made fully visible
    // before it moves.
    token->SetVisible(true);
    token->SetAlpha(255);
    moveToken(token, [&](const Brask::Ptr<QOR::Token>& t) { banks->PutBlueToken(t); });
}

void Player::UndoUseLouvre() {
    DataLoader* loader = DataLoader::GetInstance();
    Civil* louvre = loader ? loader->TouchCertainCivil(Brask::String("LOUVRE")) : nullptr;
    Brask::Ptr<CivilCard> card = playerArea && louvre ? playerArea->GetCardByCivil(louvre) : nullptr;
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;
    // The bank gives a token only when the card to receive it has been found, so a failed undo
    // leaves the bank as it was. A null token then stands for every missing piece.
    Brask::Ptr<QOR::Token> token = card && banks ? banks->TakeBlueToken() : nullptr;
    if (!token) {
        playerCivilReport(Brask::String("Giving a stored token back to LOUVRE: the card or a blue token is missing"));
        return;
    }
    if (rulesHere())
        GetPlayerImage()->UndoUseLouvre();
    moveToken(token, [&](const Brask::Ptr<QOR::Token>& t) { card->PutBlueToken(t); });
}

} // namespace VURN
