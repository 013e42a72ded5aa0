// The connection overlay as the game object shows, hides and removes it,
// and as a person meets it: taps on the game below, the back key, the
// panel's two buttons, the indicator's delay.
#include "ReconnectFixture.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "QORCrashReportScene.h"
#include "QORProfiles.h"

#include <cmath>
#include <numbers>

using Brask::Ptr;

namespace {

using ConnectionOverlay = ReconnectTest::Fixture;

// The first flag of ShowConnectionScene asks for the wait for an event, the second for the wait
// for a session load, as the IsWaitingFor checks further down show.
TEST_F(ConnectionOverlay, WaitingForAnEventShowsTheIndicatorAndSwallowsTapsAndTheBackKey) {
    Game().ShowConnectionScene(true, false);
    ASSERT_TRUE(Game().GetConnectionScene());
    EXPECT_TRUE(OnStack(&Overlay()));
    QOR::Area* indicator = Overlay().GetConnectingIndicator();
    EXPECT_TRUE(indicator->IsVisible());
    const CIwFVec2 centre = indicator->GetWorldPosOfCenter2();
    EXPECT_NEAR(centre.x, 40, 0.5f);
    EXPECT_NEAR(centre.y, 40, 0.5f);
    EXPECT_FALSE(Overlay().GetPanel()->IsVisible());

    // One full turn every 4 seconds: half of it after 2.
    Ticks(125);
    // 125 frames of 16 ms are 2000 ms, half of the 4 second turn, so the angle is pi. The absolute
    // value accepts either direction of rotation, and the tolerance of 0.05 allows about two
    // frames, at roughly 0.025 each.
    EXPECT_NEAR(std::fabs(indicator->GetAnimatedRotInTime(0, true)), std::numbers::pi_v<float>, 0.05f);

    Tap(CIwFVec2(800, 500));
    BackKey();
    // The board is the game below the overlay; its counters staying at zero shows that neither the
    // tap nor the back key got through.
    EXPECT_EQ(board->taps, 0);
    EXPECT_EQ(board->backs, 0);
}

TEST_F(ConnectionOverlay, WithoutInputBlockingTheGameBelowStillHearsTaps) {
    // Set before the overlay is shown, so that the overlay starts out without blocking.
    Game().connectionSceneBlocksInput = false;
    Game().ShowConnectionScene(true, false);
    Tap(CIwFVec2(800, 500));
    EXPECT_EQ(board->taps, 1);
    EXPECT_FALSE(Overlay().IsBlocking());

    // Switched off, the overlay never shows.
    Game().HideConnectionScene(false);
    Tick();
    // The earlier overlay has been hidden by now, so a null scene after the next request means
    // that the request itself was ignored.
    Game().connectionSceneEnabled = false;
    Game().ShowConnectionScene(true, false);
    EXPECT_FALSE(Game().GetConnectionScene());
}

TEST_F(ConnectionOverlay, AConnectingDelayCountsFrameTime) {
    // The delay goes into the game's settings before the overlay is shown, and the overlay then
    // counts it in frames, not by the clock.
    Game().GetReconnectSettings().connectingDelay = 1000;
    Game().ShowConnectionScene(true, false);
    QOR::Area* indicator = Overlay().GetConnectingIndicator();
    Ticks(62); // 992 ms
    EXPECT_FALSE(indicator->IsVisible());
    // The 63rd frame brings the total to 1008 ms, the first one past the delay of 1000.
    Ticks(1);
    EXPECT_TRUE(indicator->IsVisible());
}

TEST_F(ConnectionOverlay, ALostConnectionShowsThePanelAndReconnectReturnsToTheIndicator) {
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Kim";
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    // Credentials and an account server that refuses on loopback: the new
    // attempt logs in and waits to try again rather than failing at once.
    profile->onlineAccount->login = "kim";
    profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
    // The server list is static and outlives the test. It is reset here in case an earlier test
    // left entries behind, and again at the end so that this one does not stay for later tests.
    Brask::LoginServer::ResetLoginServerList_internal();
    profile->onlineAccount->loginServerIndex =
        Brask::LoginServer::AddCustomLoginServerURL("https://127.0.0.1:9/vazoriviz.eva", false);
    ASSERT_EQ(0, profiles->AddProfile(profile.get(), true));
    game->SetProfiles(profiles);

    Game().ShowConnectionScene(true, false);
    // The loss is reported by a direct call, so no real connection has to be made and broken
    // first.
    Game().OnConnectionLost();
    QOR::Area* panel = Overlay().GetPanel();
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(Overlay().GetConnectingIndicator()->IsVisible());
    EXPECT_TRUE(Overlay().GetReconnectButton()->IsVisible());

    Brask::NetClient* client = game->GetNetClient();
    ASSERT_TRUE(client);
    // The client has no profile before the tap, so the one found afterwards must come from the
    // reconnect button.
    EXPECT_FALSE(client->GetActiveProfile());
    Tap(*Overlay().GetReconnectButton());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Overlay().GetConnectingIndicator()->IsVisible());
    EXPECT_EQ(board->taps, 0);
    EXPECT_EQ(client->GetActiveProfile().get(), profile.get()) << "an automatic connection for the active profile";
    // The client is closed while its profile and server entry still exist; only then are the
    // profiles dropped and the server list reset.
    client->CloseConnection();
    game->SetProfiles(nullptr);
    Brask::LoginServer::ResetLoginServerList_internal();
}

