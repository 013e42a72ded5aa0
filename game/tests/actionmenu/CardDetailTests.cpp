// The card detail area: browsing a hand, swipes, and the copy's tokens.
#include "MenuWorld.h"

#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "QORTokenBank.h"
#include "VURNButton.h"
#include "VURNCardRow.h"
#include "VURNLabel.h"

#include <cmath>

namespace {

using MenuTest::MenuWorld;

// Seven copies of the same card, so a place in the hand can only be told by the card object, not
// by its identifier.
struct DetailWorld : MenuWorld {
    DetailWorld() {
        for (int i = 0; i < 7; ++i)
            hand.push_back(InHand(0, "PHILOSOPHY"));
    }
    VURN::CardDetailArea& Area() { return *scene->GetCardDetailArea(); }
    // Position i here is hand index i. The tests compare the area's raw card pointers with these
    // entries.
    std::vector<Brask::Ptr<VURN::CivilCard>> hand;
};

// The badge counts from one while the index counts from zero: index 2 of seven cards reads "3/7".
// At either end of the hand the arrow that would lead outside it is hidden, but the badge stays.
TEST(CardDetail, BadgeAndButtonsFollowThePlaceInTheHand) {
    DetailWorld world;
    VURN::CardDetailArea& area = world.Area();
    struct Case {
        int index;
        const char* badge;
        bool prev, next;
    } cases[] = {{2, "3/7", true, true}, {0, "1/7", false, true}, {6, "7/7", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        area.Show(world.hand[size_t(c.index)].get(), false, nullptr);
        EXPECT_EQ(area.GetCardIndex(), c.index);
        EXPECT_STREQ(area.GetPositionLabel()->GetText(), c.badge);
        EXPECT_EQ(area.GetPrevButton()->IsVisible(), c.prev);
        EXPECT_EQ(area.GetNextButton()->IsVisible(), c.next);
        EXPECT_TRUE(area.GetPositionBadge()->IsVisible());
        // One area serves all three cases, so each case hides it again before the next Show.
        area.Hide(false);
    }
}

// Each swipe starts from hand index 2. Moving left goes to the next card and moving right to the
// previous one, with different limits: -57 browses and -56 does not, 81 browses and 80 does not.
// The pair -70, 80 is long enough sideways but goes further vertically, so the card stays.
TEST(CardDetail, SwipesBrowseOnlyWhenMostlySidewaysAndFarEnough) {
    struct Case {
        float dx, dy;
        int expected;
    } cases[] = {{-57, 10, 3}, {-56, 10, 2}, {-70, 80, 2}, {81, 0, 1}, {80, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // A fresh world for each swipe, so that one case's browsing cannot shift the next one's
        // starting card.
        DetailWorld world;
        VURN::CardDetailArea& area = world.Area();
        area.Show(world.hand[2].get(), false, nullptr);
        Brask::SwipeGestureEvent swipe;
        swipe.startX = 500;
        swipe.startY = 500;
        swipe.endX = 500 + c.dx;
        swipe.endY = 500 + c.dy;
        // The area reports the swipe as handled even when it is too short or too steep to change
        // the card.
        EXPECT_TRUE(area.ProcessGesture(Brask::Ptr<QOR::Component>(&area), &swipe));
        EXPECT_EQ(area.GetCard(), world.hand[size_t(c.expected)].get());
        area.Hide(false);
    }
}

TEST(CardDetail, TapOnTheAreaClosesAndRestoresTheSourceCard) {
    DetailWorld world;
    // A state of the game on the board, which hands the tap to the area.
    world.session->SetState(Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(world.scene.get())), false);
    VURN::CardDetailArea& area = world.Area();
    VURN::CivilCard& source = *world.hand[0];
    area.Show(&source, false, nullptr);
    // The source card is dimmed to half brightness while its enlarged copy is shown; 255 after the
    // tap is full colour again.
    EXPECT_EQ(source.GetColor().r, 128);
    // The menu has to exist before the tap, or the null check at the end would prove nothing.
    ASSERT_TRUE(area.GetActionMenu());
    Brask::TapGestureEvent tap;
    // The tap goes in through the scene, not straight to the area, so the state's routing is
    // tested as well. No frame is stepped afterwards: the closing must be complete when this call
    // returns.
    EXPECT_TRUE(world.scene->ProcessGesture(&area, &tap));
    EXPECT_FALSE(area.IsShown());
    EXPECT_EQ(source.GetColor().r, 255);
    EXPECT_EQ(area.GetActionMenu(), nullptr);
}

TEST(CardDetail, CopyFollowsTheWorkersAndReturnsTokensToThePool) {
    MenuWorld world;
    VURN::CardDetailArea& area = *world.scene->GetCardDetailArea();
    QOR::TokenBank& pool = *world.scene->GetYellowTokenPool();
    // Enough tokens for the three the copy will draw.
    for (int i = 0; i < 5; ++i)
        pool.PutToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.Civil("PHILOSOPHY"))));
    card->SetStatus(VURN::MyCard::CSInPlay);
    // These tokens are newly made and not drawn from the pool, so the pool's count changes only
    // through the copy.
    for (int i = 0; i < 3; ++i)
        card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    // The baseline is read after the setup and before Show, since Show already draws the copy's
    // tokens.
    const int pooled = pool.GetTokenCount();
    area.Show(card.get(), false, nullptr);
    ASSERT_TRUE(area.GetEnlargedCard());
    EXPECT_EQ(area.GetEnlargedCard()->GetYellowTokensCount(), 3);
    EXPECT_EQ(pool.GetTokenCount(), pooled - 3);
    // The removed token is not put into the pool here. The rise from three missing tokens to two
    // therefore comes from the copy giving one back when SetGenericUI refreshes it.
    card->TakeYellowToken();
    area.SetGenericUI();
    EXPECT_EQ(area.GetEnlargedCard()->GetYellowTokensCount(), 2);
    EXPECT_EQ(pool.GetTokenCount(), pooled - 2);
    area.Hide(false);
    // Hiding returns the copy's last two tokens, so opening and closing the area leaves the pool
    // as it was.
    EXPECT_EQ(pool.GetTokenCount(), pooled);
}

