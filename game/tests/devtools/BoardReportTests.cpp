// The board's "Report Bug!" button, shown by a failed consistency check,
// opens the bug report window over the board, pressed as a person does.
#include "InputWorld.h"

#include "QORBugReportWindow.h"
#include "QORUIWindowScene.h"

namespace {

TEST(BoardReport, ThePressedReportButtonOpensTheWindowOverTheBoard) {
    // A phone's screen: the game's interface scale is 0.7 there.
    SceneInputTest::InputWorld world({}, false, {2436, 1125});
    ASSERT_FLOAT_EQ(0.7f, world.App().GetUIScaling());
    world.session->ConsistencyCheck(false, "an event that does not fit");
    world.scene->CheckForConsistency(); // offline: the error shows at once
    QOR::UITextButton* button = world.scene->GetBugReportButton();
    ASSERT_TRUE(button && button->IsVisible());
    const unsigned before = world.game->GetScenesCount();

    world.Click(*button);
    ASSERT_EQ(world.game->GetScenesCount(), before + 1);
    Brask::BaseScene* top = world.game->GetScene(world.game->GetScenesCount() - 1);
    ASSERT_TRUE(top->Is(QOR::UIWindowScene::CLASS_NAME));
    QOR::UIWindow* window = static_cast<QOR::UIWindowScene*>(top)->GetWindow();
    ASSERT_TRUE(window->Is(QOR::BugReportWindow::CLASS_NAME));
    EXPECT_EQ(static_cast<QOR::Scene*>(top)->GetRootArea(), window->GetParent()) << "the window scene holds it";
    EXPECT_FLOAT_EQ(1600, window->GetPanel()->GetWidth());
    EXPECT_FLOAT_EQ(1100, window->GetPanel()->GetHeight());
    EXPECT_FLOAT_EQ(1, window->GetPanel()->GetScaleX()) << "the panel keeps its size on the board";
    EXPECT_EQ(7, window->GetDrawLayer(-1));
    EXPECT_EQ(world.Tagged("BR"), 1);

    // Its end is tagged: sent with the saved games, or closed.
    QOR::BugReportWindow::ClosedCallback& closed = static_cast<QOR::BugReportWindow*>(window)->closedCallback;
    ASSERT_TRUE(closed);
    closed(true, true);
    closed(false, false);
    EXPECT_EQ(world.Tagged("BRXS"), 1);
    EXPECT_EQ(world.Tagged("BRXC"), 1);
    world.game->RemoveScene(top, false);
}

} // namespace
