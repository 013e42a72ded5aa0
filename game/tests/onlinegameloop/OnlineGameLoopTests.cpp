// Two signed-in game objects in one process play one online game over
// vurn-testserver: each has its own net client, and the running game is
// switched to the one whose frame runs, as the program has one at a time.
#include "BraskEvents.h"
#include "LobbyFiling.h"
#include "OnlineLoopClients.h"
#include "QORCountDownTimer.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORMultiplayerSession.h"
#include "QORState.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using LoopClient = OnlineLoop::Client;

class OnlineGameLoop : public OnlineLoop::ClientsTest {
protected:
    // A headless game object on the account `stem-N` with the lobby's
    // provider, as the game's start-up makes it: it lists the user's
    // sessions and carries their updates.
    void MakeLobbyClient(LoopClient& client, const char* stem) {
        MakeClient(client, stem);
        addLobbyProviders(client);
    }
    // The lobby's providers: the users it names and the sessions it lists.
    static void addLobbyProviders(LoopClient& client) {
        client.Act();
        client.game->AddDataProvider(new QOR::UsersData());
        client.game->AddDataProvider(new QOR::LobbyData(true, false));
    }

    // Both clients signed in and in a new session of the two with these
    // settings, each running the game it loaded from the server.
    void StartSession(const std::string& settings) {
        MakeLobbyClient(a, "ann");
        MakeLobbyClient(b, "bob");
        for (LoopClient* client : {&a, &b})
            ASSERT_NO_FATAL_FAILURE(Connect(*client));
        // Signed in first: the session's users carry the accounts' ids.
        sessionId = ClientsTest::StartSession({&a, &b}, settings);
        ASSERT_GE(sessionId, 1);
    }

    // The users the server has on turn, and the time the last of them has
    // left (turn time and reserve), from its "turn_state".
    std::vector<int> onTurnUsers(long long* leftMs = nullptr) {
        std::vector<int> users;
        Brask::Ptr<Brask::ConfigMapping> state =
            control("{\"command\":\"turn_state\",\"session\":" + std::to_string(sessionId) + "}");
        if (state->HasSeq("users"))
            for (const auto& entry : state->GetValueAsSeq("users")) {
                Brask::ConfigMapping& user = entry->AsMapping();
                if (!user.GetValueAsBool("on_turn", false))
                    continue;
                users.push_back(user.GetValueAsInt("userID", 0));
                if (leftMs)
                    *leftMs = user.GetValueAsLLInt("timeout_ms", 0) + user.GetValueAsLLInt("reserve_ms", 0);
            }
        return users;
    }

    Brask::Ptr<Brask::ConfigMapping> turnState() {
        return control("{\"command\":\"turn_state\",\"session\":" + std::to_string(sessionId) + "}");
    }

    static QOR::LobbyData* lobbyOf(const LoopClient& client) {
        client.Act();
        Brask::Ptr<Brask::DataProvider> provider = client.game->GetDataProvider(QOR::LobbyData_ClassName);
        return provider && provider->Is(QOR::LobbyData_ClassName) ? static_cast<QOR::LobbyData*>(provider.get())
                                                                  : nullptr;
    }

    // "name: text" of each line of the client's game chat.
    static std::vector<std::string> chatLines(const LoopClient& client) {
        std::vector<std::string> lines;
        for (const Brask::Ptr<Brask::EventChatMessage>& line : client.game->GetIngameChatMessages())
            lines.push_back(std::string(line->senderName.c_str()) + ": " + line->text.c_str());
        return lines;
    }

    std::vector<int> eventTypes(const LoopClient& client) {
        std::vector<int> types;
        for (const Brask::Ptr<Brask::BaseEvent>& event : client.Session()->GetEventSaver().GetEvents())
            types.push_back((int)event->GetType());
        return types;
    }

    // A and B in a new session of the lobby with these settings: A makes
    // it, B joins, A starts it; both run the game loaded from the server.
    void StartLobbySession(const std::string& settings) {
        for (LoopClient* client : {&a, &b})
            lobbyOf(*client)->SendAskForSessionLists(true);
        a.Act();
        Brask::Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
        draft->SetName("Duel");
        draft->SetFirstTurnTime(1200);
        draft->SetTimeReserve(57600);
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(settings.c_str());
        ASSERT_TRUE(tree && tree->IsMap());
        Brask::Ptr<Brask::ConfigMapping> made(&tree->AsMapping());
        made->Set("maxPlayers", 2);
        // A seed of its own, as StartSession's: a shared server's session
        // ids would seat the players differently from run to run.
        made->Set("seed", 8);
        draft->SetSettings(made);
        lobbyOf(a)->SendCreateSession(draft.get());
        ASSERT_TRUE(FramesUntil([&] {
            for (const auto& open : lobbyOf(b)->GetOpenSessionsOrdered())
                if (open->GetOwnerId() == a.userId)
                    sessionId = open->GetSessionId().id;
            return sessionId > 0;
        }));
        b.Act();
        lobbyOf(b)->SendJoinSession(Brask::SessionId(sessionId), -1);
        ASSERT_TRUE(FramesUntil([&] {
            Brask::Ptr<Brask::ConfigMapping> seated =
                control("{\"command\":\"lobby_state\",\"session\":" + std::to_string(sessionId) + "}");
            return seated->HasSeq("users") && seated->GetValueAsSeq("users").size() == 2;
        }));
        a.Act();
        lobbyOf(a)->SendStartSession(Brask::SessionId(sessionId));
        ASSERT_TRUE(FramesUntil([&] { return turnState()->GetValueAsInt("state", -1) == 1; }));
        ASSERT_TRUE(LoadSession({&a, &b}, sessionId));
    }

