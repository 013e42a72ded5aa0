// The card base: where a card is, the tokens lying on it, the discard check
// mark and the tooltip's effect line.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "SceneWorld.h"
#include "VURNButton.h"
#include "VURNMyCard.h"

using Brask::Ptr;
using VURN::MyCard;

namespace {

Ptr<QOR::Token> NewToken() { return Ptr<QOR::Token>(new QOR::Token()); }

// No SceneWorld here: placing, counting and colouring tokens works on a card that belongs to no
// scene. The check mark tests further down need one.
class MyCardTest : public ::testing::Test {
protected:
    MyCardTest() : card(new MyCard()) {}
    Ptr<MyCard> card;
};

TEST_F(MyCardTest, NewCardIsUnplacedAndBare) {
    // The raw number is compared on purpose, next to the named status below, so that renumbering
    // the enum fails here.
    EXPECT_EQ(card->GetStatus(), 5);
    EXPECT_TRUE(card->HasStatus(MyCard::CSNone));
    EXPECT_EQ(card->GetBlueTokensCount(), 0);
    EXPECT_EQ(card->GetYellowTokensCount(), 0);
    // An empty card answers null for its last token, so callers have to test the result.
    EXPECT_EQ(card->GetLastBlueToken(), nullptr);
    EXPECT_EQ(card->GetLastYellowToken(), nullptr);
    EXPECT_STREQ(card->GetIDString().c_str(), "");
    EXPECT_STREQ(card->GetFrontPath().c_str(), "");
    EXPECT_STREQ(card->GetIdentifier().c_str(), "NO_IDENT");
    EXPECT_FALSE(card->IsMarkedToDiscard());
    EXPECT_EQ(card->GetCheckMark(), nullptr);
    // Is() answers to the card's own class name and to that of its base, QOR::Card.
    EXPECT_TRUE(card->Is(MyCard::ClassName()));
    EXPECT_TRUE(card->Is(QOR::Card::CLASS_NAME));
    // The status numbers travel in saved events.
    const std::pair<MyCard::CardStatus, int> numbers[] = {
        {MyCard::CSInHand, 0}, {MyCard::CSInCardRow, 1},    {MyCard::CSInPlay, 2},       {MyCard::CSInDeck, 4},
        {MyCard::CSNone, 5},   {MyCard::CSInOverview, 6}, {MyCard::CSReminderCard, 8}, {MyCard::CSRemoved, 9}};
    // HasStatus is an exact comparison: of the eight statuses it is true for CSInPlay, number 2,
    // and false for the rest.
    for (const auto& [status, number] : numbers) {
        card->SetStatus(status);
        EXPECT_EQ(int(card->GetStatus()), number);
        EXPECT_EQ(card->HasStatus(MyCard::CSInPlay), number == 2);
    }
}

// A token's index gives its place: column index % 7, 30 apart from x 50, and row index / 7, 25
// apart. Yellow rows start at y 170, blue ones at 220. Yellow 13 is in column 6 of row 1, so x is
// 50 + 6 * 30 = 230 and y is 170 + 25 = 195.
TEST_F(MyCardTest, TokensLieSevenToARow) {
    for (int i = 0; i < 15; ++i)
        card->PutYellowToken(NewToken());
    for (int i = 0; i < 8; ++i)
        card->PutBlueToken(NewToken());
    struct Place {
        bool yellow;
        int index;
        float x, y;
    };
    const Place places[] = {{true, 0, 50, 170},  {true, 6, 230, 170},  {true, 7, 50, 195},   {true, 13, 230, 195},
                            {true, 14, 50, 220}, {false, 0, 50, 220}, {false, 6, 230, 220}, {false, 7, 50, 245}};
    for (const Place& place : places) {
        const QOR::Token& token = *(place.yellow ? card->GetYellowTokens() : card->GetBlueTokens())[size_t(place.index)];
        SCOPED_TRACE(testing::Message() << (place.yellow ? "yellow " : "blue ") << place.index);
        EXPECT_FLOAT_EQ(token.GetX(), place.x);
        EXPECT_FLOAT_EQ(token.GetY(), place.y);
        EXPECT_FLOAT_EQ(token.GetWidth(), 40);
        // The pivot lies halfway across, so the x checked above is the token's middle and not its
        // left edge.
        EXPECT_FLOAT_EQ(token.GetPivot().x, 0.5f);
        EXPECT_EQ(token.GetParent(), card.get());
        EXPECT_EQ(token.drawLayer, QOR::Component::LAYER_INHERIT);
    }
}

TEST_F(MyCardTest, TakenTokenLeavesItsPlaceToTheNextPut) {
    // Taking from an empty card gives null and does no harm.
    EXPECT_EQ(card->TakeYellowToken(), nullptr);
    EXPECT_EQ(card->RemoveYellowTokenFromVector(), nullptr);
    EXPECT_EQ(card->RemoveBlueTokenFromVector(), nullptr);
    Ptr<QOR::Token> first = NewToken(), second = NewToken(), third = NewToken();
    card->PutYellowToken(first);
    card->PutYellowToken(second);
    card->PutYellowToken(third);
    EXPECT_EQ(card->GetLastYellowToken(), third);
    // Tokens leave in reverse order of arrival: the third one put is the first one taken.
    Ptr<QOR::Token> taken = card->TakeYellowToken();
    EXPECT_EQ(taken, third);
    // The caller moves the taken token; until then it stays on the card.
    EXPECT_EQ(taken->GetParent(), card.get());
    EXPECT_EQ(card->GetYellowTokensCount(), 2);
    // The tokens left behind do not move; the second stays at 50 + 30 = 80.
    EXPECT_FLOAT_EQ(second->GetX(), 80);

    Ptr<QOR::Token> next = NewToken();
    card->PutYellowToken(next);
    // With two tokens left the new one gets index 2, the place of the taken one: 50 + 2 * 30 =
    // 110.
    EXPECT_FLOAT_EQ(next->GetX(), 110);
    EXPECT_FLOAT_EQ(next->GetY(), 170);
    EXPECT_EQ(card->RemoveYellowTokenFromVector(), next);
}

TEST_F(MyCardTest, TokenAlphaIsCutToAByte) {
    card->PutBlueToken(NewToken());
    card->PutYellowToken(NewToken());
    const std::pair<float, int> cases[] = {{1.2f, 255}, {1.0f, 255}, {-0.5f, 0}, {0.0f, 0}, {0.5f, 127}};
    for (const auto& [a, alpha] : cases) {
        card->SetBlueTokensAlphaF(a);
        EXPECT_EQ(card->GetBlueTokens()[0]->GetColor().a, alpha) << a;
    }
    // The two colours are set apart from each other: the blue alpha, last 127, has not touched the
    // yellow token, and hiding yellow leaves blue visible.
    EXPECT_EQ(card->GetYellowTokens()[0]->GetColor().a, 255);
    card->SetYellowTokensVisible(false);
    EXPECT_FALSE(card->GetYellowTokens()[0]->IsVisible());
    EXPECT_TRUE(card->GetBlueTokens()[0]->IsVisible());
}

TEST(MyCardEffectLine, AppendsOneGreyLineAfterTheText) {
    SceneTest::SceneWorld world;
    // The word before the effect is looked up in the "tooltips" strings, so it has to be set
    // before the first append.
    world.game->GetStringManager("tooltips")->SetText("tooltip_effect", "Effect:");

    Brask::String text;
    MyCard::AppendEffect(text, "+1 culture");
    EXPECT_STREQ(text.c_str(), "<div color='555555'>Effect: +1 culture</div>");
    // The text is extended in place: a second effect gets a div of its own behind the first, and
    // nothing already there is rewritten.
    MyCard::AppendEffect(text, "-2 food");
    EXPECT_STREQ(text.c_str(),
                 "<div color='555555'>Effect: +1 culture</div><div color='555555'>Effect: -2 food</div>");
}

class CheckMarkTest : public ::testing::Test {
protected:
    CheckMarkTest() : card(new MyCard()) {
        card->SetSize(300, 460);
        // The root shares ownership of the card with the fixture, so the card dies only once both
        // have let go of it.
        world.scene->GetRootArea()->Add(Ptr<QOR::Component>(card.get()), 400, 600);
    }
    // Asks at the mark's own position, so the answer depends on whether the mark takes taps and
    // not on where it stands.
    static bool TakesTaps(VURN::Button& mark) {
        return mark.IsAcceptingEvent(Brask::TapGestureEvent_ClassName, mark.GetX(), mark.GetY());
    }

