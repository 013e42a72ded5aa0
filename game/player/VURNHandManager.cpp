/*
 * Keeps a player's civil and military cards in two hands side by side, and divides the width
 * between them by the number of cards and the current emphasis. Init has to come first, as it
 * makes the hands; until then the card methods do nothing or return null, 0 or -1. Adding or
 * removing a card ends in ArrangeHands, which sizes both hands again and slides the one the card
 * does not belong to. The card's own hand is animated by a begin and commit pair around the
 * change, and the discards show the full sequence. Which hand a card belongs to follows from its
 * class, not from where it lies.
 */
#include "VURNHandManager.h"

#include "QORGame.h"
#include "QORUIManager.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNInvisibleDeck.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

namespace VURN {

namespace {

// Room left between the two hands.
constexpr float kHandsGap = 80;
// The hands stand a little taller than the manager: the cards' fan.
constexpr float kHandHeightShare = 1.05f;
// No hand gets more of the width than this.
constexpr float kMaxShare = 0.7f;
// Discarded military cards fly above the board.
constexpr int kDiscardAnimLayer = 7;
constexpr float kLayoutSeconds = 0.7f;
// Half of kLayoutSeconds: tipping forwards and straightening again take 0.35 each, so the card is
// upright as the hands come to rest after 0.7.
constexpr float kTipSeconds = 0.35f;
constexpr float kTipAngle = 0.62831855f;  // pi / 5
constexpr float kTiltAngle = 0.31415927f; // pi / 10

// False for null as well, so handOf answers a null card with the military hand. Its callers
// therefore test the card in addition to the hand.
bool isCivil(const MyCard* card) { return card && card->Is(CivilCard::CLASS_NAME); }

// The cast is unchecked and relies on each hand holding one class of card, so cards must enter
// through the method for their kind. The pointer is only borrowed; the hand still owns the card.
template <typename T> T* cardOn(const QOR::PlayerHand* hand, int index) {
    return hand ? static_cast<T*>(hand->GetCardOnIndex(index).get()) : nullptr;
}

// Here the hand gives the card up. The pointer it returns lives to the end of the expression, so
// the new one takes hold before it lets go and the card survives.
template <typename T> Brask::Ptr<T> takeOn(QOR::PlayerHand* hand, int index) {
    return hand ? Brask::Ptr<T>(static_cast<T*>(hand->TakeCardOnIndex(index).get())) : nullptr;
}

Brask::Ptr<QOR::PlayerHand> makeHand(Player* player, QOR::Card::Facing facing) {
    Brask::Ptr<QOR::PlayerHand> hand(new QOR::PlayerHand());
    hand->SetOwner(player);
    hand->SetDisplayType(QOR::PlayerHand::ROW);
    hand->SetFanFraction(0.1f);
    hand->ArrangeCards(0);
    hand->SetAlignType(QOR::PlayerHand::ALIGN_CENTER);
    hand->SetCardsFacing(facing);
    hand->SetGaps(-0.6f, -0.05f);
    return hand;
}

// The widths of the favoured (first) and the other (second) hand, with m
// and n cards of shown width d, in the room L.
void shareWidth(HandManager::EmphasizeType emphasis, float L, float d, int m, int n, float& u, float& v) {
    // A is the width of a card hardly covered by its neighbour. The shares further down are
    // counted per card: 0.95 of its width where there is room, and when it gets tight 0.6 in the
    // favoured hand and 0.4 in the other.
    const float A = 0.95f * d;
    if (emphasis == HandManager::EmphasizeNone) {
        // Shares by number of cards. m + n must not be 0, which ArrangeHands ensures by returning
        // early when both hands are empty.
        u = L * float(m) / float(m + n);
        v = L - u;
    } else if (A * float(m) * float(n) <= L) {
        v = A * float(n);
        u = L - v;
    } else if (L - A * float(m) >= 0.4f * d * float(n)) {
        u = A * float(m);
        v = L - u;
    } else if (L - 0.4f * d * float(n) >= 0.6f * d * float(m)) {
        v = 0.4f * d * float(n);
        u = L - v;
    } else {
        u = 0.6f * d * float(m);
        v = L - u;
    }
    // The cap also catches a favoured hand whose 0.6 shares add up to more than L, which would
    // leave v negative. An empty hand keeps 0.3 of the room in this way: 0 and 6 cards without
    // emphasis give 0.3 L and 0.7 L.
    if (u / L > kMaxShare) {
        u = kMaxShare * L;
        v = L - u;
    } else if (v / L > kMaxShare) {
        v = kMaxShare * L;
        u = L - v;
    }
}

// The local player on turn, in the zoomed area, may act on the cards in
// hand now; null otherwise.
Player* actingLocalPlayer() {
    GameSession* session = GetVURNGameSession();
    Player* self = session ? session->GetThisVURNPlayer() : nullptr;
    return self && self->active && session->IsZoomedPlayer(self) ? self : nullptr;
}

bool inPoliticsPhase(const GameSession& session) {
    const int phase = session.GetPoliticsAndActionsPhase();
    return phase == 5 || phase == 6;
}

// The session is used without a test: self comes from actingLocalPlayer, which returns a player
// only when there is a session. The two overloads let acceptTaps ask the same question of either
// kind of card.
bool canPlayNow(Player& self, CivilCard& card, int index) {
    GameSession* session = GetVURNGameSession();
    return session->IsActionPhase(false) && self.GetPlayerImage()->CanPlayCivil(card.GetCivil(), index, false);
}

bool canPlayNow(Player& self, MilitaryCard& card, int) {
    GameSession* session = GetVURNGameSession();
    PlayerImage& image = *self.GetPlayerImage();
    Military* military = card.GetMilitary();
    if (!military)
        return false;
    // A tactic is played in the action phase, needs a military action left and is refused once one
    // has been adopted. The other cards belong to the politics phase, where aggressions and wars
    // get the hint without CanPlayPolitics being asked.
    if (military->IsTactic())
        return session->IsActionPhase(false) && !image.tacticAdopted && image.GetMilitaryActions() > 0;
    if (!inPoliticsPhase(*session))
        return false;
    return military->IsAggression() || military->IsWar() || image.CanPlayPolitics(military, false);
}

// Every card takes taps; its tooltip (with the "play" hint when the local
// player may play it now) goes to the interface manager's hook.
template <typename CardType> void acceptTaps(QOR::PlayerHand* hand) {
    if (!hand)
        return;
    Player* self = actingLocalPlayer();
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> tips = game ? game->GetStringManager("tooltips") : nullptr;
    Brask::Ptr<GameScene> scene = GetSessionScene();
    const std::vector<Brask::Ptr<QOR::Card>>& cards = hand->GetCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto& card = static_cast<CardType&>(*cards[i]);
        card.AcceptTap(false);
        card.AcceptMouseover(false);
        if (!manager)
            continue;
        Brask::String text = card.GetTooltip();
        if (self && canPlayNow(*self, card, (int)i)) {
            text.Append("\n[");
            if (tips)
                text.Append(tips->Msg("tooltip_card_action_play"));
            text.Append("]");
        }
        manager->SetTooltip(text, &card, scene.get(), 1000);
    }
}

} // namespace

