// The deck overview: its strip of decks, the piles and counts, the grid,
// the eye and what a spectating device may see, driven by taps.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"

#include <string>

namespace {

using CardListTest::CardListWorld;
using VURN::CardListScene;

// Reads the number on a deck's badge. A missing child, or one that is not a label, gives an empty
// string, so a lost badge fails the comparison with a number instead of crashing the test.
std::string CountOf(const QOR::Area& deck) {
    Brask::Ptr<QOR::Component> label = deck.GetChildrenByName("count");
    auto* text = dynamic_cast<VURN::Label*>(label.get());
    return text ? text->GetText() : "";
}

// Counts pictures by name two levels down: the deck area's children hold the pictures, so a match
// placed directly on the deck area is not counted.
int BacksOf(const QOR::Area& deck, const char* name) {
    int n = 0;
    for (const auto& child : deck.GetChildren())
        for (const auto& picture : child->GetChildren())
            n += picture->GetName() == name ? 1 : 0;
    return n;
}

TEST(CardListScene, TheStripHoldsEightDecksOrNineWithTheMixedSet) {
    struct Case {
        int cardSet;
        size_t areas;
        float firstMilitaryX;
    } cases[] = {{0, 11, 600}, {2, 11, 600}, {3, 12, 550}};
    // The card set goes into the session config in the world's constructor, so each case needs a
    // world of its own.
    for (const Case& c : cases) {
        CardListWorld world(c.cardSet);
        CardListScene& list = world.Open(3);
        ASSERT_EQ(list.GetDeckAreas().size(), c.areas) << c.cardSet;
        EXPECT_EQ(list.GetDeckAreas()[0], list.GetDeckAreas()[2]) << "one events area entered three times";
        // After the events entries 0 to 2, a military deck sits at 3 + age and a civil deck at 7 +
        // age, so index 3 is the military deck of age A. The ninth deck of set 3 takes index 11
        // and moves the start of the strip 50 to the left.
        EXPECT_FLOAT_EQ(list.GetDeckAreas()[3]->GetX(), c.firstMilitaryX) << c.cardSet;
        if (c.areas == 12) {
            EXPECT_EQ(CountOf(*list.GetDeckAreas()[11]), "48");
        }
    }
}

// The expected number of backs is cards / 5 + 1 in whole numbers: 9 cards give 1 + 1 = 2, 10 give
// 2 + 1 = 3, and an empty pile still shows one.
TEST(CardListScene, APileShowsOneBackPerFiveCards) {
    struct Case {
        int cards;
        int backs;
    } cases[] = {{10, 3}, {9, 2}, {0, 1}, {5, 2}};
    for (const Case& c : cases) {
        CardListWorld world;
        VURN::Deck* deck = world.scene->GetMilitaryDeck(3);
        // The loop can only shrink the deck; the assertion after it stops the test if fewer cards
        // were dealt than the case asks for. It runs before the overview opens, because the counts
        // are those of the opening.
        while (deck->GetCardsCount() > c.cards)
            deck->TakeTopCard();
        ASSERT_EQ(deck->GetCardsCount(), c.cards);
        CardListScene& list = world.Open(7);
        // Slot 6 is 3 + age III. The overview is opened on deck 7, so the pile is checked while
        // another deck is selected.
        const QOR::Area& slot = *list.GetDeckAreas()[6];
        EXPECT_EQ(BacksOf(slot, "ageMil3"), c.backs) << c.cards;
        EXPECT_EQ(CountOf(slot), std::to_string(c.cards));
    }
}

TEST(CardListScene, EveryOpeningShowsTheCountsOfThatMoment) {
    CardListWorld world;
    VURN::Deck* civil = world.scene->GetActCivilDeck();
    const int before = civil->GetCardsCount();
    CardListScene& list = world.Open(9);
    EXPECT_EQ(CountOf(*list.GetDeckAreas()[9]), std::to_string(before));
    list.SetSceneActive(false);
    civil->TakeTopCard();
    civil->TakeTopCard();
    // Open makes the scene on its first call and reuses it here, so the lower count must come from
    // activating the scene again, not from building it.
    world.Open(9);
    EXPECT_EQ(CountOf(*list.GetDeckAreas()[9]), std::to_string(before - 2));
}

TEST(CardListScene, ColumnsGrowUntilTheRowsFit) {
    struct Case {
        int cards;
        float height;
        int columns;
    } cases[] = {
        {12, 1800, 5}, // three rows of five fit
        {12, 1536, 6}, // three rows do not: six columns, two rows
        {3, 1536, 5},  // never fewer than five
        // A low window: even one row of every card is too tall, so the
        // columns grow past the card count and the cards shrink.
        {5, 600, 7},
        {8, 500, 10},
        {3, 600, 7},
        // No height left for a row (260 is the margins): one row of them all.
        {12, 100, 12},
        {2, 260, 5},
    };
    CardListWorld world;
    CardListScene& list = world.Open(8);
    for (const Case& c : cases) {
        // The width stays at 2048, so a case differs in card count and height alone. With the
        // margins of 260 taken off, a height of 260 leaves 0 and 100 leaves less than nothing; two
        // cards then still get the minimum of five columns, while twelve get twelve.
        list.GetContentArea()->SetSize(2048, c.height);
        EXPECT_EQ(list.GetCountCardsInRow(c.cards), c.columns) << c.cards << " cards, height " << c.height;
    }
}

TEST(CardListScene, TappingADeckSelectsItAndTheEyeShowsTheNotes) {
    CardListWorld world;
    // A card of age II in the blue hand, one in the card row.
    Brask::Ptr<VURN::CivilCard> held = world.Take<VURN::CivilCard>(world.scene->GetActCivilDeck());
    world.Seat(1).GetHandManager()->AddCivilCard(held.get());
    // Opening on deck 3 makes the tap on 9 a real change of selection.
    CardListScene& list = world.Open(3);
    world.TapCentreOf(*list.GetDeckAreas()[9]);
    EXPECT_EQ(list.GetSelectedDeck(), 9);
    ASSERT_FALSE(list.GetCivilShowList().empty());
    VURN::CivilCard* shown = world.OverviewCard(held->GetCivil());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPositionInGame(), VURN::CivilCard::PIG_HAND_BLUE);
    for (const auto& card : list.GetCivilShowList())
        EXPECT_EQ(card->GetCivil()->GetAge(), 2);
    // A note counts as shown when its icon exists and is attached to a parent. The lambda looks
    // again at every call, since each tap on the eye changes the answer.
    auto noteShown = [&] { return shown->GetPositionIcon() && shown->GetPositionIcon()->GetParent(); };
    EXPECT_FALSE(noteShown()) << "the eye starts closed";
    world.TapCentreOf(*list.GetEyeButton());
    EXPECT_TRUE(list.NotesShown());
    EXPECT_TRUE(noteShown());
    world.TapCentreOf(*list.GetEyeButton());
    EXPECT_FALSE(noteShown());
}

