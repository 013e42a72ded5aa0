// The computer opponent's turn steps on a real game at its first turn: the
// search advances one quantum a call with its progress on the scene, the
// chosen move goes out as one game event, the tree is kept, replaced or
// dropped as the turn goes on, and a search that yields nothing (or a move
// the live game cannot take) still ends the phase.
#include "AIWorld.h"
#include "BraskBaseEventManager.h"
#include "VURNAISpecialNodes.h"
#include "VURNAITimer.h"
#include "VURNAvatar.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using AITest::AIWorld;
using VURN::AI;
using Action = AI::TurnDescription::Action;

std::vector<std::string> consoleLines;
void keepConsoleLine(const char* line) { consoleLines.emplace_back(line); }
std::vector<std::string> timerLines;
void keepTimerLine(const char* line) { timerLines.emplace_back(line); }

class ControllerTest : public AIWorld {
protected:
    void SetUp() override {
        AIWorld::SetUp();
        consoleLines.clear();
        timerLines.clear();
        AI::SetConsoleSink(keepConsoleLine);
        AI::Timer::SetSink(keepTimerLine);
    }
    void TearDown() override {
        AI::SetConsoleSink(nullptr);
        AI::Timer::SetSink(nullptr);
        AIWorld::TearDown();
    }

    std::vector<Brask::Ptr<Brask::BaseEvent>> Sent() const { return session->GetEventManager()->GetEvents(); }
    // The one event sent since `before` events were queued; null otherwise.
    template <typename Event> Event* OnlySentSince(size_t before) const {
        const std::vector<Brask::Ptr<Brask::BaseEvent>> sent = Sent();
        EXPECT_EQ(sent.size(), before + 1) << "exactly one event";
        if (sent.size() != before + 1)
            return nullptr;
        auto* event = dynamic_cast<Event*>(sent.back().get());
        EXPECT_NE(event, nullptr) << "type " << sent.back()->GetType();
        if (auto* game = dynamic_cast<VURN::BaseGameEvent*>(sent.back().get())) {
            EXPECT_EQ(game->GetActingPlayerID(), aiSeat->GetID()) << "sent in the seat's name";
        }
        return event;
    }

    // A later round with a full turn of actions: the search has a tree
    // that does not run out before its budget.
    void WideTurn() {
        session->SetRound(3);
        VURN::PlayerImage* image = BuildRoot()->GetActingImage();
        image->civilActions = 4;
        image->sciencePoints = 6;
    }

