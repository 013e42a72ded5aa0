// A and B play one online game over vurn-testserver; C, signed in on a
// third game object, watches it by the code A shares: C's code input asks
// for the session, the spectator window shows it, and its load button
// brings the game onto C's board as a watcher, who then hears A's next
// event. The running game is switched to the object whose frame runs, as
// the program has one at a time.
#include "BraskNumberToReadableCodeConvert.h"
#include "OnlineLoopClients.h"
#include "QORReconnectScene.h"
#include "QORScene.h"
#include "QORUIWindowScene.h"
#include "VURNReplayWindow.h"
#include "VURNSettingsButton.h"
#include "VURNSpectateInputWindow.h"
#include "VURNSpectatorWindow.h"
#include "VURNUIInfoDialog.h"
#include "s3eFile.h"

#include <chrono>
#include <set>

namespace {

struct WatchClient : OnlineLoop::Client {
    Brask::Ptr<QOR::Scene> scene; // the screen the windows open over

    // The windows shown in scenes of their own, topmost last.
    std::vector<QOR::UIWindow*> SceneWindows() const {
        std::vector<QOR::UIWindow*> windows;
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (Brask::BaseScene* each = game->GetScene(i); each && each->Is(QOR::UIWindowScene::CLASS_NAME))
                windows.push_back(static_cast<QOR::UIWindowScene*>(each)->GetWindow());
        return windows;
    }
    template <typename W> W* Shown() const {
        for (QOR::UIWindow* window : SceneWindows())
            if (window && window->Is(W::CLASS_NAME))
                return static_cast<W*>(window);
        return nullptr;
    }
    std::string Common(const char* key) const { return game->GetCommonTexts()->GetText(key).c_str(); }
};

class SpectateLoop : public OnlineLoop::ClientsTest {
protected:
    void SetUp() override {
        ClientsTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
    }
    void ForgetClient(OnlineLoop::Client& client) override { static_cast<WatchClient&>(client).scene = nullptr; }

    // A headless game object on the account `stem-N`, signed in, with a
    // screen of its own.
    void Connect(WatchClient& client, const char* stem) {
        MakeClient(client, stem);
        client.scene = new QOR::Scene();
        // The main scene now and after the next frame's update.
        client.game->SetMainScene(client.scene.get());
        client.game->changeScene(Brask::Ptr<Brask::BaseScene>(client.scene.get()));
        client.game->AddScene(client.scene.get());
        ClientsTest::Connect(client);
    }

    // A new session of A and B with these settings, both running it.
    int StartGame(const std::string& settings) {
        return StartSession({&a, &b}, settings,
                            ",\"slots\":[{\"name\":\"a\",\"user_id\":" + std::to_string(a.userId) +
                                "},{\"name\":\"b\",\"user_id\":" + std::to_string(b.userId) + "}]");
    }

    // C's code input with `code` confirmed.
    Brask::Ptr<VURN::SpectateInputWindow> ConfirmCode(const std::string& code) {
        c.Act();
        Brask::Ptr<VURN::SpectateInputWindow> input = c.game->ShowSpectateInputWindow();
        EXPECT_TRUE(input && input->GetSessionIdInput() && input->GetConfirmButton());
        if (!input || !input->GetSessionIdInput() || !input->GetConfirmButton())
            return nullptr;
        input->GetSessionIdInput()->SetText(code.c_str());
        input->GetConfirmButton()->Enable();
        input->GetConfirmButton()->SimulateTap();
        return input;
    }
    static std::string CodeOf(int id) { return Brask::NumberToReadableCodeConvert().GetCode((unsigned)id).c_str(); }
    int ServerEvents(int id) {
        return control("{\"command\":\"session_state\",\"session\":" + std::to_string(id) + "}")
            ->GetValueAsInt("events", -1);
    }

