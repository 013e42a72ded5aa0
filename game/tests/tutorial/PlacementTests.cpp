// Where a tutorial line's bubble goes when a dialog or a scene covers the
// board: the defender's dialog turns the arrow by the half of the screen
// the card stands in, and the open card list takes the bubble into itself.
#include <gtest/gtest.h>

#include "AggressionWorld.h"
#include "TutorialWorld.h"
#include "VURNCardListScene.h"
#include "VURNGameSession.h"
#include "VURNPlayDefenseCardsDialog.h"

using AggressionTest::AggressionWorld;
using Brask::Ptr;
using Bubble = VURN::TutorialTools::SpeakingBubble;
using TutorialTest::ScriptedTutorial;

namespace {

constexpr const char* kLine = "Play a defence card to hold the attack.";

// The side of the point the bubble hangs on, read back from its geometry.
struct Side {
    bool left;  // the body extends to the left of the point (kinds 2, 3, 5)
    bool above; // the body stands above the point (kinds 1, 3)
};

Side SideOf(const Bubble& bubble, CIwFVec2 point) {
    return Side{bubble.GetX() < point.x - 60 - 1, bubble.GetY() < point.y};
}

class BubblePlacement : public ::testing::Test {
protected:
    void SetUp() override {
        tools = new ScriptedTutorial(world.scene.get(), world.session.get());
        action = world.Aggression("RAID_I", 1, 0, 5, 2, 2, {"BONUS_I", "RAID_I"});
        dialog = new VURN::PlayDefenseCardsDialog(action, world.scene.get());
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world.Settle();
    }
    void TearDown() override {
        if (Bubble* bubble = tools->GetBubble())
            bubble->RemoveFromParent();
    }

    float RootWidth() const { return world.scene->GetRootArea()->GetWidth(); }
    // Moves the card along its row until its origin stands at that share
    // of the screen's width.
    static CIwFVec2 PlaceAt(QOR::Component& card, float x) {
        for (int i = 0; i < 3; ++i) {
            const CIwFVec2 now = card.GetWorldPos2(CIwFVec2(0, 0));
            const float parentScale = card.GetWorldScaleX() / card.GetScaleX();
            card.SetPosition(card.GetX() + (x - now.x) / parentScale, card.GetY());
        }
        return card.GetWorldPos2(CIwFVec2(0, 0));
    }
    QOR::Component& HandCard() const { return *dialog->GetMyHand()->GetCards().front(); }

    AggressionWorld world;
    Ptr<ScriptedTutorial> tools;
    VURN::UnresolvedAction* action = nullptr;
    Ptr<VURN::PlayDefenseCardsDialog> dialog;
};

TEST_F(BubblePlacement, ACardInTheDefenceDialogTurnsTheArrowByItsHalfOfTheScreen) {
    ASSERT_FALSE(dialog->GetMyHand()->GetCards().empty());
    struct Case {
        float share;
        bool smallScreen;
        const char* placement;
        Side side;
    } cases[] = {
        // The right half: above and to the left, or below on a small screen.
        {0.75f, false, "", {true, true}},
        {0.75f, true, "", {true, false}},
        {0.5f, false, "", {true, true}},
        // The left half: above and to the right, or below on a small screen.
        {0.25f, false, "", {false, true}},
        {0.25f, true, "", {false, false}},
        // A placement word still decides first.
        {0.25f, false, "up", {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << (c.smallScreen ? " small " : " ") << c.placement);
        tools->smallScreenPlacement = c.smallScreen;
        const CIwFVec2 point = PlaceAt(HandCard(), c.share * RootWidth());
        tools->ShowLine(&HandCard(), kLine, c.placement);
        Bubble* bubble = tools->GetBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->GetParent(), world.scene->GetRootArea());
        const Side side = SideOf(*bubble, point);
        EXPECT_EQ(side.left, c.side.left);
        EXPECT_EQ(side.above, c.side.above);
        // The arrow tip stays beside the point: 60 in from the bubble's edge.
        const float arrowX = bubble->GetX() + bubble->GetArrow()->GetX();
        if (side.left)
            EXPECT_NEAR(arrowX + bubble->GetArrow()->GetWidth(), point.x, 1);
        else
            EXPECT_NEAR(arrowX, point.x, 1);
    }
}

TEST_F(BubblePlacement, TheSameCardOutsideTheDialogKeepsTheDefaultPlacement) {
    // A card of the seat's own hand on the board: the arrow points up-left
    // from below, wherever the card stands.
    QOR::PlayerHand* row = world.Seat(0).GetHandManager()->GetMilitaryHand();
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->GetCards().empty());
    QOR::Component& card = *row->GetCards().front();
    ASSERT_FALSE(dynamic_cast<VURN::PlayDefenseCardsDialog*>(card.GetParent()->GetParent()));
    const CIwFVec2 point = PlaceAt(card, 0.75f * RootWidth());
    tools->ShowLine(&card, kLine, "");
    const Side side = SideOf(*tools->GetBubble(), point);
    EXPECT_FALSE(side.left);
    EXPECT_FALSE(side.above);
}