    // A child of the root that the step will play next, as if the search
    // had chosen it.
    TreeNode* Choose(Action action, int value1, int value2) {
        TreeNode* root = BuildRoot();
        TreeNode* move = root->AddChildAction(action == Action::END_TURN ? 1 : 0, action, value1, value2, false);
        ai->SetMoveBeingPlayed(move);
        return move;
    }

    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ControllerTest, TheFirstActionGoesOutOnTheCallThatReachesTheBudget) {
    struct Case {
        int age, difficulty;
    } cases[] = {{0, 0}};
    for (const Case& c : cases) {
        StartPosition({.age = c.age, .difficulty = c.difficulty});
        ScriptEvaluation([](TreeNode& node) { return node.GetDescription() ? 1.0f : 0.0f; });
        WideTurn();
        const int budget = ai->GetIterationsCount();
        const size_t before = Sent().size();
        std::vector<int> marks;
        Brask::Ptr<TreeNode> root;
        bool sent = false;
        for (int call = 0; call < 40 && !sent; ++call) {
            sent = ai->PlayCivilOrMilitaryAction();
            if (sent)
                break;
            root = ai->GetRoot();
            ASSERT_TRUE(root);
            const int visits = root->GetAllVisitsCount();
            EXPECT_LT(visits, budget) << "no move before the budget";
            marks.push_back(scene->GetAIProgress(aiSeat));
            EXPECT_EQ(marks.back(), (int)std::lround(100.0f * (float)visits / (float)budget));
            EXPECT_EQ(Sent().size(), before) << "nothing sent while searching";
        }
        ASSERT_TRUE(sent) << "age " << c.age;
        ASSERT_FALSE(marks.empty());
        for (size_t i = 1; i < marks.size(); ++i)
            EXPECT_GT(marks[i], marks[i - 1]) << "the progress grows";
        EXPECT_GE(root->GetAllVisitsCount(), budget) << "the sending call reached the budget";
        EXPECT_EQ(scene->GetAIProgress(aiSeat), -1) << "hidden once the move goes";
        EXPECT_NE(OnlySentSince<VURN::BaseGameEvent>(before), nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(ControllerTest, ThePlayedMoveBecomesTheRootAndIsKeptWhileTheGameMatchesIt) {
    for (bool applied : {true, false}) {
        StartPosition();
        ScriptEvaluation([](TreeNode& node) { return node.GetDescription() ? 1.0f : 0.0f; });
        TreeNode* root = BuildRoot();
        ASSERT_TRUE(root->SelectNextMove(false, true));
        // A card taken from the row, simulated by the search: the live game
        // reaches exactly its position once the event is applied.
        Brask::Ptr<TreeNode> taken;
        for (const Brask::Ptr<TreeNode>& child : root->GetChildren())
            if (!taken && child->GetActionCode() == Action::TAKE_CARD_3 && child->IsSimulated())
                taken = child;
        ASSERT_TRUE(taken) << "the first turn takes cards";
        ai->SetMoveBeingPlayed(taken.get());
        const size_t before = Sent().size();
        ASSERT_TRUE(ai->PlayCivilOrMilitaryAction());
        auto* event = OnlySentSince<VURN::EventTakeCard>(before);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->rowSlot, taken->GetDescription()->GetValue1());
        EXPECT_EQ(ai->GetRoot(), taken.get()) << "the move is the new root";
        EXPECT_EQ(ai->GetMoveBeingPlayed(), nullptr);
        for (const Brask::Ptr<TreeNode>& child : taken->GetChildren())
            EXPECT_TRUE(child->GetDescription()->GetOrderCorrect()) << "a new chain starts below the root";

        if (applied) {
            session->ProcessEvents(0);
            ASSERT_EQ(Sent().size(), before) << "the live game took the card";
        } else {
            session->GetEventManager()->ClearEvents();
        }
        const int visits = taken->GetAllVisitsCount();
        ai->PlayCivilOrMilitaryAction();
        if (applied) {
            EXPECT_GT(taken->GetAllVisitsCount(), visits) << "the search goes on below the played move";
        } else {
            EXPECT_EQ(taken->GetAllVisitsCount(), visits) << "a position the search did not reach starts anew";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ControllerTest, EndingTheTurnDropsTheTreeAndClosesTheTurnsCounts) {
    StartPosition();
    // Ending the turn at once is the best move.
    ScriptEvaluation([](TreeNode& node) {
        const AI::TurnDescription* d = node.GetDescription();
        return d && !d->GetPrevious() && d->GetAction() == Action::END_TURN ? 10.0f : 0.0f;
    });
    WideTurn();
    const size_t before = Sent().size();
    bool sent = false;
    for (int call = 0; call < 10 && !sent; ++call)
        sent = ai->PlayCivilOrMilitaryAction();
    ASSERT_TRUE(sent);
    EXPECT_NE(OnlySentSince<VURN::EventEndTurn>(before), nullptr);
    EXPECT_EQ(ai->GetRoot(), nullptr) << "the whole tree is released";
    EXPECT_EQ(ai->GetChildrenThisTurn(), 0);
    EXPECT_EQ(ai->GetExpandedThisTurn(), 0);
    EXPECT_GT(ai->GetExpandedTotal(), 0) << "the totals stay";
    EXPECT_TRUE(Contains(consoleLines, "BRANCHING FACTOR This turn: ")) << "the branching line";
    EXPECT_TRUE(Contains(timerLines, "AVERAGE ROUND TIME: ")) << "the timer round is closed";
}

TEST_F(ControllerTest, TheEndOfTurnCarriesTheChoiceOfUlmarid) {
    struct Case {
        const char* leader;
        int value, choice;
    } cases[] = {{"ULMARID", 1, 1}, {"ULMARID", 0, 0}, {"ULMARID", 2, 2}, {"ULMARID", -999, 0}, {nullptr, 1, 0}};
    for (const Case& c : cases) {
        StartPosition();
        Choose(Action::END_TURN, c.value, -1);
        // The event follows the leader of the live game.
        aiSeat->GetPlayerImage()->leader = c.leader ? CivilCard(c.leader) : nullptr;
        const size_t before = Sent().size();
        ASSERT_TRUE(ai->PlayCivilOrMilitaryAction());
        if (c.leader) {
            auto* event = OnlySentSince<VURN::EventEndTurnWithUlmarid>(before);
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(event->choice, c.choice);
        } else {
            EXPECT_NE(OnlySentSince<VURN::EventEndTurn>(before), nullptr);
        }
        EXPECT_EQ(ai->GetRoot(), nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(ControllerTest, ThePendingMoveWaitsForTheHoldWithoutFurtherSearch) {
    StartPosition();
    ScriptEvaluation([](TreeNode&) { return 0.0f; });
    TreeNode* move = Choose(Action::END_TURN, 0, -1);
    const int visits = ai->GetRoot()->GetAllVisitsCount();
    Brask::Ptr<QOR::State> state = session->GetCurrentState();
    state->eventBlock = true;
    const size_t before = Sent().size();
    EXPECT_FALSE(ai->PlayCivilOrMilitaryAction());
    EXPECT_FALSE(ai->PlayCivilOrMilitaryAction());
    EXPECT_EQ(Sent().size(), before);
    EXPECT_EQ(ai->GetMoveBeingPlayed(), move) << "kept across frames";
    EXPECT_EQ(ai->GetRoot()->GetAllVisitsCount(), visits) << "no search while on hold";
    state->eventBlock = false;
    EXPECT_TRUE(ai->PlayCivilOrMilitaryAction());
    EXPECT_NE(OnlySentSince<VURN::EventEndTurn>(before), nullptr);
}

TEST_F(ControllerTest, TheActionsOfTheTurnBecomeTheirEvents) {
    StartPosition();
    VURN::PlayerImage* image = aiSeat->GetPlayerImage();
    VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
    int slot = 0;
    while (slot < row->GetSlotCount() && !row->GetCivil(slot))
        ++slot;
    ASSERT_LT(slot, row->GetSlotCount());
    // The first developed building slot of the live image.
    int built = 0;
    while (built < VURN::PlayerImage::kSlotCount &&
           !(image->techSlots[(size_t)built].developed && image->techSlots[(size_t)built].civil &&
             image->techSlots[(size_t)built].civil->IsBuildable()))
        ++built;
    ASSERT_LT(built, VURN::PlayerImage::kSlotCount);

    const size_t before = Sent().size();
    Choose(Action::TAKE_CARD_3, slot, -1);
    ASSERT_TRUE(ai->PlayCivilOrMilitaryAction());
    auto* take = OnlySentSince<VURN::EventTakeCard>(before);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->GetCivil(), row->GetCivil(slot));
    EXPECT_EQ(take->rowSlot, slot);

    Choose(Action::BUILD, built, -1);
    ASSERT_TRUE(ai->PlayCivilOrMilitaryAction());
    auto* build = OnlySentSince<VURN::EventBuildStuff>(before + 1);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->GetCivil(), image->techSlots[(size_t)built].civil);
    EXPECT_EQ(build->GetAction(), nullptr) << "no action card";

    Choose(Action::USE_HALDECK, 1, -1);
    ASSERT_TRUE(ai->PlayCivilOrMilitaryAction());
    auto* haldeck = OnlySentSince<VURN::EventHaldeck>(before + 2);
    ASSERT_NE(haldeck, nullptr);
    EXPECT_EQ(haldeck->choice, 1);
}

// A decision answered on the live game takes the answers it offered with
// it, for a decision every seat shares as for a war: left behind, they read
// as a decision still waiting, and the action step's search answered them
// with moves that have no event, losing the whole turn.
TEST_F(ControllerTest, AnAnsweredDecisionLeavesNoAnswersForTheTurnsSearch) {
    const VURN::Atomic::AtomicType resolutions[] = {VURN::Atomic::AResolveUnresolvedAction, VURN::Atomic::AResolveWar};
    for (VURN::Atomic::AtomicType resolution : resolutions) {
        StartPosition();
        ScriptEvaluation([](TreeNode& node) { return node.GetDescription() ? 1.0f : 0.0f; });
        WideTurn();
        VURN::PlayerImage* live = aiSeat->GetPlayerImage();
        // The decision is the seat's own; the war one the other seat declared on it.
        Brask::Ptr<VURN::Transaction> queue(new VURN::Transaction());
        VURN::Player* queuing = aiSeat;
        if (resolution == VURN::Atomic::AResolveWar) {
            queuing = Seat(1);
            queue->AddCreateUnresolvedAction(MilitaryDefinition("WAR_OVER_CULTURE"), VURN::UnresolvedAction::War,
                                             (int)aiSeat->GetID(), true);
        } else {
            queue->AddCreateUnresolvedAction(MilitaryDefinition("DEVELOPMENT_OF_RELIGION"),
                                             VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
        }
        queuing->PerformTransaction(queue.get());
        // Two answers offered, as the session offers them when asking.
        for (bool positive : {true, false})
            live->AddEventChoice(VURN::EventChoice(positive, true, nullptr));

        Brask::Ptr<VURN::Transaction> answer(new VURN::Transaction());
        answer->AddSimpleAction(resolution);
        aiSeat->PerformTransaction(answer.get());
        EXPECT_TRUE(live->GetEventChoices().empty()) << resolution;

        // The step's root is new, as after the seat's political move.
        ai->ReleaseRoot();
        const size_t before = Sent().size();
        bool sent = false;
        for (int call = 0; call < 40 && !sent; ++call)
            sent = ai->PlayCivilOrMilitaryAction();
        ASSERT_TRUE(sent) << resolution;
        EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << resolution << ": the move has its event";
        EXPECT_NE(OnlySentSince<VURN::BaseGameEvent>(before), nullptr);
        TearDown();
        SetUp();
    }
}

// A search that yields nothing, or a move the live game cannot take as an
// event, would leave the phase waiting for ever: the turn ends instead, and
// the game counts the lost turn as a failed check.
TEST_F(ControllerTest, NoMoveOrAMoveWithoutEventEndsTheTurn) {
    StartPosition();
    ScriptEvaluation([](TreeNode&) { return 0.0f; });
    TreeNode* root = BuildRoot();
    root->SetExhausted(true);
    ASSERT_TRUE(root->GetChildren().empty());
    size_t before = Sent().size();
    int failures = session->GetConsistencyFailureCount();
    EXPECT_TRUE(ai->PlayCivilOrMilitaryAction()) << "a root without moves";
    EXPECT_NE(OnlySentSince<VURN::EventEndTurn>(before), nullptr);
    EXPECT_EQ(ai->GetRoot(), nullptr);
    EXPECT_EQ(session->GetConsistencyFailureCount(), ++failures);

    struct Case {
        Action action;
        int value1;
    } cases[] = {
        {Action::RESOLVE_EVENT, 0},  // a code that sends nothing here
        {Action::STEAL_BLUE_TECH, 1},
        {Action::TAKE_CARD, 99},     // no such slot in the live row
        {Action::PLAY_TECH, 40},     // no such card in the live hand
        {Action::PLAY_TACTIC, 7},
    };
    for (const Case& c : cases) {
        before = Sent().size();
        Choose(c.action, c.value1, -1);
        EXPECT_TRUE(ai->PlayCivilOrMilitaryAction()) << (int)c.action;
        EXPECT_NE(OnlySentSince<VURN::EventEndTurn>(before), nullptr) << (int)c.action;
        EXPECT_EQ(ai->GetRoot(), nullptr);
        EXPECT_EQ(session->GetConsistencyFailureCount(), ++failures) << (int)c.action;
    }
    std::vector<std::string> reported;
    for (const Brask::String& message : session->GetConsistencyMessages())
        reported.emplace_back(message.c_str());
    EXPECT_TRUE(Contains(reported, "computer opponent: move without an event (code 12)"));
}

TEST_F(ControllerTest, LevelsAndTheirDifficulty) {
    StartPosition();
    struct Case {
        int level, difficulty;
        float value;
    } cases[] = {{0, 0, 2.0f}, {1, 1, 3.0f}, {2, 2, 7.0f}, {3, 0, 2.0f}};
    for (const Case& c : cases) {
        aiSeat->CreateAI(c.level);
        EXPECT_EQ(aiSeat->GetAI()->GetDifficulty(), c.difficulty) << "level " << c.level;
        EXPECT_FLOAT_EQ(aiSeat->GetAI()->GetValueBasedOnDifficulty(2.0f, 7.0f), c.value) << "level " << c.level;
    }
    ai = aiSeat->GetAI();
}

TEST_F(ControllerTest, ResignationIsTestedOnlyOnline) {
    struct Case {
        bool online;
        int version;
        float value;
        bool resigns;
    } cases[] = {
        {false, 300, 5.0f, false}, // a local game never resigns a computer seat
        {true, 300, 5.0f, true},   {true, 300, 0.99f, false}, {true, 249, 5.0f, false},
    };
    for (const Case& c : cases) {
        StartPosition({.difficulty = 1, .version = c.version});
        std::vector<bool> checks;
        ai->SetLeafEvaluation([&checks, &c, this](TreeNode&, bool, bool, bool, bool resignation) {
            if (resignation) {
                EXPECT_EQ(ai->GetDifficulty(), 2) << "judged as the strongest opponent";
            }
            checks.push_back(resignation);
            return resignation ? c.value : 0.0f;
        });
        session->SetOnline(c.online);
        const size_t before = Sent().size();
        const bool sent = ai->PlayPoliticAction();
        session->SetOnline(false);
        const bool resigned = Sent().size() > before && dynamic_cast<VURN::EventResign*>(Sent().back().get());
        EXPECT_EQ(resigned, c.resigns) << c.online << " " << c.version << " " << c.value;
        EXPECT_EQ(ai->GetDifficulty(), c.resigns ? 2 : 1) << "restored unless resigned";
        if (c.resigns) {
            EXPECT_TRUE(sent);
        }
        EXPECT_EQ(std::count(checks.begin(), checks.end(), true), c.online && c.version >= 250 ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// In developer mode each start of the politics and action phases has the
// strongest opponent judge the turn player's position and shows the value on
// his avatar (one more label); otherwise the avatar stays as it is.
TEST_F(ControllerTest, InDeveloperModeTheTurnStartShowsTheResignationValue) {
    size_t children[2] = {0, 0};
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer mode" : "normal");
        game->SetDebugMode(developer);
        Start(TurnFlowTest::GameSetup{});
        Brask::Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        Seat(0)->SetPlayerAvatar(avatar);
        const size_t before = avatar->GetChildren().size();
        ASSERT_TRUE(RunUntil<PA>()) << "the first turn starts";
        ASSERT_EQ(session->GetTurnPlayer(), Seat(0));
        children[developer] = avatar->GetChildren().size() - before;
        game->SetDebugMode(false);
        TearDown();
        SetUp();
    }
    EXPECT_EQ(children[0], 0u);
    EXPECT_EQ(children[1], 1u) << "the value's label";
}

TEST_F(ControllerTest, TheResignationValueIsShownAndNamesAreNeverAFormat) {
    StartPosition();
    aiSeat->SetName("%s%n%d player");
    Brask::Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    aiSeat->SetPlayerAvatar(avatar);
    session->SetRound(4);
    for (float value : {0.5f, 1.25f, -0.5f}) {
        consoleLines.clear();
        ai->SetLeafEvaluation([value](TreeNode&, bool, bool, bool, bool resignation) {
            return resignation ? value : 0.0f;
        });
        ai->EvalResignation();
        EXPECT_EQ(ai->GetRoot(), nullptr) << "the tree goes after the test";
        EXPECT_FLOAT_EQ(avatar->GetDebugAiVal(), 100.0f * value);
        EXPECT_EQ(avatar->IsDebugAiValHigh(), value >= 1.0f);
        if (value > 0.0f) {
            char expected[128];
            std::snprintf(expected, sizeof expected, "\nAI RESIGNATION VAL (%%s%%n%%d player, round 4): %.2f\n",
                          100.0f * value);
            ASSERT_EQ(consoleLines.size(), 1u);
            EXPECT_EQ(consoleLines[0], expected) << "the name is printed as it stands";
        } else {
            EXPECT_TRUE(consoleLines.empty()) << "nothing for a value of 0 or less";
        }
    }
}

TEST_F(ControllerTest, ConsoleLinesGoToTheStandardOutputWithoutASink) {
    StartPosition();
    aiSeat->SetName("Ada");
    session->SetRound(2);
    AI::SetConsoleSink(nullptr);
    ScriptEvaluation([](TreeNode&) { return 1.0f; });
    testing::internal::CaptureStdout();
    ai->EvalResignation();
    Choose(Action::END_TURN, 0, -1);
    const bool sent = ai->PlayCivilOrMilitaryAction();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(consoleLines.empty()) << "the test's own sink is no longer installed";
    // The resignation value, then the branching factor, and nothing else:
    // the played move's trace line is not printed.
    const std::string value = "\nAI RESIGNATION VAL (Ada, round 2): 100.00\n";
    ASSERT_EQ(printed.rfind(value, 0), 0u) << printed;
    const std::string rest = printed.substr(value.size());
    EXPECT_EQ(rest.rfind("BRANCHING FACTOR This turn: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << printed;
    EXPECT_EQ(rest.back(), '\n') << printed;
}

TEST_F(ControllerTest, TheSeatsPositionAsAStrongOpponentSeesIt) {
    StartPosition({.difficulty = 0});
    // No game: no value.
    EXPECT_FLOAT_EQ(AI::EvaluateMyState(nullptr), 0.0f);
    const std::string live = LiveSnapshot();
    const int nodes = ai->GetLiveNodeCount();
    AI::EvaluateMyState(aiSeat);
    EXPECT_EQ(LiveSnapshot(), live) << "the live game is not touched";
    EXPECT_EQ(ai->GetLiveNodeCount(), nodes) << "the seat's own opponent keeps its tree";
}

TEST_F(ControllerTest, EagerToResignAndPactsAllowed) {
    StartPosition();
    struct Case {
        bool online, configuredAsComputer, tournament;
        bool eager, pacts;
    } cases[] = {
        {false, false, false, false, true},
        {true, false, false, true, true},
        {true, true, false, false, true},
        {true, false, true, true, false},
    };
    for (const Case& c : cases) {
        session->SetOnline(c.online);
        aiSeat->SetOnlineAI(c.configuredAsComputer);
        session->SetTournament(c.tournament);
        EXPECT_EQ(ai->IsEagerToResign(), c.eager);
        EXPECT_EQ(ai->HasPactsAllowed(), c.pacts);
    }
    session->SetOnline(false);
}

// The politics step on a root whose only move is the one under test.
class PoliticsStepTest : public ControllerTest {
protected:
    void Start() {
        StartPosition({.seats = 3});
        ScriptEvaluation([](TreeNode&) { return 0.0f; });
        live = aiSeat->GetPlayerImage();
        live->militaryHand.clear();
        live->pacts.clear();
        root = BuildRoot();
        // Searched out: the step chooses among the children at once.
        root->SetExhausted(true);
    }
    Brask::Ptr<TreeNode> Only(TreeNode* move) {
        root->AddChild(Brask::Ptr<TreeNode>(move));
        return Brask::Ptr<TreeNode>(move);
    }
    TreeNode* Plain(Action action, int value1, int value2, bool flag = false) {
        return new TreeNode(ai, nullptr, 0, action, value1, value2, flag);
    }

    VURN::PlayerImage* live = nullptr;
    TreeNode* root = nullptr;
};

TEST_F(PoliticsStepTest, EachPoliticalMoveBecomesItsEvent) {
    Start();
    live->militaryHand.push_back(VURN::MilInHand(MilitaryDefinition("ECONOMIC_PROGRESS")));
    Only(Plain(Action::PREPARE_EVENT, 0, -1));
    size_t before = Sent().size();
    ASSERT_TRUE(ai->PlayPoliticAction());
    auto* prepared = OnlySentSince<VURN::EventPlayEvent>(before);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->militaryCardID, "ECONOMIC_PROGRESS");
    EXPECT_EQ(prepared->handIndex, 0);
    EXPECT_EQ(ai->GetRoot(), nullptr) << "released after the move";
    TearDown();
    SetUp();

    Start();
    live->militaryHand.push_back(VURN::MilInHand(MilitaryDefinition("PLUNDER_1")));
    Only(new AI::AggressionTreeNode(ai, nullptr, 0, Action::TRY_AGGRESION, 0, Seat(2)->GetSeatIndex(), 0.5f,
                                    CivilCard("WARRIORS")));
    before = Sent().size();
    ASSERT_TRUE(ai->PlayPoliticAction());
    auto* aggression = OnlySentSince<VURN::EventPlayAggressionWithSacrifice>(before);
    ASSERT_NE(aggression, nullptr);
    EXPECT_EQ(aggression->GetType(), 400046);
    EXPECT_EQ(aggression->militaryCardID, "PLUNDER_1");
    EXPECT_EQ(aggression->targetPlayerID, Seat(2)->GetID());
    EXPECT_EQ(aggression->sacrificedCardID, "WARRIORS");
    TearDown();
    SetUp();

    Start();
    live->militaryHand.push_back(VURN::MilInHand(MilitaryDefinition("OPEN_BORDERS_AGREEMENT")));
    Only(Plain(Action::OFFER_PACT, 0, Seat(1)->GetSeatIndex(), true));
    before = Sent().size();
    ASSERT_TRUE(ai->PlayPoliticAction());
    auto* offer = OnlySentSince<VURN::EventOfferPact>(before);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->targetPlayerID, Seat(1)->GetID());
    EXPECT_TRUE(offer->offererIsSideA);
    TearDown();
    SetUp();

    // The leader's conquest keeps the tree: its move becomes the root.
    Start();
    Brask::Ptr<TreeNode> conquest = Only(Plain(Action::SACRIFICE_DEMARION, 0, -1));
    before = Sent().size();
    ASSERT_TRUE(ai->PlayPoliticAction());
    EXPECT_NE(OnlySentSince<VURN::EventConquerWithDemarion>(before), nullptr);
    EXPECT_EQ(ai->GetRoot(), conquest.get());
}

// The session cancels the pact of the player its flag names as the pact's
// owner (the canceller, else the other side): the flag says whether the
// seat played the pact, whichever side it is.
TEST_F(PoliticsStepTest, ACancelledPactNamesItsOwner) {
    struct Case {
        bool ownerIsSideA, seatOwns;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        Start();
        VURN::Player* other = Seat(1);
        VURN::Player* owner = c.seatOwns ? aiSeat : other;
        VURN::Player* sideA = c.ownerIsSideA ? owner : (owner == aiSeat ? other : aiSeat);
        VURN::Player* sideB = sideA == aiSeat ? other : aiSeat;
        live->AddPact(MilitaryDefinition("OPEN_BORDERS_AGREEMENT"), sideA, sideB, owner);
        Only(Plain(Action::CANCEL_PACT, 0, -1));
        const size_t before = Sent().size();
        ASSERT_TRUE(ai->PlayPoliticAction());
        auto* cancel = OnlySentSince<VURN::EventCancelPact>(before);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->targetPlayerID, other->GetID());
        EXPECT_EQ(cancel->militaryCardID, "OPEN_BORDERS_AGREEMENT");
        EXPECT_EQ(cancel->cancellerPlayedPact, c.seatOwns) << "owner side A " << c.ownerIsSideA;
        TearDown();
        SetUp();
    }
}

// A politics search without a move, or a move the live game cannot take,
// would leave the phase waiting for ever: the seat passes instead.
TEST_F(PoliticsStepTest, NoMoveOrAMoveWithoutEventPasses) {
    Start();
    size_t before = Sent().size();
    // A root that has been searched out without any political move.
    root->GetChildren().clear();
    ASSERT_TRUE(ai->PlayPoliticAction());
    // The step expands a childless root first: passing is always there.
    EXPECT_NE(OnlySentSince<VURN::EventPassPolitic>(before), nullptr);
    EXPECT_EQ(ai->GetRoot(), nullptr);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << "a chosen pass is no fault";

    const Action broken[] = {Action::PREPARE_EVENT, Action::OFFER_PACT, Action::CANCEL_PACT, Action::RESOLVE_EVENT,
                             Action::PLAY_AGGRESSION};
    for (Action action : broken) {
        Start();
        Only(Plain(action, 5, 9));
        before = Sent().size();
        ASSERT_TRUE(ai->PlayPoliticAction()) << (int)action;
        EXPECT_NE(OnlySentSince<VURN::EventPassPolitic>(before), nullptr) << (int)action;
        EXPECT_EQ(ai->GetRoot(), nullptr);
        EXPECT_EQ(session->GetConsistencyFailureCount(), 1) << (int)action;
        TearDown();
        SetUp();
    }
}

} // namespace