    WatchClient a, b, c;
};

TEST_F(SpectateLoop, AWatcherSeesTheSessionByItsCodeThenFollowsTheGame) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"speed\":\"liveBlitz\",\"spectating\":true,\"card_set\":\"expansion\"}");
    a.Session()->SendFreeChatMsg("first", a.Session()->GetThisPlayer());
    ASSERT_TRUE(FramesUntil([&] { return ServerEvents(id) == 1; }));

    Brask::Ptr<VURN::SpectateInputWindow> input = ConfirmCode(CodeOf(id));
    ASSERT_TRUE(FramesUntil([&] { return c.Shown<VURN::SpectatorWindow>() != nullptr; }));
    VURN::SpectatorWindow& window = *c.Shown<VURN::SpectatorWindow>();
    EXPECT_STREQ("Duel", window.GetTitleButton()->GetText().c_str());
    EXPECT_EQ(c.Common("spec_state_running"), window.GetStatusText()->GetText().c_str());
    const CIwColour status = window.GetStatusText()->GetTextColor();
    EXPECT_EQ((std::vector<int>{255, 228, 0}), (std::vector<int>{status.r, status.g, status.b}));
    EXPECT_EQ(c.Common("card_set_expansion"), window.GetCardSetButton()->GetText().c_str());
    EXPECT_EQ(c.Common("speed_live_blitz"), window.GetSpeedButton()->GetText().c_str());
    EXPECT_EQ(c.Common("rules_digital"), window.GetRulesButton()->GetText().c_str());
    EXPECT_EQ(2u, window.GetAvatars().size());
    FramesUntil([] { return false; }, 500);
    EXPECT_FALSE(input->IsShown()) << "the input closed once the spectator window showed";

    // From round 1: the whole game on C's board, as a watcher.
    c.Act();
    window.GetLoadButton()->SimulateTap();
    ASSERT_TRUE(FramesUntil([&] {
        VURN::GameSession* watched = c.Session();
        return watched && watched->GetSessionId().id == id;
    }));
    VURN::GameSession& watched = *c.Session();
    EXPECT_TRUE(watched.IsSpectate());
    EXPECT_EQ(nullptr, watched.GetThisPlayer()) << "a watcher has no seat";
    ASSERT_TRUE(FramesUntil([&] { return (int)watched.GetEventSaver().GetEvents().size() == ServerEvents(id); }));

    // A's next event reaches the watcher.
    a.Act();
    a.Session()->SendFreeChatMsg("second", a.Session()->GetThisPlayer());
    ASSERT_TRUE(FramesUntil([&] { return (int)c.Session()->GetEventSaver().GetEvents().size() == 2; }));
    EXPECT_EQ(ServerEvents(id), 2);
}

// The players' clients, each playing its own seat by the computer, go
// through their turns while C watches: C's board follows every one, and
// the server takes nothing from C that would change the game (turns, time
// parameters, settings, events, results, a lock).
TEST_F(SpectateLoop, AWatcherFollowsTurnsAndSendsNothingThatChangesTheGame) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"speed\":\"liveBlitz\",\"spectating\":true}");
    ConfirmCode(CodeOf(id));
    ASSERT_TRUE(FramesUntil([&] { return c.Shown<VURN::SpectatorWindow>() != nullptr; }));
    c.Act();
    c.Shown<VURN::SpectatorWindow>()->GetLoadButton()->SimulateTap();
    ASSERT_TRUE(FramesUntil([&] {
        VURN::GameSession* watched = c.Session();
        return watched && watched->GetSessionId().id == id && !watched->IsLoading();
    }));
    ASSERT_TRUE(c.Session()->IsSpectate());

    for (OnlineLoop::Client* player : {&a, &b})
        ASSERT_NO_FATAL_FAILURE(PlayOwnSeatByComputer(*player));
    // Two of A's turns end on the server.
    auto aOnTurn = [&] {
        Brask::Ptr<Brask::ConfigMapping> state =
            control("{\"command\":\"session_state\",\"session\":" + std::to_string(id) + "}");
        if (state->HasSeq("onTurn"))
            for (const auto& user : state->GetValueAsSeq("onTurn"))
                if (user->AsInt() == a.userId)
                    return true;
        return false;
    };
    int turnsOfA = 0;
    bool wasOnTurn = aOnTurn();
    ASSERT_TRUE(FramesUntil(
        [&] {
            const bool now = aOnTurn();
            turnsOfA += wasOnTurn && !now;
            wasOnTurn = now;
            return turnsOfA >= 2;
        },
        90000));
    ASSERT_TRUE(FramesUntil([&] {
        return c.Session()->GetEventSaver().GetEvents().size() == (size_t)ServerEvents(id);
    })) << "C's board follows the game";

    const std::set<std::string> changing = {"BRASK_StartTurnMessage",
                                            "BRASK_EndTurnMessage",
                                            "session_time_parameters",
                                            "BRASK_FinalizeGameSessionMessage",
                                            "VURN_VURNFinalizeGameSessionMessage",
                                            "QOR_LockSessionRequestMessage",
                                            "user_dropped_game",
                                            "QOR_LobbyUpdateSessionSettingRequest"};
    Brask::Ptr<Brask::ConfigMapping> taken =
        control("{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(c.login) + "}");
    ASSERT_TRUE(taken->HasSeq("received"));
    for (const auto& name : taken->GetValueAsSeq("received")) {
        const std::string message = name->AsString().c_str();
        EXPECT_FALSE(changing.count(message) || message.rfind("event:", 0) == 0) << "C sent " << message;
    }
}