    // The start-of-turn messages the server has taken from the client.
    static int startsOfTurnFrom(const LoopClient& client) {
        Brask::Ptr<Brask::ConfigMapping> state =
            control("{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(client.login) + "}");
        int starts = 0;
        if (state->HasSeq("received"))
            for (const auto& name : state->GetValueAsSeq("received"))
                starts += std::string(name->AsString().c_str()) == "BRASK_StartTurnMessage";
        return starts;
    }

    int sessionId = -1;
    LoopClient a, b;
};

TEST_F(OnlineGameLoop, BothClientsRunTheStartedLiveGameTheServerTimes) {
    ASSERT_NO_FATAL_FAILURE(StartSession("{\"speed\":\"liveBlitz\"}"));
    FramesUntil([] { return false; }, 1000);

    // The same seats on both, each device on its own account's seat.
    std::vector<int> seatsA, seatsB;
    for (int i = 0; i < a.Session()->GetPlayersCount(); ++i)
        seatsA.push_back(a.Session()->GetPlayer(i)->userId);
    for (int i = 0; i < b.Session()->GetPlayersCount(); ++i)
        seatsB.push_back(b.Session()->GetPlayer(i)->userId);
    EXPECT_EQ(seatsA, (std::vector<int>{a.userId, b.userId}));
    EXPECT_EQ(seatsB, seatsA);
    for (LoopClient* client : {&a, &b}) {
        ASSERT_TRUE(client->Session()->GetThisPlayer()) << client->login;
        EXPECT_EQ(client->Session()->GetThisPlayer()->userId, client->userId);
        EXPECT_TRUE(client->Session()->IsOnline());
    }
    EXPECT_EQ(eventTypes(a), eventTypes(b));

    // The game runs on the server with the first seat's turn announced, on a
    // live clock, not the unbounded time of a game without speed.
    EXPECT_EQ(control("{\"command\":\"turn_state\",\"session\":" + std::to_string(sessionId) + "}")
                  ->GetValueAsInt("state", -1),
              1);
    // Both devices told the server the session's time parameters before the
    // first turn, so the first seat's clock holds the reserve too.
    Brask::Ptr<Brask::ConfigMapping> state = turnState();
    const int reserve = a.Session()->GetTimeForAction(QOR::EventSession::TPT_RESERVE);
    EXPECT_GT(reserve, 0);
    EXPECT_EQ(state->GetValueAsInt("time_reserve", -1), reserve);
    EXPECT_EQ(state->GetValueAsInt("time_for_poll", -1), a.Session()->GetTimeForAction(QOR::EventSession::TPT_POLL));
    EXPECT_EQ(state->GetValueAsInt("message_number", -1), 1);
    std::vector<int> senders;
    if (state->HasSeq("time_parameters_from"))
        for (const auto& id : state->GetValueAsSeq("time_parameters_from"))
            senders.push_back(id->AsInt());
    std::sort(senders.begin(), senders.end());
    EXPECT_EQ(senders, (std::vector<int>{std::min(a.userId, b.userId), std::max(a.userId, b.userId)}));
    long long leftMs = -1;
    EXPECT_EQ(onTurnUsers(&leftMs), (std::vector<int>{a.userId}));
    EXPECT_GT(leftMs, reserve * 1000LL);
    EXPECT_LE(leftMs, (600 + reserve) * 1000LL);
}

