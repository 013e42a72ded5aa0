// What the end of the turn will bring and the warnings before it ends:
// uprising, famine and corruption, a stronger tactic within reach, unused
// leader and wonder abilities, and why population cannot be raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNRulesTestWorld.h"

using Brask::Ptr;
using VURN::PlayerImage;
using VURNTest::RulesWorld;

namespace {

// A player at the end of a turn with nothing to warn about: every action
// spent, no unit to build, a population that needs neither food nor happy
// faces, and a blue bank too full for corruption.
void quietTurn(PlayerImage& im) {
    im.civilActions = 0;
    im.militaryActions = 0;
    // The cases below lower this to bring on one warning at a time: at 16 the population needs
    // food, at 5 it lacks happy faces.
    im.yellowBank = 18;
    // Corruption already sets in at 10, while 11 is still free of it.
    im.blueBank = 12;
    im.happyFaces = 0;
    im.freeWorkers = 0;
}

void addCommonTactic(RulesWorld& world, const char* id, bool improved) {
    // A new card is made around the shared card data, so the improved mark belongs to this copy
    // and does not touch the same tactic elsewhere.
    Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(world.Mil(id)));
    card->SetImproved(improved);
    world.session->GetCommonTactics().push_back(card);
}

} // namespace

TEST(Predictions, UprisingCountsTheMissingHappyFaces) {
    struct Case {
        int version;
        bool forbiddenCity;
        int missing;
        int predicted;
    };
    // Up to 259 FORBIDDEN_CITY tolerates three missing faces; what is
    // reported is measured against all that are needed.
    const Case cases[] = {{259, true, 3, 0}, {259, true, 4, 4}, {260, true, 1, 1},
                          {259, false, 1, 1}, {300, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.forbiddenCity << " " << c.missing);
        RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
        // A nearly empty yellow bank means a large population, which needs enough happy faces for
        // up to four of them to be missing.
        im.yellowBank = 1;
        if (c.forbiddenCity)
            im.finishedWonders.push_back(world.Civ("FORBIDDEN_CITY"));
        const int needed = im.GetSmilesNeededByPopulation();
        // Stops the case here if the need is too small; the happy faces set next would otherwise
        // drop below zero.
        ASSERT_GE(needed, c.missing);
        im.happyFaces = needed - c.missing;
        EXPECT_EQ(im.PredictUprising(), c.predicted);
        // The wonder's tolerance does not reach this query: with three missing at 259 no uprising
        // is predicted, yet the player is not happy.
        EXPECT_EQ(im.IsHappy(), c.missing == 0);
    }
}

TEST(Predictions, FamineAndCorruption) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 1);
    world.Develop(0, "BRONZE", 1, 1);
    // Placing tokens on cards is not enough here; the food and resource totals are brought up to
    // date from the cards before anything is predicted.
    im.RecountFood();
    im.RecountResources();
    // 1 food produced and 1 held; 4 consumed and, with 4 blue tokens left,
    // 4 lost to corruption: the 1 resource, then the 1 food. Famine: 1 + 1 - 4 - 1.
    im.yellowBank = 4;
    im.blueBank = 4;
    int resourcesLost = -1, foodLost = -1;
    // The result is what could not be covered: 4 - 1 - 1 = 2. The food lost here also counts
    // against the food supply in the famine prediction.
    EXPECT_EQ(im.PredictCorruption(resourcesLost, foodLost), 2);
    EXPECT_EQ(resourcesLost, 1);
    EXPECT_EQ(foodLost, 1);
    EXPECT_EQ(im.PredictFamine(), 3);
    // A full blue bank: no corruption; enough food: no famine.
    im.blueBank = 11;
    im.yellowBank = 17;
    // The outputs still hold 1 from the first call, so they must be written even when nothing is
    // lost.
    EXPECT_EQ(im.PredictCorruption(resourcesLost, foodLost), 0);
    EXPECT_EQ(resourcesLost, 0);
    EXPECT_EQ(foodLost, 0);
    EXPECT_EQ(im.PredictFamine(), 0);
}

