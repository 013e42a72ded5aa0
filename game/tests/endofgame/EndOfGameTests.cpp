// The end of a game: the final events, the places by culture (shared by
// equal culture, resigned players after everyone else), the finalize
// message, the titles and the way out of the game.
#include "EndOfGameWorld.h"
#include "BraskOptions.h"
#include "QORAnalytics.h"
#include "QORAnalyticsTool.h"
#include "VURNFinalizeGameSessionMessage.h"
#include "VURNGameSessionRankedData.h"
#include "VURNMenuScene1.h"
#include "VURNPlayer.h"
#include "QOROnlineSessionDescription.h"
#include "VURNShowInfoDialogState.h"
#include "s3eKeyboard.h"

#include <cmath>

using namespace EndOfGameTest;

namespace {

// Adds nothing to the base; the separate name groups these tests. Several tests call the inherited
// TearDown and SetUp by hand at the end of each loop pass, so that every case gets a fresh world
// and the framework's own TearDown still finds one standing after the last pass.
class EndOfGameResults : public EndOfGameWorld {};

// A tie uses up the places behind it: with 150, 120, 150 seats 0 and 2 are both first and seat 1
// is third, not second. Tied players get one shared log line between them instead of a line each
// with their name.
TEST_F(EndOfGameResults, EqualCultureSharesThePlaceOfItsFirstMember) {
    struct Case {
        const char* name;
        std::vector<int> culture;
        std::vector<std::string> lines;
        // In each expected row the first number is the seat, the second its place, the third how
        // many others share that place and the last its culture. Rows run by place, and tied seats
        // keep their seat order: 0, 2, 1 for the first case.
        std::vector<Order> orders;
    };
    const Case cases[] = {
        {"two tied first",
         {150, 120, 150},
         {"log-player-result-shared 1 150", "log-player-result P1 3 120"},
         {{0, 1, 1, 0, 150}, {2, 1, 1, 0, 150}, {1, 3, 0, 0, 120}}},
        {"three tied", {90, 90, 90}, {"log-player-result-shared 1 90"}, {{0, 1, 2, 0, 90}, {1, 1, 2, 0, 90}, {2, 1, 2, 0, 90}}},
        {"no tie",
         {10, 30, 20},
         {"log-player-result P1 1 30", "log-player-result P2 2 20", "log-player-result P0 3 10"},
         {{1, 1, 0, 0, 30}, {2, 2, 0, 0, 20}, {0, 3, 0, 0, 10}}},
        {"tied last", {50, 40, 40}, {"log-player-result P0 1 50", "log-player-result-shared 2 40"},
         {{0, 1, 0, 0, 50}, {1, 2, 1, 0, 40}, {2, 2, 1, 0, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame({.seats = 3});
        for (int seat = 0; seat < 3; ++seat)
            SetCulture(seat, c.culture[(size_t)seat]);
        ASSERT_NE(EnterEnd(), nullptr);
        ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
        std::vector<std::string> lines = LinesWith("log-player-result");
        // The sizes must match before the loop, which indexes c.lines with the positions of the
        // logged lines.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(HasWords(lines[i], c.lines[i])) << lines[i] << " / " << c.lines[i];
        EXPECT_EQ(Orders(), c.orders);
        // Done by hand in this order, as the next pass starts a new game. A failed ASSERT returns
        // from the test before this point, which leaves the clean-up to the framework.
        TearDown();
        SetUp();
    }
}

// The seats get 10, 20, 30 and 40, so a ranking by culture alone would put the resigned P3 first.
// The test shows that resigning takes a player out of that ranking: both resigned seats come after
// P2 and P0 and are listed with a culture of 0.
TEST_F(EndOfGameResults, ResignedPlayersAreLoggedLatestFirstAndPlacedByTheirOrderOfResignation) {
    StartGame({.seats = 4});
    for (int seat = 0; seat < 4; ++seat)
        SetCulture(seat, 10 * (seat + 1));
    // Both players are fetched before anyone resigns, so the second pointer does not depend on
    // what Seat(3) returns once a seat has left the game.
    Brask::Ptr<VURN::Player> first(Seat(1));
    Brask::Ptr<VURN::Player> second(Seat(3));
    session->ResignPlayer(first.get());
    // The first resignation has to be worked off before the age changes. The two players then
    // resign in different ages, which is what tells their final ages apart below.
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    session->SetCurrentAge(2);
    session->ResignPlayer(second.get());
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());

    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    std::vector<std::string> resigned = LinesWith("log-player-result-resigned");
    ASSERT_EQ(resigned.size(), 2u);
    EXPECT_NE(resigned[0].find("P3"), std::string::npos) << "the latest resignation first";
    EXPECT_NE(resigned[1].find("P1"), std::string::npos);
    // Seats still playing: P2 (30) then P0 (10); then P3 and P1, each placed
    // at the two still playing plus its index in the order of resignation.
    // Every line names its seat by the seat's own index, resigned or not.
    EXPECT_EQ(Orders(), (std::vector<Order>{{2, 1, 0, 0, 30}, {0, 2, 0, 0, 10}, {3, 3, 0, 2, 0}, {1, 2, 0, 0, 0}}));

    Brask::Ptr<VURN::VURNFinalizeGameSessionMessage> message = end->CreateFinalizeMessage();
    // Keyed by login, so the comparison does not depend on the order of the stats in the message.
    std::map<std::string, std::pair<int, int>> scores;
    for (const Brask::Ptr<Brask::PlayerStat>& stat : message->GetPlayerStats()) {
        // The cast is unchecked: it relies on the finalize message holding VURNPlayerStat objects.
        const auto* own = static_cast<const VURN::VURNPlayerStat*>(stat.get());
        scores[own->login.c_str()] = {own->score, own->finalAge};
    }
    // Players still in report their culture and the current age, 2. The resigned ones report a
    // negative score in place of their 20 and 40, and the age in which they left: 0 for P1, 2 for
    // P3.
    EXPECT_EQ(scores, (std::map<std::string, std::pair<int, int>>{
                          {"P0", {10, 2}}, {"P2", {30, 2}}, {"P1", {-9, 0}}, {"P3", {-8, 2}}}));
}

// A replay shown move by move has a person watching but takes no taps
// while it loads: there the final events go on alone too.
TEST_F(EndOfGameResults, FinalEventsWaitForAPersonOnlyWhenSomeoneSitsAtTheTable) {
    enum Table { kHeadless, kPerson, kReplay };
    for (Table table : {kHeadless, kPerson, kReplay}) {
        SCOPED_TRACE(table == kHeadless ? "nobody at the table"
                     : table == kPerson ? "a person at the table"
                                        : "a replay shown move by move");
        // A headless table and a loading replay must behave alike, so one flag picks the
        // expectations for both.
        const bool unattended = table != kPerson;
        StartGame({.seats = 2});
        game->SetHeadless(table == kHeadless);
        PutFinalEvents({"IMPACT_OF_SCIENCE", "IMPACT_OF_STRENGTH"});
        EndOfGame* end = EnterEnd();
        if (table == kReplay)
            session->SetAnimLoading(true);
        // The loop below waits for exactly two events, so a different total has to stop the test
        // here.
        ASSERT_EQ(end->GetFinalEventsTotal(), 2) << "only the age III events stay";
        for (int shown = 1; shown <= 2; ++shown) {
            ASSERT_TRUE(RunToFinalEvent(shown));
            if (unattended) {
                // With nobody to tap, the step has already moved past the shown event, and what
                // remains is a delay of about kUnattendedEventMs. The tolerance leaves room for
                // time already run off that delay.
                EXPECT_EQ(end->GetStep(), EndOfGame::kAfterFinalEvent);
                EXPECT_NEAR(end->GetDelay(), EndOfGame::kUnattendedEventMs, 50);
                EXPECT_FALSE(end->IsInteractive());
            } else {
                // Ten seconds without a tap must change nothing: the step may leave
                // kFinalEventShown only through the continue button.
                Advance(10000);
                EXPECT_EQ(end->GetStep(), EndOfGame::kFinalEventShown) << "it waits for the tap";
                EXPECT_TRUE(end->IsInteractive());
                Tap(end->GetDialog()->GetContinueButton());
                EXPECT_EQ(end->GetStep(), EndOfGame::kAfterFinalEvent);
            }
        }
        if (table == kReplay)
            session->SetIsLoading(false);
        ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults, 20000));
        // Showing the events takes them off the board's current events but keeps them in the
        // session's own list, hence 2 there and 0 here.
        EXPECT_EQ(session->GetFinalEvents().size(), 2u);
        EXPECT_EQ(scene->GetEventBoard()->GetCurrentEvents()->GetCardsCount(), 0);
        TearDown();
        SetUp();
    }
}

// Escape on the final events does what the dialog's minimise button does;
// the dialog stays the board's current one, and the info line, which says
// so, brings it back with a tap.
TEST_F(EndOfGameResults, EscapeOnTheFinalEventsMinimisesAndTheInfoLineBringsThemBack) {
    // Gives the hint a known text before the game starts, so the label can be compared with it
    // below.
    texts->SetText("hint-back-to-end-of-game", "Back to the end");
    StartGame({.seats = 2});
    game->SetHeadless(false);
    PutFinalEvents({"IMPACT_OF_SCIENCE"});
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToFinalEvent(1));
    // Lets the dialog finish coming in, so that Escape meets it fully shown.
    Advance(2000);
    VURN::EndOfGameDialog* dialog = end->GetDialog();
    ASSERT_TRUE(dialog->IsShown());
    // One key stroke is two events, pressed and then released; both are sent, so a reaction to
    // either one would show.
    for (int pressed : {1, 0}) {
        s3eKeyboardEvent key{s3eKeyEsc, pressed};
        game->HandleKeyboardEvent(&key);
    }
    Advance(1000);
    EXPECT_FALSE(dialog->IsShown());
    // Escape must be used up by the dialog and not open the pause menu as well.
    EXPECT_FALSE(scene->GetPauseScene()->IsPauseMenuShown());
    EXPECT_EQ(scene->GetDialogForCurrentUnresolvedAction().get(), dialog) << "still the board's dialog";
    QOR::BMLabel* line = scene->GetInfoLabel();
    EXPECT_STREQ(line->GetText(), "Back to the end");
    // ProcessGesture is handed the label directly, which skips finding the target under the
    // finger. This check stands in for that part: the label itself has to accept a tap.
    ASSERT_TRUE(line->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0)) << "a person can tap it";
    Brask::TapGestureEvent tap;
    scene->ProcessGesture(line, &tap);
    Advance(1000);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_STREQ(line->GetText(), "");
    // The dialog that came back must still work: its button moves the end of the game on as if it
    // had not been minimised.
    Tap(dialog->GetContinueButton());
    EXPECT_EQ(end->GetStep(), EndOfGame::kAfterFinalEvent);
}

