// The friend list panel in a test scene on the views fixture, fed by the
// real providers (relations, chat data, users cache, lobby) of a framework
// game whose active profile is signed in, and driven by taps at the
// components' places on the screen.
#pragma once

#include "BraskAnimTimeline.h"
#include "BraskGestureEvent.h"
#include "BraskNetClientEvents.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "QORChatCommunicationData.h"
#include "QORFriendItemUI.h"
#include "QORFriendList.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORLobbyOnlineAccount.h"
#include "QORMultiplayerSession.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "QORUINotifNumberEvent.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "ViewsFixture.h"
#include "s3eTextInput.h"

#include <SDL.h>
#include <cstring>

#include <string>
#include <vector>

namespace FriendPanelTest {

using Brask::Ptr;

// The game's side: the profile windows and friend-request popups asked for,
// and the messages sent (kept, not sent, unless the game is online).
class PanelGame : public ComponentTest::ScreenGame {
public:
    void ShowProfileWindow(int userId) override { profiles.push_back(userId); }
    void CreateAndShowFriendReqPopup(const Brask::String& login) override { requestPopups.push_back(login.c_str()); }
    void CreateAndShowUserNotFoundPopup(const Brask::String& login) override { notFoundPopups.push_back(login.c_str()); }
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short* id, bool flag) override {
        sent.push_back(message.GetQORClassName());
        return online ? ComponentTest::ScreenGame::SendMessageObject(message, id, flag) : true;
    }
    bool online = false;
    std::vector<int> profiles;
    std::vector<std::string> requestPopups;
    std::vector<std::string> notFoundPopups;
    std::vector<std::string> sent;
};

// A panel with a chat window of the test's own (a plain widget the panel
// slides in and out) and the interface scale a test sets.
class TestPanel : public QOR::FriendList {
public:
    using FriendList::FriendList;
    using FriendList::ApplyTournamentsAnswer; // the body of the account host's answer
    Ptr<QOR::UIComponent> CreateChatWindow() override {
        if (realChatWindow)
            return FriendList::CreateChatWindow();
        return withChatWindow ? Ptr<QOR::UIComponent>(new QOR::UIComponent(90, 90, 120, 255)) : nullptr;
    }
    float GetUIScaling() override { return scale; }
    Ptr<QOR::UITextButton> GenerateMyFriendsTab() override {
        Ptr<QOR::UITextButton> tab = FriendList::GenerateMyFriendsTab();
        if (!tabImage.isEmpty())
            tab->SetNormalTexture(tabImage);
        return tab;
    }
    Brask::String tabImage; // a picture on the friends tab, as the game's tabs have
    bool withChatWindow = true;
    bool realChatWindow = false; // the framework's chat window in place of the plain one
    float scale = 1.0f;
};

// Every count the panel reports.
class CountLog : public WidgetTest::Recorder {
public:
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override {
        if (event->Is(QOR::UINotifNumberEvent::CLASS_NAME)) {
            auto* count = static_cast<const QOR::UINotifNumberEvent*>(event);
            totals.push_back(count->number);
            grew.push_back(count->grew);
        }
        return WidgetTest::Recorder::ProcessGesture(sender, event);
    }
    std::vector<int> totals;
    std::vector<bool> grew;
};

constexpr int kMe = 1001;
constexpr int kScreenW = 1600, kScreenH = 1000;

struct Person {
    int userId;
    const char* login;
    int onlineState; // Brask::BraskOnlineState
    int gameId;
    long long lastLogin;
};

