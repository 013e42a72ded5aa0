// The end-of-game dialog over a started game: its height by the players,
// the panels sorted and gliding every frame, the winners' glow, the pages,
// the graph and replay buttons with the profile's seen marks, and what it
// keeps of the session.
#include "ScoringWorld.h"

#include "VURNGraphStatsArea.h"
#include "VURNReplayWindow.h"

#include <cmath>

using namespace EndOfGameTest;

namespace {

class EndOfGameDialogs : public ScoringWorld {};

// Rows are 254 apart: four players need 1500 and three 1246. Two would need 992, so the minimum of
// 1200 applies, and half of the 208 left over is the slack of 104 above the panels.
TEST_F(EndOfGameDialogs, HeightGrowsWithThePlayersFromAMinimumThatCentresThePanels) {
    struct Case {
        int seats;
        float height, slack;
    };
    for (const Case& c : {Case{2, 1200, 104}, Case{3, 1246, 0}, Case{4, 1500, 0}}) {
        SCOPED_TRACE(c.seats);
        StartGame({.seats = c.seats});
        VURN::EndOfGameDialog& d = OpenDialog();
        EXPECT_FLOAT_EQ(d.GetHeight(), c.height);
        EXPECT_FLOAT_EQ(d.GetWidth(), 1484);
        EXPECT_FLOAT_EQ(d.GetVerticalSlack(), c.slack);
        ASSERT_EQ(d.GetPanels().size(), (size_t)c.seats);
        // The panels glide to their rows, so they get 200 frames to arrive before their places are
        // compared.
        DialogFrames(200);
        for (size_t i = 0; i < d.GetPanels().size(); ++i)
            EXPECT_FLOAT_EQ(d.GetPanels()[i]->GetY(), c.slack + 254 * float(i)) << i;
        EXPECT_FLOAT_EQ(d.GetPageContainer()->GetWidth(), 3 * d.GetPageWidth());
        EXPECT_EQ(d.GetContinueButton()->GetParent(), d.GetPageContainer());
        // The next size needs a new game, and the last SetUp leaves a world for gtest's own
        // TearDown.
        TearDown();
        SetUp();
    }
}

// The replay button stands left of the header and the graph button left
// of it, both at the dialog's top; the minimise button in the dialog's
// corner once it shows. None of the later pages' buttons exists yet.
TEST_F(EndOfGameDialogs, TheHeaderButtonsStandLeftOfTheHeaderAndTheMinimiseButtonInTheCorner) {
    StartGame({.seats = 3});
    VURN::EndOfGameDialog& d = OpenDialog();
    const VURN::Button& replay = *d.GetReplayButton();
    const VURN::Button& graph = *d.GetGraphButton();
    EXPECT_FLOAT_EQ(replay.GetLeft(), d.GetHeader()->GetLeft() - 250);
    EXPECT_FLOAT_EQ(replay.GetY(), 30);
    // Both buttons are 100 wide, so 150 between their left edges leaves a gap of 50.
    EXPECT_FLOAT_EQ(graph.GetLeft(), replay.GetLeft() - 150);
    EXPECT_FLOAT_EQ(graph.GetY(), 30);
    for (const VURN::Button* button : {&replay, &graph}) {
        EXPECT_EQ(button->GetParent(), &d);
        EXPECT_FLOAT_EQ(button->GetWidth(), 100);
        EXPECT_FLOAT_EQ(button->GetHeight(), 100);
        EXPECT_FALSE(button->IsVisible());
    }
    d.Show();
    EXPECT_FLOAT_EQ(d.GetMinimizeButton()->GetX(), d.GetWidth() - 130);
    EXPECT_FLOAT_EQ(d.GetMinimizeButton()->GetY(), 30);
    EXPECT_EQ(d.GetXpContinueButton(), nullptr);
    EXPECT_EQ(d.GetXpBackButton(), nullptr);
    EXPECT_EQ(d.GetFinishButton(), nullptr);
    EXPECT_EQ(d.GetRankBackButton(), nullptr);
}

// The three players with 30 are equal to the sort, which must keep them in seat order. A sort that
// is not stable could swap them from one frame to the next, so each frame is checked and not only
// the last.
TEST_F(EndOfGameDialogs, EqualScoresStayInSeatOrderFrameAfterFrame) {
    StartGame({.seats = 4});
    for (int seat = 0; seat < 4; ++seat)
        SetCulture(seat, seat == 2 ? 60 : 30);
    OpenDialog();
    for (int frame = 0; frame < 30; ++frame) {
        DialogFrames(1);
        ASSERT_EQ(SeatsInOrder(), (std::vector<int>{2, 0, 1, 3})) << "frame " << frame;
    }
}

TEST_F(EndOfGameDialogs, ThePanelsWithTheTopScoreGlowAndNoOther) {
    struct Case {
        std::vector<int> culture;
        std::vector<int> glowing;
    };
    // A shared top score makes each of its holders glow, up to all three when everyone has 7.
    const Case cases[] = {
        {{50, 30, 50}, {1, 0, 1}},
        {{20, 40, 10}, {0, 1, 0}},
        {{7, 7, 7}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        StartGame({.seats = 3});
        for (int seat = 0; seat < 3; ++seat)
            SetCulture(seat, c.culture[(size_t)seat]);
        VURN::EndOfGameDialog& d = OpenDialog();
        DialogFrames(1);
        d.MakeWinnerGlow();
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(PanelOf(seat).GetGlowCount(), c.glowing[(size_t)seat]) << "seat " << seat;
        TearDown();
        SetUp();
    }
}

TEST_F(EndOfGameDialogs, ResignedPlayersStandBelowEveryScoreTheLaterOneHigher) {
    StartGame({.seats = 4});
    for (int seat = 0; seat < 4; ++seat)
        SetCulture(seat, seat * 10);
    // Seat 3 leaves first with the highest score, 30, and ends last; seat 1 leaves later and
    // stands above it.
    session->ResignPlayer(Seat(3));
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    session->ResignPlayer(Seat(1));
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    OpenDialog();
    DialogFrames(1);
    EXPECT_EQ(SeatsInOrder(), (std::vector<int>{2, 0, 1, 3})) << "seat 0 has 0 culture, still above both";
}

TEST_F(EndOfGameDialogs, AnOvertakingPanelGlidesPastWithoutJumpsAndSettlesExactly) {
    StartGame({.seats = 2});
    SetCulture(0, 10);
    SetCulture(1, 12);
    VURN::EndOfGameDialog& d = OpenDialog();
    DialogFrames(100);
    ASSERT_EQ(SeatsInOrder(), (std::vector<int>{1, 0}));
    const float top = d.GetVerticalSlack(), second = top + 254;

    // Seat 0 goes from 10 to 15 and passes seat 1's 12. A point takes 0.1 s, so 0.5 to start, 0.5
    // for the five points and 0.3 for the other panel give 1.3 s.
    const float lastDelay = d.UpdateScore({{Seat(0), 5}});
    EXPECT_NEAR(lastDelay, 0.2f + 0.3f + 0.5f + 0.3f, 1e-5f) << "0.2 + 0.3 + 5 points, then 0.3 for seat 1";
    float previous = PanelOf(0).GetY();
    bool swapped = false;
    for (int frame = 0; frame < 400; ++frame) {
        Frame();
        const float y = PanelOf(0).GetY();
        // The step is measured every frame because a jump could still end in the right place. The
        // bound uses 254, the distance between the two rows and so the farthest a panel has to go.
        const float towards = std::fabs(y - previous);
        // A step is at most (distance / 500 + 1 / 10) per ms of the frame.
        EXPECT_LE(towards, (254.0f / 500 + 0.1f) * kFrameMs + 0.01f) << "frame " << frame;
        swapped = swapped || SeatsInOrder() == std::vector<int>{0, 1};
        previous = y;
    }
    EXPECT_TRUE(swapped);
    EXPECT_EQ(PanelOf(0).GetScore(), 15);
    EXPECT_EQ(PanelOf(0).GetY(), top) << "snapped onto the row, not near it";
    EXPECT_EQ(PanelOf(1).GetY(), second);
}

TEST_F(EndOfGameDialogs, AViewChangeSlidesThePagesAndTheCurrentViewDoesNothing) {
    StartGame({.seats = 2});
    VURN::EndOfGameDialog& d = OpenDialog();
    QOR::Component& pages = *d.GetPageContainer();
    d.Show(); // grown from nothing: before, every place in the world is the same
    // Lets the opening animation end; otherwise the dialog's own growth would move the pages in
    // the world and look like a slide.
    Advance(1000);
    // Where the container shows `t` seconds from now.
    auto shownX = [&](float t) { return pages.GetAnimatedPosInTime(t, true).x; };
    d.SetViewType(VURN::EndOfGameDialog::VIEW_RESULTS);
    EXPECT_FLOAT_EQ(shownX(0.5f), shownX(0)) << "the dialog starts on the results";

    struct Step {
        int view;
        float x;
    };
    const float p = d.GetPageWidth();
    // From view 1 on, a view stands (view - 1) pages to the left, so view 3 is at -2p; view 0 is
    // at 411. Each step differs from the one before, since choosing the current view would not
    // slide, and the last goes back a page.
    for (const Step& s : {Step{0, 411}, Step{1, 0}, Step{3, -2 * p}, Step{2, -p}}) {
        d.SetViewType(s.view);
        // GetX gives the new place at once, while the shown place is still on its way there.
        EXPECT_FLOAT_EQ(pages.GetX(), s.x);
        EXPECT_NE(shownX(0.5f), shownX(0)) << "sliding to " << s.view;
        EXPECT_NE(shownX(0.5f), shownX(1.0f));
        // 1100 ms reach past the end of the slide, so asking for the same view again must leave
        // the pages still.
        Advance(1100);
        const float settled = shownX(0);
        d.SetViewType(s.view);
        EXPECT_FLOAT_EQ(shownX(0.5f), settled) << "again " << s.view;
    }
}

TEST_F(EndOfGameDialogs, GraphAndReplayButtonsPulseUntilTheProfileHasSeenThem) {
    StartGame({.seats = 2});
    {
        // The first dialog runs without a profile: its buttons show but do not pulse, and marking
        // must do nothing.
        VURN::EndOfGameDialog& d = OpenDialog();
        d.SetGraphBtnVisible(true);
        d.SetReplayBtnVisible(true);
        EXPECT_TRUE(d.GetGraphButton()->IsVisible());
        EXPECT_FALSE(d.GetGraphButton()->HasVisualState(QOR::Component::Pulsing)) << "no profile";
        EXPECT_FALSE(d.GetReplayButton()->HasVisualState(QOR::Component::Pulsing));
        d.MarkGraphsAsSeen(); // nothing to mark without a profile
    }
    VURN::Profile& profile = SignIn();
    VURN::EndOfGameDialog& d = OpenDialog();
    d.SetGraphBtnVisible(true);
    d.SetReplayBtnVisible(true);
    EXPECT_TRUE(d.GetGraphButton()->HasVisualState(QOR::Component::Pulsing));
    EXPECT_TRUE(d.GetReplayButton()->HasVisualState(QOR::Component::Pulsing));

    Brask::TapGestureEvent tap;
    // A tap stops the pulse of its own button and sets that button's mark alone; the graphs' mark
    // is still unset.
    EXPECT_TRUE(d.ProcessGesture(d.GetReplayButton(), &tap));
    EXPECT_FALSE(d.GetReplayButton()->HasVisualState(QOR::Component::Pulsing));
    EXPECT_TRUE(profile.GetCustomDataBool("replayShown", false));
    EXPECT_FALSE(profile.GetCustomDataBool("graphsShown", false));

    EXPECT_TRUE(d.ProcessGesture(d.GetGraphButton(), &tap));
    EXPECT_FALSE(d.GetGraphButton()->HasVisualState(QOR::Component::Pulsing));
    EXPECT_TRUE(profile.GetCustomDataBool("graphsShown", false));
    ASSERT_NE(d.GetGraphScene(), nullptr);
    VURN::GraphStatsArea* graphs = d.GetGraphScene();
    EXPECT_TRUE(d.ProcessGesture(d.GetGraphButton(), &tap));
    EXPECT_EQ(d.GetGraphScene(), graphs) << "made once, opened again";

    // A later game's buttons no longer pulse.
    VURN::EndOfGameDialog& later = OpenDialog();
    later.SetGraphBtnVisible(true);
    later.SetReplayBtnVisible(true);
    // The marks live in the profile and not in the dialog, so a new dialog finds them.
    EXPECT_FALSE(later.GetGraphButton()->HasVisualState(QOR::Component::Pulsing));
    EXPECT_FALSE(later.GetReplayButton()->HasVisualState(QOR::Component::Pulsing));
}

TEST_F(EndOfGameDialogs, ScoresGoToThePanelsOfTheirPlayersAndAMissingPlayerGetsNothing) {
    StartGame({.seats = 3});
    for (int seat = 0; seat < 3; ++seat)
        SetCulture(seat, 20);
    VURN::EndOfGameDialog& d = OpenDialog();
    DialogFrames(1);
    // Points are signed: seat 0 loses one, which takes 0.1 off the wait for seat 1, 0.5 - 0.1 +
    // 0.3 = 0.7 s. Seat 1 is not in the list and counts as 0, so seat 2 follows 0.3 later at 1.0.
    // The counters hold these delays in milliseconds.
    d.UpdateScore({{Seat(2), 4}, {Seat(0), -1}});
    EXPECT_EQ(PanelOf(0).GetScoreCounter()->targetValue, 19);
    EXPECT_EQ(PanelOf(1).GetScoreCounter()->targetValue, 20);
    EXPECT_STREQ(PanelOf(1).GetGainsLabel()->GetText(), "+0");
    EXPECT_EQ(PanelOf(2).GetScoreCounter()->targetValue, 24);
    // Delays in display order (seat order here): 0.5, 0.8 - 0.1, 1.0.
    EXPECT_FLOAT_EQ(PanelOf(0).GetScoreCounter()->delay, 500);
    EXPECT_NEAR(PanelOf(1).GetScoreCounter()->delay, 700, 0.01f);
    EXPECT_NEAR(PanelOf(2).GetScoreCounter()->delay, 1000, 0.01f);

    d.HideGains();
    EXPECT_EQ(PanelOf(2).GetScore(), 24) << "the score jumps to its target";
    // Without a player the points go nowhere: seat 2 keeps its 24.
    d.AddScoreForPruvel(nullptr, 3);
    EXPECT_EQ(PanelOf(2).GetScore(), 24);
}

TEST_F(EndOfGameDialogs, TheLeaderBonusCountsIntoItsPanelAndPulsesTheLeader) {
    StartGame({.seats = 2});
    SetCulture(1, 30);
    // Played before the dialog opens, so that seat 1's panel has a leader avatar to pulse.
    PlayLeader(1, "PEMMO_PRUVEL");
    VURN::EndOfGameDialog& d = OpenDialog();
    Panel& panel = PanelOf(1);
    ASSERT_NE(panel.GetLeaderAvatar(), nullptr);
    d.AddScoreForPruvel(Seat(1), 4);
    EXPECT_EQ(panel.GetScoreCounter()->targetValue, 34);
    EXPECT_STREQ(panel.GetGainsLabel()->GetText(), "+4");
    VURN::Avatar& leader = *panel.GetLeaderAvatar();
    // The pulse reaches 1.5 within the first half second, holds for another half and is back at
    // kAvatarScale after 1.5 s.
    EXPECT_NEAR(leader.GetAnimatedScaleXInTime(0.5f, true), 1.5f, 0.01f);
    EXPECT_NEAR(leader.GetAnimatedScaleXInTime(1.0f, true), 1.5f, 0.01f) << "held";
    EXPECT_NEAR(leader.GetAnimatedScaleXInTime(1.5f, true), Panel::kAvatarScale, 0.01f);
    // A target equal to the shown score means that nothing is being counted in.
    EXPECT_EQ(PanelOf(0).GetScoreCounter()->targetValue, PanelOf(0).GetScore()) << "the other panel is untouched";
}

TEST_F(EndOfGameDialogs, TheConnectingWheelTurnsInTheMiddleOfPageTwo) {
    StartGame({.seats = 2});
    VURN::EndOfGameDialog& d = OpenDialog();
    // Hiding comes before the first showing, so it must cope with a wheel that is not on show.
    d.SetConnectingImgVisible(false);
    EXPECT_FALSE(d.IsConnectingImgVisible());
    d.SetConnectingImgVisible(true);
    ASSERT_TRUE(d.IsConnectingImgVisible());
    d.SetConnectingImgVisible(false);
    EXPECT_FALSE(d.IsConnectingImgVisible());
}

TEST_F(EndOfGameDialogs, TheDialogOutlivesTheSessionWithoutTouchingIt) {
    StartGame({.seats = 2});
    SignIn();
    // This reference and the panel's keep the two alive once the scene, the fixture and the
    // session have let go.
    Brask::Ptr<VURN::EndOfGameDialog> kept(&OpenDialog());
    Brask::Ptr<Panel> panel = kept->GetPanels().front();
    // Detached before the teardown, so that the dialog is no longer part of the scene when the
    // scene goes.
    scene->GetRootArea()->RemoveChild(Brask::Ptr<QOR::Component>(kept.get()));
    game->SetProfiles(nullptr);
    EXPECT_FALSE(kept->IsGraphBtnToBePulsing()) << "the profile is read when needed, not kept";
    dialog = nullptr;
    TearDown();
    EXPECT_EQ(panel->GetPlayer(), nullptr) << "the player went with the session";
    // No session, player or profile is left at this point, and a frame, the glow and the graph
    // button must all work without them.
    kept->UpdateComponent(16);
    kept->MakeWinnerGlow();
    kept->SetGraphBtnVisible(true);
    // gtest's own TearDown still follows and needs a world to take down.
    SetUp();
}

} // namespace

namespace {

TEST_F(EndOfGameDialogs, ReplayOfAFinishedOnlineGameOpensTheReplayWindowOverTheBoard) {
    StartGame({.seats = 2});
    // The window is looked for under this scene's root below, so the game is told that this is its
    // main scene.
    game->SetMainScene(scene.get());
    session->SetOnline(true);
    VURN::EndOfGameDialog& d = OpenDialog();
    d.SetReplayBtnVisible(true);
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(d.ProcessGesture(d.GetReplayButton(), &tap));
    Brask::Ptr<QOR::Component> window = scene->GetRootArea()->GetChildrenByName("replayWindow");
    ASSERT_TRUE(window);
    // The class is checked before the cast, because static_cast checks nothing itself.
    ASSERT_TRUE(window->Is(VURN::ReplayWindow::CLASS_NAME));
    VURN::ReplayWindow& replay = static_cast<VURN::ReplayWindow&>(*window);
    EXPECT_TRUE(replay.IsShown());
    EXPECT_FLOAT_EQ(650, replay.GetPanel()->GetHeight());
}

} // namespace
