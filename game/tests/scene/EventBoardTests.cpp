// The event board: shifting the future events into the current ones by
// age, revealing the top event, and discarding it.
#include "SceneWorld.h"

#include "BraskAnimTimeline.h"

using SceneTest::SceneWorld;

namespace {

// One military card of each age the catalogue holds events for.
std::vector<Brask::Ptr<VURN::MilitaryCard>> EventsOfAges(SceneWorld& world, std::vector<int> ages) {
    // The result can be shorter than the request: an age whose deck yields no matching card adds
    // nothing and raises no error. That is why the shift tests assert the count before they use
    // the cards by index.
    std::vector<Brask::Ptr<VURN::MilitaryCard>> picked;
    for (int age : ages) {
        Brask::Ptr<VURN::Deck> deck = world.loader->GetMilDeck(age, 2, VURN::GameSession::CS_ORIGINAL);
        for (const auto& card : deck->QOR::CardDeck::GetCards()) {
            auto* military = dynamic_cast<VURN::MilitaryCard*>(card.get());
            // Being in the deck asked for by age is not enough; the card's own military data must
            // name the same age. The first match ends the search, so one requested age adds at
            // most one card.
            if (military && military->GetMilitary()->GetAge() == age) {
                picked.emplace_back(military);
                break;
            }
        }
    }
    return picked;
}

// Answers -1 for a card without an animation. The delays expected below start at 0, so a card that
// was never set moving fails the comparison instead of passing as one that starts at once.
float StartDelay(QOR::Component& card) {
    Brask::AnimInstance* anim = card.GetLongestAnim();
    return anim ? anim->getDelay() : -1;
}

TEST(EventBoard, ShiftPutsTheLowestAgeOnTopOneCardEveryFourTenths) {
    SceneWorld world;
    VURN::EventBoard& board = *world.scene->GetEventBoard();
    auto cards = EventsOfAges(world, {1, 2, 3, 3});
    ASSERT_EQ(4u, cards.size());
    // Every event goes into the future deck and into newFutureEvents as well. The shift treats the
    // two separately: it empties the deck into the current events and moves the list over to
    // shiftedEvents.
    for (auto& card : cards) {
        board.GetFutureEvents()->AddCardToDeck(card.get(), false);
        board.newFutureEvents.push_back(card);
    }

    board.DoShiftEvents();

    VURN::Deck& current = *board.GetCurrentEvents();
    ASSERT_EQ(4, current.GetCardsCount());
    EXPECT_TRUE(board.GetFutureEvents()->IsEmpty());
    std::vector<int> ages;
    for (const auto& card : current.QOR::CardDeck::GetCards())
        ages.push_back(static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetAge());
    // The cards went in as ages 1, 2, 3, 3 and must come out as 3, 3, 2, 1, so that taking from
    // the top meets the lowest age first.
    EXPECT_EQ((std::vector<int>{3, 3, 2, 1}), ages) << "bottom first: age III at the bottom, age I on top";
    const std::vector<float> delays = {0.0f, 0.4f, 0.8f, 1.2f};
    for (size_t i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(delays[i], StartDelay(*current.GetCardOnIndex((int)i)), 1e-5) << i;
    EXPECT_TRUE(board.newFutureEvents.empty());
    EXPECT_EQ(4u, board.shiftedEvents.size());
}

TEST(EventBoard, ShiftingNothingStillMovesTheNewEventsToTheShiftedOnes) {
    SceneWorld world;
    VURN::EventBoard& board = *world.scene->GetEventBoard();
    auto cards = EventsOfAges(world, {1});
    ASSERT_EQ(1u, cards.size());
    // The same card sits in both lists while the future deck stays empty. The lists give 1 + 1 = 2
    // shifted events, so the new ones are appended to what was there, duplicates are kept, and no
    // card has to move for it to happen.
    board.shiftedEvents.push_back(cards[0]);
    board.newFutureEvents.push_back(cards[0]);
    board.DoShiftEvents();
    EXPECT_TRUE(board.GetCurrentEvents()->IsEmpty());
    EXPECT_EQ(2u, board.shiftedEvents.size());
    EXPECT_TRUE(board.newFutureEvents.empty());
}

TEST(EventBoard, RevealTakesTheTopEventCloseUpAndAnEmptyDeckGivesNull) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    // Asked before any card is added: with no current events both calls must answer null and not
    // touch a missing top card.
    EXPECT_EQ(nullptr, scene.TouchTopEvent());
    EXPECT_EQ(nullptr, scene.RevealTopEvent());

    auto cards = EventsOfAges(world, {1, 2});
    // Ages 1 and 2 are added in that order, so the age 2 card, cards[1], ends on top and is the
    // one both calls below must return.
    for (auto& card : cards)
        scene.GetEventBoard()->GetCurrentEvents()->AddCardToDeck(card.get(), true);
    EXPECT_EQ(cards[1], scene.TouchTopEvent());
    EXPECT_EQ(2, scene.GetEventBoard()->GetCurrentEvents()->GetCardsCount()) << "touching leaves it in place";

    Brask::Ptr<VURN::MilitaryCard> revealed = scene.RevealTopEvent();
    ASSERT_EQ(cards[1], revealed);
    EXPECT_EQ(1, scene.GetEventBoard()->GetCurrentEvents()->GetCardsCount());
    // Revealing takes the card out of the deck, 2 down to 1, and hangs it on the root area, face
    // up and unturned, so it no longer depends on where the deck lies.
    EXPECT_EQ(scene.GetRootArea(), revealed->GetParent());
    EXPECT_EQ(QOR::Card::FACE_UP, revealed->GetFacing());
    EXPECT_FLOAT_EQ(0.0f, revealed->GetAngle());

    scene.DiscardRevealedEvent(revealed.get());
    // Position and alpha already read as their final values, left of the board and fully
    // transparent, although no frame has run; the animation checked last is what shows the way
    // there.
    EXPECT_FLOAT_EQ(-100.0f, revealed->GetX());
    EXPECT_EQ(0, revealed->GetColor().a);
    EXPECT_NE(nullptr, revealed->GetLongestAnim()) << "it flies off animated";
}

TEST(EventBoard, TheArrowStandsBetweenTheTwoDecks) {
    SceneWorld world;
    VURN::EventBoard& board = *world.scene->GetEventBoard();
    const float future = board.GetFutureEvents()->GetWorldPosOfCenter2().x;
    const float current = board.GetCurrentEvents()->GetWorldPosOfCenter2().x;
    // The arrow's own X can be compared with the midpoint of two world positions because the arrow
    // hangs directly on the root area, which the next check pins down.
    EXPECT_FLOAT_EQ((future + current) / 2, board.GetShiftArrow()->GetX());
    EXPECT_EQ(world.scene->GetRootArea(), board.GetShiftArrow()->GetParent());
    EXPECT_LT(future, current);
}

} // namespace