// The same board is built twice, once with seat 0 as this device's player and once with no player.
// The three military marks belong to seat 0 and must vanish in the second run; the civil card lies
// in another seat's hand and must stay marked in both.
TEST(CardListScene, ASpectatingDeviceSeesNoPrivateMilitaryMarks) {
    for (bool spectating : {false, true}) {
        CardListWorld world;
        VURN::Deck* military = world.scene->GetActMilitaryDeck();
        Brask::Ptr<VURN::MilitaryCard> inHand = world.Take<VURN::MilitaryCard>(military);
        Brask::Ptr<VURN::MilitaryCard> discarded = world.Take<VURN::MilitaryCard>(military);
        Brask::Ptr<VURN::MilitaryCard> foreseen = world.Take<VURN::MilitaryCard>(military);
        world.Seat(0).GetHandManager()->AddMilitaryCard(inHand.get());
        world.Seat(0).AddToMyMilitaryDiscard(discarded);
        world.Seat(0).AddToKalvirandusList(foreseen);
        Brask::Ptr<VURN::CivilCard> civil = world.Take<VURN::CivilCard>(world.scene->GetActCivilDeck());
        world.Seat(2).GetHandManager()->AddCivilCard(civil.get());
        // This has to come before Open, which builds and fills the overview for whoever is this
        // device's player at that moment.
        if (spectating)
            world.session->SetThisPlayer(nullptr);
        CardListScene& list = world.Open(5);
        using P = VURN::MilitaryCard;
        EXPECT_EQ(world.OverviewCard(inHand->GetMilitary())->HasPositionInGame(P::PIGHandRed), !spectating);
        EXPECT_EQ(world.OverviewCard(discarded->GetMilitary())->HasPositionInGame(P::PIGDiscard), !spectating);
        EXPECT_EQ(world.OverviewCard(foreseen->GetMilitary())->HasPositionInGame(P::PIGKnownByLeader), !spectating);
        world.TapCentreOf(*list.GetDeckAreas()[9]);
        EXPECT_EQ(world.OverviewCard(civil->GetCivil())->GetPositionInGame(), VURN::CivilCard::PIG_HAND_GREEN)
            << "civil hands are open to everyone";
    }
}

