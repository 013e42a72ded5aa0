/*
 * Gives the lobby tests a fixture that plays both server and player without a network. SetUp fills
 * the game with a profile, user data and lobby data and registers the lobby data with `registry`;
 * Receive then turns YAML into a message and hands it to the listeners there. What the lobby sends
 * ends up in the game's `sent` list and its analytics in `events`, where tests read them. SetUp
 * must run before Receive or Open, while lists may come on either side of Open.
 */
#pragma once
// The game's lobby as the current scene of the game object, for a signed-in
// player "me" (user 1001) whose net client looks connected and keeps its
// requests; the lobby's lists and numbers arrive as the server's messages,
// and the lobby is driven by clicks through the engine's input.
#include "WindowsWorld.h"

#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "LobbyTestGame.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORUIScrollList.h"
#include "QORUsersData.h"
#include "RecordingAnalytics.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <string>
#include <vector>

namespace GameLobbyTest {

constexpr int kMe = 1001;

// Keeps what it would send to the server.
class LobbyGame : public WindowsTest::WindowsGame {
public:
    // One object under two pointers: the typed `client` gives the tests FakeConnection without a
    // cast.
    LobbyGame() { netClient = client = new LobbyTest::ConnectableClient(this); }
    // Returns true so that the caller takes the request as sent. A null query is kept as an empty
    // string, because a std::string must not be built from a null pointer.
    bool SendConfigEvent(Brask::NetMessageConfig*, const char* query, unsigned short*, bool) override {
        sent.push_back(query ? query : "");
        return true;
    }
    // Keeps the class name but not the contents, so a test can tell which message went out, not
    // what it carried.
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back(message.GetQORClassName());
        return true;
    }
    void SendLobbyChat(int, int, const Brask::String& text) override { sent.push_back(std::string("lobby chat ") + text.c_str()); }
    // Session 11 with the text hi is kept as "session chat 11 hi"; the config argument leaves no
    // trace.
    void SendLobbySessionChat(const Brask::SessionId& id, const Brask::String& text, Brask::Config*) override {
        sent.push_back("session chat " + std::to_string(id.id) + " " + text.c_str());
    }
    void SendUserIsInLobbySession(int, const Brask::SessionId&, int) override {}
    void OnNetClientFailed() override {}
    // The scene the next frame of the main loop makes current.
    Brask::BaseScene* NextScene() const { return nextMainScene.get(); }

    // Connected as far as the lobby asks; nothing is ever flushed.
    LobbyTest::ConnectableClient* client;
    // In sending order. A test that compares the whole list clears it just before its own action.
    std::vector<std::string> sent;
};

class World : public WindowsTest::World {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new LobbyGame(); }

    void SetUp() override {
        WindowsTest::World::SetUp();
        QOR::RegisterLobbyMessages();
        QOR::RegisterChatMessages();
        game->GetAnalytics().SetInterface(&events);
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = kMe;
        me->login = "me";
        me->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = "ann";
        profile->onlineAccount = me;
        Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
        users = new QOR::UsersData();
        game->AddDataProvider(users.get());
        game->AddDataProvider(new QOR::ChatCommunicationData());
        data = new QOR::LobbyData(true, false, new VURN::LobbyOpenedSessionsComparator());
        game->AddDataProvider(data.get());
        data->RegisterMessages(registry);
        data->ChangeOnlineAccount(me);
        Client().FakeConnection();
        game->SetNetUpdatesEnabled(false);
    }
    // Tests with several table rows call TearDown and SetUp between rows, so this has to leave the
    // fixture fit for another SetUp.
    void TearDown() override {
        lobby = nullptr;
        data = nullptr;
        users = nullptr;
        game->GetAnalytics().SetInterface(nullptr);
        // Replaces the 0 or 1 a test may have set, so that its choice does not carry over into the
        // next one.
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        WindowsTest::World::TearDown();
    }

    // The cast relies on NewGame; a derived fixture that overrides it must still return a
    // LobbyGame.
    LobbyGame& Game() const { return static_cast<LobbyGame&>(*game); }
    LobbyTest::ConnectableClient& Client() const { return *Game().client; }

    // The lobby takes the host scene's place, as the scene change does.
    VURN::MultiplayerLobbyV2& Open() {
        game->RemoveScene(scene.get(), false);
        // Each call makes a new lobby, so references taken from an earlier one have to be fetched
        // again.
        lobby = new VURN::MultiplayerLobbyV2();
        game->SetMainScene(lobby.get());
        game->AddScene(lobby.get());
        Client().FakeConnection();
        Frames(5);
        return *lobby;
    }

    void Receive(const char* type, const std::string& yaml) {
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        registry.InvokeListeners(*message);
    }
    void ReceiveLists(const std::string& open, const std::string& running, const std::string& finished = "") {
        Receive(QOR::LobbyGetListResponse::CLASS_NAME,
                "{_userID: -1, timestamp: 77, session_list: {open_sessions: [" + open +
                    "], running_sessions: [" + running + "], finished_sessions: [" + finished + "]}}");
    }
    // A session record of the server's list; `extra` adds keys.
    static std::string Record(int id, const std::string& name, int owner, const std::string& extra = "") {
        // The name stands in single quotes, so an apostrophe in it would end the YAML string
        // early. `extra` follows the users list directly and must begin with its own comma.
        return "{sessionID: " + std::to_string(id) + ", sessionName: '" + name +
               "', ownerID: " + std::to_string(owner) + ", maxPlayers: 4, state: 0, users: [{userID: " +
               std::to_string(owner) + ", login: u" + std::to_string(owner) + "}]" + extra + "}";
    }
    // `count` running sessions of mine, ids from 100.
    static std::string MyRunning(int count) {
        // A count of 2 gives ids 100 and 101, named "Run 0" and "Run 1"; 0 gives an empty string,
        // which makes an empty list.
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? ", " : "") + Record(100 + i, "Run " + std::to_string(i), kMe);
        return list;
    }

    void TapOn(QOR::Component* component) {
        // A failed assertion here leaves this helper, not the calling test, which goes on without
        // the tap.
        ASSERT_NE(nullptr, component);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    static QOR::Component* Row(QOR::UIScrollList* list, int index) {
        auto found = list->GetViews().find(index);
        return found == list->GetViews().end() ? nullptr : found->second.get();
    }
    bool Tagged(const std::string& code) const {
        // The code must be the whole first word of a line: "LO" matches "LO" and "LO x" but not
        // "LOO".
        for (const std::string& line : events.events)
            if (line.rfind(code, 0) == 0 && (line.size() == code.size() || line[code.size()] == ' '))
                return true;
        return false;
    }
    std::string CurrentSceneName() const {
        Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
        return current ? current->GetQORClassName() : "";
    }

    QORTest::RecordingAnalytics events;
    Brask::Ptr<Brask::OnlineAccount> me;
    Brask::Ptr<QOR::UsersData> users;
    Brask::Ptr<QOR::LobbyData> data;
    Brask::NetMessages registry;
    Brask::Ptr<VURN::MultiplayerLobbyV2> lobby;
};

} // namespace GameLobbyTest