TEST(Predictions, BetterTacticWithinReach) {
    // Three manned warriors: FIGHTING_BAND gives 2, LEGION 3, an improved
    // FIGHTING_BAND 3 as well.
    struct Case {
        const char* name;
        int militaryActions;
        const char* inHand;
        const char* common;
        bool commonImproved;
        // The gain is the strength above the current tactic, so LEGION over FIGHTING_BAND is 3 - 2
        // = 1. A tie with the current one gives 0 and no card.
        int gain;
        const char* best;
        bool fromHand;
    };
    const Case cases[] = {
        {"hand tactic with one action", 1, "LEGION", nullptr, false, 1, "LEGION", true},
        {"common tactic needs two actions", 1, nullptr, "LEGION", false, 0, nullptr, false},
        {"common tactic with two actions", 2, nullptr, "LEGION", false, 1, "LEGION", false},
        {"a tie keeps the hand card", 2, "LEGION", "LEGION", false, 1, "LEGION", true},
        {"improved common tactic", 2, "LEGION", "FIGHTING_BAND", true, 1, "LEGION", true},
        {"nothing stronger", 2, "FIGHTING_BAND", "FIGHTING_BAND", false, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        // Three infantry and a horseman: one army of either tactic.
        world.Develop(0, "WARRIORS", 3, 0);
        world.Develop(0, "MOUNTED_KNIGHTS", 1, 0);
        im.PlayTactic(world.Mil("FIGHTING_BAND"), false);
        // Set after the tactic is in place, because a true value makes the prediction return 0
        // whatever is within reach.
        im.tacticAdopted = false;
        im.militaryActions = c.militaryActions;
        if (c.inHand)
            im.AddMilToHand(world.Mil(c.inHand), -1);
        if (c.common)
            addCommonTactic(world, c.common, c.commonImproved);
        // The outputs start out wrong where it matters: a card for the cases that expect none, and
        // the opposite of the expected origin. A call that leaves them untouched would fail.
        VURN::Military* best = world.Mil("LEGION");
        bool fromHand = !c.fromHand;
        const std::string before = VURNTest::Describe(im);
        EXPECT_EQ(im.PredictBetterTactic(best, fromHand), c.gain);
        // Compares pointers to the shared card data, so for a common tactic the result is that
        // data and not the copy in the session's list.
        EXPECT_EQ(best, c.best ? world.Mil(c.best) : nullptr);
        EXPECT_EQ(fromHand, c.fromHand);
        // The prediction has to weigh other tactics without leaving a trace in the image.
        EXPECT_EQ(VURNTest::Describe(im), before);
    }
    // Without a current tactic, the improved common tactic counts its bonus.
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "WARRIORS", 3, 0);
    world.Develop(0, "MOUNTED_KNIGHTS", 1, 0);
    im.militaryActions = 2;
    addCommonTactic(world, "FIGHTING_BAND", true);
    VURN::Military* best = nullptr;
    bool fromHand = true;
    // With no tactic to subtract, the whole strength is the gain: 2 for the army and 1 for the
    // improvement.
    EXPECT_EQ(im.PredictBetterTactic(best, fromHand), 3);
    EXPECT_FALSE(fromHand);
}

// After a tactic was adopted this turn nothing is predicted and the
// outputs are left as the caller gave them.
TEST(Predictions, NoTacticPredictedAfterOneWasAdopted) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "WARRIORS", 3, 0);
    im.militaryActions = 2;
    im.AddMilToHand(world.Mil("LEGION"), -1);
    // The hand card and the two actions would otherwise allow a stronger tactic, so this flag
    // alone brings the result down to 0.
    im.tacticAdopted = true;
    VURN::Military* best = world.Mil("LEGION");
    bool fromHand = true;
    EXPECT_EQ(im.PredictBetterTactic(best, fromHand), 0);
    EXPECT_EQ(best, world.Mil("LEGION"));
    EXPECT_TRUE(fromHand);
}

