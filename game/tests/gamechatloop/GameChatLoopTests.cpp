// Three signed-in game objects, each with the social providers the game's
// start-up makes and the framework's friend panel, play one online game
// over vurn-testserver; what one writes in the game chat reaches the
// others' panels.
#include "OnlineLoopClients.h"
#include "QORChatCommunicationData.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORIngameChatLine.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

struct ChatClient : OnlineLoop::Client {
    Brask::Ptr<QOR::ChatCommunicationData> chat;
    Brask::Ptr<QOR::FriendListSettings> settings;
    Brask::Ptr<QOR::FriendList> panel;
    // The friends corner over the game, which hears the connection go.
    Brask::Ptr<QOR::FriendScene> corner;
};

class GameChatLoop : public OnlineLoop::ClientsTest {
protected:
    void ForgetClient(OnlineLoop::Client& client) override {
        auto& each = static_cast<ChatClient&>(client);
        each.corner = nullptr;
        each.game->SetFriendList(nullptr);
        each.panel = nullptr;
        each.settings = nullptr;
        each.chat = nullptr;
    }

    // A client with the online providers of the program's start-up and the
    // friend panel on its game object, signed in.
    void SignIn(ChatClient& client, const char* stem) {
        MakeClient(client, stem);
        client.game->AddDataProvider(new QOR::UsersData());
        client.chat = new QOR::ChatCommunicationData();
        client.game->AddDataProvider(client.chat.get());
        client.game->AddDataProvider(new QOR::LobbyData(true, false));
        client.game->AddDataProvider(new QOR::UserRelations());
        client.settings = QOR::FriendList::CreateDefaultSettings();
        client.panel = new QOR::FriendList(client.settings.get(), false);
        // Its parts, as the friend scene builds them when it opens.
        client.panel->InitComponents();
        client.game->SetFriendList(client.panel.get());
        client.corner = new QOR::FriendScene("common/button.png", client.panel.get(), QOR::CORNER_TOP_LEFT, false);
        client.game->AddScene(client.corner.get());
        Connect(client);
    }
    static std::vector<std::string> GameChatTexts(const ChatClient& client) {
        std::vector<std::string> texts;
        auto* lines = dynamic_cast<QOR::FriendChatAdapter*>(client.panel->GetGameChatAdapter());
        for (int i = 0; lines && i < lines->GetCount(); ++i)
            texts.push_back(lines->GetItem(i)->text.c_str());
        return texts;
    }
    // For this user the server is away: its connection cut, then each of
    // its openings refused, frame by frame until `until` holds (or for `ms`).
    void CutAway(const ChatClient& client) {
        const std::string user = TestServerClient::Quoted(client.login);
        control("{\"command\":\"fault\",\"user\":" + user + ",\"fault\":\"handshake\",\"status\":503}");
        control("{\"command\":\"fault\",\"user\":" + user + ",\"fault\":\"drop_after\",\"frames\":0}");
    }
    bool StayAway(const ChatClient& client, const std::function<bool()>& until, int ms = kAnswerGuardMs) {
        const std::string user = TestServerClient::Quoted(client.login);
        return FramesUntil(
            [&] {
                control("{\"command\":\"fault\",\"user\":" + user + ",\"fault\":\"handshake\",\"status\":503}");
                return until();
            },
            ms);
    }

    static QOR::LobbyData& lobbyOf(const ChatClient& client) {
        return static_cast<QOR::LobbyData&>(*client.game->GetDataProvider(QOR::LobbyData_ClassName));
    }