// The final event turns face up inside its slide into the dialog: it leaves
// the deck showing its back, turns about its upright axis on the way and
// comes to rest face up, flat, in its own proportions.
TEST_F(EndOfGameResults, TheFinalEventTurnsFaceUpDuringItsSlide) {
    StartGame({.seats = 2});
    game->SetHeadless(false);
    PutFinalEvents({"IMPACT_OF_SCIENCE"});
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToFinalEvent(1));
    VURN::MilitaryCard* card = end->GetFinalEventCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsAnimating()) << "it is still sliding in";
    // The two facings differ on purpose during the slide: GetFacing already gives the side the
    // card will end on, while GetDisplayedFacing gives the side seen now.
    EXPECT_EQ(card->GetFacing(), QOR::Card::FACE_UP);
    EXPECT_EQ(card->GetDisplayedFacing(), QOR::Card::FACE_DOWN) << "its back shows as it leaves the deck";
    float widest = 0, mostTurned = 0;
    // Samples every frame for 1500 ms, reading before Frame so that the first position counts too.
    for (float done = 0; done < 1500; done += kFrameMs) {
        // The sine of the angle is 0 when the card lies flat and 1 when it stands edge on, so a
        // peak above 0.9 means it was turned to within about 26 degrees of edge on.
        mostTurned = std::max(mostTurned, std::abs(std::sin(card->animValues.Get(QOR::Component::ANGLEY))));
        widest = std::max(widest, card->animValues.Get(QOR::Component::SCALEX));
        Frame();
    }
    EXPECT_GT(mostTurned, 0.9f) << "turned about its upright axis on the way";
    EXPECT_FALSE(card->IsAnimating());
    EXPECT_EQ(card->GetDisplayedFacing(), QOR::Card::FACE_UP);
    // A cosine of 1 means a whole number of turns. A card left half a turn round would give -1,
    // although its sine is 0 as well.
    EXPECT_FLOAT_EQ(std::cos(card->animValues.Get(QOR::Component::ANGLEY)), 1) << "flat at rest";
    EXPECT_FLOAT_EQ(card->GetScaleX(), card->GetScaleY()) << "its own proportions at rest";
    EXPECT_FLOAT_EQ(card->GetScaledHeight(), 800);
    // The width may shrink and grow on the way but must not overshoot its resting scale; the small
    // margin is for float rounding.
    EXPECT_LE(widest, card->GetScaleX() + 1e-4f);
}

