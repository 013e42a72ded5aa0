// "Tap the board to go back": with the buildings zoomed the way a person
// opens them, a tap anywhere on the dark backdrop goes back to the board,
// also on the strip under the cards where the token banks' panel lies.
#include "EngineDriveFixture.h"
#include "BraskGestureEvent.h"
#include "ChapterTables.h"
#include "ProfileSaves.h"
#include "ShippedTutorial.h"
#include "TutorialDriver.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

namespace {

class ZoomBack : public EngineDriveTest {};

TEST_F(ZoomBack, ATapOnTheStripUnderTheZoomedCardsGoesBack) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : TutorialTest::AllChapters())
        driver.Add(*table);
    world.game->SetHeadless(false);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    // The step that asks to go back, its lines tapped through.
    ASSERT_TRUE(driver.PlayUntil(3)) << driver.Head();
    for (int frame = 0; frame < 3000 && !tutorial->WaitsForAction(); ++frame) {
        if (tutorial->WaitsForTap() && tutorial->GetItems().front()->type == VURN::Tutorial::TILine)
            world.session->TutorialTakesTap();
        world.Frame();
    }
    ASSERT_TRUE(tutorial->WaitsForAction());
    ASSERT_EQ(tutorial->GetPhase(), 3);
    // The buildings zoomed by the player in the step before, as the board
    // does it for a tap on them.
    VURN::GameScene& scene = *world.scene;
    for (int frame = 0; frame < 60; ++frame)
        world.Frame();
    ASSERT_TRUE(scene.IsZoomAreaShown());

    // A point of the strip where the banks' own panel takes the tap.
    VURN::TokenBanks* banks = world.session->GetVURNPlayer(0)->GetTokenBanks();
    ASSERT_NE(banks, nullptr);
    QOR::Area* root = scene.GetRootArea();
    QOR::Component* hit = nullptr;
    for (float y = root->GetHeight() / 2; !hit && y < root->GetHeight(); y += 10)
        for (float x = 5; !hit && x < root->GetWidth(); x += 10) {
            QOR::Component::EventAccepterQueryResult found;
            scene.GetRootArea()->GetEventAccepter(x, y, Brask::TapGestureEvent_ClassName, found);
            if (dynamic_cast<QOR::Component*>(found.accepter) == banks)
                hit = banks;
        }
    ASSERT_NE(hit, nullptr) << "the banks' panel takes no tap in the zoom";

    VURN::GameSession::BaseState* state = VURN::GameSession::BaseState::Of(world.session->GetCurrentState().get());
    ASSERT_NE(state, nullptr);
    Brask::TapGestureEvent tap;
    state->ProcessEvent(Brask::Ptr<QOR::Component>(hit), &tap);
    for (int frame = 0; frame < 10; ++frame)
        world.Frame();
    EXPECT_FALSE(scene.IsZoomAreaShown());
    EXPECT_GE(tutorial->GetPhase(), 4) << "the step that asked to go back is done";
}

} // namespace
