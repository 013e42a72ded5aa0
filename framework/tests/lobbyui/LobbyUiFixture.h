// The lobby's panels on a framework game with a 1280 x 720 screen: the
// game keeps what it would send (typed messages and configuration queries)
// and the profile and hint windows it is asked for; the relations, chat and
// lobby providers follow a signed-in account. Tests tap components where a
// person would, at their centres on the screen, and type through SDL's text
// events.
#pragma once

#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORNetMessages.h"
#include "QORScene.h"
#include "QORSessionAdapter.h"
#include "QORUIScrollList.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace LobbyUiTest {

// Connected as far as the providers and the lobby ask; nothing is sent.
class ConnectedNetClient : public Brask::NetClient {
public:
    explicit ConnectedNetClient(Brask::BaseGame* game) : NetClient(game) {
        webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
};

class RecordingGame : public ComponentTest::ScreenGame {
public:
    RecordingGame() { netClient = new ConnectedNetClient(this); }
    struct Sent {
        std::string type; // message class name, or the query of a configuration message
        Brask::Ptr<Brask::Config> tree;
        Brask::ConfigMapping& body() const { return tree->AsMapping(); }
    };
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back({message.GetQORClassName(), message.CreateDataConfig(350)});
        return true;
    }
    bool SendConfigEvent(Brask::NetMessageConfig* message, const char* query, unsigned short*, bool) override {
        sent.push_back({query ? query : "", message ? message->GetData() : nullptr});
        return true;
    }
    void ShowProfileWindow(int userId) override { profiles.push_back(userId); }
    void ShowHintWindow(const Brask::String& text, const std::function<void()>& action) override {
        hints.push_back(text.c_str());
        hintAction = action;
    }
    size_t Count(const std::string& type) const {
        return (size_t)std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.type == type; });
    }
    const Sent* Last(const std::string& type) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->type == type)
                return &*it;
        return nullptr;
    }

    std::vector<Sent> sent;
    std::vector<int> profiles;
    std::vector<std::string> hints;
    std::function<void()> hintAction;
};

// One gesture at a point of the game's screen, to what takes it there.
template <typename Event> bool SendGesture(QOR::Game& game, float x, float y) {
    Event event;
    event.x = x;
    event.y = y;
    // The gesture engine finds the accepter of any drag phase as a drag.
    const char* name =
        event.Is(Brask::DragGestureEvent_ClassName) ? Brask::DragGestureEvent_ClassName : event.GetQORClassName();
    Brask::GestureAccepter* accepter = game.GetGestureAccepter(x, y, name);
    return accepter && game.ProcessGesture(accepter, &event);
}

// A finger where a person would put it: a tap for what takes taps, else a
// press and release (buttons).
inline bool PressAt(QOR::Game& game, float x, float y) {
    bool taken = SendGesture<Brask::TapGestureEvent>(game, x, y);
    if (!taken && SendGesture<Brask::DragStartGestureEvent>(game, x, y))
        taken = SendGesture<Brask::DragEndGestureEvent>(game, x, y);
    return taken;
}

