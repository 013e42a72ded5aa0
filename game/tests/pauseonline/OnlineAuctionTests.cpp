// The sealed-bid colonisation round of an online game, against
// vurn-testserver: A plays a game with B on its board, and the round starts
// on A's turn. A's device has just told the server of the bidders' turns,
// so its bidding controls wait for the lobby's turn update; without the
// lobby's provider nothing would ever end the wait, and A bids at once.
#include "PauseOnlineWorld.h"

#include "QORLobbyData.h"
#include "VURNColonisationDialog.h"
#include "VURNDataLoader.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitaryCard.h"

namespace {

using VURN::GameSession;

class OnlineAuction : public PauseOnlineTest::PauseOnline {
protected:
    // A's game with B under the sealed-bid colonisation, on A's board, once
    // A's own turn has reached A's lobby.
    void PlaySealedBidGame() {
        const int id = Running(true, "auction", {{"rules_colonization", "digital"}});
        ASSERT_GT(id, 0);
        ASSERT_NO_FATAL_FAILURE(Play(id));
        ASSERT_TRUE(OwnTurnBegun());
        ASSERT_TRUE(Until([&] { return OnTurnInLobby(id, userId); })) << "A's turn reaches the lobby";
        sessionId = id;
    }
    bool OnTurnInLobby(int id, int user) const {
        Brask::Ptr<QOR::MultiplayerSession> listed = lobbyData->GetSession(id);
        return listed && listed->IsUserOnTurn(user);
    }

    // The auction for a territory, as the event evaluation pushes it.
    GameSession::ColonisationState* Auction() {
        Brask::Ptr<GameSession> running = game->GetVURNGameSession();
        VURN::Military* territory =
            VURN::DataLoader::GetInstance()->TouchCertainMilitary(Brask::String("FERTILE_TERRITORY_1"));
        if (!running || !territory || !Board())
            return nullptr;
        territoryCard = new VURN::MilitaryCard(territory);
        auction = new GameSession::ColonisationState(Board(), territoryCard.get());
        running->SetSubState(Brask::Ptr<QOR::State>(auction.get()), true);
        return auction.get();
    }

    // A's Confirm and Pass as a person sees them.
    bool ControlsShown() const {
        Brask::Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
        return dialog && dialog->GetConfirmButton()->IsVisible() && dialog->GetPassButton()->IsVisible() &&
               dialog->IsBiddingEnabled();
    }
    bool ControlsHidden() const {
        Brask::Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
        return dialog && !dialog->GetConfirmButton()->IsVisible() && !dialog->GetPassButton()->IsVisible() &&
               !dialog->IsBiddingEnabled();
    }
    std::string InfoLine() const { return Board()->GetInfoLabel()->GetText(); }

    int sessionId = -1;
    Brask::Ptr<VURN::MilitaryCard> territoryCard;
    Brask::Ptr<GameSession::ColonisationState> auction;
};

TEST_F(OnlineAuction, SealedBidsWaitForTheLobbysTurnUpdate) {
    ASSERT_NO_FATAL_FAILURE(PlaySealedBidGame());
    ASSERT_NE(Auction(), nullptr);
    ASSERT_EQ(auction->GetBidders().size(), 2u) << "both seats can colonise";
    ASSERT_TRUE(auction->IsSingleRound());
    EXPECT_FALSE(game->GetNetClient()->HasServerSeenLastInfoMsg()) << "the bidders' turns are not yet seen";
    EXPECT_TRUE(auction->IsWaitingForTurnUpdate());
    EXPECT_TRUE(ControlsHidden());

    // Other news of the lobby ends no wait: a turn update that names no
    // session, and another change of a session.
    Brask::Ptr<QOR::LobbyEvent> bare(new QOR::LobbyEvent());
    bare->type = QOR::LobbyEvent::SESSION_TURN;
    Brask::Ptr<QOR::LobbySessionEvent> status(new QOR::LobbySessionEvent());
    status->type = QOR::LobbyEvent::SESSION_STATUS;
    status->session = lobbyData->GetSession(sessionId);
    for (const Brask::Ptr<Brask::DataEvent>& other :
         {Brask::Ptr<Brask::DataEvent>(bare.get()), Brask::Ptr<Brask::DataEvent>(status.get())})
        auction->ProcessDataEvent(other, lobbyData.get());
    EXPECT_TRUE(auction->IsWaitingForTurnUpdate());
    EXPECT_TRUE(ControlsHidden());

    // The server tells the lobby of B's turn, which the auction started.
    ASSERT_TRUE(Until([&] { return !auction->IsWaitingForTurnUpdate(); })) << "the lobby's turn update";
    EXPECT_TRUE(OnTurnInLobby(sessionId, b->userId)) << "the update that ended the wait is the bidders' turn";
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(InfoLine(), "hint-colonization-bid-single");
}

TEST_F(OnlineAuction, WithoutTheLobbysDataTheBiddingStartsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(PlaySealedBidGame());
    game->EraseDataProvider(lobbyData.get());
    GameSession::ColonisationState* started = Auction();
    game->AddDataProvider(lobbyData.get());
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(game->GetNetClient()->HasServerSeenLastInfoMsg());
    EXPECT_FALSE(auction->IsWaitingForTurnUpdate());
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(InfoLine(), "hint-colonization-bid-single");
}

} // namespace
