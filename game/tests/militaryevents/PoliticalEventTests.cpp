// The political, military and end-of-turn events on two seats of the
// shipped catalogue: what the defence decides and uses, what an aggression
// records, the statistics of the hand at the end of a turn, and the events
// that are refused on receipt because they do not fit the rules state.
#include "BraskStringManager.h"
#include "OpenPoliticsState.h"
#include "SeatMilitaryWorld.h"
#include "VURNAI.h"
#include "VURNConcludedPact.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGraphStats.h"
#include "VURNPlayerImage.h"
#include "VURNTechSlot.h"

#include <functional>

using Brask::Ptr;
using MilitaryEventsTest::OpenPoliticsState;
using SeatMilitaryTest::Ids;
using State = VURN::GameSession::PoliticsAndActions;

namespace {

// Two seats, A and B, with an OpenPoliticsState installed as the session's state. A test arranges
// the seats through Image, Deal and the like, chooses phase and acting seat with Put, sends one
// event with Apply, and then reads the results from the world: failures, statistics, hands and
// done transactions.
class PoliticalEvents : public ::testing::Test {
protected:
    // A holds the turn in round 3. The state is referenced twice, by the session and by the
    // fixture's own Ptr, so tests can call Put and Apply on the very object the session runs.
    void SetUp() override {
        world.session->SetRound(3);
        world.session->SetTurnPlayer(&world.A());
        state = new OpenPoliticsState(world.scene.get());
        world.session->SetState(Ptr<QOR::State>(state.get()), false);
    }
    // Recorded transactions are dropped from the seats first, then the session lets go of its
    // states, and the fixture's own reference goes last.
    void TearDown() override {
        for (auto& seat : world.seats)
            seat->ClearTransactionsForUndoRedo();
        world.session->ClearStates();
        state = nullptr;
    }

    // Gives the seat's live image, not a copy: what a test writes here is what the handler under
    // test reads.
    VURN::PlayerImage& Image(VURN::Player& seat) { return *seat.GetPlayerImage(); }
    VURN::Military* Mil(const char* id) { return VURN::BaseGameEvent::GetMilitaryByID(id); }
    VURN::Civil* Civ(const char* id) { return VURN::BaseGameEvent::GetCivilByID(id); }

    // A plays PLUNDER_1 on B, who is to answer with a defence.
    Ptr<VURN::UnresolvedAction> AwaitDefence(int attack) {
        // The same object is registered in two places, as B's unresolved action and as the state's
        // awaited decision, and B becomes the acting seat although the turn is A's. The returned
        // Ptr lets a caller that runs several cases take the action off B again.
        Ptr<VURN::UnresolvedAction> aggression(new VURN::UnresolvedAction(
            VURN::UnresolvedAction::Aggression, Mil("PLUNDER_1"), &world.A(), &world.B(), attack));
        world.B().AddUnresolvedAction(aggression.get(), false);
        state->Put(State::PoliticsResolution, &world.B(), aggression.get());
        return aggression;
    }