    // Declared before the card, so the fixture's hold on the card is released while the scene
    // still exists.
    SceneTest::SceneWorld world;
    Ptr<MyCard> card;
};

TEST_F(CheckMarkTest, ShowsTheStoredMarkBesideTheCardInTheSceneRoot) {
    // Hiding before any mark was shown must be harmless. The card is then marked while it has no
    // button on screen, so ShowCheckMark has to read the stored flag.
    card->HideCheckMark();
    card->SetMarkedToDiscard(true);
    card->ShowCheckMark();
    VURN::Button* mark = card->GetCheckMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetState(), VURN::Button::Pushed);
    EXPECT_EQ(mark->GetParent(), world.scene->GetRootArea());
    QOR::Area& root = *world.scene->GetRootArea();
    // The mark goes directly before the zoom area among the root's children, so the zoom area
    // stays after it in the order.
    EXPECT_EQ(root.GetChildIndex(mark) + 1, root.GetChildIndex(world.scene->GetZoomArea()));
    // Just right of the card's top edge, where it stood on the card.
    EXPECT_FLOAT_EQ(mark->GetX(), 400 + 300 + 5);
    EXPECT_FLOAT_EQ(mark->GetY(), 600 - 30);
    EXPECT_FLOAT_EQ(mark->GetWidth(), 80);
    EXPECT_EQ(mark->drawLayer, 3);
    EXPECT_EQ(mark->animLayer, 3);
    EXPECT_TRUE(mark->IsVisible());
    EXPECT_TRUE(TakesTaps(*mark)) << "a tap on the mark marks the card";

