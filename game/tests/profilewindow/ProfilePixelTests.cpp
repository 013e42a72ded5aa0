// A friend's profile drawn for real (OpenGL through Mesa under SDL's
// offscreen driver) in a 1280 x 720 window: avatar, badges, games,
// achievements and the favourite speeds as pictures. The frame is saved
// beside the test program for a person to look at.
#include "ProfileWindowWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kProfileWindowWidth = 1280;
constexpr int kProfileWindowHeight = 720;
const CIwColour kProfileClear{255, 0, 255, 255};

class ProfilePixels : public ProfileWindowTest::World {
protected:
    void SetUp() override {
        frame.Open(kProfileWindowWidth, kProfileWindowHeight);
        if (HasFatalFailure())
            return;
        ProfileWindowTest::World::SetUp();
        UseSurface(kProfileWindowWidth, kProfileWindowHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        ProfileWindowTest::World::TearDown();
        frame.Close();
    }
    ScenePixels::Pixel AtPartOf(QOR::Component& component, float x, float y) const {
        const CIwFVec2 p = component.GetWorldPosCenter2(CIwFVec2(x, y));
        return ScenePixels::AtWindow(*game, p.x, p.y, kProfileWindowHeight);
    }
    static bool Near(const ScenePixels::Pixel& a, const ScenePixels::Pixel& b, int tolerance = 24) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > tolerance)
                return false;
        return true;
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace

TEST_F(ProfilePixels, AFriendsProfileWithBadgesGamesAndSpeeds) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    MakeFriend(ProfileWindowTest::kBea);
    ASSERT_TRUE(AddLastAchievement());
    VURN::VURNProfileWindow* window = Open(ProfileWindowTest::kBea);
    ASSERT_NE(window, nullptr);
    Frames(10, 50);
    ScenePixels::DrawWindow(*game, *renderer, kProfileClear, kProfileWindowWidth, kProfileWindowHeight);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/profile_friend_1280x720.png", kProfileWindowWidth,
                               kProfileWindowHeight, true);

    // The first badge shows its medal's face colour at its centre band.
    QOR::Component* badges = window->GetPart("badges_img_container");
    ASSERT_TRUE(badges && !badges->GetChildren().empty());
    QOR::Component& first = *badges->GetChildren().front();
    const ScenePixels::Pixel medal = AtPartOf(first, first.GetWidth() * 0.5f, first.GetHeight() * 0.85f);
    EXPECT_TRUE(Near(medal, ScenePixels::PicturePixel(VURN_ROM_DIR, "common/badges/veteran.png", 128, 218)))
        << medal[0] << "," << medal[1] << "," << medal[2];
    // The speed row carries ink: the two speed pictures.
    QOR::Component* speeds = window->GetPart("fav_speed_val");
    ASSERT_NE(speeds, nullptr);
    const ScenePixels::Pixel background = AtPartOf(*speeds, speeds->GetWidth() - 4, 4);
    int inked = 0;
    for (float x = 0; x < speeds->GetWidth(); x += 4)
        inked += !Near(AtPartOf(*speeds, x, speeds->GetHeight() / 2), background, 30);
    EXPECT_GT(inked, 10) << "speed pictures are drawn";
}
