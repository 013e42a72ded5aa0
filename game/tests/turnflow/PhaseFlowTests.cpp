// The phase model of a turn: the first phase the start-of-turn checks
// choose, the phase predicates, phase changes through transactions with
// their undo, and resuming after an event card or a pact offer.
#include "TurnFlowStateWorld.h"

#include "VURNGameSession.h"
#include "VURNPlayer.h"

using TurnFlowTest::PA;
using TurnFlowTest::StateWorld;
using VURN::UnresolvedAction;

namespace {

// One row of the start-of-turn table. Everything except the expected phase is put into the world
// before the turn starts; a null leader leaves seat 0's image untouched.
struct StartCase {
    const char* name;
    int version;
    int round;
    const char* leader;
    bool agreement;      // an INTERNATIONAL_AGREEMENT answer is queued
    bool otherViewed;    // the leader ULVEN_ZORRICK viewed the only opponent last turn
    // Only the TAIRWEN rows depend on this. With seat 1 at 3, a 6 makes seat 0 the stronger one
    // and a 0 the weaker one.
    int strength0;       // seat 0's strength; seat 1 has 3
    PA::Phase expected;
};

// Neighbouring rows mostly differ in one input, so a failing row points at one rule. With both
// ULVEN_ZORRICK and an agreement waiting, version 355 expects the agreement first and 356 the
// leader's ability. In the same way an opponent already viewed rules the ability out under 300 but
// not under 271. When adding a row for a rule that depends on the version, add its counterpart on
// the other side of the boundary too.
const StartCase kStartCases[] = {
    {"zorrick and agreement, rules 355", 355, 3, "ULVEN_ZORRICK", true, false, 0, PA::InternationalAgreement},
    {"zorrick and agreement, rules 356", 356, 3, "ULVEN_ZORRICK", true, false, 0, PA::ZorrickAbility},
    {"agreement, rules 351", 351, 3, nullptr, true, false, 0, PA::InternationalAgreement},
    {"zorrick, opponent not viewed", 300, 3, "ULVEN_ZORRICK", false, false, 0, PA::ZorrickAbility},
    {"zorrick, only opponent viewed", 300, 3, "ULVEN_ZORRICK", false, true, 0, PA::Politics},
    {"zorrick, only opponent viewed, rules 271", 271, 3, "ULVEN_ZORRICK", false, true, 0, PA::ZorrickAbility},
    {"round 1", 300, 1, nullptr, false, false, 0, PA::Actions},
    {"round 2", 300, 2, nullptr, false, false, 0, PA::Actions},
    {"round 2, rules 290", 290, 2, nullptr, false, false, 0, PA::Actions},
    {"round 3", 300, 3, nullptr, false, false, 0, PA::Politics},
    {"round 1, strong TAIRWEN", 300, 1, "TAIRWEN", false, false, 6, PA::PoliticsResolution},
    {"round 1, weak TAIRWEN", 300, 1, "TAIRWEN", false, false, 0, PA::Actions},
    {"round 1, strong TAIRWEN, rules 290", 290, 1, "TAIRWEN", false, false, 6, PA::Actions},
};

class StartOfTurn : public ::testing::TestWithParam<StartCase> {};

// The order matters: StartTurn makes the state current, and that runs the start-of-turn checks at
// once. Round, leader, queued answer and strengths must therefore be in place before it; setting
// them afterwards would not change the chosen phase.
TEST_P(StartOfTurn, ChoosesTheFirstPhase) {
    const StartCase& c = GetParam();
    StateWorld w(c.version);
    // Overrides the round 3 that the world's constructor sets, which the rows for rounds 1 and 2
    // need.
    w.session()->SetRound(c.round);
    if (c.leader)
        w.Image(0).leader = w.rules->Civ(c.leader);
    if (c.agreement)
        w.Queue(0, UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT");
    if (c.otherViewed)
        w.Image(0).zorrickPlayer = w.Seat(1);
    w.Image(0).strengthRating = c.strength0;
    w.Image(1).strengthRating = 3;

    PA& state = w.StartTurn();

    EXPECT_EQ(state.GetPhase(), c.expected);
    // The session must report the same phase as the state, since a phase change has to be
    // published to it as well.
    EXPECT_EQ(w.session()->GetPoliticsAndActionsPhase(), c.expected);
    EXPECT_EQ(state.GetActingPlayer(), w.Seat(0));
    EXPECT_TRUE(w.Seat(0)->active);
    EXPECT_FALSE(w.Seat(1)->active);
    // Nothing of the turn's start can be undone.
    EXPECT_FALSE(w.Seat(0)->CanUndo());
    // Pending follows the chosen phase, not the queue. In the row for rules 356 an agreement
    // answer is queued, yet false is expected because ULVEN_ZORRICK's ability comes first.
    EXPECT_EQ(state.IsInternationalAgreementPending(), c.expected == PA::InternationalAgreement);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartOfTurn, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterized case, and the names must be unique. Each other
                             // character becomes one underscore, so "round 2, rules 290" turns
                             // into "round_2__rules_290". Two rows that differ only in punctuation
                             // would clash.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum((unsigned char)ch))
                                     ch = '_';
                             return name;
                         });

// Each block builds its own world, so a choice queued or a bonus given in one cannot reach the
// next.
TEST(StartOfTurnEffects, LeaderChoicesAreQueuedAndAnUnusedLookIsLogged) {
    {
        StateWorld w(300);
        w.Image(0).leader = w.rules->Civ("ULVEN_ZORRICK");
        w.StartTurn();
        const UnresolvedAction* choice = w.Image(0).GetCurrentUnresolvedAction();
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetType(), UnresolvedAction::ZorrickOption);
        // The choice is queued by the leader and carries no military card, unlike the agreement
        // answer in the table above.
        EXPECT_EQ(choice->GetMilitary(), nullptr);
    }
    {
        StateWorld w(300);
        w.Image(0).leader = w.rules->Civ("ULVEN_ZORRICK");
        // With two seats, marking seat 1 as viewed leaves no opponent to choose. The start of the
        // turn must then clear the mark and queue nothing; a mark left standing would rule the
        // opponent out again on the next turn.
        w.Image(0).zorrickPlayer = w.Seat(1);
        w.StartTurn();
        EXPECT_EQ(w.Image(0).GetLastPlViewedWithZorrick(), nullptr);
        EXPECT_FALSE(w.Image(0).HasUnresolvedActions());
    }
    {
        // A strong TAIRWEN owes its choice before the action phase; a weak one gets its resources at once.
        StateWorld strong(300);
        strong.session()->SetRound(1);
        strong.Image(0).leader = strong.rules->Civ("TAIRWEN");
        strong.Image(0).strengthRating = 6;
        strong.StartTurn();
        const UnresolvedAction* choice = strong.Image(0).GetCurrentUnresolvedAction();
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetType(), UnresolvedAction::TairwenEffect);