// Strictly below every other player of the session; left alone after the
// others resigned, nobody is above, and the feat is registered too.
TEST_F(EndOfGameResults, OnlyAStrictlyLastLocalPlayerIsLastBeforeScoring) {
    struct Case {
        std::vector<int> culture;
        bool feat;
        bool othersResign = false;
    };
    // 10 against 20 and 30 is strictly last; 10 against 10 is a tie and does not count; 40 is
    // above the others. In the last case seat 1 resigns, which leaves seat 0 with nobody to be
    // compared with.
    for (const Case& c : {Case{{10, 20, 30}, true}, Case{{10, 10, 30}, false}, Case{{40, 20, 30}, false},
                          Case{{10, 20}, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.culture[0] << (c.othersResign ? " alone" : ""));
        const int seats = (int)c.culture.size();
        StartGame({.seats = seats});
        for (int seat = 0; seat < seats; ++seat)
            SetCulture(seat, c.culture[(size_t)seat]);
        // Held by pointer because seat 1 may resign, and its feats are still read afterwards.
        Brask::Ptr<VURN::Player> other(Seat(1));
        if (c.othersResign) {
            session->ResignPlayer(other.get());
            // The resignation ends the game by itself here, so EnterEnd must not be called for
            // this case.
            ASSERT_TRUE(RunUntil<EndOfGame>(10000)) << "the game ends with the last one left";
        } else {
            EnterEnd();
        }
        EXPECT_EQ(Seat(0)->HasFeat("lastBeforeScoring"), c.feat);
        // With 40, 20, 30 seat 1 is strictly last and still gets nothing: the feat is for the
        // local player, who sits at seat 0.
        EXPECT_FALSE(other->HasFeat("lastBeforeScoring"));
        TearDown();
        SetUp();
    }
}

TEST_F(EndOfGameResults, AnOfflineGameWithoutScenarioEndsInStepElevenAndLeavesOnContinue) {
    StartGame({.seats = 2});
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    EXPECT_EQ(end->GetDialog()->GetTitle(), "custom_game");
    EXPECT_TRUE(session->IsGameFinished());
    EXPECT_TRUE(end->IsInteractive());
    Advance(5000);
    EXPECT_EQ(end->GetStep(), EndOfGame::kOfflineResults) << "only a tap leaves";
    // The final scores stand alone: the gains under them have faded.
    for (const auto& panel : end->GetDialog()->GetPanels())
        EXPECT_EQ(panel->GetGainsLabel()->GetColor().a, 0) << panel->GetGainsLabel()->GetText();

    // Leaving is spread over several steps. The tap only records the request, so both players are
    // still there; MoveOn and one frame empty the session and set the pending scene; the frame
    // after that drops the session and brings up the main menu.
    Tap(end->GetDialog()->GetContinueButton());
    EXPECT_TRUE(end->IsMoveOnRequested());
    EXPECT_EQ(session->GetPlayersCount(), 2) << "nothing is torn down inside the tap";
    end->MoveOn();
    Frame();
    EXPECT_TRUE(end->HasLeftGame());
    EXPECT_EQ(session->GetPlayersCount(), 0);
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_MAIN_MENU);
    EXPECT_EQ(game->getGameSession().get(), session.get()) << "the session is dropped on the next frame";
    Frame();
    EXPECT_EQ(game->getGameSession(), nullptr);
    ASSERT_TRUE(game->getCurrentScene());
    EXPECT_TRUE(game->getCurrentScene()->Is(VURN::MenuScene1::CLASS_NAME));
}

