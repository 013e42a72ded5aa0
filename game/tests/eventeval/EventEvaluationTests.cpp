// The evaluation of a revealed event card on a game of the shipped
// catalogue: the culture of the played card, how long the card stays, the
// shift of the future events, age III cards and the scoring dialog, the
// population changes of events, and the age A developments.
#include "EventEvalWorld.h"
#include "VURNCivil.h"
#include "VURNEvents.h"
#include "VURNHandManager.h"
#include "VURNScoringDialog.h"

#include <set>

using Brask::Ptr;
using EventEvalTest::EE;
using EventEvalTest::PA;

namespace {

using EventEvalTest::EventEval;

// ---- the played card -------------------------------------------------------------------

struct PlayedCase {
    const char* what;
    const char* card;
    // Setup flags as text, handed to Begin; null leaves the game without special flags.
    const char* flags;
    bool kalvirandus;
    int culture;
};

class PlayedCard : public EventEval, public ::testing::WithParamInterface<PlayedCase> {};

TEST_P(PlayedCard, EarnsItsAgeTimesTheMultiplierPlusTheForesightLeadersBonus) {
    const PlayedCase& c = GetParam();
    Begin({.flags = c.flags});
    // Two current events are needed: the play reveals the upper one, and the one left below keeps
    // the future events from shifting. With a single card the played event would move on to the
    // current deck and the checks on the future deck would fail.
    Put(CurrentEvents(), "DEVELOPMENT_OF_AGRICULTURE");
    Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
    VURN::Player* turn = session->GetTurnPlayer();
    if (c.kalvirandus)
        turn->GetPlayerImage()->leader = loader->TouchCertainCivil(Brask::String("KALVIRANDUS"));
    // The card is entered twice, as an object with the hand manager and as its rules entry in the
    // player image. Both hands are checked after the play, so leaving out either step would make
    // one of those checks meaningless.
    Ptr<VURN::MilitaryCard> played(new VURN::MilitaryCard(Mil(c.card)));
    turn->GetHandManager()->AddMilitaryCard(played.get());
    turn->GetPlayerImage()->AddMilToHand(played->GetMilitary(), -1);
    const int culture = turn->GetPlayerImage()->culturePoints;

    // Here the game itself starts the evaluation in answer to the sent event, so Reveal is not
    // called and the fixture's state stays null. RunToStep compares against that state and would
    // return at once; RunUntil and Finish look at the current state instead and work.
    session->SetTurnPhase(PA::Politics, false, false);
    Ptr<Brask::BaseEvent> play(new VURN::EventPlayEvent(turn, Mil(c.card), 0));
    session->SendEvent(play, turn->GetID());
    ASSERT_TRUE(RunUntil<EE>(2000)) << c.what;
    ASSERT_TRUE(Finish()) << c.what;

    EXPECT_EQ(turn->GetPlayerImage()->culturePoints - culture, c.culture) << c.what;
    EXPECT_TRUE(turn->GetPlayerImage()->militaryHand.empty()) << c.what << ": out of the rules hand";
    EXPECT_EQ(turn->GetHandManager()->GetMilitaryCardsCount(), 0) << c.what;
    ASSERT_EQ(FutureEvents()->GetDeckSize(), 1) << c.what;
    // The pointers are compared, so the very card object from the hand must arrive in the deck,
    // not another card of the same kind.
    EXPECT_EQ(FutureEvents()->GetTopCard().get(), played.get()) << c.what << ": onto the future events";
}

INSTANTIATE_TEST_SUITE_P(
    EventEvaluation, PlayedCard,
    ::testing::Values(PlayedCase{"age II, doubled, with the leader", "RAVAGES_OF_TIME", "{eventRewardMultiplier: 2}", true, 5},
                      PlayedCase{"age A", "DEVELOPMENT_OF_CRAFTS", nullptr, false, 0},
                      PlayedCase{"age I, plain", "RAIDERS", nullptr, false, 1}));

// ---- how long the card stays ------------------------------------------------------------

TEST_F(EventEval, ACardStaysTheComputersTimeHeadlessAndThePersonsTimeOrUntilOk) {
    Begin();
    // One card for each of the two reveals below; the later one lies on top and is turned over
    // first.
    Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
    Put(CurrentEvents(), "DEVELOPMENT_OF_CRAFTS");
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    // The first RunToStep only reaches the wait and its result is dropped; this one returns the
    // time spent in the wait alone. Time is counted in whole frames, hence the tolerance of 100
    // ms.
    const float computers = RunToStep(EE::STEP_FUTURE_EVENTS);
    EXPECT_NEAR(computers, EE::kComputerWaitMs, 100) << "headless, the card stays as among computers";
    ASSERT_TRUE(Finish());

    // The same game goes on with a person at the table; a new evaluation is enough to get the
    // longer wait.
    game->SetHeadless(false);
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    // Stops one second short of the limit, at 19 s of 20, so the card can only leave through the
    // tap that follows.
    Advance(EE::kPersonWaitMs - 1000);
    EXPECT_EQ(state->step, EE::STEP_WAIT_FOR_CLOSE) << "a person at the table has 20 s to look";
    ASSERT_NE(state->GetOKButton(), nullptr);
    // The tap is handed straight to the state and no frame runs before the checks, so the step
    // must change and the button must hide inside the gesture handler itself.
    Tap(state->GetOKButton());
    EXPECT_EQ(state->step, EE::STEP_FUTURE_EVENTS) << "OK takes the card away at once";
    EXPECT_FALSE(state->GetOKButton()->IsVisible());
    EXPECT_TRUE(Finish());
}

TEST_F(EventEval, TheLastCurrentEventGoneTheFutureEventsBecomeCurrent) {
    Begin();
    Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
    Put(FutureEvents(), "RAIDERS");
    Put(FutureEvents(), "DEVELOPMENT_OF_CRAFTS");
    // The only current event is revealed, which empties that deck; both future events then move
    // over, leaving 2 current and 0 future, and the revealed card is kept in the board's own list.
    Reveal();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Logged("future_events_are_current"), 1);
    EXPECT_EQ(FutureEvents()->GetDeckSize(), 0);
    EXPECT_EQ(CurrentEvents()->GetDeckSize(), 2);
    EXPECT_EQ(scene->GetEventBoard()->revealedEvents.size(), 1u);

