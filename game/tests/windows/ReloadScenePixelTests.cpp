// The reload of a running online game drawn for real: what a person sees
// while the game waits for the server's session. The frame is saved beside
// the test program as reload_online_game.png.
#include "PixelWorld.h"

#include "QORReconnectScene.h"
#include "VURNReloadOnlineGameScene.h"

namespace {

class ReloadScenePixels : public WindowsTest::PixelWorld {};

TEST_F(ReloadScenePixels, TheReloadDrawsNothingOfItsOwnWhileItWaitsForTheServer) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->CreateDefaultLoadingScreen();
    game->ReloadOnlineGame();
    for (int i = 0; i < 10; ++i) {
        game->update(16);
        Frame();
    }
    Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
    ASSERT_TRUE(current && current->Is(VURN::ReloadOnlineGameScene::CLASS_NAME));
    auto* reload = static_cast<VURN::ReloadOnlineGameScene*>(current.get());
    ASSERT_TRUE(reload->GetRootArea());
    EXPECT_TRUE(reload->GetRootArea()->GetChildren().empty());
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    SaveFrame("reload_online_game.png");
    // The scene only asks the server; the loading scene of the change has
    // gone. What is drawn is the connection overlay's indicator of the wait.
    EXPECT_FALSE(game->IsLoadingSceneShown());
    QOR::ReconnectScene* overlay = game->GetConnectionScene();
    ASSERT_TRUE(overlay && overlay->GetConnectingIndicator() && overlay->GetConnectingIndicator()->IsVisible());
    QOR::Area& indicator = *overlay->GetConnectingIndicator();
    const int lit = Differing(0, 0, 2048, 1536, CIwColour(0, 0, 0, 255), 24);
    EXPECT_GT(lit, 0);
    EXPECT_EQ(lit, Differing(indicator, CIwColour(0, 0, 0, 255), 24));
}

} // namespace
