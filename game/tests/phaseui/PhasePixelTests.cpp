// An action phase of the first round and a discard drawn for real (OpenGL
// through Mesa's software renderer under SDL's offscreen driver): greyed
// hand cards are darker than the card row's card that may be taken, and
// the discard's check marks stand over the military hand. The frames are
// saved beside the test program as PNG.
#include "PhaseWorld.h"

#include "ScenePixels.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "images/GLOffscreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using namespace ScenePixels;
using PA = VURN::GameSession::PoliticsAndActions;

namespace {

class PhasePixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<PhaseTest::PhaseWorld>(2, nullptr, SceneTest::Surface{kWidth, kHeight});
    }
    void TearDown() override {
        world.reset();
        frame.Close();
    }
    void DrawAndSave(const char* name) {
        world->Play(1.5f);
        Draw(*world->game, *world->renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    // The mean channel sum over the middle of a component on the frame.
    static int Brightness(QOR::Component& component) {
        const CIwFVec2 c = component.GetWorldPosOfCenter2();
        int sum = 0, count = 0;
        for (float y = c.y - 20; y <= c.y + 20; y += kUnitsPerPixel)
            for (float x = c.x - 20; x <= c.x + 20; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                sum += p[0] + p[1] + p[2];
                ++count;
            }
        return count ? sum / count : 0;
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PhaseTest::PhaseWorld> world;
};

TEST_F(PhasePixels, FirstRoundGreysTheHandsAndLeavesTheRowBright) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->Enter(PA::Actions, 1);
    auto civil = world->InHand(0, "SCIENTIFIC_METHOD");
    auto military = world->Deal(0, "FIGHTING_BAND");
    auto row = world->InRow("NATURAL_SCIENCE", 0);
    world->Refresh();
    DrawAndSave("phase_first_round.png");
    EXPECT_LT(Brightness(*civil) * 10, Brightness(*row) * 8) << "the greyed hand card is clearly darker";
    const int greyed = Brightness(*military);
    military->GetFrontArea()->ClearVisualState();
    DrawAndSave("phase_first_round_military_lit.png");
    EXPECT_LT(greyed * 10, Brightness(*military) * 8) << "the greyed military card is clearly darker";
}

TEST_F(PhasePixels, DiscardShowsACheckMarkOnEveryMilitaryCard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->Enter(PA::Discard)->RequireDiscards(1);
    world->session->SetDiscardPhase(true);
    std::vector<Brask::Ptr<VURN::MilitaryCard>> cards = {world->Deal(0, "FIGHTING_BAND"), world->Deal(0, "LEGION"),
                                                         world->Deal(0, "RAID_1")};
    world->Refresh();
    DrawAndSave("phase_discard.png");
    for (const auto& card : cards) {
        VURN::Button* mark = card->GetCheckMark();
        ASSERT_NE(nullptr, mark);
        EXPECT_GT(Brightness(*mark), 150) << "the check mark is drawn";
    }
}

// Full hands lay each card over the right part of the one before: every
// title is written in the part of its card left in sight, left of the
// next card's edge, on the screen, in lines at least 9 pixels high (turned
// along the strip when the strip is too narrow for such lines).
TEST_F(PhasePixels, HandCardTitlesLieInThePartOfTheirCardsInSight) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->Enter(PA::Actions, 1);
    // The English names, as a player reads them.
    const std::pair<const char*, const char*> civilNames[] = {{"RICH_LAND_1", "Rich Land"},
                                                              {"ENGINEERING_GENIUS", "Engineering Genius"},
                                                              {"BREAKTHROUGH", "Breakthrough"},
                                                              {"RICH_LAND", "Rich Land"},
                                                              {"SCIENTIFIC_METHOD", "Scientific Method"}};
    const std::pair<const char*, const char*> militaryNames[] = {{"INHABITED_TERRITORY_1", "Inhabited Territory"},
                                                                 {"FIGHTING_BAND", "Fighting Band"},
                                                                 {"FERTILE_TERRITORY_1", "Fertile Territory"},
                                                                 {"RAID_1", "Raid"},
                                                                 {"LEGION", "Legion"}};
    std::vector<Brask::Ptr<VURN::MyCard>> civil, military;
    for (const auto& [id, name] : civilNames) {
        world->game->GetStringManager("civNames")->SetText(id, name);
        civil.push_back(world->InHand(0, id));
    }
    for (const auto& [id, name] : militaryNames) {
        world->game->GetStringManager("milNames")->SetText(id, name);
        military.push_back(world->Deal(0, id));
    }
    world->Refresh();
    DrawAndSave("hand_titles.png");
    auto titleOf = [](VURN::MyCard& card) -> QOR::BMLabel* {
        if (auto* c = dynamic_cast<VURN::CivilCard*>(&card))
            return c->GetTitleLabel().get();
        auto* m = dynamic_cast<VURN::MilitaryCard*>(&card);
        return m ? m->GetTitleLabel().get() : nullptr;
    };
    for (const auto* hand : {&civil, &military})
        for (size_t k = 0; k + 1 < hand->size(); ++k) {
            VURN::MyCard& card = *(*hand)[k];
            SCOPED_TRACE(card.GetIdentifier().c_str());
            QOR::BMLabel* title = titleOf(card);
            ASSERT_NE(title, nullptr);
            // The text's box on screen, whichever way the title is turned.
            const float w = title->GetWidth(), tw = title->GetTextWidth(), th = title->GetTextHeight();
            const float from = title->GetHAlign() == Brask::TextStyle::H_LEFT ? 0 : (w - tw) / 2;
            const float top = (title->GetHeight() - th) / 2;
            float right = -1e9f, bottom = -1e9f;
            for (const CIwFVec2& corner : {CIwFVec2(from, top), CIwFVec2(from + tw, top), CIwFVec2(from, top + th),
                                           CIwFVec2(from + tw, top + th)}) {
                right = std::max(right, title->GetWorldPosCenter2(corner).x);
                bottom = std::max(bottom, title->GetWorldPosCenter2(corner).y);
            }
            const float nextLeft = (*hand)[k + 1]->GetWorldPosCenter2(CIwFVec2(0, 0)).x;
            EXPECT_LE(right, nextLeft + kUnitsPerPixel) << "the title runs under the next card";
            EXPECT_LE(bottom, 1536) << "the title runs off the screen";
            const CIwFVec2 lineFoot =
                title->GetWorldPosCenter2(CIwFVec2(from, top + th / float(std::max(1, title->GetLinesCount()))));
            const CIwFVec2 lineHead = title->GetWorldPosCenter2(CIwFVec2(from, top));
            const float lineHeight = std::hypot(lineFoot.x - lineHead.x, lineFoot.y - lineHead.y);
            EXPECT_GE(lineHeight, 9 * kUnitsPerPixel) << "too small to read";
        }
    // Played out of the hand and shown big, the card writes its title across
    // its whole width again.
    Brask::Ptr<VURN::MilitaryCard> played = world->players[0]->GetHandManager()->TakeMilitaryCardOnIndex(0);
    ASSERT_NE(played, nullptr);
    played->SetBig();
    QOR::BMLabel* title = played->GetTitleLabel().get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetHAlign(), Brask::TextStyle::H_CENTER);
    EXPECT_FLOAT_EQ(title->GetX(), played->GetWidth() / 2);
}

} // namespace
