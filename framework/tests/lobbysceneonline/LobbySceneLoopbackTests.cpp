// Two framework games signed in to vurn-testserver, each showing the lobby
// scene: a line typed into one lobby chat reaches the other's, and a
// session one creates grows into the other's open list.
#include "BraskAnimTimeline.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "ComponentFixture.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyComponents.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORProfiles.h"
#include "QORSessionAdapter.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "drives/EngineDriveFixture.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using Brask::Ptr;

namespace {

// One player's game: its own net client, providers, profile and lobby.
struct Player {
    // Null until Enter has made it. Pump and TearDown pass over a player without a game, so a test
    // may use only one or fail halfway through Enter.
    Ptr<ComponentTest::ScreenGame> game;
    Ptr<QOR::Profiles> profiles;
    Ptr<QOR::LobbyData> data;
    Ptr<QOR::MultiplayerLobbyV2> lobby;
    std::string login;

    // The current game is one global for the whole process. With two games side by side, the right
    // one has to be made current before anything is done on a player's behalf.
    void Act() { Brask::currentGame = game.get(); }
    void Frame(float ms = 16) {
        Act();
        game->update(ms);
        // Both players share this one manager, so it is updated with each frame of either game.
        Brask::HttpManager::GetInstance()->update();
    }
};

class LobbySceneLoopback : public EngineDriveTest {
protected:
    static void SetUpTestSuite() {
        QOR::RegisterLobbyMessages();
        QOR::RegisterChatMessages();
    }
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_TRUE(TestServerClient::Server().ok) << TestServerClient::Server().error;
        // The test server's certificate comes from its own authority, which has to be known before
        // the first https request. TearDown removes it again.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(TestServerClient::Server().caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        Brask::HttpManager::CreateInstance();
    }
    void TearDown() override {
        // The order within a player matters: its game is made current, the scenes go while their
        // data still exists, then the connection is closed, and data and game are released last.
        // The shared manager is destroyed after both games are gone.
        for (Player* player : {&a, &b}) {
            if (!player->game)
                continue;
            player->Act();
            player->game->ClearScenes();
            player->lobby = nullptr;
            if (player->game->GetNetClient())
                player->game->GetNetClient()->CloseConnectionInternal();
            player->data = nullptr;
            player->game = nullptr;
        }
        Brask::currentGame = nullptr;
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        EngineDriveTest::TearDown();
    }

    // Signed in, in the lobby scene, with the lists received.
    void Enter(Player& player, const char* prefix) {
        // The server is shared with other tests, so a fixed login could meet an account that
        // already exists.
        player.login = TestServerClient::UniqueUser(prefix);
        ASSERT_EQ(TestServerClient::Control("{\"command\":\"add_user\",\"login\":" +
                                            TestServerClient::Quoted(player.login) + ",\"password\":\"pw\"}")
                      .status,
                  200);
        player.game = new ComponentTest::ScreenGame();
        player.Act();
        player.game->UseScreen(1000, 750);
        // Drops the eight characters of the scheme, as the accountHost setting takes the host
        // without it.
        const std::string host = TestServerClient::Server().baseUrl.substr(std::string("https://").size());
        player.game->SetConfig(Brask::Config::LoadFromYamlString(
            ("version: 4002\nclient_api_version: 350\naccountHost: \"" + host + "\"\n").c_str()));
        player.game->GetNetClient()->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, player.game.get(), 0);
        player.game->AddDataProvider(new QOR::UsersData());
        player.game->AddDataProvider(new QOR::ChatCommunicationData());
        player.data = new QOR::LobbyData(true, false, nullptr);
        player.game->AddDataProvider(player.data.get());
        player.profiles = new QOR::Profiles();
        player.game->SetProfiles(player.profiles);
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Player";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = player.login.c_str();
        // The account was added with the plain password, while the profile holds its MD5 hash for
        // signing in.
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = 0;
        profile->onlineAccount->termsAgreement = 0;
        ASSERT_EQ(QOR::Profiles::RESULT_OK, player.profiles->AddProfile(profile.get(), true));
        Brask::NetClient* client = player.game->GetNetClient();
        ASSERT_TRUE(client->OpenConnectionAutomatic(Ptr<Brask::NetClientProfile>(profile.get())));
        // Opening the connection only starts the sign-in; frames have to run until the client
        // reports that it is connected.
        ASSERT_TRUE(Pump(player, [&] { return client->GetState() == Brask::NetClient::CONNECTED; }));
        player.data->ChangeOnlineAccount(profile->onlineAccount);
        ASSERT_TRUE(Pump(player, [&] { return player.data->AreListsReceived(); }));
        player.lobby = new QOR::MultiplayerLobbyV2();
        player.game->changeScene(Ptr<Brask::BaseScene>(player.lobby.get()));
        // The chat panel is not there as soon as the scene is set. Waiting for it lets the tests
        // use GetChatHolder without a null check.
        ASSERT_TRUE(Pump(player, [&] { return player.lobby->GetChatHolder() != nullptr; }));
    }
    // Frames of both games until `done` holds.
    bool Pump(Player& player, const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            // The player's frame comes first and the other game's second, so the other game, if
            // there is one, is left as the current one. A test has to call Act before it does
            // something for a player after a Pump.
            player.Frame();
            for (Player* other : {&a, &b})
                if (other != &player && other->game)
                    other->Frame();
            if (done())
                return true;
            // A short rest, so that the loop does not keep the processor busy while it waits for
            // the server.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // A press and release at the component's centre, routed by the game.
    static bool Push(Player& player, QOR::Component* component) {
        player.Act();
        // The centre is worked out in the component's own space, so 200 by 80 gives (100, 40), and
        // then turned into a world position that includes running animations.
        const CIwFVec2 at = component->GetAnimWorldPosCenter2(
            CIwFVec2(component->GetWidth() * 0.5f, component->GetHeight() * 0.5f));
        Brask::DragStartGestureEvent start;
        Brask::DragEndGestureEvent end;
        for (Brask::DragGestureEvent* event :
             {static_cast<Brask::DragGestureEvent*>(&start), static_cast<Brask::DragGestureEvent*>(&end)}) {
            event->x = at.x;
            event->y = at.y;
            // Looked up by position for each of the two events, as real input would be. True means
            // that something at that point took both, so the tests check the effect of the push as
            // well.
            Brask::GestureAccepter* accepter =
                player.game->GetGestureAccepter(at.x, at.y, Brask::DragGestureEvent_ClassName);
            if (!accepter || !player.game->ProcessGesture(accepter, event))
                return false;
        }
        return true;
    }
    static QOR::ChatAdapter& LobbyLines(Player& player) {
        return *player.lobby->GetChatHolder()->GetView(QOR::ChatHolder::LOBBY_CHAT)->GetAdapter();
    }

    Player a, b;
};

