// The way a signed-in player takes to a new online game, against
// vurn-testserver: the main menu's online button, the game's lobby, "New
// Game", the create dialog's submit, and the new session back in the
// lobby's open list as a card of the player's own.
#include "MenuWorld.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "QORChatCommunicationData.h"
#include "QORCreateSessionDialog.h"
#include "QORLobbyData.h"
#include "QORSessionAdapter.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNButtonRound.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNMultiplayerLobbyV2.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

class LobbyOnline : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        const int serverIndex =
            Brask::LoginServer::AddCustomLoginServerURL((server.baseUrl + "/vazoriviz.eva").c_str(), true);
        game->clientApiVersion = server.protocol;
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(game.get()));
        // The providers, in the order the game's start-up adds them.
        game->AddDataProvider(new QOR::UsersData());
        game->AddDataProvider(new QOR::ChatCommunicationData());
        lobbyData = new QOR::LobbyData(true, false, new VURN::LobbyOpenedSessionsComparator());
        game->AddDataProvider(lobbyData.get());
        game->AddDataProvider(new QOR::UserRelations());

        login = TestServerClient::UniqueUser("ann");
        userId = TestServerClient::ControlTree("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                               ",\"password\":\"pw\"}")
                     ->GetValueAsInt("userid", 0);
        ASSERT_GT(userId, 0);
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = login.c_str();
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
    }
    void TearDown() override {
        game->GetNetClient()->CloseConnection();
        lobbyData = nullptr;
        Brask::LoginServer::ResetLoginServerList_internal();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
    }

    // A frame of the main loop: the game (its net client, providers, scene
    // change and scenes), then the gesture engine.
    void LoopFrame() {
        WindowsTest::gClock += 16;
        game->update(16);
        engine.update(16);
    }
    bool Until(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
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
    VURN::MultiplayerLobbyV2* Lobby() const {
        return dynamic_cast<VURN::MultiplayerLobbyV2*>(game->getCurrentScene().get());
    }
    // The open list's card of a session of the player's own, none when none shows.
    QOR::Component* OwnOpenCard() const {
        VURN::MultiplayerLobbyV2* lobby = Lobby();
        if (!lobby || !lobby->GetOpenList())
            return nullptr;
        auto* adapter = static_cast<QOR::SessionAdapter*>(lobby->GetOpenList()->GetAdapter());
        for (const auto& [index, view] : lobby->GetOpenList()->GetViews()) {
            QOR::MultiplayerSession* session = adapter ? adapter->GetSessionOn(index) : nullptr;
            if (session && session->GetOwnerId() == userId && view && view->IsVisible())
                return view.get();
        }
        return nullptr;
    }

    Brask::Ptr<QOR::LobbyData> lobbyData;
    std::string login;
    int userId = 0;
};

} // namespace

TEST_F(LobbyOnline, ANewGameFromTheLobbyComesBackAsACardInTheOpenList) {
    Brask::NetClient& net = *game->GetNetClient();
    ASSERT_TRUE(net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
    ASSERT_TRUE(Until([&] { return net.IsConnected(); })) << "signed in";
    Brask::Ptr<Brask::OnlineAccount> account = net.GetActiveAccount();
    game->OnLoginNotifyProviders(account ? account.get() : profile->onlineAccount.get());
    OpenMenu();

    Click(menu->GetOnlineGameButton());
    ASSERT_TRUE(Until([&] { return Lobby() != nullptr; })) << "the online button opens the game's lobby";
    VURN::MultiplayerLobbyV2& lobby = *Lobby();
    ASSERT_TRUE(Until([&] { return lobbyData->AreListsReceived(); })) << "the lobby's lists arrive";
    for (int i = 0; i < 30; ++i)
        LoopFrame();
    EXPECT_EQ(OwnOpenCard(), nullptr) << "no game of the player's own yet";

    Click(lobby.GetNewGameButton());
    QOR::CreateSessionDialog* dialog = lobby.GetCreateDialog();
    ASSERT_TRUE(dialog && dialog->IsShown()) << "New Game opens the create dialog";
    for (int i = 0; i < 30; ++i)
        LoopFrame();
    Click(dialog->GetSubmitButton());
    EXPECT_TRUE(Until([&] { return !dialog->IsShown(); }, 3000)) << "the dialog closes on submit";

    ASSERT_TRUE(Until([&] { return OwnOpenCard() != nullptr; })) << "the new game is a card in the open list";
    auto* adapter = static_cast<QOR::SessionAdapter*>(lobby.GetOpenList()->GetAdapter());
    QOR::MultiplayerSession* created = adapter->GetSessionOn(0);
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(created->GetOwnerId(), userId) << "the player's own game is listed first";
    EXPECT_TRUE(Logged("LON")) << "opening the dialog is tagged";
}