TEST_F(OnlineGameLoop, ASeatWhoseTimeRanOutIsPlayedByTheComputerOnTheOtherClient) {
    ASSERT_NO_FATAL_FAILURE(StartSession("{\"speed\":\"liveBlitz\"}"));
    long long leftMs = -1;
    ASSERT_TRUE(FramesUntil([&] { return onTurnUsers(&leftMs) == std::vector<int>{a.userId}; }))
        << "the first seat is on turn";
    control("{\"command\":\"advance_clock\",\"ms\":" + std::to_string(leftMs + 1000) + "}");
    auto seatOf = [&](LoopClient& client, int userId) -> Brask::Player* {
        VURN::GameSession* running = client.Session();
        for (int i = 0; running && i < running->GetPlayersCount(); ++i)
            if (running->GetPlayer(i)->userId == userId)
                return running->GetPlayer(i).get();
        return nullptr;
    };
    // The server gives A's seat to the computer; B's client plays it.
    ASSERT_TRUE(FramesUntil([&] { return seatOf(b, a.userId) && seatOf(b, a.userId)->HasAI(); }));
    EXPECT_TRUE(b.Session()->GetThisPlayer()->puppetMaster);
    EXPECT_FALSE(seatOf(b, b.userId)->HasAI());
    // A's lobby shows its time-out notice when it opens (the lobby scene
    // takes the provider's mark into its notice); B's does not.
    ASSERT_TRUE(lobbyOf(a) && lobbyOf(b));
    auto timeOutTold = [&](const LoopClient& client) {
        if (lobbyOf(client)->IsReplacedByComputer())
            return true;
        auto* lobby = dynamic_cast<QOR::MultiplayerLobbyV2*>(client.game->getCurrentScene().get());
        return lobby && lobby->GetTimeoutNotif() != nullptr;
    };
    EXPECT_TRUE(FramesUntil([&] { return timeOutTold(a); }));
    EXPECT_FALSE(timeOutTold(b));

    // The computer's moves for A's seat go through the server and end that
    // turn: B is on turn next.
    ASSERT_TRUE(FramesUntil([&] { return onTurnUsers() == std::vector<int>{b.userId}; }));
    const std::vector<int> log = eventTypes(b);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), (int)Brask::EVENT_PLAYER_REPLACED_BY_AI);
    EXPECT_EQ(control("{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + "}")
                  ->GetValueAsInt("events", -1),
              (int)log.size());
}

// B's program is killed on B's turn of a game made in the lobby and
// started again; it signs in, lists its games and loads this one from the
// server. The turn the server holds goes on with its deadline: B's client
// starts no turn anew, and B's clock shows the time the server has left.
TEST_F(OnlineGameLoop, AProgramKilledOnItsTurnResumesTheTurnTheServerHolds) {
    MakeLobbyClient(a, "ann");
    MakeLobbyClient(b, "bob");
    for (LoopClient* client : {&a, &b})
        ASSERT_NO_FATAL_FAILURE(Connect(*client));
    ASSERT_NO_FATAL_FAILURE(StartLobbySession("{\"speed\":\"liveRelaxed\"}"));
    ASSERT_NO_FATAL_FAILURE(PlayOwnSeatByComputer(a));
    ASSERT_TRUE(FramesUntil([&] { return onTurnUsers() == std::vector<int>{b.userId}; }, 60000)) << "A's turn ends";
    FramesUntil([] { return false; }, 1000);
    const int startsBefore = startsOfTurnFrom(b);
    long long leftMs = -1;
    // The server's turn clock runs on the real one: what it has left may
    // fall by the real time between the two readings, and no more.
    const auto firstReading = std::chrono::steady_clock::now();
    onTurnUsers(&leftMs);

    // Killed: the connection is cut, nothing more is sent.
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(b.login) +
            ",\"fault\":\"drop_after\",\"frames\":0}");
    RestartClient(b, "bob");
    addLobbyProviders(b);
    ASSERT_NO_FATAL_FAILURE(Connect(b));
    lobbyOf(b)->SendAskForSessionLists(true);
    ASSERT_TRUE(FramesUntil([&] {
        Brask::Ptr<QOR::MultiplayerSession> listed = lobbyOf(b)->GetSession(Brask::SessionId(sessionId));
        return listed && listed->IsUserOnTurn(b.userId);
    })) << "B's lobby lists the game on B's turn";
    // Load, as the lobby's card of the running game asks.
    b.Act();
    ASSERT_TRUE(b.game->GetNetClient()->SendLoadSessionRequest(Brask::SessionId(sessionId), true, false));
    ASSERT_TRUE(FramesUntil([&] {
        VURN::GameSession* session = b.Session();
        return session && session->GetSessionId().id == sessionId && !session->IsLoading();
    }));
    b.game->SetNetUpdatesEnabled(true);

    // B's clock: the turn's time and reserve the server has left. (The
    // headless game's clock runs faster than the real one: read at once.)
    long long leftAfterMs = -1;
    EXPECT_EQ(onTurnUsers(&leftAfterMs), std::vector<int>{b.userId});
    Brask::Player* seat = nullptr;
    for (int i = 0; i < b.Session()->GetPlayersCount(); ++i)
        if (b.Session()->GetPlayer(i)->userId == b.userId)
            seat = b.Session()->GetPlayer(i).get();
    ASSERT_TRUE(seat);
    QOR::CountDownTimer* clock = static_cast<QOR::Player*>(seat)->GetOnlineTimer();
    ASSERT_TRUE(clock) << "B's clock shows";
    EXPECT_NEAR(double(clock->GetSeconds() + clock->GetReserveSeconds()), double(leftAfterMs) / 1000, 5);

    FramesUntil([] { return false; }, 2000);
    EXPECT_EQ(startsOfTurnFrom(b), startsBefore) << "no start of a turn the server holds";
    EXPECT_EQ(onTurnUsers(&leftAfterMs), std::vector<int>{b.userId});
    const long long betweenMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - firstReading).count();
    EXPECT_LE(leftAfterMs, leftMs);
    EXPECT_GT(leftAfterMs, leftMs - betweenMs - 2000)
        << "the turn's deadline stays (" << betweenMs << " ms between the readings)";
}

