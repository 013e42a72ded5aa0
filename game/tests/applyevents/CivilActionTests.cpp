// Civil actions applied by the politics-and-actions state: the stages of a
// wonder built in batches that undo takes back as one step, the repeated
// uses of the wonder's tokens, and undo and redo through their events.
#include "ApplyWorld.h"
#include "VURNMilitaryCard.h"

using namespace ApplyTest;
using VURN::GameSession;

namespace {

// A wonder of five stages at one resource each, so that the batches show.
const char* const kFiveStageWonder =
    "- {id: TEST_FIVE_STAGES, statId: 900, age: 1, type: W, count: ['1', '1', '1'], wonder_cost: [1, 1, 1, 1, 1],"
    " effect: {C: 1}}\n";

// Seat 0 builds the five-stage wonder with `limit` stages per civil action
// and resources for all of them.
VURN::PlayerImage& BuildingFiveStages(ApplyWorld& world, int limit) {
    VURN::PlayerImage& image = world.Image(0);
    // Develop writes the worker and the tokens straight into the slot and recounts the totals, so
    // this stock is there without any event and leaves nothing on the undo list.
    world.Develop(0, "BRONZE", 1, 8);
    // The bank must hold tokens here: with it set to 0, under version 291, the same order stops at
    // a WonderBlueShortage decision instead of running through.
    image.blueBank = 4;
    // Limit 1 is the state without a construction technology; limit 2 takes the age 1 card and
    // limit 3 the age 2 card. The check below confirms that the catalogue's cards really give that
    // limit.
    image.specialTechs[VURN::Civil::STT_CONSTRUCTION] =
        limit > 1 ? world.SpecTech(VURN::Civil::STT_CONSTRUCTION, limit - 1) : nullptr;
    image.StartBuildingWonder(world.Civ("TEST_FIVE_STAGES"));
    EXPECT_EQ(image.GetWonderBuildingLimit(), limit);
    return image;
}

} // namespace

// A single event is split by the building limit into several transactions, which the undo and redo
// events must then treat as a unit. The seat's notes show the batches, and the two transaction
// counts show where the steps lie.
TEST(CivilActions, FiveWonderStagesAtTwoPerActionAreThreeChainedStepsThatOneUndoTakesBack) {
    ApplyWorld world(300, kFiveStageWonder);
    VURN::PlayerImage& image = BuildingFiveStages(world, 2);
    // The description is compared as text before and after, so a change that undo fails to take
    // back shows up wherever it is part of that description.
    const std::string before = world.Describe(0);
    const int actions = image.GetCivilActions();
    // Watching starts only after the wonder is begun, so the base is 0 stages and the first note
    // is the first batch.
    world.Seat(0)->WatchWonder();

    world.Apply(new VURN::EventBuildWonder(nullptr, 5, nullptr, -1, false));

    EXPECT_EQ(world.Reports(), 0) << world.Messages();
    // Five stages at two per action run 0 to 2, 2 to 4, then the last one alone. That one finishes
    // the wonder, so the seat notes -1 and not 5.
    EXPECT_EQ(world.Seat(0)->stagesSeen, (std::vector<int>{2, 4, -1})) << "batches of 2, 2 and 1";
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 3);
    EXPECT_EQ(image.GetCivilActions(), actions - 3) << "one civil action per batch";
    const std::string after = world.Describe(0);

    world.Apply(new VURN::EventUndo(nullptr));
    EXPECT_EQ(world.Describe(0), before);
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
    // The chain moves over whole: all three transactions now wait on the undone list, and the one
    // redo below brings all three back.
    EXPECT_EQ(world.Seat(0)->UndoneTransactionsCount(), 3);

    world.Apply(new VURN::EventRedo(nullptr));
    EXPECT_EQ(world.Describe(0), after);
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 3);
}

