// The political moves and the answers to event choices that the search
// tries, on the root of a real game whose images the tests shape.
#include "AIWorld.h"
#include "VURNAISpecialNodes.h"
#include "VURNEventChoice.h"
#include "VURNUnresolvedAction.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using AITest::AIWorld;
using VURN::AI;
using Action = AI::TurnDescription::Action;
using Move = std::tuple<int, int, int>;

// Every test here follows one pattern: shape the root's images and sometimes the live game, expand
// the root once, then compare its children in order. Tests that loop over cases rebuild the whole
// world between them, so no case inherits another's hand, leader or flags.
class PoliticsChoicesTest : public AIWorld {
protected:
    // The root of the opponent on seat 0 with empty military hands and no pacts.
    TreeNode* Root(int seats = 2) {
        StartPosition({.seats = seats});
        TreeNode* root = BuildRoot();
        // Cards in hand and pacts each bring moves of their own, so what the start position dealt
        // has to go before a test can state an exact list.
        for (int seat = 0; seat < seats; ++seat) {
            root->GetImageAt(seat)->militaryHand.clear();
            root->GetImageAt(seat)->pacts.clear();
        }
        // The pointer belongs to the root just built. A test that calls Root again gets a new
        // image here, and anything set through the former one doesn't carry over.
        own = root->GetActingImage();
        return root;
    }
    // Flattens the children to comparable tuples and keeps their order, so the comparisons also
    // fix the order of expansion. Pointers such as a sacrificed unit are not in the tuple and need
    // a look at the node itself.
    static std::vector<Move> Moves(const TreeNode& node) {
        std::vector<Move> moves;
        for (const Brask::Ptr<TreeNode>& child : node.GetChildren()) {
            const AI::TurnDescription* d = child->GetDescription();
            moves.emplace_back(d->GetAction(), d->GetValue1(), d->GetValue2());
        }
        return moves;
    }
    // Replaces the hand instead of adding to it. A card's position in the list is the index that
    // the expected moves give as their first value.
    void Hand(VURN::PlayerImage* image, std::initializer_list<const char*> cards) {
        image->militaryHand.clear();
        for (const char* id : cards)
            image->militaryHand.push_back(VURN::MilInHand(MilitaryDefinition(id)));
    }

    // Null until Root has run, so Root comes before any use of it.
    VURN::PlayerImage* own = nullptr;
};

// A second value of -1 stands in moves that name no other seat. An aggression on seat 1 with the
// first card reads 0, 1 instead.
const Move kPass{Action::PASS_POLITIC, 0, -1};

TEST_F(PoliticsChoicesTest, NothingToPlayLeavesOnlyThePass) {
    TreeNode* root = Root();
    root->ExpandPoliticsChoices();
    EXPECT_EQ(Moves(*root), std::vector<Move>{kPass});
}

