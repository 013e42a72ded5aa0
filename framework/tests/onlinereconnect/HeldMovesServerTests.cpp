// Held moves against a server that answers wrongly: the test server
// answers the held game's load with another game, or with a list of events
// one record of which does not read. Neither is taken as an answer: nothing
// is sent, a line is logged, and the game is asked again only after the
// answer wait, not at every frame.
#include "ReconnectFixture.h"

#include "QORHeldMoves.h"
#include "s3eFile.h"

#include <vector>

using namespace OnlineReconnectTest;

namespace {

class HeldMovesServer : public ReconnectGame {
protected:
    void SetUp() override {
        ReconnectGame::SetUp();
        s3eFileDelete(QOR::HeldMoves::FILE_NAME);
    }
    void TearDown() override {
        s3eFileDelete(QOR::HeldMoves::FILE_NAME);
        ReconnectGame::TearDown();
    }

    // `me` signs up; on its board of a game on the server, offline, it
    // makes a move and leaves: the move is held.
    void HoldAMoveOf(const std::string& me) {
        SignUp(me);
        opponent = TestServerClient::UniqueUser("rival");
        sessionId = control("{\"command\":\"create_session\",\"name\":\"Held\",\"seed\":5,\"members\":[" +
                            TestServerClient::Quoted(me) + "," + TestServerClient::Quoted(opponent) + "]}")
                        ->GetValueAsInt("sessionID", -1);
        ASSERT_GE(sessionId, 1);
        Ptr<OnlineCounterSession> board(new OnlineCounterSession());
        game->changeGameSession(Ptr<Brask::GameSession>(board.get()), true);
        Ptr<Brask::ConfigMapping> description = Answer(0, {});
        description->Set("sessionID", sessionId);
        board->InitializeOnlineSession(QOR::OnlineSessionDescription(Ptr<Brask::Config>(description.get())));
        board->StartGame();
        Ptr<Brask::ConfigMapping> reply(new Brask::ConfigMapping());
        reply->Add("data", new Brask::ConfigMapping(*description));
        client->OnSessionLoaded(reply.get());
        game->SetLoadDataConfig(nullptr);
        board->SendEvent(Ptr<Brask::BaseEvent>(AddBy(5, 0).get()), Brask::PlayerID(0));
        game->changeGameSession(nullptr, true);
        ASSERT_EQ(game->GetHeldMoves().GetEntries().size(), 1u);
    }

    // The server's record of what it took from `me`: load requests and game events.
    int Taken(const std::string& me, const std::string& prefix) {
        int count = 0;
        Ptr<Brask::ConfigMapping> state = control("{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(me) + "}");
        if (state->HasSeq("received"))
            for (const Ptr<Brask::Config>& name : state->GetValueAsSeq("received"))
                count += std::string(name->AsString().c_str()).rfind(prefix, 0) == 0;
        return count;
    }

    HeldMovesLog log;
    // Frames of `ms` game time each until `gameMs` have passed.
    void FramesFor(float gameMs, float ms) {
        for (float passed = 0; passed < gameMs; passed += ms) {
            gReconnectClock += int64(ms);
            Frame(ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(HeldMovesServer, AnAnswerForAnotherGameOrAnUnreadableListIsAskedAgainOnlyAfterTheAnswerWait) {
    for (const char* form : {"other_session", "unreadable_events"}) {
        SCOPED_TRACE(form);
        const std::string me = TestServerClient::UniqueUser("heldwrong");
        HoldAMoveOf(me);
        if (HasFatalFailure())
            return;
        control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
                ",\"fault\":\"load_answer\",\"form\":\"" + form + "\"}");
        log.lines.clear();
        ASSERT_TRUE(
            client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(game->GetActiveProfile().get())));
        // The first question and its wrong answer.
        ASSERT_TRUE(FramesUntil([&] { return !log.lines.empty(); })) << "no log line of the wrong answer";
        EXPECT_NE(log.lines[0].find("asked again in 30 s"), std::string::npos) << log.lines[0];
        // Most of the answer wait: the server is not asked again.
        FramesFor(QOR::HeldMoves::ANSWER_WAIT_MS - 5000, 250);
        EXPECT_EQ(Taken(me, "BRASK_LoadSessionMsg"), 1);
        EXPECT_EQ(log.lines.size(), 1u);
        // After it, once more.
        FramesFor(6000, 250);
        EXPECT_TRUE(FramesUntil([&] { return Taken(me, "BRASK_LoadSessionMsg") == 2; }, 5000));
        EXPECT_TRUE(FramesUntil([&] { return log.lines.size() == 2; }, 5000));
        // Nothing was sent on an answer that says nothing of the game.
        EXPECT_EQ(Taken(me, "event:"), 0);
        ASSERT_EQ(game->GetHeldMoves().GetEntries().size(), 1u);
        EXPECT_FALSE(game->GetHeldMoves().GetEntries()[0].refused);

        // Answered rightly, the move goes.
        control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
                ",\"fault\":\"load_answer\",\"on\":false}");
        FramesFor(QOR::HeldMoves::ANSWER_WAIT_MS + 1000, 250);
        EXPECT_TRUE(FramesUntil([&] { return game->GetHeldMoves().GetEntries().empty(); }));
        EXPECT_EQ(control("{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + "}")
                      ->GetValueAsInt("events", -1),
                  1);
        client->CloseConnectionInternal();
    }
}

} // namespace
