// The friend scene on the stack above the lobby scene: the corner button
// slides the panel in over the lobby, a friend's chat takes a line typed
// through SDL's text events and sends it to that friend's group, and a tap
// beside the panel closes it with the lobby left as it was.
#include "LobbyUiFixture.h"

#include "QORChatWindow.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"

#include "BraskNetClientEvents.h"

using Brask::Ptr;

namespace {

class FriendSceneOverLobby : public LobbyUiTest::Fixture {
protected:
    void TearDown() override {
        friendScene = nullptr;
        panel = nullptr;
        LobbyUiTest::Fixture::TearDown();
    }
    void PutFriendScene() {
        panel = new QOR::FriendList(QOR::FriendList::CreateDefaultSettings().get(), false);
        panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
        friendScene = new QOR::FriendScene("", panel.get(), QOR::CORNER_TOP_LEFT, false);
        game->AddScene(friendScene.get());
        friendScene->GetOpenButton()->SetSize(110, 110);
        // Bottom right, clear of the chat window's close button.
        friendScene->SetIconPos(friendScene->GetRootArea()->GetWidth() - 150,
                                friendScene->GetRootArea()->GetHeight() - 150);
        BothFrames(5);
    }
    // The fixture's frames update the lobby only; the friend scene lies above it.
    void BothFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            friendScene->update(16);
        }
    }
    void TapBoth(QOR::Component* component) {
        BothFrames(1);
        Tap(component);
        BothFrames(25);
    }
    QOR::ChatWindow* Window() const { return dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()); }

    Ptr<QOR::FriendList> panel;
    Ptr<QOR::FriendScene> friendScene;
};

TEST_F(FriendSceneOverLobby, AFriendsChatOverTheLobbySendsWhatIsTyped) {
    SignIn(7, "me");
    OpenLobby();
    // The panel takes the active profile's account.
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "me";
    profile->onlineAccount = account;
    ASSERT_EQ(QOR::Profiles::RESULT_OK, profiles->AddProfile(profile.get(), true));
    Game().SetProfiles(profiles);
    PutFriendScene();

    TapBoth(friendScene->GetOpenButton());
    BothFrames(70);
    ASSERT_TRUE(friendScene->IsShown());
    Ptr<QOR::Relation> ann(new QOR::Relation(21, QOR::Relation::FRIEND));
    ann->account = Brask::OnlineAccount::CreateEmpty();
    ann->account->userId = 21;
    ann->account->login = "ann";
    ASSERT_TRUE(Window());
    Window()->SetChatGroupID(9);
    panel->ShowChatWindow(ann.get(), false);
    BothFrames(70);

    Game().sent.clear();
    TapBoth(Window()->GetInputBox());
    Type({"h", "i"});
    TapBoth(Window()->GetSendButton());
    ASSERT_EQ(1u, Game().sent.size());
    EXPECT_EQ(std::string(QOR::SendChatMessageMsg::CLASS_NAME), Game().sent[0].type);
    EXPECT_EQ(9, Game().sent[0].body().GetValueAsInt("_groupID", -1));
    EXPECT_EQ("hi", std::string(Game().sent[0].body().GetValueAsString("_text", "").c_str()));

    // The chat window's close asks the scene to close the whole panel.
    TapBoth(Window()->GetCloseButton());
    BothFrames(40);
    EXPECT_FALSE(friendScene->IsShown());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(lobbyScene.get(), game->getCurrentScene().get()) << "the lobby stays below";
}

} // namespace
