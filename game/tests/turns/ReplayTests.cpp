// How fast the opponents' moves are replayed, with or without texts and
// sounds, and when the replay waits for a tap; spectating; overlays.
#include "QORComponent.h"
#include "SessionWorld.h"
#include "VURNGameSessionStates.h"
#include "VURNTutorial.h"

using TurnsTest::SessionWorld;
using VURN::GameSession;
using VURN::Profile;

namespace {

// Adds nothing to the fixture but a suite name. The tests here run on the fixture's session
// without seats, because none of them calls AddSeats.
class ReplayTest : public SessionWorld {};

// One session is reconfigured for each row while the four profile settings stay fixed, so the
// row's game type, online flag and speed alone decide which setting applies. The three online rows
// share "on_tap" and still expect 30000, 15000 and 60000, so the delay depends on the session
// speed as well as on the setting.
TEST_F(ReplayTest, AnswersFollowTheProfilesSettingForTheKindOfGame) {
    struct Case {
        const char* what;
        int gameType;
        bool online;
        int speed;
        bool tutorial;
        int delay;
        // The expected answers, in the order in which the loop asserts them. pauseAfterEach is
        // true for pass-and-play alone, although the online rows also resume on a tap.
        bool texts, sounds, tapResumes, pauseAfterEach;
    };
    // The profile: computer games "instant", asynchronous "on_tap", live
    // "on_tap", pass-and-play "on_tap".
    profile->turnReplaySpeedAI = Profile::TRS_INSTANT;
    profile->turnReplaySpeedAsync = Profile::TRS_ON_TAP;
    profile->turnReplaySpeedLive = Profile::TRS_ON_TAP;
    profile->turnReplaySpeedHotseat = Profile::TRS_ON_TAP;
    const Case cases[] = {
        {"tutorial", GameSession::GTTutorial, false, 8, true, 1000, false, true, false, false},
        {"computer", GameSession::GTSinglePlayer, false, 8, false, 0, false, false, false, false},
        {"live relaxed", GameSession::GTMultiPlayer, true, GameSession::SPEED_LIVE_RELAXED, false, 30000, true, true,
         true, false},
        {"live blitz", GameSession::GTMultiPlayer, true, GameSession::SPEED_LIVE_BLITZ, false, 15000, true, true, true,
         false},
        {"async", GameSession::GTMultiPlayer, true, GameSession::SPEED_ASYNC_STANDARD, false, 60000, true, true, true,
         false},
        {"pass-and-play", GameSession::GTHotSeat, false, 8, false, 60000, true, true, true, true},
    };
    for (const Case& c : cases) {
        // The session was started from this same config object and is not restarted between rows,
        // so a row takes effect only because the session reads the config at the time of each
        // question.
        config->gameType = c.gameType;
        config->isTutorial = c.tutorial;
        // A tutorial game replays as its tutorial runs.
        session->SetTutorial(c.tutorial ? new VURN::Tutorial(nullptr, session.get()) : nullptr);
        session->SetOnline(c.online);
        session->SetSpeed((GameSession::Speed)c.speed);
        EXPECT_EQ(session->GetDelayBetweenOpponentsActions(), c.delay) << c.what;
        EXPECT_EQ(session->ShowTextsForOpponentsActions(), c.texts) << c.what;
        EXPECT_EQ(session->PlaySoundsInOpponentsTurn(), c.sounds) << c.what;
        EXPECT_EQ(session->ResumeTurnReplayOnTap(), c.tapResumes) << c.what;
        EXPECT_EQ(session->PauseReplayAfterEachEvent(), c.pauseAfterEach) << c.what;
    }
}

TEST_F(ReplayTest, DelaysOfEachSettingAndTheDefaultFast) {
    // Pairs of a setting's stored number and the delay expected for it. The delays do not rise
    // with the numbers: 2 gives 2500 but 3 gives 2000, so the order of the settings cannot be used
    // to compare their speed.
    const std::pair<int, int> delays[] = {{0, 0}, {1, 1000}, {2, 2500}, {3, 2000}, {7, 1000}};
    config->gameType = GameSession::GTSinglePlayer;
    for (auto [setting, delay] : delays) {
        profile->turnReplaySpeedAI = (Profile::TurnReplaySpeed)setting;
        EXPECT_EQ(session->GetDelayBetweenOpponentsActions(), delay) << setting;
    }
    // A newly built profile is asked here, so that nothing a test or the fixture has set can hide
    // the default.
    EXPECT_EQ(Profile().turnReplaySpeedLive, Profile::TRS_FAST);
}

TEST_F(ReplayTest, ClosingThePauseMenuRestartsTheReplaysWait) {
    config->gameType = GameSession::GTSinglePlayer;
    profile->turnReplaySpeedAI = Profile::TRS_MEDIUM;
    // The test keeps its own pointer of the concrete type, because the session receives the state
    // as a plain QOR::State and the timer is read back below.
    Brask::Ptr<GameSession::PoliticsAndActions> state(new GameSession::PoliticsAndActions(nullptr));
    session->SetCurrentState(Brask::Ptr<QOR::State>(state.get()));
    // A replay pause that is partly over: 300 differs from the full 2500, so the assertion can
    // tell a restarted wait from one that merely went on.
    state->eventBlock = true;
    state->eventBlockTimer = 300;
    session->OnPauseMenuClosed();
    EXPECT_EQ(state->eventBlockTimer, 2500.0f);
    // "On tap" offline waits for the tap, not for time.
    profile->turnReplaySpeedAI = Profile::TRS_ON_TAP;
    // A marker that no delay produces. Finding it unchanged shows that closing the menu did not
    // write the timer at all.
    state->eventBlockTimer = -999;
    session->OnPauseMenuClosed();
    EXPECT_EQ(state->eventBlockTimer, -999.0f);
}

// Instant and fast replays keep highlighting on even while paused and loading. The slower settings
// lose it as soon as either holds: medium with a pause and no loading is off, and "on tap" without
// a pause is off during a replay but on once loading has ended.
TEST_F(ReplayTest, HighlightingWaitsForASlowReplaysPauseAndLoading) {
    struct Case {
        int setting;
        bool replayPaused;
        int loading;
        bool highlighted;
    };
    const Case cases[] = {
        {Profile::TRS_INSTANT, true, QOR::EventSession::LOADING_REPLAY, true},
        {Profile::TRS_FAST, true, QOR::EventSession::LOADING_ANIMATED, true},
        {Profile::TRS_MEDIUM, false, QOR::EventSession::LOADING_NONE, true},
        {Profile::TRS_MEDIUM, true, QOR::EventSession::LOADING_NONE, false},
        {Profile::TRS_MEDIUM_INFO, false, QOR::EventSession::LOADING_ANIMATED, false},
        {Profile::TRS_ON_TAP, false, QOR::EventSession::LOADING_REPLAY, false},
        {Profile::TRS_ON_TAP, false, QOR::EventSession::LOADING_NONE, true},
    };
    config->gameType = GameSession::GTSinglePlayer;
    Brask::Ptr<GameSession::PoliticsAndActions> state(new GameSession::PoliticsAndActions(nullptr));
    session->SetCurrentState(Brask::Ptr<QOR::State>(state.get()));
    for (const Case& c : cases) {
        profile->turnReplaySpeedAI = (Profile::TurnReplaySpeed)c.setting;
        // eventBlock is the flag by which the state says that the replay is holding between two
        // events.
        state->eventBlock = c.replayPaused;
        session->SetLoadingState(c.loading);
        EXPECT_EQ(session->GameElemHighlightingEnabled(), c.highlighted)
            << c.setting << " " << c.replayPaused << " " << c.loading;
    }
    session->SetLoadingState(QOR::EventSession::LOADING_NONE);
}

TEST_F(ReplayTest, EndingSpectateReplaysTheRestWithoutAnimation) {
    session->SetOnline(true);
    session->SetSpectate(true);
    session->SetSpectatePaused();
    EXPECT_TRUE(session->IsPaused());
    EXPECT_TRUE(session->IsSpectatePaused());
    // Starts from the animated state so that the change to LOADING_REPLAY made by EndSpectate can
    // be seen.
    session->SetLoadingState(QOR::EventSession::LOADING_ANIMATED);
    session->EndSpectate();
    EXPECT_FALSE(session->IsSpectate());
    EXPECT_FALSE(session->IsPaused());
    EXPECT_FALSE(session->IsSpectatePaused());
    EXPECT_EQ(session->GetLoadingState(), QOR::EventSession::LOADING_REPLAY);
    // Ending the spectating also counts every event of the session as seen by the user.
    EXPECT_EQ(session->GetUserEventsSeen(), session->GetEventsNum());
}

TEST_F(ReplayTest, OverlaysAreListedOnceOldestFirst) {
    Brask::Ptr<QOR::Component> dialog(new QOR::Component());
    Brask::Ptr<QOR::Component> zoom(new QOR::Component());
    session->AddHideable(dialog.get());
    session->AddHideable(zoom.get());
    // Adding the dialog again must neither grow the list nor move the entry: it stays at index 0,
    // ahead of the zoom.
    session->AddHideable(dialog.get());
    ASSERT_EQ(session->GetHideables().size(), 2u);
    EXPECT_EQ(session->GetHideables()[0].get(), dialog.get());
    // A single removal is enough even after two additions, which would fail if the list counted
    // them.
    session->RemoveHideable(dialog.get());
    ASSERT_EQ(session->GetHideables().size(), 1u);
    EXPECT_EQ(session->GetHideables()[0].get(), zoom.get());
}

} // namespace