// Each warning on its own, from a turn with nothing to warn about.
TEST(Predictions, EndTurnWarnings) {
    using Setup = std::function<void(RulesWorld&, PlayerImage&)>;
    struct Case {
        const char* name;
        int version;
        Setup setup;
        bool warns;
    };
    const Case cases[] = {
        {"nothing left to do", 300, [](RulesWorld&, PlayerImage&) {}, false},
        {"uprising", 300, [](RulesWorld&, PlayerImage& im) { im.yellowBank = 5; }, true},
        {"two civil actions", 300, [](RulesWorld&, PlayerImage& im) { im.civilActions = 2; }, true},
        {"one civil action", 265, [](RulesWorld&, PlayerImage& im) { im.civilActions = 1; }, true},
        {"one civil action kept by ULMARID", 265,
         [](RulesWorld& w, PlayerImage& im) {
             // At 265 this leader lets a single unspent action pass without a warning.
             im.civilActions = 1;
             im.PlayLeader(w.Civ("ULMARID"));
         },
         false},
        {"one civil action, ULMARID from 266", 266,
         [](RulesWorld& w, PlayerImage& im) {
             // Same position as the case before; from 266 the leader no longer excuses the action,
             // so the version alone turns the result around.
             im.civilActions = 1;
             im.PlayLeader(w.Civ("ULMARID"));
         },
         true},
        {"SELIVORUS can still convert", 300,
         [](RulesWorld& w, PlayerImage& im) {
             im.PlayLeader(w.Civ("SELIVORUS"));
             im.militaryActions = 1;
         },
         true},
        {"SELIVORUS already converted", 300,
         [](RulesWorld& w, PlayerImage& im) {
             im.PlayLeader(w.Civ("SELIVORUS"));
             im.militaryActions = 1;
             // The military action is still unspent, so it is the used ability that silences the
             // warning.
             im.selivorusUsed = true;
         },
         false},
        {"stronger tactic in hand", 300,
         [](RulesWorld& w, PlayerImage& im) {
             // No tactic is in force, so all the strength LEGION brings is gain, and one action is
             // enough to play it from the hand.
             w.Develop(0, "WARRIORS", 3, 0);
             im.militaryActions = 1;
             im.AddMilToHand(w.Mil("LEGION"), -1);
         },
         true},
        {"liner unused", 300,
         [](RulesWorld& w, PlayerImage& im) { im.finishedWonders.push_back(w.Civ("OCEAN_LINER_SERVICE_2")); }, true},
        {"liner used", 300,
         [](RulesWorld& w, PlayerImage& im) {
             im.finishedWonders.push_back(w.Civ("OCEAN_LINER_SERVICE"));
             im.linerUsed = true;
         },
         false},
        {"MOLVEDARI can build a unit", 300,
         [](RulesWorld& w, PlayerImage& im) {
             im.PlayLeader(w.Civ("BRANNOC_MOLVEDARI"));
             // The warriors card has no workers and there is no free one, so a unit takes a new
             // worker as well as resources. The two tokens on the farm and the two on the mine
             // provide for both.
             w.Develop(0, "WARRIORS", 0, 0);
             w.Develop(0, "AGRICULTURE", 0, 2);
             w.Develop(0, "BRONZE", 0, 2);
             im.RecountFood();
             im.RecountResources();
             // Kept at 11 so that corruption cannot be what raises the warning.
             im.blueBank = 11;
             im.militaryActions = 1;
         },
         true},
        {"famine", 300,
         [](RulesWorld&, PlayerImage& im) {
             im.yellowBank = 16;
             // One happy face covers what the larger population needs, which leaves the missing
             // food as the cause.
             im.happyFaces = 1;
         },
         true},
        {"corruption", 300,
         [](RulesWorld& w, PlayerImage& im) {
             // The mine has no workers, so nothing is produced; its one token is all there is to
             // set against the corruption.
             w.Develop(0, "BRONZE", 0, 1);
             im.RecountResources();
             im.blueBank = 10;
         },
         true},
        {"RED_CROSS to help with", 300,
         [](RulesWorld& w, PlayerImage& im) {
             w.Image(1).StartBuildingWonder(w.Civ("RED_CROSS"));
             // Food is set directly, with no farm behind it. Three is enough to help the other
             // player's wonder, while two in the next case is not.
             im.food = 3;
         },
         true},
        {"RED_CROSS with 2 food", 300,
         [](RulesWorld& w, PlayerImage& im) {
             w.Image(1).StartBuildingWonder(w.Civ("RED_CROSS"));
             im.food = 2;
         },
         false},
        {"RED_CROSS after helping another wonder", 300,
         [](RulesWorld& w, PlayerImage& im) {
             w.Image(1).StartBuildingWonder(w.Civ("RED_CROSS"));
             im.food = 3;
             // Food and wonder are as in the warning case; having helped once already is what
             // rules it out.
             im.opponentWonderBuilt = true;
         },
         false},
        {"own RED_CROSS", 300,
         [](RulesWorld& w, PlayerImage& im) {
             // The offer is about wonders of other players, so a wonder of one's own gives no
             // warning even with enough food.
             im.StartBuildingWonder(w.Civ("RED_CROSS"));
             im.food = 3;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.version);
        RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
        // The quiet turn must come first, since the setups overwrite some of its values.
        quietTurn(im);
        c.setup(world, im);
        // Taken after the setup, so a difference can come just from asking for the warnings.
        const std::string before = VURNTest::Describe(im);
        EXPECT_EQ(im.HasEndTurnWarnings(), c.warns);
        EXPECT_EQ(VURNTest::Describe(im), before);
    }
}

TEST(Predictions, ReasonsAgainstRaisingPopulation) {
    RulesWorld world;
    world.game->SetText("gameStrings", "abdr-food", "food([n])");
    // These keys stand for themselves, so the result below reads as the list of reasons in order.
    for (const char* key : {"abdr-also", "abdr-civil-action", "abdr-no-yellow-tokens", "abdr-used-liner"})
        world.game->SetText("gameStrings", key, key);
    PlayerImage& im = world.Image(0);
    im.yellowBank = 5;
    im.food = 10;
    im.civilActions = 1;
    // Enough food, an action and a yellow token leave no reason against it, and the text is empty.
    EXPECT_TRUE(im.GetDisabledReasonsRaisePopulation().isEmpty());

    im.food = 1;
    im.civilActions = 0;
    im.finishedWonders.push_back(world.Civ("OCEAN_LINER_SERVICE"));
    im.linerUsed = true;
    // The cost depends on the yellow bank, so it is read while the bank still holds 5. The 1 is
    // the food at hand.
    const int missing = im.GetPopulationIncreasingCost() - 1;
    const std::string reasons = im.GetDisabledReasonsRaisePopulation().c_str();
    // The reasons come in a fixed order, and those after the first are set off by a blank line and
    // the "also" text.
    EXPECT_EQ(reasons, "food(" + std::to_string(missing) +
                           ")<br /><br />abdr-also abdr-civil-action<br /><br />abdr-also abdr-used-liner");
    // An empty yellow bank: no worker to raise, so no food is asked for.
    im.yellowBank = 0;
    // Food is still short, but that reason is gone, so the missing action now leads and loses its
    // "also".
    EXPECT_EQ(std::string(im.GetDisabledReasonsRaisePopulation().c_str()),
              "abdr-civil-action<br /><br />abdr-also abdr-no-yellow-tokens<br /><br />abdr-also abdr-used-liner");
}
