// The options offered for a decision: their order, numbers, targets and
// which are enabled, the shortage search, and that a computer opponent's
// copy with the texts off gets the same list but for the labels.
#include <gtest/gtest.h>

#include "RulesTestChecks.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"

using Brask::Ptr;
using VURN::EventChoice;
using VURN::PlayerImage;
using VURN::UnresolvedAction;
using VURNTest::RulesWorld;

namespace {

// "E"/"-" enabled, "P"/"-" positive, food, resources, science, culture,
// kind and the target card of one option.
std::string describe(const EventChoice& c) {
    // An enabled, not positive option that costs one food reads "E- f-1 r0 s0 c0 k4". The label is
    // left out, so lists built with and without texts can be compared directly.
    std::string out = std::string(c.enabled ? "E" : "-") + (c.positive ? "P" : "-") + " f" + std::to_string(c.food) +
                      " r" + std::to_string(c.resources) + " s" + std::to_string(c.science) + " c" +
                      std::to_string(c.culture) + " k" + std::to_string((int)c.kind);
    // A target adds its identifier only when it is set, so an option without a card ends at its
    // kind.
    if (c.targetCivil)
        out += std::string(" ") + c.targetCivil->GetIdentifier().c_str();
    if (c.targetMilitary)
        out += std::string(" ") + c.targetMilitary->GetIdentifier().c_str();
    return out;
}

std::vector<std::string> describeAll(const std::vector<EventChoice>& list) {
    std::vector<std::string> out;
    for (const EventChoice& c : list)
        out.push_back(describe(c));
    return out;
}

// Queues the decision as the image's current one.
UnresolvedAction* decideChoice(PlayerImage& im, UnresolvedAction* action) {
    // It has to be the front, since CreateEventChoices reads only the current decision and reports
    // a fault when there is none.
    im.AddUnresolvedActionToFront(action);
    return action;
}

UnresolvedAction* event(const RulesWorld& world, PlayerImage& im, const char* card) {
    return decideChoice(im, new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil(card)));
}

// Farms and mines of age A only, so each food or resource is one blue token.
void plainEconomy(const RulesWorld& world, int seat, int bank) {
    world.Develop(seat, "AGRICULTURE", 2, 0);
    world.Develop(seat, "BRONZE", 2, 0);
    // The bank sets how many tokens are free for gains. With one token per food or resource, a
    // bank of 3 can take three of them in all.
    world.Image(seat).blueBank = bank;
}

// The loss is two in total, split between food and resources. A player who owns at least two sees
// all three splits, with those beyond the stock disabled: with 1 and 1, only the middle one is
// enabled. A player who owns less gets a single enabled option that takes whatever there is.
TEST(EventChoices, RaidersOffersWhatThePlayerCanLose) {
    struct Case {
        int food, resources;
        std::vector<std::string> expected;
    } cases[] = {
        {1, 0, {"E- f-1 r0 s0 c0 k4"}},
        {0, 1, {"E- f0 r-1 s0 c0 k4"}},
        {0, 0, {"E- f0 r0 s0 c0 k4"}},
        {3, 0, {"E- f-2 r0 s0 c0 k4", "-- f-1 r-1 s0 c0 k4", "-- f0 r-2 s0 c0 k4"}},
        {1, 1, {"-- f-2 r0 s0 c0 k4", "E- f-1 r-1 s0 c0 k4", "-- f0 r-2 s0 c0 k4"}},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.food = c.food;
        im.resources = c.resources;
        event(world, im, "RAIDERS");
        im.CreateEventChoices(nullptr, true);
        EXPECT_EQ(describeAll(im.eventChoices), c.expected) << c.food << " " << c.resources;
        // The description of this option shows only zeros, so the label is what tells the player
        // that nothing is lost.
        if (c.food == 0 && c.resources == 0) {
            EXPECT_NE(std::string(im.eventChoices[0].text.c_str()).find("ab-event-lose-nothing"), std::string::npos);
        }
    }
}

