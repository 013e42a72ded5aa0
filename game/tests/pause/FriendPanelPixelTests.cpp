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
#include "QORFriendItemUI.h"
#include "QORFriendScene.h"
#include "QORLobbyData.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORRelation.h"
#include "QORUserRelations.h"
#include "TextLegibility.h"
#include "QORUsersData.h"
#include "VURNFriendList.h"
#include "KeyboardText.h"
#include "VURNKeyTexts.h"

#include <ctime>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class FriendPanelPixels : public GameScenePixels {
protected:
    struct Other {
        const char* login;
        int userId;
        Brask::Color colour;
    };
    // An online game of Ada (this device, red, user 11) and `others`, as
    // the lobby lists it, with the game's friends corner and its panel
    // connected and its game chat on.
    void OpenOnlineGame(const std::vector<Other>& others) {
        Seat().userId = 11;
        std::vector<std::pair<int, std::string>> users = {{11, "Ada"}};
        for (const Other& other : others) {
            Ptr<VURN::Player> seat(new VURN::Player(int(users.size()), nullptr, session.get()));
            // A seat of its own: the session refuses a second seat of an id.
            seat->SetID(Brask::PlayerID(int(users.size())));
            seat->SetName(other.login);
            seat->SetPlayerColor(other.colour);
            seat->userId = other.userId;
            session->AddPlayer(seat.get());
            users.emplace_back(other.userId, other.login);
        }
        session->SetOnline(true);
        session->SetSessionId(Brask::SessionId(5));
        Ptr<QOR::LobbyData> lobby(new QOR::LobbyData(true, false));
        game->AddDataProvider(lobby.get());
        relations = new QOR::UserRelations();
        game->AddDataProvider(relations.get());
        game->AddDataProvider(new QOR::UsersData());
        VURNTest::FileRunningSession(*lobby, 5, users);
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "ada";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = 11;
        profile->onlineAccount->login = "Ada";
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);

        corner = game->AddFriendsScene(true);
        ASSERT_TRUE(corner);
        panel = game->GetFriendList();
        panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
        ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    }
    // A line of the game chat from the user.
    void Say(const char* login, int userId, const char* text) {
        Ptr<Brask::EventChatMessage> line(new Brask::EventChatMessage());
        line->kind = Brask::EventChatMessage::KIND_TEXT;
        line->text = text;
        line->senderName = login;
        line->senderUserID = userId;
        line->sessionId = 5;
        panel->ProcessChatMessage(line.get());
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            Brask::AnimTimeline::updateRunCount();
            for (unsigned s = 0; s < game->GetScenesCount(); ++s)
                game->GetScene(s)->update(16);
        }
    }
    QOR::ChatWindow* ChatWindow() const { return dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()); }
    // A friend of this device's player who plays this game, in the
    // relations provider.
    Ptr<QOR::Relation> FileFriend(int userId, const char* login, Brask::BraskOnlineState::OnlineState state) {
        Ptr<QOR::Relation> relation(new QOR::Relation(userId, QOR::Relation::FRIEND));
        relation->account = Brask::OnlineAccount::CreateEmpty();
        relation->account->userId = userId;
        relation->account->login = login;
        relation->account->gameId = int(game->GetGameID());
        relation->account->onlineState = state;
        relations->GetRelationList(QOR::Relation::FRIEND)[userId] = relation;
        return relation;
    }
    // What is wrong with the texts of the chat window's lines on the frame
    // drawn last.
    std::vector<std::string> LineFaults() const {
        std::vector<std::string> faults;
        for (const auto& [index, view] : ChatWindow()->GetMessageList()->GetViews())
            if (view)
                for (const std::string& fault : TextLegibility::Faults(*view, {0, 0, 2048, 1536}))
                    faults.push_back(fault);
        return faults;
    }

    QOR::FriendScene* corner = nullptr;
    QOR::FriendList* panel = nullptr;
    Ptr<QOR::UserRelations> relations;
};

TEST_F(FriendPanelPixels, ThePanelOpensOnTheGameChatOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}});
    game->AddInfoTextToIngameChat("Age I begins");
    Say("Bob", 12, "hi");

    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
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

