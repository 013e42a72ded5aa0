// The result screen of a challenge drawn for real (OpenGL through Mesa
// under SDL's offscreen driver) with the build's pictures and lists, and
// saved beside the test program as challenge_won.png and
// challenge_lost.png for a person to look at.
#include "GameScenePixels.h"
#include "VURNBasicInfoDialog.h"

#include <string>

namespace {

using namespace ScenePixels;

class ChallengePixels : public GameScenePixels {
protected:
    Brask::Ptr<VURN::BasicInfoDialog> Draw(int result, int previous, const char* file) {
        Seat();
        Brask::Ptr<VURN::BasicInfoDialog> dialog(new VURN::BasicInfoDialog(Brask::String(), 1400, 1000));
        dialog->SetChallenge("raiders", result, previous, 3, VURN::GameSession::CS_ORIGINAL);
        dialog->SetDarkeningParams(5, 0.75f, 0.5f, 0.5f);
        scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        Frames(200);
        DrawScene();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + file, kWidth, kHeight, true);
        return dialog;
    }

    // Pixels of the dialog's own rectangle (dialog units from its top-left
    // corner) passing the test.
    template <typename Test>
    static int CountIn(VURN::BasicInfoDialog& dialog, float x0, float y0, float x1, float y1, Test test) {
        const CIwFVec2 centre = dialog.GetWorldPosOfCenter2();
        const float s = dialog.GetScaleX();
        const float left = centre.x - dialog.GetWidth() * s / 2, top = centre.y - dialog.GetHeight() * s / 2;
        return Count(left + x0 * s, top + y0 * s, left + x1 * s, top + y1 * s, test);
    }

    // Where the cups stand on the dominance plate (dialog units).
    static constexpr float kLeftCup = 384, kRightCup = 917, kCupsTop = 565, kCupSide = 100;

    static bool Sky(const Pixel& p) { return p[2] > p[0] + 25 && p[2] > 120; }
    static bool Gold(const Pixel& p) { return p[0] > 180 && p[1] > 130 && p[2] < 120 && p[0] > p[2] + 80; }
};

TEST_F(ChallengePixels, AWonChallengeShowsItsLandscapeAndTheTrophies) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<VURN::BasicInfoDialog> dialog = Draw(7, 3, "challenge_won.png");
    EXPECT_GT(CountIn(*dialog, 50, 20, 220, 160, Sky), 200) << "the river group's sky left of the banner";
    // The dominance plate with a cup on either side, under the picture.
    EXPECT_GT(CountIn(*dialog, kLeftCup, kCupsTop, kLeftCup + kCupSide, kCupsTop + kCupSide, Gold), 40)
        << "the left cup";
    EXPECT_GT(CountIn(*dialog, kRightCup, kCupsTop, kRightCup + kCupSide, kCupsTop + kCupSide, Gold), 40)
        << "the right cup";
}

TEST_F(ChallengePixels, ALostChallengeHasNoLandscapeAndAVeiledPicture) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<VURN::BasicInfoDialog> dialog = Draw(-1, 3, "challenge_lost.png");
    EXPECT_LT(CountIn(*dialog, 50, 20, 220, 160, Sky), 20) << "no landscape";
    EXPECT_EQ(CountIn(*dialog, kLeftCup, kCupsTop, kLeftCup + kCupSide, kCupsTop + kCupSide, Gold) +
                  CountIn(*dialog, kRightCup, kCupsTop, kRightCup + kCupSide, kCupsTop + kCupSide, Gold),
              0)
        << "no cups";
}

} // namespace