TEST(CardListScene, TheBackButtonClosesAnOpenOverviewOnly) {
    CardListWorld world;
    CardListScene& list = world.Open(7);
    EXPECT_TRUE(list.OnBackButtonTapped());
    EXPECT_FALSE(list.IsActive());
    // The second call meets a closed overview and must report the press as not handled.
    EXPECT_FALSE(list.OnBackButtonTapped());
}

TEST(CardListScene, AgeListsTakeTapsInLoadOrder) {
    CardListWorld world;
    CardListScene& list = world.Open(5);
    std::vector<VURN::MilitaryCard*> loaded;
    for (const auto& card : list.GetMilitaryCards())
        if (card->GetAge() == 1) {
            // Taps are switched off on every card of the age first, so the acceptance checked
            // below can only come from asking for the age's list.
            card->ClearAcceptingEvent();
            loaded.push_back(card.get());
        }
    // Without this, two empty lists would compare equal and the test would pass having checked
    // nothing.
    ASSERT_FALSE(loaded.empty());
    std::vector<VURN::MilitaryCard*> listed;
    for (const auto& card : list.GetMilitaryShowList(1)) {
        listed.push_back(card.get());
        EXPECT_TRUE(card->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    }
    EXPECT_EQ(listed, loaded);
    EXPECT_TRUE(list.GetMilitaryShowList(3).empty()) << "age III is not loaded yet";
}

// The positions asked for are a set that the card must hold in full: one missing position, as with
// the red hand plus the red table, means no match, and an empty set matches on the definition
// alone.
TEST(CardListScene, ACardIsFoundOnlyWhenItHoldsEveryPositionAsked) {
    CardListWorld world;
    VURN::Deck* military = world.scene->GetActMilitaryDeck();
    Brask::Ptr<VURN::MilitaryCard> held = world.Take<VURN::MilitaryCard>(military);
    world.Seat(0).GetHandManager()->AddMilitaryCard(held.get());
    CardListScene& list = world.Open(5);
    using P = VURN::MilitaryCard;
    VURN::MilitaryCard* shown = world.OverviewCard(held->GetMilitary());
    ASSERT_NE(shown, nullptr);
    struct Case {
        std::vector<P::PositionInGame> positions;
        bool found;
    } cases[] = {
        {{P::PIGHandRed}, true},
        {{}, true},
        {{P::PIGHandRed, P::PIGTableRed}, false},
        {{P::PIGHandBlue}, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.positions.size());
        Brask::Ptr<VURN::MilitaryCard> found = list.FindMilCardByPosInGame(held->GetMilitary(), c.positions);
        EXPECT_EQ(found.get(), c.found ? shown : nullptr);
    }
    std::vector<P::PositionInGame> red{P::PIGHandRed};
    // A null definition finds nothing, even with a position that a card does hold.
    EXPECT_EQ(list.FindMilCardByPosInGame(nullptr, red), nullptr);
}

TEST(CardListScene, RemovingAnAreaTakesItOutOfItsParent) {
    Brask::Ptr<QOR::Area> parent(new QOR::Area());
    Brask::Ptr<QOR::Area> child(new QOR::Area());
    parent->Add(child);
    CardListScene::RemoveArea(child);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_TRUE(parent->GetChildren().empty());
    // The child has no parent by now, so this call and the null one after it check that there
    // being nothing to remove is accepted quietly.
    CardListScene::RemoveArea(child);
    CardListScene::RemoveArea(nullptr);
}

} // namespace