        StateWorld weak(300);
        weak.session()->SetRound(1);
        weak.Image(0).leader = weak.rules->Civ("TAIRWEN");
        weak.Image(1).strengthRating = 4;
        // Read before the turn starts, because the bonus is paid during StartTurn. The expected
        // gain is taken from the leader card itself, so the test does not depend on the card's
        // number.
        const int before = weak.Image(0).militaryResources;
        weak.StartTurn();
        EXPECT_EQ(weak.Image(0).militaryResources, before + weak.Image(0).leader->GetGenericEffect(0));
        EXPECT_TRUE(weak.Image(0).tairwenBonusGiven);
    }
}

TEST(StartOfTurnEffects, SkippedPoliticsAndQueuedChoicesLeadToTheirResolution) {
    StateWorld w(300);
    w.Seat(0)->SetSkipNextPolitics(true);
    w.Queue(0, UnresolvedAction::PopulationGain, nullptr);
    PA& state = w.StartTurn();
    // The skip mark is spent and the queued choice is resolved first.
    EXPECT_FALSE(w.Seat(0)->MustSkipNextPolitics());
    EXPECT_EQ(state.GetPhase(), PA::EventsEvaluation);
    EXPECT_TRUE(state.IsEventEvaluationPhase());
    // The state must point at the very object at the head of the seat's queue, not merely at one
    // of the same type.
    EXPECT_EQ(state.GetCurrentlyResolvedAction(), w.Image(0).GetCurrentUnresolvedAction());
}

// ---- predicates -------------------------------------------------------------------

struct PredicateCase {
    PA::Phase phase;
    int subStep;
    bool evaluation, politics, action, discard, agreement, strength;
};

