// Player hands: scale, spacing and placement of the cards in every display
// and align type, emphasis, and the list operations.
#include "ComponentFixture.h"
#include "QORCardDeck.h"
#include "QORPlayerHand.h"

#include <cmath>
#include <vector>

using Brask::Ptr;
using QOR::Card;
using QOR::PlayerHand;

namespace {

// Lays out hands of 100 x 150 cards in a 1000 x 300 area and compares positions, scales and angles
// with numbers worked out by hand. HandOf builds and fills a hand, and Xs reads back the card
// positions in hand order. The expected numbers share one set of rules: the height gives the
// scale, too many cards for the width shrink it, and neighbours stand 0.9 of a card width apart
// while that fits. The later tests change a hand through its list operations and check order,
// parents and scale afterwards.
class Hands : public ComponentTest::Fixture {
protected:
    static Ptr<Card> NewCard(float w = 100, float h = 150) {
        Ptr<Card> card(new Card());
        card->SetSize(w, h);
        return card;
    }
    // Cards go in with time 0, so the hand has its final layout on return and a test need not run
    // frames first.
    static Ptr<PlayerHand> HandOf(int n, float w, float h, PlayerHand::HandDisplayType display,
                                  PlayerHand::HandAlignType align) {
        Ptr<PlayerHand> hand(new PlayerHand(display, align));
        hand->SetSize(w, h);
        for (int i = 0; i < n; ++i)
            hand->AddCard(NewCard(), 0);
        return hand;
    }
    // Reads the target positions; while a card is moving, its animValues lag behind these.
    static std::vector<float> Xs(const PlayerHand& hand) {
        std::vector<float> xs;
        for (const auto& card : hand.GetCards())
            xs.push_back(card->GetX());
        return xs;
    }
};

TEST_F(Hands, ARowFitsItsCardsAndSpacesThemByTheGaps) {
    // first is the x of the leftmost card's middle, step the distance between neighbours.
    struct Case {
        int count;
        float scale, first, step;
    };
    // Five cards: scale 300 / 150 = 2, card width 200, span 0.9 x 200 x 4 = 720, first card at
    // (1000 - 720) / 2 = 140. Twelve cards: a share of 1000 / 12 = 83.33 must cover half a card,
    // so the width is 166.67. Full gaps would span 1650, more than the room of 833.33, which is
    // therefore split into 11 steps.
    const Case cases[] = {
        {5, 2.0f, 140, 180},                          // room to spare: B = 720 < R = 800
        {12, 1000.0f / 12 / 0.5f / 100, 83.333f, 833.333f / 11}, // shrunk; the span takes the whole room
    };
    for (const Case& c : cases) {
        Ptr<PlayerHand> hand = HandOf(c.count, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_CENTER);
        const std::vector<float> xs = Xs(*hand);
        for (int i = 0; i < c.count; ++i) {
            const Card& card = *hand->GetCardOnIndex(i);
            EXPECT_NEAR(c.first + i * c.step, xs[size_t(i)], 1e-2f) << c.count << " cards, card " << i;
            EXPECT_NEAR(150, card.GetY(), 1e-4f);
            EXPECT_NEAR(c.scale, card.GetScaleX(), 1e-4f);
            EXPECT_EQ(0.5f, card.GetPivot().y);
        }
        // The row is centred, so the last card mirrors the first: 140 + 4 x 180 = 860 = 1000 -
        // 140.
        EXPECT_NEAR(1000 - c.first, xs.back(), 1e-2f);
    }
}

TEST_F(Hands, OneCardSitsByTheAlignmentAtTheBaseScale) {
    // At scale 2 the card is 200 wide, so its middle stands 100 from the edge it is aligned to.
    const std::pair<PlayerHand::HandAlignType, float> cases[] = {
        {PlayerHand::ALIGN_LEFT, 100},
        {PlayerHand::ALIGN_RIGHT, 900},
        {PlayerHand::ALIGN_CENTER, 500},
    };
    for (const auto& [align, x] : cases) {
        Ptr<PlayerHand> hand = HandOf(1, 1000, 300, PlayerHand::ROW, align);
        // Gaps lie between neighbours; with a single card even large ones must leave position and
        // scale alone.
        hand->SetGaps(3, 3);
        hand->ArrangeCards(0);
        EXPECT_FLOAT_EQ(x, hand->GetCardOnIndex(0)->GetX()) << "align " << align;
        EXPECT_FLOAT_EQ(150, hand->GetCardOnIndex(0)->GetY());
        EXPECT_FLOAT_EQ(2, hand->GetCardOnIndex(0)->GetScaleX());
    }
}

TEST_F(Hands, FansAndSlopesRaiseTheCardsAlongTheSpread) {
    // A 1000 x 300 hand of three cards: fanH = 60, base line N = 120, the
    // base scale (300 - 60) / 150 = 1.6; spread factor F = B / R.
    const float cardW = 160, B = 0.9f * cardW * 2, R = 1000 - cardW, F = B / R;
    // M is the place of a card along the spread, from 0 to 1 and centred on 0.5. Here B = 288, R =
    // 840 and F = 0.343, which gives 0.329, 0.5 and 0.671.
    const float M[3] = {(1 - F) / 2, 0.5f, F + (1 - F) / 2};
    for (PlayerHand::HandDisplayType display :
         {PlayerHand::FAN_TILTED, PlayerHand::FAN, PlayerHand::RISING, PlayerHand::FALLING}) {
        Ptr<PlayerHand> hand = HandOf(3, 1000, 300, display, PlayerHand::ALIGN_CENTER);
        // A rotation other than zero shows which displays keep it: FAN_TILTED replaces it with its
        // own angle, the other three pass it on.
        hand->SetCardRotation(0.25f);
        hand->ArrangeCards(0);
        for (int i = 0; i < 3; ++i) {
            const Card& card = *hand->GetCardOnIndex(i);
            float y = 0, angle = 0.25f;
            switch (display) {
            case PlayerHand::FAN_TILTED:
                // The tilt runs over 30 degrees around upright: M = 0.329 gives about 5.1 degrees,
                // the middle card 0, the last about -5.1.
                angle = (1 - M[i]) * 3.1415927f / 6 - 3.1415927f / 12;
                [[fallthrough]];
            // The sine is -1 at M = 0.5, so the middle card lies on the base line at 120 and the
            // outer two at about 128.5.
            case PlayerHand::FAN: y = (std::sin(-3.1415927f * M[i]) + 1) * 60 + 120; break;
            // The slopes are linear in M: RISING gives about 139.7, 150 and 160.3, and FALLING the
            // same values in reverse.
            case PlayerHand::RISING: y = 60 * M[i] + 120; break;
            default: y = 60 * (1 - M[i]) + 120; break;
            }
            EXPECT_NEAR(y, card.GetY(), 1e-3f) << "display " << display << " card " << i;
            EXPECT_NEAR(angle, card.GetAngle(), 1e-5f) << "display " << display << " card " << i;
            EXPECT_NEAR(1.6f, card.GetScaleX(), 1e-5f);
        }
    }
}

TEST_F(Hands, ATurnedHandSwapsTheCardFootprint) {
    Ptr<PlayerHand> hand = HandOf(2, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_LEFT);
    EXPECT_FLOAT_EQ(2.0f, hand->GetCardOnIndex(0)->GetScaleX()) << "upright: 300 / 150";
    // The new direction lays the cards out at once; no ArrangeCards call is needed before the
    // scale is read.
    hand->SetTapDirection(1);
    EXPECT_FLOAT_EQ(3.0f, hand->GetCardOnIndex(0)->GetScaleX()) << "300 / 100: the card lies 150 x 100";
    EXPECT_FLOAT_EQ(225.0f, hand->GetCardOnIndex(0)->GetX()) << "half of 150 x 3 from the left";
    hand->SetTapped();
    EXPECT_EQ(-1, hand->GetTapDirection());
}

TEST_F(Hands, AnEmphasisedCardGrowsAndTakesExtraRoom) {
    Ptr<PlayerHand> hand = HandOf(3, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_CENTER);
    const std::vector<float> before = Xs(*hand);
    hand->EmphasizeCard(hand->GetCardOnIndex(1));
    EXPECT_EQ(1, hand->GetEmphasizedIndex());
    // The factor 1.2 applies on top of the row's scale of 2, and the neighbours keep theirs.
    EXPECT_FLOAT_EQ(2 * 1.2f, hand->GetCardOnIndex(1)->GetScaleX());
    EXPECT_FLOAT_EQ(2, hand->GetCardOnIndex(0)->GetScaleX());
    const std::vector<float> after = Xs(*hand);
    EXPECT_GT(after[1] - after[0], before[1] - before[0]) << "room opens beside the emphasised card";
    hand->EmphasizeCard(NewCard());
    EXPECT_EQ(-1, hand->GetEmphasizedIndex()) << "a card not in the hand clears the emphasis";
    // Exact equality is meant: without emphasis the layout must come back to the very same
    // positions.
    EXPECT_EQ(before, Xs(*hand));
}

TEST_F(Hands, InsertingByIndexKeepsChildrenInHandOrder) {
    Ptr<PlayerHand> hand = HandOf(2, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_CENTER);
    Ptr<Card> first = NewCard(), last = NewCard(), beyond = NewCard();
    // Index 2 equals the count, which is still a valid place and appends. After both insertions
    // the hand holds four cards, so 5 and -1 lie outside 0 to 4.
    hand->AddCardOnIndex(last, 2);
    hand->AddCardOnIndex(first, 0);
    hand->AddCardOnIndex(beyond, 5);
    hand->AddCardOnIndex(beyond, -1);
    ASSERT_EQ(4, hand->GetHandSize()) << "an index beyond the count does nothing";
    EXPECT_EQ(0, hand->GetCardIndex(first));
    EXPECT_EQ(3, hand->GetCardIndex(last));
    // A refused card must not be left attached to the hand as a child.
    EXPECT_EQ(nullptr, beyond->GetParent());
    // The hand keeps its cards both in its own list and as children, and an insertion has to put
    // the card at the same index in both.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(hand->GetCardOnIndex(i).get(), hand->GetChildren()[size_t(i)].get());
}

TEST_F(Hands, CardsTakeTheHandsFacingUnlessItKeepsTheirs) {
    Ptr<PlayerHand> hand(new PlayerHand());
    hand->SetCardsFacing(Card::FACE_OWNER);
    Ptr<Card> given = NewCard();
    hand->AddCard(given, 0);
    EXPECT_EQ(Card::FACE_OWNER, given->GetFacing());
    hand->SetKeepCardFacing(true);
    Ptr<Card> kept = NewCard();
    // The facing differs from the hand's FACE_OWNER, so an overwrite would show.
    kept->SetFacing(Card::FACE_DOWN);
    hand->AddCard(kept, 0);
    EXPECT_EQ(Card::FACE_DOWN, kept->GetFacing());
}

TEST_F(Hands, RemovingDetachesAndResetsTheScaleEvenOfAStranger) {
    Ptr<PlayerHand> hand = HandOf(3, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_CENTER);
    Ptr<QOR::Component> elsewhere(new QOR::Component());
    Ptr<Card> stranger = NewCard();
    stranger->SetScaleXY(3, 3);
    // The card gets a parent other than the hand, so the removal below has something to detach it
    // from.
    elsewhere->Add(Ptr<QOR::Component>(stranger.get()));
    hand->RemoveCardFromHand(stranger);
    EXPECT_EQ(nullptr, stranger->GetParent());
    EXPECT_EQ(1, stranger->GetScaleX());
    EXPECT_EQ(3, hand->GetHandSize());
    // Unlike RemoveCardFromHand, TakeCard answers null for a card the hand does not hold.
    EXPECT_EQ(nullptr, hand->TakeCard(stranger).get());

    Ptr<Card> taken = hand->TakeCardOnIndex(0);
    ASSERT_NE(nullptr, taken.get());
    EXPECT_EQ(nullptr, taken->GetParent());
    EXPECT_EQ(nullptr, hand->TakeCardOnIndex(7).get());

    Ptr<QOR::CardDeck> discard(new QOR::CardDeck());
    // Three cards less the one taken above leaves two, and the discard moves one of them to the
    // deck.
    hand->DiscardCard(hand->GetCardOnIndex(0), discard);
    EXPECT_EQ(1, discard->GetDeckSize());
    EXPECT_EQ(1, hand->GetHandSize());
}

TEST_F(Hands, AnAnimatedLayoutMovesTheCardsOverTheGivenTime) {
    Ptr<PlayerHand> hand = HandOf(2, 1000, 300, PlayerHand::ROW, PlayerHand::ALIGN_CENTER);
    Ptr<QOR::Component> root(new QOR::Component());
    root->Add(Ptr<QOR::Component>(hand.get()));
    // A first frame with no time passed brings the animated values to the layout before the start
    // position is read.
    Frame(root, 0);
    const float from = hand->GetCardOnIndex(0)->animValues.Get(QOR::Component::X);
    hand->AddCard(NewCard(), 0.5f);
    // The target changes as soon as the card is added: a third card widens the span from 180 to
    // 360, so the first card goes from 410 to 320.
    const float to = hand->GetCardOnIndex(0)->GetX();
    ASSERT_NE(from, to);
    // Half of the 0.5 seconds has passed. The checks ask for a distance from both ends and not for
    // an exact value, so they hold for different easing curves.
    Frame(root, 250);
    const float halfway = hand->GetCardOnIndex(0)->animValues.Get(QOR::Component::X);
    EXPECT_GT(std::fabs(halfway - from), 1.0f);
    EXPECT_GT(std::fabs(to - halfway), 1.0f);
    // The frames now add up to 550, past the 500 of the move, so the card must rest on its target.
    Frame(root, 300);
    EXPECT_NEAR(to, hand->GetCardOnIndex(0)->animValues.Get(QOR::Component::X), 1e-3f);
}

} // namespace
