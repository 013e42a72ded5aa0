// The open pause menu and the pass-and-play hand-over drawn for real over
// the board: the OpenGL back end through Mesa's software renderer under
// SDL's offscreen driver, read back and saved beside the test program as
// pause_menu.png and hand_over.png for a person to look at.
#include "GameScenePixels.h"
#include "VURNNextPlayerScene.h"
#include "VURNPauseScene.h"

#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class PausePixels : public GameScenePixels {
protected:
    void DrawAll() { Draw(*game, *renderer, CIwColour(0, 0, 0, 255)); }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            Brask::AnimTimeline::updateRunCount();
            for (unsigned s = 0; s < game->GetScenesCount(); ++s)
                game->GetScene(s)->update(16);
        }
    }
};

TEST_F(PausePixels, ThePauseMenuDimsTheBoardOfASinglePlayerGame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    // The pause scene of a single-player game, in place of the free board's.
    game->RemoveScene(scene->GetPauseScene(), false);
    Ptr<VURN::PauseScene> pause(new VURN::PauseScene());
    game->AddScene(pause.get());
    Settle(10);
    DrawAll();
    // Above the dark band, away from the pause button: the board itself.
    const float probeX = 700, probeY = 200;
    const Pixel board = At(probeX, probeY);

    pause->ShowPauseMenu();
    Settle(60);
    DrawAll();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/pause_menu.png", kWidth, kHeight, true);

    const CIwColour dim = pause->GetDimBackground()->GetBgColor();
    EXPECT_EQ(0, dim.r + dim.g + dim.b);
    EXPECT_EQ(120, dim.a);
    // Black at alpha 120 keeps 135/255 of the board's light.
    const Pixel dimmed = At(probeX, probeY);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(board[c] * 135 / 255, dimmed[c], 4) << "channel " << c;

    // The buttons stand in the band: their wooden frames, lighter than the band.
    for (QOR::Component* button : {static_cast<QOR::Component*>(pause->GetResumeButton()),
                                   static_cast<QOR::Component*>(pause->GetRulebookButton())}) {
        const CIwFVec2 centre = button->GetWorldPosOfCenter2();
        EXPECT_GT(Count(centre.x - 150, centre.y - 40, centre.x + 150, centre.y + 40,
                        [](const Pixel& p) { return p[0] + p[1] + p[2] > 150; }),
                  200)
            << "a button is drawn at " << centre.x << ", " << centre.y;
    }
    game->RemoveScene(pause.get(), false);
}

TEST_F(PausePixels, TheHandOverHidesTheBoardBehindBlack) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->SetHeadless(false);
    Ptr<VURN::Player> ada(new VURN::Player(0, nullptr, session.get()));
    ada->SetName("Ada");
    ada->SetPlayerColor(Brask::COLOR_RED);
    Ptr<VURN::NextPlayerScene> handOver(new VURN::NextPlayerScene());
    game->AddScene(handOver.get());
    handOver->ShowNextPlayerScene(ada.get());
    Settle(30);
    DrawAll();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/hand_over.png", kWidth, kHeight, true);

    // Nothing of the board shows around the window.
    for (const CIwFVec2 corner : {CIwFVec2(20, 20), CIwFVec2(2020, 20), CIwFVec2(20, 1500), CIwFVec2(2020, 1500)}) {
        const Pixel p = At(corner.x, corner.y);
        EXPECT_EQ(0, p[0] + p[1] + p[2]) << corner.x << ", " << corner.y;
    }
    // The window is drawn in the middle, with text on it.
    const CIwFVec2 centre = handOver->GetWindow()->GetWorldPosOfCenter2();
    EXPECT_GT(Count(centre.x - 400, centre.y - 60, centre.x + 400, centre.y + 60,
                    [](const Pixel& p) { return p[0] + p[1] + p[2] > 300; }),
              1000)
        << "the light window";
    game->RemoveScene(handOver.get(), false);
}

} // namespace