TEST(PhasePredicates, FollowThePhaseAndItsSubStep) {
    // EventsEvaluation changes its nature with the sub-step: 0 is an evaluation, 1 counts as a
    // discard and as politics of strength, 2 counts as an action phase and as an international
    // agreement. The phase named InternationalAgreement, by contrast, is an evaluation and answers
    // false to the agreement predicate. Code that compares only the phase value would miss these
    // differences.
    const PredicateCase cases[] = {
        {PA::WarHimejiSacrifice, 0, false, false, false, false, false, false},
        {PA::InternationalAgreement, 0, true, false, false, false, false, false},
        {PA::ZorrickAbility, 0, true, false, false, false, false, false},
        {PA::VitramondAbility, 0, true, false, false, false, false, false},
        {PA::Politics, 0, false, true, false, false, false, false},
        {PA::SecondPolitics, 0, false, true, false, false, false, false},
        {PA::PoliticsResolution, 0, true, false, false, false, false, false},
        {PA::EventPlayed, 0, false, false, false, false, false, false},
        {PA::EventsEvaluation, 0, true, false, false, false, false, false},
        {PA::EventsEvaluation, 1, false, false, false, true, false, true},
        {PA::EventsEvaluation, 2, false, false, true, false, true, false},
        {PA::Discard, 0, false, false, false, true, false, false},
        {PA::Actions, 0, false, false, true, false, false, false},
    };
    StateWorld w(300);
    for (const PredicateCase& c : cases) {
        // Each row gets a new state made current without its start-of-turn checks, which would
        // otherwise choose a phase of their own.
        auto& state = w.Enter(c.phase, c.subStep);
        SCOPED_TRACE(testing::Message() << "phase " << int(c.phase) << " sub-step " << c.subStep);
        EXPECT_EQ(state.IsEventEvaluationPhase(), c.evaluation);
        EXPECT_EQ(state.IsPoliticsPhase(), c.politics);
        EXPECT_EQ(state.IsActionPhase(), c.action);
        EXPECT_EQ(state.IsDiscardPhase(), c.discard);
        EXPECT_EQ(state.IsInternationalAgreementPhase(), c.agreement);
        EXPECT_EQ(state.IsPoliticsOfStrengthPhase(), c.strength);
        // The session's view of the phase agrees.
        EXPECT_EQ(w.session()->IsActionPhase(true), c.action);
        // Asked without it, the politics-of-strength sub-step is no discard phase.
        EXPECT_EQ(w.session()->IsDiscardPhase(false), c.discard && !c.strength);
        EXPECT_EQ(w.session()->IsDiscardPhase(true), c.discard);
    }
}

// ---- phase changes through transactions -------------------------------------------

TEST(PhaseChanges, TheActionPhaseIsPreparedOnlyWhenEnteredForwards) {
    StateWorld w(300);
    auto& state = w.Enter(PA::Politics);
    VURN::PlayerImage& image = w.Image(0);
    // Performs the change through the seat, so that it lands on the seat's undo list. Setting the
    // phase directly on the session would leave UndoLastTransaction nothing to take back.
    auto perform = [&](PA::Phase phase) {
        Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
        t->AddSetPhase(phase, true);
        w.Seat(0)->PerformTransaction(t.get());
    };

    // A marker value: preparing the action phase resets it to 0, so a surviving 4 shows that no
    // preparation ran.
    image.militaryScience = 4;
    // ActionsResumed is only a request. The state stores Actions instead, so the phase reads the
    // same afterwards whichever way it was entered.
    perform(PA::ActionsResumed);
    EXPECT_EQ(state.GetPhase(), PA::Actions);
    EXPECT_EQ(image.militaryScience, 4) << "a resumed action phase is not prepared again";

    perform(PA::Discard);
    EXPECT_EQ(state.GetPhase(), PA::Discard);
    w.Seat(0)->UndoLastTransaction();
    EXPECT_EQ(state.GetPhase(), PA::Actions);
    EXPECT_EQ(image.militaryScience, 4) << "undoing into the action phase does not prepare it";

    // The undo list is taken from its end: the first undo removed the discard, this one removes
    // the resumed action phase and so returns to Politics.
    w.Seat(0)->UndoLastTransaction();
    EXPECT_EQ(state.GetPhase(), PA::Politics);
    perform(PA::Actions);
    // The same target phase, now entered forwards with a plain Actions, does run the preparation:
    // 4 becomes 0.
    EXPECT_EQ(image.militaryScience, 0);
    EXPECT_EQ(w.session()->GetPoliticsAndActionsPhase(), PA::Actions);
}