class Fixture : public ViewsTest::Fixture {
protected:
    ComponentTest::ScreenGame* NewGame() override { return new PanelGame(); }
    PanelGame& Game() { return static_cast<PanelGame&>(*game); }

    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(kScreenW, kScreenH);
        QOR::RegisterRelationMessages();
        strings = new QOR::StringManager();
        strings->LoadFromYaml("rom://Localization_strings/common_strings_EN.yaml"); // the game gives the panel "common"
        store = new QOR::Profiles();
        game->SetProfiles(store);
        if (signInAtStart)
            SignIn(kMe, "Ada");
        users = new QOR::UsersData();
        relations = new QOR::UserRelations();
        chat = new QOR::ChatCommunicationData();
        lobby = new QOR::LobbyData();
        for (Brask::DataProvider* provider : {(Brask::DataProvider*)users.get(), (Brask::DataProvider*)relations.get(),
                                              (Brask::DataProvider*)chat.get(), (Brask::DataProvider*)lobby.get()})
            game->AddDataProvider(provider);
        relations->RegisterMessages(registry);
        if (signInAtStart)
            relations->ChangeOnlineAccount(store->GetActiveProfile()->onlineAccount);
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        scene->GetRootArea()->SetSize(float(kScreenW), float(kScreenH));
    }
    void TearDown() override {
        game->ClearScenes();
        panel = nullptr;
        scene = nullptr;
        lobby = nullptr;
        chat = nullptr;
        relations = nullptr;
        users = nullptr;
        store = nullptr;
        strings = nullptr;
        ViewsTest::Fixture::TearDown();
    }

    // The active profile signed in as that user (replacing any earlier one).
    void SignIn(int userId, const char* login) {
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = (std::string("Player") + char('A' + profilesMade++ % 26)).c_str();
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = userId;
        profile->onlineAccount->login = login;
        profile->onlineAccount->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
    }

    QOR::FriendListSettings* Settings(bool tournaments = false) {
        Ptr<QOR::FriendListSettings> settings = QOR::FriendList::CreateDefaultSettings();
        settings->stringManager = strings;
        settings->tournamentsButton = tournaments;
        settings->buttonImage = buttonImage;
        settings->circleImage = circleImage;
        if (rowPictures) {
            settings->shadowImage = "friendlist/shadow.png";
            settings->rowOnlineImage = "friendlist/friend_on.png";
            settings->rowOfflineImage = "friendlist/friend_off.png";
            settings->rowSelectedImage = "friendlist/friend_selected.png";
            settings->listImage = "friendlist/friends_list_bg.png";
            settings->chatWindowImage = "common/frames/fancy_window_right.png";
            settings->inputImage = "common/frames/input_3patch.png";
        }
        kept = settings;
        return settings.get();
    }

    // The panel as the friend scene shows it: made, initialised, sized and
    // connected.
    void Open(bool tournaments = false, bool dragOut = false, float scale = 1.0f, bool connect = true) {
        panel = new TestPanel(Settings(tournaments), dragOut);
        panel->scale = scale;
        panel->realChatWindow = realChatWindow;
        panel->tabImage = tabImage;
        panel->RegisterListener(QOR::UINotifNumberEvent::CLASS_NAME, counts.get());
        panel->RegisterListener(QOR::UIFriendDragEvent::CLASS_NAME, counts.get());
        panel->InitComponents();
        scene->GetRootArea()->Add(Ptr<QOR::Component>(panel.get()), 0, 0);
        panel->SetSize(float(kScreenW), float(kScreenH));
        panel->SetWindowWidth(640, 20);
        if (connect)
            Connect();
    }
    // The net client's notice that the server accepted the client.
    void Connect() {
        panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
        Update(0);
    }

    static Ptr<QOR::Relation> MakeRelation(const Person& p, QOR::Relation::Type type, bool seen) {
        Ptr<QOR::Relation> relation(new QOR::Relation(p.userId, type));
        relation->seen = seen;
        relation->account = Brask::OnlineAccount::CreateEmpty();
        relation->account->userId = p.userId;
        relation->account->login = p.login;
        relation->account->onlineState = p.onlineState;
        relation->account->gameId = p.gameId;
        relation->account->lastLoginTime = p.lastLogin;
        return relation;
    }
    // The relations provider holds these lists and tells its listeners.
    void Relations(const std::vector<Person>& requests, const std::vector<Person>& friends, bool seen = true) {
        for (const Person& p : requests)
            relations->GetRelationList(QOR::Relation::REQUEST_FOR_ME)[p.userId] =
                MakeRelation(p, QOR::Relation::REQUEST_FOR_ME, seen);
        for (const Person& p : friends)
            relations->GetRelationList(QOR::Relation::FRIEND)[p.userId] = MakeRelation(p, QOR::Relation::FRIEND, true);
        relations->UpdateRelations(nullptr);
        Update(0);
    }
    // A friend request arriving from the server.
    void IncomingRequest(const Person& p) {
        QOR::IncomingFriendRequestMsg message;
        message.relation = MakeRelation(p, QOR::Relation::REQUEST_FOR_ME, false);
        Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
        wrapped->SetMessageID(message.GetQORClassName());
        wrapped->SetData(message.CreateDataConfig(350).get());
        registry.InvokeListeners(*wrapped);
        Update(0);
    }

    // The running counter session becomes an online game whose two seats
    // the lobby lists with these users online in it.
    void StartOnlineGame(const std::vector<std::pair<int, const char*>>& seats) {
        constexpr int kSession = 42;
        session->SetOnline(true);
        session->SetSessionId(Brask::SessionId(kSession));
        Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
        record->Add("sessionID", new Brask::ConfigScalar(kSession));
        record->Add("sessionName", new Brask::ConfigScalar("match"));
        QOR::LobbyNewSessionUpdate created;
        created.SetSessionId(Brask::SessionId(kSession));
        created.sessionConfig = record.get();
        lobby->ProcessNetMessage(created);
        Ptr<QOR::MultiplayerSession> model = lobby->GetSession(Brask::SessionId(kSession));
        ASSERT_TRUE(model);
        for (size_t i = 0; i < seats.size(); ++i) {
            if (Ptr<Brask::Player> seat = session->GetPlayer(int(i)))
                seat->userId = seats[i].first;
            Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
            account->userId = seats[i].first;
            account->login = seats[i].second;
            account->onlineState = Brask::BraskOnlineState::IN_SESSION;
            account->sessionId = kSession;
            model->AddOnlineUser(new QOR::LobbyOnlineAccount(account), -1);
        }
    }

    // A message of the server, as the net client hands it to its listeners.
    void ServerSays(const char* type, const std::string& yaml) {
        Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        registry.InvokeListeners(*message);
    }
    void Update(float ms) {
        Brask::AnimTimeline::updateRunCount();
        game->getCurrentScene()->update(ms);
    }
    // A finger on the component's centre: a tap for what takes taps, else a
    // press and release (buttons).
    bool Tap(QOR::Component* component) {
        EXPECT_TRUE(component);
        return component && TapAt(component->GetWorldPosOfCenter2());
    }
    bool TapAt(CIwFVec2 at) {
        bool taken = Send<Brask::TapGestureEvent>(at.x, at.y);
        if (!taken && Send<Brask::DragStartGestureEvent>(at.x, at.y))
            taken = Send<Brask::DragEndGestureEvent>(at.x, at.y);
        Update(16);
        return taken;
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

    // Each piece is one SDL text event, as a keyboard types them.
    void Type(const std::vector<const char*>& pieces) {
        for (const char* piece : pieces) {
            SDL_Event event = {};
            event.type = SDL_TEXTINPUT;
            std::strncpy(event.text.text, piece, sizeof event.text.text - 1);
            s3eTextInputHandleSDLEvent(event);
            Update(16);
        }
    }

    // A phase of a gesture to the accepter that took its start, as the
    // gesture engine sends it.
    template <typename Event> bool SendTo(Brask::GestureAccepter* accepter, float x, float y) {
        Event event;
        event.x = x;
        event.y = y;
        return game->ProcessGesture(accepter, &event);
    }

    // The row views the list shows, by list index.
    QOR::FriendItemUI* Row(int index) {
        const auto& views = panel->GetFriendsList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : static_cast<QOR::FriendItemUI*>(found->second.get());
    }
    // The logins of the shown rows in list order (the separator as "-").
    std::vector<std::string> ShownLogins() {
        std::vector<std::string> logins;
        for (const auto& [index, view] : panel->GetFriendsList()->GetViews()) {
            auto* row = static_cast<QOR::FriendItemUI*>(view.get());
            logins.push_back(row->GetItem() ? row->GetName().c_str() : "-");
        }
        return logins;
    }

    bool signInAtStart = true; // the active profile signed in as kMe
    bool realChatWindow = false; // Open makes the panel with the framework's chat window
    Ptr<QOR::StringManager> strings;
    Brask::String buttonImage, circleImage; // the game's pictures, none by default
    Brask::String tabImage;   // the friends tab's picture, none by default
    bool rowPictures = false; // the game's shadow, row, list, chat window and input pictures
    int profilesMade = 0;
    Ptr<QOR::Profiles> store;
    Ptr<QOR::UsersData> users;
    Ptr<QOR::UserRelations> relations;
    Ptr<QOR::ChatCommunicationData> chat;
    Ptr<QOR::LobbyData> lobby;
    Brask::NetMessages registry;
    Ptr<QOR::Scene> scene;
    Ptr<QOR::FriendListSettings> kept;
    Ptr<TestPanel> panel;
    Ptr<CountLog> counts{new CountLog()};
};

} // namespace FriendPanelTest