TEST_F(LobbySceneLoopback, ALineTypedInOneLobbyChatReachesTheOtherWithItsTagAsText) {
    Enter(a, "ChatA");
    Enter(b, "ChatB");
    // An ASSERT that fails in Enter only returns from Enter; without this the test would go on
    // with a player that has no lobby.
    ASSERT_FALSE(HasFatalFailure());
    // Both have told the server they are in the lobby.
    ASSERT_TRUE(Pump(a, [] { return true; }));
    QOR::ChatHolder* chat = a.lobby->GetChatHolder();
    // The Pump just before ran the other game last, so this player has to be made current again.
    a.Act();
    chat->GetInputBox()->SetText("hi <b>");
    ASSERT_TRUE(Push(a, chat->GetSendButton()));
    // The angle brackets typed come back as entities, so the tag is shown as text. The coloured
    // login around the line is real markup.
    const std::string expected = "<div color='ff8000'>" + a.login + "</div>: hi &lt;b&gt;";
    ASSERT_TRUE(Pump(b, [&] {
        const auto& lines = LobbyLines(b).GetMessages();
        return !lines.empty() && lines.back().text.c_str() == expected;
    })) << (LobbyLines(b).GetMessages().empty() ? "no line" : LobbyLines(b).GetMessages().back().text.c_str());
    ASSERT_TRUE(Pump(a, [&] { return !LobbyLines(a).GetMessages().empty(); })) << "the sender sees it too";
}

TEST_F(LobbySceneLoopback, ASessionCreatedByOneGrowsIntoTheOthersOpenList) {
    Enter(a, "MakerA");
    Enter(b, "WatcherB");
    ASSERT_FALSE(HasFatalFailure());
    QOR::UIScrollList* open = b.lobby->GetOpenList();
    const int before = b.lobby->GetOpenAdapter()->GetCount();
    a.Act();
    Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
    draft->SetName("Grows in");
    draft->SetFirstTurnTime(600);
    draft->SetTimeReserve(1200);
    Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
    settings->Set("maxPlayers", 2);
    draft->SetSettings(settings);
    // This only sends the request. The row reaches the other player by way of the server, hence
    // the wait below.
    a.data->SendCreateSession(draft.get());
    // Other tests' sessions on the shared server may come and go meanwhile:
    // the row is found by its name each time.
    auto viewOfNewRow = [&]() -> QOR::Component* {
        // Gives null both when the row is missing and when it is there without a view, so the Pump
        // below goes on until the row is really drawn.
        for (int i = 0; i < b.lobby->GetOpenAdapter()->GetCount(); ++i)
            if (QOR::MultiplayerSession* shown = b.lobby->GetOpenAdapter()->GetSessionOn(i))
                if (shown->GetName() == "Grows in")
                    return open->GetViews().count(i) ? open->GetViews().at(i).get() : nullptr;
        return nullptr;
    };
    ASSERT_TRUE(Pump(b, [&] { return viewOfNewRow() != nullptr; }));
    EXPECT_GE(b.lobby->GetOpenAdapter()->GetCount(), before + 1);
    QOR::Component* view = viewOfNewRow();
    // Checked right after the Pump, because each further frame lets the row grow.
    EXPECT_LT(view->animValues.Get(QOR::Component::SCALEY), 0.5f) << "it starts flat";
    // 0.3 seconds of the lobby's animations.
    Ptr<QOR::Component> tree(b.lobby->GetRootArea());
    // Twenty steps of 16 ms make 320 ms, just over the 0.3 seconds. Only the component tree is
    // stepped and not the game, so the connection is not worked on and the list is not changed by
    // other sessions meanwhile.
    for (int i = 0; i < 20; ++i) {
        Brask::AnimTimeline::updateRunCount();
        tree->UpdateComponent(16);
    }
    // Looked up again and not reused, in case the list has given the row another view.
    view = viewOfNewRow();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->animValues.Get(QOR::Component::SCALEY), 1);
    EXPECT_EQ(view->animValues.color.a, 255);
}

} // namespace
