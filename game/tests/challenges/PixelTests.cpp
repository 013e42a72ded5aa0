// The challenges screen of a new profile drawn for real: the OpenGL back
// end through Mesa's software renderer under SDL's offscreen driver, with
// the game's own interface fonts; the frame is saved beside the test
// program as PNG.
#include "PixelWorld.h"

#include "RecordingAnalytics.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNKeyTexts.h"
#include "VURNChallengesScene.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <bgfx/bgfx.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace ScenePixels;
const CIwColour kClear(12, 14, 22, 255);

class ChallengesPixels : public WindowsTest::PixelWorld {
protected:
    ChallengesPixels() : PixelWorld(true) {} // the scrolling list and description are clipped
    void SetUp() override {
        PixelWorld::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone, so without this check
        // the lines below would go on with a game that may not exist.
        if (HasFatalFailure())
            return;
        Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = "ann";
        Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
    }
    void TearDown() override {
        // SetUp can stop before there is a game, and TearDown runs all the same, hence the test
        // for null. The profiles are taken from the game while the base world still stands.
        if (game)
            game->SetProfiles(nullptr);
        PixelWorld::TearDown();
    }
};

TEST_F(ChallengesPixels, TheBaseSetOfANewProfile) {
    // Pixels drawn by another back end would prove nothing about this one, so the test stops here
    // instead of measuring them.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<VURN::ChallengesScene> screen(new VURN::ChallengesScene(0));
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(60);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("challenges_base.png");

    // The first index is the group and the second the place in it: [0][0] opens the first group,
    // [1][2] is the third of the second group, still locked for a profile without wins.
    const VURN::Challenge& first = *screen->GetChallSet()[0][0];
    const VURN::Challenge& locked = *screen->GetChallSet()[1][2];
    // A part that was not drawn leaves the clear colour in its place, so its count of differing
    // pixels stays under the limit.
    EXPECT_GT(Differing(*first.tile, kClear, 30), 3000) << "the first tile";
    EXPECT_GT(Differing(*locked.tile, kClear, 30), 3000) << "a locked tile";
    EXPECT_GT(Differing(*screen->GetLargePicture(), kClear, 30), 8000) << "the large picture";
    EXPECT_GT(Differing(*screen->GetPlayButton(), kClear, 30), 2000) << "the play button";
    EXPECT_GT(Differing(*screen->GetTab(0), kClear, 30), 1000) << "the front tab";
    // The title stands on a picture, where a comparison with the clear colour would count the
    // ground as letters. The pixel at the label's centre is the measure instead: whether it hits a
    // letter or the ground, the other of the two differs from it.
    const Pixel label = At(CentreOf(*screen->GetTitleLabel()).x, CentreOf(*screen->GetTitleLabel()).y);
    EXPECT_GT(Differing(*screen->GetTitleLabel(), CIwColour(label[0], label[1], label[2], 255), 60), 100)
        << "the title's letters";
    game->RemoveScene(screen.get(), false);
}

TEST_F(ChallengesPixels, WonChallengesShowTheirSignsAndTheDominationPlate) {
    std::filesystem::create_directories(root / "ram" / "profiles" / "ann" / "saves");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the screen is built and reads it. The two wins add up to 12 + 3 = 15, a total above
    // 0, which the plate needs.
    std::ofstream(root / "ram" / "profiles" / "ann" / "saves" / "challenges_exp_state.yaml")
        << "activeChallenge: sailors_exp\nlistOfResults:\n  - {challengeID: raiders_exp, bestResult: 12}\n"
           "  - {challengeID: sailors_exp, bestResult: 3}\n";
    std::ofstream(root / "ram" / "profiles" / "ann" / "saves" / "raiders_exp.events") << "log";
    Brask::Ptr<VURN::ChallengesScene> screen(new VURN::ChallengesScene(2));
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(60);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("challenges_expansion_progress.png");

    ASSERT_TRUE(screen->GetDominationSlot());
    EXPECT_GT(Differing(*screen->GetDominationSlot(), kClear, 30), 8000) << "the domination plate";
    // The sample is taken 200 left of the label's centre to meet the bare plate beside the
    // letters.
    const Pixel plate = At(CentreOf(*screen->GetDominationLabel()).x - 200, CentreOf(*screen->GetDominationLabel()).y);
    EXPECT_GT(Differing(*screen->GetDominationLabel(), CIwColour(plate[0], plate[1], plate[2], 255), 60), 100)
        << "the total's letters";
    game->RemoveScene(screen.get(), false);
}


// The first challenge's page in English and in German: every text on it
// (the description's story and its rules, the title, the difficulty, the
// play button, the bookmarks) reads on what is behind it, the story's
// lighter brown included.
TEST_F(ChallengesPixels, EveryTextOfTheChallengePageReadsInEachLanguage) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        // The language is set before the screen is built, so that its labels are filled from the
        // right tables.
        VURNTest::UseTexts(*game, language);
        Brask::Ptr<VURN::ChallengesScene> screen(new VURN::ChallengesScene(0));
        game->AddScene(screen.get());
        screen->SetSceneActive(true);
        Frames(60);
        ScenePixels::Draw(*game, *renderer, kClear);
        SaveFrame(("challenges_page_" + std::string(language) + ".png").c_str());
        ASSERT_TRUE(screen->GetDescriptionLabel());
        // A description without text would have nothing to find fault with, so its lines are
        // counted first.
        EXPECT_GT(screen->GetDescriptionLabel()->GetLinesCount(), 2) << "the description has text";
        const TextLegibility::Box page{0, 0, 2048, 1536};
        // Each fault becomes a failure of its own, and one run names them together.
        for (const std::string& fault : TextLegibility::Faults(*screen->GetRootArea(), page))
            ADD_FAILURE() << fault;
        game->RemoveScene(screen.get(), false);
    }
}

} // namespace
