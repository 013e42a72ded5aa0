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
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORNetMessages.h"
#include "QORScene.h"
#include "QORUserRelations.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace LobbyUiTest {

class RecordingGame : public ComponentTest::ScreenGame {
public:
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
        sent.push_back({query ? query : "", message ? message->GetConfig() : nullptr});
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

class Fixture : public ViewsTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return new RecordingGame(); }
    RecordingGame& Game() { return static_cast<RecordingGame&>(*game); }

    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(1280, 720);
        QOR::RegisterLobbyMessages();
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
    template <typename Event> bool Send(float x, float y) {
        Event event;
        event.x = x;
        event.y = y;
        const char* name =
            event.Is(Brask::DragGestureEvent_ClassName) ? Brask::DragGestureEvent_ClassName : event.GetQORClassName();
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, name);
        return accepter && game->ProcessGesture(accepter, &event);
    }
    // A finger at the component's centre: a tap for what takes taps, else
    // a press and release (buttons).
    bool TapAt(float x, float y) {
        bool taken = Send<Brask::TapGestureEvent>(x, y);
        if (!taken && Send<Brask::DragStartGestureEvent>(x, y))
            taken = Send<Brask::DragEndGestureEvent>(x, y);
        Frames(25);
        return taken;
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

    Brask::Ptr<QOR::UserRelations> relations;
    Brask::Ptr<QOR::ChatCommunicationData> chat;
    Brask::Ptr<QOR::LobbyData> lobby;
    Brask::Ptr<QOR::Scene> scene;
    Brask::Ptr<Brask::OnlineAccount> account;
};

} // namespace LobbyUiTest
