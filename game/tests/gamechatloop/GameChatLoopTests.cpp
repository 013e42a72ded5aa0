// Three signed-in game objects, each with the social providers the game's
// start-up makes and the framework's friend panel, play one online game
// over vurn-testserver; what one writes in the game chat reaches the
// others' panels.
#include "OnlineLoopClients.h"
#include "QORChatCommunicationData.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"
#include "QORFriendList.h"
#include "QORIngameChatLine.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"

#include <map>

namespace {

struct ChatClient : OnlineLoop::Client {
    Brask::Ptr<QOR::ChatCommunicationData> chat;
    Brask::Ptr<QOR::FriendListSettings> settings;
    Brask::Ptr<QOR::FriendList> panel;
};

class GameChatLoop : public OnlineLoop::ClientsTest {
protected:
    void ForgetClient(OnlineLoop::Client& client) override {
        auto& each = static_cast<ChatClient&>(client);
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
        Connect(client);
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
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(SignIn(*client, stem));
    const int id = PlayTogether();
    ASSERT_GE(id, 1);
    for (ChatClient* client : {&a, &b, &c})
        ASSERT_TRUE(FramesUntil([&] {
            return client->panel->IsInGameChatOn() && client->chat->IsSessionGroupKnown(Brask::SessionId(id));
        })) << client->login;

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

} // namespace