TEST(PhaseChanges, DiscardCountsTheCardsOverTheHandLimit) {
    StateWorld w(300);
    auto& state = w.Enter(PA::Actions);
    VURN::PlayerImage& image = w.Image(0);
    // The limit is read from the image rather than written as a number. Filling the hand to limit
    // + 2 must then give exactly 2 to discard, which relies on the hand being empty at first.
    const int limit = image.GetMilitaryHandLimit();
    for (int i = 0; i < limit + 2; ++i)
        image.militaryHand.emplace_back(w.rules->Mil("INTERNATIONAL_AGREEMENT"));
    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    t->AddSetPhase(PA::Discard, true);
    w.Seat(0)->PerformTransaction(t.get());
    EXPECT_EQ(state.GetMilitaryToDiscard(), 2);
    EXPECT_TRUE(w.session()->IsDiscardPhase(false));
}

TEST(PhaseChanges, ANewPhaseClearsAPendingComputerEvent) {
    StateWorld w(300);
    auto& state = w.Enter(PA::Politics);
    state.SetAIActionPending(true);
    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    t->AddSetPhase(PA::SecondPolitics, true);
    w.Seat(0)->PerformTransaction(t.get());
    EXPECT_FALSE(state.IsAIActionPending());
    EXPECT_TRUE(w.session()->IsSecondPoliticsPhase());
    // Once no state is current the phase tests answer false.
    w.session()->ClearStates();
    EXPECT_FALSE(w.session()->IsSecondPoliticsPhase());
}

TEST(PhaseChanges, APhaseOutOfRangeIsReportedAndIgnored) {
    StateWorld w(300);
    auto& state = w.Enter(PA::Politics);
    // Compared as a difference, so failures counted earlier do not matter. Each refused call must
    // add exactly one.
    const int failures = w.session()->GetConsistencyFailureCount();
    w.session()->SetTurnPhase(13, true, false);
    w.session()->SetTurnPhase(-4, true, false);
    EXPECT_EQ(state.GetPhase(), PA::Politics);
    EXPECT_EQ(w.session()->GetConsistencyFailureCount(), failures + 2);
}

// ---- resuming after an event card or a pact offer ----------------------------------

TEST(Resuming, AfterAnEventCardTheActiveSeatGoesOn) {
    StateWorld w(300);
    auto& state = w.Enter(PA::EventPlayed);
    w.session()->SetMainPlayerAndOtherInactive(w.Seat(0));
    // Resuming with an active seat is the regular path, so the failure count must not move, unlike
    // in the next test.
    const int failures = w.session()->GetConsistencyFailureCount();
    state.OnResume();
    EXPECT_EQ(state.GetPhase(), PA::Actions);
    EXPECT_EQ(w.session()->GetConsistencyFailureCount(), failures);
}

TEST(Resuming, WithNobodyActiveTheTurnPlayerIsActivatedAndItIsReported) {
    StateWorld w(300, 3);
    auto& state = w.Enter(PA::EventPlayed);
    // Acting is set to seat 1 on purpose. Finding seat 0 there afterwards can then only come from
    // OnResume falling back to the turn player.
    state.SetActing(w.Seat(1));
    for (int i = 0; i < 3; ++i)
        w.Seat(i)->SetActive(false);
    const int failures = w.session()->GetConsistencyFailureCount();
    state.OnResume();
    EXPECT_EQ(w.session()->GetConsistencyFailureCount(), failures + 1);
    EXPECT_TRUE(w.Seat(0)->active);
    EXPECT_EQ(state.GetActingPlayer(), w.Seat(0));
    EXPECT_EQ(state.GetPhase(), PA::Actions);
}