// The gain is three in total, and from version 245 on it is limited by the bank. The full list
// starts with the most resources, while the shortened one starts with the food. An empty bank
// still yields one enabled option without a gain, so the decision can be answered.
TEST(EventChoices, ForayOffersFixedGainsUntilTheBankRunsShort) {
    struct Case {
        int version, bank;
        std::vector<std::string> expected;
    } cases[] = {
        // Before 245 the four gains stand whatever the bank holds.
        {244, 1, {"E- f0 r3 s0 c0 k4", "E- f1 r2 s0 c0 k4", "E- f2 r1 s0 c0 k4", "E- f3 r0 s0 c0 k4"}},
        {245, 9, {"E- f0 r3 s0 c0 k4", "E- f1 r2 s0 c0 k4", "E- f2 r1 s0 c0 k4", "E- f3 r0 s0 c0 k4"}},
        // One token: one food, or (more resources) one resource.
        {245, 1, {"E- f1 r0 s0 c0 k4", "E- f0 r1 s0 c0 k4"}},
        {245, 0, {"E- f0 r0 s0 c0 k4"}},
    };
    for (const Case& c : cases) {
        RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
        plainEconomy(world, 0, c.bank);
        event(world, im, "FORAY");
        im.CreateEventChoices(nullptr, true);
        EXPECT_EQ(describeAll(im.eventChoices), c.expected) << c.version << " " << c.bank;
    }
}

// Splits are listed only when they use as many tokens as will fit. Four tokens hold 2 and 2
// completely, which leaves one option. One token with 2 food owed gives 1 food, and no token gives
// one empty option.
TEST(EventChoices, AShortageOffersTheLargestFittingSplitsAndStopsAtTheFullResources) {
    struct Case {
        int bank, food, resources;
        std::vector<std::string> expected;
    } cases[] = {
        // 2 and 2 do not fit in 3 tokens: (1 resource, 2 food), then (2, 1), which holds all resources.
        {3, 2, 2, {"E- f2 r1 s0 c0 k4", "E- f1 r2 s0 c0 k4"}},
        {4, 2, 2, {"E- f2 r2 s0 c0 k4"}},
        {1, 2, 0, {"E- f1 r0 s0 c0 k4"}},
        {0, 2, 2, {"E- f0 r0 s0 c0 k4"}},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        plainEconomy(world, 0, c.bank);
        // Set beforehand so that the test can see CreateEventChoices clear it.
        im.shortageCreated = true;
        decideChoice(im, new UnresolvedAction(world.Mil("PLUNDER_1"), c.food, c.resources));
        // The snapshot is taken with the decision already queued and the flag set. Before the
        // second snapshot, the flag is set again and the choices are cleared, so any difference
        // left would come from the trial gains.
        const std::string before = VURNTest::Describe(im);
        im.CreateEventChoices(nullptr, true);
        EXPECT_EQ(describeAll(im.eventChoices), c.expected) << c.bank;
        EXPECT_FALSE(im.shortageCreated);
        // The trial gains leave every token where it was.
        im.shortageCreated = true;
        im.eventChoices.clear();
        EXPECT_EQ(VURNTest::Describe(im), before);
    }
}

// The loot is three in total, but the victim has only one food, so the splits with two or three
// food are missing. The payment works the other way round: options the payer cannot afford stay in
// the list, disabled.
TEST(EventChoices, SpoilsAndPaymentsFollowTheVictimAndThePayer) {
    RulesWorld world;
    PlayerImage& attacker = world.Image(0);
    PlayerImage& victim = world.Image(1);
    victim.food = 1;
    victim.resources = 5;
    decideChoice(attacker, new UnresolvedAction(UnresolvedAction::AggressionLoot, world.Mil("PLUNDER_1"), world.Seat(0),
                                          world.Seat(1), 0));
    attacker.CreateEventChoices(&victim, true);
    EXPECT_EQ(describeAll(attacker.eventChoices),
              (std::vector<std::string>{"E- f1 r2 s0 c0 k4", "E- f0 r3 s0 c0 k4"}));

    // This is the same image as the victim above. Its stock is overwritten, so the payer cases do
    // not depend on the values used for the loot.
    PlayerImage& payer = world.Image(1);
    payer.food = 4;
    payer.resources = 2;
    payer.sciencePoints = 2;
    event(world, payer, "POLITICS_OF_APPEASEMENT");
    payer.CreateEventChoices(nullptr, true);
    // The payer has 4 food and 2 resources, so paying 4 food is enabled and paying 4 resources is
    // not. The amounts are listed without a minus sign here.
    EXPECT_EQ(describeAll(payer.eventChoices),
              (std::vector<std::string>{"E- f4 r0 s0 c0 k4", "-- f0 r4 s0 c0 k4", "-P f0 r0 s4 c0 k4"}));
}