    // With a current event left nothing shifts.
    Put(CurrentEvents(), "DEVELOPMENT_OF_AGRICULTURE");
    // Three current events become two after this reveal. The log count is taken since the start of
    // the game, so it has to stay at 1 and not grow to 2.
    Reveal();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Logged("future_events_are_current"), 1);
    EXPECT_EQ(CurrentEvents()->GetDeckSize(), 2);
}

// ---- age III cards, unknown cards and the leader mark -------------------------------------

TEST_F(EventEval, AnAgeIIICardScoresInItsDialogIsDiscardedOnceAndTheDialogIsHiddenUnattended) {
    Begin({.seats = 3});
    // This card stays underneath, so a current event remains after the reveal and the future
    // events do not shift during the test.
    Put(CurrentEvents(), "IMPACT_OF_WONDERS");
    Ptr<VURN::MilitaryCard> card = Put(CurrentEvents(), "IMPACT_OF_ARCHITECTURE");
    ASSERT_NE(card->GetMilitary(), nullptr);
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    EXPECT_TRUE(state->IsDialogShown());
    ASSERT_FALSE(scene->GetShownDialogs().empty());
    auto* dialog = dynamic_cast<VURN::ScoringDialog*>(scene->GetShownDialogs().back().get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMilitary(), card->GetMilitary());
    EXPECT_EQ(dialog->GetAllPoints().size(), 3u) << "one line per seat";
    EXPECT_EQ(state->GetOKButton(), nullptr) << "no close button beside an age III card";

    // RunToStep stops at the first step that is equal to or past its target, so this call runs
    // through the close wait and the future events and leaves only the dialog's own pause to be
    // measured next.
    RunToStep(EE::STEP_WAIT_FOR_DIALOG);
    const float waited = RunToStep(EE::STEP_END, 20000);
    EXPECT_GE(waited, EE::kUnattendedDialogMs) << "among computers the dialog stays 7 s";
    EXPECT_LT(waited, EE::kUnattendedDialogMs + 500);
    EXPECT_TRUE(Finish());
    EXPECT_TRUE(scene->GetShownDialogs().empty());
    // One revealed card writes one item, even though it passes through both the scoring dialog and
    // the close step.
    EXPECT_EQ(Stats("EVENT").size(), 1u);
}

