// The achievements screen drawn for real (OpenGL through Mesa under SDL's
// offscreen driver) on its first tab with a completed and an open
// achievement (its own picture and the locked emblem), after the popup of
// the first opening has gone, in the shipped English texts. The frame is
// saved beside the test program as PNG for a person to look at.
#include "AchievementsWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNAchievAdapter.h"
#include "VURNKeyTexts.h"

#include <cstdlib>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

class ScreenPixels : public AchievementsTest::World {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        AchievementsTest::World::SetUp();
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        VURNTest::UseEnglishTexts(*game);
    }
    void TearDown() override {
        renderer = nullptr;
        AchievementsTest::World::TearDown();
        frame.Close();
    }
    static int Sum(const Pixel& p) { return p[0] + p[1] + p[2]; }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

} // namespace

TEST_F(ScreenPixels, TheFirstTabShowsACompletedAndAnOpenAchievement) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Get("win_game_modes")->AchieveObjective(Brask::String("digital"));
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The popup of the first opening hangs over the list; the header's
    // title stays in sight above it.
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/achievements_popup.png", kWidth, kHeight, true);
    QOR::Component* popup = game->GetPopupScene()->GetCurrentPopup();
    ASSERT_TRUE(popup);
    const CIwFVec2 centre = popup->GetWorldPosOfCenter2();
    EXPECT_GT(centre.y, 440 * game->GetUIScaling()) << "under the header, over the list";
    const Pixel strip = At(centre.x, centre.y + 40);
    EXPECT_GT(strip[0], strip[2] + 15) << "the popup's brown strip";
    // Beside the title, where the popup's strip used to lie, the header's light window.
    const Pixel title = At(centre.x - 500 * game->GetUIScaling(), 100 * game->GetUIScaling());
    EXPECT_GT(Sum(title), 450) << "the header's window beside the title, not the popup";
    Frames(70, 100); // the popup's five seconds
    ASSERT_EQ(0, screen->GetCurrentTab());
    ASSERT_EQ(2, screen->GetList()->GetAdapter()->GetCount());
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/achievements_first_tab.png", kWidth, kHeight, true);

    // Below the two items the body's sand colour shows.
    const Pixel sand = At(1024, 1536 - 16); // world units: the canvas is 2048 x 1536
    EXPECT_NEAR(221, sand[0], 12);
    EXPECT_NEAR(198, sand[1], 12);
    EXPECT_NEAR(168, sand[2], 12);
    // The completed item's strip is coloured, the open one's grey.
    QOR::Component* done = screen->GetList()->GetItemComponent(0, false);
    QOR::Component* open = screen->GetList()->GetItemComponent(1, false);
    ASSERT_TRUE(done && open);
    const CIwFVec2 a = done->GetWorldPosOfCenter2();
    const CIwFVec2 b = open->GetWorldPosOfCenter2();
    const Pixel light = At(a.x + 40, a.y + 2);
    const Pixel grey = At(b.x + 40, b.y + 2);
    EXPECT_GT(std::abs(light[0] - light[2]), std::abs(grey[0] - grey[2]) + 20) << Sum(light) << " " << Sum(grey);
    // The header's window is drawn, not the black background.
    EXPECT_GT(Sum(At(1024, 40)), 60);
}

// The list with a completed and an open achievement, and the popup of the
// first opening: each text lies inside its label and the screen, the popup
// keeps off the header's title, and every text reads against its ground.
TEST_F(ScreenPixels, EveryTextOfTheListAndItsPopupLiesInsideAndReads) {
    Get("win_game_modes")->AchieveObjective(Brask::String("digital"));
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    const TextLegibility::Box canvas{0, 0, 2048, 1536};
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    QOR::Component* popup = game->GetPopupScene()->GetCurrentPopup();
    ASSERT_TRUE(popup);
    for (const std::string& fault : TextLegibility::Faults(*popup, canvas))
        ADD_FAILURE() << "popup: " << fault;
    Frames(70, 100);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/achievements_legibility.png", kWidth, kHeight, true);
    for (const std::string& fault : TextLegibility::Faults(*screen->GetRootArea(), canvas))
        ADD_FAILURE() << fault;
}