    SeatMilitaryTest::SeatMilitaryWorld world;
    Ptr<OpenPoliticsState> state;
};

// Calls the static rule directly, without a seat. Cards add to strength and a tie holds: 5 + 2
// meets 7, 5 + 1 falls short, and 7 meets 7 with no card at all. Declining loses whatever the
// numbers are, even with 9 against 1.
TEST(PoliticalEventRules, TheDefenceHoldsOnlyWhenDefendingAndAtLeastAsStrong) {
    struct Case {
        bool defend;
        int attack, strength, cards;
        bool held;
    };
    const Case cases[] = {
        {true, 7, 5, 2, true},  {true, 7, 5, 1, false}, {true, 7, 7, 0, true},
        {false, 7, 5, 2, false}, {false, 1, 9, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(State::IsAggressionDefended(c.defend, c.attack, c.strength, c.cards), c.held)
            << c.defend << " " << c.attack << " vs " << c.strength << " + " << c.cards;
}

// Each row is hand size, limit and expected mark. At or above the limit gives 2, exactly one below
// gives 1, anything less gives 0. An empty hand therefore marks 0 under a limit of 5 but 1 under a
// limit of 1.
TEST(PoliticalEventRules, RostavelCountsAHandAtTheLimitAndOneBelowIt) {
    const int cases[][3] = {{5, 5, 2}, {6, 5, 2}, {4, 5, 1}, {3, 5, 0}, {0, 5, 0}, {0, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(State::GetRostavelHandMark(c[0], c[1]), c[2]) << c[0] << " cards, limit " << c[1];
}

// Walks the whole range of event types, both ends included. A null name means the type is not
// political; a name that is given must equal the one the event class itself reports, so the two
// lists cannot drift apart unnoticed.
TEST(PoliticalEventRules, ExactlyTheTenPoliticalEventsHaveAReportName) {
    int named = 0;
    for (int type = VURN::VURNGEvent::kFirstType; type <= VURN::VURNGEvent::kLastType; ++type)
        if (const char* name = State::GetPoliticalEventName(type)) {
            ++named;
            EXPECT_STREQ(name, VURN::VURNGEvent::GetTypeName(type));
        }
    EXPECT_EQ(named, 10);
    EXPECT_STREQ(State::GetPoliticalEventName(VURN::VURNGEvent::VURNETEventPassPolitic), "VURNETEventPassPolitic");
    EXPECT_EQ(State::GetPoliticalEventName(VURN::VURNGEvent::VURNETEventAggresionDefense), nullptr)
        << "defences answer an aggression in any phase";
}

// The phase check and the handler are tested apart: CheckPoliticsPhase only answers whether the
// event may pass, and Apply goes straight to the handler without asking it. A caller of Apply must
// therefore put a fitting phase itself.
TEST_F(PoliticalEvents, PassingPoliticsIsScreenedOutsideThePoliticsPhasesAndAppliedInThem) {
    Ptr<VURN::EventPassPolitic> pass(new VURN::EventPassPolitic(&world.A()));
    state->Put(State::Actions, &world.A());
    EXPECT_FALSE(state->CheckPoliticsPhase(Ptr<QOR::BaseGameEvent>(pass)));
    state->Put(State::SecondPolitics, &world.A());
    EXPECT_TRUE(state->CheckPoliticsPhase(Ptr<QOR::BaseGameEvent>(pass)));

    // The count is compared with its value just before the event, so the check does not depend on
    // what the seat has recorded earlier.
    const int done = world.A().DoneTransactionsCount();
    EXPECT_EQ(state->Apply(*pass), State::EventExit::Resume);
    EXPECT_EQ(world.A().DoneTransactionsCount(), done + 1) << "the pass is performed for the acting seat";
    EXPECT_EQ(world.Failures(), 0);
}

// One answer by B. The test fixes B's strength at 5 and its card at 2, so attack alone decides a
// willing defence: 7 is held, 8 is not. The held field is the expected outcome, not an input.
struct DefenceCase {
    const char* what;
    int attack;
    bool defend;
    bool held;
    // Sent as the defence that may carry a castle sacrifice, naming no unit.
    bool namingNoUnit = false;
};

class Defence : public PoliticalEvents, public ::testing::WithParamInterface<DefenceCase> {};

// Both outcomes end with Show and no failure; they differ in what is left behind. A held defence
// spends the card and writes one DEFEND line, while a lost one keeps the card and adds one
// aggression row to the graph.
TEST_P(Defence, AnAggressionOfSevenIsRepelledByStrengthFiveAndABonusOfTwo) {
    const DefenceCase& c = GetParam();
    world.Deal(world.B(), {"DEFENCE_COLONISATION_1"});
    // The attacker's rating and the attack stored in the awaited action are set to the same
    // number, so the result is the same whichever of them is read.
    Image(world.A()).strengthRating = c.attack;
    Image(world.B()).strengthRating = 5;
    Ptr<VURN::UnresolvedAction> aggression = AwaitDefence(c.attack);

    // The sacrifice event with a null unit has to behave like the plain defence, which is why its
    // two cases expect the same results as the plain ones for attacks of 7 and 8.
    Ptr<VURN::EventAggresionDefense> answer(
        c.namingNoUnit ? new VURN::EventAggresionDefenseWithSacrifice(&world.B(), c.defend, nullptr)
                       : new VURN::EventAggresionDefense(&world.B(), c.defend));
    // Positions in B's military hand, where the dealt card is the only one. The card is named in
    // the declined case too, which shows that naming a card does not spend it unless the defence
    // holds.
    answer->defenceCardIndexes = {0};
    EXPECT_EQ(state->Apply(*answer), State::EventExit::Show);
    EXPECT_EQ(world.Failures(), 0);
    const auto& aggressions = world.session->GetGraphStats()->aggressions;
    if (c.held) {
        EXPECT_EQ(world.RulesHand(world.B()), Ids{}) << "the bonus card is spent";
        ASSERT_EQ(world.Stats("DEFEND").size(), 1u);
        // Only this part of the line is compared, wherever it stands; on a mismatch the whole line
        // is printed.
        EXPECT_NE(world.Stats("DEFEND")[0].find(" 2 1 0 0 0"), std::string::npos) << world.Stats("DEFEND")[0];
        EXPECT_TRUE(aggressions.empty()) << "a repelled aggression is no aggression";
    } else {
        EXPECT_EQ(world.RulesHand(world.B()), Ids{"DEFENCE_COLONISATION_1"}) << "no card is used";
        EXPECT_TRUE(world.Stats("DEFEND").empty());
        EXPECT_EQ(world.B().DoneTransactionsCount(), 0) << "what the aggression takes cannot be undone";
        // The map has one entry holding one row. These are assertions rather than expectations
        // because the lines below dereference that entry and row.
        ASSERT_EQ(aggressions.size(), 1u);
        ASSERT_EQ(aggressions.begin()->second.size(), 1u);
        // The graph rows are the seats' own indices.
        EXPECT_EQ(aggressions.begin()->second[0].attacker, world.A().GetSeatIndex());
        EXPECT_EQ(aggressions.begin()->second[0].defender, world.B().GetSeatIndex());
        EXPECT_EQ(state->Acting(), &world.A()) << "the attacker acts next";
    }
}

// The what text becomes part of the test's name, and GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique. New cases must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, Defence,
                         ::testing::Values(DefenceCase{"held", 7, true, true}, DefenceCase{"declined", 7, false, false},
                                           DefenceCase{"too_weak", 8, true, false},
                                           DefenceCase{"held_naming_no_unit", 7, true, true, true},
                                           DefenceCase{"too_weak_naming_no_unit", 8, true, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The castle's lines name the sacrificed unit's strength plus 3, whatever
// the castle really adds (2 here): WARRIORS' 1 shows as 4, alone or after
// the cards' line, while the defence counts 5 + 1 + 2 against 7.
class CastleLog : public PoliticalEvents, public ::testing::WithParamInterface<bool> {};

// Runs once without a card and once with one, because a different text is logged in each case. The
// defence holds both times: 5 + 1 + 2 = 8 against 7 alone, and 2 more with the card.
TEST_P(CastleLog, ADefenceBySacrificeLogsTheUnitsStrengthPlusThree) {
    const bool withCard = GetParam();
    // Short texts of the test's own replace the catalogue's, so the log can be searched for an
    // exact phrase. The [n] is where the number appears, as in "castle alone 4".
    world.game->GetGTexts()->SetText("log-aggression-himeji-defense", "castle alone [n]");
    world.game->GetGTexts()->SetText("log-aggression-himeji-defense-add", "castle too [n]");
    if (withCard)
        world.Deal(world.B(), {"DEFENCE_COLONISATION_1"});
    VURN::Civil* warriors = Civ("WARRIORS");
    // The sacrifice needs someone in the unit; an unmanned slot would make the event unfit, so the
    // test stops here instead of failing later for an unrelated reason.
    ASSERT_TRUE(Image(world.B()).GetCorrespondingSlot(warriors)->IsManned());
    Image(world.A()).strengthRating = 7;
    Image(world.B()).strengthRating = 5;
    Ptr<VURN::UnresolvedAction> aggression = AwaitDefence(7);

    Ptr<VURN::EventAggresionDefenseWithSacrifice> answer(
        new VURN::EventAggresionDefenseWithSacrifice(&world.B(), true, warriors));
    if (withCard)
        answer->defenceCardIndexes = {0};
    EXPECT_EQ(state->Apply(*answer), State::EventExit::Show);
    EXPECT_EQ(world.Failures(), 0);
    EXPECT_EQ(world.Logged(withCard ? "castle too 4" : "castle alone 4"), 1);
    // A 3 would be the unit's 1 plus the 2 the castle really adds, the number a maintainer might
    // expect to see logged.
    EXPECT_EQ(world.Logged("castle alone 3") + world.Logged("castle too 3"), 0);
    EXPECT_TRUE(world.session->GetGraphStats()->aggressions.empty()) << "5 + 1 + 2 repels 7";
}

INSTANTIATE_TEST_SUITE_P(AloneOrWithACard, CastleLog, ::testing::Bool());

// Each row gives the number of entries a card adds to the four special series. The general series
// gets one entry for every card, also for PLUNDER_1, which adds to none of the four.
TEST_F(PoliticalEvents, AnAggressionCountsInTheGraphSeriesOfItsCard) {
    struct Case {
        const char* card;
        size_t culture, resource, technology, food;
    };
    const Case cases[] = {
        {"EXPLOITING", 1, 1, 1, 1}, {"RAID_1", 0, 1, 0, 0}, {"ENSLAVE_1", 0, 1, 0, 1},
        {"SPY", 0, 0, 1, 0},        {"PLUNDER_1", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        VURN::GraphStats& graphs = *world.session->GetGraphStats();
        // The cases share one GraphStats object, so the series are emptied before each; otherwise
        // the counts would add up from card to card.
        graphs.cultureAggressions.clear();
        graphs.resourceAggressions.clear();
        graphs.technologyAggressions.clear();
        graphs.foodAggressions.clear();
        graphs.aggressions.clear();
        state->Put(State::Politics, &world.A());
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        state->DoEvaluateAgression(t.get(), Mil(c.card), &world.A(), &world.B(), 9, true);
        // Adds up the rows over all map entries, so the check does not depend on the key under
        // which an aggression is filed.
        auto count = [](const VURN::GraphStats::WarMap& map) {
            size_t n = 0;
            for (const auto& round : map)
                n += round.second.size();
            return n;
        };
        EXPECT_EQ(count(graphs.cultureAggressions), c.culture);
        EXPECT_EQ(count(graphs.resourceAggressions), c.resource);
        EXPECT_EQ(count(graphs.technologyAggressions), c.technology);
        EXPECT_EQ(count(graphs.foodAggressions), c.food);
        EXPECT_EQ(count(graphs.aggressions), 1u);
        EXPECT_EQ(state->Acting(), &world.A());
        world.A().ClearTransactionsForUndoRedo();
    }
}

// The hand only grows from pass to pass. With a limit of 5 it is recorded at 3, 4 and 5 cards,
// which yields the marks 0, 1 and 2 in that order.
TEST_F(PoliticalEvents, TheEndOfTurnRecordsRostavelsMarkOfTheHand) {
    Image(world.A()).leader = Civ("ROSTAVEL_MORTHALEN");
    const int limit = Image(world.A()).GetMilitaryHandLimit();
    // Below 2 the first hand size would be negative and the three passes could not give three
    // different hands.
    ASSERT_GE(limit, 2);
    for (int cards : {limit - 2, limit - 1, limit}) {
        // The size is unsigned, hence the cast before it is compared with an int. Deal adds one
        // card a turn until the wanted size is reached.
        while ((int)Image(world.A()).militaryHand.size() < cards)
            world.Deal(world.A(), {"DEFENCE_COLONISATION_1"});
        state->RecordEndTurnHandStats(&world.A());
    }
    const Ids marks = world.Stats("ROST_MC");
    EXPECT_EQ(marks, (Ids{"0", "1", "2"}));
    ASSERT_EQ(world.Stats("ET_MHAND").size(), 3u);
    // The last of the three lines belongs to the pass in which the hand equals the limit, so both
    // leading numbers are the limit.
    EXPECT_EQ(world.Stats("ET_MHAND")[2], Brask::String::Format("%d %d 0", limit, limit).c_str());
}

// The aggression event that may carry a castle sacrifice also comes with no
// unit named (computer opponents send it so): it is then a plain aggression.
TEST_F(PoliticalEvents, AnAggressionNamingNoUnitIsPlayedWithoutASacrifice) {
    world.Deal(world.A(), {"PLUNDER_1"});
    Image(world.A()).strengthRating = 9;
    Image(world.A()).militaryActions = 5;
    Image(world.B()).resources = 4;
    state->Put(State::Politics, &world.A());
    // The null is the unit and the 0 is the position of PLUNDER_1, the only card in A's hand. No
    // failure and an empty hand together show that the missing unit neither refuses the event nor
    // stops the card from being played.
    Ptr<VURN::BaseGameEvent> event(
        new VURN::EventPlayAggressionWithSacrifice(&world.A(), &world.B(), Mil("PLUNDER_1"), nullptr, 0));
    EXPECT_EQ(state->Apply(*event), State::EventExit::Show);
    EXPECT_EQ(world.Failures(), 0);
    EXPECT_TRUE(world.RulesHand(world.A()).empty()) << "the card is played";
    EXPECT_GE(world.A().DoneTransactionsCount(), 1);
}

// Events that do not fit the rules state are dropped and recorded; nothing
// is performed and the phase stays.
TEST_F(PoliticalEvents, EventsThatDoNotFitTheStateAreRefused) {
    // The order of A's hand matters: PLUNDER_1 stands at position 1, and the cases on oneself and
    // on the unmanned unit name that position, so the card itself is right and only the intended
    // flaw is left.
    world.Deal(world.A(), {"DEFENCE_COLONISATION_1", "PLUNDER_1"});
    world.Deal(world.B(), {"DEFENCE_COLONISATION_1"});
    // With awaitDefence set, the case starts from AwaitDefence instead of Put, which fixes the
    // phase at PoliticsResolution; the phase given in the row must then be that one, as it is also
    // what the phase is compared with afterwards. Events come from functions so that each is built
    // after its own state has been put.
    struct Case {
        const char* what;
        State::Phase phase;
        bool awaitDefence;
        std::function<Ptr<VURN::BaseGameEvent>()> event;
    };
    VURN::Player* a = &world.A();
    VURN::Player* b = &world.B();
    const std::vector<Case> cases = {
        {"end of turn in the politics phase", State::Politics, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventEndTurn(a)); }},
        {"defence with nothing to defend against", State::Actions, false,
         [&] {
             auto* e = new VURN::EventAggresionDefense(b, true);
             e->defenceCardIndexes = {0};
             return Ptr<VURN::BaseGameEvent>(e);
         }},
        {"defence by the attacker", State::PoliticsResolution, true,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventAggresionDefense(a, true)); }},
        {"the same defence card twice", State::PoliticsResolution, true,
         [&] {
             auto* e = new VURN::EventAggresionDefense(b, true);
             // Position 0 is valid by itself; only the repetition is wrong. Counted twice, one
             // card would give its bonus twice.
             e->defenceCardIndexes = {0, 0};
             return Ptr<VURN::BaseGameEvent>(e);
         }},
        {"a defence card out of the hand", State::PoliticsResolution, true,
         [&] {
             auto* e = new VURN::EventAggresionDefense(b, true);
             // B holds a single card, so 0 is the only position in its hand.
             e->defenceCardIndexes = {3};
             return Ptr<VURN::BaseGameEvent>(e);
         }},
        {"technologies taken outside a war", State::Politics, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventStealBlueTechs(a)); }},
        {"a sacrifice outside a war", State::Actions, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventSacrificeUnitInWar(a, nullptr)); }},
        {"a discard out of the hand", State::Discard, false,
         [&] {
             auto* e = new VURN::EventDiscardMilitaryCards(a);
             // A holds two cards, at positions 0 and 1, so 2 is the first position past the end.
             e->PutDiscardedCard(2);
             return Ptr<VURN::BaseGameEvent>(e);
         }},
        {"an aggression on oneself", State::Politics, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventPlayAggressionOrWar(a, a, Mil("PLUNDER_1"), 1)); }},
        {"a sacrifice of a unit that has no one in it", State::Politics, false,
         [&] {
             return Ptr<VURN::BaseGameEvent>(
                 new VURN::EventPlayAggressionWithSacrifice(a, b, Mil("PLUNDER_1"), Civ("SWORDSMEN"), 1));
         }},
        {"an aggression from an empty hand position", State::Politics, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventPlayAggressionOrWar(a, b, Mil("PLUNDER_1"), 7)); }},
        {"an ability of a leader not in play", State::Politics, false,
         [&] { return Ptr<VURN::BaseGameEvent>(new VURN::EventVitramondOlympic(a)); }},
    };
    // Runs along with the world's count, which is not reset between cases: each event must add
    // exactly one failure, neither none nor two.
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<VURN::UnresolvedAction> awaited = c.awaitDefence ? AwaitDefence(7) : nullptr;
        if (!c.awaitDefence)
            state->Put(c.phase, a);
        Ptr<VURN::BaseGameEvent> event = c.event();
        EXPECT_EQ(state->Apply(*event), State::EventExit::Quiet);
        EXPECT_EQ(world.Failures(), ++failures);
        EXPECT_EQ(state->GetPhase(), c.phase);
        // Compared with zero and not with an earlier count: no case may record anything, so
        // nothing has to be cleared between them.
        EXPECT_EQ(a->DoneTransactionsCount() + b->DoneTransactionsCount(), 0);
        EXPECT_EQ(world.RulesHand(*a), (Ids{"DEFENCE_COLONISATION_1", "PLUNDER_1"}));
        EXPECT_EQ(world.RulesHand(*b), (Ids{"DEFENCE_COLONISATION_1"}));
        // Takes the unanswered aggression off B, or it would still be pending in the cases that
        // follow, such as those in which nothing is to be awaited.
        if (awaited)
            b->GetPlayerImage()->RemoveUnresolvedAction(awaited.get());
    }
}