// In the game chat's list this device's player's own row shows it here in
// this game (the green mark) while the panel is online, whatever the
// lobby's record last said of it (here nothing: offline); another
// player's row shows that record.
TEST_F(FriendPanelPixels, TheOwnRowOfTheGameChatShowsThePlayerInThisGame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}});
    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
    ASSERT_TRUE(panel->IsShowingGameChat());
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_own_row.png", kWidth, kHeight, true);
    const Pixel green = PicturePixel(VURN_ROM_DIR, "avatars/status_green.png", 47, 47);
    std::map<int, QOR::Avatar::OnlineState> states;
    for (const auto& [index, view] : panel->GetFriendsList()->GetViews()) {
        auto* row = dynamic_cast<QOR::FriendItemUI*>(view.get());
        if (!row || !row->GetItem() || !row->GetItem()->relation || !row->GetAvatar())
            continue;
        const int userId = row->GetItem()->relation->userId;
        states[userId] = row->GetAvatar()->GetOnlineState();
        if (userId != 11)
            continue;
        auto* avatar = dynamic_cast<VURN::Avatar*>(row->GetAvatar());
        ASSERT_TRUE(avatar && avatar->GetStatusBadge());
        const CIwFVec2 mark = avatar->GetStatusBadge()->GetWorldPosOfCenter2();
        const Pixel drawn = At(mark.x, mark.y);
        EXPECT_LT(std::abs(drawn[0] - green[0]) + std::abs(drawn[1] - green[1]) + std::abs(drawn[2] - green[2]), 60)
            << "the own row's mark drawn " << drawn[0] << "," << drawn[1] << "," << drawn[2];
    }
    EXPECT_EQ(QOR::Avatar::IN_THIS_SESSION, states[11]) << "Ada, this device's player";
    EXPECT_EQ(QOR::Avatar::OFFLINE, states[12]) << "Bob, as the lobby's record has him";
    game->ResetFriendlist();
}

// Every seat's line of the game chat, this device's own among them, reads
// on the parchment: each seat's colour dark enough, in English and in
// German. Saved as friend_panel_seats_<language>.png.
class LanguageFriendPanelPixels : public FriendPanelPixels, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageFriendPanelPixels, EverySeatsLinesReadInTheGameChat) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseTexts(*game, GetParam());
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}, {"Cid", 13, Brask::COLOR_GREEN}, {"Dan", 14, Brask::COLOR_YELLOW}});
    Say("Ada", 11, "good luck");
    Say("Bob", 12, "hi all");
    Say("Cid", 13, "ready");
    Say("Dan", 14, "go");
    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
    ASSERT_TRUE(panel->IsShowingGameChat());
    ASSERT_EQ(4u, ChatWindow()->GetMessageList()->GetViews().size());
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_seats_" + GetParam() + ".png", kWidth,
                               kHeight, true);
    for (const std::string& fault : LineFaults())
        ADD_FAILURE() << fault;
    game->ResetFriendlist();
}