HandManager::HandManager() = default;

HandManager::~HandManager() {
    militaryHand = nullptr;
    civilHand = nullptr;
}

// The sizes are a first layout, until ArrangeHands sets the real shares: at a width of 2000 the
// civil hand covers 0 to 900 and the military one 1100 to 2000. The hands are children of this
// component as well as members.
void HandManager::Init(Player* player) {
    const float W = GetWidth();
    const float H = GetHeight();
    civilHand = makeHand(player, QOR::Card::FACE_UP);
    Add(Brask::Ptr<QOR::Component>(civilHand.get()), 0, 0);
    civilHand->SetSize(0.45f * W, kHandHeightShare * H);
    militaryHand = makeHand(player, QOR::Card::FACE_OWNER);
    Add(Brask::Ptr<QOR::Component>(militaryHand.get()), 0.55f * W, 0);
    militaryHand->SetSize(0.45f * W, kHandHeightShare * H);
}

// ---- civil hand ----

CivilCard* HandManager::GetCivilCardOnIndex(int index) const { return cardOn<CivilCard>(civilHand.get(), index); }

// Unlike RemoveCardFromHand, taking a card does not share out the width again; the hands keep
// their sizes until the next ArrangeHands.
Brask::Ptr<CivilCard> HandManager::TakeCivilCardOnIndex(int index) {
    return takeOn<CivilCard>(civilHand.get(), index);
}

