// Cards turning over inside animation transactions, and two-sided cards
// showing the side this device's player may see.
#include "ComponentFixture.h"
#include "QORCard.h"

#include <tuple>

using Brask::Ptr;
using QOR::Card;
using QOR::CompositeCard;

namespace {

// Follows a card's facing from the call that changes it to what is shown on screen. A change
// inside a BeginAnimation and CommitAnimation pair, or through FlipAnimated, may start a turn on
// the card's timeline, which Frame then moves on by the given milliseconds; a change outside such
// a pair shows without a turn. Turn and TurnValue read the running animation, while
// GetDisplayedFacing and ANGLEY give its visible effect. With FACE_OWNER the side shown depends on
// whether the owner is this device's player, which Seat decides.
constexpr float kPi = 3.1415927f;

// A player with a fixed answer to IsThisPlayer, so a test can put a card in the hands of this
// device's player or of somebody else.
class Seat : public Brask::Player {
public:
    explicit Seat(bool thisDevice) : thisDevice(thisDevice) {}
    bool IsThisPlayer() const override { return thisDevice; }
    bool thisDevice;
};

class Cards : public ComponentTest::Fixture {
protected:
    // The card joins the tree and gets one frame of zero milliseconds, so its starting side is
    // settled before the test changes anything and no animation time has been used up.
    Ptr<Card> NewCard(Card::Facing facing, Brask::Player* owner) {
        Ptr<Card> card(new Card());
        card->SetSize(100, 150);
        card->SetFacing(facing);
        card->SetOwner(owner);
        root->Add(Ptr<QOR::Component>(card.get()));
        Frame(root, 0);
        return card;
    }
    // Null both when the card has no timeline and when the timeline holds no turn; the tests read
    // either as "not turning".
    static Brask::AnimInstance* Turn(const Card& card) {
        return card.GetAnimTimeline() ? card.GetAnimTimeline()->GetAnimation(Card::ANIM_FACING_HASH) : nullptr;
    }
    // Returns -1 when there is no turn. Running values lie between 0 and pi, so a lower bound such
    // as the 0.1 asserted below also fails if the turn is missing. The cast relies on the facing
    // animation using float frames.
    static float TurnValue(const Card& card) {
        Brask::AnimInstance* turn = Turn(card);
        return turn && turn->getCurrentData() ? static_cast<Brask::AnimFrameFloat*>(turn->getCurrentData())->value
                                              : -1.0f;
    }