// A person at the table closes the dialog. A replay shown move by move
// takes taps while it loads too: the watcher's OK closes the dialog at once;
// the replay itself goes on after the unattended pause, also when nobody
// answers (it used to wait for ever and stop at its last impact card).
TEST_F(EventEval, AnAgeIIIDialogWaitsForAPersonAndInAReplayGoesByTapOrAfterThePause) {
    const struct {
        const char* name;
        bool replay;
        bool tap;
    } cases[] = {
        {"a person at the table", false, true},
        {"replay shown move by move, tapped", true, true},
        {"replay shown move by move, left alone", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin({.seats = 3});
        game->SetHeadless(false);
        // Loading is switched on only after Begin, so the way to the politics phase runs as an
        // ordinary game and just the evaluation runs as a replay.
        if (c.replay)
            session->SetAnimLoading(true);
        Put(CurrentEvents(), "IMPACT_OF_WONDERS");
        Put(CurrentEvents(), "IMPACT_OF_ARCHITECTURE");
        Reveal();
        RunToStep(EE::STEP_WAIT_FOR_DIALOG);
        ASSERT_FALSE(scene->GetShownDialogs().empty());
        auto* dialog = dynamic_cast<VURN::ScoringDialog*>(scene->GetShownDialogs().back().get());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetOkButton(), nullptr);
        EXPECT_EQ(c.replay, session->IsLoading());
        EXPECT_FALSE(scene->IsInputPaused()) << "only the hand-over stops the board's input";
        // The tap on its OK as the game hands it to the board.
        Brask::TapGestureEvent tap;
        // The tap goes through the game's own dispatch and not through the fixture's Tap, which
        // calls the state directly. That also checks that the gesture is let through to the dialog
        // while a replay is loading.
        dialog->GetOkButton()->SetGestureScene(scene.get());
        if (c.tap) {
            if (!c.replay) {
                // Waits 3 s longer than the unattended pause; the call returns on its time limit
                // with the step unchanged. The replay row skips this, because there the state
                // would go on by itself within that time.
                RunToStep(EE::STEP_END, EE::kUnattendedDialogMs + 3000);
                EXPECT_EQ(state->step, EE::STEP_WAIT_FOR_DIALOG) << "the person closes it";
                EXPECT_FALSE(scene->GetShownDialogs().empty());
            }
            EXPECT_TRUE(game->ProcessGesture(dialog->GetOkButton(), &tap)) << "the OK reaches the dialog";
            // These frames let the dialog go away. Finish cannot be used yet, as in the replay the
            // dialog has to vanish while the state is still waiting out its pause.
            for (int i = 0; i < 30; ++i)
                Frame();
            EXPECT_TRUE(scene->GetShownDialogs().empty()) << "the OK closes the dialog";
            // A replay keeps its own pace: its state goes on after the pause.
            EXPECT_TRUE(Finish(c.replay ? EE::kUnattendedDialogMs + 500 : 2000)) << "the OK ends the wait";
        } else {
            // The limit lies well above the accepted time: a state that never moved on would
            // return a little over 10 s and fail the check for less than 7.5 s.
            const float waited = RunToStep(EE::STEP_END, EE::kUnattendedDialogMs + 3000);
            EXPECT_LT(waited, EE::kUnattendedDialogMs + 500);
            EXPECT_TRUE(Finish());
        }
        EXPECT_TRUE(scene->GetShownDialogs().empty());
        EXPECT_EQ(Stats("EVENT").size(), 1u);
        // Each row needs a game of its own, so the world is rebuilt by hand; the last SetUp is
        // matched by the fixture's own TearDown.
        TearDown();
        SetUp();
    }
}

