// A game built as the program builds it: a resignation rebuilds the players
// overview for the seats left and writes again the card texts that count
// players, civil cards included; the science prize is open while the board
// shows its medal; the top bar's turn timer counts for the first seat on turn,
// as the lobby's news of the turns tells it.
#include <gtest/gtest.h>

#include "TurnFlowWorld.h"

#include "LobbyFiling.h"
#include "QORCountDownTimer.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"
#include "VURNPlayersOverview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RunningGame : public TurnFlowTest::TurnFlowWorld {};

// Marks the card's effect text as stale; false for a card without one.
bool markStale(VURN::CivilCard* card) {
    if (!card || !card->GetTextLabel())
        return false;
    card->GetTextLabel()->SetText("stale");
    return true;
}

bool stale(VURN::CivilCard* card) { return std::string(card->GetTextLabel()->GetText()) == "stale"; }

} // namespace

TEST_F(RunningGame, TheOverviewIsRebuiltAndCivilTextsAreWrittenAgain) {
    Start({.seats = 3});
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    Brask::Ptr<VURN::PlayersOverview> before(scene->GetPlayersOverview());
    ASSERT_TRUE(before);

    std::vector<VURN::CivilCard*> marked;
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        if (VURN::CivilCard* card = scene->GetCardRow()->GetCardBySlotIndex(slot).get(); markStale(card))
            marked.push_back(card);
    VURN::HandManager* hand = Seat(0)->GetHandManager();
    for (int i = 0; i < hand->GetCivilCardsCount(); ++i)
        if (markStale(hand->GetCivilCardOnIndex(i)))
            marked.push_back(hand->GetCivilCardOnIndex(i));
    ASSERT_FALSE(marked.empty());

    Brask::Ptr<VURN::Player> leaving(Seat(2));
    session->ResignPlayer(leaving.get());

    EXPECT_EQ(session->GetPlayersCount(), 2);
    EXPECT_NE(scene->GetPlayersOverview(), before.get()) << "a new overview for the seats left";
    EXPECT_EQ(before->GetParent(), nullptr);
    EXPECT_EQ(scene->GetPlayersOverview()->GetParent(), scene->GetRootArea());
    for (VURN::CivilCard* card : marked)
        EXPECT_FALSE(stale(card)) << card->GetCivil()->GetIdentifier().c_str();
}

TEST_F(RunningGame, TheSciencePrizeIsOpenWhileTheBoardShowsItsMedal) {
    Start();
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    scene->RemoveVorneskMedal();
    EXPECT_FALSE(session->IsVorneskPrizeAvailable());
    VURN::CivilCard* holder = scene->GetCardRow()->GetCardBySlotIndex(0).get();
    ASSERT_TRUE(holder);
    scene->CreateVorneskMedal(holder);
    EXPECT_TRUE(session->IsVorneskPrizeAvailable());
    scene->RemoveVorneskMedal();
    EXPECT_FALSE(session->IsVorneskPrizeAvailable());
}

TEST_F(RunningGame, TheTurnTimerCountsForTheFirstSeatOnTurn) {
    struct Case {
        const char* name;
        std::vector<int> onTurn;
        bool shown;
        int counted; // the seat whose timer the label shows, -1 none
        uint8_t alpha;
    };
    const Case cases[] = {
        {"nobody on turn", {}, false, -1, 0},
        {"this device's seat", {0}, true, 0, 255},
        {"the other seat", {1}, true, 1, 170},
        {"both, the first counts", {0, 1}, true, 0, 255},
    };
    Start();
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    ASSERT_EQ(session->GetThisPlayerWithSpectate().get(), Seat(0));
    for (int i = 0; i < 2; ++i)
        Seat(i)->CreateOnlineTimer();
    QOR::Area& window = *scene->GetTimerArea();
    QOR::CountDownTimerLabel& label = *scene->GetCountDownLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VURN::Player*> onTurn;
        for (int i : c.onTurn)
            onTurn.push_back(Seat(i));
        session->ShowTurnTimers(onTurn);
        EXPECT_EQ(window.IsVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(window.GetColor().a, c.alpha);
        }
        // A label moves to the new first seat's timer; with nobody on turn it keeps the last.
        if (c.counted >= 0) {
            EXPECT_EQ(label.GetTimer(), Seat(c.counted)->GetOnlineTimer());
        }
    }
}

// The lobby's news that the turn moved on reaches the running online game:
// the board's turn timer counts for the seat the lobby has on turn (before,
// only a zoom on the board refreshed the timers, so a live game showed none).
TEST_F(RunningGame, TheLobbysTurnNewsPutsTheOnTurnSeatsTimerOnTheBoard) {
    constexpr int kSession = 4101;
    Start();
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    session->SetOnline(true);
    session->SetSessionId(Brask::SessionId(kSession));
    session->SetSpeed(VURN::GameSession::SPEED_LIVE_BLITZ);
    Brask::Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
    game->AddDataProvider(lobby.get());
    Brask::Ptr<QOR::MultiplayerSession> model = LobbyTest::FileSession(*lobby, kSession, "live");
    ASSERT_TRUE(model);
    for (int seat = 0; seat < 2; ++seat) {
        Seat(seat)->userId = 700 + seat;
        Brask::Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
        account->userId = 700 + seat;
        Brask::Ptr<QOR::LobbyOnlineAccount> user(new QOR::LobbyOnlineAccount(account));
        user->onTurn = seat == 1;
        user->SetTimeoutIn(120);
        model->AddOnlineUser(user, -1);
    }
    model->SetUsersOnTurn({701});
    // The board's start takes the turn the lobby knows: no news comes for
    // the game's first turn.
    scene->SetPlayersOnlineState();
    ASSERT_NE(nullptr, Seat(1)->GetOnlineTimer());
    EXPECT_EQ(scene->GetCountDownLabel()->GetTimer(), Seat(1)->GetOnlineTimer());
    Brask::Ptr<QOR::LobbySessionEvent> turn(new QOR::LobbySessionEvent());
    turn->type = QOR::LobbyEvent::SESSION_TURN;
    turn->session = model;
    session->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(turn.get()), lobby.get());
    EXPECT_TRUE(scene->GetTimerArea()->IsVisible());
    ASSERT_NE(nullptr, Seat(1)->GetOnlineTimer());
    EXPECT_EQ(scene->GetCountDownLabel()->GetTimer(), Seat(1)->GetOnlineTimer());
    EXPECT_NEAR(double(Seat(1)->GetOnlineTimer()->GetSeconds()), 120.0, 1.0);

    // The next turn moves the label to the other seat's timer.
    model->SetUsersOnTurn({700});
    for (const Brask::Ptr<QOR::LobbyOnlineAccount>& user : model->GetOnlineUsers())
        user->onTurn = user->GetUserId() == 700;
    session->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(turn.get()), lobby.get());
    EXPECT_EQ(scene->GetCountDownLabel()->GetTimer(), Seat(0)->GetOnlineTimer());
    game->EraseDataProvider(lobby.get());
}
