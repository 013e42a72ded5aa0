// A line spoken while the zoom view covers the board: the bubble keeps the
// arrow of its kind whether its card lies under the zoom's backdrop (the
// tutor in the card row that slides off the screen) or in the zoom itself,
// and its body stays on the screen.
#include <gtest/gtest.h>

#include "EngineDriveFixture.h"
#include "ProfileSaves.h"
#include "ShippedTutorial.h"
#include "VURNCardRow.h"
#include "VURNGameScene.h"
#include "VURNTutorialSpeakingBubble.h"
#include "VURNZoomArea.h"

namespace {

using Bubble = VURN::TutorialTools::SpeakingBubble;

class ZoomBubble : public EngineDriveTest {};

TEST_F(ZoomBubble, EveryCardKeepsItsArrowWhileTheZoomIsShown) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial& tutorial = *world.tutorial();
    VURN::GameScene& scene = *world.scene;
    QOR::Component* tutor = tutorial.RowCard(0);
    VURN::MyCard* farm = tutorial.MyTechCard(VURN::CivilConsts::TT_FARM, 0);
    ASSERT_NE(tutor, nullptr);
    ASSERT_NE(farm, nullptr);
    VURN::Player* me = world.session->GetThisVURNPlayer();
    ASSERT_NE(me, nullptr);

    struct Case {
        const char* name;
        bool zoomed;
        QOR::Component* target;
        bool arrow;
    } cases[] = {
        {"the tutor on the board", false, tutor, true},
        {"the tutor under the zoom", true, tutor, true},
        {"a card the zoom shows", true, farm, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.zoomed != scene.IsZoomAreaShown()) {
            if (c.zoomed)
                scene.ShowZoomArea(me, VURN::ZoomArea::VTBuildings);
            else
                scene.HideZoomArea();
        }
        for (int frame = 0; frame < 90; ++frame)
            world.Frame();
        ASSERT_EQ(c.zoomed, scene.IsZoomAreaShown());
        tutorial.ShowLine(c.target, "These are the technologies your people start with.", "");
        Bubble* bubble = tutorial.GetBubble();
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->GetArrow(), nullptr);
        EXPECT_EQ(c.arrow, bubble->GetArrow()->IsVisible());
        // The body lies on the screen.
        QOR::Area* root = scene.GetRootArea();
        EXPECT_GE(bubble->GetY() + bubble->GetBody()->GetY(), -40);
        EXPECT_LE(bubble->GetX() + bubble->GetBody()->GetX() + bubble->GetBody()->GetWidth(), root->GetWidth());
    }
    tutorial.HideLine();
}

} // namespace
