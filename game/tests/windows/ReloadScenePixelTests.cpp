// The reload of a running online game drawn for real: what a person sees
// while the game waits for the server's session. The frame is saved beside
// the test program as reload_online_game.png.
#include "PixelWorld.h"

#include "VURNReloadOnlineGameScene.h"

namespace {

class ReloadScenePixels : public WindowsTest::PixelWorld {};

TEST_F(ReloadScenePixels, TheReloadShowsTheLoadingPictureAndLineWhileItWaitsForTheServer) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->CreateDefaultLoadingScreen();
    game->ReloadOnlineGame();
    for (int i = 0; i < 10; ++i) {
        game->update(16);
        Frame();
    }
    ASSERT_TRUE(game->getCurrentScene() && game->getCurrentScene()->Is(VURN::ReloadOnlineGameScene::CLASS_NAME));
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    SaveFrame("reload_online_game.png");
    // Not a black screen: the splash picture covers it.
    const int lit = Differing(0, 0, 2048, 1536, CIwColour(0, 0, 0, 255), 24);
    EXPECT_GT(lit, ScenePixels::kWidth * ScenePixels::kHeight / 2);
    // The scene's own picture: a connection overlay can stand above it.
    EXPECT_FALSE(game->IsLoadingSceneShown());
}

} // namespace
