// The friend scene on the stack above the main menu, as the game puts it
// there: the corner button opens the no-account dialog for a profile
// without an online account, and for a signed-in one slides the friend
// panel in over the menu; the back key and a tap beside the panel close it
// without the menu reacting.
#include "MenuWorld.h"

#include "BraskNetClientEvents.h"
#include "VURNExitDialog.h"
#include "QORChatCommunicationData.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"

namespace {

class FriendSceneOverMenu : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        game->AddDataProvider(new QOR::UsersData());
        game->AddDataProvider(new QOR::UserRelations());
        game->AddDataProvider(new QOR::ChatCommunicationData());
        OpenMenu();
    }
    void TearDown() override {
        friendScene = nullptr;
        panel = nullptr;
        MenuWorld::TearDown();
    }
    // The friend scene over the menu with its button in the top right corner.
    void PutFriendScene(bool signedIn) {
        if (signedIn) {
            profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
            profile->onlineAccount->userId = 77;
            profile->onlineAccount->login = "ann";
        }
        panel = new QOR::FriendList(QOR::FriendList::CreateDefaultSettings().get(), false);
        if (signedIn)
            panel->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)),
                                    nullptr);
        friendScene = new QOR::FriendScene("common/button.png", panel.get(), QOR::CORNER_TOP_LEFT, false);
        game->AddScene(friendScene.get());
        friendScene->GetOpenButton()->SetSize(110, 110);
        const float right = friendScene->GetRootArea()->GetWidth();
        friendScene->SetIconPos(right - 150, 30);
        Frames(5);
    }
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKey(126), pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(40);
    }

    Brask::Ptr<QOR::FriendList> panel;
    Brask::Ptr<QOR::FriendScene> friendScene;
};

TEST_F(FriendSceneOverMenu, WithoutAnAccountTheButtonOffersOne) {
    PutFriendScene(false);
    TapOn(friendScene->GetOpenButton());
    ASSERT_TRUE(friendScene->GetDialog()->IsShown());
    EXPECT_FALSE(friendScene->IsShown());
    TapOn(friendScene->GetDialog()->GetNoButton());
    EXPECT_FALSE(friendScene->GetDialog()->IsShown());
    EXPECT_EQ(menu.get(), game->getCurrentScene().get()) << "the menu stays below";

    // The back key closes the question alone: no quit question under it.
    TapOn(friendScene->GetOpenButton());
    ASSERT_TRUE(friendScene->GetDialog()->IsShown());
    BackKey();
    EXPECT_FALSE(friendScene->GetDialog()->IsShown());
    EXPECT_TRUE(menu->GetExitDialog() == nullptr || !menu->GetExitDialog()->IsShown())
        << "the menu did not take the key";
}

TEST_F(FriendSceneOverMenu, ThePanelSlidesInOverTheMenuAndTheBackKeyClosesItFirst) {
    PutFriendScene(true);
    TapOn(friendScene->GetOpenButton());
    Frames(40);
    ASSERT_TRUE(friendScene->IsShown());
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(friendScene.get(), game->GetScene(game->GetScenesCount() - 1)) << "brought to the front";

    BackKey();
    EXPECT_FALSE(friendScene->IsShown()) << "the panel closes";
    ASSERT_TRUE(menu->GetExitDialog() == nullptr || !menu->GetExitDialog()->IsShown())
        << "the menu did not take the key";

    TapOn(friendScene->GetOpenButton());
    Frames(40);
    ASSERT_TRUE(friendScene->IsShown());
    const float right = friendScene->GetRootArea()->GetWidth();
    Tap(right - 300, friendScene->GetRootArea()->GetHeight() / 2);
    Frames(20);
    EXPECT_FALSE(friendScene->IsShown()) << "a tap beside the panel closes it";
}

} // namespace