// With a person at the table the card stays the person's time also in a
// replay shown move by move; computers alone keep theirs there too.
TEST_F(EventEval, ACardStaysThePersonsTimeAlsoInAReplayShownMoveByMove) {
    const struct {
        const char* name;
        bool computers;
        int stays;
    } cases[] = {{"a person at the table", false, EE::kPersonWaitMs}, {"computers alone", true, EE::kComputerWaitMs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        game->SetHeadless(false);
        // Every seat gets a computer player, since one seat without it would count as a person and
        // bring the longer wait, even with the game not headless.
        if (c.computers)
            for (int i = 0; i < session->GetPlayersCount(); ++i)
                Seat(i)->CreateAI(0);
        session->SetAnimLoading(true);
        Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
        Put(CurrentEvents(), "DEVELOPMENT_OF_CRAFTS");
        Reveal();
        RunToStep(EE::STEP_WAIT_FOR_CLOSE);
        // The limit is one second above the longer wait, so a computer row that wrongly stayed for
        // the person's time would still be measured in full and fail on the difference.
        EXPECT_NEAR(RunToStep(EE::STEP_FUTURE_EVENTS, EE::kPersonWaitMs + 1000), c.stays, 100);
        EXPECT_TRUE(Finish());
        TearDown();
        SetUp();
    }
}

TEST_F(EventEval, AnAgeIIICardWithTheLeaderMarkGivesEveryoneAScience) {
    Begin({.seats = 3});
    Ptr<VURN::MilitaryCard> card = Put(CurrentEvents(), "IMPACT_OF_ARCHITECTURE");
    card->SetLeaderMarkShown(true);
    // The points are noted before the reveal, so the check rests on the gain of one and not on the
    // starting values of the setup.
    int science[3];
    for (int i = 0; i < 3; ++i)
        science[i] = Image(i).sciencePoints;
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Image(i).sciencePoints, science[i] + 1) << "seat " << i;
    // The mark replaces the scoring: the same card without it opens its dialog by this step, as
    // the earlier test shows.
    EXPECT_FALSE(state->IsDialogShown());
    // One line covers the whole table, not one for each of the three seats.
    EXPECT_EQ(Logged("log-event-vorpelius-science"), 1);
    ASSERT_NE(state->GetInfoArea(), nullptr) << "the same text beside the card";
    EXPECT_TRUE(Finish());
}

TEST_F(EventEval, AnUnknownCardRecordsItsItemShowsTheButtonAndChangesNothing) {
    Begin();
    // A military card that has no effect as an event, though it can lie in the event deck like any
    // other.
    Put(CurrentEvents(), "DEFENCE_COLONISATION_1");
    struct Snapshot {
        int food, resources, science, culture, workers, actions;
    };
    auto snapshot = [&](int seat) {
        VURN::PlayerImage& im = Image(seat);
        return Snapshot{im.food, im.resources, im.sciencePoints, im.culturePoints, im.freeWorkers, Actions(seat)};
    };
    // Both seats are recorded before the reveal, including the number of queued actions, so an
    // effect that is merely postponed would show up as well.
    const Snapshot before[2] = {snapshot(0), snapshot(1)};
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    EXPECT_EQ(Stats("EVENT").size(), 1u);
    ASSERT_NE(state->GetOKButton(), nullptr);
    // With no effect there is no text to show, so the card has its button but no info area.
    EXPECT_EQ(state->GetInfoArea(), nullptr);
    for (int i = 0; i < 2; ++i) {
        const Snapshot after = snapshot(i);
        EXPECT_EQ(after.food, before[i].food);
        EXPECT_EQ(after.resources, before[i].resources);
        EXPECT_EQ(after.science, before[i].science);
        EXPECT_EQ(after.culture, before[i].culture);
        EXPECT_EQ(after.workers, before[i].workers);
        EXPECT_EQ(after.actions, before[i].actions);
        // While the card is open each seat is marked as viewing it; the mark is checked again
        // after Finish, when it must be gone.
        EXPECT_TRUE(Seat(i)->IsViewingEvent());
    }
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(Seat(0)->IsViewingEvent()) << "the mark goes with the card";
}

