// A whole game of two computer opponents, once with the players overview
// open, the ratings strip and its details refreshed and the thinking icons
// shown after every event, once with the overview closed, the strip
// switched off and the icons idle: the same seed plays the same events and
// statistics either way, so nothing the board shows feeds back into the
// rules.
#include "RecordedGames.h"
#include "WholeGameWorld.h"

#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayer.h"
#include "VURNPlayersOverview.h"

namespace {

using VURN::HeadlessMatch;
using WholeGameTest::Account;

class HeadlessOverview : public WholeGameTest::WholeGameWorld {};

struct Watch {
    bool on;
    int events = 0;
    int overviewRefreshes = 0;
    bool iconSeen = false;
    bool detailsSeen = false;

    void operator()(VURN::GameSession& session, int) {
        ++events;
        Brask::Ptr<VURN::GameScene> scene = session.GetVURNGameScene();
        VURN::NationRatingsArea* strip = scene ? scene->GetNationRatingsArea() : nullptr;
        if (!scene || !strip || !scene->GetPlayersOverview())
            return;
        if (!on) {
            strip->SetEnabled(false);
            strip->SetVisible(false);
            if (scene->IsPlayersOverviewShown())
                scene->ShowOrHidePlayerOverviews();
            scene->HideRatingDetails();
            scene->HandleAIIcons(false);
            return;
        }
        if (!scene->IsPlayersOverviewShown())
            scene->ShowOrHidePlayerOverviews();
        scene->UpdatePlayerOverviews();
        ++overviewRefreshes;
        static const char kKinds[] = {'c', 'f', 'r', 's', 'x', 'h'};
        scene->ShowRatingDetails(kKinds[events % 6]);
        detailsSeen |= scene->IsRatingDetailsShown();
        scene->HandleAIIcons(true);
        for (int i = 0; i < session.GetPlayersCount(); ++i) {
            VURN::Player* seat = session.GetVURNPlayer(i);
            scene->ShowAIProgress(seat, float(events % 5) / 4.0f);
            iconSeen |= scene->GetAIIcon(seat) != nullptr;
        }
    }
};

HeadlessMatch::Result PlayWatched(HeadlessMatch::Options options, Watch& watch) {
    options.onEventApplied = [&watch](VURN::GameSession& session, int n) { watch(session, n); };
    return HeadlessMatch(options).Play();
}

TEST_F(HeadlessOverview, TheBoardsOverviewOnOrOffPlaysTheSameGame) {
    Watch on{true}, off{false};
    const HeadlessMatch::Result shown = PlayWatched(Game(2, 0, 4242), on);
    ASSERT_TRUE(shown.IsClean()) << Account(shown);
    const HeadlessMatch::Result hidden = PlayWatched(Game(2, 0, 4242), off);
    ASSERT_TRUE(hidden.IsClean()) << Account(hidden);

    EXPECT_GT(on.overviewRefreshes, 100) << "the overview was refreshed all game long";
    EXPECT_TRUE(on.iconSeen) << "the opponents' thinking icons were made";
    EXPECT_TRUE(on.detailsSeen);
    EXPECT_EQ(shown.eventsApplied, hidden.eventsApplied);
    EXPECT_EQ(shown.rounds, hidden.rounds);
    ASSERT_FALSE(shown.statsLog.empty());
    EXPECT_TRUE(shown.statsLog == hidden.statsLog)
        << WholeGameTest::FirstDifferentLine(shown.statsLog, hidden.statsLog);
    EXPECT_TRUE(WholeGameTest::WithoutWallClock(shown.eventLog) == WholeGameTest::WithoutWallClock(hidden.eventLog));
}

} // namespace