// An index of -1 makes addCard use the hand's plain AddCard instead of a fixed place.
void HandManager::AddCivilCard(CivilCard* card) { addCard(card, -1, true); }
void HandManager::AddCivilCardOnIndex(CivilCard* card, int index) { addCard(card, index, true); }
int HandManager::GetCivilCardsCount() const { return civilHand ? civilHand->GetHandSize() : 0; }

// Compares pointers, not contents: the card must stand for this very Civil object. The first match
// is returned, or null.
CivilCard* HandManager::GetCivilCardByCivil(const Civil* civil) const {
    if (!civilHand)
        return nullptr;
    for (const Brask::Ptr<QOR::Card>& card : civilHand->GetCards()) {
        auto* civilCard = static_cast<CivilCard*>(card.get());
        if (civilCard->GetCivil() == civil)
            return civilCard;
    }
    return nullptr;
}

void HandManager::DiscardCivilCard(CivilCard* card) {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    discardTo(card, scene ? scene->GetCivilDiscard() : nullptr, false);
}

// Works through SetSmall alone, the same call that addCard makes for a card entering the hand.
void HandManager::RefreshCivilCardsCost() {
    if (!civilHand)
        return;
    for (const Brask::Ptr<QOR::Card>& card : civilHand->GetCards())
        static_cast<CivilCard*>(card.get())->SetSmall();
}

void HandManager::MakeCivilCardsAcceptTap() { acceptTaps<CivilCard>(civilHand.get()); }

// ---- military hand ----

MilitaryCard* HandManager::GetMilitaryCardOnIndex(int index) const {
    return cardOn<MilitaryCard>(militaryHand.get(), index);
}

Brask::Ptr<MilitaryCard> HandManager::TakeMilitaryCardOnIndex(int index) {
    return takeOn<MilitaryCard>(militaryHand.get(), index);
}

void HandManager::AddMilitaryCard(MilitaryCard* card) { addCard(card, -1, false); }
void HandManager::AddMilitaryCardOnIndex(MilitaryCard* card, int index) { addCard(card, index, false); }
int HandManager::GetMilitaryCardsCount() const { return militaryHand ? militaryHand->GetHandSize() : 0; }

// The pile is chosen by the card's age. A card without military data, or a missing scene, gives a
// null pile; discardTo then still takes the card out of the hand.
void HandManager::DiscardMilitaryCard(MilitaryCard* card) {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    const Military* military = card ? card->GetMilitary() : nullptr;
    discardTo(card, scene && military ? scene->GetMilitaryDiscard(military->GetAge()) : nullptr, true);
}

void HandManager::DiscardMilitaryCardToSpecialDiscard(MilitaryCard* card) {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    discardTo(card, scene ? scene->GetSpecialDiscard() : nullptr, true);
}

// To be paired with CommitAnimationOnMilCards: changes made to the cards between the two calls are
// what gets animated.
void HandManager::BeginAnimationOnMilCards() {
    if (militaryHand)
        militaryHand->BeginAnimationOnAllCards();
}

void HandManager::CommitAnimationOnMilCards() {
    if (militaryHand)
        militaryHand->CommitAnimationOnAllCards(0.9f, Brask::ANIM_EASE_QUAD_INOUT);
}

void HandManager::MakeMilitaryCardsAcceptTap() { acceptTaps<MilitaryCard>(militaryHand.get()); }

// ---- either hand ----

QOR::PlayerHand* HandManager::handOf(const MyCard* card) const {
    return isCivil(card) ? civilHand.get() : militaryHand.get();
}

