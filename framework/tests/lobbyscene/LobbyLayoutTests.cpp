// Where the lobby puts its parts on landscape and portrait screens, with
// and without screen cut-outs.
#include "LobbySceneFixture.h"

#include "QORUITextButton.h"

namespace {

using LobbySceneTest::Fixture;

struct Box {
    float x, y, w, h;
};

void ExpectBox(const QOR::Component* part, Box box, const char* name) {
    ASSERT_NE(part, nullptr) << name;
    EXPECT_FLOAT_EQ(part->GetX(), box.x) << name;
    EXPECT_FLOAT_EQ(part->GetY(), box.y) << name;
    EXPECT_FLOAT_EQ(part->GetWidth(), box.w) << name;
    EXPECT_FLOAT_EQ(part->GetHeight(), box.h) << name;
}

struct LayoutCase {
    const char* name;
    int width, height, cutouts;
    float margin;
    Box main, header, close, newGame, running, open, detail, chat;
};

const LayoutCase kLayoutCases[] = {
    {"landscape without cut-outs", 1000, 750, 0, 0, {0, 0, 1000, 750}, {800, 0, 50, 150}, {850, 0, 150, 150},
     {800, 150, 200, 150}, {0, 0, 800, 375}, {800, 300, 200, 450}, {0, 375, 400, 375}, {400, 375, 400, 375}},
    // The display is wider than high: 100 kept free on each side.
    {"landscape with cut-outs", 1200, 750, 1, 100, {100, 0, 1000, 750}, {800, 0, 50, 150}, {850, 0, 150, 150},
     {800, 150, 200, 150}, {0, 0, 800, 375}, {800, 300, 200, 450}, {0, 375, 400, 375}, {400, 375, 400, 375}},
    // Portrait: a third for the column, the detail above the chat.
    {"portrait", 750, 1200, 0, 0, {0, 0, 750, 1200}, {500, 0, 100, 150}, {600, 0, 150, 150},
     {500, 150, 250, 150}, {0, 0, 500, 375}, {500, 300, 250, 900}, {0, 375, 500, 412.5f},
     {0, 787.5f, 500, 412.5f}},
};

void ExpectLaidOutFor(QOR::MultiplayerLobbyV2& scene, const LayoutCase& c) {
    EXPECT_FLOAT_EQ(scene.GetSideMargin(), c.margin);
    EXPECT_EQ(scene.IsPortrait(), c.height > c.width);
    ExpectBox(scene.GetMainArea(), c.main, "main area");
    ExpectBox(scene.GetHeaderArea(), c.header, "header");
    ExpectBox(scene.GetCloseButton(), c.close, "close button");
    ExpectBox(scene.GetNewGameButton(), c.newGame, "new game");
    ExpectBox(scene.GetRunningList(), c.running, "running list");
    ExpectBox(scene.GetOpenList(), c.open, "open list");
    ExpectBox(scene.GetDetailHolder(), c.detail, "detail holder");
    ExpectBox(scene.GetChatHolder(), c.chat, "chat holder");
    ExpectBox(scene.GetConnectionOverlay(), {0, 0, float(c.width), float(c.height)}, "overlay over the root");
}

class LobbyLayout : public Fixture {};

TEST_F(LobbyLayout, PartsTakeTheirPlacesByTheScreensShape) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        UseScreen(c.width, c.height);
        ExpectLaidOutFor(Open(), c);
        game->ClearScenes();
        lobby = nullptr;
    }
}

// A lobby opened at one shape and then told that the screen changed to
// another is laid out as one opened at the new shape, its chat lines kept.
TEST_F(LobbyLayout, PartsTakeTheirPlacesAgainWhenTheScreenChangesShape) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        UseScreen(c.height > c.width ? 1000 : 750, c.height > c.width ? 750 : 1200);
        LobbySceneTest::Lobby& scene = Open();
        scene.AddLobbyMsg("kept");
        // The lines of the lobbies opened before stay with this one too.
        const size_t lines = scene.GetLobbyMsgs().size();
        UseScreen(c.width, c.height);
        scene.OnScreenSizeChanged(*game->GetVirtualScreen());
        ExpectLaidOutFor(scene, c);
        ASSERT_EQ(lines, scene.GetLobbyMsgs().size());
        EXPECT_STREQ("kept", scene.GetLobbyMsgs().back().text.c_str());
        game->ClearScenes();
        lobby = nullptr;
    }
}

// A portrait display with cut-outs keeps its full width.
TEST_F(LobbyLayout, CutOutsOfAPortraitDisplayLeaveNoMargin) {
    Brask::Utils::SetScreenCutoutsOverride_internal(1);
    UseScreen(750, 1200);
    EXPECT_FLOAT_EQ(Open().GetSideMargin(), 0);
    EXPECT_FLOAT_EQ(lobby->GetMainArea()->GetWidth(), 750);
}

} // namespace
