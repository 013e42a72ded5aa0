// A and B, each a signed-in game object with the friends corner over its
// screen, play one online game over vurn-testserver: the panel shows the
// game chat on the board and not in the lobby, takes the board's
// information lines, carries a line B types to A in B's seat colour, and
// lists a friend's running games to watch; each board shows its own
// player online. The running game is switched to
// the object whose frame runs, as the program has one at a time.
#include "BraskNetClient.h"
#include "QORChatCommunicationData.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"
#include "QORFriendScene.h"
#include "QORIngameChatLine.h"
#include "QORLobbyData.h"
#include "QORScene.h"
#include "QORUIInputBox.h"
#include "QORUIWindowScene.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "QORUsersSessionsData.h"
#include "VURNFriendList.h"
#include "VURNFriendSessionsWindow.h"
#include "VURNGame.h"
#include "VURNGameChatLines.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNAvatar.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNSpectatorWindow.h"
#include "OnlineLoopClients.h"
#include "s3eFile.h"

#include <cstring>
#include <functional>

namespace {

// A signed-in client with the friends corner over the screen it shows
// before the game's own.
struct CornerClient : OnlineLoop::Client {
    Brask::Ptr<QOR::Scene> scene;

    QOR::FriendScene* Corner() const { return game->GetFriendScene(); }
    QOR::FriendList* Panel() const { return game->GetFriendList(); }
    QOR::ChatWindow* ChatWindow() const {
        return Panel() ? dynamic_cast<QOR::ChatWindow*>(Panel()->GetChatWindow()) : nullptr;
    }
    template <typename S> S* Current() const { return dynamic_cast<S*>(game->getCurrentScene().get()); }
    template <typename W> W* Shown() const {
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (Brask::BaseScene* each = game->GetScene(i); each && each->Is(QOR::UIWindowScene::CLASS_NAME))
                if (QOR::UIWindow* window = static_cast<QOR::UIWindowScene*>(each)->GetWindow();
                    window && window->Is(W::CLASS_NAME))
                    return static_cast<W*>(window);
        return nullptr;
    }
};

class FriendsCornerOnline : public OnlineLoop::ClientsTest {
protected:
    void SetUp() override {
        ClientsTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
    }
    void ForgetClient(OnlineLoop::Client& client) override {
        client.game->ResetFriendlist();
        static_cast<CornerClient&>(client).scene = nullptr;
    }

    // A headless game object on the account `stem-N` with the providers the
    // game's start-up makes, the friends corner over its screen, signed in.
    void Connect(CornerClient& client, const char* stem) {
        MakeClient(client, stem);
        client.game->AddDataProvider(new QOR::LobbyData(true, false));
        client.game->AddDataProvider(new QOR::UsersData());
        client.game->AddDataProvider(new QOR::UserRelations());
        client.game->AddDataProvider(new QOR::ChatCommunicationData());
        client.game->AddDataProvider(new QOR::UsersSessionsData());
        client.scene = new QOR::Scene();
        client.game->SetMainScene(client.scene.get());
        client.game->changeScene(Brask::Ptr<Brask::BaseScene>(client.scene.get()));
        client.game->AddScene(client.scene.get());
        // As the lobby does when it opens.
        ASSERT_TRUE(client.game->AddFriendsScene(false));
        Brask::NetClient& net = *client.game->GetNetClient();
        ASSERT_TRUE(
            net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(client.game->GetActiveProfile().get())));
        ASSERT_TRUE(FramesUntil([&] { return net.IsConnected() && client.Panel()->IsOnline(); })) << client.login;
        client.game->OnLoginNotifyProviders(client.game->GetActiveProfileOnlineAccount().get());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // A push of the button on that client, as its tap sends it (the game
    // objects of this suite have no screen to tap on).
    void Push(CornerClient& client, QOR::UITextButton& button) {
        client.Act();
        button.SimulateTap();
        Frames(40);
    }
    // A new session of A and B, both on its board with the corner over it.
    int StartGame(const std::string& settings) {
        const std::string slots = ",\"slots\":[{\"name\":\"a\",\"user_id\":" + std::to_string(a.userId) +
                                  "},{\"name\":\"b\",\"user_id\":" + std::to_string(b.userId) + "}]";
        // The lobby lists the running session, as when the player enters it
        // from there.
        auto listed = [this](OnlineLoop::Client& client, int id) {
            Brask::Ptr<Brask::DataProvider> lobby = client.game->GetDataProvider(QOR::LobbyData_ClassName);
            EXPECT_TRUE(lobby && lobby->Is(QOR::LobbyData_ClassName));
            if (lobby && lobby->Is(QOR::LobbyData_ClassName))
                VURNTest::FileRunningSession(static_cast<QOR::LobbyData&>(*lobby), id,
                                             {{a.userId, a.login}, {b.userId, b.login}});
        };
        auto onBoard = [](OnlineLoop::Client& client) {
            auto& corner = static_cast<CornerClient&>(client);
            return corner.Current<VURN::GameScene>() && corner.Corner();
        };
        return StartSession({&a, &b}, settings, slots, listed, onBoard);
    }