// While the server is away the game chat and a friend's chat say that chat
// waits for the connection, in the player's language, on the parchment
// between the lines and the input; a tap on the input opens typing, the
// keys land in it and Send keeps them; the game's own line stays. Saved as
// friend_panel_offline_<chat>_<language>.png.
TEST_P(LanguageFriendPanelPixels, OfflineTheChatSaysItWaitsAndKeepsWhatIsTyped) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseTexts(*game, GetParam());
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}});
    Ptr<QOR::Relation> bob = FileFriend(12, "Bob", Brask::BraskOnlineState::IN_LOBBY);
    game->AddInfoTextToIngameChat("Age I begins");
    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
    ASSERT_TRUE(panel->IsShowingGameChat());
    corner->OnConnectionLost(); // as the game tells its scenes
    Ticks(30);
    const std::string waits = game->GetCommonTexts()->GetText("chat_waits_for_connection").c_str();
    for (const char* chat : {"game_chat", "friend_chat"}) {
        SCOPED_TRACE(chat);
        if (std::string(chat) == "friend_chat") {
            panel->ShowChatWindow(bob.get(), false);
            Ticks(90);
        }
        QOR::UIInputBox& input = *ChatWindow()->GetInputBox();
        input.SetText("");
        const CIwFVec2 at = input.GetWorldPosOfCenter2();
        Brask::TapGestureEvent tap;
        tap.x = at.x;
        tap.y = at.y;
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(at.x, at.y, tap.GetQORClassName());
        ASSERT_TRUE(accepter && game->ProcessGesture(accepter, &tap));
        Ticks(5);
        ASSERT_TRUE(s3eTextInputIsActive()) << "a tap opens typing";
        KeyboardText::Type("bis gleich");
        Ticks(5);
        ChatWindow()->GetSendButton()->SimulateTap();
        Ticks(5);
        EXPECT_EQ("bis gleich", std::string(input.GetText().c_str())) << "the keys are taken and kept";
        s3eTextInputEnd(nullptr);
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_offline_" + chat + "_" + GetParam() +
                                       ".png",
                                   kWidth, kHeight, true);
        QOR::UITextArea* notice = ChatWindow()->GetOfflineNotice();
        ASSERT_TRUE(notice && notice->IsVisible());
        EXPECT_EQ(waits, notice->GetText().c_str());
        for (const std::string& fault : TextLegibility::Faults(*notice, TextLegibility::WorldBox(*ChatWindow())))
            ADD_FAILURE() << fault;
        for (const std::string& fault : TextLegibility::Faults(*panel, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
    }
    game->ResetFriendlist();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, LanguageFriendPanelPixels, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A friend's chat, Bob's line and this device's own, reads on the
// parchment: during the game, where Bob holds a seat, and in the menu with
// no game running. Saved as friend_panel_friend_chat[_menu].png.
TEST_F(FriendPanelPixels, AFriendsChatReadsInTheGameAndWithoutOne) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseTexts(*game, "EN");
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}});
    Ptr<QOR::Relation> bob = FileFriend(12, "Bob", Brask::BraskOnlineState::IN_LOBBY);
    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
    for (const bool inGame : {true, false}) {
        SCOPED_TRACE(inGame ? "in the game" : "no game running");
        if (!inGame) {
            game->changeGameSession(nullptr, true);
            Ticks(1);
        }
        // The lines are coloured when they are made: a new list each time.
        Ptr<QOR::FriendChatAdapter> lines(new QOR::FriendChatAdapter(panel));
        QOR::NetChatMessage theirs, mine;
        theirs.messageId = 1;
        theirs.authorId = 12;
        theirs.text = "Shall we play tonight?";
        theirs.timestamp = 100000;
        mine.messageId = 2;
        mine.authorId = 11;
        mine.text = "Yes, after dinner.";
        mine.timestamp = 200000;
        lines->AddChatMsg(theirs, QOR::FriendChatAdapter::Item::PRIVATE_CHAT);
        lines->AddChatMsg(mine, QOR::FriendChatAdapter::Item::PRIVATE_CHAT);
        lines->SetLineWidth(ChatWindow()->GetWidth() - 100);
        lines->SetLineHeight(panel->GetSettings()->chatLineHeight);
        ChatWindow()->SetAdapter(lines.get());
        panel->ShowChatWindow(bob.get(), false);
        Ticks(90);
        ASSERT_TRUE(panel->IsChatWindowOpen());
        ASSERT_EQ(2u, ChatWindow()->GetMessageList()->GetViews().size());
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_friend_chat" +
                                       (inGame ? "" : "_menu") + ".png",
                                   kWidth, kHeight, true);
        for (const std::string& fault : LineFaults())
            ADD_FAILURE() << fault;
        ChatWindow()->SetAdapter(nullptr);
    }
    game->ResetFriendlist();
}

// The panel's own texts read on both tabs: this device's name over it, the
// seats' names in the game chat's rows, the tabs' captions (the selected
// one on its gold picture), the search field's hint and the buttons. Saved
// as friend_panel_tab_<tab>.png.
TEST_F(FriendPanelPixels, ThePanelsOwnTextsReadOnBothTabs) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseTexts(*game, "EN");
    OpenOnlineGame({{"Bob", 12, Brask::COLOR_BLUE}});
    // Bob a friend online, Cid one offline: the friends tab's two kinds of row.
    for (const auto& [userId, login, state] :
         {std::tuple{12, "Bob", Brask::BraskOnlineState::IN_LOBBY}, std::tuple{13, "Cid", Brask::BraskOnlineState::OFFLINE}}) {
        FileFriend(userId, login, state);
    }
    relations->UpdateRelations(nullptr);
    corner->GetOpenButton()->SimulateTap();
    Ticks(90);
    ASSERT_TRUE(panel->IsShowingGameChat());
    for (const char* tab : {"game_chat", "friends"}) {
        SCOPED_TRACE(tab);
        if (std::string(tab) == "friends") {
            panel->GetFriendsTab()->SimulateTap();
            Ticks(60);
            ASSERT_FALSE(panel->IsShowingGameChat());
        }
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/friend_panel_tab_" + tab + ".png", kWidth,
                                   kHeight, true);
        for (const std::string& fault : TextLegibility::Faults(*panel, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
    }
    game->ResetFriendlist();
}

} // namespace