// A move sent while the client is already away: a failed client shows the
// panel at once, one that keeps trying shows it once the overlay's limit of
// frame time has passed. The back key goes no further than the panel.
TEST_F(ConnectionOverlay, AWaitWithoutAConnectionShowsThePanelAndKeepsTheBackKey) {
    Brask::LoginServer::ResetLoginServerList_internal();
    // Added once for both cases; only the one with credentials points its account at this index.
    const int refusing = Brask::LoginServer::AddCustomLoginServerURL("https://127.0.0.1:9/vazoriviz.eva", false);
    struct Case {
        const char* name;
        bool credentials; // without them the client fails at once
        int frames;       // frames of 16 ms before the panel shows
    };
    // The limit is 10000 ms, and 625 frames of 16 ms reach it exactly. After 624 frames, at 9984
    // ms, the panel must still be hidden, so the limit itself counts as passed. A failed client
    // needs just one frame: the panel comes with the next update, not from the show call.
    const Case cases[] = {{"failed", false, 1}, {"still trying", true, 625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Kim";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        if (c.credentials) {
            profile->onlineAccount->login = "kim";
            profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
            profile->onlineAccount->loginServerIndex = refusing;
        }
        ASSERT_EQ(0, profiles->AddProfile(profile.get(), true));
        game->SetProfiles(profiles);
        Brask::NetClient* client = game->GetNetClient();
        client->OpenConnectionAutomatic(Ptr<Brask::NetClientProfile>(profile.get()));
        // Makes sure that each case starts in the state it is named for. If the client with
        // credentials failed at once, the long wait would not be tested at all.
        ASSERT_EQ(client->GetState() == Brask::NetClient::FAILED, !c.credentials);

        Game().ShowConnectionScene(true, false);
        EXPECT_EQ(Overlay().GetSettings().lostAfter, 10000);
        // For the failed client this is zero frames, so the check below looks at the overlay
        // straight after it was shown.
        Ticks(c.frames - 1);
        EXPECT_FALSE(Overlay().IsInfoShown());
        Tick();
        EXPECT_TRUE(Overlay().IsInfoShown());
        EXPECT_TRUE(Overlay().GetReconnectButton()->IsVisible());
        EXPECT_TRUE(Overlay().GetMenuButton()->IsVisible());
        Tap(CIwFVec2(800, 950));
        EXPECT_EQ(board->taps, 0) << "the panel keeps the game below";

        BackKey();
        // Several frames pass before the check, so a panel that closed a little later would be
        // noticed too.
        Ticks(10);
        EXPECT_TRUE(Overlay().IsInfoShown()) << "the panel stays with its two buttons";
        EXPECT_EQ(board->backs, 0);
        Tap(CIwFVec2(800, 900));
        EXPECT_EQ(board->taps, 0);

        // Each case puts back what it changed: the connection, the overlay, the board's counters
        // and the profiles. The next case then opens a new overlay, with its waiting time counted
        // from zero.
        client->CloseConnection();
        Game().HideConnectionScene(false);
        Tick();
        board->taps = board->backs = 0;
        game->SetProfiles(nullptr);
    }
    Brask::LoginServer::ResetLoginServerList_internal();
}

// The panel's buttons act on every gesture they take, a drag as a tap;
// its message shrinks to fit the panel like the title (at its set size a
// translated message runs out of it).
TEST_F(ConnectionOverlay, TheButtonsAnswerADragAsATap) {
    Game().ShowConnectionScene(true, false);
    Game().OnConnectionLost();
    EXPECT_TRUE(Overlay().GetMessageLabel()->IsTextAutoresizing());
    EXPECT_TRUE(Overlay().GetTitleLabel()->IsTextAutoresizing());
    Brask::DragStartGestureEvent drag;
    // The gesture goes straight to the overlay with the button as its target, without a lookup by
    // position. A drag start alone must be enough to set the button off.
    EXPECT_TRUE(Overlay().ProcessGesture(Overlay().GetReconnectButton(), &drag));
    EXPECT_FALSE(Overlay().GetPanel()->IsVisible());
    EXPECT_TRUE(Overlay().GetConnectingIndicator()->IsVisible());
    // The menu button makes the game drop the overlay during the call, so this pointer keeps the
    // scene alive until the call returns. The panel is already hidden again here, but a direct
    // call still reaches its button.
    Ptr<QOR::ReconnectScene> shown(&Overlay());
    EXPECT_TRUE(shown->ProcessGesture(shown->GetMenuButton(), &drag));
    EXPECT_EQ(Game().quits, 1);
    EXPECT_FALSE(Game().GetConnectionScene());
}

