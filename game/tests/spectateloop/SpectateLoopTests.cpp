// A and B play one online game over vurn-testserver; C, signed in on a
// third game object, watches it by the code A shares: C's code input asks
// for the session, the spectator window shows it, and its load button
// brings the game onto C's board as a watcher, who then hears A's next
// event. The running game is switched to the object whose frame runs, as
// the program has one at a time.
#include "BraskEvents.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskNumberToReadableCodeConvert.h"
#include "BraskOnlineAccount.h"
#include "EngineDriveFixture.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "QORUIWindowScene.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNReplayWindow.h"
#include "VURNSettingsButton.h"
#include "VURNSpectateInputWindow.h"
#include "VURNSpectatorWindow.h"
#include "VURNUIInfoDialog.h"
#include "netlib.h"
#include "s3eFile.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

Brask::Ptr<Brask::Config> watchCatalogue(const char* name) {
    std::ifstream in(std::string(CARDS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string yaml = text.str();
    return Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
}

struct WatchClient {
    Brask::Ptr<VURN::Game> game;
    Brask::Ptr<QOR::Scene> scene; // the screen the windows open over
    std::string login;
    int userId = 0;

    void Act() const { Brask::currentGame = game.get(); }
    VURN::GameSession* Session() const {
        Act();
        return game->GetVURNGameSession().get();
    }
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

class SpectateLoop : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_TRUE(server().ok) << server().error;
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        Brask::Config::Init2F();
        Brask::BraskBaseEvent::RegisterAllEvents();
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        loader->AddCivilsFromConfig(*watchCatalogue("CivilCards.yaml"));
        loader->AddMilitaryFromConfig(*watchCatalogue("MilitaryCards.yaml"));
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server().caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL((server().baseUrl + "/vazoriviz.eva").c_str(), true);
    }
    void TearDown() override {
        for (WatchClient* client : {&a, &b, &c})
            if (client->game) {
                client->Act();
                client->game->GetNetClient()->CloseConnectionInternal();
                if (VURN::GameSession* running = client->game->GetVURNGameSession().get())
                    running->CleanUp();
                client->game->changeGameSession(nullptr, true);
                client->game->ClearScenes();
                client->game->SetMainScene(nullptr);
                client->scene = nullptr;
                client->game = nullptr;
            }
        Brask::currentGame = nullptr;
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        EngineDriveTest::TearDown();
    }

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }
    static Brask::Ptr<Brask::ConfigMapping> control(const std::string& json) {
        return TestServerClient::ControlTree(json);
    }

    // A headless game object on the account `stem-N`, signed in, with a
    // screen of its own.
    void Connect(WatchClient& client, const char* stem) {
        client.login = TestServerClient::UniqueUser(stem);
        client.userId = control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(client.login) +
                                ",\"password\":\"pw\"}")
                            ->GetValueAsInt("userid", 0);
        client.game = new VURN::Game();
        client.Act();
        client.game->SetHeadless(true);
        client.game->clientApiVersion = server().protocol;
        const std::string saves = "ram://" + std::string(stem) + "/";
        std::filesystem::create_directories(root / "ram" / stem);
        client.game->SetConfig(Brask::Config::LoadFromYamlString(("{savePath: '" + saves + "'}").c_str()));
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = stem;
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = client.login.c_str();
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        client.game->SetProfiles(profiles);
        client.game->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(client.game.get()));
        client.scene = new QOR::Scene();
        // The main scene now and after the next frame's update.
        client.game->SetMainScene(client.scene.get());
        client.game->changeScene(Brask::Ptr<Brask::BaseScene>(client.scene.get()));
        client.game->AddScene(client.scene.get());
        Brask::NetClient& net = *client.game->GetNetClient();
        ASSERT_TRUE(net.OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        ASSERT_TRUE(FramesUntil([&] { return net.IsConnected(); })) << client.login;
    }

    // One frame of each client: its net client, then the game.
    void Frame() {
        for (WatchClient* client : {&a, &b, &c}) {
            if (!client->game)
                continue;
            client->Act();
            client->game->GetNetClient()->Update(16);
            client->game->update(16);
            // The game's scene would do this when it loads.
            if (client->game->IsNewSessionPrepared())
                client->game->ActiveNewSession();
        }
    }
    bool FramesUntil(const std::function<bool()>& done, int ms = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A new session of A and B with these settings, both running it.
    int StartGame(const std::string& settings) {
        const int id = control("{\"command\":\"create_session\",\"name\":\"Duel\",\"seed\":7,\"settings\":" +
                               settings + ",\"members\":[" + TestServerClient::Quoted(a.login) + "," +
                               TestServerClient::Quoted(b.login) + "],\"slots\":[{\"name\":\"a\",\"user_id\":" +
                               std::to_string(a.userId) + "},{\"name\":\"b\",\"user_id\":" +
                               std::to_string(b.userId) + "}]}")
                           ->GetValueAsInt("sessionID", -1);
        EXPECT_GE(id, 1);
        for (WatchClient* client : {&a, &b}) {
            client->Act();
            Brask::NetClient& net = *client->game->GetNetClient();
            EXPECT_TRUE(client == &a ? net.SendStartSessionRequest(Brask::SessionId(id))
                                     : net.SendLoadSessionRequest(Brask::SessionId(id), true, false));
            EXPECT_TRUE(FramesUntil([&] {
                VURN::GameSession* running = client->Session();
                return running && running->GetSessionId().id == id;
            })) << client->login;
            client->game->SetNetUpdatesEnabled(true);
        }
        return id;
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

    Brask::Ptr<VURN::DataLoader> loader;
    int serverIndex = -1;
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

TEST_F(SpectateLoop, ASessionTheOwnersKeepToThemselvesIsRefusedAndTheInputStays) {
    for (auto [client, stem] : {std::pair{&a, "ann"}, {&b, "bob"}, {&c, "cid"}})
        ASSERT_NO_FATAL_FAILURE(Connect(*client, stem));
    struct Case {
        const char* name;
        std::string settings;
        const char* key;
    } const cases[] = {
        {"no watching", "{\"spectating\":false}", "spectate_input_cant_load_pl"},
        {"only once finished", "{\"spectating_finished\":true}", "spectate_input_cant_load_running"},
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