// With the player's agreement the finished game's statistics log goes out
// once as the usage event "VLSTATS", with the session it belongs to.
TEST_F(EndOfGameResults, AFinishedGameSendsItsStatisticsLogAsOneUsageEvent) {
    // The options and the player's consent have to be in place before the game starts, as the
    // events checked here are sent only with that consent.
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
    QOR::Analytics usage(game->GetAnalyticsTool());
    game->GetAnalytics().SetInterface(&usage);
    // The game's analytics keeps a pointer to the local usage object. This guard is declared after
    // it and so is destroyed first, which clears the pointer in time, even when a failed ASSERT
    // leaves the test early.
    struct Unset {
        VURN::Analytics& analytics;
        ~Unset() { analytics.SetInterface(nullptr); }
    } unset{game->GetAnalytics()};
    StartGame({.seats = 2});
    SetCulture(0, 30);
    SetCulture(1, 12);
    EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    // Runs on past the results, so that a second copy of the event would be in the queue by the
    // time it is counted.
    Advance(2000);

    // These point into the tool's queue, so no frame may run between collecting them and reading
    // them.
    std::vector<const QOR::AnalyticsTool::QueueItem*> sent;
    for (const QOR::AnalyticsTool::QueueItem& item : game->GetAnalyticsTool().GetQueue())
        if (item.name == Brask::String("VLSTATS"))
            sent.push_back(&item);
    ASSERT_EQ(1u, sent.size());
    ASSERT_TRUE(sent[0]->params);
    const Brask::ConfigMapping& params = *sent[0]->params;
    // The event carries exactly two parameters, the session ID and the log.
    EXPECT_EQ(2u, params.GetNodes().size());
    EXPECT_EQ(params.GetValueAsString("sessionID", ""), Brask::String::Format("%d", int(session->GetSessionId())));
    // Comparing with the log alone would also pass if both were empty; the two searches below make
    // sure it holds the start and the final order.
    const Brask::String log = session->GetStats()->GetAsStr();
    EXPECT_EQ(params.GetValueAsString("stats", ""), log);
    EXPECT_NE(std::string::npos, std::string(log.c_str()).find(" START 300 2 ")) << "the whole log, from its start";
    EXPECT_NE(std::string::npos, std::string(log.c_str()).find(" EOG_ORDER 1 0 0 ")) << "to the final order";

    // The end of the game itself is tagged once, with the places.
    std::vector<const QOR::AnalyticsTool::QueueItem*> ends;
    for (const QOR::AnalyticsTool::QueueItem& item : game->GetAnalyticsTool().GetQueue())
        if (item.name == Brask::String("EG"))
            ends.push_back(&item);
    ASSERT_EQ(1u, ends.size());
    ASSERT_TRUE(ends[0]->params);
    EXPECT_EQ(ends[0]->params->GetValueAsString("ID", ""), Brask::String::Format("%d", int(session->GetSessionId())));
    EXPECT_EQ(ends[0]->params->GetValueAsString("SCA1", ""), "30");
    EXPECT_EQ(ends[0]->params->GetValueAsString("SCA2", ""), "12");
}