    // While the mark is on screen, changing the flag updates the button at once, without another
    // show.
    card->SetMarkedToDiscard(false);
    EXPECT_EQ(mark->GetState(), VURN::Button::Normal);
}

TEST_F(CheckMarkTest, HiddenMarkIsKeptForTheNextShow) {
    card->ShowCheckMark();
    // This reference keeps the button alive for the checks while it has no parent.
    Ptr<VURN::Button> mark(card->GetCheckMark());
    card->HideCheckMark();
    // The second hide finds the mark already off the root and must change nothing.
    card->HideCheckMark();
    EXPECT_FALSE(mark->IsVisible());
    EXPECT_EQ(mark->GetParent(), nullptr);
    EXPECT_FALSE(TakesTaps(*mark));

    // Marked while hidden: the next show gives the stored state.
    card->SetMarkedToDiscard(true);
    card->ShowCheckMark();
    // The same button comes back, so a pointer to it stays good over a hide and a show.
    EXPECT_EQ(card->GetCheckMark(), mark.get());
    EXPECT_EQ(mark->GetState(), VURN::Button::Pushed);
    EXPECT_EQ(mark->GetParent(), world.scene->GetRootArea());
}

TEST_F(CheckMarkTest, DestroyedCardTakesItsMarkOffTheScreen) {
    card->ShowCheckMark();
    Ptr<VURN::Button> mark(card->GetCheckMark());
    // The root's hold goes first, so clearing the fixture's pointer destroys the card. The mark is
    // a child of the root and not of the card, so the card itself has to take it down.
    card->RemoveFromParent();
    card = nullptr;
    EXPECT_EQ(mark->GetParent(), nullptr);
}

} // namespace