TEST(CivilActions, WonderStagesInOneStepOrBatchedByLimitAndActionCard) {
    struct Case {
        const char* name;
        int stages;
        int limit;
        bool actionCard;
        std::vector<int> stagesSeen;
    };
    // The card pays for one stage as its own batch, and the rest follow the limit: 3 stages with
    // limit 3 and a card go 0 to 1, then 1 to 3. A request beyond the wonder is cut to what it
    // lacks: 9 becomes 5, built as 3 and then the final 2, noted as -1.
    const Case cases[] = {
        {"one stage with an action card", 1, 1, true, {1}},
        {"within the limit", 2, 3, false, {2}},
        {"an action card pays the first stage alone", 3, 3, true, {1, 3}},
        {"more than the wonder lacks", 9, 3, false, {3, -1}},
        {"none", 0, 2, false, {}},
    };
    // Each case gets its own world, since the hand, the wonder and the undo list would otherwise
    // carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWorld world(300, kFiveStageWonder);
        VURN::PlayerImage& image = BuildingFiveStages(world, c.limit);
        VURN::Civil* action = nullptr;
        int index = -1;
        if (c.actionCard) {
            action = world.Civ("ENGINEERING_GENIUS");
            // The event names the card together with its place in the hand. The card goes into the
            // hand here and is expected at index 0; without a card the event carries a null card
            // and -1.
            image.AddCivilToHand(action, false, -1);
            index = 0;
        }
        world.Seat(0)->WatchWonder();
        world.Apply(new VURN::EventBuildWonder(nullptr, c.stages, action, index, false));
        EXPECT_EQ(world.Reports(), 0) << world.Messages();
        EXPECT_EQ(world.Seat(0)->stagesSeen, c.stagesSeen);
        // With no stages ordered there is no batch to take back, so the undo is tried only where
        // the wonder changed.
        if (!c.stagesSeen.empty()) {
            world.Apply(new VURN::EventUndo(nullptr));
            // For the card case this means that both the card's batch and the limit's batch are
            // gone after one event.
            EXPECT_EQ(image.wonderStagesBuilt, 0) << "one undo step";
            EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
        }
    }
}

TEST(CivilActions, AWonderDecisionLeftByABatchStopsTheChainThere) {
    // The reserve pays, but the empty bank has no token for the stages: from
    // 291 on the player decides how to make up for it before building on.
    ApplyWorld world(291, kFiveStageWonder);
    VURN::PlayerImage& image = BuildingFiveStages(world, 2);
    // This replaces the 4 tokens the helper put in the bank, so it has to come after the helper.
    image.blueBank = 0;
    image.urbanResources = 20;
    world.Seat(0)->WatchWonder();
    world.Apply(new VURN::EventBuildWonder(nullptr, 5, nullptr, -1, false));
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 1) << "only the first batch";
    EXPECT_NE(image.FindUnresolvedAction(VURN::UnresolvedAction::WonderBlueShortage, ""), nullptr);
    // The open decision moves the state out of the action phase, which is what keeps the remaining
    // batches from following.
    EXPECT_EQ(world.state->GetPhase(), GameSession::PoliticsAndActions::EventsEvaluation);
    EXPECT_LE(image.wonderStagesBuilt, 2) << "nothing past the first batch";
}

TEST(CivilActions, BuildingAWonderThatIsNotThereIsRecordedAndAppliesNothing) {
    ApplyWorld world;
    world.Apply(new VURN::EventBuildWonder(nullptr, 2, nullptr, -1, false));
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
    // Messages joins its entries with a bar, so equality with the bare text also proves that
    // exactly one report was made.
    EXPECT_EQ(world.Messages(), "Player has no wonder to build");
}

TEST(CivilActions, TheWondersTokensAreSpentOncePerUseAsOneStep) {
    struct Case {
        int uses;
        int spent;
        int steps;
    };
    // No use still leaves its empty step; uses beyond the tokens are capped.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 1, 1}, Case{2, 2, 2}, Case{5, 3, 3}}) {
        SCOPED_TRACE(c.uses);
        ApplyWorld world;
        VURN::PlayerImage& image = world.Image(0);
        // The wonder and its tokens are set directly on the image, so they belong to the state
        // that undo must return to.
        image.finishedWonders.push_back(world.Civ("LOUVRE"));
        image.louvreTokens = 3;
        const std::string before = world.Describe(0);
        world.Apply(new VURN::EventUseLouvreN(nullptr, c.uses));
        EXPECT_EQ(world.Reports(), 0) << world.Messages();
        // Five uses against three tokens spend 3 in three steps and leave 0; two uses spend 2 and
        // leave 1.
        EXPECT_EQ(image.louvreTokens, 3 - c.spent);
        EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), c.steps);
        // One undo takes back every use of the event, and for zero uses it removes the empty step.
        world.Apply(new VURN::EventUndo(nullptr));
        EXPECT_EQ(world.Describe(0), before);
        EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
    }
}

