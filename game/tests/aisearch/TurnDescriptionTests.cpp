// The canonical order of a searched turn and the descriptions' queries.
#include <gtest/gtest.h>

#include <vector>

#include "VURNAITurnDescription.h"

namespace {

using Description = VURN::AI::TurnDescription;
using Action = Description::Action;

// The arguments of one description, without the link to the previous one, which lastInOrder adds.
struct Step {
    Action action;
    int value1;
    int value2;
    bool flag;
};

// Builds the chain and answers whether its last action is in order.
bool lastInOrder(const std::vector<Step>& chain) {
    // Each new description receives the one before it as its predecessor, and the last one is the
    // handle to the whole chain. A chain needs at least one step, since `last` is dereferenced at
    // the end.
    Brask::Ptr<Description> last;
    for (const Step& step : chain)
        last = new Description(last, step.action, step.value1, step.value2, step.flag);
    // Asks both the fresh calculation and the stored answer. True needs both to agree; false shows
    // only that at least one of them refused.
    return last->IsOrderCorrect() && last->GetOrderCorrect();
}

struct OrderCase {
    const char* name;
    // From the first action to the last. Only the last one is judged, against those before it.
    std::vector<Step> chain;
    bool inOrder;
};

// An event opens a new stretch: DESTROY 6 straight after BUILD 7 is refused by code, but passes
// with RESOLVE_EVENT between them. DESTROY 7 after BUILD 7 is refused even then, because it undoes
// a build on the same slot. Trade routes have a rule of their own: a flagged payment is refused
// after an earlier payment of the same kind, resources or food, and allowed after one of the other
// kind.
TEST(TurnOrder, ChainsOfOneTurn) {
    // For equal codes the second value is compared before the first, and neither order may rise.
    // (3, 2) then (5, 1) passes although the slot rises from 3 to 5, because the second value
    // falls from 2 to 1. The reverse is refused although the slot falls. With equal second values
    // the slot decides: 5 then 3 passes, 3 then 5 does not, and 4 then 4 does.
    const OrderCase cases[] = {
        {"first action", {{Action::END_TURN, 0, -1, false}}, true},
        {"PLAY_TECH then BUILD", {{Action::PLAY_TECH, 0, -1, false}, {Action::BUILD, 5, -1, false}}, true},
        {"BUILD then PLAY_TECH", {{Action::BUILD, 5, -1, false}, {Action::PLAY_TECH, 0, -1, false}}, false},
        {"PLAY_TECH right after TAKE_AND_PLAY_TECH",
         {{Action::TAKE_AND_PLAY_TECH, 3, -1, false}, {Action::PLAY_TECH, 2, -1, false}}, true},
        {"USKAVEL_PLAY_TECH right after TAKE_AND_PLAY_TECH",
         {{Action::TAKE_AND_PLAY_TECH, 3, -1, false}, {Action::USKAVEL_PLAY_TECH, 2, -1, false}}, true},
        {"PLAY_TECH after TAKE_AND_PLAY_TECH with a step between",
         {{Action::TAKE_CARD, 0, -1, false}, {Action::TAKE_AND_PLAY_TECH, 3, -1, false},
          {Action::SPEND_LOUVRE_TOKEN, 0, -1, false}, {Action::PLAY_TECH, 2, -1, false}},
         false},
        {"wonder built right after TAKE_WONDER", {{Action::TAKE_WONDER, 4, -1, false}, {Action::BUILD_WONDER, 1, -1, false}},
         true},
        {"BUILD on 5 then 3", {{Action::BUILD, 5, -1, false}, {Action::BUILD, 3, -1, false}}, true},
        {"BUILD on 3 then 5", {{Action::BUILD, 3, -1, false}, {Action::BUILD, 5, -1, false}}, false},
        {"two equal BUILDs", {{Action::BUILD, 4, -1, false}, {Action::BUILD, 4, -1, false}}, true},
        {"equal codes: the lower value 2 goes later",
         {{Action::BUILD, 3, 2, false}, {Action::BUILD, 5, 1, false}}, true},
        {"equal codes: a higher value 2 is out of order",
         {{Action::BUILD, 5, 1, false}, {Action::BUILD, 3, 2, false}}, false},
        {"wonder stages never rise", {{Action::BUILD_WONDER_2, 1, -1, false}, {Action::BUILD_WONDER_2, 2, 0, false}},
         false},
        {"DESTROY 7 after BUILD 7 with an event between",
         {{Action::BUILD, 7, -1, false}, {Action::RESOLVE_EVENT, 1, -1, false}, {Action::DESTROY, 7, -1, false}},
         false},
        {"DESTROY 6 after BUILD 7 with an event between",
         {{Action::BUILD, 7, -1, false}, {Action::RESOLVE_EVENT, 1, -1, false}, {Action::DESTROY, 6, -1, false}},
         true},
        {"BUILD 7 after DESTROY 7",
         {{Action::DESTROY, 7, -1, false}, {Action::BUILD, 7, -1, false}}, false},
        {"DESTROY 7 after BUILD 7 anywhere earlier",
         {{Action::BUILD, 7, -1, false}, {Action::BUILD, 2, -1, false}, {Action::DESTROY, 7, -1, false}}, false},
        {"DESTROY 6 after BUILD 7 by code order", {{Action::BUILD, 7, -1, false}, {Action::DESTROY, 6, -1, false}},
         false},
        {"RESOLVE_EVENT after anything", {{Action::BUILD, 7, -1, false}, {Action::RESOLVE_EVENT, 1, -1, false}}, true},
        {"anything after END_TURN", {{Action::END_TURN, 0, -1, false}, {Action::PASS_POLITIC, 0, -1, false}}, true},
        {"anything after EXCHANGE_LEADER",
         {{Action::EXCHANGE_LEADER, 1, -1, false}, {Action::TAKE_CARD, 0, -1, false}}, true},
        {"second trade-route payment of resources",
         {{Action::BUILD_WONDER_2, 1, -1, false}, {Action::BUILD, 3, -1, true}}, false},
        {"trade routes after a food payment, paying resources",
         {{Action::RAISE_POPULATION, 0, -1, false}, {Action::BUILD, 3, -1, true}}, true},
        {"trade routes first of its kind", {{Action::PLAY_TECH, 0, -1, false}, {Action::UPGRADE, 9, -1, true}}, true},
        {"trade routes for food after a MOLVEDARI build",
         {{Action::MOLVEDARI_BUILD, 28, -1, false}, {Action::RAISE_POPULATION, 0, -1, true}}, false},
        {"a second resource payment without trade routes goes by code",
         {{Action::UPGRADE, 9, -1, true}, {Action::BUILD, 3, -1, false}}, true},
    };
    // The name goes into the message because all the chains share one test.
    for (const OrderCase& c : cases)
        EXPECT_EQ(lastInOrder(c.chain), c.inOrder) << c.name;
}

TEST(TurnOrder, TheSearchCanForceTheOrderOfANewRootsChildren) {
    Brask::Ptr<Description> build(new Description(nullptr, Action::BUILD, 5, -1, false));
    // PLAY_TECH after BUILD is out of order by code, so the stored answer starts as false.
    Brask::Ptr<Description> tech(new Description(build, Action::PLAY_TECH, 0, -1, false));
    EXPECT_FALSE(tech->GetOrderCorrect());
    // Overwrites only the stored answer. IsOrderCorrect still works from the chain, so code that
    // must respect a forced order has to read GetOrderCorrect.
    tech->SetOrderCorrect(true);
    EXPECT_TRUE(tech->GetOrderCorrect());
    EXPECT_FALSE(tech->IsOrderCorrect()) << "the chain itself is unchanged";
}

TEST(TurnOrder, ClassificationByCode) {
    std::vector<int> politic, resources, food;
    // Goes through every code, so a new action that falls into one of the groups changes a list
    // below.
    for (int code = 0; code < Description::kActionCount; ++code) {
        const Description d(nullptr, Action(code), 0, -1, false);
        if (d.IsPolitic())
            politic.push_back(code);
        if (d.SpendsResources())
            resources.push_back(code);
        if (d.SpendsFood())
            food.push_back(code);
    }
    // The lists hold plain numbers, so moving an entry in the enumeration breaks them even if the
    // behaviour stays the same. Code 2 is not politic, although its neighbours are.
    EXPECT_EQ(politic, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(resources, (std::vector<int>{27, 29, 35, 37}));
    // Code 29 is in both lists: it spends resources and food. A trade-route payment of either kind
    // therefore meets it as an earlier payment.
    EXPECT_EQ(food, (std::vector<int>{29, 30}));
}

TEST(TurnOrder, TraceLinesWithoutCards) {
    // These lines depend only on the description's own values. For END_TURN the first value picks
    // the ending: 0 none, 1 the strength, 2 civil.
    struct LineCase {
        Step step;
        const char* line;
    } cases[] = {
        {{Action::END_TURN, 0, -1, false}, "END_TURN"},
        {{Action::END_TURN, 1, -1, false}, "END_TURN +2 strength"},
        {{Action::END_TURN, 2, -1, false}, "END_TURN civil"},
        {{Action::STEAL_BLUE_TECH, 3, -1, false}, "STEAL_BLUE_TECH3"},
        {{Action::USE_KORDANNE, 2, -1, false}, "USE KORDANNE +2"},
        {{Action::USE_HALDECK, 0, -1, false}, "USE HALDECK for ARMY"},
        {{Action::USE_HALDECK, 1, -1, false}, "USE HALDECK for CULTURE"},
        {{Action::RESOLVE_EVENT, 4, -1, false}, "RESOLVE_EVENT 4"},
        {{Action::PASS_POLITIC, 0, -1, false}, "PASS_POLITIC"},
        {{Action::RAISE_POPULATION_LINER, 0, -1, false}, "RAISE_POPULATION using LINER"},
        {{Action::RAISE_POPULATION, 0, -1, true}, "RAISE_POPULATION using TRADE ROUTES"},
        {{Action::ADOPT_TACTIC, 0, 1, false}, "ADOPT_TACTIC [improved]"},
    };
    for (const LineCase& c : cases) {
        const Description d(nullptr, c.step.action, c.step.value1, c.step.value2, c.step.flag);
        // Both pointers are null, so none of these actions may look up a card or a player to build
        // its line.
        EXPECT_EQ(d.ToTraceLine(nullptr, nullptr), c.line);
    }
    // Codes without a name, too high or negative, give an empty string and not null, so a caller
    // can print the result without a check.
    EXPECT_STREQ(Description::GetActionName(50), "");
    EXPECT_STREQ(Description::GetActionName(-1), "");
}

} // namespace
