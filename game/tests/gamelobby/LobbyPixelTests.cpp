// The game's lobby drawn for real (OpenGL through Mesa under SDL's
// offscreen driver) in a 1280 x 720 window: two open sessions, three
// running ones (one on the player's turn, one finished) and a session's
// chat open beside the lobby's; once on a plain display and once on a
// display with cut-outs. The frames are saved beside the test program for
// a person to look at.
#include "GameLobbyWorld.h"

#include "BraskRenderer.h"
#include "QORLobbyComponents.h"
#include "ScenePixels.h"
#include "VURNChatHolder.h"
#include "VURNRunningVURNSessionArea.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace GameLobbyTest {

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
const CIwColour kClear{255, 0, 255, 255};

class LobbyPixels : public World {
protected:
    void SetUp() override {
        frame.Open(kWindowWidth, kWindowHeight);
        if (HasFatalFailure())
            return;
        World::SetUp();
        UseSurface(kWindowWidth, kWindowHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        World::TearDown();
        frame.Close();
    }

    // The lobby with its sessions and the first open session's chat open.
    VURN::MultiplayerLobbyV2& OpenFullLobby() {
        const std::string open =
            Record(11, "Bronze Age", 2001, ", settings: {rules_events: boardgame, card_set: mix}") + ", " +
            Record(12, "Quick one", 2002, ", auto_start: true, settings: {speed: liveBlitz}");
        const std::string running =
            "{sessionID: 21, sessionName: 'My turn', ownerID: 1001, maxPlayers: 2, state: 1, "
            "settings: {age: 2, situation: 1, turn_player: 1001, speed: asyncStandard}, users: "
            "[{userID: 1001, login: me, on_turn: true, timeout_in_seconds: 5400, time_reserve: 86400}, "
            "{userID: 2003, login: cid, online_state: in_lobby}]}, "
            "{sessionID: 22, sessionName: 'Waiting', ownerID: 2004, maxPlayers: 3, state: 1, "
            "settings: {age: 1, situation: 3, turn_player: 2004}, users: "
            "[{userID: 1001, login: me}, {userID: 2004, login: dee, on_turn: true}]}";
        const std::string finished = "{sessionID: 23, sessionName: 'Over', ownerID: 1001, maxPlayers: 2, state: 2, "
                                     "users: [{userID: 1001, login: me}, {userID: 2005, login: eve}]}";
        ReceiveLists(open, running, finished);
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists(open, running, finished);
        Frames(30, 20);
        QOR::Component* row = Row(scene.GetOpenList(), 0);
        EXPECT_NE(nullptr, row);
        if (row)
            TapOn(row);
        scene.AddLobbyMsg("<div color='C17528'>ann</div>: good luck all");
        Frames(40, 20);
        return scene;
    }
    void DrawAndSave(const char* name) {
        ScenePixels::DrawWindow(*game, *renderer, kClear, kWindowWidth, kWindowHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWindowWidth, kWindowHeight, true);
    }
    ScenePixels::Pixel At(float worldX, float worldY) const {
        return ScenePixels::AtWindow(*game, worldX, worldY, kWindowHeight);
    }
    // The pixel at a point of a component, in its own units from its top left.
    ScenePixels::Pixel AtPartOf(QOR::Component& component, float x, float y) const {
        const CIwFVec2 p = component.GetWorldPosCenter2(CIwFVec2(x, y));
        return At(p.x, p.y);
    }
    // Points of the window where the clear colour still shows.
    int UncoveredPoints(QOR::Area& root) const {
        int uncovered = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j) {
                const ScenePixels::Pixel p = At(root.GetWidth() * i / 10, root.GetHeight() * j / 10);
                uncovered += p[0] > 240 && p[1] < 15 && p[2] > 240;
            }
        return uncovered;
    }
    static bool Near(const ScenePixels::Pixel& a, const ScenePixels::Pixel& b, int tolerance = 14) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > tolerance)
                return false;
        return true;
    }
    static int Luma(const ScenePixels::Pixel& p) { return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000; }
    static ScenePixels::Pixel Picture(const char* name, int x, int y) {
        return ScenePixels::PicturePixel(VURN_ROM_DIR, name, x, y);
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace

TEST_F(LobbyPixels, TheLobbyOverItsLandscapeWithASessionChatOpen) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::MultiplayerLobbyV2& scene = OpenFullLobby();
    DrawAndSave("gamelobby_1280x720.png");

    EXPECT_EQ(UncoveredPoints(*scene.GetRootArea()), 0) << "the landscape lies under everything";
    // The corner plate in its wood, left of the close button.
    QOR::Area* plate = scene.GetCornerPlate();
    EXPECT_TRUE(Near(AtPartOf(*plate, 40, 60), Picture("lobby/lobby_top_right_corner.png", 40, 60)));
    // The counters' light brown type on the plate.
    QOR::UITextArea* online = scene.GetOnlineUsersCounter();
    int counterInk = 0;
    for (float x = 0; x < online->GetWidth(); x += 2)
        for (float y = 5; y < online->GetHeight() - 5; y += 2) {
            const ScenePixels::Pixel p = AtPartOf(*online, x, y);
            counterInk += std::abs(p[0] - 197) < 30 && std::abs(p[1] - 165) < 30 && std::abs(p[2] - 137) < 30;
        }
    EXPECT_GT(counterInk, 10) << "the number of players online is written";
    // The chat panel's frame: its gold line on the left side, half-way down.
    auto* chat = dynamic_cast<VURN::VURNChatHolder*>(scene.GetChatHolder());
    ASSERT_NE(nullptr, chat);
    QOR::Area* chatFrame = chat->GetFrame();
    const ScenePixels::Pixel line = AtPartOf(*chatFrame, 6, chatFrame->GetHeight() / 2);
    EXPECT_GT(line[0], 150) << line[0] << "," << line[1] << "," << line[2];
    EXPECT_TRUE(chat->GetView(QOR::ChatHolder::SESSION_CHAT)->IsVisible()) << "the session's chat is open";
    // My turn's card writes its status and its count-down in blue.
    auto* mine = dynamic_cast<VURN::RunningVURNSessionArea*>(Row(scene.GetRunningList(), 0));
    ASSERT_NE(nullptr, mine);
    EXPECT_EQ(mine->session->GetSessionId().id, 21) << "my turn first";
    for (QOR::BMLabel* label : {mine->statusLabel.get(), static_cast<QOR::BMLabel*>(mine->timerLabel.get())}) {
        ASSERT_TRUE(label->IsVisible());
        int blue = 0;
        for (float x = 0; x < label->GetWidth(); x += 2)
            for (float y = 0; y < label->GetHeight(); y += 2) {
                const ScenePixels::Pixel p = AtPartOf(*label, x, y);
                blue += p[2] > p[0] + 60 && p[2] > 140;
            }
        EXPECT_GT(blue, 10) << label->GetText();
    }
    // Every running card's black title stands out from the card's light inside.
    for (int row = 0; row < 2; ++row) {
        auto* card = dynamic_cast<VURN::RunningVURNSessionArea*>(Row(scene.GetRunningList(), row));
        ASSERT_NE(nullptr, card);
        const int inside = Luma(AtPartOf(*card->background, 35, 50));
        EXPECT_GT(inside, 150) << "row " << row;
        QOR::BMLabel& title = *card->nameLabel;
        int ink = 0;
        for (float x = 0; x < title.GetWidth(); x += 2)
            for (float y = 0; y < title.GetHeight(); y += 2)
                ink += Luma(AtPartOf(title, x, y)) < inside - 100;
        EXPECT_GT(ink, 20) << title.GetText();
    }
}

TEST_F(LobbyPixels, OnADisplayWithCutOutsThePlateReachesTheEdgeAndTheListsKeepClear) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Utils::SetScreenCutoutsOverride_internal(1);
    VURN::MultiplayerLobbyV2& scene = OpenFullLobby();
    DrawAndSave("gamelobby_1280x720_cutouts.png");

    EXPECT_FLOAT_EQ(scene.GetSideMargin(), 100);
    EXPECT_EQ(UncoveredPoints(*scene.GetRootArea()), 0);
    QOR::Area* plate = scene.GetCornerPlate();
    const CIwFVec2 plateRight = plate->GetWorldPosCenter2(CIwFVec2(plate->GetWidth(), 0));
    EXPECT_NEAR(plateRight.x, scene.GetRootArea()->GetWidth(), 0.5f) << "the plate runs into the cut-out margin";
    EXPECT_TRUE(Near(AtPartOf(*plate, 40, 60), Picture("lobby/lobby_top_right_corner_iphonex.png", 40, 60)));
    EXPECT_FLOAT_EQ(scene.GetOnlineUsersCounter()->GetX(), 60);
}

} // namespace GameLobbyTest
