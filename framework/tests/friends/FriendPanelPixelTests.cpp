// The friend list panel drawn for real (OpenGL through Mesa's software
// renderer, SDL's offscreen driver), laid out at 1600 x 1000 and shown at a
// quarter, saved beside the test program for a person to look at: two
// requests with YES and NO, four friends (unread, online here, online
// elsewhere, offline) and the game-chat tabs of a running online game.
#include "FriendPanelFixture.h"
#include "GLFrameFixture.h"

#include <gtest/gtest.h>

using namespace FriendPanelTest;
using ComponentTest::Pixel;

namespace {

class FriendPanelPixels : public ComponentTest::GLFrameFixture<Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
    }
};

TEST_F(FriendPanelPixels, RequestsFriendsAndTheGameChatTabs) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    namespace Online = Brask::BraskOnlineState;
    const long long now = 1760000000000LL;
    buttonImage = "common/button.png";
    circleImage = "Friendlist/redcircle.png";
    Open();
    panel->SetPosition(0, 0);
    Relations({{21, "Eve", Online::IN_LOBBY, 1, 0}, {22, "Ivo", Online::IN_LOBBY, 2, 0}},
              {{31, "Una", Online::IN_LOBBY, 1, 0},
               {32, "Hel", Online::IN_LOBBY, 1, 0},
               {33, "Oda", Online::IN_LOBBY, 3, 0},
               {34, "Yul", Online::OFFLINE, 1, now - 3600 * 1000}},
              false);
    panel->GetFriendsAdapter()->GetFriendItemData(31).unreadCount = 2;
    panel->UnseenMsgsNotification();
    panel->GetFriendsAdapter()->SortItems(true);
    StartOnlineGame({{kMe, "Ada"}, {32, "Hel"}});
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    Update(5000); // the unseen rows' blinking is over

    // The panel is laid out at its own size and shown at a quarter.
    Ptr<QOR::Area> root(QOR::Area::CreateColor(20, 20, 20, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<QOR::Area> holder(QOR::Area::CreateTransparent());
    holder->SetSize(kScreenW, kScreenH);
    holder->SetScaleXY(0.25f, 0.25f);
    root->Add(Ptr<QOR::Component>(holder.get()), 0, 0);
    panel->RemoveFromParent();
    holder->Add(Ptr<QOR::Component>(panel.get()), 0, 0);
    Frame(Ptr<QOR::Component>(root.get()));
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<QOR::Component>(root.get()), 0);
    SaveFrame("friend_panel.png");

    // The list window in the window colour below the input.
    const Pixel window = At(120, 240);
    EXPECT_NEAR(window[0], 198, 3);
    EXPECT_NEAR(window[1], 153, 3);
    EXPECT_NEAR(window[2], 107, 3);
    // Beside the list part the dark root shows: the chat window waits outside.
    const Pixel beside = At(300, 150);
    EXPECT_NEAR(beside[0], 20, 3);
    // The first request's YES button in green.
    QOR::FriendItemUI* request = Row(0);
    ASSERT_TRUE(request && request->GetAcceptButton());
    const CIwFVec2 yes = request->GetAcceptButton()->GetWorldPosOfCenter2();
    const Pixel green = At(int(yes.x), int(yes.y));
    EXPECT_GT(green[1], 200);
    EXPECT_LT(green[0], 60);
}

} // namespace