// The first list comes from a player with nothing to lose and holds one enabled option without a
// target, which keeps the decision answerable.
TEST(EventChoices, LostBuildingsAreOfferedAgeByAgeWithAnEmptyChoiceWhenNoneQualifies) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    event(world, im, "BORDER_CONFLICT");
    im.CreateEventChoices(nullptr, true);
    EXPECT_EQ(describeAll(im.eventChoices), (std::vector<std::string>{"E- f0 r0 s0 c0 k4"}));

    // Units are spared, the unmanned and the undeveloped too; age A before age I.
    world.Develop(0, "IRRIGATION", 1, 0);
    // Developed after IRRIGATION but expected before it, so the list follows the ages and not the
    // order of building.
    world.Develop(0, "PHILOSOPHY", 1, 0);
    world.Develop(0, "WARRIORS", 2, 0);
    world.Develop(0, "BRONZE", 0, 0);
    // The same decision is still current, so the list is built again from the new state and
    // replaces the empty option instead of growing.
    im.CreateEventChoices(nullptr, true);
    EXPECT_EQ(describeAll(im.eventChoices),
              (std::vector<std::string>{"E- f0 r0 s0 c0 k4 PHILOSOPHY", "E- f0 r0 s0 c0 k4 IRRIGATION"}));
}

// The two versions offer the same options in a different order. Since an answer is given by index,
// the order is part of the rules and has to stay fixed for each version. In the first list,
// IRRIGATION follows all age A buildings, and in the second it comes right after AGRICULTURE.
TEST(EventChoices, CivilLifeListsBuildsAgeMajorBefore258AndSlotOrderFrom258) {
    for (int version : {257, 258}) {
        RulesWorld world(version);
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        im.AddCivilToHand(world.Civ("MONARCHY"), false, -1);
        event(world, im, "DEVELOPMENT_OF_CIVIL_LIFE");
        im.CreateEventChoices(nullptr, false);
        std::vector<std::string> targets;
        // Each option is reduced to its kind and its target card. MONARCHY therefore shows up
        // twice, as 1MONARCHY and 2MONARCHY, for the two ways of bringing it into play.
        for (const EventChoice& c : im.eventChoices)
            targets.push_back(std::to_string((int)c.kind) + (c.targetCivil ? c.targetCivil->GetIdentifier().c_str() : ""));
        const std::vector<std::string> ageMajor = {
            "0", "1MONARCHY", "2MONARCHY", "3AGRICULTURE", "3BRONZE", "3PHILOSOPHY", "3RELIGION",
            "3IRRIGATION", "3IRON", "3NATURAL_SCIENCE", "3PRINTING_PRESS", "3STAGECRAFT", "4"};
        const std::vector<std::string> slotOrder = {
            "0", "1MONARCHY", "2MONARCHY", "3AGRICULTURE", "3IRRIGATION", "3BRONZE", "3IRON", "3PHILOSOPHY",
            "3NATURAL_SCIENCE", "3RELIGION", "3PRINTING_PRESS", "3STAGECRAFT", "4"};
        EXPECT_EQ(targets, version < 258 ? ageMajor : slotOrder) << version;
        // The numbers are the price less one, negative.
        EXPECT_EQ(im.eventChoices[3].resources, 1 - im.GetBuildingCost(world.Civ("AGRICULTURE")));
    }
}

