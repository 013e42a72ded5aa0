// The friend fixture with the social providers on the game and a friend
// list panel of the framework's default look, signed in as user 7. The
// game keeps what the chat window sends and the profiles it is asked to
// show, and translates one server key.
#pragma once

#include "FriendChatFixture.h"

#include "BraskNetClientEvents.h"
#include "QORChatCommunicationData.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"
#include "QORFriendList.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"

#include <string>
#include <vector>

namespace FriendChatTest {

class ChatGame : public ComponentTest::ScreenGame {
public:
    struct SessionLine {
        Brask::SessionId session;
        std::string text;
    };
    void SendLobbySessionChat(const Brask::SessionId& session, const Brask::String& text, Brask::Config*) override {
        sessionLines.push_back({session, text.c_str()});
    }
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short* id, bool flag) override {
        if (message.Is(QOR::SendChatMessageMsg::CLASS_NAME)) {
            auto& chat = static_cast<QOR::SendChatMessageMsg&>(message);
            groupLines.push_back({chat.groupId, chat.text.c_str()});
        }
        return online ? ComponentTest::ScreenGame::SendMessageObject(message, id, flag) : true;
    }
    void ShowProfileWindow(int userId) override { profilesShown.push_back(userId); }
    // One key of the game's own texts, with markup of the game's own.
    Brask::String LocalizeServerMsg(const QOR::NetChatMessage& message) override {
        return message.text == "user_joined_session" ? Brask::String("<b>joined</b>") : message.text;
    }

    // Online: messages also go out through the net client.
    bool online = false;
    std::vector<SessionLine> sessionLines;
    std::vector<std::pair<int, std::string>> groupLines;
    std::vector<int> profilesShown;
};

class PanelFixture : public Fixture {
protected:
    static constexpr int kMe = 7;

    ComponentTest::ScreenGame* NewGame() override { return chatGame = new ChatGame(); }

    void SetUp() override {
        Fixture::SetUp();
        QOR::RegisterChatMessages();
        QOR::RegisterRelationMessages();
        me = SignIn(kMe, "me");
        game->AddDataProvider(new QOR::UsersData());
        relations = new QOR::UserRelations();
        game->AddDataProvider(relations.get());
        chat = new QOR::ChatCommunicationData();
        game->AddDataProvider(chat.get());
        settings = QOR::FriendList::CreateDefaultSettings();
        panel = new QOR::FriendList(settings.get(), false);
    }
    void TearDown() override {
        panel = nullptr;
        settings = nullptr;
        chat = nullptr;
        relations = nullptr;
        me = nullptr;
        Fixture::TearDown();
    }

    // The panel told that the server accepted the signed-in user.
    void Connect() {
        Brask::Ptr<Brask::DataEvent> connected(new Brask::ConnectionEstablishedEvent(nullptr));
        panel->ProcessDataEvent(connected, nullptr);
    }
    QOR::ChatWindow* Window() const { return dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow()); }

    // A relation of the given type whose user plays `gameId`.
    Brask::Ptr<QOR::Relation> Friend(int userId, const char* login, int gameId, bool online,
                                     QOR::Relation::Type type = QOR::Relation::FRIEND) {
        Brask::Ptr<QOR::Relation> relation(new QOR::Relation(userId, type));
        relation->account = Brask::OnlineAccount::CreateEmpty();
        relation->account->userId = userId;
        relation->account->login = login;
        relation->account->gameId = gameId;
        relation->account->onlineState =
            online ? Brask::BraskOnlineState::IN_LOBBY : Brask::BraskOnlineState::OFFLINE;
        return relation;
    }

    ChatGame* chatGame = nullptr;
    Brask::Ptr<Brask::OnlineAccount> me;
    Brask::Ptr<QOR::UserRelations> relations;
    Brask::Ptr<QOR::ChatCommunicationData> chat;
    Brask::Ptr<QOR::FriendListSettings> settings;
    Brask::Ptr<QOR::FriendList> panel;
};

} // namespace FriendChatTest