    // Cards get plain pointers to these seats. Members are destroyed in reverse order, so root,
    // declared last, lets go of its cards while the seats still exist.
    Seat mine{true};
    Seat theirs{false};
    Ptr<QOR::Component> root{new QOR::Component()};
};

TEST_F(Cards, FlipTurnsEveryFacingTheWayPlayersExpect) {
    // FACE_OWNER flips to FACE_UP even without an owner, and a value outside the named facings
    // comes back unchanged.
    const std::tuple<Card::Facing, Card::Facing> cases[] = {
        {Card::FACE_UP, Card::FACE_DOWN},
        {Card::FACE_DOWN, Card::FACE_UP},
        {Card::FACE_OWNER, Card::FACE_UP},
        {Card::Facing(7), Card::Facing(7)},
    };
    for (const auto& [from, to] : cases) {
        Ptr<Card> card = NewCard(from, nullptr);
        EXPECT_EQ(to, card->Flip()) << "from " << from;
        EXPECT_EQ(to, card->GetFacing());
    }
}

TEST_F(Cards, FlipAnimatedTurnsAboutTheVerticalAxisAndShowsTheOtherSideHalfWay) {
    Ptr<Card> card = NewCard(Card::FACE_DOWN, nullptr);
    // The new facing is returned and stored at once; only the displayed side lags behind until the
    // turn passes its edge.
    EXPECT_EQ(Card::FACE_UP, card->FlipAnimated());
    ASSERT_NE(nullptr, Turn(*card));
    Frame(root, 100);
    EXPECT_EQ(Card::FACE_DOWN, card->GetDisplayedFacing()) << "still edge-on towards the back";
    EXPECT_GT(card->animValues.Get(QOR::Component::ANGLEY), 0.0f);
    // Now 300 ms in. The angle grew towards pi/2 with the back showing, the side changed at the
    // edge, and the angle now falls back to 0 instead of going on to pi.
    Frame(root, 200);
    EXPECT_EQ(Card::FACE_UP, card->GetDisplayedFacing()) << "past the edge the front shows";
    EXPECT_LT(card->animValues.Get(QOR::Component::ANGLEY), kPi / 2);
    Frame(root, 200);
    EXPECT_EQ(Card::FACE_UP, card->GetDisplayedFacing());
    EXPECT_NEAR(0.0f, card->animValues.Get(QOR::Component::ANGLEY), 1e-5f) << "lies flat again";
}

TEST_F(Cards, WhileReplayingWithoutAnimationTheFacingChangesWithoutATurn) {
    Ptr<Card> card = NewCard(Card::FACE_DOWN, nullptr);
    session->SetIsLoading(true);
    ASSERT_EQ(QOR::EventSession::LOADING_REPLAY, session->GetLoadingState());
    card->SetPosition(40, 40);
    EXPECT_EQ(Card::FACE_UP, card->FlipAnimated());
    session->SetIsLoading(false);
    EXPECT_EQ(nullptr, Turn(*card));
    EXPECT_FALSE(card->IsAnimating()) << "no component animation either";
    // No frame has run since the flip, so the new side must show straight away, without waiting
    // for one.
    EXPECT_EQ(Card::FACE_UP, card->GetDisplayedFacing());
}

// A turn depends on the side seen before and after, not on the facing value. Another player's card
// going from FACE_DOWN to FACE_OWNER shows its back both times and stays still; this player's own
// card goes from back to front and turns. Without an owner, FACE_OWNER counts as the back, so
// changing it to FACE_DOWN is no turn either.
TEST_F(Cards, OnlyAChangeOfWhatThisPlayerSeesTurnsTheCard) {
    // (owner, from, to, turns)
    const std::tuple<Brask::Player*, Card::Facing, Card::Facing, bool> cases[] = {
        {&theirs, Card::FACE_DOWN, Card::FACE_OWNER, false},
        {&mine, Card::FACE_DOWN, Card::FACE_OWNER, true},
        {&theirs, Card::FACE_OWNER, Card::FACE_UP, true},
        {&mine, Card::FACE_OWNER, Card::FACE_UP, false},
        {nullptr, Card::FACE_OWNER, Card::FACE_DOWN, false},
    };
    for (const auto& [owner, from, to, turns] : cases) {
        Ptr<Card> card = NewCard(from, owner);
        card->BeginAnimation();
        card->SetFacing(to);
        card->CommitAnimation(Card::ANIM_DURATION, Brask::AnimEaseType(0));
        EXPECT_EQ(turns, Turn(*card) != nullptr) << "from " << from << " to " << to;
    }
}

TEST_F(Cards, ASecondCommitContinuesTheRunningTurn) {
    Ptr<Card> card = NewCard(Card::FACE_DOWN, nullptr);
    card->FlipAnimated();
    Frame(root, 100);
    const float reached = TurnValue(*card);
    ASSERT_GT(reached, 0.1f);
    ASSERT_LT(reached, kPi / 2);

    card->FlipAnimated(); // back to face down: from the running value towards 0
    // A frame of zero milliseconds makes the second turn give its first value without moving on,
    // so that value has to equal the one reached.
    Frame(root, 0);
    EXPECT_NEAR(reached, TurnValue(*card), 1e-4f) << "neither restarted from 0 nor from pi";
    Frame(root, 400);
    EXPECT_EQ(Card::FACE_DOWN, card->GetDisplayedFacing());
}

TEST_F(Cards, SettingTheFacingOutsideATransactionShowsItAtOnce) {
    Ptr<Card> card = NewCard(Card::FACE_DOWN, nullptr);
    card->FlipAnimated();
    Frame(root, 100);
    // The facing has been FACE_UP since the flip, although the back is still displayed. This is
    // therefore a real change, and it has to cancel the running turn as well as store the value.
    card->SetFacing(Card::FACE_DOWN);
    Frame(root, 0);
    EXPECT_EQ(nullptr, Turn(*card)) << "the warp drops the turn";
    EXPECT_EQ(0.0f, card->animValues.Get(QOR::Component::ANGLEY));
    EXPECT_EQ(Card::FACE_DOWN, card->GetAnimFacing());
}

// A turn cut off half-way (its animations cleared, as a card taken into a
// close-up is) leaves the card flat with its new side shown, not squeezed
// edge-on for good.
TEST_F(Cards, ATurnCutOffHalfWayLeavesTheCardFlat) {
    for (int ms : {100, 200}) {
        SCOPED_TRACE(ms);
        Ptr<Card> card = NewCard(Card::FACE_DOWN, nullptr);
        card->FlipAnimated();
        Frame(root, float(ms));
        ASSERT_GT(card->animValues.Get(QOR::Component::ANGLEY), 0.1f) << "half-way through the turn";
        // Removes the turn before it reaches its end value. After 100 ms the back is still
        // showing, so the next frame has to bring out the front as well as reset the angle.
        card->clearAnimations();
        Frame(root, 100);
        EXPECT_EQ(nullptr, Turn(*card));
        EXPECT_EQ(0.0f, card->animValues.Get(QOR::Component::ANGLEY));
        EXPECT_EQ(Card::FACE_UP, card->GetDisplayedFacing());
    }
}

TEST_F(Cards, ACompositeCardShowsExactlyTheSideThisPlayerMaySee) {
    Ptr<CompositeCard> fresh(new CompositeCard());
    fresh->UpdateSidesVisibility();
    EXPECT_FALSE(fresh->GetFrontArea()->IsVisible()) << "a new card shows its back";
    EXPECT_TRUE(fresh->GetBackArea()->IsVisible());

    // The front shows for FACE_UP, or for FACE_OWNER when the owner is this player. A missing
    // owner and an unknown facing such as 5 both fall back to the back, so a card is not revealed
    // by accident.
    const std::tuple<Brask::Player*, Card::Facing, bool> cases[] = {
        {nullptr, Card::FACE_UP, true},    {nullptr, Card::FACE_DOWN, false}, {nullptr, Card::FACE_OWNER, false},
        {&mine, Card::FACE_OWNER, true},   {&theirs, Card::FACE_OWNER, false}, {&mine, Card::Facing(5), false},
    };
    for (const auto& [owner, facing, front] : cases) {
        Ptr<CompositeCard> card(new CompositeCard());
        card->SetOwner(owner);
        card->SetFacing(facing);
        card->UpdateSidesVisibility();
        EXPECT_EQ(front, card->GetFrontArea()->IsVisible()) << "facing " << facing;
        EXPECT_NE(card->GetFrontArea()->IsVisible(), card->GetBackArea()->IsVisible()) << "exactly one side";
    }
}

TEST_F(Cards, ACompositeCardSizesItsSidesAndTakesTexturesOnThem) {
    Ptr<CompositeCard> card(new CompositeCard());
    card->SetSize(90, 120);
    EXPECT_EQ(90, card->GetFrontArea()->GetWidth());
    EXPECT_EQ(120, card->GetBackArea()->GetHeight());
    Ptr<Brask::Texture> face = SolidTexture(4, 4, CIwColour(255, 0, 0, 255));
    // The texture goes to the front area and the card's own front texture stays null, so it has to
    // be read back through GetFrontArea.
    card->SetFrontTexture(face.get());
    EXPECT_EQ(face.get(), card->GetFrontArea()->GetTexture());
    EXPECT_EQ(nullptr, card->GetFrontTexture()) << "the card's own texture is not used";
}

TEST_F(Cards, AnOwnerVisibleCardDrawsTheSideItsOwnerAllows) {
    Ptr<Brask::Texture> front = SolidTexture(4, 4, CIwColour(255, 0, 0, 255));
    Ptr<Brask::Texture> back = SolidTexture(4, 4, CIwColour(0, 0, 255, 255));
    const std::tuple<Brask::Player*, Card::Facing, bool> cases[] = {
        {&mine, Card::FACE_OWNER, true},
        {&theirs, Card::FACE_OWNER, false},
        {nullptr, Card::FACE_OWNER, false},
        {nullptr, Card::FACE_UP, true},
    };
    for (const auto& [owner, facing, showsFront] : cases) {
        // Each case gets its own scene, so the single quad expected below can only come from this
        // case's card.
        Ptr<QOR::Component> scene(new QOR::Component());
        scene->SetSize(float(ComponentTest::kWidth), float(ComponentTest::kHeight));
        Ptr<Card> card(new Card(front.get(), back.get()));
        card->SetSize(100, 150);
        card->SetFacing(facing);
        card->SetOwner(owner);
        scene->Add(Ptr<QOR::Component>(card.get()));
        BeginFrame(CIwColour(0, 0, 0, 255));
        std::vector<ComponentTest::Quad> quads = Draw(scene);
        ASSERT_EQ(1u, quads.size());
        EXPECT_EQ((showsFront ? front : back)->ref.resolve()->handle.idx, quads[0].texture) << "facing " << facing;
    }
}

} // namespace
