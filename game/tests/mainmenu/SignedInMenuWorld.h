#pragma once
// The main menu's world with an account of its own on vurn-testserver: the
// profile "ann" holds the new account `login` (password "pw"), the game
// trusts the server's authority and has the online providers the game's
// start-up adds. SignIn connects and tells the providers. The main loop's
// frames run the game (net client, providers, scene change, scenes), then
// the gesture engine.
#include "MenuWorld.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace MenuTest {

class SignedInMenuWorld : public MenuWorld {
protected:
    explicit SignedInMenuWorld(const char* loginStem) : loginStem(loginStem) {}

    void SetUp() override {
        MenuWorld::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL((server.baseUrl + "/vazoriviz.eva").c_str(), true);
        game->clientApiVersion = server.protocol;
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(game.get()));
        // The providers, in the order the game's start-up adds them.
        game->AddDataProvider(new QOR::UsersData());
        game->AddDataProvider(new QOR::ChatCommunicationData());
        lobbyData = new QOR::LobbyData(true, false, new VURN::LobbyOpenedSessionsComparator());
        game->AddDataProvider(lobbyData.get());
        game->AddDataProvider(new QOR::UserRelations());

        login = TestServerClient::UniqueUser(loginStem);
        profile->onlineAccount = Account(login, &userId);
        ASSERT_GT(userId, 0);
    }
    void TearDown() override {
        game->GetNetClient()->CloseConnection();
        lobbyData = nullptr;
        Brask::LoginServer::ResetLoginServerList_internal();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
    }

    // An account made on the server with the password "pw", signing in at
    // this world's server; `id`, when given, takes its user id.
    Brask::Ptr<Brask::OnlineAccount> Account(const std::string& accountLogin, int* id = nullptr) {
        const int made = TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" +
                                                       TestServerClient::Quoted(accountLogin) + ",\"password\":\"pw\"}")
                             ->GetValueAsInt("userid", 0);
        EXPECT_GT(made, 0) << accountLogin;
        if (id)
            *id = made;
        Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
        account->login = accountLogin.c_str();
        account->hashedPassword = Brask::String("pw").GetMD5();
        account->loginServerIndex = serverIndex;
        account->termsAgreement = 0;
        return account;
    }

    // Connected, with the providers told of the account.
    void SignIn() {
        Brask::NetClient& net = *game->GetNetClient();
        ASSERT_TRUE(net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        ASSERT_TRUE(Until([&] { return net.IsConnected(); })) << "signed in";
        Brask::Ptr<Brask::OnlineAccount> account = net.GetActiveAccount();
        game->OnLoginNotifyProviders(account ? account.get() : profile->onlineAccount.get());
    }
    // A frame of the main loop.
    virtual void LoopFrame() {
        WindowsTest::gClock += 16;
        game->update(16);
        engine.update(16);
    }
    // Until `done` holds or `ms` (by default answerWaitMs) are up.
    bool Until(const std::function<bool()>& done, int ms = 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms > 0 ? ms : answerWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            LoopFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A click, then the main loop's frames for the network to answer.
    void Click(QOR::Component* component) {
        TapOn(component);
        for (int i = 0; i < 10; ++i)
            LoopFrame();
    }

    const char* loginStem;
    // How long Until waits by default.
    int answerWaitMs = 120000; // only stops a server that has stopped answering
    int serverIndex = -1;
    Brask::Ptr<QOR::LobbyData> lobbyData;
    std::string login;
    int userId = 0;
};

} // namespace MenuTest
