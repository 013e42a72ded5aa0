// Two game objects signed in to vurn-testserver in one process, each with
// the lobby's provider as the game makes it: a session A creates with its
// own rules, speed, card set and manual start reaches B's open list, and
// B's card of it shows those setting icons and A in the first seat.
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskResourceManager.h"
#include "EngineDriveFixture.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNGame.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNOpenVURNSessionAdapter.h"
#include "VURNOpenVURNSessionArea.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Runs two complete game clients against one test server and follows a session from its creator to
// the card the other player sees. Each client holds its own game, lobby provider, profile and
// server-side user, but the current game is a process-wide pointer, so Act must select a client
// before code that depends on it runs. SetUp prepares the shared drive, certificates and login
// server list, SignIn brings one client up to the point where its lists have arrived, and
// FramesUntil steps both clients while waiting.
struct CardClient {
    Brask::Ptr<VURN::Game> game;
    Brask::Ptr<QOR::LobbyData> lobby;
    Brask::Ptr<QOR::Profile> profile;
    std::string login;
    int userId = 0;

    // Points the global current game at this client; it stays so until somebody else calls Act,
    // which each Frame does.
    void Act() const { Brask::currentGame = game.get(); }
};

class OpenCardLoopback : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_TRUE(TestServerClient::Server().ok) << TestServerClient::Server().error;
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        resources = std::make_unique<Brask::ResourceManager>();
        // Lets the client accept the test server's certificate. The setting belongs to the
        // process, so TearDown takes it back with a null.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(TestServerClient::Server().caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        // The index returned here is what SignIn stores in each account, so the list must not be
        // reset again before the tests sign in.
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL(
            (TestServerClient::Server().baseUrl + "/vazoriviz.eva").c_str(), true);
    }
    void TearDown() override {
        // A failed SetUp or SignIn may leave one or both clients without a game, so those are
        // skipped. For the others the connection is closed while the game still exists, and the
        // lobby reference is dropped before the game.
        for (CardClient* client : {&a, &b})
            if (client->game) {
                client->Act();
                client->game->GetNetClient()->CloseConnectionInternal();
                client->lobby = nullptr;
                client->game = nullptr;
            }
        // The pointer would otherwise keep naming a game that the loop has just let go.
        Brask::currentGame = nullptr;
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        resources.reset();
        EngineDriveTest::TearDown();
    }

    // Signed up, signed in, and with the lobby's lists received.
    void SignIn(CardClient& client, const char* stem) {
        // The server is shared with other tests, so the login has to be unique for each sign-up.
        client.login = TestServerClient::UniqueUser(stem);
        client.userId = TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" +
                                                      TestServerClient::Quoted(client.login) +
                                                      ",\"password\":\"pw\"}")
                            ->GetValueAsInt("userid", 0);
        client.game = new VURN::Game();
        client.Act();
        client.game->SetHeadless(true);
        client.game->clientApiVersion = TestServerClient::Server().protocol;
        client.profile = new QOR::Profile();
        client.profile->name = stem;
        client.profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        client.profile->onlineAccount->login = client.login.c_str();
        // The server was given the plain password, the account keeps its MD5; both must come from
        // the same text or the sign-in fails.
        client.profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        client.profile->onlineAccount->loginServerIndex = serverIndex;
        client.profile->onlineAccount->termsAgreement = 0;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(client.profile.get(), true);
        client.game->SetProfiles(profiles);
        client.game->AddDataProvider(new QOR::UsersData());
        client.lobby = new QOR::LobbyData(true, false, new VURN::LobbyOpenedSessionsComparator());
        client.game->AddDataProvider(client.lobby.get());
        Brask::NetClient& net = *client.game->GetNetClient();
        // A failed assertion in a helper leaves just this method, not the test that called it,
        // which is why the test asks for fatal failures afterwards.
        ASSERT_TRUE(net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(client.profile.get())));
        ASSERT_TRUE(FramesUntil([&] { return net.IsConnected(); })) << client.login;
        // Waiting runs frames, and a frame leaves the last running client selected, so this one is
        // selected again before its lobby is used.
        client.Act();
        client.lobby->ChangeOnlineAccount(client.profile->onlineAccount);
        ASSERT_TRUE(FramesUntil([&] { return client.lobby->AreListsReceived(); })) << client.login;
    }
    // Steps both clients, the network before the game, so that messages received in a step are
    // there for the same step's game update. Each step counts as 16 ms whatever time has really
    // passed.
    void Frame() {
        for (CardClient* client : {&a, &b})
            if (client->game) {
                client->Act();
                client->game->GetNetClient()->Update(16);
                client->game->update(16);
            }
    }
    bool FramesUntil(const std::function<bool()>& done, int ms = 120000) { // the limit only stops a silent server
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done())
                return true;
            // The server answers in real time, so the loop gives it a moment between frames
            // instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    static Brask::Texture* Picture(const char* name) {
        return Brask::ResourceManager::GetInstance()->GetTexture(name, true);
    }

    std::unique_ptr<Brask::ResourceManager> resources;
    int serverIndex = 0;
    CardClient a, b;
};