// The hand is the same in each case and only the leader changes. Without one, the defence card at
// index 2 yields nothing. VORPELIUS adds index 2 as an event, and BALTHEMAR_FARNWICK adds a
// COLONIZE for the colony at index 1, right behind that card's own event move, since moves are
// grouped by card.
TEST_F(PoliticsChoicesTest, EventsColoniesAndTheLeadersThatPlayThem) {
    struct Case {
        const char* name;
        const char* liveLeader;
        std::vector<Move> moves;
    } cases[] = {
        {"an event and a colony, no aggression target", nullptr,
         {{Action::PREPARE_EVENT, 0, -1}, {Action::PREPARE_EVENT, 1, -1}, {Action::PREPARE_EVENT, 3, -1}, kPass}},
        {"every card as an event", "VORPELIUS",
         {{Action::PREPARE_EVENT, 0, -1},
          {Action::PREPARE_EVENT, 1, -1},
          {Action::PREPARE_EVENT, 2, -1},
          {Action::PREPARE_EVENT, 3, -1},
          kPass}},
        {"a colony also colonised at once", "BALTHEMAR_FARNWICK",
         {{Action::PREPARE_EVENT, 0, -1},
          {Action::PREPARE_EVENT, 1, -1},
          {Action::COLONIZE, 1, -1},
          {Action::PREPARE_EVENT, 3, -1},
          kPass}},
    };
    for (const Case& c : cases) {
        TreeNode* root = Root();
        // An event, a colony, a defence card and an event; the tactic card of
        // a defence adds nothing of its own.
        Hand(own, {"INTERNATIONAL_AGREEMENT", "FERTILE_TERRITORY_1", "DEFENCE_COLONISATION_1", "ECONOMIC_PROGRESS"});
        // The leader rules read the live game.
        aiSeat->GetPlayerImage()->leader = c.liveLeader ? CivilCard(c.liveLeader) : nullptr;
        // The hand comes from the root's image but the leader from the live seat, so both must be
        // in place before this call.
        root->ExpandPoliticsChoices();
        EXPECT_EQ(Moves(*root), c.moves) << c.name;
        // GoogleTest runs SetUp and TearDown once per test, not per loop pass, so the pair is
        // called by hand. The last SetUp leaves a world for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// The try appears only when the attack exceeds the defender's strength plus the number of cards
// they may defend with. Here that bar is 3 + 2 = 5: an attack of 5 leaves only the pass, an attack
// of 6 adds the aggression.
TEST_F(PoliticsChoicesTest, AnAggressionNeedsMoreThanTheDefenceAndItsCardLimit) {
    for (int above : {0, 1}) {
        TreeNode* root = Root();
        VURN::PlayerImage* them = root->GetImageAt(1);
        // The same seat exists twice, as an image in the tree and as the image in the live game.
        // The strength is written to both so that they agree whichever one is read.
        VURN::PlayerImage* theirLive = Seat(1)->GetPlayerImage();
        Hand(own, {"PLUNDER_1"});
        own->militaryActions = 5;
        Hand(them, {"DEFENCE_COLONISATION_1", "DEFENCE_COLONISATION_1"});
        them->militaryActions = 2;
        them->militaryActionsSpent = 0;
        // Guards the arithmetic below: with a limit other than 2, the two attacks would no longer
        // lie on either side of the bar.
        ASSERT_EQ(them->GetDefenseCardLimit(), 2);
        them->strengthRating = theirLive->strengthRating = 3;
        // Gives the plunder something to take.
        theirLive->food = 2;
        own->strengthRating = 3 + 2 + above;
        root->ExpandPoliticsChoices();
        const std::vector<Move> moves = Moves(*root);
        if (above == 0) {
            EXPECT_EQ(moves, std::vector<Move>{kPass}) << "defence plus card limit equals the attack";
        } else {
            // This has to stop the test on failure, because the next line indexes the first child.
            ASSERT_EQ(moves, (std::vector<Move>{{Action::TRY_AGGRESION, 0, 1}, kPass}));
            auto* aggression = dynamic_cast<AI::AggressionTreeNode*>(root->GetChildren()[0].get());
            ASSERT_NE(aggression, nullptr);
            EXPECT_EQ(aggression->GetLevel(), 0);
            EXPECT_EQ(aggression->GetSacrificedUnit(), nullptr);
            // The attack is 3 + 2 + 1 = 6 against a strength of 3, so the probability kept in the
            // node must be what the AI's own function gives for those numbers.
            EXPECT_FLOAT_EQ(aggression->GetProbability(), ai->GetProbabilityOfSuccesfulAggression(6, 3, own, them, 0));
        }
        TearDown();
        SetUp();
    }
}

// HIMEJI_CASTLE lets a unit be sacrificed for the attack. The plain try comes first, then one for
// each developed line with a worker, in slot order. All three share the same action and values, so
// the tuples can't tell them apart and the loop at the end checks the unit of each.
TEST_F(PoliticsChoicesTest, TheCastleAddsOneTryForEachMannedUnitLine) {
    TreeNode* root = Root();
    VURN::PlayerImage* them = root->GetImageAt(1);
    VURN::PlayerImage* theirLive = Seat(1)->GetPlayerImage();
    Hand(own, {"PLUNDER_1"});
    own->militaryActions = 5;
    them->strengthRating = theirLive->strengthRating = 1;
    theirLive->food = 2;
    own->strengthRating = 4;
    own->finishedWonders.push_back(CivilCard("HIMEJI_CASTLE"));
    // Two manned unit lines (warriors of age A, knights of age I), one unmanned.
    const int lines[] = {28, 33};
    // Wipes all the slots from 28 to 43, because a unit line manned by the start position would
    // add a try of its own.
    for (int slot = 28; slot <= 43; ++slot) {
        own->techSlots[(size_t)slot].developed = false;
        own->techSlots[(size_t)slot].workers = 0;
    }
    for (int slot : lines) {
        // The slot's card is dereferenced later for its strength, so a slot without one must end
        // the test here.
        ASSERT_NE(own->techSlots[(size_t)slot].civil, nullptr) << slot;
        own->techSlots[(size_t)slot].developed = true;
        own->techSlots[(size_t)slot].workers = 1;
    }
    own->techSlots[37].developed = true; // artillery of age I without a worker
    // Checks the setup: the castle must have a bonus to give before the extra tries can be
    // expected.
    ASSERT_GE(own->GetMaxStrengthBonusForHimejiCastle(true), 1);
    root->ExpandPoliticsChoices();
    ASSERT_EQ(Moves(*root), (std::vector<Move>{{Action::TRY_AGGRESION, 0, 1},
                                               {Action::TRY_AGGRESION, 0, 1},
                                               {Action::TRY_AGGRESION, 0, 1},
                                               kPass}));
    // Runs parallel to the children: child 0 sacrifices nothing, child 1 the unit of slot 28,
    // child 2 that of slot 33.
    const VURN::Civil* units[] = {nullptr, own->techSlots[28].civil, own->techSlots[33].civil};
    for (int i = 0; i < 3; ++i) {
        auto* aggression = dynamic_cast<AI::AggressionTreeNode*>(root->GetChildren()[(size_t)i].get());
        ASSERT_NE(aggression, nullptr);
        EXPECT_EQ(aggression->GetSacrificedUnit(), units[i]);
        // The base is the rating of 4 set above. The null entry leaves it at 4, and a unit raises
        // it by its own strength.
        const int attack = 4 + (units[i] ? units[i]->GetStrength() : 0);
        EXPECT_FLOAT_EQ(aggression->GetProbability(), ai->GetProbabilityOfSuccesfulAggression(attack, 1, own, them, 0))
            << "the unit's strength adds to the attack";
    }
}

// With three seats a war gives one move per opponent, as values 0, 1 and 0, 2, under
// PLAY_AGGRESSION and not TRY_AGGRESION. The last round removes the war, and a tournament removes
// the pact offer.
TEST_F(PoliticsChoicesTest, WarsOutsideTheLastRoundAndNoPactsInATournament) {
    struct Case {
        const char* card;
        bool lastRound, tournament;
        std::vector<Move> moves;
    } cases[] = {
        {"WAR_OVER_TERRITORY", false, false, {{Action::PLAY_AGGRESSION, 0, 1}, {Action::PLAY_AGGRESSION, 0, 2}, kPass}},
        {"WAR_OVER_TERRITORY", true, false, {kPass}},
        {"OPEN_BORDERS_AGREEMENT", false, true, {kPass}},
    };
    for (const Case& c : cases) {
        TreeNode* root = Root(3);
        Hand(own, {c.card});
        own->militaryActions = 5;
        // Both flags are set after the root is built and before it is expanded, so the expansion
        // has to take them from the session.
        session->SetLastRound(c.lastRound);
        session->SetTournament(c.tournament);
        root->ExpandPoliticsChoices();
        EXPECT_EQ(Moves(*root), c.moves) << c.card << " last round " << c.lastRound;
        session->SetLastRound(false);
        session->SetTournament(false);
        TearDown();
        SetUp();
    }
}

// Every list starts with the cancellation of the single pact, which shows that it depends on
// neither the leader nor the used flags. The leader's own move follows it and disappears once
// used.
TEST_F(PoliticsChoicesTest, PactsToCancelAndTheLeadersPoliticalAbilities) {
    struct Case {
        const char* name;
        const char* leader;
        bool used;
        // Strengths of seats 1 and 2, against 5 for the acting seat. With 1 and 2 both are weaker,
        // yet NOLVENNE gets a single move. With 5 and 6 there is none, so an equal strength
        // doesn't count as weaker.
        int othersStrength[2];
        std::vector<Move> moves;
    } cases[] = {
        {"NOLVENNE with two weaker players: one move", "NOLVENNE", false, {1, 2},
         {{Action::CANCEL_PACT, 0, -1}, {Action::CONQUER_WITH_NOLVENNE, 0, -1}, kPass}},
        {"NOLVENNE when nobody is weaker", "NOLVENNE", false, {5, 6}, {{Action::CANCEL_PACT, 0, -1}, kPass}},
        {"NOLVENNE used", "NOLVENNE", true, {1, 2}, {{Action::CANCEL_PACT, 0, -1}, kPass}},
        {"VITRAMOND", "VITRAMOND", false, {1, 2},
         {{Action::CANCEL_PACT, 0, -1}, {Action::VITRAMOND_OLYMPICS, 0, -1}, kPass}},
        {"VITRAMOND used", "VITRAMOND", true, {1, 2}, {{Action::CANCEL_PACT, 0, -1}, kPass}},
        {"DEMARION", "DEMARION_THE_GREAT", false, {1, 2},
         {{Action::CANCEL_PACT, 0, -1}, {Action::SACRIFICE_DEMARION, 0, -1}, kPass}},
    };
    for (const Case& c : cases) {
        TreeNode* root = Root(3);
        // Root has cleared the pacts, so this is the only one and its cancellation carries the
        // value 0.
        own->AddPact(MilitaryDefinition("OPEN_BORDERS_AGREEMENT"), Seat(1), aiSeat, Seat(1));
        own->leader = CivilCard(c.leader);
        own->nolvenneUsed = own->vitramondUsed = c.used;
        // The strengths are set on the live images, while the leader and the used flags above are
        // set on the root's image.
        aiSeat->GetPlayerImage()->strengthRating = 5;
        Seat(1)->GetPlayerImage()->strengthRating = c.othersStrength[0];
        Seat(2)->GetPlayerImage()->strengthRating = c.othersStrength[1];
        root->ExpandPoliticsChoices();
        EXPECT_EQ(Moves(*root), c.moves) << c.name;
        TearDown();
        SetUp();
    }
}

// An answer's first value is its position in the full list of choices. The disabled one at index 1
// is skipped without renumbering, which gives 0, 2, 3. For a population loss index 2 goes as well,
// because the age-I farm has a manned age-A farm below it.
TEST_F(PoliticsChoicesTest, EventChoicesOfferEveryEnabledAnswer) {
    struct Case {
        const char* name;
        VURN::UnresolvedAction::Type kind;
        const char* card;
        std::vector<Move> moves;
    } cases[] = {
        {"an event's choice", VURN::UnresolvedAction::MilitaryCardDecision, "ECONOMIC_PROGRESS",
         {{Action::RESOLVE_EVENT, 0, -1}, {Action::RESOLVE_EVENT, 2, -1}, {Action::RESOLVE_EVENT, 3, -1}}},
        {"the agreement's choice", VURN::UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT",
         {{Action::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION, 0, -1},
          {Action::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION, 2, -1},
          {Action::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION, 3, -1}}},
        {"a worker to lose: not from a building whose lower level is manned", VURN::UnresolvedAction::PopulationLoss,
         "ECONOMIC_PROGRESS", {{Action::RESOLVE_EVENT, 0, -1}, {Action::RESOLVE_EVENT, 3, -1}}},
    };
    for (const Case& c : cases) {
        TreeNode* root = Root();
        // A manned farm of age A below the age-I farm of choice 2.
        VURN::Civil* agriculture = CivilCard("AGRICULTURE");
        VURN::TechSlot& farm = own->GetSlot(agriculture->GetTechType(), agriculture->GetAge());
        farm.developed = true;
        // Keeps the workers already there and only makes sure that there is at least one.
        farm.workers = std::max<int8_t>(farm.workers, 1);
        // List and index are reset together, so that the action added next is the one at index 0.
        own->unresolvedActions.clear();
        own->nextUnresolvedIndex = 0;
        own->AddUnresolvedAction(new VURN::UnresolvedAction(c.kind, MilitaryDefinition(c.card)));
        std::vector<VURN::EventChoice>& choices = own->GetEventChoices();
        // Cleared after the action is added, so exactly the four choices below remain and their
        // indices match the expected moves.
        choices.clear();
        choices.emplace_back(true, true, "yes");
        choices.emplace_back(false, false, "disabled");
        choices.emplace_back(CivilCard("IRRIGATION"), "age I farm", true);
        choices.emplace_back(CivilCard("WARRIORS"), "age A unit", true);
        // The kind of action and its card decide which action the children carry, although the
        // choices are the same in every case.
        root->ExpandEventChoices();
        EXPECT_EQ(Moves(*root), c.moves) << c.name;
        for (const Brask::Ptr<TreeNode>& child : root->GetChildren())
            EXPECT_EQ(child->GetLevel(), root->GetLevel());
        TearDown();
        SetUp();
    }
}

// Unlike the political expansion, which still offers a pass when nothing can be played, this one
// adds no fallback child.
TEST_F(PoliticsChoicesTest, NoEnabledAnswerLeavesADeadEnd) {
    TreeNode* root = Root();
    own->GetEventChoices().clear();
    own->GetEventChoices().emplace_back(true, false, "disabled");
    root->ExpandEventChoices();
    EXPECT_TRUE(root->GetChildren().empty());
}

} // namespace