namespace {

// An achievement with a best attempt but no progress shows "(best result:
// 2 of 5)" in its row: that row and the ones under it keep their texts
// apart, none written over another row's.
TEST_F(ScreenPixels, ABestResultStaysInItsOwnRow) {
    // The shipped list: a counted achievement among single ones.
    provider->SetDefinitionsPath("rom://achievements/achi");
    game->ResetAchievements();
    ASSERT_TRUE(Get("first_warnings"));
    Get("first_warnings")->SetObjectivesAttempt(2);
    VURN::AchievementsScene* screen = OpenScreen();
    ASSERT_TRUE(screen);
    Frames(70, 100);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/achievements_best_result.png", kWidth, kHeight, true);
    for (const std::string& fault : TextLegibility::Collisions(*screen->GetRootArea()))
        ADD_FAILURE() << fault;
    for (const std::string& fault : TextLegibility::Faults(*screen->GetRootArea(), {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

} // namespace

// The popup lays the picture under its background strip, the frame over
// both, and keeps its description to two lines, however long (in the
// game's own fonts, which wrap and shrink it).
TEST_F(ScreenPixels, ThePopupLaysThePictureUnderItsStripAndKeepsTwoLinesOfDescription) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    QOR::Achievement* achievement = Get("triplet_russian");
    ASSERT_TRUE(achievement);
    game->GetStringManager("achievementsStrings")
        ->SetText(achievement->GetCurrentText(),
                  "A description that runs on and on, over the width of the popup's strip more than twice, so "
                  "that at its first size it would need three lines or more to be shown whole, and then it runs "
                  "on further still, with more words than any of the shipped descriptions has, to the very end. "
                  "A description that runs on and on, over the width of the popup's strip more than twice, so "
                  "that at its first size it would need three lines or more to be shown whole, and then it runs "
                  "on further still, with more words than any of the shipped descriptions has, to the very end.");
    Brask::Ptr<VURN::AchievementPopup> popup(new VURN::AchievementPopup(*achievement));
    const VURN::AchievementCard& card = popup->GetCard();
    const QOR::Component& plate = *card.plate;
    EXPECT_LT(card.background->GetChildIndex(card.separator.get()), card.background->GetChildIndex(card.title.get()))
        << "the opaque separator under the title";
    EXPECT_LT(plate.GetChildIndex(card.image.get()), plate.GetChildIndex(card.background.get()));
    EXPECT_LT(plate.GetChildIndex(card.background.get()), plate.GetChildIndex(card.frame.get()));
    EXPECT_LE(card.description->GetLinesCount(), 2);
    EXPECT_GE(card.description->GetLinesCount(), 1);
    EXPECT_LE(card.description->GetTextHeight(), card.description->GetHeight() + 0.01f) << "inside its box";
}

// A list item keeps its description to two lines as the popup does; its
// faint separator is drawn after the title.
TEST_F(ScreenPixels, AListItemKeepsItsDescriptionToTwoLines) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    QOR::Achievement* achievement = Get("triplet_russian");
    ASSERT_TRUE(achievement);
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "A description that runs on and on, over the width of the item more than twice, with more words "
                "than any of the shipped descriptions has. ";
    game->GetStringManager("achievementsStrings")->SetText(achievement->GetCurrentText(), text.c_str());
    const VURN::AchievementItem item = VURN::AchievAdapter::BuildItem(*achievement, 900);
    ASSERT_TRUE(item.card.description);
    EXPECT_LT(item.card.background->GetChildIndex(item.card.title.get()),
              item.card.background->GetChildIndex(item.card.separator.get()))
        << "the list's faint separator lies over its title";
    EXPECT_LE(item.card.description->GetLinesCount(), 2);
    EXPECT_GE(item.card.description->GetLinesCount(), 1);
}