// What this device's player loses to a raid's last step, to terrorism or
// as population stays in view: the board holds its zoom for 1.5 s.
TEST_F(PoliticalEvents, LossesOfThisDevicesPlayerHoldTheZoom) {
    using Kind = VURN::UnresolvedAction::Type;
    // The step is how many times the action is advanced before the answer. RAID_2 shows the rule:
    // at step 0 another step follows and nothing is held, at step 1 the last one is answered and
    // the zoom holds. A hold of 0 means the delay stays as the test reset it.
    struct Case {
        const char* what;
        Kind kind;
        const char* card;
        int step;
        bool thisDevice;
        float hold;
    };
    const Case cases[] = {
        {"a raid's only step", Kind::AggressionLoot, "RAID_1", 0, true, 1500},
        {"a raid's first of two steps", Kind::AggressionLoot, "RAID_2", 0, true, 0},
        {"a raid's last step", Kind::AggressionLoot, "RAID_2", 1, true, 1500},
        {"a plunder", Kind::AggressionLoot, "PLUNDER_1", 0, true, 0},
        {"terrorism", Kind::MilitaryCardDecision, "TERRORISM", 0, true, 1500},
        {"another event", Kind::MilitaryCardDecision, "DEVELOPMENT_OF_POLITICS", 0, true, 0},
        {"a population loss", Kind::PopulationLoss, nullptr, 0, true, 1500},
        {"another device's population loss", Kind::PopulationLoss, nullptr, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.scene->zoomDelay = 0;
        // A is the seat that answers in every case; making B this device's player turns the same
        // loss into one that happens on another device.
        world.session->SetThisPlayer(c.thisDevice ? &world.A() : &world.B());
        Ptr<VURN::UnresolvedAction> action(
            new VURN::UnresolvedAction(c.kind, c.card ? Mil(c.card) : nullptr, &world.A(), &world.B(), 5));
        for (int i = 0; i < c.step; ++i)
            action->NextStep();
        world.A().AddUnresolvedAction(action.get(), false);
        // Old choices are cleared so that the one added next stands at position 0, the position
        // the answer below picks.
        Image(world.A()).ClearEventChoices();
        Image(world.A()).AddEventChoice(VURN::EventChoice(false, true, ""));
        state->Put(State::PoliticsResolution, &world.A(), action.get());
        Ptr<VURN::EventSendAnswer> answer(new VURN::EventSendAnswer(&world.A(), 0));
        // The exit is not checked, since the cases end in different ways and only the delay
        // matters here.
        state->Apply(*answer);
        EXPECT_EQ(world.scene->zoomDelay, c.hold);
        // The action and the recorded transactions are removed so that the next case starts with
        // only its own decision pending.
        Image(world.A()).RemoveUnresolvedAction(action.get());
        world.A().ClearTransactionsForUndoRedo();
    }
    world.scene->zoomDelay = 0;
}

// A discard that no phase awaits is dropped: nothing is performed or recorded.
TEST_F(PoliticalEvents, ADiscardNoPhaseAwaitsIsDroppedUnrecorded) {
    world.Deal(world.A(), {"DEFENCE_COLONISATION_1"});
    for (State::Phase phase : {State::Actions, State::Politics}) {
        SCOPED_TRACE(phase);
        state->Put(phase, &world.A());
        Ptr<VURN::EventDiscardMilitaryCards> discard(new VURN::EventDiscardMilitaryCards(&world.A()));
        discard->PutDiscardedCard(0);
        EXPECT_EQ(state->Apply(*discard), State::EventExit::Show);
        EXPECT_EQ(world.Failures(), 0);
        EXPECT_EQ(state->GetPhase(), phase);
        EXPECT_EQ(world.A().DoneTransactionsCount(), 0);
        EXPECT_EQ(world.RulesHand(world.A()), Ids{"DEFENCE_COLONISATION_1"});
    }
}

} // namespace

