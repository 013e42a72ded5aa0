// The game scene drawn for real on OpenGL (SDL's offscreen driver, Mesa):
// an empty board at full scale, of which the frame shows the top left
// corner: the top bar with its line, the log button and the card row (both
// without their pictures here). Saved as game_board.png beside the test
// program.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "GLFrameFixture.h"
#include "VURNGameScene.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

class BoardPixelTest : public ComponentTest::GLFrameFixture<CardVisualTest::Fixture> {};

TEST_F(BoardPixelTest, AnEmptyBoardShowsTheTopBarAndItsLine) {
    // The board lays itself out for the screen: a 4 : 3 canvas, of which
    // the frame shows the top left corner.
    game->UseScreen(2048, 1536);
    Ptr<VURN::GameScene> scene(new VURN::GameScene(false));
    game->SetMainScene(scene.get());
    game->AddScene(scene.get());
    Ptr<QOR::Component> root(scene->GetRootArea());
    ASSERT_TRUE(root);
    root->SetPosition(0, 0);
    root->SetScaleXY(1, 1);

    for (int frame = 0; frame < 2; ++frame) {
        Frame(root, 0);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(root, 0);
    }
    SaveFrame("game_board.png");

    // The component tint maps 255 x c to c - 1 at each of the two levels
    // (root and bar), so a colour may read up to 2 below its value.
    auto near = [](const Pixel& seen, const Pixel& colour) {
        for (size_t c = 0; c < 3; ++c)
            if (seen[c] > colour[c] || seen[c] < colour[c] - 2)
                return false;
        return true;
    };
    EXPECT_TRUE(near(At(300, 40), Pixel{221, 198, 167}));
    for (int y : {83, 84})
        EXPECT_TRUE(near(At(300, y), Pixel{47, 30, 22})) << y;
    EXPECT_FALSE(near(At(300, 86), Pixel{47, 30, 22})) << "the line is 2 units high";
    // Under the card row the empty board shows the cleared background.
    EXPECT_EQ((Pixel{0, 0, 0}), At(300, 290));
    game->SetMainScene(nullptr);
}

} // namespace