// Challenges, watched games and every other type but pass-and-play,
// tutorial and campaign games have their statistics sent.
TEST_F(EndOfGameResults, StatisticsGoOutForEveryGameTypeButPassAndPlayTutorialAndCampaign) {
    struct Case {
        const char* name;
        int type;
        const char* scenario;
        bool watched;
        size_t events;
    };
    const Case cases[] = {
        {"single player", GameSession::GTSinglePlayer, "", false, 1},
        {"challenge", GameSession::GTSinglePlayer, "rome", false, 1},
        {"watched", GameSession::GTMultiPlayer, "", true, 1},
        {"multiplayer offline", GameSession::GTMultiPlayer, "", false, 1},
        {"unknown type", GameSession::GTUnknown, "", false, 1},
        {"pass and play", GameSession::GTHotSeat, "", false, 0},
        {"tutorial", GameSession::GTTutorial, "", false, 0},
        {"campaign", GameSession::GTCampaign, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
        QOR::Analytics usage(game->GetAnalyticsTool());
        game->GetAnalytics().SetInterface(&usage);
        StartGame({.seats = 2});
        // The type, scenario and watched flag are set on a game already started, but before
        // EnterEnd, so they are in place for all that happens at the end of the game.
        config->gameType = c.type;
        config->scenario = c.scenario;
        session->SetSpectate(c.watched);
        SetCulture(0, 30);
        EnterEnd();
        // A headless table ends every offline game at the offline results.
        ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
        // Needed above all by the cases that expect no event: one sent a little late would
        // otherwise be missed.
        Advance(2000);
        size_t sent = 0;
        // The comparison adds 1 for each matching item and 0 for the others.
        for (const QOR::AnalyticsTool::QueueItem& item : game->GetAnalyticsTool().GetQueue())
            sent += item.name == Brask::String("VLSTATS");
        EXPECT_EQ(sent, c.events);
        // Must come before the end of the pass, because usage lives only as long as the loop body.
        game->GetAnalytics().SetInterface(nullptr);
        TearDown();
        SetUp();
    }
}

// The end is entered but not run, so there are no results yet when the session end is counted.
// Without a winner the signed-in player is given a loss, not a win.
TEST_F(EndOfGameResults, AGameWithNobodyLeftHasNoWinner) {
    VURN::Profile& profile = SignIn();
    StartGame({.seats = 2});
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(end->GetResults().empty()) << "the places are not counted yet";
    end->OnPlayersSessionEnd();
    EXPECT_EQ(profile.GetGamesLost(), 1);
    EXPECT_EQ(profile.GetGamesWon(), 0);
}

TEST_F(EndOfGameResults, PassAndPlayWithReloadDeletesItsReloadFileSinglePlayerKeepsIt) {
    for (int type : {GameSession::GTHotSeat, GameSession::GTSinglePlayer}) {
        SCOPED_TRACE(type);
        const std::filesystem::path reload = root / "ram" / "saves" / "pap_reload.config";
        VURN::Profile& profile = SignIn();
        StartGame({.seats = 2});
        config->gameType = type;
        // Set for both types, so that the game type alone decides whether the file is deleted.
        config->hotseatType = 1;
        ASSERT_EQ(game->GetPapReloadConfigPath(), "ram://saves/pap_reload.config");
        SetCulture(0, 20);
        EndOfGame* end = EnterEnd();
        ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
        EXPECT_EQ(end->GetDialog()->GetTitle(), type == GameSession::GTHotSeat ? "pass_and_play" : "custom_game");
        // The win is already counted when the results are shown, before any tap.
        EXPECT_EQ(profile.GetGamesLost(), 0);
        EXPECT_EQ(profile.GetGamesWon(), 1);
        // Written just before the tap, so its disappearance can only come from leaving. The
        // temporary stream closes at the end of the statement, so the file is complete by then.
        std::ofstream(reload) << "reload";
        Tap(end->GetDialog()->GetContinueButton());
        EXPECT_EQ(std::filesystem::exists(reload), type != GameSession::GTHotSeat);
        TearDown();
        SetUp();
    }
}

// The result is the player's culture less that of the best opponent: 40 - 35 = 5, and 35 - 35 = 0
// for a tie, which is still recorded. Being behind gives a flat -1, not 20 - 35 = -15. Alone at
// the table it is 40 - (-1) = 41.
TEST_F(EndOfGameResults, AChallengeRecordsTheLeadOverTheBestOpponentAndLeavesForTheChallenges) {
    struct Case {
        std::vector<int> culture;
        int result, previous, recorded;
        bool othersResign = false;
    };
    // With no opponent left the best opponent's culture counts as -1.
    for (const Case& c : {Case{{40, 30, 35}, 5, 12, 5}, Case{{35, 35, 10}, 0, 12, 0}, Case{{20, 35, 10}, -1, -1, -99},
                          Case{{40, 30, 35}, 41, 12, 41, true}}) {
        SCOPED_TRACE(c.result);
        // Stays at -99 when the recorder is not called, as in the lost case; there the previous
        // best is -1 too, since nothing was asked for it.
        int recorded = -99;
        // The recorder takes the new result and returns the best one so far, here 12. It captures
        // a variable of this pass by reference, so it is reset below before the pass ends.
        EndOfGame::SetChallengeRecorder([&](int cardSet, const Brask::String& name, int result) {
            EXPECT_EQ(cardSet, GameSession::CS_EXPANSION);
            EXPECT_EQ(name, "rome");
            recorded = result;
            return 12;
        });
        StartGame({.seats = 3, .cardSet = GameSession::CS_EXPANSION});
        game->SetHeadless(false);
        config->scenario = "rome";
        // Continue becomes the game texts' finish, not the common table's.
        texts->SetText("finish_btn", "Done with the game");
        // The two tables get different texts, so the button's label shows which one was used.
        if (Brask::Ptr<Brask::StringManager> common = game->GetCommonTexts())
            common->SetText("finish_btn", "Done in common");
        for (int seat = 0; seat < 3; ++seat)
            SetCulture(seat, c.culture[(size_t)seat]);
        if (c.othersResign) {
            // Seat 2 goes first, so seat 1 still has its index when its turn comes.
            session->ResignPlayer(Seat(2));
            session->ResignPlayer(Seat(1));
            // The person at the table closes the resignation notices; the
            // game ends with the last one left.
            for (float done = 0; done < 10000 && !Current<EndOfGame>(); done += kFrameMs) {
                if (auto* notice = Current<GameSession::ShowInfoDialogState>())
                    notice->GetDialog()->FinishOwnerState();
                Frame();
            }
        }
        EndOfGame* end = c.othersResign ? Current<EndOfGame>() : EnterEnd();
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(RunToStep(EndOfGame::kChallengeResults));
        EXPECT_EQ(end->GetChallengeResult(), c.result);
        EXPECT_EQ(end->GetPreviousBest(), c.previous);
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_STREQ(end->GetDialog()->GetContinueButton()->GetLabel()->GetText(), "Done with the game");
        EndOfGame::SetChallengeRecorder(nullptr);

        Tap(end->GetDialog()->GetContinueButton());
        auto* shown = Current<GameSession::ShowInfoDialogState>();
        ASSERT_NE(shown, nullptr) << "the challenge result is shown first";
        shown->GetDialog()->FinishOwnerState();
        // Closing the result does not leave at once; the frames in between are allowed up to 500
        // ms.
        for (float done = 0; done < 500 && !end->HasLeftGame(); done += kFrameMs)
            Frame();
        EXPECT_TRUE(end->HasLeftGame());
        // The scene to return to follows the card set: this game was started with the expansion,
        // so it goes to the expansion's challenges.
        EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_CHALLENGES_EXP);
        TearDown();
        SetUp();
    }
}

