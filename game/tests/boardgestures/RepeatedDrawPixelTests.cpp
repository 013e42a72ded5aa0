// The board with its decks dealt, drawn for real (OpenGL through Mesa under
// SDL's offscreen driver) with subtrees repeating their recorded output and
// without: every pixel of every frame is the same, also on the frame right
// after something deep in the board changed.
#include "CardListWorld.h"

#include "BraskRenderer.h"
#include "QORArea.h"
#include "ScenePixels.h"
#include "VURNGameSessionStates.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

// Reads the bound framebuffer, so it must run after a Draw and before the next one. Four bytes a
// pixel keep each row a multiple of four long, so GL's default row alignment adds no padding and
// the vector's size fits exactly.
std::vector<uint8_t> WholeFrame() {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The first plain area found depth first below `c` that has children.
QOR::Area* PlainAreaWithChildren(QOR::Component& c) {
    for (const Brask::Ptr<QOR::Component>& child : c.GetChildren()) {
        // A hidden child is skipped with everything below it, since moving something inside it
        // would change no pixel.
        if (!child || !child->IsVisible())
            continue;
        // typeid matches QOR::Area itself and not classes derived from it, which also makes the
        // static_cast sound. The child is tested before its own subtree is searched.
        if (typeid(*child) == typeid(QOR::Area) && !child->GetChildren().empty())
            return static_cast<QOR::Area*>(child.get());
        if (QOR::Area* found = PlainAreaWithChildren(*child))
            return found;
    }
    return nullptr;
}

TEST(BoardRepeatedDraws, EveryFrameOfTheBoardHasThePixelsOfAFullDraw) {
    ImageFixtures::GLOffscreen frame;
    frame.Open(kWidth, kHeight);
    // An ASSERT that fails inside Open returns from Open alone, so the test has to stop itself
    // here.
    if (HasFatalFailure())
        return;
    auto world = std::make_unique<CardListWorld>();
    world->game->LoadDefaultCommonResources();
    Brask::Ptr<Brask::Renderer> renderer(new Brask::Renderer());
    renderer->Initialize();
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetState(Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())), false);
    world->scene->PrepareOnScreenCardDeck(world->scene->GetCivilDeck(1), VURN::GameScene::DT_CIVIL);
    for (int i = 0; i < 10; ++i)
        world->Frame(25);

    const CIwColour clear(0, 0, 0, 255);
    // The cache switch is static, shared by all components. It is turned on again before
    // returning, so the frames between draws run with it on.
    auto drawn = [&](bool cache) {
        QOR::Component::SetDrawCacheEnabled(cache);
        Draw(*world->game, *renderer, clear);
        QOR::Component::SetDrawCacheEnabled(true);
        return WholeFrame();
    };
    uint32_t replayed = 0;
    for (int i = 0; i < 4; ++i) {
        world->Frame(25);
        const std::vector<uint8_t> cached = drawn(true);
        // Read between the two draws, so the number belongs to the cached one.
        replayed = renderer->lastReplayedDraws;
        EXPECT_TRUE(cached == drawn(false)) << "frame " << i;
    }
    // Without a replay the comparisons above would hold trivially. The number checked is that of
    // the last of the four frames.
    EXPECT_GT(replayed, 0u) << "parts of the board repeat their records";

    QOR::Area* area = PlainAreaWithChildren(*world->scene->GetRootArea());
    ASSERT_NE(nullptr, area);
    // The finder returns areas that have children, so back() is valid. The moved component lies at
    // least two levels below the root, so records kept higher up must notice the change too.
    const Brask::Ptr<QOR::Component> inner = area->GetChildren().back();
    inner->SetPosition(inner->GetX() + 40, inner->GetY() + 30);
    world->Frame(25);
    // The cached draw comes first after the move; a stale record would still show the old place
    // and differ from the full draw.
    const std::vector<uint8_t> moved = drawn(true);
    EXPECT_TRUE(moved == drawn(false)) << "the frame right after the move";
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/board_repeated_draws.png", kWidth, kHeight, true);

    // The renderer and the world are let go while the offscreen frame is still open, so whatever
    // they release has its context.
    renderer = nullptr;
    world.reset();
    frame.Close();
}

} // namespace
