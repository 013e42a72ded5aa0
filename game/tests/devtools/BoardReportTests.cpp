// The board's "Report Bug!" button (a component named "report_bug" that a
// failed consistency check shows) opens the bug report window.
#include "InputWorld.h"

#include "QORBugReportWindow.h"
#include "QORUIWindowScene.h"

namespace {

TEST(BoardReport, ATapOnTheReportButtonOpensTheWindow) {
    SceneInputTest::InputWorld world;
    Brask::Ptr<QOR::Area> button(new QOR::Area());
    button->SetName("report_bug");
    button->SetSize(300, 100);
    world.scene->GetRootArea()->Add(button, 800, 600);
    const unsigned before = world.game->GetScenesCount();
    EXPECT_TRUE(world.scene->ProcessSceneGestures(button, std::make_unique<Brask::TapGestureEvent>().get()));
    ASSERT_EQ(world.game->GetScenesCount(), before + 1);
    Brask::BaseScene* top = world.game->GetScene(world.game->GetScenesCount() - 1);
    ASSERT_TRUE(top->Is(QOR::UIWindowScene::CLASS_NAME));
    EXPECT_TRUE(static_cast<QOR::UIWindowScene*>(top)->GetWindow()->Is(QOR::BugReportWindow::CLASS_NAME));
    EXPECT_EQ(world.Tagged("BR"), 1);
    world.game->RemoveScene(top, false);
}

} // namespace