class Fixture : public ViewsTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return new RecordingGame(); }
    RecordingGame& Game() { return static_cast<RecordingGame&>(*game); }

    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(1280, 720);
        QOR::RegisterLobbyMessages();
        game->AddDataProvider(new QOR::UsersData());
        relations = new QOR::UserRelations();
        game->AddDataProvider(relations.get());
        chat = new QOR::ChatCommunicationData();
        game->AddDataProvider(chat.get());
        lobby = new QOR::LobbyData(true, false, nullptr);
        game->AddDataProvider(lobby.get());
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        scene->GetRootArea()->SetSize(1280, 720);
    }
    void TearDown() override {
        game->ClearScenes();
        lobbyScene = nullptr;
        scene = nullptr;
        lobby = nullptr;
        chat = nullptr;
        relations = nullptr;
        account = nullptr;
        ViewsTest::Fixture::TearDown();
    }

    // The providers follow the account from now on.
    void SignIn(int userId, const char* login) {
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = login;
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        game->OnLoginNotifyProviders(account.get());
    }
    void Relate(int userId, QOR::Relation::Type type) {
        relations->GetRelationList(type)[userId] = new QOR::Relation(userId, type);
    }

    void Frames(int n = 1, float ms = 16) {
        for (int i = 0; i < n; ++i) {
            Brask::AnimTimeline::updateRunCount();
            game->getCurrentScene()->update(ms);
        }
    }
    bool TapAt(float x, float y) {
        const bool taken = PressAt(*game, x, y);
        Frames(25);
        return taken;
    }
    // Near the top left corner: the seat button there, not the Join
    // button that lies over its middle.
    bool TapCorner(QOR::Component* component) {
        EXPECT_TRUE(component);
        if (!component)
            return false;
        const CIwFVec2 at = component->GetWorldPos2(CIwFVec2(5, 5));
        return TapAt(at.x, at.y);
    }
    bool Tap(QOR::Component* component) {
        EXPECT_TRUE(component);
        if (!component)
            return false;
        const CIwFVec2 at = component->GetWorldPosOfCenter2();
        return TapAt(at.x, at.y);
    }
    // Each piece is one SDL text event, as a keyboard types them.
    void Type(const std::vector<const char*>& pieces) {
        for (const char* piece : pieces) {
            SDL_Event event = {};
            event.type = SDL_TEXTINPUT;
            std::strncpy(event.text.text, piece, sizeof event.text.text - 1);
            s3eTextInputHandleSDLEvent(event);
            Frames();
        }
    }

    void Backspace(int times) {
        for (int i = 0; i < times; ++i) {
            SDL_Event event = {};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_BACKSPACE;
            s3eTextInputHandleSDLEvent(event);
            Frames();
        }
    }

    // A message of the server, through the game's message dispatch.
    void Receive(const char* type, const std::string& yaml) {
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        game->GetNetClient()->GetMessages().InvokeListeners(*message);
        Frames();
    }
    // The server's answer to the login search: its suggestions, by user id.
    void Offer(const std::map<int, Brask::String>& logins) {
        QOR::AutocompleteLoginResponseMessage answer;
        answer.SetLogins(logins);
        Brask::Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
        wrapped->SetMessageID(answer.GetQORClassName());
        wrapped->SetData(answer.CreateDataConfig(350).get());
        game->GetNetClient()->GetMessages().InvokeListeners(*wrapped);
        Frames();
    }
    void ReceiveLists(const std::string& open, const std::string& running, const std::string& finished) {
        Receive(QOR::LobbyGetListResponse::CLASS_NAME,
                "{_userID: -1, timestamp: 77, session_list: {open_sessions: [" + open + "], running_sessions: [" + running +
                    "], finished_sessions: [" + finished + "]}}");
    }
    // The lobby scene on top, as the scene change opens it; a test may give
    // a scene of its own making.
    void OpenLobby(QOR::MultiplayerLobbyV2* made = nullptr) {
        // Tall enough for the detail's four seat rows.
        game->UseScreen(1920, 1600);
        lobbyScene = made ? made : new QOR::MultiplayerLobbyV2();
        game->AddScene(lobbyScene.get());
        game->SetMainScene(lobbyScene.get());
        Frames(30);
    }
    // The row of a lobby list showing the session.
    QOR::Component* RowOf(QOR::UIScrollList* list, int sessionId);

    Brask::Ptr<QOR::UserRelations> relations;
    Brask::Ptr<QOR::MultiplayerLobbyV2> lobbyScene;
    Brask::Ptr<QOR::ChatCommunicationData> chat;
    Brask::Ptr<QOR::LobbyData> lobby;
    Brask::Ptr<QOR::Scene> scene;
    Brask::Ptr<Brask::OnlineAccount> account;
};

inline QOR::Component* Fixture::RowOf(QOR::UIScrollList* list, int sessionId) {
    EXPECT_TRUE(list);
    if (!list)
        return nullptr;
    auto* adapter = static_cast<QOR::SessionAdapter*>(list->GetAdapter());
    for (const auto& [index, view] : list->GetViews()) {
        QOR::MultiplayerSession* session = adapter ? adapter->GetSessionOn(index) : nullptr;
        if (session && session->GetSessionId().id == sessionId)
            return view.get();
    }
    ADD_FAILURE() << "no row of session " << sessionId;
    return nullptr;
}

} // namespace LobbyUiTest
