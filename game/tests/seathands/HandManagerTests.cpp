// The seat's two hands: how the width is shared by emphasis and card
// counts, what adding, looking up and discarding do, on the tableau's
// headless world with the shipped catalogue.
#include <gtest/gtest.h>

#include "TableauWorld.h"
#include "VURNHandManager.h"
#include "VURNInvisibleDeck.h"

using Brask::Ptr;
using VURN::HandManager;

namespace {

// Every test works on a manager of 1080 by 300 that belongs to the first player of the tableau
// world. Cards come in through Fill or the add calls, and the manager then divides the width left
// beside a gap of 80 between its civil and military hand. The split depends on the emphasis, both
// card counts and the shown width of one card, which is why the share test scales a card and
// arranges again. The remaining tests cover lookups, removal and the way to the scene's discard
// piles.
constexpr float kWidth = 1080; // room between the hands: 1000
constexpr float kHeight = 300;

class HandManagerTest : public ::testing::Test {
protected:
    HandManagerTest() {
        hands = new HandManager();
        // The size comes before Init, so the starting places that the empty-hands test measures
        // are taken from kWidth.
        hands->SetSize(kWidth, kHeight);
        hands->Init(world.players[0].get());
    }

    void Fill(int civil, int military) {
        static const char* const kCivil[] = {"IRRIGATION", "RELIGION", "STAGECRAFT", "PRINTING_PRESS", "COLOSSUS"};
        static const char* const kMilitary[] = {"LEGION", "RAID_1", "FERTILE_TERRITORY_1"};
        // The names repeat after five civil and three military cards, so larger counts give
        // several cards of one kind. Each card is passed on from a temporary handle, and the hand
        // must hold its own reference for the card to outlive the statement.
        for (int i = 0; i < civil; ++i)
            hands->AddCivilCard(world.Card(kCivil[i % 5]).get());
        for (int i = 0; i < military; ++i)
            hands->AddMilitaryCard(world.MilCard(kMilitary[i % 3]).get());
    }