int HandManager::GetCardIndex(MyCard* card) const {
    QOR::PlayerHand* hand = handOf(card);
    return hand && card ? hand->GetCardIndex(Brask::Ptr<QOR::Card>(card)) : -1;
}

void HandManager::addCard(MyCard* card, int index, bool civil) {
    QOR::PlayerHand* hand = civil ? civilHand.get() : militaryHand.get();
    if (!card || !hand)
        return;
    // The card may come from a deck or the board, hidden, faded or on a raised layer, so its look
    // is reset before the hand lays it out.
    card->SetVisible(true);
    card->SetAlpha(255);
    card->SetDrawLayer(QOR::Component::LAYER_INHERIT);
    card->SetStatus(MyCard::CSInHand);
    card->SetSmall();
    if (index < 0)
        hand->AddCard(Brask::Ptr<QOR::Card>(card), 0);
    else
        hand->AddCardOnIndex(Brask::Ptr<QOR::Card>(card), index);
    // The other hand slides to its new share; the card's own hand is the caller's to animate.
    ArrangeHands(!civil, civil);
}

void HandManager::RemoveCardFromHand(MyCard* card) {
    QOR::PlayerHand* hand = handOf(card);
    if (!card || !hand)
        return;
    // Noted before the removal, because the hand may hold the last reference and the card must not
    // be read afterwards. A caller that goes on using the card has to hold it, as discardTo does.
    const bool civil = isCivil(card);
    hand->RemoveCardFromHand(Brask::Ptr<QOR::Card>(card));
    ArrangeHands(!civil, civil);
}

void HandManager::BeginCardsAnimation(MyCard* card) {
    QOR::PlayerHand* hand = handOf(card);
    if (!card || !hand)
        return;
    // Leftover tip, visibility and colour animations are dropped, so that the keyframes
    // CommitCardsAnimation adds do not run on after old ones.
    card->RemoveAnimation(QOR::Component::ANIM_ANGLEX_HASH);
    card->RemoveAnimation(QOR::Component::ANIM_VISIBLE_HASH);
    card->RemoveAnimation(QOR::Component::ANIM_COLOR_HASH);
    hand->BeginAnimationOnAllCards();
    // A card on its way into the hand is not yet reached by the call for all cards, so it is begun
    // by itself.
    if (!hand->HasCard(card))
        card->BeginAnimation();
}