TEST_F(OnlineGameLoop, AFreeChatLineReachesTheOtherClientFromItsSender) {
    ASSERT_NO_FATAL_FAILURE(StartSession("{\"speed\":\"liveBlitz\"}"));
    Brask::Ptr<Brask::Player> sender = a.Session()->GetThisPlayer();
    ASSERT_TRUE(sender);
    a.Session()->SendFreeChatMsg("hi", sender);
    // On A at once, before the server has it back, in the log and in A's
    // game chat.
    EXPECT_EQ(eventTypes(a), (std::vector<int>{(int)Brask::EVENT_CHAT_MESSAGE}));
    ASSERT_EQ(chatLines(a), (std::vector<std::string>{std::string(sender->GetName().c_str()) + ": hi"}));

    ASSERT_TRUE(FramesUntil([&] { return !eventTypes(b).empty(); }));
    Brask::Ptr<Brask::BaseEvent> got = b.Session()->GetEventSaver().GetEvents().front();
    ASSERT_EQ(got->GetType(), Brask::EVENT_CHAT_MESSAGE);
    auto* line = static_cast<Brask::EventChatMessage*>(got.get());
    EXPECT_EQ(line->kind, (int)Brask::EventChatMessage::KIND_TEXT);
    EXPECT_EQ(line->text, Brask::String("hi"));
    EXPECT_EQ(line->senderName, sender->GetName());
    EXPECT_EQ(line->senderUserID, a.userId);
    EXPECT_EQ(eventTypes(a), eventTypes(b)) << "A's own line is not taken twice";
    // B's game chat shows it from A's name; A's keeps the one line.
    EXPECT_EQ(chatLines(b), chatLines(a));
    EXPECT_EQ(b.game->GetIngameChatMessages().front()->senderUserID, a.userId);
}

TEST_F(OnlineGameLoop, AWholeGameEndsWithOneFinalizeOfBothSeatsAndTheSessionFinishedInBothLobbies) {
    ASSERT_NO_FATAL_FAILURE(StartSession("{}"));
    for (LoopClient* client : {&a, &b}) {
        // Each lobby lists the running session, as after its creation there.
        ASSERT_TRUE(lobbyOf(*client));
        LobbyTest::FileSession(*lobbyOf(*client), sessionId, "Duel")->SetState(1);
        ASSERT_NO_FATAL_FAILURE(PlayOwnSeatByComputer(*client));
    }
    auto finished = [&] { return turnState()->GetValueAsInt("state", -1) == 2; };
    int frames = 0;
    ASSERT_TRUE(FramesUntil([&] { return ++frames % 200 == 0 && finished(); }, 240000))
        << "events on A: " << eventTypes(a).size();
    // Both clients finish and report; the server keeps the first result.
    ASSERT_TRUE(FramesUntil([&] {
        return a.Session()->IsGameFinished() && b.Session()->IsGameFinished();
    }));
    FramesUntil([] { return false; }, 500);
    EXPECT_EQ(eventTypes(a), eventTypes(b));

    Brask::Ptr<Brask::ConfigMapping> state = turnState();
    ASSERT_TRUE(state->HasSeq("finalize_stats"));
    const auto& results = state->GetValueAsSeq("finalize_stats");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results.front()->IsSeq());
    std::vector<int> statUsers;
    for (const auto& stat : results.front()->AsSequence().GetItems())
        statUsers.push_back(stat->AsMapping().GetValueAsInt("userID", 0));
    EXPECT_EQ(statUsers, (std::vector<int>{a.userId, b.userId}));

    for (LoopClient* client : {&a, &b}) {
        QOR::LobbyData* lobby = lobbyOf(*client);
        ASSERT_TRUE(lobby) << client->login;
        Brask::Ptr<QOR::MultiplayerSession> record = lobby->GetSession(Brask::SessionId(sessionId));
        ASSERT_TRUE(record) << client->login;
        EXPECT_EQ(record->GetState(), 2) << client->login;
    }
}

} // namespace
