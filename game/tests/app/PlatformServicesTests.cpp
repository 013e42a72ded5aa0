// The running game and the phone's services of this desktop: the push
// callbacks registered while the game runs (an opened notification reaches
// the game's launch hook), the analytics front end handed to the game's
// facade, and no analytics at all until the player agrees.
#include "AppStartWorld.h"

#include "QORPopupScene.h"
#include "s3eCallbacks.h"
#include "s3eFirebase.h"
#include "s3eWebView.h"
#include "webview_support/RecordingWebView.h"

namespace {

using AppTest::AppStartWorld;

// Replaces the launch hook with one that copies the text into a std::string, so what was heard
// does not depend on the lifetime of the argument. The base hook is not called.
class LaunchHearingGame : public VURN::Game {
public:
    void OnLaunchThroughNotification(Brask::String metadata) override { heard.push_back(metadata.c_str()); }
    std::vector<std::string> heard;
};

class PlatformServices : public AppStartWorld {
protected:
    // Repeats the steps of MakeGame and StartGame because those create a plain game. The old game
    // is released before the new one is built, so the two never overlap. The returned reference is
    // valid only while `game` holds the object.
    LaunchHearingGame& StartHearingGame() {
        game = nullptr;
        LaunchHearingGame* hearing = new LaunchHearingGame();
        game = hearing;
        game->SetConfig(Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->SetRenderer(app->GetRenderer());
        game->init();
        return *hearing;
    }
};

TEST_F(PlatformServices, AnOpenedNotificationReachesTheGameWhileItRuns) {
    LaunchHearingGame& hearing = StartHearingGame();
    const std::string metadata = "{\"user_id\": 17, \"sessionID\": 42}";
    // Raising the notification does not yet call the game; the hook runs during the dispatch that
    // follows.
    s3eFirebaseNotifyLaunchThroughNotification(metadata.c_str(), int32(metadata.size()));
    // Delivered by the main loop's yield.
    s3eCallbacksDispatch();
    ASSERT_EQ(hearing.heard, std::vector<std::string>{metadata});
    EXPECT_TRUE(s3eCallbacksIsRegistered(S3E_MODULE_PUSH, S3E_FIREBASE_NOTIFICATION_LAUNCH, nullptr,
                                         QOR::FirebaseCallbacks::firebaseNotificationLaunch));
    // Destroys the game, so `hearing` dangles from here on and must not be read again.
    game = nullptr;
    for (s3eFirebaseCallback kind :
         {S3E_FIREBASE_TOKEN_CHANGED, S3E_FIREBASE_NOTIFICATION_RECEIVED, S3E_FIREBASE_NOTIFICATION_LAUNCH})
        EXPECT_FALSE(s3eCallbacksIsRegistered(S3E_MODULE_PUSH, kind, nullptr, nullptr)) << kind;
    // Raised with no game: dropped.
    s3eFirebaseNotifyLaunchThroughNotification(metadata.c_str(), int32(metadata.size()));
    // Nothing can be asserted on the destroyed game. The check is that this dispatch gets through
    // without calling into it.
    s3eCallbacksDispatch();
}

TEST_F(PlatformServices, WithoutConsentTenSecondsOfPlayLeaveNoAnalytics) {
    StartGame();
    ASSERT_NE(game->GetAnalyticsInterface(), nullptr);
    // The facade and the game share one interface, so the tool's queue also shows what facade
    // calls leave behind.
    EXPECT_EQ(game->GetAnalytics().GetInterface(), game->GetAnalyticsInterface());
    // 100 updates of 100 ms make 10,000 ms, the ten seconds in the test's name.
    for (int i = 0; i < 100; ++i) {
        game->update(100.0f);
        game->draw(false);
    }
    game->GetAnalytics().EnterMainMenu();
    EXPECT_FALSE(hostExists("ram/analytics"));
    EXPECT_TRUE(game->GetAnalyticsTool().GetQueue().empty());

    // Agreed: the session starts and the game's events are kept.
    game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
    // Consent is set as an option, and this update runs before the next event so that the session
    // can start first.
    game->update(16.0f);
    game->GetAnalytics().EnterMainMenu();
    // The queue was empty before consent, so all three entries come from the one update and the
    // one facade call after it.
    EXPECT_EQ(game->GetAnalyticsTool().GetQueue().size(), 3u);
    EXPECT_TRUE(hostExists("ram/analytics/events/3"));
}

TEST_F(PlatformServices, TheGameRunsTheWebViewServiceAndHoldsThePopupSceneFromStartUp) {
    webviewtest::RecordingWebView backEnd;
    // Stopping the service first makes the later check meaningful: a view can then exist only
    // because init() started the service again.
    s3eWebViewTerminate();
    ASSERT_EQ(s3eWebViewCreate(false), nullptr) << "a stopped service makes no views";
    // Built but not started, which is why there is no popup scene until init() runs.
    MakeGame();
    EXPECT_EQ(game->GetPopupScene(), nullptr);
    game->init();
    s3eWebView* view = s3eWebViewCreate(false);
    EXPECT_NE(view, nullptr) << "the game's start-up starts the service";
    if (view)
        s3eWebViewDestroy(view);
    ASSERT_NE(game->GetPopupScene(), nullptr);
    EXPECT_EQ(game->GetSceneId(game->GetPopupScene()), 0xFFFFFFFFu) << "held, not yet on the scene stack";
    game = nullptr;
    EXPECT_EQ(s3eWebViewCreate(false), nullptr) << "the game's end stops the service";
}

} // namespace