    // As people do in the lobby: A opens a session for three, B and C join,
    // A starts it; then each device loads the running game. Its id, or -1.
    int PlayTogether() {
        a.Act();
        Brask::Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
        draft->SetName("Three");
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("maxPlayers", 3);
        draft->SetSettings(settings);
        lobbyOf(a).SendCreateSession(draft.get());
        int id = -1;
        if (!FramesUntil([&] {
                for (const auto& session : lobbyOf(a).GetOpenSessionsOrdered())
                    if (session->GetName() == "Three" && session->GetOwnerId() == a.userId)
                        id = session->GetSessionId().id;
                return id > 0;
            }))
            return -1;
        for (ChatClient* joining : {&b, &c}) {
            joining->Act();
            lobbyOf(*joining).SendJoinSession(Brask::SessionId(id), -1);
        }
        if (!FramesUntil([&] {
                Brask::Ptr<QOR::MultiplayerSession> session = lobbyOf(a).GetSession(Brask::SessionId(id));
                return session && session->HasOnlineUser(b.userId) && session->HasOnlineUser(c.userId);
            }))
            return -1;
        a.Act();
        lobbyOf(a).SendStartSession(Brask::SessionId(id));
        for (ChatClient* client : {&a, &b, &c}) {
            if (!FramesUntil([&] {
                    Brask::Ptr<QOR::MultiplayerSession> session = lobbyOf(*client).GetSession(Brask::SessionId(id));
                    return session && session->GetSessionType() == QOR::MultiplayerSession::RUNNING;
                }))
                return -1;
            client->Act();
            client->game->GetNetClient()->SendLoadSessionRequest(Brask::SessionId(id), true, false);
            if (!FramesUntil([&] {
                    VURN::GameSession* running = client->Session();
                    return running && running->GetSessionId().id == id;
                }))
                return -1;
            client->game->SetNetUpdatesEnabled(true);
        }
        return id;
    }

    // A, B and C signed in and playing one game, each panel's game chat on
    // with its group known: the game's id, -1 on failure.
    int ThreeInAGameChat() {
        for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}}) {
            SignIn(*client, stem);
            if (HasFatalFailure())
                return -1;
        }
        const int id = PlayTogether();
        for (ChatClient* client : {&a, &b, &c})
            if (id < 1 || !FramesUntil([&] {
                    return client->panel->IsInGameChatOn() && client->chat->IsSessionGroupKnown(Brask::SessionId(id));
                })) {
                ADD_FAILURE() << client->login << " has no game chat";
                return -1;
            }
        return id;
    }

    ChatClient a, b, c;
};

// The program's sign-in alone tells the providers who signed in: the chat
// learns its user and the chat groups the server keeps for it.
TEST_F(GameChatLoop, SigningInTellsTheChatItsUserAndItsGroups) {
    ASSERT_NO_FATAL_FAILURE(SignIn(a, "ann"));
    EXPECT_EQ(a.userId, a.chat->GetOnlineUserID());
    EXPECT_TRUE(FramesUntil([&] { return a.chat->IsGroupListKnown(); }));
}

TEST_F(GameChatLoop, ALineWrittenInTheGameChatCountsOnTheOthersTabWithItsAuthor) {
    const int id = ThreeInAGameChat();
    ASSERT_GE(id, 1);

    // B opens the game chat on its panel's tab, types and sends.
    b.Act();
    ASSERT_TRUE(b.panel->GetGameChatTab());
    b.panel->GetGameChatTab()->SimulateTap();
    auto* window = dynamic_cast<QOR::ChatWindow*>(b.panel->GetChatWindow());
    ASSERT_TRUE(window && window->GetSession()) << "the panel's chat window shows the game's chat";
    window->GetInputBox()->SetText("hello <b>all</b>");
    window->GetSendButton()->SimulateTap();

    std::map<std::string, int> circles;
    ASSERT_TRUE(FramesUntil([&] {
        return a.panel->GetUnseenGameChatCount() == 1 && c.panel->GetUnseenGameChatCount() == 1;
    })) << "A " << a.panel->GetUnseenGameChatCount() << ", C " << c.panel->GetUnseenGameChatCount();
    FramesUntil([] { return false; }, 300);
    for (ChatClient* client : {&a, &b, &c})
        circles[client->login] = client->panel->GetGameChatTabCircle()->GetNumber();
    EXPECT_EQ(circles, (std::map<std::string, int>{{a.login, 1}, {b.login, 0}, {c.login, 1}}))
        << "the writer's own line is no news to it";

    a.Act();
    auto* lines = dynamic_cast<QOR::FriendChatAdapter*>(a.panel->GetGameChatAdapter());
    ASSERT_TRUE(lines);
    ASSERT_EQ(1, lines->GetCount());
    EXPECT_EQ(b.userId, lines->GetItem(0)->authorId);
    a.settings->chatNameMaxLength = 40; // room for the whole login
    Brask::Ptr<QOR::Component> view = lines->GetComponent(0, nullptr, nullptr, false);
    auto* line = dynamic_cast<QOR::IngameChatLine*>(view.get());
    ASSERT_TRUE(line);
    EXPECT_EQ(b.login + ":", line->GetName()->GetText().c_str());
    const CIwColour colour = line->GetName()->GetTextColor();
    const CIwColour other = a.settings->otherChatNameColour;
    EXPECT_EQ((std::vector<int>{other.r, other.g, other.b}), (std::vector<int>{colour.r, colour.g, colour.b}));
    EXPECT_EQ("hello &lt;b&gt;all&lt;/b&gt;", std::string(line->GetText()->GetText().c_str()))
        << "the line's text is shown as typed";
}