// When the OK button would leave the screen, the card glides up with the
// button and its text, easing in and out quadratically over 0.4 s.
TEST_F(EventEval, TheCardMovesUpWithItsTextOnAQuadraticEase) {
    Begin();
    // With a person at the table the card stays for 20 s, so the 2 s frame below can bring it to
    // rest without closing it.
    game->SetHeadless(false);
    Ptr<VURN::MilitaryCard> card = Put(CurrentEvents(), "DEFENCE_COLONISATION_1");
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    ASSERT_NE(state->GetOKButton(), nullptr);
    Frame(2000); // the card has come to rest
    ASSERT_FALSE(card->IsAnimating());
    QOR::Component* button = state->GetOKButton();
    // Puts the button's top edge exactly at the bottom of the screen, so it lies wholly outside
    // and showing the text has to move the card up.
    button->SetPosition(button->GetX(), scene->GetRootArea()->GetHeight());
    const float from = card->GetY();
    state->ShowInfoArea("a text beside the card", card.get());
    // GetY already gives the goal of the movement, while animValues holds the place where the card
    // is at the moment. The start therefore has to be read before ShowInfoArea is called.
    const float to = card->GetY();
    ASSERT_LT(to, from) << "the button was pushed off the screen";
    ASSERT_TRUE(card->IsAnimating());
    Frame(100);
    // The share of the way covered: moving from 300 to 200 and now at 287.5 gives 12.5 / 100 =
    // 0.125.
    const float done = (from - card->animValues.Get(QOR::Component::Y)) / (from - to);
    // 100 ms of 400 is a quarter of the time. The quadratic ease gives 2 * 0.25² = 0.125 there and
    // the cubic one 4 * 0.25³ = 0.0625, far enough apart for the tolerance of 0.02 to tell them
    // from each other.
    EXPECT_NEAR(done, Brask::anim_QuadEaseInOut(0.25f), 0.02f);
    EXPECT_GT(std::abs(done - Brask::anim_CubEaseInOut(0.25f)), 0.03f);
}

TEST_F(EventEval, ATerritoryNobodyCanColoniseWaitsWithItsButton) {
    Begin();
    // Nobody keeps a unit at work.
    for (int i = 0; i < 2; ++i)
        for (int type = VURN::CivilConsts::TT_INFANTRY; type <= VURN::CivilConsts::TT_AIR_FORCE; ++type)
            for (int age = 0; age < 4; ++age)
                Image(i).GetSlot(type, age).workers = 0;
    Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
    Put(CurrentEvents(), "INHABITED_TERRITORY_1");
    // A precondition: if either seat could still colonise, the reveal would start an auction and
    // the steps below would never be reached.
    ASSERT_FALSE(Seat(0)->CanDoColonisation() || Seat(1)->CanDoColonisation());
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    // RunToStep also ends when the step is past its target or the state has left, so the step
    // itself is checked.
    EXPECT_EQ(state->step, EE::STEP_WAIT_FOR_CLOSE);
    EXPECT_EQ(Logged("log-colonisation-none"), 1);
    EXPECT_EQ(Stats("COL_STD").size(), 1u);
    EXPECT_EQ(Stats("COL_SNO").size(), 1u);
    EXPECT_NE(state->GetOKButton(), nullptr);
    EXPECT_NE(state->GetInfoArea(), nullptr);
    // The game is headless, yet the territory stays for the person's time and not for the
    // computer's. The limit of 30 s leaves room to notice a longer stay.
    const float waited = RunToStep(EE::STEP_FUTURE_EVENTS, 30000);
    EXPECT_NEAR(waited, EE::kPersonWaitMs, 100) << "the territory stays its full time";
    EXPECT_TRUE(Finish());
}