// Finds the hand by the card's class, so it also works after the card has left it.
void HandManager::CommitCardsAnimation(MyCard* card) {
    QOR::PlayerHand* hand = handOf(card);
    if (!card || !hand)
        return;
    // The card tips forwards and straightens again while it fades in or out.
    card->SetAngleXY(kTipAngle, 0);
    card->AddAnimRotXKeyframe(kTipSeconds, Brask::ANIM_EASE_QUAD_INOUT, Brask::ANIM_EASE_QUAD_INOUT);
    card->SetAngleXY(0, 0);
    card->AddAnimRotXKeyframe(kTipSeconds, Brask::ANIM_EASE_QUAD_INOUT, Brask::ANIM_EASE_QUAD_INOUT);
    // The colour is already the target here: alpha 0 means the card is vanishing, which takes 0.8,
    // while any other card reaches its colour in 0.2.
    const float fade = card->GetColor().a == 0 ? 0.8f : 0.2f;
    card->AddAnimColorKeyframe(fade, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    card->AddAnimVisibleKeyframe(fade, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    hand->CommitAnimationOnAllCards(kLayoutSeconds, Brask::ANIM_EASE_CUB_INOUT);
    // After a discard the card is no longer in the hand, so its own move to the pile is committed
    // here. A card just added was covered by the call above.
    if (!hand->HasCard(card))
        card->CommitAnimation(kLayoutSeconds, Brask::ANIM_EASE_CUB_INOUT);
}

// Sets the widths and positions of both hands. Each flag tells whether that hand's cards glide to
// their new places. It should be false when the caller has begun an animation on that hand and
// will commit it, so that the two do not overlap.
void HandManager::ArrangeHands(bool animateCivil, bool animateMilitary) {
    // Besides sparing work, this makes sure that there is a card to measure and that shareWidth
    // does not divide by zero.
    if (!civilHand || !militaryHand || (civilHand->IsEmpty() && militaryHand->IsEmpty()))
        return;
    // The hands follow the manager's height, which a resize changes: cards
    // kept at the height of a taller canvas ran below a lower window's edge,
    // their names with them.
    const float height = kHandHeightShare * GetHeight();
    for (QOR::PlayerHand* hand : {civilHand.get(), militaryHand.get()})
        if (hand->GetHeight() != height)
            hand->SetSize(hand->GetWidth(), height);
    // One card's width stands for all cards of both hands, taken from whichever hand has one.
    const QOR::Card& sample = civilHand->IsEmpty() ? *militaryHand->GetCards().front() : *civilHand->GetCards().front();
    const float d = sample.GetScaledWidth();
    const bool civilFirst = emphasis == EmphasizeCivil || emphasis == EmphasizeNone;
    QOR::PlayerHand& first = civilFirst ? *civilHand : *militaryHand;
    QOR::PlayerHand& second = civilFirst ? *militaryHand : *civilHand;
    float u = 0, v = 0;
    // The gap is taken off first, so the shares and the gap fill the width exactly: at 1080, with
    // shares of 665 and 335, the military hand starts at 745 and ends at 1080.
    shareWidth(emphasis, GetWidth() - kHandsGap, d, first.GetHandSize(), second.GetHandSize(), u, v);
    const float civilWidth = civilFirst ? u : v;
    const float militaryWidth = civilFirst ? v : u;

    if (animateCivil)
        civilHand->BeginAnimationOnAllCards();
    if (animateMilitary)
        militaryHand->BeginAnimationOnAllCards();
    // The military hand moves as a whole, so it is animated itself whatever the flags say. The
    // civil hand stays at the left edge and needs only its cards animated.
    militaryHand->BeginAnimation();
    civilHand->SetSize(civilWidth, civilHand->GetHeight());
    militaryHand->SetPosition(civilWidth + kHandsGap, militaryHand->GetY());
    militaryHand->SetSize(militaryWidth, militaryHand->GetHeight());
    civilHand->EmphasizeCard(nullptr);
    militaryHand->EmphasizeCard(nullptr);
    // The tilt is set between begin and commit, so with animateMilitary the cards turn while the
    // hand slides.
    if (emphasis == EmphasizeMilitaryTilted) {
        for (const Brask::Ptr<QOR::Card>& card : militaryHand->GetCards())
            card->SetAngle(kTiltAngle);
    }
    militaryHand->CommitAnimation(kLayoutSeconds, Brask::ANIM_EASE_CUB_INOUT);
    if (animateCivil)
        civilHand->CommitAnimationOnAllCards(kLayoutSeconds, Brask::ANIM_EASE_CUB_INOUT);
    if (animateMilitary)
        militaryHand->CommitAnimationOnAllCards(kLayoutSeconds, Brask::ANIM_EASE_CUB_INOUT);
}

// Setting the same type again returns at once, so repeated calls do not restart the slide. A new
// type moves the cards of both hands.
void HandManager::SetEmphasizeType(EmphasizeType type) {
    if (type == emphasis)
        return;
    emphasis = type;
    ArrangeHands(true, true);
}

// ---- discards ----

void HandManager::discardTo(MyCard* card, QOR::CardDeck* pile, bool military) {
    if (!card)
        return;
    // Keeps the card alive to the end: once it is out of the hand, and with a null pile, this may
    // be the only reference, and the commit below still uses it.
    Brask::Ptr<MyCard> held(card);
    if (military)
        card->HideCheckMark();
    // Begun while the card is still in the hand, so its flight starts from its place there.
    // Removal then lets the other hand slide, and the final commit moves the remaining cards and
    // the discarded one together.
    BeginCardsAnimation(card);
    RemoveCardFromHand(card);
    if (military)
        card->SetAnimLayer(kDiscardAnimLayer);
    if (pile)
        pile->AddCardToDeck(card, true);
    CommitCardsAnimation(card);
}

} // namespace VURN
