// The friend scene's icon over the game's lobby: the running list starts
// right of it and the spectate button stands under it, the icon moves into
// the corner on a display with cut-outs, and the lobby hides and shows it.
#include "GameLobbyWorld.h"

#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUITextButton.h"

#include <gtest/gtest.h>

namespace GameLobbyTest {

namespace {

class LobbyFriendIcon : public World {
protected:
    void TearDown() override {
        friends = nullptr;
        panel = nullptr;
        World::TearDown();
    }
    // The friend scene over the open lobby, its icon 110 wide at (30, 30).
    void PutFriendScene(VURN::MultiplayerLobbyV2& lobby) {
        panel = new QOR::FriendList(QOR::FriendList::CreateDefaultSettings().get(), false);
        friends = new QOR::FriendScene("common/button.png", panel.get(), QOR::CORNER_TOP_LEFT, false);
        game->AddScene(friends.get());
        friends->GetOpenButton()->SetSize(110, 110);
        friends->SetIconPos(30, 30);
        lobby.SetFriendScene(friends.get());
        Frames(5);
    }

    Brask::Ptr<QOR::FriendList> panel;
    Brask::Ptr<QOR::FriendScene> friends;
};

} // namespace

TEST_F(LobbyFriendIcon, TheRunningListAndTheSpectateButtonMakeRoomForTheIcon) {
    struct Row {
        const char* name;
        bool cutouts;
        float iconX, iconY; // where the icon ends up
    };
    const Row rows[] = {{"plain display", false, 30, 30}, {"display with cut-outs", true, 100, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Brask::Utils::SetScreenCutoutsOverride_internal(row.cutouts ? 1 : 0);
        UseSurface(1280, 720);
        VURN::MultiplayerLobbyV2& scene = Open();
        PutFriendScene(scene);
        ReceiveLists("", MyRunning(2));
        Frames(5);
        QOR::UITextButton* icon = friends->GetOpenButton();
        EXPECT_FLOAT_EQ(icon->GetX(), row.iconX);
        EXPECT_FLOAT_EQ(icon->GetY(), row.iconY);
        const float r = icon->GetRight() + 20;
        QOR::UIScrollList* list = scene.GetRunningList();
        EXPECT_FLOAT_EQ(list->GetX(), r - scene.GetSideMargin());
        EXPECT_FLOAT_EQ(list->GetWidth(),
                        scene.GetRootArea()->GetWidth() - scene.GetCornerPlate()->GetWidth() - r - 10);
        EXPECT_FLOAT_EQ(scene.GetSpectateButton()->GetX(), 5);
        EXPECT_FLOAT_EQ(scene.GetSpectateButton()->GetY(), icon->GetBottom() + 20);

        scene.ToggleFriendIcon();
        EXPECT_FALSE(friends->IsIconVisible());
        scene.ToggleFriendIcon();
        EXPECT_TRUE(friends->IsIconVisible());
        // The friend scene may leave the stack before the lobby does.
        game->RemoveScene(friends.get(), false);
        friends = nullptr;
        Frames(3);
        scene.ToggleFriendIcon();
        EXPECT_EQ(scene.GetFriendScene(), nullptr);
        TearDown();
        SetUp();
    }
}

} // namespace GameLobbyTest