    // The world is declared before the hands, so it is ready when the constructor takes a player
    // from it, and it is destroyed after them.
    TableauTest::TableauWorld world;
    Ptr<HandManager> hands;
};

// In the row notes m is the favoured hand's count, n the other hand's, and A is 0.95 times d. For
// d 120 with 5 and 2 cards A is 114, and 114 · 5 · 2 = 1140 exceeds 1000, so the civil hand gets
// 114 · 5 = 570 and the military hand the remaining 430.
struct ShareCase {
    HandManager::EmphasizeType emphasis;
    int civil, military;
    float d; // shown width of the first civil card
    // The two widths add up to 1000 in every row; the gap between the hands is not part of them.
    float civilWidth, militaryWidth;
};

// L = 1000. With the civil hand favoured and 5 + 2 cards, 1.9 d for the
// military hand leaves the civil rest above 70 %, so the cap decides.
const ShareCase kShares[] = {
    {HandManager::EmphasizeCivil, 5, 2, 100, 700, 300},    // A·m·n <= L, capped
    {HandManager::EmphasizeCivil, 5, 2, 120, 570, 430},    // the favoured hand gets A·m
    {HandManager::EmphasizeMilitary, 5, 2, 80, 380, 620},  // the other hand gets A·n
    {HandManager::EmphasizeMilitary, 5, 2, 250, 525, 475}, // the favoured hand gets A·m
    {HandManager::EmphasizeMilitary, 5, 2, 300, 600, 400}, // the other hand gets 0.4·d·n
    {HandManager::EmphasizeMilitary, 5, 2, 400, 520, 480}, // the favoured hand gets 0.6·d·m
    {HandManager::EmphasizeNone, 3, 1, 100, 700, 300},     // 75 % by counts, capped
    {HandManager::EmphasizeNone, 1, 1, 100, 500, 500},
    {HandManager::EmphasizeNone, 0, 2, 100, 300, 700},     // even an empty hand keeps 30 %
};

TEST_F(HandManagerTest, WidthIsSharedByEmphasisAndCounts) {
    for (const ShareCase& c : kShares) {
        SCOPED_TRACE(::testing::Message() << "emphasis " << c.emphasis << ", d " << c.d);
        // Each row starts with a new manager, because emphasis, cards and the scaled first card
        // would otherwise carry over.
        hands = new HandManager();
        hands->SetSize(kWidth, kHeight);
        hands->Init(world.players[0].get());
        hands->SetEmphasizeType(c.emphasis);
        Fill(c.civil, c.military);
        // The first civil card sets d, and only without civil cards does the first military card
        // take its place. Both are cast to the common base so that the conditional has one type.
        QOR::Card* first = c.civil > 0 ? static_cast<QOR::Card*>(hands->GetCivilCardOnIndex(0))
                                       : static_cast<QOR::Card*>(hands->GetMilitaryCardOnIndex(0));
        const float scale = c.d / first->GetWidth();
        first->SetScaleXY(scale, scale);
        // Fill ran while the card still had its old scale, so the layout has to be asked for again
        // after the change.
        hands->ArrangeHands(false, false);
        EXPECT_NEAR(hands->GetCivilHand()->GetWidth(), c.civilWidth, 0.05f);
        EXPECT_NEAR(hands->GetMilitaryHand()->GetWidth(), c.militaryWidth, 0.05f);
        // The military hand begins where the civil hand ends plus the gap of 80: a civil width of
        // 570 puts it at 650.
        EXPECT_NEAR(hands->GetMilitaryHand()->GetX(), c.civilWidth + 80, 0.05f);
    }
}

TEST_F(HandManagerTest, EmptyHandsAndARepeatedEmphasisMoveNothing) {
    QOR::PlayerHand& civil = *hands->GetCivilHand();
    QOR::PlayerHand& military = *hands->GetMilitaryHand();
    // Before the first layout with cards each hand has a fixed place: 0.45 · 1080 = 486 wide, and
    // the military hand starts at 594.
    EXPECT_FLOAT_EQ(civil.GetWidth(), 0.45f * kWidth);
    EXPECT_FLOAT_EQ(military.GetX(), 0.55f * kWidth);
    hands->ArrangeHands(true, true);
    hands->SetEmphasizeType(HandManager::EmphasizeNone);
    EXPECT_FLOAT_EQ(civil.GetWidth(), 0.45f * kWidth);
    EXPECT_FLOAT_EQ(military.GetX(), 0.55f * kWidth);

    Fill(3, 1);
    const float shared = civil.GetWidth();
    EXPECT_FLOAT_EQ(shared, 700);
    // Setting the emphasis it has lays nothing out again; another one does.
    civil.SetSize(123, civil.GetHeight());
    hands->SetEmphasizeType(HandManager::EmphasizeNone);
    EXPECT_FLOAT_EQ(civil.GetWidth(), 123);
    hands->SetEmphasizeType(HandManager::EmphasizeMilitary);
    EXPECT_NE(civil.GetWidth(), 123);
}

TEST_F(HandManagerTest, DiscardEmphasisTiltsMilitaryCardsUntilItChanges) {
    Fill(2, 2);
    hands->SetEmphasizeType(HandManager::EmphasizeMilitaryTilted);
    for (int i = 0; i < 2; ++i) {
        // The tilt is a tenth of pi, 18 degrees, and civil cards stay upright.
        EXPECT_FLOAT_EQ(hands->GetMilitaryCardOnIndex(i)->GetAngle(), 0.31415927f);
        EXPECT_FLOAT_EQ(hands->GetCivilCardOnIndex(i)->GetAngle(), 0);
    }
    hands->SetEmphasizeType(HandManager::EmphasizeCivil);
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(hands->GetMilitaryCardOnIndex(i)->GetAngle(), 0);
}

TEST_F(HandManagerTest, AddedCardsAreShownSmallInTheirHandAndFoundAgain) {
    Ptr<VURN::CivilCard> civil = world.Card("RELIGION");
    Ptr<VURN::MilitaryCard> military = world.MilCard("LEGION");
    // The card starts hidden, transparent and in play, so each property checked below must have
    // been set by adding it.
    civil->SetVisible(false);
    civil->SetAlpha(0);
    civil->SetStatus(VURN::MyCard::CSInPlay);
    hands->AddCivilCard(civil.get());
    hands->AddMilitaryCard(military.get());
    Ptr<VURN::CivilCard> front = world.Card("IRRIGATION");
    // Inserting at 0 moves the card already there to index 1.
    hands->AddCivilCardOnIndex(front.get(), 0);

    EXPECT_TRUE(civil->IsVisible());
    EXPECT_EQ(civil->GetColor().a, 255);
    EXPECT_EQ(civil->GetStatus(), VURN::MyCard::CSInHand);
    EXPECT_TRUE(civil->IsSmall());
    EXPECT_EQ(civil->GetFacing(), QOR::Card::FACE_UP);
    EXPECT_EQ(military->GetFacing(), QOR::Card::FACE_OWNER);
    EXPECT_EQ(civil->GetParent(), hands->GetCivilHand());
    EXPECT_EQ(military->GetParent(), hands->GetMilitaryHand());

    EXPECT_EQ(hands->GetCivilCardsCount(), 2);
    EXPECT_EQ(hands->GetCardIndex(front.get()), 0);
    EXPECT_EQ(hands->GetCardIndex(civil.get()), 1);
    EXPECT_EQ(hands->GetCardIndex(military.get()), 0);
    // A card is looked up by identity, so a second card of the same civil is not found, while the
    // lookup by civil finds the one in hand.
    EXPECT_EQ(hands->GetCardIndex(world.Card("RELIGION").get()), -1);
    EXPECT_EQ(hands->GetCivilCardByCivil(world.Civ("RELIGION")), civil.get());
    EXPECT_EQ(hands->GetCivilCardByCivil(world.Civ("COLOSSUS")), nullptr);

    // With two civil cards, 2 is the first index past the end. The military loop uses 1 for the
    // same edge, as that hand holds one card.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(hands->GetCivilCardOnIndex(index), nullptr) << index;
        EXPECT_EQ(hands->TakeCivilCardOnIndex(index), nullptr) << index;
    }
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(hands->GetMilitaryCardOnIndex(index), nullptr) << index;
        EXPECT_EQ(hands->TakeMilitaryCardOnIndex(index), nullptr) << index;
    }
    // The failed takes must not have removed anything.
    EXPECT_EQ(hands->GetCivilCardsCount(), 2);

    // Taking hands the card back and detaches it; the test's own handle keeps it alive.
    EXPECT_EQ(hands->TakeCivilCardOnIndex(0), front);
    EXPECT_EQ(front->GetParent(), nullptr);
    hands->RemoveCardFromHand(military.get());
    EXPECT_EQ(hands->GetMilitaryCardsCount(), 0);
    EXPECT_EQ(military->GetParent(), nullptr);
}