// With no free worker, the WARFARE option is listed but disabled, while SCIENCE stays enabled. The
// option without a card closes the list, so two cards make three options.
TEST(EventChoices, PlanningOffersTheTopCardsOfTheAgeADeckUpToThree) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.freeWorkers = 0;
    im.blueBank = 3;
    im.yellowBank = 3;
    VURN::Deck* deck = world.session->GetMilitaryDeck(0);
    // The test has to stop here without a deck, since the loop below uses the pointer.
    ASSERT_NE(deck, nullptr);
    // The last card added lies on top.
    for (const char* id : {"DEVELOPMENT_OF_SCIENCE", "DEVELOPMENT_OF_WARFARE"})
        deck->AddCardToDeck(Ptr<VURN::MyCard>(new VURN::MilitaryCard(world.Mil(id))).get(), false);
    event(world, im, "DEVELOPMENT_OF_PLANNING");
    im.CreateEventChoices(nullptr, true);
    EXPECT_EQ(describeAll(im.eventChoices),
              (std::vector<std::string>{"-- f0 r0 s0 c0 k4 DEVELOPMENT_OF_WARFARE",
                                        "E- f0 r0 s0 c0 k4 DEVELOPMENT_OF_SCIENCE", "E- f0 r0 s0 c0 k4"}));
    for (const char* id : {"DEVELOPMENT_OF_MARKETS", "DEVELOPMENT_OF_SETTLEMENT"})
        deck->AddCardToDeck(Ptr<VURN::MyCard>(new VURN::MilitaryCard(world.Mil(id))).get(), false);
    // Four cards now lie in the deck, but only the top three are offered, and with the closing
    // option that makes four. It also shows that building the first list took no cards out of the
    // deck.
    im.CreateEventChoices(nullptr, true);
    EXPECT_EQ(im.eventChoices.size(), 4u);
    EXPECT_EQ(im.eventChoices[0].targetMilitary, world.Mil("DEVELOPMENT_OF_SETTLEMENT"));
}

// The answer is resolved by index, with 0 for the leader and 1 for the wonder. A victim without a
// leader therefore leaves a disabled option without a label at index 0, so that the wonder does
// not slide into the leader's place.
TEST(EventChoices, InfiltrateKeepsBothIndicesWhenTheVictimLacksACard) {
    RulesWorld world;
    PlayerImage& victim = world.Image(1);
    PlayerImage& im = world.Image(0);
    decideChoice(im, new UnresolvedAction(UnresolvedAction::AggressionLoot, world.Mil("INFILTRATE"), world.Seat(0),
                                    world.Seat(1), 0));
    victim.StartBuildingWonder(world.Civ("COLOSSUS"));
    im.CreateEventChoices(&victim, true);
    ASSERT_EQ(im.eventChoices.size(), 2u);
    EXPECT_EQ(describe(im.eventChoices[0]), "-P f0 r0 s0 c0 k4");
    EXPECT_TRUE(im.eventChoices[0].text.isEmpty());
    EXPECT_TRUE(im.eventChoices[1].enabled);
    EXPECT_FALSE(im.eventChoices[1].text.isEmpty());
}

TEST(EventChoices, WithoutACurrentDecisionTheListStaysEmptyAndTheFaultIsReported) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    // A leftover entry shows that the old list is cleared even when no new one can be built.
    // Otherwise an answer could still pick an option from an earlier decision.
    im.eventChoices.push_back(EventChoice(true, true, "stale"));
    im.CreateEventChoices(nullptr, true);
    EXPECT_TRUE(im.eventChoices.empty());
    EXPECT_EQ(VURNTest::FirstInconsistency(world), "CreateEventChoices - no current unresolved action");
}