    // Opens the client's panel by its corner button.
    void OpenPanel(CornerClient& client) {
        ASSERT_TRUE(client.Corner());
        Push(client, *client.Corner()->GetOpenButton());
        ASSERT_TRUE(FramesUntil([&] { return client.Corner()->IsShown(); })) << client.login;
        Frames(70); // the panel slides in
    }

    CornerClient a, b;
};

TEST_F(FriendsCornerOnline, TheBoardsPanelHasTheGameChatWithItsInformationLinesAndTheLobbysHasNone) {
    ASSERT_NO_FATAL_FAILURE(Connect(a, "ann"));
    ASSERT_NO_FATAL_FAILURE(Connect(b, "bob"));
    StartGame("{\"speed\":\"liveBlitz\"}");
    a.Act();
    QOR::FriendList* panel = a.Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsInGameChatOn());
    QOR::UITextButton* button = a.Corner()->GetOpenButton();
    EXPECT_EQ(138, button->GetWidth());
    EXPECT_EQ(90, button->GetHeight());
    ASSERT_NO_FATAL_FAILURE(OpenPanel(a));
    ASSERT_TRUE(panel->GetGameChatTab());
    EXPECT_TRUE(panel->GetGameChatTab()->IsVisible());
    EXPECT_TRUE(panel->IsShowingGameChat()) << "the panel opens on the game chat";

    // A new age: its line in the game chat, after the lines before it (the
    // time of the event queued first, or after the last line).
    a.Act();
    a.Current<VURN::GameScene>()->SwitchToNewAge(1);
    const auto lines = VURNTest::GameChatLines(*panel);
    const std::string ageLine = a.game->GetGText("chat-log-age-1").c_str();
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& each) { return each.first == ageLine; });
    ASSERT_NE(line, lines.end()) << ageLine;
    for (const auto& [text, time] : lines)
        EXPECT_LE(time, line->second) << text;

    a.game->GoToLobby();
    ASSERT_TRUE(FramesUntil([&] { return a.Current<VURN::MultiplayerLobbyV2>() && a.Corner(); }));
    EXPECT_FALSE(panel->IsInGameChatOn()) << "the game chat stays with the game";
    ASSERT_NO_FATAL_FAILURE(OpenPanel(a));
    EXPECT_FALSE(panel->GetGameChatTab()->IsVisible());
    EXPECT_FALSE(panel->IsShowingGameChat());
}