// The watcher's connection is cut and the players go on while it is away,
// as when the server was down longer than the watcher's next try: the
// session's answer after the reconnection brings the move it missed, and
// then the server has nothing more to tell it. The wait ends with that
// answer, and the overlay never keeps the watcher's board (its menu, its
// back key) from the player: a watcher changes nothing.
TEST_F(SpectateLoop, AWatcherBackAfterTheMovesItMissedIsFreedByTheSessionsAnswer) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"speed\":\"liveBlitz\",\"spectating\":true}");
    ConfirmCode(CodeOf(id));
    ASSERT_TRUE(FramesUntil([&] { return c.Shown<VURN::SpectatorWindow>() != nullptr; }));
    c.Act();
    c.Shown<VURN::SpectatorWindow>()->GetLoadButton()->SimulateTap();
    ASSERT_TRUE(FramesUntil([&] {
        VURN::GameSession* watched = c.Session();
        return watched && watched->GetSessionId().id == id && !watched->IsLoading();
    }));
    ASSERT_TRUE(FramesUntil([&] { return c.game->GetConnectionScene() == nullptr; }));

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(c.login) +
            ",\"fault\":\"drop_after\",\"frames\":0}");
    // Only the players' frames: the watcher is away while A's move lands.
    a.Act();
    a.Session()->SendFreeChatMsg("while away", a.Session()->GetThisPlayer());
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerGuardMs);
    while (ServerEvents(id) != 1 && std::chrono::steady_clock::now() < end)
        for (OnlineLoop::Client* player : {&a, &b}) {
            player->Act();
            player->game->GetNetClient()->Update(16);
            player->game->update(16);
        }
    ASSERT_EQ(1, ServerEvents(id));

    bool blocked = false;
    auto watch = [&] {
        if (QOR::ReconnectScene* overlay = c.game->GetConnectionScene())
            blocked = blocked || overlay->IsBlocking();
    };
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return c.game->GetNetClient()->IsConnected() && c.Session() &&
               c.Session()->GetEventSaver().GetEvents().size() == 1;
    })) << "the watcher is back with the move it missed";
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        watch();
    }
    EXPECT_EQ(nullptr, c.game->GetConnectionScene()) << "the wait ended with the session's answer";
    EXPECT_FALSE(blocked) << "the overlay kept the watcher's board from the player";
}

