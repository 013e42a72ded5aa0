// The card row's fixed rules and its rules-side image.
#include <gtest/gtest.h>

#include "VURNCardRow.h"
#include "VURNCardsTestWorld.h"

using Brask::Ptr;
using VURN::CardRow;
using VURN::CardRowImage;

namespace {

// Checks the card row at two levels: static rules that need no row object, and a live row with the
// civil-card image it publishes. The fixture holds two definitions that cards are built from, and
// its helper lays out rows with chosen holes. Cards go in by slot index and the image is then read
// back, which shows which row operations refresh it and which leave that to the caller. The image
// is also tested by itself, as a container that can be copied.
TEST(CardRowRulesTest, SlotCostsAndDiscards) {
    struct Case {
        int index, cost;
    } costs[] = {{0, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}};
    for (const Case& c : costs)
        EXPECT_EQ(CardRow::GetSlotCostbyIndex(c.index), c.cost) << c.index;
    struct Players {
        int players, discarded;
    } discards[] = {{1, 3}, {2, 3}, {3, 2}, {4, 1}};
    for (const Players& p : discards)
        EXPECT_EQ(CardRow::GetNumCardsToDiscard(p.players), p.discarded) << p.players;
    EXPECT_EQ(CardRow::GetSlotCount(), 13);
    EXPECT_EQ(CardRow::GetMaxSlotIndex(), 12);
    for (int index : {-1, 13, -100})
        EXPECT_FALSE(CardRow::validIndex(index)) << index;
    for (int index : {0, 6, 12})
        EXPECT_TRUE(CardRow::validIndex(index)) << index;
}

class CardRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        civil = new VURN::Civil(*VURNTest::YamlTree("{id: FARM_I, type: farm}"));
        other = new VURN::Civil(*VURNTest::YamlTree("{id: MINE_I, type: mine}"));
    }
    // Puts a card in each of the 13 slots whose index is not listed in `empty`. All the cards
    // share one definition, because the refill count depends on occupancy alone.
    void fill(CardRow& row, std::initializer_list<int> empty) {
        for (int i = 0; i < 13; ++i) {
            if (std::find(empty.begin(), empty.end(), i) == empty.end())
                row.PutCardToSlotByIndex(new VURN::CivilCard(civil.get()), i);
        }
    }
    Ptr<VURN::Civil> civil, other;
};

TEST_F(CardRowTest, CardsToBeRefilled) {
    struct Case {
        int players;
        std::initializer_list<int> empty;
        int expected;
    } cases[] = {
        {2, {}, 3},        {2, {5, 7}, 5},     {4, {}, 1},  {3, {0, 1}, 2}, {3, {2, 12}, 4},
        {1, {}, 3},        {4, {0, 1, 2}, 3},  {5, {}, 0},  {6, {0}, 1},
    };
    // The expected count is the union of the leading slots discarded for that player count and the
    // slots already empty. Two players discard slots 0 to 2, so holes at 5 and 7 give 3 + 2 = 5.
    // Three players discard slots 0 and 1, so holes at exactly those places still give 2, not 4.
    // Above four players nothing is discarded and just the holes count.
    for (const Case& c : cases) {
        CardRow row;
        fill(row, c.empty);
        EXPECT_EQ(row.CountCardsToBeRefilled(c.players), c.expected) << c.players << " players";
    }
}

TEST_F(CardRowTest, ImageFollowsTheRow) {
    CardRow row;
    Ptr<VURN::CivilCard> card(new VURN::CivilCard(civil.get()));
    row.PutCardToSlotByIndex(card, 3);
    EXPECT_EQ(row.GetCardRowImage()->GetCivil(3), civil.get());
    EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSInCardRow);
    // An occupied slot is not overwritten.
    row.PutCardToSlotByIndex(new VURN::CivilCard(other.get()), 3);
    EXPECT_EQ(row.GetCardBySlotIndex(3), card);
    // Index 13 is one past the last slot and must give null, not a read beyond the row.
    EXPECT_EQ(row.GetCardBySlotIndex(13), nullptr);
    EXPECT_EQ(row.GetNumOfEmptySlots(), 12);
    row.RemoveCardFromSlot(card);
    EXPECT_EQ(row.GetCardRowImage()->GetCivil(3), civil.get()) << "rebuilt by the caller";
    row.UpdateCardRowImage();
    EXPECT_EQ(row.GetCardRowImage()->GetCivil(3), nullptr);
    EXPECT_EQ(row.GetNumOfEmptySlots(), 13);
}

TEST_F(CardRowTest, ImageTakePutAndValueCopies) {
    Ptr<CardRowImage> image(new CardRowImage());
    EXPECT_EQ(image->GetSlotCount(), 13);
    EXPECT_EQ(image->TakeCivil(0), nullptr);
    EXPECT_EQ(image->GetCivil(0), nullptr);
    image->PutCivil(3, civil.get());
    image->PutCivil(12, other.get());
    // The copy has slots of its own: taking from the source or clearing a slot of the copy must
    // not show in the other one.
    Ptr<CardRowImage> copy(new CardRowImage(image));
    EXPECT_EQ(image->TakeCivil(3), civil.get());
    EXPECT_EQ(image->GetCivil(3), nullptr);
    EXPECT_EQ(copy->GetCivil(3), civil.get());
    copy->PutCivil(12, nullptr);
    EXPECT_EQ(image->GetCivil(12), other.get());
    image->ClearCivils();
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(image->GetCivil(i), nullptr);
    Ptr<CardRowImage> fromNothing(new CardRowImage(Ptr<CardRowImage>()));
    EXPECT_EQ(fromNothing->GetCivil(0), nullptr);
}

} // namespace