TEST(CardDetail, EmptyPoolStopsTheFillWithoutNullTokens) {
    MenuWorld world;
    VURN::CardDetailArea& area = *world.scene->GetCardDetailArea();
    QOR::TokenBank& pool = *world.scene->GetYellowTokenPool();
    // The scene's pools refill themselves; a bounded one can run dry.
    pool.SetInfinite(false);
    // The count is read once, before the loop, so exactly that many tokens are taken and the pool
    // ends at zero.
    for (int n = pool.GetTokenCount(); n > 0; --n)
        pool.TakeToken();
    Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.Civil("PHILOSOPHY"))));
    card->SetStatus(VURN::MyCard::CSInPlay);
    card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    area.Show(card.get(), false, nullptr);
    // The card has one worker, but the copy stays at zero: a failed draw must not be counted as a
    // token.
    EXPECT_EQ(area.GetEnlargedCard()->GetYellowTokensCount(), 0);
    area.Hide(false);
}

// The copy, its action menu and the browsing controls follow the game's
// interface scale, which falls back to 0.7 on a canvas lower than 0.89 of
// the reference; the board's own, larger scale is for the table only.
TEST(CardDetail, TheCopyMenuAndBrowsingFollowTheGamesInterfaceScale) {
    // The second row's copy scale works out at about 1.506: the copy shrinks by the square root of
    // 0.7, the controls by the full 0.7.
    struct Case {
        SceneTest::Surface surface;
        float copy, controls;
    } cases[] = {
        {{2048, 1536}, 2.4f, 1.0f},
        {{2560, 1440}, 0.75f * 2.4f * std::sqrt(0.7f), 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface.width << "x" << c.surface.height);
        MenuWorld world(nullptr, 2, c.surface);
        Brask::Ptr<VURN::CivilCard> first = world.InHand(0, "PHILOSOPHY");
        world.InHand(0, "PHILOSOPHY");
        VURN::CardDetailArea& area = *world.scene->GetCardDetailArea();
        area.Show(first.get(), false, nullptr);
        ASSERT_TRUE(area.GetEnlargedCard());
        EXPECT_NEAR(area.GetEnlargedCard()->GetScaleX(), c.copy, 1e-4f);
        // The casts give the braced list one common element type, which the loop needs. The
        // previous button is hidden for the first card, yet its scale is still checked.
        for (QOR::Component* control : {static_cast<QOR::Component*>(area.GetPrevButton()),
                                        static_cast<QOR::Component*>(area.GetNextButton()),
                                        static_cast<QOR::Component*>(area.GetPositionBadge())})
            EXPECT_NEAR(control->GetScaleX(), c.controls, 1e-4f);
        ASSERT_TRUE(area.GetActionMenu());
        EXPECT_NEAR(area.GetActionMenu()->GetScaleX(), c.controls, 1e-4f);
        area.Hide(false);
    }
}

// A card marked as lying in the card row that the row does not hold: the
// previous card is none, the next one the row's first card.
TEST(CardDetail, ACardTheRowDoesNotHoldHasTheRowsFirstCardNext) {
    MenuWorld world;
    VURN::CardRow& row = *world.scene->GetCardRow();
    // Every slot is emptied first, so the card put into slot 2 is the row's only card. Slots 0 and
    // 1 stay empty, and the search for the first card has to pass over them.
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        row.RemoveCardFromSlot(row.GetCardBySlotIndex(slot));
    Brask::Ptr<VURN::CivilCard> inRow(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.Civil("PHILOSOPHY"))));
    inRow->SetStatus(VURN::MyCard::CSInCardRow);
    row.PutCardToSlotByIndex(inRow, 2);
    // The stray has the same identifier as the card in the row, so the -1 below shows that the
    // lookup goes by object.
    Brask::Ptr<VURN::CivilCard> stray(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.Civil("PHILOSOPHY"))));
    stray->SetStatus(VURN::MyCard::CSInCardRow);
    VURN::CardDetailArea& area = *world.scene->GetCardDetailArea();
    area.Show(stray.get(), false, nullptr);
    EXPECT_EQ(area.GetCardIndex(), -1);
    EXPECT_EQ(area.GetPrevCard(), nullptr);
    EXPECT_EQ(area.GetNextCard(), inRow.get());
    area.Hide(false);
}

} // namespace
