// The deck areas beside the card row, tapped through the gesture engine:
// each opens the session's card list on its own deck, the same deck again
// closes it, another deck switches it.
#include "CardListWorld.h"

#include "BraskGestureEvent.h"
#include "VURNGameSessionStates.h"

using Brask::Ptr;
using CardListTest::CardListWorld;
using VURN::GameScene;

namespace {

class BoardDecks : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<CardListWorld>();
        world->session->SetState(Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())), false);
        world->scene->PrepareOnScreenCardDeck(world->scene->GetCivilDeck(2), GameScene::DT_CIVIL);
        world->scene->PrepareOnScreenCardDeck(world->scene->GetMilitaryDeck(2), GameScene::DT_MILITARY);
        world->scene->MakeDeckOfWondersLeaders();
        world->Frame();
    }
    void TearDown() override {
        // The world takes the list off the game's scenes.
        world->list = world->session->GetCardListScene();
        world->session->SetCardListScene(nullptr);
        world.reset();
    }
    VURN::Deck& Deck(GameScene::DeckType kind) { return *world->scene->GetOnScreenDeck(kind); }
    VURN::CardListScene* List() const { return world->session->GetCardListScene().get(); }
    // The board's interface lets the deck areas take taps.
    void TapDeck(GameScene::DeckType kind) {
        Deck(kind).AcceptTap(false);
        world->TapCentreOf(Deck(kind));
    }
    // The open list covers the board, so the engine hands it the screen's
    // taps: a tap on a deck then comes through the board's gesture entry.
    void TapDeckUnderTheList(GameScene::DeckType kind) {
        Brask::TapGestureEvent tap;
        const CIwFVec2 at = Deck(kind).GetWorldPosOfCenter2();
        tap.x = at.x;
        tap.y = at.y;
        world->scene->ProcessGesture(&Deck(kind), &tap);
        world->Frame();
    }

    std::unique_ptr<CardListWorld> world;
};

TEST_F(BoardDecks, TheCivilDeckShowsTheAgeIIIListInAgeIIIAndLaterAndASecondTapClosesIt) {
    for (int age : {3, 4}) {
        world->session->SetCurrentAge(age);
        TapDeck(GameScene::DT_CIVIL);
        ASSERT_NE(nullptr, List());
        EXPECT_TRUE(List()->IsActive()) << "age " << age;
        EXPECT_EQ(10, List()->GetSelectedDeck()) << "age " << age;
        TapDeckUnderTheList(GameScene::DT_CIVIL);
        EXPECT_FALSE(List()->IsActive()) << "the same deck again closes the list, age " << age;
    }
}

TEST_F(BoardDecks, EachDeckOpensItsOwnListAndAnotherDeckSwitchesIt) {
    struct Case {
        int age;
        GameScene::DeckType deck;
        int index;
    };
    world->Board(); // the event decks stand on the board
    const Case cases[] = {
        {2, GameScene::DT_CIVIL, 9},          {1, GameScene::DT_CIVIL, 8},           {2, GameScene::DT_MILITARY, 5},
        {0, GameScene::DT_MILITARY, 3},       {2, GameScene::DT_WONDERS_LEADERS, 11}, {2, GameScene::DT_CURRENT_EVENTS, 0},
        {2, GameScene::DT_FUTURE_EVENTS, 0},
    };
    VURN::CardListScene* first = nullptr;
    for (const Case& c : cases) {
        if (!world->scene->GetOnScreenDeck(c.deck)) {
            ADD_FAILURE() << "no deck area of kind " << c.deck;
            continue;
        }
        world->session->SetCurrentAge(c.age);
        if (List())
            List()->SetSceneActive(false);
        TapDeck(c.deck);
        ASSERT_NE(nullptr, List());
        first = first ? first : List();
        EXPECT_EQ(first, List()) << "one list for the session";
        EXPECT_TRUE(List()->IsActive()) << "deck " << c.deck;
        EXPECT_EQ(c.index, List()->GetSelectedDeck()) << "deck " << c.deck << " age " << c.age;
    }
    // Open on the events, a tap on the military deck switches the list.
    world->session->SetCurrentAge(2);
    TapDeckUnderTheList(GameScene::DT_MILITARY);
    EXPECT_TRUE(List()->IsActive());
    EXPECT_EQ(5, List()->GetSelectedDeck());
}

} // namespace