TEST_F(EndOfGameResults, AHeadlessTwoSeatGameEndsAfterItsLastRoundWithTheOrderLast) {
    StartGame({.seats = 2, .agesToPlay = 1, .flags = "{extraRound: 0}"});
    // The last age's civil deck runs out: this round is the last.
    Brask::Ptr<VURN::Deck> deck(scene->GetCivilDeck(1));
    while (deck->GetCardsCount() > 0)
        deck->TakeTopCard();
    session->SetCurrentAge(1);
    // The scene and the session each hold the active civil deck, so both are given the empty one.
    scene->SetActCivilDeck(deck);
    session->SetActCivilDeck(deck);
    // Replenishing from the empty deck is what brings on the last round; the test then waits until
    // a player can act again.
    session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ReplenishCards(scene.get(), true)), true);
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    // Plays turn by turn until the end comes. Both loops are bounded, at 8 turns and 60 seconds a
    // turn, so a game that does not end fails the ASSERT below instead of hanging.
    for (int turn = 0; turn < 8 && !Current<EndOfGame>(); ++turn) {
        EndTurn();
        for (float ms = 0; ms < 60000 && !Current<EndOfGame>() && !Current<GameSession::PoliticsAndActions>();
             ms += kFrameMs)
            Frame();
    }
    ASSERT_NE(Current<EndOfGame>(), nullptr) << "the round after the last one ends the game";
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    EXPECT_TRUE(session->IsGameFinished());
    const auto& items = session->GetStats()->GetItems();
    // Also guards the loop: the size is unsigned, and taking 2 from a smaller one would wrap round
    // to a huge index.
    ASSERT_GE(items.size(), 2u);
    // The last two entries, one for each seat, must both be the order, so nothing is logged after
    // it.
    for (size_t i = items.size() - 2; i < items.size(); ++i)
        EXPECT_NE(std::string(items[i]->GetText().c_str()).find(" EOG_ORDER "), std::string::npos)
            << items[i]->GetText().c_str();
}

