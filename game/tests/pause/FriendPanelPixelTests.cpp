// The friends panel open on the game chat over an online game's board,
// drawn for real (OpenGL through Mesa under SDL's offscreen driver) and
// saved beside the test program as friend_panel_game_chat.png for a person
// to look at.
#include "GameScenePixels.h"

#include "BraskEvents.h"
#include "BraskOnlineAccount.h"
#include "BraskNetClientEvents.h"
#include "VURNGameChatLines.h"
#include "QORChatWindow.h"
#include "QORIngameChatLine.h"
#include "QORFriendScene.h"
#include "QORLobbyData.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORUserRelations.h"
#include "TextLegibility.h"
#include "QORUsersData.h"
#include "VURNFriendList.h"

#include <ctime>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class FriendPanelPixels : public GameScenePixels {};

TEST_F(FriendPanelPixels, ThePanelOpensOnTheGameChatOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // An online game of Ada (this device, red) and Bob (blue), as the lobby
    // lists it.
    Seat().userId = 11;
    Ptr<VURN::Player> bob(new VURN::Player(1, nullptr, session.get()));
    bob->SetName("Bob");
    bob->SetPlayerColor(Brask::COLOR_BLUE);
    bob->userId = 12;
    session->AddPlayer(bob.get());
    session->SetOnline(true);
    session->SetSessionId(Brask::SessionId(5));
    Ptr<QOR::LobbyData> lobby(new QOR::LobbyData(true, false));
    game->AddDataProvider(lobby.get());
    game->AddDataProvider(new QOR::UserRelations());
    game->AddDataProvider(new QOR::UsersData());
    VURNTest::FileRunningSession(*lobby, 5, {{11, "Ada"}, {12, "Bob"}});
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "ada";
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->userId = 11;
    profile->onlineAccount->login = "Ada";
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profiles->AddProfile(profile.get(), true);
    game->SetProfiles(profiles);

    QOR::FriendScene* corner = game->AddFriendsScene(true);
    ASSERT_TRUE(corner);
    QOR::FriendList* panel = game->GetFriendList();
    panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    game->AddInfoTextToIngameChat("Age I begins");
    Ptr<Brask::EventChatMessage> hi(new Brask::EventChatMessage());
    hi->kind = Brask::EventChatMessage::KIND_TEXT;
    hi->text = "hi";
    hi->senderName = "Bob";
    hi->senderUserID = 12;
    hi->sessionId = 5;
    panel->ProcessChatMessage(hi.get());

    corner->GetOpenButton()->SimulateTap();
    for (int i = 0; i < 90; ++i) {
        Brask::AnimTimeline::updateRunCount();
        for (unsigned s = 0; s < game->GetScenesCount(); ++s)
            game->GetScene(s)->update(16);
    }
    ASSERT_TRUE(corner->IsShown());
    ASSERT_TRUE(panel->IsShowingGameChat());
    // The information line and Bob's line are the game chat's two lines.
    auto* chat = dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow());
    ASSERT_TRUE(chat);
    EXPECT_EQ(2u, chat->GetMessageList()->GetViews().size());
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_game_chat.png", kWidth, kHeight, true);

    // The game-chat tab, selected: its gold picture in the panel's top band.
    QOR::UITextButton* tab = panel->GetGameChatTab();
    ASSERT_TRUE(tab && tab->IsVisible());
    const CIwFVec2 centre = tab->GetWorldPosOfCenter2();
    EXPECT_GT(Count(centre.x - 60, centre.y - 20, centre.x + 60, centre.y + 20,
                    [](const Pixel& p) { return p[0] > 150 && p[1] > 110 && p[2] < 140; }),
              100)
        << "the selected tab at " << centre.x << ", " << centre.y;
    // The chat window beside the list, drawn over the board: parchment.
    QOR::Component* window = panel->GetChatWindow();
    ASSERT_TRUE(window && window->IsVisible());
    const CIwFVec2 middle = window->GetWorldPosOfCenter2();
    EXPECT_GT(Count(middle.x - 100, middle.y - 100, middle.x + 100, middle.y + 100,
                    [](const Pixel& p) { return p[0] > 180 && p[1] > 160 && p[2] > 120; }),
              500)
        << "the chat window at " << middle.x << ", " << middle.y;
    // The game's own information line reads on the parchment, with no
    // author's colon before it.
    int infoLines = 0;
    for (const auto& [index, view] : chat->GetMessageList()->GetViews()) {
        auto* line = dynamic_cast<QOR::IngameChatLine*>(view.get());
        if (!line || !line->GetText() || std::string(line->GetText()->GetText().c_str()) != "Age I begins")
            continue;
        ++infoLines;
        for (const std::string& fault : TextLegibility::Faults(*line, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
    }
    EXPECT_EQ(1, infoLines);
    game->ResetFriendlist();
}

} // namespace