namespace {

// A third seat for offers to someone who is not playing.
class PactEvents : public PoliticalEvents {
protected:
    // The base runs first because it installs the state. The hand then holds PLUNDER_1 at 0 and
    // the pact at 1, positions the offers below rely on.
    void SetUp() override {
        PoliticalEvents::SetUp();
        world.Deal(world.A(), {"PLUNDER_1", "OPEN_BORDERS_AGREEMENT"});
    }
    // A is the one who offers. The partner may be A itself or null, and the position may disagree
    // with the card named, which is how the unfit offers are made.
    Ptr<VURN::BaseGameEvent> Offer(VURN::Player* to, const char* id, int index) {
        return Ptr<VURN::BaseGameEvent>(new VURN::EventOfferPact(&world.A(), to, Mil(id), index, false));
    }
};

// Each refusal must add one failure whose message contains the expected words. One message serves
// three causes: a card that is no pact, an offer to oneself and an offer to a resigned seat. So
// the words alone do not tell these apart.
TEST_F(PactEvents, OffersAndCancellationsThatDoNotFitAreRefusedAndReported) {
    VURN::Player* a = &world.A();
    VURN::Player* b = &world.B();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<Ptr<VURN::BaseGameEvent>()> event;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"another card than the one at the position", [] {},
         [&] { return Offer(b, "OPEN_BORDERS_AGREEMENT", 0); }, "no such pact"},
        {"a card that is no pact", [] {}, [&] { return Offer(b, "PLUNDER_1", 0); }, "another player"},
        {"a pact offered to oneself", [] {}, [&] { return Offer(a, "OPEN_BORDERS_AGREEMENT", 1); }, "another player"},
        {"a pact offered to a resigned seat", [&] { b->resigned = true; },
         [&] { return Offer(b, "OPEN_BORDERS_AGREEMENT", 1); }, "another player"},
        {"a pact offered to a computer opponent in a tournament",
         [&] {
             world.session->SetTournament(true);
             b->SetAI(Ptr<VURN::AI>(new VURN::AI(b, 1)), 1);
         },
         [&] { return Offer(b, "OPEN_BORDERS_AGREEMENT", 1); }, "computer opponents"},
        {"a cancellation of no pact", [] {},
         [&] {
             return Ptr<VURN::BaseGameEvent>(
                 new VURN::EventCancelPact(a, b, Mil("OPEN_BORDERS_AGREEMENT"), 0, true));
         },
         "no such pact in force"},
    };
    int failures = world.Failures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->Put(State::Politics, a);
        // Runs before the event is built and applied, so the event meets the seat already resigned
        // or already played by the computer.
        c.arrange();
        Ptr<VURN::BaseGameEvent> event = c.event();
        EXPECT_EQ(state->Apply(*event), State::EventExit::Quiet);
        EXPECT_EQ(world.Failures(), ++failures);
        const std::string last = world.session->GetConsistencyMessages().back().c_str();
        EXPECT_NE(last.find(c.report), std::string::npos) << last;
        EXPECT_EQ(state->GetPhase(), State::Politics);
        EXPECT_FALSE(b->GetPlayerImage()->HasUnresolvedActions());
        EXPECT_EQ(world.RulesHand(*a), (Ids{"PLUNDER_1", "OPEN_BORDERS_AGREEMENT"}));
        // All three settings are put back after each case, whichever of them was changed, so that
        // a resigned or computer-played B does not decide the next result.
        b->resigned = false;
        b->SetAI(nullptr, 0);
        world.session->SetTournament(false);
    }
}