TEST_F(EndOfGameResults, OnlineTheResultGoesToTheServerAndTheFirstRankReplyIsShown) {
    StartGame({.seats = 2});
    game->SetHeadless(false);
    QOR::OnlineSessionDescription description;
    // The name carries markup so that the title check below can tell whether it was escaped.
    description.sessionName = "<b>Friday</b>";
    session->InitializeOnlineSession(description);
    session->SetOnline(true);
    // Matches the userID in the reply's defeat line, which ties that line to this opponent.
    Seat(1)->userId = 7;
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOnlineResults));
    // The result goes out when the scores appear, without waiting for the tap.
    EXPECT_EQ(end->GetFinalizeMessagesSent(), 1);
    Tap(end->GetDialog()->GetContinueButton());
    EXPECT_EQ(end->GetDialog()->GetViewType(), VURN::EndOfGameDialog::VIEW_EXPERIENCE);
    Advance(3000);
    EXPECT_EQ(end->GetStep(), EndOfGame::kWaitForRank) << "the reply may never come";
    EXPECT_TRUE(end->GetDialog()->IsConnectingImgVisible());

    EXPECT_EQ(end->GetDialog()->GetTitle(), "&lt;b&gt;Friday&lt;/b&gt;") << "the server's name, escaped";
    // The shown experience is the old value plus the score of each line: 40 + 10 + 5 = 55. The new
    // player info gives a rank but no xp of its own.
    Brask::Ptr<Brask::Config> reply = TurnFlowTest::Yaml(
        "{playerInfoOld: {xp: 40, rank: 2}, playerInfoNew: {rank: 3},"
        " criterions: [{name: finish, score: 10}, {name: defeat, score: 5, userID: 7, rank: 1}],"
        " xp_limits: {'2': 30, '3': 60, '4': 90}}");
    // The return value says whether the message was taken: false for a foreign message and for any
    // rank reply after the first, so the empty second one cannot replace the values already held.
    EXPECT_FALSE(end->ProcessNetMessage(Brask::NetMessageObject())) << "not a rank reply";
    EXPECT_TRUE(end->ProcessNetMessage(QOR::ServerUpdateUserRankResponseMessage(reply)));
    EXPECT_FALSE(end->ProcessNetMessage(QOR::ServerUpdateUserRankResponseMessage(TurnFlowTest::Yaml("{}"))))
        << "a second reply is ignored";
    ASSERT_TRUE(RunToStep(EndOfGame::kExperienceShown, 3000));
    EXPECT_FALSE(end->GetDialog()->IsConnectingImgVisible());
    EXPECT_EQ(end->GetDialog()->GetShownXp(), 55);
    ASSERT_EQ(end->GetDialog()->GetXpLines().size(), 2u);
    EXPECT_EQ(end->GetDialog()->GetXpLines()[1].score, 5);
    // Page 2's buttons come once its lines have counted.
    EXPECT_EQ(end->GetDialog()->GetXpContinueButton(), nullptr);
    for (int i = 0; i < 100 && !end->GetDialog()->AreXpButtonsMade(); ++i)
        Advance(100);
    ASSERT_TRUE(end->GetDialog()->AreXpButtonsMade());

    Tap(end->GetDialog()->GetXpContinueButton());
    EXPECT_EQ(end->GetStep(), EndOfGame::kRankShown);
    // The rank page counted to its end: 55 stays below rank 3's 60.
    for (int i = 0; i < 20 && !end->GetDialog()->AreRankButtonsMade(); ++i)
        end->GetDialog()->RunRankStep();
    EXPECT_EQ(end->GetDialog()->GetNextRank(), 3);
    EXPECT_EQ(end->GetDialog()->GetNextRankXp(), 60);
    Tap(end->GetDialog()->GetFinishButton());
    Frame();
    // An online game returns to the lobby, unlike the offline one, which goes to the main menu.
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_LOBBY);
}

TEST_F(EndOfGameResults, ALostConnectionWaitsForTheClientBeforeSendingAgain) {
    StartGame({.seats = 2});
    game->SetHeadless(false);
    session->SetOnline(true);
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOnlineResults));
    Tap(end->GetDialog()->GetContinueButton());
    // Marks a resend as due after the first message has gone out. As the client is not connected,
    // the count must stay at 1 and the mark must stay set, so that the resend is put off and not
    // lost.
    end->SetResendPending(true);
    Advance(2000);
    EXPECT_EQ(end->GetFinalizeMessagesSent(), 1) << "not while the client is not connected";
    EXPECT_TRUE(end->IsResendPending());
}

} // namespace
