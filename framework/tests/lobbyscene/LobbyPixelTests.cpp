// The lobby drawn for real on OpenGL: two open and two running sessions,
// the first open one selected with the session chat beside its detail.
// The frame is saved beside the test program for a person to look at.
#include "LobbySceneFixture.h"

#include "GLFrameFixture.h"

namespace {

class LobbyPixels : public ComponentTest::GLFrameFixture<LobbySceneTest::Fixture> {};

bool Near(const ComponentTest::Pixel& p, int r, int g, int b) {
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
}

TEST_F(LobbyPixels, TheListsTheSelectionAndTheSessionChatAreDrawn) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Manager().SetDefaultFont("#sans");
    ReceiveLists(Record(11, "Open A", 2001) + ", " + Record(12, "Open B", 2002),
                 Record(21, "Run A", LobbySceneTest::kMe) + ", " + Record(22, "Run B", LobbySceneTest::kMe));
    LobbySceneTest::Lobby& scene = Open();
    Settle();
    // The lists again on a live connection: no overlay over the picture.
    lobbyGame->client->FakeConnection();
    ReceiveLists(Record(11, "Open A", 2001) + ", " + Record(12, "Open B", 2002),
                 Record(21, "Run A", LobbySceneTest::kMe) + ", " + Record(22, "Run B", LobbySceneTest::kMe));
    QOR::Area* root = scene.GetRootArea();
    Brask::Ptr<QOR::Component> tree(root);
    for (int i = 0; i < 30; ++i)
        Frame(tree, 20);
    ASSERT_TRUE(TapRow(scene.GetOpenList(), 0));
    scene.AddLobbyMsg("<div color='ff8000'>ann</div>: hello");
    // The 1000 x 750 lobby squeezed into the 400 x 300 frame.
    root->SetScaleXY(0.4f, 0.4f);
    for (int i = 0; i < 30; ++i)
        Frame(tree, 20);
    BeginFrame(CIwColour(200, 40, 40, 255));
    DrawTree(tree, 0);
    SaveFrame("lobby_scene.png");

    EXPECT_TRUE(Near(At(160, 20), 73, 109, 137)) << "the running list above its bottom-up rows";
    EXPECT_TRUE(Near(At(360, 290), 85, 170, 85)) << "the open list below its rows";
    EXPECT_TRUE(Near(At(360, 166), 136, 204, 136)) << "the selected open session";
    EXPECT_TRUE(Near(At(360, 246), 45, 136, 45)) << "the other open session";
    EXPECT_TRUE(Near(At(162, 152), 170, 121, 57)) << "the chat panel's frame";
    EXPECT_TRUE(Near(At(250, 160), 212, 106, 106)) << "the session chat's tab, now in front";
}

} // namespace
