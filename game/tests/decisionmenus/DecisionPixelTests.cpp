// A decision menu drawn for real in the middle of the board: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, the shipped
// pictures, the English game texts and a fixed-advance font. The frame is
// saved beside the test program as technology_decision.png for a person to
// look at.
#include "DecisionWorld.h"
#include "VURNActionMenuDecisions.h"

#include "ScenePixels.h"
#include "VURNTextTables.h"
#include "images/GLOffscreen.h"

#include <memory>
#include <string>

using namespace ScenePixels;

namespace {

// The shipped English texts in place of the keys, in every table.
void UseEnglishTexts(QOR::Game& game) {
    for (const VURN::TextTable& table : VURN::kTextTables) {
        Brask::Ptr<QOR::StringManager> texts = game.GetStringManager(table.name);
        ASSERT_TRUE(texts) << table.name;
        const std::string yaml =
            VURNTest::ReadFile(std::string(TABLES_DIR) + "/" + VURN::FileStemOf(table) + "EN.yaml");
        Brask::Ptr<Brask::Config> tree = VURNTest::YamlTree(yaml);
        ASSERT_TRUE(tree && tree->IsMap()) << table.name;
        for (const auto& [key, value] : tree->AsMap())
            if (value && value->IsScalar())
                texts->SetText(key.c_str(), value->AsString().c_str());
    }
}

class DecisionPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<DecisionTest::DecisionWorld>(2, nullptr, SceneTest::Surface{kWidth, kHeight});
    }
    void TearDown() override {
        world.reset();
        frame.Close();
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<DecisionTest::DecisionWorld> world;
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

TEST_F(DecisionPixels, GovernmentWithBreakthroughCardsAsksHowToChange) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    UseEnglishTexts(*world->game);
    VURN::PlayerImage& image = world->Image();
    image.sciencePoints = 30;
    image.civilActions = 4;
    image.civilActionsSpent = 0;
    world->InHand(0, "BREAKTHROUGH");
    world->InHand(0, "BREAKTHROUGH_2");
    Brask::Ptr<VURN::ActionMenu> menu =
        VURN::ActionMenu::TryToPrepareDecisionMenuForTechnology(world->players[0].get(), world->Civil("MONARCHY"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->GetButtons().size(), 7u);
    world->scene->SetDecisionMenu(menu);
    world->scene->ShowDecisionMenu();
    for (int i = 0; i < 40; ++i) {
        Brask::AnimTimeline::updateRunCount();
        world->scene->update(25);
    }
    EXPECT_TRUE(menu->IsVisible());
    Draw(*world->game, *world->renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/technology_decision.png", kWidth, kHeight, true);

    // The menu stands in the middle of the board and its rows are drawn.
    const CIwFVec2 centre = menu->GetWorldPosOfCenter2();
    EXPECT_NEAR(centre.x, 1024, 40);
    EXPECT_GT(Brightest(centre.x - 400, centre.x + 400, centre.y), 150) << "the menu";
    EXPECT_LT(Brightest(20, 400, 1100), 60) << "the board beside it stays dark";
}

} // namespace