TEST_F(SpectateLoop, ASessionTheOwnersKeepToThemselvesIsRefusedAndTheInputStays) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    struct Case {
        const char* name;
        std::string settings;
        const char* key;
    } const cases[] = {
        {"no watching", "{\"spectating\":false}", "spectate_input_cant_load_pl"},
        {"only once finished", "{\"spectating\":false,\"spectating_finished\":true}", "spectate_input_cant_load_running"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int id = StartGame(each.settings);
        Brask::Ptr<VURN::SpectateInputWindow> input = ConfirmCode(CodeOf(id));
        ASSERT_TRUE(FramesUntil([&] { return c.Shown<VURN::UIInfoDialog>() != nullptr; }));
        EXPECT_EQ(c.Common(each.key), c.Shown<VURN::UIInfoDialog>()->GetTextArea()->GetText().c_str());
        EXPECT_EQ(nullptr, c.Shown<VURN::SpectatorWindow>());
        EXPECT_TRUE(input->IsShown());
        c.Shown<VURN::UIInfoDialog>()->CloseWindow(false);
        input->CloseWindow(false);
        FramesUntil([] { return false; }, 300);
    }
}

// The lobby's create dialog names no watch setting: such a game may be
// watched while it runs, as a client reads a description without the key.
TEST_F(SpectateLoop, AGameThatSaysNothingOfWatchingMayBeWatchedWhileItRuns) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"speed\":\"liveBlitz\"}");
    EXPECT_TRUE(a.Session()->IsSpectatingAllowed()) << "the players' description allows watching";
    Brask::Ptr<VURN::SpectateInputWindow> input = ConfirmCode(CodeOf(id));
    ASSERT_TRUE(FramesUntil([&] { return c.Shown<VURN::SpectatorWindow>() != nullptr; }));
    EXPECT_EQ(c.Common("spec_state_running"), c.Shown<VURN::SpectatorWindow>()->GetStatusText()->GetText().c_str());
}

TEST_F(SpectateLoop, AnAnswerAfterTheInputClosedIsNeitherShownNorLoaded) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"spectating\":true}");
    {
        Brask::Ptr<VURN::SpectateInputWindow> input = ConfirmCode(CodeOf(id));
        input->RemoveFromParent();
    }
    FramesUntil([] { return false; }, 1500);
    EXPECT_EQ(nullptr, c.Shown<VURN::SpectatorWindow>());
    EXPECT_EQ(nullptr, c.Shown<VURN::UIInfoDialog>());
    EXPECT_EQ(nullptr, c.Session()) << "nothing loaded";
    EXPECT_EQ(0, c.game->GetSessionAnswersToDrop()) << "the late answer was the one dropped";
}

TEST_F(SpectateLoop, AReplayWhoseConnectionIsLostLeadsToTheMenu) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"spectating\":true}");
    a.Act();
    Brask::Ptr<VURN::ReplayWindow> window = a.Session()->ShowSpectateReplayWindow(a.scene->GetRootArea());
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(650, window->GetPanel()->GetHeight());
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(a.login) +
            ",\"fault\":\"drop_after\",\"frames\":0}");
    window->GetSendButton()->SimulateTap();
    EXPECT_TRUE(window->IsLoading());
    EXPECT_EQ(0, a.Session()->GetSessionId().id);
    ASSERT_TRUE(FramesUntil([&] { return window->IsConnectionLost(); }));
    EXPECT_EQ(a.Common("to_menu"), window->GetSendButton()->GetText().c_str());
    EXPECT_TRUE(window->GetSendButton()->IsEnabled());
    a.Act();
    window->GetSendButton()->SimulateTap();
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, a.game->GetPendingSceneChange());
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(a.login) + ",\"fault\":\"clear\"}");
    (void)id;
}

TEST_F(SpectateLoop, APlayerReplaysItsOwnGameAsAWatcher) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    const int id = StartGame("{\"spectating\":true}");
    for (const char* line : {"one", "two", "three"})
        a.Session()->SendFreeChatMsg(line, a.Session()->GetThisPlayer());
    ASSERT_TRUE(FramesUntil([&] { return ServerEvents(id) == 3; }));
    a.Act();
    Brask::Ptr<VURN::ReplayWindow> window = a.Session()->ShowSpectateReplayWindow(a.scene->GetRootArea());
    window->GetSendButton()->SimulateTap();
    ASSERT_TRUE(FramesUntil([&] {
        VURN::GameSession* replayed = a.Session();
        return replayed && replayed->GetSessionId().id == id && replayed->IsSpectate();
    }));
    EXPECT_EQ(3, (int)a.Session()->GetEventSaver().GetEvents().size());
}

} // namespace
