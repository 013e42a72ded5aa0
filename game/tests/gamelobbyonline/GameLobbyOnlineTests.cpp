// The way a signed-in player takes to a new online game, against
// vurn-testserver: the main menu's online button, the game's lobby, "New
// Game", the create dialog's submit, and the new session back in the
// lobby's open list as a card of the player's own; and the lobby when the
// server goes away and comes back.
#include "SignedInMenuWorld.h"

#include "BraskNetMessageConfig.h"
#include "QORCreateSessionDialog.h"
#include "QORLobbyComponents.h"
#include "QORReconnectScene.h"
#include "QORSessionAdapter.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "VURNButtonRound.h"
#include "VURNMenuScene1.h"
#include "VURNMultiplayerLobbyV2.h"

namespace {

class LobbyOnline : public MenuTest::SignedInMenuWorld {
protected:
    LobbyOnline() : SignedInMenuWorld("ann") {}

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
};

} // namespace

TEST_F(LobbyOnline, ANewGameFromTheLobbyComesBackAsACardInTheOpenList) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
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

// The server goes away under the lobby: its cut connection and refused
// logins show as the connection's status with the way back and out; once
// the connection is there again the lobby asks for its lists anew.
TEST_F(LobbyOnline, ALostConnectionShowsItsStatusAndTheListsComeBackWithIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    OpenMenu();
    Click(menu->GetOnlineGameButton());
    ASSERT_TRUE(Until([&] { return Lobby() != nullptr && lobbyData->AreListsReceived(); }));

    const std::string quoted = TestServerClient::Quoted(login);
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" + quoted +
                                        ",\"status\":500,\"times\":100000}")
                  .status,
              200);
    ASSERT_EQ(
        TestServerClient::Control("{\"command\":\"fault\",\"user\":" + quoted + ",\"fault\":\"drop_after\",\"frames\":0}")
            .status,
        200);
    auto strip = [&] { return game->GetConnectionScene() && game->GetConnectionScene()->IsLostConnectionShown(); };
    ASSERT_TRUE(Until(strip)) << "the lobby tells of the lost connection";
    QOR::ReconnectScene& overlay = *game->GetConnectionScene();
    EXPECT_EQ(0u, std::string(overlay.GetStatusLabel()->GetText()).rfind("connection_lost", 0))
        << overlay.GetStatusLabel()->GetText();
    EXPECT_TRUE(overlay.GetStatusMenuButton()->IsVisible());
    EXPECT_FALSE(lobbyData->AreListsReceived()) << "the lists went with the connection";

    TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" + quoted + ",\"status\":500,\"times\":0}");
    TestServerClient::Control("{\"command\":\"fault\",\"user\":" + quoted + ",\"fault\":\"clear\"}");
    Click(overlay.GetStatusReconnectButton());
    ASSERT_TRUE(Until([&] { return game->GetNetClient()->IsConnected() && lobbyData->AreListsReceived(); }, 40000))
        << "connected " << game->GetNetClient()->IsConnected();
    EXPECT_TRUE(Until([&] { return !strip(); })) << "the status goes with the loss";
    ASSERT_NE(Lobby(), nullptr) << "still in the lobby";
    EXPECT_TRUE(Until([&] { return !Lobby()->GetConnectionOverlay()->IsVisible(); }))
        << "no more \"Connecting to the lobby\"";
}

// The lobby chat's lines are kept when the connection goes and the player
// leaves the lobby by the lost connection's "Go to menu": the lobby opened
// again once the server is back shows them.
TEST_F(LobbyOnline, TheLobbyChatKeepsItsLinesThroughAReconnection) {
    // The program's start hands the server's configuration messages to the game.
    game->GetNetClient()->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, game.get(), 0);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    OpenMenu();
    Click(menu->GetOnlineGameButton());
    ASSERT_TRUE(Until([&] { return Lobby() != nullptr && lobbyData->AreListsReceived(); }));
    const std::string quoted = TestServerClient::Quoted(login);
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"server_lobby_info\",\"user\":" + quoted +
                                        ",\"messages\":[{\"identifier\":\"lobby_chat\",\"login\":\"zed\","
                                        "\"msg\":\"see you at the table\"}]}")
                  .status,
              200);
    auto shown = [&] {
        QOR::ChatHolder* holder = Lobby() ? Lobby()->GetChatHolder() : nullptr;
        QOR::ChatWidget* chat = holder ? holder->GetView(QOR::ChatHolder::LOBBY_CHAT) : nullptr;
        if (!chat)
            return false;
        for (const QOR::NetChatMessage& line : chat->GetAdapter()->GetMessages())
            if (std::string(line.text.c_str()).find("see you at the table") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(Until(shown)) << "the line reached the lobby chat";

    // The server away for a while: its logins fail until it is back.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" + quoted +
                                        ",\"status\":500,\"times\":100000}")
                  .status,
              200);
    ASSERT_EQ(
        TestServerClient::Control("{\"command\":\"fault\",\"user\":" + quoted + ",\"fault\":\"drop_after\",\"frames\":0}")
            .status,
        200);
    auto strip = [&] { return game->GetConnectionScene() && game->GetConnectionScene()->IsLostConnectionShown(); };
    ASSERT_TRUE(Until(strip)) << "the lobby tells of the lost connection";
    Click(game->GetConnectionScene()->GetStatusMenuButton());
    ASSERT_TRUE(Until([&] { return game->getCurrentScene() && game->getCurrentScene()->Is(VURN::MenuScene1::CLASS_NAME); }))
        << "\"Go to menu\" leads to the menu";
    TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" + quoted + ",\"status\":500,\"times\":0}");
    TestServerClient::Control("{\"command\":\"fault\",\"user\":" + quoted + ",\"fault\":\"clear\"}");
    ASSERT_TRUE(Until([&] { return game->GetNetClient()->IsConnected(); }, 90000)) << "the connection came back";
    menu = static_cast<VURN::MenuScene1*>(game->getCurrentScene().get());
    for (int i = 0; i < 30; ++i)
        LoopFrame();
    Click(menu->GetOnlineGameButton());
    ASSERT_TRUE(Until([&] { return Lobby() != nullptr && lobbyData->AreListsReceived(); }));
    EXPECT_TRUE(Until(shown, 3000)) << "the new lobby shows the line the last one showed";
}
