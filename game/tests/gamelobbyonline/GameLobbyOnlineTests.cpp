// The way a signed-in player takes to a new online game, against
// vurn-testserver: the main menu's online button, the game's lobby, "New
// Game", the create dialog's submit, and the new session back in the
// lobby's open list as a card of the player's own.
#include "SignedInMenuWorld.h"

#include "QORCreateSessionDialog.h"
#include "QORSessionAdapter.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "VURNButtonRound.h"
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
