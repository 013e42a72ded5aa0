// The board covered by the consistency error, drawn for real: the OpenGL
// back end through Mesa's software renderer under SDL's offscreen driver,
// saved beside the test program as consistency_error.png for a person to
// look at.
#include "GameScenePixels.h"

#include "VURNPlayer.h"

#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class ErrorPixels : public GameScenePixels {
protected:
    int Light(float x0, float y0, float x1, float y1) {
        return Count(x0, y0, x1, y1, [](const Pixel& p) { return p[0] + p[1] + p[2] > 600; });
    }
};

TEST_F(ErrorPixels, TheErrorTextAndTheReportButtonStandOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::Player& me = Seat();
    scene->ZoomInPlayer(&me, true);
    Frames(5);
    DrawScene();
    const int textBefore = Light(330, 420, 1720, 760);

    // Offline, a failed rules check covers the board at once.
    session->ConsistencyCheck(false, "an event that does not fit");
    scene->CheckForConsistency();
    Frames(5);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/consistency_error.png", kWidth, kHeight, true);

    QOR::BMLabel* label = scene->GetErrorLabel();
    VURN::Button* button = scene->GetBugReportButton();
    ASSERT_TRUE(label && label->IsVisible());
    ASSERT_TRUE(button && button->IsVisible());
    EXPECT_GT(Light(330, 420, 1720, 760), textBefore + 500) << "the message's light letters";
    const float left = button->GetX(), top = button->GetY();
    EXPECT_LT(label->GetY() + label->GetHeight(), top + 1) << "the button under the message";
    EXPECT_GT(Count(left, top, left + button->GetWidth(), top + button->GetHeight(),
                    [](const Pixel& p) { return p[0] + p[1] + p[2] > 60; }),
              1000)
        << "the button's frame is drawn";
}

} // namespace