TEST_F(FriendsCornerOnline, ALineBTypesInTheGameChatShowsOnAInBsSeatColour) {
    ASSERT_NO_FATAL_FAILURE(Connect(a, "ann"));
    ASSERT_NO_FATAL_FAILURE(Connect(b, "bob"));
    const int id = StartGame("{\"speed\":\"liveBlitz\"}");
    // A line typed before the server named the game's chat group goes
    // nowhere; a player sees the chat only once both sides know it.
    ASSERT_TRUE(FramesUntil([&] {
        for (CornerClient* client : {&a, &b}) {
            Brask::Ptr<Brask::DataProvider> chat = client->game->GetDataProvider(QOR::ChatCommunicationData::CLASS_NAME);
            if (!chat || !static_cast<QOR::ChatCommunicationData&>(*chat).IsSessionGroupKnown(Brask::SessionId(id)))
                return false;
        }
        return true;
    }));
    ASSERT_NO_FATAL_FAILURE(OpenPanel(b));
    ASSERT_TRUE(FramesUntil([&] { return b.Panel()->IsChatWindowOpen() && b.ChatWindow(); }))
        << "game chat on " << b.Panel()->IsInGameChatOn() << ", shown " << b.Panel()->IsShowingGameChat();
    Frames(70);
    QOR::UIInputBox* input = b.ChatWindow()->GetInputBox();
    input->onBufferChange("hi", 2, 2, 0, 0);
    ASSERT_TRUE(b.ChatWindow()->GetSendButton());
    Push(b, *b.ChatWindow()->GetSendButton());
    EXPECT_EQ("", std::string(input->GetText().c_str())) << "sent";

    auto* lines = dynamic_cast<QOR::FriendChatAdapter*>(a.Panel()->GetGameChatAdapter());
    ASSERT_TRUE(lines);
    auto hiOf = [&]() -> QOR::FriendChatAdapter::Item* {
        for (int i = 0; i < lines->GetCount(); ++i)
            if (std::string(lines->GetItem(i)->text.c_str()) == "hi")
                return lines->GetItem(i);
        return nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return hiOf() != nullptr; }));
    EXPECT_EQ(b.userId, hiOf()->authorId);
    a.Act();
    Brask::Ptr<QOR::Player> seatOfB = a.Session()->GetPlayerByUserID(unsigned(b.userId));
    ASSERT_TRUE(seatOfB);
    const uint32_t want = static_cast<VURN::FriendList*>(a.Panel())->GetCIwColorHighlight(seatOfB->GetPlayerColor());
    for (int i = 0; i < lines->GetCount(); ++i) {
        if (lines->GetItem(i) != hiOf())
            continue;
        Brask::Ptr<QOR::Component> view = lines->GetComponent(i, nullptr, nullptr, false);
        auto* drawn = dynamic_cast<QOR::IngameChatLine*>(view.get());
        ASSERT_TRUE(drawn && drawn->GetName());
        const CIwColour name = drawn->GetName()->GetTextColor();
        EXPECT_EQ(want, uint32_t(name.r) | uint32_t(name.g) << 8 | uint32_t(name.b) << 16 | uint32_t(name.a) << 24);
        EXPECT_NE(std::string::npos, std::string(drawn->GetName()->GetText().c_str()).find(b.login.substr(0, 3)));
    }
}