TEST_F(EventEval, ATerritoryThatSomeoneCanColoniseStartsTheAuctionAndResumesAfterIt) {
    Begin();
    ASSERT_TRUE(Seat(0)->CanDoColonisation()) << "the starting warriors can colonise";
    Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
    Put(CurrentEvents(), "INHABITED_TERRITORY_1");
    Reveal();
    // The auction becomes the current state while the evaluation lies beneath it. The fixture
    // keeps its own pointer to the evaluation, so its step can still be read.
    ASSERT_TRUE(RunUntil<VURN::GameSession::ColonisationState>(5000));
    // The step is moved on before the auction begins; otherwise the evaluation would return to the
    // card and wait for its close again.
    EXPECT_EQ(state->step, EE::STEP_FUTURE_EVENTS) << "the evaluation resumes with the future events";
    EXPECT_FALSE(Seat(0)->IsViewingEvent());
    EXPECT_EQ(Stats("COL_STD").size(), 1u);
}

// ---- population changes ------------------------------------------------------------------

TEST_F(EventEval, PopulationLossTakesFreeWorkersAtOnceOrQueuesEveryLossWhenPostponed) {
    struct Case {
        const char* what;
        bool postponed;
        int freeAfter, actions, items;
    };
    // Three workers are lost by a seat with one free worker. At once, the free one goes, 3 - 1 = 2
    // losses are queued and one line and one item are written. Postponed, the free worker stays,
    // all 3 losses are queued and nothing is written yet.
    const Case cases[] = {
        {"at once", false, 0, 2, 1},
        {"postponed", true, 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin({.eventsResolvedBeforePlayerTurn = c.postponed});
        ASSERT_EQ(session->AreEventsResolvedBeforePlayerTurn(), c.postponed);
        VURN::Player* seat = Seat(1);
        Image(1).unresolvedActions.clear();
        // The two loops bring the seat to exactly one free worker from either side, whatever the
        // setup gave it; the expected numbers depend on that.
        while (Image(1).freeWorkers > 1)
            seat->DoChangePopulation(-1);
        while (Image(1).freeWorkers < 1)
            seat->DoChangePopulation(1);
        session->ProcessPopulationLoss(seat, 3, Mil("PESTILENCE"), true, "E1_PEST");
        EXPECT_EQ(Image(1).freeWorkers, c.freeAfter);
        EXPECT_EQ(Actions(1), c.actions);
        for (const auto& action : Image(1).unresolvedActions)
            EXPECT_EQ(action->GetType(), VURN::UnresolvedAction::PopulationLoss);
        EXPECT_EQ(Logged("log-event-lose-population-free"), c.items);
        EXPECT_EQ(Stats("E1_PEST").size(), (size_t)c.items);
        TearDown();
        SetUp();
    }
}

TEST_F(EventEval, PopulationGainWritesItsItemEvenWithoutLogLinesButNothingWhenItCannot) {
    Begin();
    VURN::Player* seat = Seat(0);
    const int workers = Image(0).freeWorkers;
    session->ProcessPopulationGain(seat, Mil("DEVELOPMENT_OF_SETTLEMENT"), scene.get(), false, "EA_SETL");
    EXPECT_EQ(Image(0).freeWorkers, workers + 1);
    EXPECT_EQ(Stats("EA_SETL"), std::vector<std::string>{"0 1"});

    // Each gain takes from the yellow bank, so the loop ends with nothing left to become a worker.
    while (Image(0).yellowBank > 0)
        seat->DoChangePopulation(1);
    const size_t lines = LogLines().size();
    session->ProcessPopulationGain(seat, Mil("DEVELOPMENT_OF_SETTLEMENT"), scene.get(), false, "EA_SETL");
    // The count of 1 is the item of the first call, still there; the second call must not add
    // another.
    EXPECT_EQ(Stats("EA_SETL").size(), 1u) << "an empty yellow bank without log lines writes nothing";
    EXPECT_EQ(LogLines().size(), lines);
}

// ---- age A developments ----------------------------------------------------------------

TEST_F(EventEval, DevelopmentOfWarfareOffersItsActionToPlayersWithAFreeWorker) {
    struct Case {
        const char* what;
        bool postponed;
        int actionsEach;
        long nooneLines;
    };
    // Neither row leaves anybody a free worker. Resolved at once, that means no action and one
    // line saying so; postponed, both players get the action all the same and the line is not
    // written.
    const Case cases[] = {
        {"nobody has a free worker", false, 0, 1},
        {"postponed: everyone", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin({.eventsResolvedBeforePlayerTurn = c.postponed});
        for (int i = 0; i < 2; ++i) {
            Image(i).unresolvedActions.clear();
            while (Image(i).freeWorkers > 0)
                Seat(i)->DoChangePopulation(-1);
        }
        Put(CurrentEvents(), "DEVELOPMENT_OF_WARFARE");
        Reveal();
        RunToStep(EE::STEP_WAIT_FOR_CLOSE);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Actions(i), c.actionsEach) << "seat " << i;
        // The line names the age A unit technology in its colour markup.
        VURN::Civil* warriors = loader->TouchCertainCivil(VURN::CivilConsts::TT_INFANTRY, 0);
        ASSERT_NE(warriors, nullptr);
        const Brask::String name = warriors->GetMsgAccusative();
        // Begin set the text to "noone [s]", so the logged line is that word followed by the
        // technology's name in place of the marker. Logged compares whole lines, so the markup
        // must match too.
        EXPECT_EQ(Logged(std::string("noone ") + name.c_str()), c.nooneLines);
        EXPECT_TRUE(Finish());
        TearDown();
        SetUp();
    }
}

TEST_F(EventEval, AgeADevelopmentsGiveEveryoneTheSameGain) {
    struct Case {
        const char* card;
        int food, resources, science;
    };
    const Case cases[] = {
        {"DEVELOPMENT_OF_SCIENCE", 0, 0, 2},
        {"DEVELOPMENT_OF_CRAFTS", 0, 2, 0},
        {"DEVELOPMENT_OF_AGRICULTURE", 2, 0, 0},
        {"DEVELOPMENT_OF_TRADE_ROUTES", 1, 1, 1},
    };
    // One game serves all four cards, so gains add up from row to row and each row compares with
    // values read just before its own reveal.
    Begin({.seats = 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        int before[3][3];
        for (int i = 0; i < 3; ++i)
            before[i][0] = Image(i).food, before[i][1] = Image(i).resources, before[i][2] = Image(i).sciencePoints;
        Put(CurrentEvents(), c.card);
        Reveal();
        ASSERT_TRUE(Finish());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Image(i).food - before[i][0], c.food);
            EXPECT_EQ(Image(i).resources - before[i][1], c.resources);
            EXPECT_EQ(Image(i).sciencePoints - before[i][2], c.science);
        }
    }
}