TEST_F(ConnectionOverlay, GoToMenuQuitsAndTheOverlayLeavesAtOnce) {
    Game().ShowConnectionScene(true, false);
    Game().OnConnectionLost();
    // Held so that the scene still exists when the stack is searched for it, after the game has
    // let go of it.
    Ptr<QOR::ReconnectScene> shown(&Overlay());
    Tap(*shown->GetMenuButton());
    EXPECT_EQ(Game().quits, 1);
    EXPECT_FALSE(Game().GetConnectionScene());
    EXPECT_FALSE(OnStack(shown.get()));
}

// With no event awaited there is nothing for the player to reconnect for, so the loss just ends
// the session wait and leaves both the indicator and the panel hidden.
TEST_F(ConnectionOverlay, ALostConnectionWhileOnlyASessionLoadIsAwaitedShowsNothing) {
    Game().ShowConnectionScene(false, true);
    EXPECT_TRUE(Overlay().IsWaitingForSessionLoad());
    Game().OnConnectionLost();
    EXPECT_FALSE(Overlay().GetConnectingIndicator()->IsVisible());
    EXPECT_FALSE(Overlay().GetPanel()->IsVisible());
    EXPECT_FALSE(Overlay().IsWaitingForSessionLoad());

    // A second request adds the event wait only.
    Game().ShowConnectionScene(true, true);
    // Both flags were given, yet the session wait that the loss ended must not start again.
    EXPECT_TRUE(Overlay().IsWaitingForEvent());
    EXPECT_FALSE(Overlay().IsWaitingForSessionLoad());
}

TEST_F(ConnectionOverlay, WithoutTheReconnectButtonGoToMenuSitsInTheMiddle) {
    // The setting is changed before the overlay is shown. Only the horizontal centres are compared
    // below, so the button's height in the panel is left open.
    Game().GetReconnectSettings().showReconnectButton = false;
    Game().ShowConnectionScene(true, false);
    Game().OnConnectionLost();
    EXPECT_FALSE(Overlay().GetReconnectButton()->IsVisible());
    QOR::Area* menu = Overlay().GetMenuButton();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_NEAR(menu->GetWorldPosOfCenter2().x, Overlay().GetPanel()->GetWorldPosOfCenter2().x, 0.5f);
}

TEST_F(ConnectionOverlay, HidingKeepsAnOverlayWaitingForAnEventOnlyWhenAsked) {
    struct Row {
        bool keep;
        bool kept;
    };
    // Both rows start with an overlay waiting for an event, so the flag alone decides whether it
    // stays. The game's pointer and the scene stack must agree on the result.
    for (const Row& row : {Row{true, true}, Row{false, false}}) {
        Game().ShowConnectionScene(true, false);
        Ptr<QOR::ReconnectScene> shown(&Overlay());
        Game().HideConnectionScene(row.keep);
        EXPECT_EQ(Game().GetConnectionScene() != nullptr, row.kept) << row.keep;
        EXPECT_EQ(OnStack(shown.get()), row.kept) << row.keep;
        Tick();
        // Removes the overlay that the first row kept, so that the second starts without one. In
        // the second row nothing is shown any more, and hiding again must do no harm.
        Game().HideConnectionScene(false);
        Tick();
    }
}

TEST_F(ConnectionOverlay, TheCrashReportSceneNeedsTheConfiguredUploader) {
    const std::vector<Brask::String> files = {"ram://iwtrace.txt"};
    // Keeps the fixture's configuration alive while the test swaps in its own, so that it can be
    // put back at the end.
    Brask::Ptr<Brask::Config> previous(Game().GetConfig());
    Game().SetConfig(Brask::Config::LoadFromYamlString("version: 1"));
    // The uploader is made from whatever configuration is set at this moment, so each part sets
    // the configuration first, then creates the uploader, then asks for the scene. Without the
    // section there is no uploader, and the request for the scene does nothing.
    Game().CreateCrashReportUploader();
    Game().ShowCrashReportScene(files);
    EXPECT_FALSE(Game().GetCrashReportUploader());
    EXPECT_FALSE(game->GetSceneByHash(QOR::CrashReportScene::CLASS_NAME)) << "no \"crashReport\": no scene";

    Game().SetConfig(Brask::Config::LoadFromYamlString("crashReport: {url: \"https://example.org/report\", gameID: \"7\"}"));
    Game().CreateCrashReportUploader();
    ASSERT_TRUE(Game().GetCrashReportUploader());
    EXPECT_EQ(Game().GetCrashReportUploader()->url, "https://example.org/report");
    // The id is quoted in the YAML and compared as text, not as a number.
    EXPECT_EQ(Game().GetCrashReportUploader()->gameID, "7");
    Game().ShowCrashReportScene(files);
    EXPECT_TRUE(game->GetSceneByHash(QOR::CrashReportScene::CLASS_NAME));
    Game().SetConfig(previous);
}

} // namespace
