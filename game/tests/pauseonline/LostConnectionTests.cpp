// A's board when the server goes away, against vurn-testserver: the server
// cuts A's connection and turns its logins away. The end of A's turn that
// waits for the server gives way to the panel with "Reconnect" and "Go to
// menu" within the overlay's limit, the back key goes no further than
// the panel, and a board that waits for nothing shows the connection's status
// with a way back. Driven by clicks and keys through the engine's input.
#include "PauseOnlineWorld.h"

namespace {

class LostConnection : public PauseOnlineTest::PauseOnline {
protected:
    QOR::ReconnectScene* Overlay() const { return game->GetConnectionScene(); }
};

TEST_F(LostConnection, AnEndedTurnWaitingForAGoneServerShowsThePanelAndReconnectSendsIt) {
    const int x = Running(true, "game x");
    ASSERT_GT(x, 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    ASSERT_TRUE(OwnTurnBegun());
    ASSERT_NO_FATAL_FAILURE(ServerGone());
    ASSERT_NO_FATAL_FAILURE(EndTurn());
    QOR::ReconnectScene* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsWaitingForEvent()) << "the end of the turn waits for the server";
    // Behind the overlay the info line no longer asks for a move of the
    // turn just ended (the texts here are the keys).
    ASSERT_TRUE(Board() && Board()->GetInfoLabel());
    EXPECT_TRUE(FramesUntil(
        [&] { return std::string(Board()->GetInfoLabel()->GetText()) == "hint-turn-ended-unsent"; }, 100))
        << Board()->GetInfoLabel()->GetText();

    const float limit = overlay->GetSettings().lostAfter;
    ASSERT_TRUE(FramesUntil([&] { return overlay->IsInfoShown(); }, limit + 100))
        << "the panel within the overlay's limit; net state "
        << Brask::NetClient::ToString(game->GetNetClient()->GetState());
    EXPECT_TRUE(overlay->GetReconnectButton()->IsVisible());
    EXPECT_TRUE(overlay->GetMenuButton()->IsVisible());
    EXPECT_FALSE(overlay->IsLostConnectionShown()) << "the panel says it alone";

    Key(s3eKeyEsc);
    EXPECT_TRUE(overlay->IsInfoShown()) << "the back key goes no further than the panel";
    EXPECT_FALSE(Pause()->IsPauseMenuShown());

    // The server is back: "Reconnect" while the client still tries keeps
    // its attempt and what waits in it, and the ended turn reaches the server.
    ServerBack();
    Click(overlay->GetReconnectButton());
    ASSERT_TRUE(Until([&] { return game->GetNetClient()->IsConnected() && !Overlay(); }, 40000))
        << "connected " << game->GetNetClient()->IsConnected();
    EXPECT_TRUE(Until([&] {
        Brask::Ptr<QOR::MultiplayerSession> session = lobbyData->GetSession(x);
        return session && session->IsUserOnTurn(b->userId);
    })) << "the turn A ended reached the server";
    EXPECT_NE(std::string(Board()->GetInfoLabel()->GetText()), "hint-turn-ended-unsent")
        << "the line of the game as it goes on";
}

TEST_F(LostConnection, ABoardThatWaitsForNothingShowsTheStatusAndTheWayToTheMenu) {
    const int x = Running(false, "game y");
    ASSERT_GT(x, 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    ASSERT_NO_FATAL_FAILURE(ServerGone());
    ASSERT_TRUE(Until([&] { return Overlay() && Overlay()->IsLostConnectionShown(); }))
        << "A's board tells of the lost connection";
    QOR::ReconnectScene& overlay = *Overlay();
    EXPECT_FALSE(overlay.IsWaitingForEvent());
    EXPECT_FALSE(overlay.IsBlocking()) << "the board below still answers";
    EXPECT_EQ(0u, std::string(overlay.GetStatusLabel()->GetText()).rfind("connection_lost", 0))
        << overlay.GetStatusLabel()->GetText();
    EXPECT_TRUE(overlay.GetStatusMenuButton()->IsVisible());
    EXPECT_TRUE(overlay.GetStatusReconnectButton()->IsVisible());
    EXPECT_FALSE(overlay.OnBackButtonTapped()) << "the board below keeps its back key";

    Click(overlay.GetStatusMenuButton());
    ASSERT_TRUE(Until([&] { return game->getCurrentScene() && game->getCurrentScene()->Is("MenuScene1"); }))
        << "the way out leads to the main menu";
    EXPECT_EQ(Overlay(), nullptr);
}

} // namespace