TEST_F(EventEval, FreedomOfMovementGivesEachPlayerItsOwnActionMarketsOneSharedAction) {
    Begin({.seats = 4});
    for (int i = 0; i < 4; ++i)
        Image(i).unresolvedActions.clear();
    // The card put last is turned over first, so Freedom of Movement comes before Markets.
    Put(CurrentEvents(), "DEVELOPMENT_OF_MARKETS");
    Put(CurrentEvents(), "FREEDOM_OF_MOVEMENT");
    // Sets of addresses count distinct objects: four different actions give size 4, one action
    // queued for four players gives size 1.
    std::set<VURN::UnresolvedAction*> own, shared;
    Reveal();
    ASSERT_TRUE(Finish());
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Image(i).unresolvedActions.size(), 1u);
        own.insert(Image(i).unresolvedActions.back().get());
    }
    Reveal();
    ASSERT_TRUE(Finish());
    for (int i = 0; i < 4; ++i) {
        // The first action is still queued here, so back() is the new one and the addresses
        // collected earlier still belong to living objects.
        ASSERT_EQ(Image(i).unresolvedActions.size(), 2u);
        shared.insert(Image(i).unresolvedActions.back().get());
    }
    EXPECT_EQ(own.size(), 4u);
    EXPECT_EQ(shared.size(), 1u);
}

