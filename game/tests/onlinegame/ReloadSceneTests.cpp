// Reloading the running online game: scene change 8 asks the server for
// the finished game's session when the reload scene loads and again after
// every reconnection.
#include "SessionWorld.h"

#include "VURNReloadOnlineGameScene.h"

namespace {

// Records the session of every load request the net client sends.
class LoadRecordingGame : public VURN::Game {
public:
    // Runs the game's own handling first and then notes the id, so recording does not replace the
    // normal behaviour.
    void OnLoadSessionRequestSend(const Brask::SessionId& id) override {
        VURN::Game::OnLoadSessionRequestSend(id);
        requested.push_back(id.id);
    }
    std::vector<int> requested;
};

// Swaps the plain game of the session world for the recording one, so that the test can read the
// requests while the base fixture's helpers work on the same object.
class ReloadScene : public SessionTest::SessionWorld {
protected:
    void SetUp() override {
        SessionWorld::SetUp();
        TearDownGameOnly();
        recording = new LoadRecordingGame();
        // Both pointers name one object; `recording` only keeps the derived type within reach.
        game = recording.get();
        game->SetHeadless(true);
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    }
    void TearDown() override {
        // Gives up the extra reference first, so the base class lets go of the game in its usual
        // order.
        recording = nullptr;
        SessionWorld::TearDown();
    }
    void TearDownGameOnly() {
        // The fixture's and the game's references to the session go before the game itself.
        session = nullptr;
        game->changeGameSession(nullptr, true);
        game = nullptr;
    }
    Brask::Ptr<LoadRecordingGame> recording;
};

} // namespace

TEST_F(ReloadScene, AsksForTheSessionOnLoadAndAfterEveryReconnection) {
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(R"(
        seed: 3
        sessionID: 42
        gameType: GTMultiPlayer
        isOnline: true
        netPlayers: [{userID: 5, login: ann}, {userID: 6, login: bob}]
    )")));
    ASSERT_EQ(session->GetSessionId().id, 42);
    game->ReloadOnlineGame();
    Frame();
    // ReloadOnlineGame only asks for the scene change; the frames carry it out.
    Frame();
    auto* scene = dynamic_cast<VURN::ReloadOnlineGameScene*>(game->getCurrentScene().get());
    ASSERT_NE(scene, nullptr) << "the reload scene replaces the game";
    // The scene carries the id itself, since the session that held it is gone by now.
    EXPECT_EQ(scene->GetSessionId().id, 42);
    EXPECT_FALSE(game->GetVURNGameSession()) << "the finished game is dropped";
    EXPECT_EQ(recording->requested, (std::vector<int>{42}));

    scene->OnConnectionEstablished();
    // Exactly one more request per reconnection, for the same session.
    EXPECT_EQ(recording->requested, (std::vector<int>{42, 42}));
}