TEST_F(FriendsCornerOnline, BPicksAsRunningGameInAsSessionsWindowAndWatchesIt) {
    ASSERT_NO_FATAL_FAILURE(Connect(a, "ann"));
    ASSERT_NO_FATAL_FAILURE(Connect(b, "bob"));
    // A's game as the lobby makes it: A creates it, B joins, A starts it.
    auto lobbyOf = [](CornerClient& client) {
        client.Act();
        Brask::Ptr<Brask::DataProvider> lobby = client.game->GetDataProvider(QOR::LobbyData_ClassName);
        return static_cast<QOR::LobbyData*>(lobby.get());
    };
    Brask::Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
    draft->SetName("Duel");
    draft->SetFirstTurnTime(600);
    draft->SetTimeReserve(1200);
    Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
    settings->Set("maxPlayers", 2);
    settings->Set("spectating", true);
    draft->SetSettings(settings);
    lobbyOf(a)->SendCreateSession(draft.get());
    int id = 0;
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& session : lobbyOf(a)->GetOpenSessionsOrdered())
            if (session->GetName() == Brask::String("Duel") && session->GetOwnerId() == a.userId)
                id = session->GetSessionId().id;
        return id > 0;
    }));
    lobbyOf(b)->SendJoinSession(Brask::SessionId(id), -1);
    ASSERT_TRUE(FramesUntil([&] { return lobbyOf(a)->GetSession(Brask::SessionId(id))->HasOnlineUser(b.userId); }));
    lobbyOf(a)->SendStartSession(Brask::SessionId(id));
    ASSERT_TRUE(FramesUntil([&] {
        Brask::Ptr<QOR::MultiplayerSession> running = lobbyOf(b)->GetSession(Brask::SessionId(id));
        return running && running->GetSessionType() == QOR::MultiplayerSession::RUNNING;
    }));
    b.Act();
    Brask::Ptr<VURN::FriendSessionsWindow> window(new VURN::FriendSessionsWindow(a.userId));
    b.game->AddScene(new QOR::UIWindowScene(window.get(), false));
    window->SetSize(1200, 900);
    ASSERT_TRUE(FramesUntil([&] { return window->GetAdapter()->GetCount() > 0; }))
        << "failed: " << bool(window->GetPanel()->GetChildrenByName("spec_load_fail"))
        << " none: " << bool(window->GetPanel()->GetChildrenByName("spec_no_sessions"));
    EXPECT_FALSE(window->GetLoadingLabel()->IsVisible());
    int position = -1;
    for (int i = 0; i < window->GetAdapter()->GetCount(); ++i)
        if (window->GetAdapter()->GetSessionOn(i)->GetSessionId().id == id)
            position = i;
    ASSERT_GE(position, 0) << "A's running game is listed";
    // The list's selection of that item, as the list tells its listeners.
    QOR::UIOnSelectEvent picked;
    picked.position = position;
    window->ProcessGesture(window->GetSessionList(), &picked);
    EXPECT_EQ(id, window->GetSelectedSessionId());
    EXPECT_TRUE(b.game->GetNetClient()->IsWaitingForSession()) << "the request enters the session";
    ASSERT_TRUE(FramesUntil([&] { return b.Shown<VURN::SpectatorWindow>() != nullptr; }));
    VURN::SpectatorWindow& watched = *b.Shown<VURN::SpectatorWindow>();
    // Its panel: the window itself spans the backdrop.
    EXPECT_EQ(1200, watched.GetPanel()->GetWidth());
    EXPECT_EQ(1100, watched.GetPanel()->GetHeight());
    EXPECT_EQ(id, watched.GetSessionID());
    EXPECT_TRUE(window->GetSessionList()->IsEnabled()) << "the list takes taps again";
    EXPECT_FALSE(window->GetLoadingLabel()->IsVisible());
}

TEST_F(FriendsCornerOnline, EachBoardShowsItsOwnPlayerOnline) {
    ASSERT_NO_FATAL_FAILURE(Connect(a, "ann"));
    ASSERT_NO_FATAL_FAILURE(Connect(b, "bob"));
    StartGame("{\"speed\":\"liveBlitz\"}");
    // Each board learns its user's state from the server's lobby update,
    // which a loaded machine may bring some frames later.
    auto ownSeatOnline = [](CornerClient& client) {
        VURN::Player* me = client.Session() ? client.Session()->GetThisVURNPlayer() : nullptr;
        return me && me->GetPlayerAvatar() &&
               me->GetPlayerAvatar()->GetOnlineState() == QOR::Avatar::IN_THIS_SESSION;
    };
    FramesUntil([&] { return ownSeatOnline(a) && ownSeatOnline(b); });
    for (CornerClient* client : {&a, &b}) {
        SCOPED_TRACE(client->login);
        VURN::Player* me = client->Session()->GetThisVURNPlayer();
        ASSERT_TRUE(me && me->GetPlayerAvatar());
        EXPECT_EQ(QOR::Avatar::IN_THIS_SESSION, me->GetPlayerAvatar()->GetOnlineState())
            << "this device is at this board";
    }
}

} // namespace