// Without the card at the hand position, or without the partner, nothing is
// offered and nothing recorded.
TEST_F(PactEvents, AnOfferWithoutItsCardOrPartnerOffersNothing) {
    const struct {
        const char* what;
        VURN::Player* partner;
        int index;
    } cases[] = {{"a hand position out of range", &world.B(), 5}, {"no partner", nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state->Put(State::Politics, &world.A());
        Ptr<VURN::BaseGameEvent> offer = Offer(c.partner, "OPEN_BORDERS_AGREEMENT", c.index);
        EXPECT_EQ(state->Apply(*offer), State::EventExit::Show);
        EXPECT_EQ(world.Failures(), 0);
        EXPECT_EQ(state->GetPhase(), State::Politics);
        EXPECT_FALSE(world.B().GetPlayerImage()->HasUnresolvedActions());
        EXPECT_EQ(world.RulesHand(world.A()), (Ids{"PLUNDER_1", "OPEN_BORDERS_AGREEMENT"}));
    }
}

TEST_F(PactEvents, AnOfferFromADeviceThatDoesNotDriveTheOfferersSeatIsDropped) {
    state->Put(State::Politics, &world.A());
    world.A().local = false; // driven by another device
    Ptr<VURN::BaseGameEvent> offer = Offer(&world.B(), "OPEN_BORDERS_AGREEMENT", 1);
    // The offer speaks for A but is sent under B's ID, while A is marked as not local. Card,
    // position and partner all fit, so the sender is the only thing wrong.
    offer->SetSendingPlayerID(world.B().GetID());
    const int failures = world.Failures();
    // Goes in through ProcessGameEvent and not Apply, because Apply hands the event directly to
    // the handler and would pass by the check of who sent it.
    state->ProcessGameEvent(Ptr<QOR::BaseGameEvent>(offer.get()));
    EXPECT_EQ(world.Failures(), failures + 1);
    const std::string last = world.session->GetConsistencyMessages().back().c_str();
    EXPECT_NE(last.find("does not drive"), std::string::npos) << last;
    EXPECT_EQ(state->GetPhase(), State::Politics);
    EXPECT_FALSE(world.B().GetPlayerImage()->HasUnresolvedActions());
    world.A().local = true;
}

TEST_F(PactEvents, AFittingOfferWaitsForThePartnerAndACancellationNeedsAPactIndexInRange) {
    state->Put(State::Politics, &world.A());
    Ptr<VURN::BaseGameEvent> offer = Offer(&world.B(), "OPEN_BORDERS_AGREEMENT", 1);
    EXPECT_EQ(state->Apply(*offer), State::EventExit::Show);
    EXPECT_EQ(state->GetPhase(), State::EventPlayed);
    EXPECT_EQ(world.Failures(), 0);
    // The offer has moved the state on to EventPlayed, so the second half starts with a new one.
    // The fixture's pointer must be replaced together with the session's, since Put and Apply work
    // through it.
    world.session->ClearStates();
    state = new OpenPoliticsState(world.scene.get());
    world.session->SetState(Ptr<QOR::State>(state.get()), false);

    Ptr<VURN::ConcludedPact> pact(
        new VURN::ConcludedPact(Mil("OPEN_BORDERS_AGREEMENT"), &world.A(), &world.B(), &world.A()));
    // Both seats list the same pact object, at position 0, as both are parties to it.
    world.A().GetPlayerImage()->pacts.push_back(pact);
    world.B().GetPlayerImage()->pacts.push_back(pact);
    // With one pact in the list, 3 is past the end, -1 is before the start and 0 fits. The fitting
    // one comes last: the transaction it records stays with A and would spoil the count of zero
    // expected of a refusal after it.
    const struct {
        int index;
        bool refused;
    } cases[] = {{3, true}, {-1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        state->Put(State::Politics, &world.A());
        const int failures = world.Failures();
        Ptr<VURN::BaseGameEvent> cancel(
            new VURN::EventCancelPact(&world.A(), &world.B(), Mil("OPEN_BORDERS_AGREEMENT"), c.index, true));
        state->Apply(*cancel);
        EXPECT_EQ(world.Failures(), failures + (c.refused ? 1 : 0));
        EXPECT_EQ(world.A().DoneTransactionsCount(), c.refused ? 0 : 1);
    }
}

} // namespace