TEST_F(BubblePlacement, AnOpenCardListTakesTheBubbleWhateverItPointsAt) {
    Ptr<VURN::CardListScene> list(new VURN::CardListScene(world.scene.get()));
    world.game->AddScene(list.get());
    world.session->SetCardListScene(list);
    const float rootWidth = RootWidth();
    const float rootHeight = world.scene->GetRootArea()->GetHeight();
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        list->SetSceneActive(open);
        for (const char* placement : {"", "up"}) {
            tools->ShowLine(&HandCard(), kLine, placement);
            Bubble* bubble = tools->GetBubble();
            ASSERT_NE(bubble, nullptr);
            if (!open) {
                EXPECT_EQ(bubble->GetParent(), world.scene->GetRootArea()) << placement;
                continue;
            }
            EXPECT_EQ(bubble->GetParent(), list->GetRootArea()) << placement;
            // Kind 5: left of a point 20 past the right edge, a third down,
            // the arrow on the body's right end.
            EXPECT_FLOAT_EQ(bubble->GetX() + bubble->GetWidth(), rootWidth + 20) << placement;
            EXPECT_FLOAT_EQ(bubble->GetY(), 0.3f * rootHeight) << placement;
            EXPECT_FLOAT_EQ(bubble->GetArrow()->GetX(), bubble->GetBody()->GetWidth() - 30) << placement;
            EXPECT_FLOAT_EQ(bubble->GetHeight(), bubble->GetBody()->GetHeight()) << placement;
            EXPECT_GE(bubble->GetBody()->GetHeight(), 160) << placement;
        }
    }
    world.session->SetCardListScene(nullptr);
    world.game->RemoveScene(list.get(), false);
}

// The open card list covers the board: a mark over one of its cards goes
// into the list (the list would hide it on the board's root), and back to
// the board once the list is closed.
TEST_F(BubblePlacement, AMarkMadeOverTheOpenCardListLiesInTheList) {
    Ptr<VURN::CardListScene> list(new VURN::CardListScene(world.scene.get()));
    world.game->AddScene(list.get());
    world.session->SetCardListScene(list);
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        list->SetSceneActive(open);
        tools->DoCreateEmphasize(0, &HandCard(), 0, 0, 0);
        ASSERT_FALSE(tools->GetEmphasisFrames().empty());
        EXPECT_EQ(tools->GetEmphasisFrames().back()->GetParent(),
                  open ? list->GetRootArea() : world.scene->GetRootArea());
        tools->DoDeleteAllEmphasizings();
    }
    world.session->SetCardListScene(nullptr);
    world.game->RemoveScene(list.get(), false);
}

} // namespace