TEST_F(OpenCardLoopback, ASessionCreatedByOneShowsOnTheOthersCardWithItsIcons) {
    SignIn(a, "cardA");
    SignIn(b, "cardB");
    // Without this the test would go on with a client whose game or lobby may be missing.
    ASSERT_FALSE(HasFatalFailure());
    const Brask::String name = Brask::String("Icons of ") + a.login.c_str();
    // Signing in B left B selected; the session has to be created as A.
    a.Act();
    Brask::Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
    draft->SetName(name);
    draft->SetFirstTurnTime(600);
    draft->SetTimeReserve(1200);
    Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
    // Rules, speed, card set and the manual start below all differ from the usual game, so each
    // one has an icon to show on B's card.
    settings->Set("maxPlayers", 2);
    settings->Set("rules_events", "boardgame");
    settings->Set("speed", "asyncLong");
    settings->Set("card_set", "mix");
    draft->SetSettings(settings);
    draft->SetAutoStart(false);
    a.lobby->SendCreateSession(draft.get());

    // Other tests' sessions may come and go on the shared server: the
    // session is found by its name.
    const QOR::SessionAdapter::SessionList& open = b.lobby->GetOpenSessionsOrdered();
    // Gives -1 until the session has arrived. The name contains A's unique login, so another
    // test's session cannot match it.
    auto position = [&] {
        for (size_t i = 0; i < open.size(); ++i)
            if (open[i]->GetName() == name)
                return int(i);
        return -1;
    };
    ASSERT_TRUE(FramesUntil([&] { return position() >= 0; }));
    b.Act();
    Brask::Ptr<QOR::Area> list(new QOR::Area());
    list->SetSize(600, 800);
    VURN::OpenVURNSessionAdapter adapter(b.userId, &open, nullptr);
    // The position is looked up afresh, and no frame runs between here and the wait's last check,
    // so the index still fits the list.
    Brask::Ptr<QOR::Component> view = adapter.GetComponent(position(), nullptr, list.get(), false);
    auto* card = static_cast<VURN::OpenVURNSessionArea*>(view.get());
    ASSERT_NE(card, nullptr);
    // A session that is left out would have height 0.
    EXPECT_GT(card->GetHeight(), 0);
    EXPECT_TRUE(card->rulesIcon->IsVisible());
    EXPECT_EQ(card->rulesIcon->GetTexture(), Picture("settings/rules_boardgame.png"));
    EXPECT_EQ(card->speedIcon->GetTexture(), Picture("settings/speed_async_long.png"));
    EXPECT_TRUE(card->startIcon->IsVisible()) << "started by hand";
    EXPECT_TRUE(card->cardSetIcon->IsVisible());
    EXPECT_EQ(card->cardSetIcon->GetTexture(), Picture("settings/card_set_mix.png"));
    EXPECT_TRUE(card->seatMarkers[0]->IsVisible()) << "A sits in the first seat";
    // The card is made for B's user id, so A's seat must not get the square that marks the
    // viewer's own.
    EXPECT_NE(card->seatFrames[0]->GetTexture(), Picture("lobby/player_slot_this.png")) << "A's seat, not B's";
    EXPECT_EQ(card->seatFrames[1]->GetTexture(), Picture("lobby/player_slot_opt.png")) << "a free seat";
    EXPECT_FALSE(card->seatMarkers[1]->IsVisible());
}

} // namespace
