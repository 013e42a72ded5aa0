// The lobby scene on a signed-in framework game: the chat, users and lobby
// providers, a net client that looks connected and sends nothing, the
// lists fed to the provider as the server's answer, and taps played
// through the game's gesture routing at the components' screen places.
#pragma once

#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "LobbyTestGame.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyComponents.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORLobbySessionComparators.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORProfiles.h"
#include "QORSessionAdapter.h"
#include "QORSessionDetail.h"
#include "QORUIScrollList.h"
#include "QORUsersData.h"

#include <string>
#include <vector>

namespace LobbySceneTest {

constexpr int kMe = 1001;

class Client : public LobbyTest::ConnectableClient {
public:
    using ConnectableClient::ConnectableClient;
    void LoseConnection() { state = INACTIVE; }
};

// A signed-in game whose requests are kept instead of sent.
class Game : public ComponentTest::ScreenGame {
public:
    Game() {
        netClient = client = new Client(this);
        client->FakeConnection();
        // The fake connection stays up: nothing polls it.
        SetNetUpdatesEnabled(false);
    }
    bool SendConfigEvent(Brask::NetMessageConfig*, const char* query, unsigned short*, bool) override {
        sent.push_back(query ? query : "");
        return true;
    }
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back(message.GetQORClassName());
        return true;
    }
    void SendLobbyChat(int gameId, int userId, const Brask::String& msg) override {
        calls.push_back("lobby " + std::to_string(gameId) + " " + std::to_string(userId) + " " + msg.c_str());
    }
    void SendLobbySessionChat(const Brask::SessionId& session, const Brask::String& text, Brask::Config*) override {
        calls.push_back("session " + std::to_string(session.id) + " " + text.c_str());
    }
    void SendUserIsInLobbySession(int, const Brask::SessionId& session, int userId) override {
        calls.push_back("in session " + std::to_string(session.id) + " " + std::to_string(userId));
    }

    Client* client;
    std::vector<std::string> sent;
    std::vector<std::string> calls;
};

// A session detail that shows only which session it is about.
class NamedDetail : public QOR::SessionDetail {
public:
    using SessionDetail::SessionDetail;
    void InitUI() override { ++inits; }
    int inits = 0;
};

// The framework's lobby with a detail of its own; CreateSessionDetail
// makes none in the framework yet.
class Lobby : public QOR::MultiplayerLobbyV2 {
public:
    QOR::SessionDetail* CreateSessionDetail(QOR::MultiplayerSession* session) override {
        return withDetail ? new NamedDetail(this, GetLobbyData(), session) : nullptr;
    }
    bool withDetail = true;
};

class Fixture : public ViewsTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return lobbyGame = new Game(); }

    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        QOR::RegisterLobbyMessages();
        QOR::RegisterChatMessages();
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = kMe;
        me->login = "me";
        me->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Me";
        profile->onlineAccount = me;
        ASSERT_EQ(profiles->AddProfile(profile.get(), true), 0);
        game->SetProfiles(profiles);
        game->AddDataProvider(new QOR::UsersData());
        game->AddDataProvider(new QOR::ChatCommunicationData());
        data = new QOR::LobbyData(true, false, new QOR::LobbyOpenedSessionsComparator());
        game->AddDataProvider(data.get());
        data->RegisterMessages(registry);
        data->ChangeOnlineAccount(me);
        UseScreen(1000, 750);
        // Signing in above closed it.
        lobbyGame->client->FakeConnection();
    }
    void TearDown() override {
        game->ClearScenes();
        lobby = nullptr;
        data = nullptr;
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        ViewsTest::Fixture::TearDown();
    }

    void UseScreen(int width, int height) { game->UseScreen(width, height); }

    // The lobby pushed on the game and a few frames run.
    Lobby& Open(bool withDetail = true) {
        lobby = new Lobby();
        lobby->withDetail = withDetail;
        lobbyGame->client->FakeConnection();
        game->AddScene(lobby.get());
        Frames(3);
        return *lobby;
    }
    void Frames(int n, float ms = 16.0f) {
        for (int i = 0; i < n; ++i)
            game->update(ms);
    }
    // Long enough for every list animation to end.
    void Settle() { Frames(30, 20.0f); }

    void Receive(const char* type, const std::string& yaml) {
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        registry.InvokeListeners(*message);
    }
    // Session records in the server's list answer.
    void ReceiveLists(const std::string& open, const std::string& running) {
        Receive(QOR::LobbyGetListResponse::CLASS_NAME,
                "{_userID: -1, timestamp: 77, session_list: {open_sessions: [" + open +
                    "], running_sessions: [" + running + "], finished_sessions: []}}");
    }
    static std::string Record(int id, const std::string& name, int owner, const std::string& extra = "") {
        return "{sessionID: " + std::to_string(id) + ", sessionName: '" + name +
               "', ownerID: " + std::to_string(owner) + ", maxPlayers: 4, state: 0, users: [{userID: " +
               std::to_string(owner) + ", login: u" + std::to_string(owner) + "}]" + extra + "}";
    }

    // A tap as the gesture engine sends it, at screen coordinates.
    bool TapAt(float x, float y) {
        Brask::TapGestureEvent tap;
        tap.x = x;
        tap.y = y;
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, Brask::TapGestureEvent_ClassName);
        return accepter && game->ProcessGesture(accepter, &tap);
    }
    static CIwFVec2 CentreOf(QOR::Component* component) {
        return component->GetAnimWorldPosCenter2(CIwFVec2(component->GetWidth() * 0.5f, component->GetHeight() * 0.5f));
    }
    bool TapOn(QOR::Component* component) {
        const CIwFVec2 at = CentreOf(component);
        return TapAt(at.x, at.y);
    }
    // A press and release at the centre of the component.
    bool PushAt(QOR::Component* component) {
        const CIwFVec2 at = CentreOf(component);
        Brask::DragStartGestureEvent start;
        Brask::DragEndGestureEvent end;
        for (Brask::DragGestureEvent* event :
             {static_cast<Brask::DragGestureEvent*>(&start), static_cast<Brask::DragGestureEvent*>(&end)}) {
            event->x = at.x;
            event->y = at.y;
            Brask::GestureAccepter* accepter = game->GetGestureAccepter(at.x, at.y, Brask::DragGestureEvent_ClassName);
            if (!accepter || !game->ProcessGesture(accepter, event))
                return false;
        }
        return true;
    }
    // The view of the list's row, null when it has none.
    static QOR::Component* Row(QOR::UIScrollList* list, int index) {
        auto found = list->GetViews().find(index);
        return found == list->GetViews().end() ? nullptr : found->second.get();
    }
    bool TapRow(QOR::UIScrollList* list, int index) {
        QOR::Component* row = Row(list, index);
        return row && TapOn(row);
    }
    int DetailSessionId() const {
        QOR::SessionDetail* detail = lobby->GetSessionDetail();
        return detail && detail->GetParent() && detail->GetSession() ? detail->GetSession()->GetSessionId().id : -1;
    }

    Game* lobbyGame = nullptr;
    Brask::Ptr<Brask::OnlineAccount> me;
    Brask::Ptr<QOR::LobbyData> data;
    Brask::NetMessages registry;
    Brask::Ptr<Lobby> lobby;
};

} // namespace LobbySceneTest