TEST(Resuming, QueuedChoicesOfOtherSeatsAreResolvedBeforeTheActions) {
    StateWorld w(300, 3);
    auto& state = w.Enter(PA::EventPlayed);
    w.session()->SetMainPlayerAndOtherInactive(w.Seat(0));
    // The choice belongs to seat 2, neither the turn player nor the next seat, so resuming has to
    // look through the queues of the other seats. The pointer is kept to check that this same
    // choice is taken up.
    UnresolvedAction* owed = w.Queue(2, UnresolvedAction::PopulationLoss, nullptr);
    state.OnResume();
    EXPECT_EQ(state.GetPhase(), PA::EventsEvaluation);
    EXPECT_EQ(state.GetActingPlayer(), w.Seat(2));
    EXPECT_EQ(state.GetCurrentlyResolvedAction(), owed);
    EXPECT_TRUE(w.Seat(2)->active);
    EXPECT_FALSE(w.Seat(0)->active);
}

// A loot that the attacker's banks cannot take marks the attacker's image
// while its transaction is built; the phase stays for that shortage's
// choice. Without the mark the political step is over.
TEST(PoliticsResolution, StaysOnlyWhileTheAttackersShortageMarkIsSet) {
    for (const bool marked : {true, false}) {
        StateWorld w(300);
        w.session()->SetRound(3);
        auto& state = w.Enter(PA::PoliticsResolution);
        w.Image(0).shortageCreated = marked;
        state.ChooseNextPhaseAfterPolitics(w.Seat(0), Brask::Ptr<VURN::Transaction>(new VURN::Transaction()), false);
        // Only staying or leaving is checked; which phase follows an unmarked step is left open
        // here.
        EXPECT_EQ(state.GetPhase() == PA::PoliticsResolution, marked) << "marked " << marked;
    }
}

} // namespace

// ---- the scenario leader DICTATOR -------------------------------------------------

namespace {

// The fields after weakerBy are the amounts seat 1 loses, not what it has left.
struct DictatorCase {
    int weakerBy; // the dictator's strength over seat 1's
    int food, resources, science, culture, yellow;
};

TEST(Dictator, WeakerSeatsPayMoreTheFurtherBehindTheyAre) {
    // Each row adds to the losses of the one before. In the last, seat 1 has strength 6 - 5 = 1
    // and goes from 5 culture to 2 and from 3 yellow to 2.
    const DictatorCase cases[] = {
        {1, 1, 0, 0, 0, 0},
        {3, 1, 1, 1, 0, 0},
        {5, 1, 1, 1, 3, 1},
    };
    for (const DictatorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "weaker by " << c.weakerBy);
        StateWorld w(300);
        w.Image(0).leader = w.rules->Civ("DICTATOR");
        w.Image(0).strengthRating = 6;
        w.rules->Develop(1, "AGRICULTURE", 1, 4);
        w.rules->Develop(1, "BRONZE", 1, 4);
        VURN::PlayerImage& weak = w.Image(1);
        // The recounts bring the stored totals in line with the cards just developed. They must
        // come before the values are saved below, or the differences would include the recount.
        weak.RecountFood();
        weak.RecountResources();
        weak.strengthRating = 6 - c.weakerBy;
        weak.sciencePoints = 5;
        weak.culturePoints = 5;
        weak.yellowBank = 3;
        const int food = weak.food, resources = weak.resources;
        w.session()->EvaluateDictator();
        EXPECT_EQ(food - weak.food, c.food);
        EXPECT_EQ(resources - weak.resources, c.resources);
        EXPECT_EQ(5 - weak.sciencePoints, c.science);
        EXPECT_EQ(5 - weak.culturePoints, c.culture);
        EXPECT_EQ(3 - weak.yellowBank, c.yellow);
        EXPECT_EQ(w.Seat(0)->GetDictatorStrength(), 0);
    }
}

TEST(Dictator, AStrongerRivalMakesTheDictatorGrowByTheAge) {
    StateWorld w(300);
    w.session()->SetCurrentAge(2);
    w.Image(0).leader = w.rules->Civ("DICTATOR");
    w.Image(0).strengthRating = 4;
    // Equal strength is already enough for the growth; seat 1 need not be ahead.
    w.Image(1).strengthRating = 4;
    w.Image(1).culturePoints = 5;
    w.session()->EvaluateDictator();
    // The second call shows that the growth adds up: age 2 gives 2 + 2 = 4. Seat 1 is not weaker,
    // so its culture stays at 5.
    w.session()->EvaluateDictator();
    EXPECT_EQ(w.Seat(0)->GetDictatorStrength(), 4);
    EXPECT_EQ(w.Image(1).culturePoints, 5);
}

} // namespace