// B's game chat while the server is away for B: the input keeps what B
// types and Send keeps it there; once B is back the lines already shown
// (the game's own line among them) are there once each, and the kept line
// goes to A.
TEST_F(GameChatLoop, WhileTheServerIsAwayTheGameChatKeepsWhatIsTypedAndItsLines) {
    const int id = ThreeInAGameChat();
    ASSERT_GE(id, 1);
    b.Act();
    b.panel->GetGameChatTab()->SimulateTap();
    auto* window = dynamic_cast<QOR::ChatWindow*>(b.panel->GetChatWindow());
    ASSERT_TRUE(window && window->GetSession());
    a.Act();
    auto* aWindow = dynamic_cast<QOR::ChatWindow*>(a.panel->GetChatWindow());
    a.panel->GetGameChatTab()->SimulateTap();
    aWindow->GetInputBox()->SetText("good luck");
    aWindow->GetSendButton()->SimulateTap();
    // The game's own line that it has begun (its round 1), then A's.
    auto begun = [&] {
        auto* lines = dynamic_cast<QOR::FriendChatAdapter*>(b.panel->GetGameChatAdapter());
        for (int i = 0; lines && i < lines->GetCount(); ++i)
            if (lines->GetItem(i)->kind == QOR::FriendChatAdapter::Item::INFO)
                return true;
        return false;
    };
    ASSERT_TRUE(FramesUntil([&] { return begun() && GameChatTexts(b).size() == 2; })) << GameChatTexts(b).size();
    const std::vector<std::string> shown = GameChatTexts(b);
    ASSERT_EQ(1, std::count(shown.begin(), shown.end(), "good luck"));

    CutAway(b);
    ASSERT_TRUE(StayAway(b, [&] { return !window->IsConnected(); }));
    b.Act();
    window->GetInputBox()->SetText("back soon");
    window->GetSendButton()->SimulateTap();
    StayAway(b, [] { return false; }, 300);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_EQ("back soon", std::string(window->GetInputBox()->GetText().c_str())) << "nothing typed is lost";
    EXPECT_TRUE(window->GetOfflineNotice()->IsVisible()) << "a line says chat waits";
    EXPECT_EQ(shown, GameChatTexts(b)) << "the lines stay while away";
    // A writes meanwhile: B reads it from the group it downloads again.
    a.Act();
    aWindow->GetInputBox()->SetText("are you there?");
    aWindow->GetSendButton()->SimulateTap();
    StayAway(b, [] { return false; }, 300);

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(b.login) + ",\"fault\":\"clear\"}");
    // In time order by the clocks of the server and of the game's events.
    std::vector<std::string> after = shown;
    after.push_back("are you there?");
    std::sort(after.begin(), after.end());
    auto sorted = [](std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<std::string> lines = GameChatTexts(b);
        return window->IsConnected() && std::count(lines.begin(), lines.end(), "are you there?") == 1;
    })) << "the group downloaded again after the reconnection";
    EXPECT_EQ(after, sorted(GameChatTexts(b))) << "the lines already shown stay, once each";
    b.Act();
    window->GetSendButton()->SimulateTap();
    EXPECT_EQ("", std::string(window->GetInputBox()->GetText().c_str()));
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<std::string> lines = GameChatTexts(a);
        return std::count(lines.begin(), lines.end(), "back soon") == 1;
    })) << "the kept line reaches A once";
}

} // namespace
