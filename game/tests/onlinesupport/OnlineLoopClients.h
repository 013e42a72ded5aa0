#pragma once
// Headless game objects signed in at vurn-testserver, several in one
// process: each has its own net client, and the running game is switched
// to the one whose frame runs, as the program has one at a time. A suite
// using it calls vurn_online_suite and adds engine/tests/drives, cardsupport
// and this folder to its include path (CARDS_DIR names the card catalogue).
#include "BraskEvents.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "EngineDriveFixture.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORState.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNTestWorldBase.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace OnlineLoop {

struct Client {
    Brask::Ptr<VURN::Game> game;
    std::string login;
    int userId = 0;

    void Act() const { Brask::currentGame = game.get(); }
    VURN::GameSession* Session() const {
        Act();
        return game->GetVURNGameSession().get();
    }
};

class ClientsTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_TRUE(server().ok) << server().error;
        Brask::Config::Init2F();
        // The program's start-up registers the engine's events (chat, seats
        // replaced by the computer).
        Brask::BraskBaseEvent::RegisterAllEvents();
        loader = VURNTest::InstallCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"),
                                            VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server().caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL((server().baseUrl + "/vazoriviz.eva").c_str(), true);
    }
    void TearDown() override {
        for (Client* client : clients)
            EndGame(*client);
        clients.clear();
        Brask::currentGame = nullptr;
        VURNTest::UninstallCatalogue(loader);
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        EngineDriveTest::TearDown();
    }
    // A suite's own links to a client's objects go before the game object.
    virtual void ForgetClient(Client&) {}

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }
    static Brask::Ptr<Brask::ConfigMapping> control(const std::string& json) {
        return TestServerClient::ControlTree(json);
    }

    // A headless game object whose active profile is the new account
    // `stem-N` (password "pw"), saving below a folder of its own; it takes
    // part in Frame from now on. Not yet connected.
    void MakeClient(Client& client, const char* stem) {
        client.login = TestServerClient::UniqueUser(stem);
        client.userId = control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(client.login) +
                                ",\"password\":\"pw\"}")
                            ->GetValueAsInt("userid", 0);
        MakeGame(client, stem);
        clients.push_back(&client);
    }

    // The client's program ends at once, as when it is killed, and starts
    // again on the same account and save folder; not yet connected.
    void RestartClient(Client& client, const char* stem) {
        EndGame(client);
        MakeGame(client, stem);
    }

    // The game object of the client's account, saving below `stem`.
    void MakeGame(Client& client, const char* stem) {
        client.game = new VURN::Game();
        client.Act();
        client.game->SetHeadless(true);
        client.game->clientApiVersion = server().protocol;
        const std::string saves = "ram://" + std::string(stem) + "/";
        std::filesystem::create_directories(root / "ram" / stem);
        client.game->SetConfig(Brask::Config::LoadFromYamlString(("{savePath: '" + saves + "'}").c_str()));
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = stem;
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = client.login.c_str();
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        client.game->SetProfiles(profiles);
        client.game->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(client.game.get()));
        OnGameMade(client);
    }
    // A suite's own parts of a new game object (providers, scenes).
    virtual void OnGameMade(Client&) {}

    void EndGame(Client& client) {
        if (!client.game)
            return;
        client.Act();
        client.game->GetNetClient()->CloseConnectionInternal();
        if (VURN::GameSession* running = client.game->GetVURNGameSession().get())
            running->CleanUp();
        client.game->changeGameSession(nullptr, true);
        client.game->ClearScenes();
        client.game->SetMainScene(nullptr);
        ForgetClient(client);
        client.game = nullptr;
        Brask::currentGame = nullptr;
    }

    // The client's net client logs in with its profile's account and
    // connects.
    void Connect(Client& client) {
        client.Act();
        Brask::NetClient& net = *client.game->GetNetClient();
        ASSERT_TRUE(
            net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(client.game->GetActiveProfile().get())));
        ASSERT_TRUE(FramesUntil([&] { return net.IsConnected(); })) << client.login;
    }

    // One frame of each client: its net client, then the game.
    void Frame() {
        for (Client* client : clients) {
            client->Act();
            client->game->GetNetClient()->Update(16);
            client->game->update(16);
            // The game's scene would do this when it loads.
            if (client->game->IsNewSessionPrepared())
                client->game->ActiveNewSession();
        }
    }
    // Frames until `done`: a wait ends with the answer it waits for; the
    // limit only stops a server that has stopped answering, so a loaded
    // machine's slower answers still arrive in time.
    static constexpr int kAnswerGuardMs = 120000;
    bool FramesUntil(const std::function<bool()>& done, int ms = kAnswerGuardMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A new session named "Duel" of these clients with these settings and
    // `extra` fields of the server's command; the first starts it, as the
    // lobby's owner does, the others open it, each running
    // the game it loaded from the server. `prepare` runs on each client
    // before its request, and `ready` is what its screen must show besides
    // the running game. Answers the session id, -1 on failure.
    int StartSession(const std::vector<Client*>& players, const std::string& settings,
                     const std::string& extra = "",
                     const std::function<void(Client&, int sessionId)>& prepare = nullptr,
                     const std::function<bool(Client&)>& ready = nullptr) {
        std::string members;
        for (const Client* player : players)
            members += (members.empty() ? "" : ",") + TestServerClient::Quoted(player->login);
        // Seed 8 seats the first of `players` first when the players signed
        // in in this order: the heap pass puts the higher user id first and
        // the seed's first draw swaps the two back.
        const int id = control("{\"command\":\"create_session\",\"name\":\"Duel\",\"seed\":8,\"settings\":" +
                               settings + ",\"members\":[" + members + "]" + extra + "}")
                           ->GetValueAsInt("sessionID", -1);
        EXPECT_GE(id, 1);
        if (id < 1)
            return -1;
        return LoadSession(players, id, prepare, ready) ? id : -1;
    }

    // The session `id` running on each of these clients, as StartSession
    // has it (the first starts it, the others open it); false on failure.
    bool LoadSession(const std::vector<Client*>& players, int id,
                     const std::function<void(Client&, int sessionId)>& prepare = nullptr,
                     const std::function<bool(Client&)>& ready = nullptr) {
        for (Client* player : players) {
            player->Act();
            if (prepare)
                prepare(*player, id);
            Brask::NetClient& net = *player->game->GetNetClient();
            EXPECT_TRUE(player == players.front() ? net.SendStartSessionRequest(Brask::SessionId(id))
                                                  : net.SendLoadSessionRequest(Brask::SessionId(id), true, false));
            const bool running = FramesUntil([&] {
                VURN::GameSession* session = player->Session();
                return session && session->GetSessionId().id == id && (!ready || ready(*player));
            });
            EXPECT_TRUE(running) << player->login;
            if (!running)
                return false;
            player->game->SetNetUpdatesEnabled(true);
        }
        return true;
    }

    // From now on this device's own seat is played by the computer, as a
    // seat handed over after a time-out is.
    static void PlayOwnSeatByComputer(const Client& client) {
        VURN::GameSession* running = client.Session();
        VURN::Player* seat = running ? running->GetThisVURNPlayer() : nullptr;
        ASSERT_TRUE(seat) << client.login;
        seat->CreateAI(0);
        if (Brask::Ptr<QOR::State> state = running->GetCurrentState())
            state->AddPlayerToProceed(Brask::Ptr<QOR::Player>(seat));
    }

    Brask::Ptr<VURN::DataLoader> loader;
    int serverIndex = -1;

private:
    std::vector<Client*> clients;
};

} // namespace OnlineLoop