namespace {

// Under the older rules TAIRWEN's holder is strong when weaker seats are
// counted: one is enough with three seats, not with four.
TEST(StartOfActions, OldRulesCountTheWeakerSeatsForTairwen) {
    struct Case {
        int seats;
        PA::Phase expected;
    };
    for (const Case& c : {Case{3, PA::PoliticsResolution}, Case{4, PA::Actions}}) {
        SCOPED_TRACE(testing::Message() << c.seats << " seats");
        StateWorld w(259, c.seats);
        w.Image(0).leader = w.rules->Civ("TAIRWEN");
        w.Image(0).strengthRating = 5;
        w.Image(1).strengthRating = 4;
        // Seats from 2 on are stronger than seat 0, which leaves seat 1 as the only weaker one: 5
        // against 4 and 6 with three seats, against 4, 6 and 6 with four.
        for (int i = 2; i < c.seats; ++i)
            w.Image(i).strengthRating = 6;
        auto& state = w.Enter(PA::Politics);
        state.ChooseNextPhaseAfterPolitics(w.Seat(0), Brask::Ptr<VURN::Transaction>(new VURN::Transaction()), true);
        EXPECT_EQ(state.GetPhase(), c.expected);
    }
}

} // namespace

namespace {

// A declared war is resolved first, by the winner of a war over technology,
// who is the active seat while he chooses.
TEST(StartOfTurnWar, TheWarsWinnerActsFirst) {
    // Seat 0 declares the war, so 5 against 3 makes seat 0 act and 2 against 4 makes seat 1 act.
    struct Case {
        int attack, defence;
        int acting;
    };
    for (const Case& c : {Case{5, 3, 0}, Case{2, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << c.attack << " against " << c.defence);
        StateWorld w(300);
        w.rules->DeclareWar("WAR_OVER_TECHNOLOGY", c.attack, c.defence);
        PA& state = w.StartTurn();
        EXPECT_EQ(state.GetPhase(), PA::WarOverTech);
        EXPECT_EQ(state.GetActingPlayer(), w.Seat(c.acting));
        // Only the active seat is asked: a winning defender must be it.
        EXPECT_TRUE(w.Seat(c.acting)->active);
        // The other seat is found as 1 - acting, which works only with two seats.
        EXPECT_FALSE(w.Seat(1 - c.acting)->active);
        // The war stays on the declaring seat's image even when the defender wins and chooses, so
        // it is looked up on seat 0 in both cases.
        EXPECT_EQ(state.GetCurrentlyResolvedAction(), w.Image(0).GetWarDeclaredByMe());
        EXPECT_EQ(w.session()->GetPoliticsAndActionsPhase(), PA::WarOverTech);
    }
}

// A castle on either side opens the war with its sacrifice; the defender
// decides first when its castle can add strength.
TEST(StartOfTurnWar, EitherSidesCastleOpensTheWarWithItsSacrifice) {
    struct Case {
        const char* name;
        int castleSeat; // -1: no castle
        PA::Phase phase;
        int acting;
    };
    // The strengths are 5 against 3 in each row, so the castle alone decides. Without one, this
    // war over territory is also expected in the phase WarOverTech.
    const Case cases[] = {
        {"no castle", -1, PA::WarOverTech, 0},
        {"the attacker's castle", 0, PA::WarHimejiSacrifice, 0},
        {"the defender's castle", 1, PA::WarHimejiSacrifice, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateWorld w(300);
        // Both seats get the same unit in each row, so that the castle's owner is the only
        // difference between the rows.
        for (int seat = 0; seat < 2; ++seat)
            w.rules->Develop(seat, "WARRIORS", 1);
        // The guard keeps -1 from being used as a seat index.
        if (c.castleSeat >= 0)
            w.Image(c.castleSeat).finishedWonders.push_back(w.rules->Civ("HIMEJI_CASTLE"));
        w.rules->DeclareWar("WAR_OVER_TERRITORY", 5, 3);
        PA& state = w.StartTurn();
        EXPECT_EQ(state.GetPhase(), c.phase);
        EXPECT_EQ(state.GetActingPlayer(), w.Seat(c.acting));
    }
}

} // namespace
