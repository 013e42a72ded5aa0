// The speaking bubble and the instruction bar under the card row: a line
// spoken from the row stands below the bar, so both can be read, and the
// bar stands below the strip of national ratings.
#include "EngineDriveFixture.h"
#include "ShippedTutorial.h"
#include "VURNTutorialSpeakingBubble.h"

#include <algorithm>
#include <string>

using Bubble = VURN::TutorialTools::SpeakingBubble;

namespace {

// A bar from x 400 to 1600 and y 300 to 370 on a 2048 x 1280 board.
TEST(TutorialBubbleBar, ABodyBelowItsPointMovesBelowTheBar) {
    struct Case {
        const char* what;
        int kind;
        float x, y;   // the arrow's point
        float height; // of the text
        float top;    // of the body afterwards
    } cases[] = {
        {"below a row card: under the bar", 0, 100, 230, 50, 380},
        {"pointing right, below a row card: under the bar", 2, 1500, 230, 50, 380},
        {"already below the bar", 0, 100, 400, 50, 490},
        {"beside the bar, not across it", 0, 1700, 230, 50, 320},
        {"above its point: left where it is", 1, 100, 700, 50, 470},
        {"a side arrow: left where it is", 4, 100, 280, 50, 280},
        {"would leave the screen at the bottom: left where it is", 0, 100, 230, 1000, 320},
    };
    for (const Case& c : cases) {
        Bubble::Layout l = Bubble::ComputeLayout(c.x, c.y, c.kind, 920, 200, c.height, 80);
        const Bubble::Layout before = l;
        Bubble::KeepClearOfBar(l, 400, 300, 1600, 370, 1280);
        EXPECT_EQ(l.y + l.bodyY, c.top) << c.what;
        // The arrow keeps its point and grows by what the body moved.
        EXPECT_EQ(l.y, before.y) << c.what;
        EXPECT_EQ(l.arrowStretch, c.top - (before.y + before.bodyY)) << c.what;
    }
}

// The tutor's first words, spoken from his card in the row with the
// instruction bar just below the row: the body lies wholly below the bar.
class TutorialBubbleBarOnBoard : public EngineDriveTest {};

TEST_F(TutorialBubbleBarOnBoard, TheTutorsFirstLineLeavesTheBarUncovered) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    for (int i = 0; i < 30 && !tutorial->GetBubble(); ++i)
        world.Frame();
    Bubble* bubble = tutorial->GetBubble();
    ASSERT_NE(bubble, nullptr);
    QOR::Area* bar = world.scene->GetHintBar();
    ASSERT_NE(bar, nullptr);
    const float bodyTop = bubble->GetY() + bubble->GetBody()->GetY();
    const float bodyLeft = bubble->GetX() + bubble->GetBody()->GetX();
    ASSERT_LT(bodyLeft, bar->GetX() + bar->GetWidth()) << "the body lies across the bar";
    EXPECT_GE(bodyTop, bar->GetY() + bar->GetHeight()) << tutorial->GetPhase();
    // The arrow still reaches up to the card row.
    EXPECT_LE(bubble->GetY(), world.scene->GetCardRowBottom() + 20);
}

// From the second round on the strip of national ratings lies under the
// card row: the instruction bar stands below it, the two never overlap.
TEST_F(TutorialBubbleBarOnBoard, TheBarStandsBelowTheNationalRatings) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    ASSERT_TRUE(world.Deal());
    world.scene->SetBoardPartVisibility(VURN::GameScene::BP_NATION_RATINGS, true, false);
    const QOR::Component* ratings = world.scene->GetNationRatingsArea();
    ASSERT_NE(ratings, nullptr);
    ASSERT_TRUE(ratings->IsVisible());
    const QOR::Area* bar = world.scene->GetHintBar();
    ASSERT_NE(bar, nullptr);
    const float ratingsBottom = ratings->GetY() + ratings->GetHeight() * ratings->GetScaleY();
    EXPECT_GE(bar->GetY(), ratingsBottom) << "ratings from " << ratings->GetY();
    EXPECT_GT(ratings->GetY(), world.scene->GetCardRowBottom()) << "the strip itself stays under the row";
}

// An enlarged card darkens and covers the board: the instruction bar is
// drawn over it while it shows (on its layer, after it in the root's
// children), and goes back under the board's overlays once it is closed.
TEST_F(TutorialBubbleBarOnBoard, TheBarStaysReadableOverAnEnlargedCard) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    ASSERT_TRUE(world.Deal());
    VURN::GameScene& board = *world.scene;
    QOR::Area* bar = board.GetHintBar();
    QOR::Component* detail = board.GetCardDetailArea();
    ASSERT_TRUE(bar && detail);
    const int detailLayer = detail->GetDrawLayer(0);
    EXPECT_LT(bar->GetDrawLayer(0), detailLayer) << "no card shown";

    Brask::Ptr<VURN::CivilCard> card = board.GetCardRow()->GetCardBySlotIndex(0);
    ASSERT_TRUE(card);
    board.ShowCardDetail(card.get());
    world.Frame();
    ASSERT_TRUE(board.IsCardDetailShown());
    EXPECT_GE(bar->GetDrawLayer(0), detailLayer);
    EXPECT_GE(board.GetHintLabel()->GetDrawLayer(0), detailLayer);
    const auto& children = board.GetRootArea()->GetChildren();
    const auto at = [&children](const QOR::Component* c) {
        return std::find_if(children.begin(), children.end(), [c](const auto& child) { return child.get() == c; }) -
               children.begin();
    };
    EXPECT_GT(at(bar), at(detail)) << "drawn after the card detail";

    board.HideCardDetail();
    for (int i = 0; i < 60 && board.IsCardDetailShown(); ++i)
        world.Frame();
    world.Frame();
    EXPECT_LT(bar->GetDrawLayer(0), detailLayer) << "the card closed";
}

} // namespace
