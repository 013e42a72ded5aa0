/*
 * Builds the two event decks with an arrow between them, and refills the current deck from the
 * future one. The refill also marks how many events had been revealed by then. That mark splits
 * the revealed list into this cycle's events and older ones, so the list must stay in the order of
 * revealing.
 */
#include "VURNEventBoard.h"

#include "VURNGameScene.h"
#include "VURNGameSession.h"

#include <algorithm>

namespace VURN {

namespace {

Brask::Ptr<Deck> MakeEventDeck(GameScene* scene, GameScene::DeckType kind) {
    Brask::Ptr<Deck> deck(new Deck());
    deck->SetDeckType(QOR::CardDeck::CASCADE);
    deck->SetCardFacing(QOR::Card::FACE_DOWN);
    if (scene)
        scene->PrepareOnScreenCardDeck(deck.get(), kind);
    return deck;
}

// The age a card is shifted by; in the tutorial a colony counts one age
// lower, but never below age A, so every card finds its place.
int ShiftAge(const QOR::Card* card, bool tutorial) {
    // A card that is not military, or has no definition, counts as age 0.
    const auto* military = dynamic_cast<const MilitaryCard*>(card);
    if (!military || !military->GetMilitary())
        return 0;
    int age = military->GetMilitary()->GetAge();
    if (tutorial && military->GetMilitary()->GetType() == Military::MCT_COLONY)
        age -= 1;
    // The shift visits only ages 4 to 0. A card outside that range would be passed over and then
    // lost when the future deck is cleared.
    return std::clamp(age, 0, 4);
}

} // namespace

EventBoard::EventBoard(GameScene* scene) : QOR::Area(BgNone) {
    futureEvents = MakeEventDeck(scene, GameScene::DT_FUTURE_EVENTS);
    currentEvents = MakeEventDeck(scene, GameScene::DT_CURRENT_EVENTS);
    shiftArrow = new QOR::Area("GameScene/white_arrow.png", BgImage);
    shiftArrow->SetPivot(0.5f, 0.5f);
    // Placing reads both decks and the arrow, so all three must exist by now.
    PlaceShiftArrow();
    shiftArrow->SetSize(32, 23);
    shiftArrow->SetDrawLayer(2);
    shiftArrow->SetAnimLayer(2);
    if (scene && scene->GetRootArea())
        scene->GetRootArea()->Add(shiftArrow);
}

EventBoard::~EventBoard() = default;

void EventBoard::PlaceShiftArrow() {
    const CIwFVec2 future = futureEvents->GetWorldPosOfCenter2();
    const CIwFVec2 current = currentEvents->GetWorldPosOfCenter2();
    shiftArrow->SetPosition((future.x + current.x) / 2, current.y);
}

void EventBoard::DoShiftEvents() {
    GameSession* session = GetVURNGameSession();
    const bool tutorial = session && session->IsTutorial();
    // All events revealed so far become older ones: after five reveals the new cycle starts at
    // index 5.
    cycleStart = revealedEvents.size();
    // Shuffling comes before the snapshot, so cards of equal age move over in random order.
    futureEvents->ShuffleDeck();
    // A snapshot: moving a card changes its parent while the walk goes on.
    const std::vector<Brask::Ptr<QOR::Card>> cards = futureEvents->QOR::CardDeck::GetCards();
    float delay = 0;
    // Snapshot ages 1, 2, 0, 2 move as 2, 2, 1, 0, with delays of 0, 0.4, 0.8 and 1.2 s.
    for (int target = 4; target >= 0; --target) {
        for (const auto& card : cards) {
            if (ShiftAge(card.get(), tutorial) != target)
                continue;
            // The move and the rearranging stand between begin and commit, so the change of place
            // is what gets animated.
            card->BeginAnimation();
            card->animDelay = delay;
            currentEvents->AddCardToDeck(card.get(), false);
            currentEvents->ArrangeCards();
            card->CommitAnimation(0.5f, Brask::ANIM_EASE_QUAD_OUT);
            delay += kShiftDelayStep;
        }
    }
    futureEvents->ClearDeck();
    // The cards played since the last shift join the shifted ones, and the emptied list collects
    // for the next cycle.
    shiftedEvents.insert(shiftedEvents.end(), newFutureEvents.begin(), newFutureEvents.end());
    newFutureEvents.clear();
}

std::vector<Brask::Ptr<MilitaryCard>> EventBoard::GetPastEventsThisCycle() const {
    // The list is public and may have become shorter than the mark; the limit keeps the iterator
    // within it.
    const size_t start = std::min(cycleStart, revealedEvents.size());
    return std::vector<Brask::Ptr<MilitaryCard>>(revealedEvents.begin() + (long)start, revealedEvents.end());
}

std::vector<Brask::Ptr<MilitaryCard>> EventBoard::GetOlderPastEvents() const {
    // Uses the same limit as GetPastEventsThisCycle, so the two results never overlap or leave a
    // gap. With a mark of 3 and five reveals, this gives the first three and the other the last
    // two.
    const size_t end = std::min(cycleStart, revealedEvents.size());
    return std::vector<Brask::Ptr<MilitaryCard>>(revealedEvents.begin(), revealedEvents.begin() + (long)end);
}

} // namespace VURN
