// The card list opened by a tap on the civil deck, drawn for real (OpenGL
// through Mesa under SDL's offscreen driver); the frame is saved beside the
// test program as PNG.
#include "CardListWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "VURNGameSessionStates.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

// Pixels of a component's drawn rectangle brighter than the clear colour.
int Drawn(QOR::Component& c) {
    const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
    int count = 0;
    for (float y = a.y; y < b.y; y += kUnitsPerPixel)
        for (float x = a.x; x < b.x; x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            count += p[0] + p[1] + p[2] > 30;
        }
    return count;
}

TEST(BoardDeckPixels, TheCivilDeckTappedOpensItsAgesCardList) {
    ImageFixtures::GLOffscreen frame;
    frame.Open(kWidth, kHeight);
    if (HasFatalFailure())
        return;
    auto world = std::make_unique<CardListWorld>();
    world->game->LoadDefaultCommonResources();
    Brask::Ptr<Brask::Renderer> renderer(new Brask::Renderer());
    renderer->Initialize();
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetState(Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())), false);
    world->scene->PrepareOnScreenCardDeck(world->scene->GetCivilDeck(2), VURN::GameScene::DT_CIVIL);
    world->Frame();

    world->scene->GetOnScreenDeck(VURN::GameScene::DT_CIVIL)->AcceptTap(false);
    world->TapCentreOf(*world->scene->GetOnScreenDeck(VURN::GameScene::DT_CIVIL));
    Brask::Ptr<VURN::CardListScene> list = world->session->GetCardListScene();
    ASSERT_TRUE(list);
    world->list = list; // the world takes it off the game's scenes
    world->session->SetCardListScene(nullptr);
    for (int i = 0; i < 40; ++i)
        world->Frame(25);
    Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/board_civil_deck_list.png", kWidth, kHeight, true);

    EXPECT_EQ(9, list->GetSelectedDeck()) << "age II's civil deck";
    ASSERT_FALSE(list->GetCivilShowList().empty());
    EXPECT_GT(Drawn(*list->GetCivilShowList().front()), 2000) << "the first card of the grid";
    EXPECT_GT(Drawn(*list->GetDeckAreas()[9]), 500) << "the selected deck's pile and badge";

    renderer = nullptr;
    world.reset();
    frame.Close();
}

} // namespace