TEST_F(HandManagerTest, LookupsBeforeInitFindNothing) {
    Ptr<HandManager> bare(new HandManager());
    EXPECT_EQ(bare->GetCivilCardOnIndex(0), nullptr);
    EXPECT_EQ(bare->GetMilitaryCardOnIndex(0), nullptr);
    EXPECT_EQ(bare->GetCivilCardsCount(), 0);
    EXPECT_EQ(bare->GetCardIndex(world.Card("RELIGION").get()), -1);
}

TEST_F(HandManagerTest, DiscardedCardsLandOnTheirPiles) {
    struct Case {
        const char* card;
        bool special;
        VURN::InvisibleDeck* pile;
    };
    VURN::GameScene& scene = *world.scene;
    // The ordinary route picks the pile by the card's age. The last two rows use the same card, so
    // only the chosen call decides between the age pile and the special one.
    const Case cases[] = {
        {"LEGION", false, scene.GetMilitaryDiscard(1)},
        {"WAR_OVER_TERRITORY", false, scene.GetMilitaryDiscard(2)},
        {"WAR_OVER_CULTURE", false, scene.GetMilitaryDiscard(3)},
        {"WAR_OVER_CULTURE", true, scene.GetSpecialDiscard()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Ptr<VURN::MilitaryCard> card = world.MilCard(c.card);
        hands->AddMilitaryCard(card.get());
        // The size is read anew for each row, so the check holds whatever the pile contained
        // before.
        const int before = c.pile->GetDeckSize();
        if (c.special)
            hands->DiscardMilitaryCardToSpecialDiscard(card.get());
        else
            hands->DiscardMilitaryCard(card.get());
        EXPECT_EQ(hands->GetMilitaryCardsCount(), 0);
        EXPECT_EQ(c.pile->GetDeckSize(), before + 1);
        EXPECT_EQ(c.pile->GetTopCard(), card);
        EXPECT_EQ(card->GetAnimLayer(0), 7);
    }

    Ptr<VURN::CivilCard> civil = world.Card("RELIGION");
    hands->AddCivilCard(civil.get());
    hands->DiscardCivilCard(civil.get());
    EXPECT_EQ(hands->GetCivilCardsCount(), 0);
    EXPECT_EQ(scene.GetCivilDiscard()->GetTopCard(), civil);
}

} // namespace