// Three seats are needed: the player at 0, seat 2 as the one viewed last, and seat 1 as the only
// one left to offer. With the declining option, that makes two.
TEST(EventChoices, ZorrickOptionsEscapeSeatNamesAndShowTheirHands) {
    RulesWorld world(300, nullptr, 3);
    world.game->SetText("gameStrings", "ab-zorrick-option", "view [p]");
    // The name carries markup, which must not reach the label as a tag. The checks below look for
    // the missing "<b>" and for the plain word, so simply dropping the name would not pass.
    world.Seat(1)->SetName("<b>Bold</b>");
    world.Image(1).AddMilToHand(world.Mil("RAID_2"), -1);
    PlayerImage& im = world.Image(0);
    // Has to be set before the choices are created, as it decides which seat is left out.
    im.zorrickPlayer = world.Seat(2);
    decideChoice(im, new UnresolvedAction(UnresolvedAction::ZorrickOption, nullptr));
    im.CreateEventChoices(nullptr, true);
    // The seat viewed last is left out from 272 on; the final choice declines.
    ASSERT_EQ(im.eventChoices.size(), 2u);
    EXPECT_EQ(im.eventChoices[0].GetTargetPlayer(), world.Seat(1));
    const std::string text = im.eventChoices[0].text.c_str();
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_NE(text.find("Bold"), std::string::npos) << text;
    // The image tag must survive, so only the name is escaped and not the finished label. The card
    // in the hand is RAID_2, and it appears as the age 2 picture.
    EXPECT_NE(text.find("<img src='Cards/images/ageMil2_small.png' h='f'/>"), std::string::npos) << text;
    EXPECT_TRUE(im.eventChoices[1].text.isEmpty());
}

// The computer opponent builds every list on its copies with the texts
// off: the same options, numbers and targets, no labels but those a rule needs.
TEST(EventChoices, ACopyWithTextsOffGetsTheSameListButTheLabels) {
    struct Case {
        const char* card;
        UnresolvedAction::Type type;
    } cases[] = {
        {"DEVELOPMENT_OF_CIVIL_LIFE", UnresolvedAction::MilitaryCardDecision},
        {"RAIDERS", UnresolvedAction::MilitaryCardDecision},
        {"FORAY", UnresolvedAction::MilitaryCardDecision},
        {"DEVELOPMENT_OF_RELIGION", UnresolvedAction::MilitaryCardDecision},
        {"FREEDOM_OF_MOVEMENT", UnresolvedAction::MilitaryCardDecision},
        {"POLITICS_OF_APPEASEMENT", UnresolvedAction::MilitaryCardDecision},
        {"INTERNATIONAL_NEGOTIATIONS", UnresolvedAction::MilitaryCardDecision},
        {"AUTONOMOUS_TERRITORY_2", UnresolvedAction::AutonomousTerritory},
        {"RAID_2", UnresolvedAction::AggressionLoot},
        {nullptr, UnresolvedAction::TairwenEffect},
        {nullptr, UnresolvedAction::WonderBlueShortage},
    };
    // Each row gets its own world, set up so that the different decisions have something to offer:
    // MONARCHY in hand for civil life, a small bank for the gains, and a PHILOSOPHY at the other
    // seat.
    for (const Case& c : cases) {
        RulesWorld world;
        VURNTest::MidGame(world);
        world.Develop(1, "PHILOSOPHY", 1, 0);
        PlayerImage& im = world.Image(0);
        im.AddCivilToHand(world.Civ("MONARCHY"), false, -1);
        im.blueBank = 2;
        // Both seats are passed in each row, even for decisions that may not need them, so that
        // one call serves the whole table.
        decideChoice(im, new UnresolvedAction(c.type, c.card ? world.Mil(c.card) : nullptr, world.Seat(0), world.Seat(1), 0));
        im.CreateEventChoices(&world.Image(1), true);
        // Copied only after the decision is queued, so the copy has the same current decision and
        // can build its own list.
        Ptr<PlayerImage> copy(new PlayerImage(im));
        copy->CreateEventChoices(&world.Image(1), false);
        const std::string name = c.card ? c.card : std::to_string((int)c.type);
        // Two empty lists would also compare equal, so the comparison below only means something
        // once the first list is known to have entries.
        EXPECT_FALSE(im.eventChoices.empty()) << name;
        EXPECT_EQ(describeAll(copy->eventChoices), describeAll(im.eventChoices)) << name;
        for (const EventChoice& choice : copy->eventChoices)
            EXPECT_TRUE(choice.text.isEmpty()) << name;
    }
}

} // namespace
