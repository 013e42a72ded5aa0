// The enlarged card with its menu drawn for real: OpenGL through Mesa's
// software renderer under SDL's offscreen driver, the shipped pictures and
// a fixed-advance font. The frame is saved beside the test program as PNG.
#include "MenuWorld.h"
#include "VURNKeyTexts.h"

#include "ScenePixels.h"
#include "TextLegibility.h"
#include "images/GLOffscreen.h"

#include <memory>
#include <string>

using namespace ScenePixels;

namespace {

class DetailPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<MenuTest::MenuWorld>(nullptr, 2, SceneTest::Surface{kWidth, kHeight});
        VURNTest::UseEnglishTexts(*world->game);
    }
    void TearDown() override {
        world.reset();
        frame.Close();
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<MenuTest::MenuWorld> world;
};

// The brightest channel sum over a horizontal run of the frame.
int Brightest(float x0, float x1, float y) {
    int best = 0;
    for (float x = x0; x < x1; x += kUnitsPerPixel) {
        const Pixel p = At(x, y);
        best = std::max(best, p[0] + p[1] + p[2]);
    }
    return best;
}

TEST_F(DetailPixels, GovernmentInHandWithItsMenuBesideTheEnlargedCard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = world->Image();
    image.sciencePoints = 30;
    // One civil action spent: peaceful changes stay possible, revolutions not.
    image.civilActions = 3;
    image.civilActionsSpent = 1;
    Brask::Ptr<VURN::CivilCard> card = world->InHand(0, "MONARCHY");
    world->InHand(0, "BREAKTHROUGH");
    world->InHand(0, "BREAKTHROUGH_2");
    VURN::CardDetailArea& area = *world->scene->GetCardDetailArea();
    area.Show(card.get(), false, nullptr);
    for (int i = 0; i < 40; ++i) {
        Brask::AnimTimeline::updateRunCount();
        world->scene->update(25);
    }
    VURN::ActionMenu* menu = area.GetActionMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetButtons().size(), 6u);
    int disabled = 0;
    for (const auto& button : menu->GetButtons())
        disabled += button->IsDisabled();
    EXPECT_EQ(disabled, 3);
    EXPECT_EQ(menu->GetList()->GetViews().size(), 6u);
    Draw(*world->game, *world->renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/action_menu_detail.png", kWidth, kHeight, true);

    // The enlarged card stands left of x 747, the menu right of x 825.
    const float middle = 768;
    EXPECT_GT(Brightest(300, 740, middle), 150) << "the enlarged card";
    EXPECT_GT(Brightest(860, 1900, menu->GetWorldPosOfCenter2().y), 150) << "the menu";
    // The card's place in the hand reads on its green badge.
    ASSERT_TRUE(area.GetPositionLabel()->IsVisible());
    EXPECT_STREQ("1/3", area.GetPositionLabel()->GetText());
    for (const std::string& fault : TextLegibility::Faults(*area.GetPositionBadge(), {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

} // namespace

namespace {

// Shows the card enlarged with its menu, lets the fades end and saves the
// frame under `file`; the menu's list shows `rows` buttons.
void ShowAndSave(MenuTest::MenuWorld& world, VURN::MyCard* card, const char* file, size_t rows) {
    VURN::CardDetailArea& area = *world.scene->GetCardDetailArea();
    area.Show(card, false, nullptr);
    for (int i = 0; i < 40; ++i) {
        Brask::AnimTimeline::updateRunCount();
        world.scene->update(25);
    }
    VURN::ActionMenu* menu = area.GetActionMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetButtons().size(), rows);
    EXPECT_EQ(menu->GetList()->GetViews().size(), rows);
    Draw(*world.game, *world.renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + file, kWidth, kHeight, true);
    EXPECT_GT(Brightest(300, 740, 768), 150) << "the enlarged card";
    EXPECT_GT(Brightest(860, 1900, menu->GetWorldPosOfCenter2().y), 150) << "the menu";
    // The top frame's text and the first button's text are drawn: light
    // letters on the dark frame above the list.
    VURN::ActionButton& first = *menu->GetButtons()[0];
    const CIwFVec2 at = first.GetWorldPosOfCenter2();
    EXPECT_GT(Brightest(at.x - first.GetWidth() * 0.3f, at.x + first.GetWidth() * 0.4f, at.y), 150) << "a button";
}

} // namespace

// The own wonder being built: one button per number of stages, the last
// one completing it.
TEST_F(DetailPixels, OwnWonderInPlayWithItsStageButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = world->Image();
    image.resources = 30;
    image.wonderUnderConstruction = world->Civil("GREAT_WALL");
    image.wonderStagesBuilt = 1;
    Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world->Civil("GREAT_WALL"))));
    card->SetOwner(world->players[0].get());
    card->SetStatus(VURN::MyCard::CSInPlay);
    ShowAndSave(*world, card.get(), "action_menu_wonder.png", 3);
}

// An urban-growth card in hand: a build button for each developed urban
// building and an upgrade of the manned temple.
TEST_F(DetailPixels, ActionCardInHandWithItsBuildAndUpgradeButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::PlayerImage& image = world->Image();
    image.resources = 4;
    for (const char* id : {"ORGANISED_FAITH", "PRINTING_PRESS"}) {
        VURN::TechSlot* slot = image.GetTechSlotForTech(world->Civil(id));
        ASSERT_NE(slot, nullptr);
        slot->developed = true;
    }
    VURN::TechSlot* temple = image.GetTechSlotForTech(world->Civil("RELIGION"));
    ASSERT_NE(temple, nullptr);
    temple->workers = 1;
    Brask::Ptr<VURN::CivilCard> card = world->InHand(0, "URBAN_GROWTH_1");
    // Lab, temple, temple I and library I to build, the temple to upgrade.
    ShowAndSave(*world, card.get(), "action_menu_action_card.png", 5);
}