TEST_F(EventEval, DevelopmentOfPoliticsDrawsThreeCardsEachButNothingPastTheLastAge) {
    Begin();
    // Age I, whose military deck is dealt.
    session->SetCurrentAge(1);
    // The age and the active military deck are set separately, and both are needed for the draw to
    // take cards of age I.
    scene->SetActMilitaryDeck(Ptr<VURN::Deck>(scene->GetMilitaryDeck(1)));
    const size_t hand = Image(0).militaryHand.size();
    Put(CurrentEvents(), "DEVELOPMENT_OF_POLITICS");
    Reveal();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Image(0).militaryHand.size(), hand + 3);
    // One line for each of the two players, not one for each card drawn.
    EXPECT_EQ(Logged("log-event-dev-mil-cards"), 2);

    // One age past the last one played: the card is still evaluated to its end, but the hand and
    // the count of log lines keep their earlier values.
    session->SetCurrentAge(session->GetAgesToPlay() + 1);
    Put(CurrentEvents(), "DEVELOPMENT_OF_POLITICS");
    Reveal();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Image(0).militaryHand.size(), hand + 3);
    EXPECT_EQ(Logged("log-event-dev-mil-cards"), 2);
}

TEST_F(EventEval, DevelopmentOfPlanningQueuesOneSharedActionAndNamesTheCardsOnOffer) {
    Begin();
    // Begin does not set this text. Without a place for arguments the line is just this word, so
    // Logged can match it whole whatever cards are on offer.
    texts->SetText("log-dev-of-planning-list", "planning");
    for (int i = 0; i < 2; ++i)
        Image(i).unresolvedActions.clear();
    Put(CurrentEvents(), "DEVELOPMENT_OF_PLANNING");
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    ASSERT_EQ(Image(0).unresolvedActions.size(), 1u);
    ASSERT_EQ(Image(1).unresolvedActions.size(), 1u);
    // Both queues hold the same object, unlike Freedom of Movement, where each player gets a
    // separate one.
    EXPECT_EQ(Image(0).unresolvedActions[0].get(), Image(1).unresolvedActions[0].get());
    EXPECT_EQ(Logged("planning"), 1);
    EXPECT_TRUE(Finish());
}

} // namespace

namespace EventEvalTest {

// An Age III card: its scoring dialog discards the card, and the wait for
// the close discards it once more and pauses as after any card before the
// future events come.
TEST_F(EventEval, AfterAnAgeThreeScoringTheCloseStepStillPausesBeforeTheFutureEvents) {
    Begin({.seats = 3});
    Put(CurrentEvents(), "IMPACT_OF_WONDERS");
    Put(CurrentEvents(), "IMPACT_OF_ARCHITECTURE");
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    ASSERT_TRUE(state->IsDialogShown());
    RunToStep(EE::STEP_FUTURE_EVENTS);
    // Measuring starts once the future events step is reached, so the time spent in the close step
    // does not count towards the half second.
    EXPECT_GE(RunToStep(EE::STEP_WAIT_FOR_DIALOG), 500.0f);
}

} // namespace EventEvalTest