TEST(CivilActions, ADevelopedTechnologyIsUndoneAndRedoneByItsEvents) {
    ApplyWorld world;
    VURN::PlayerImage& image = world.Image(0);
    VURN::Civil* iron = world.Civ("IRON");
    image.AddCivilToHand(iron, false, -1);
    image.sciencePoints = 20;
    const std::string before = world.Describe(0);
    world.Apply(new VURN::EventPlayTechnology(nullptr, iron, false, nullptr, -1));
    ASSERT_EQ(world.Reports(), 0) << world.Messages();
    EXPECT_TRUE(image.HasDevelopedTech(iron));
    const std::string after = world.Describe(0);

    world.Apply(new VURN::EventUndo(nullptr));
    EXPECT_EQ(world.Describe(0), before);
    world.Apply(new VURN::EventRedo(nullptr));
    EXPECT_EQ(world.Describe(0), after);
}

// The agreement's phase opens with five actions, so 5 left means untouched and undo leaves the
// phase, while 3 left means two are used and both the flag and the sub-step must stay.
TEST(CivilActions, UndoEndsTheAgreementsActionPhaseOnlyWhileNoneOfItsActionsIsUsed) {
    for (int left : {5, 3}) {
        SCOPED_TRACE(left);
        ApplyWorld world;
        VURN::PlayerImage& image = world.Image(0);
        // The phase is forced and not reached by events, so the undo list is empty and the undo
        // has no transaction to take back.
        world.state->Force(GameSession::PoliticsAndActions::EventsEvaluation,
                           GameSession::PoliticsAndActions::SubStepInternationalAgreement);
        image.useEventCivilActions = true;
        image.eventCivilActions = left;
        world.Apply(new VURN::EventUndo(nullptr));
        EXPECT_EQ(image.useEventCivilActions, left != 5);
        EXPECT_EQ(world.state->GetSubStep(), left == 5 ? 0 : GameSession::PoliticsAndActions::SubStepInternationalAgreement);
    }
}

// Under the older rules a tactic is adopted with the pool's mark that its
// card came from a player's exclusive tactic; a tactic the pool does not
// hold is adopted without the mark.
TEST(CivilActions, AnOlderRulesTacticIsAdoptedWithThePoolsMark) {
    struct Case {
        const char* name;
        bool inPool;
        bool marked;
    };
    const Case cases[] = {
        {"the pool's card from an exclusive tactic", true, true},
        {"the pool's plain card", true, false},
        {"not in the pool", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWorld world;
        VURN::PlayerImage& image = world.Image(0);
        // Adopting the tactic is expected to use up both actions, as the 0 at the end shows.
        image.militaryActions = 2;
        VURN::Military* band = world.Mil("FIGHTING_BAND");
        Ptr<QOR::Card> made;
        if (c.inPool) {
            made = world.loader->CreateMilitaryCard(band);
            auto* card = dynamic_cast<VURN::MilitaryCard*>(made.get());
            ASSERT_NE(card, nullptr);
            card->SetImproved(c.marked);
            world.session->GetCommonTactics().push_back(Ptr<VURN::MilitaryCard>(card));
        }
        // The event names only the tactic's definition, so the mark can come only from the card
        // lying in the pool.
        world.Apply(new VURN::EventChangeTactic(nullptr, band));
        EXPECT_EQ(world.Reports(), 0) << world.Messages();
        EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 1);
        EXPECT_EQ(image.tactic, band);
        EXPECT_EQ(image.tacticImproved, c.marked);
        EXPECT_EQ(image.militaryActions, 0);
    }
}
