// The board covered by the consistency error, drawn for real: the OpenGL
// back end through Mesa's software renderer under SDL's offscreen driver,
// saved beside the test program as consistency_error.png for a person to
// look at.
#include "GameScenePixels.h"
#include "TextLegibility.h"

#include "VURNPlayer.h"

#include <cstdlib>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class ErrorPixels : public GameScenePixels {
protected:
    // The message's red-orange letters.
    int Ink(float x0, float y0, float x1, float y1) {
        return Count(x0, y0, x1, y1, [](const Pixel& p) {
            return std::abs(p[0] - 255) + std::abs(p[1] - 96) + std::abs(p[2] - 64) < 60;
        });
    }
};

TEST_F(ErrorPixels, TheErrorTextAndTheReportButtonStandOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::Player& me = Seat();
    scene->ZoomInPlayer(&me, true);
    Frames(5);
    DrawScene();
    const int textBefore = Ink(274, 400, 1774, 800);

    // Offline, a failed rules check covers the board at once.
    session->ConsistencyCheck(false, "an event that does not fit");
    scene->CheckForConsistency();
    Frames(5);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/consistency_error.png", kWidth, kHeight, true);

    QOR::BMLabel* label = scene->GetErrorLabel();
    QOR::UITextButton* button = scene->GetBugReportButton();
    ASSERT_TRUE(label && label->IsVisible());
    ASSERT_TRUE(button && button->IsVisible());
    EXPECT_GT(Ink(274, 400, 1774, 800), textBefore + 500) << "the message's letters";
    // Over the shaded board the message reads; the label's half-dark box
    // alone would leave it at 1.3 : 1 over the board's light parts.
    const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(*label);
    const TextLegibility::Box text =
        TextLegibility::WorldBox(*label, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
    EXPECT_GE(TextLegibility::Contrast(text), TextLegibility::kLeastContrast);
    const float left = button->GetX(), top = button->GetY();
    EXPECT_LT(label->GetY() + label->GetHeight(), top + 1) << "the button under the message";
    EXPECT_GT(Count(left, top, left + button->GetWidth(), top + button->GetHeight(),
                    [](const Pixel& p) { return p[0] + p[1] + p[2] > 60; }),
              1000)
        << "the button's frame is drawn";
}

} // namespace
