// Developing technologies from the hand: the science paid (military
// science first for units, USKAVEL's discount), peaceful changes and
// revolutions, outdated special technologies, the effects that fire on a
// development, and the same rule changes with the log off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QORAchievements.h"
#include "VURNRulesTestTransactions.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::Civil;
using VURN::PlayerImage;
using VURN::Transaction;
using VURNTest::HasStat;
using VURNTest::LogText;
using VURNTest::RuleChanges;

namespace {

using Changes = std::vector<std::string>;

// The age decides how much science comes back: the age 1 card used in the tests below returns 2.
Civil* breakthrough(const VURNTest::RulesWorld& world, int age) {
    return VURNTest::ActionCard(world, Civil::AT_ADV_KEEP, age);
}

// The changes of the given types, in order.
Changes only(const Transaction& t, std::vector<int> types) {
    // Walks the transaction and not the list of types, so the result keeps the order in which the
    // changes were built. Asking for 80, 26, 81 can therefore give 26, 80, 26, 81, which the pact
    // test relies on.
    Changes out;
    for (const auto& a : t.atomics)
        if (std::find(types.begin(), types.end(), (int)a->type) != types.end())
            out.push_back(VURNTest::AtomicText(*a));
    return out;
}

// Compares the whole text of a change, so a differing second number or card counts as no match.
bool holds(const Changes& changes, const std::string& change) {
    return std::find(changes.begin(), changes.end(), change) != changes.end();
}

// Builds a lab outside the catalogue, for costs low enough to reach the floor of the discount. The
// caller must keep the returned Ptr for as long as an image holds the bare pointer.
Ptr<Civil> testLab(const char* id, int cost) {
    return Ptr<Civil>(new Civil(*VURNTest::YamlTree("{id: " + std::string(id) +
                                                    ", statId: 990, age: 1, type: lab, technology_cost: [" +
                                                    std::to_string(cost) + ", 0], building_cost: 2}")));
}

} // namespace

// Changes are written as type, first number, second number and card, with "-" for no card. So
// "26:-3:1:-" is a change of type 26 that takes 3 science.
TEST(Technology, SciencePaidWithMilitaryScienceFirstAndUskavelsDiscount) {
    struct Case {
        const char* name;
        const char* card; // a catalogue card, or a test lab "LAB<cost>"
        int militaryScience;
        bool uskavel;
        Changes science; // military science (19) and science (26)
    };
    // Military science goes first and science covers the rest: a cost of 3 with 2 in store splits
    // into -2 and -1, and with 5 in store the science change is still recorded, as 0. The discount
    // stops at zero, so LAB1 and LAB0 both cost 0 and the latter never earns a point.
    const Case cases[] = {
        {"a unit of cost 3 with 5 military science", "SWORDSMEN", 5, false, {"19:-3:0:-", "26:0:1:-"}},
        {"a unit of cost 3 with 2 military science", "SWORDSMEN", 2, false, {"19:-2:0:-", "26:-1:1:-"}},
        {"a unit without military science", "SWORDSMEN", 0, false, {"26:-3:1:-"}},
        {"military science is kept for units", "CROP_ROTATION", 5, false, {"26:-6:1:-"}},
        {"USKAVEL lowers a lab by one", "NATURAL_SCIENCE", 0, true, {"26:-3:1:-"}},
        {"USKAVEL on a cost of 1", "LAB1", 0, true, {"26:0:1:-"}},
        {"USKAVEL on a cost of 0", "LAB0", 0, true, {"26:0:1:-"}},
    };
    // Declared outside the loop so that the labs outlive each world whose hand points at them.
    Ptr<Civil> lab0 = testLab("LAB_TEST_0", 0), lab1 = testLab("LAB_TEST_1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        if (c.uskavel)
            im.PlayLeader(world.Civ("USKAVEL"));
        im.militaryScience = c.militaryScience;
        const std::string id = c.card;
        Civil* card = id == "LAB0" ? lab0.get() : id == "LAB1" ? lab1.get() : world.Civ(c.card);
        VURNTest::PutInHand(im, card);
        Ptr<Transaction> t(new Transaction());
        // The arguments after the card are the revolution flag, the breakthrough card with its
        // index in the hand (nullptr and -1 for none), USKAVEL's free action and the log.
        im.TechPlayingTransactionPI(t.get(), card, false, nullptr, -1, c.uskavel, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        EXPECT_EQ(only(*t, {19, 26}), c.science);
        // USKAVEL's free action: marked, nothing spent, and culture from 273 on.
        const Changes actions = c.uskavel ? Changes{"49:0:0:-", "28:0:0:-", "27:1:0:-"} : Changes{"28:1:0:-"};
        EXPECT_EQ(only(*t, {49, 28, 27}), actions);
        EXPECT_EQ(HasStat(*t, "USK_DEV", " 0"), c.uskavel);
        // Building with USKAVEL must leave no discount behind, although the transaction has not
        // been carried out.
        EXPECT_EQ(im.civilActionDiscount, 0);
    }
}

TEST(Technology, KeysOfPeacefulChangesRevolutionsAndOtherTechnologies) {
    struct Case {
        const char* card;
        bool revolution;
        bool withBreakthrough;
        const char* key;
    };
    // Some keys begin with another one: "log-a-develop" is also the start of
    // "log-a-develop-peaceful". The search below therefore includes the line end, so that a
    // government's key cannot pass for the plain one.
    const Case cases[] = {
        {"MONARCHY", false, false, "log-a-develop-peaceful"},
        {"MONARCHY", false, true, "log-ada-breakthrough-peaceful"},
        {"MONARCHY", true, false, "log-a-develop-revolution"},
        {"MONARCHY", true, true, "log-ada-breakthrough-revolution"},
        {"CROP_ROTATION", false, false, "log-a-develop"},
        {"CROP_ROTATION", false, true, "log-ada-breakthrough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        Civil* card = world.Civ(c.card);
        VURNTest::PutInHand(im, card);
        Civil* action = c.withBreakthrough ? breakthrough(world, 1) : nullptr;
        // The index is where the breakthrough landed in the hand, behind the technology put there
        // before it; -1 goes together with the null card.
        const int index = action ? VURNTest::PutInHand(im, action) : -1;
        Ptr<Transaction> t(new Transaction());
        im.TechPlayingTransactionPI(t.get(), card, c.revolution, action, index, false, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        // Missing texts echo their key at the end of the line.
        EXPECT_NE(LogText(*t).find(std::string("key: ") + c.key + "\n"), std::string::npos) << LogText(*t);
        // A breakthrough adds a log line of its own beside the development's and gives back 2
        // science as a separate change, not merged into the price.
        if (action) {
            EXPECT_NE(LogText(*t).find("key: log-a-action\n"), std::string::npos);
            EXPECT_TRUE(holds(RuleChanges(*t), "26:2:0:-")) << "the breakthrough's science";
        }
    }
}

TEST(Technology, RevolutionsPayEveryActionOfTheTurn) {
    struct Case {
        const char* name;
        const char* leader;
        int civilLeft;
        int civilSpent;
        // Civil left and spent, military left and spent, culture after carrying it out.
        std::vector<int> after;
    };
    // MidGame supplies 2 military actions and 5 culture. In the first case 4 civil actions become
    // spent and a spent fifth joins them, giving 0 and 5, while military grows from 2 to 3. In the
    // second the civil side gains a fresh action, 3 to 4 with 1 spent, the 2 military actions plus
    // the new one end as 0 and 3, and culture goes from 5 to 8.
    const Case cases[] = {
        // Four actions paid, then MONARCHY's fifth comes already spent; its
        // third military action is fresh.
        {"civil actions", nullptr, 4, 0, {0, 5, 3, 0, 5}},
        // FELANDRE_DRAVENHOLT pays both military actions instead, gains 3
        // culture, and MONARCHY's new military action comes spent.
        {"military actions under FELANDRE_DRAVENHOLT", "FELANDRE_DRAVENHOLT", 3, 1, {4, 1, 0, 3, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        // Set after the leader is in play, so the case's numbers hold whatever the leader's
        // arrival does to the actions.
        im.civilActions = c.civilLeft;
        im.civilActionsSpent = c.civilSpent;
        Civil* monarchy = world.Civ("MONARCHY");
        VURNTest::PutInHand(im, monarchy);
        Ptr<Transaction> t(new Transaction());
        im.TechPlayingTransactionPI(t.get(), monarchy, true, nullptr, -1, false, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        EXPECT_EQ(HasStat(*t, "DRAV_USED", ""), c.leader != nullptr);
        // Building only records the changes; the image has to go through the seat before its
        // counters can be checked.
        world.Seat(0)->PerformTransaction(t.get());
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<int>{im.civilActions, im.civilActionsSpent, im.militaryActions, im.militaryActionsSpent,
                                    im.culturePoints}),
                  c.after);
        EXPECT_EQ(im.government, monarchy);
        // A revolution is charged its own price, GetTechnologyCostRev, out of the 12 science that
        // MidGame provides.
        EXPECT_EQ(im.sciencePoints, 12 - monarchy->GetTechnologyCostRev());
        EXPECT_FALSE(im.HasCivilInHand(monarchy));
    }
}

TEST(Technology, AnOutdatedSpecialTechnologyIsOnlyDiscardedFrom244) {
    for (int version : {243, 244}) {
        SCOPED_TRACE(version);
        VURNTest::RulesWorld world(version);
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        // Puts the better technology in place directly, without a transaction, so that CIVIC_LAW
        // is outdated when it is played.
        im.DevelopTech(world.Civ("CIVIL_SERVICE"));
        im.civilActions = 5;
        Civil* civicLaw = world.Civ("CIVIC_LAW");
        const int index = VURNTest::PutInHand(im, civicLaw);
        Ptr<Transaction> t(new Transaction());
        im.TechPlayingTransactionPI(t.get(), civicLaw, false, nullptr, -1, false, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        const Changes play = only(*t, {5, 6, 30, 34, 56});
        // From 244 on the card just leaves the hand, at the index it was put in, and CIVIL_SERVICE
        // is not touched. At 243 the outdated card still replaces it: type 6 names CIVIL_SERVICE
        // and type 5 then names CIVIC_LAW. The change of type 56 closes both lists.
        const Changes expected = version >= 244
                                     ? Changes{"34:" + std::to_string(index) + ":0:CIVIC_LAW", "56:0:0:-"}
                                     : Changes{"6:0:0:CIVIL_SERVICE", "5:0:0:CIVIC_LAW", "30:-1:0:-", "56:0:0:-"};
        EXPECT_EQ(play, expected);
        // The development is recorded in either version, even when the card is merely discarded.
        EXPECT_TRUE(HasStat(*t, "A_DEV", ""));
    }
}

TEST(Technology, ScientificCooperationCostsThePartnerOneScience) {
    VURNTest::RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    PlayerImage& partner = world.Image(1);
    // Leaves the partner enough to pay the one point, so the check at the end can see 3 become 2.
    partner.sciencePoints = 3;
    world.Seat(1)->SetName("<b>partner</b>");
    world.game->SetText("gameStrings", "log-ad-scientific-pact", "[p] costs [p1] a point");
    Ptr<VURN::ConcludedPact> pact(
        new VURN::ConcludedPact(world.Mil("SCIENTIFIC_COOPERATION"), world.Seat(1), world.Seat(0), world.Seat(1)));
    // Both images hold the same pact object, as partners do in play.
    im.InsertPact(pact, -1);
    partner.InsertPact(pact, -1);
    Civil* card = world.Civ("CROP_ROTATION");
    VURNTest::PutInHand(im, card);
    Ptr<Transaction> t(new Transaction());
    im.TechPlayingTransactionPI(t.get(), card, false, nullptr, -1, false, true);
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
    const std::string partnerId = std::to_string((int)world.Seat(1)->GetID());
    // The player pays 4 in place of the 6 that CROP_ROTATION costs without the pact. The changes
    // of type 80, which carries the partner's id, and type 81 enclose the partner's payment, so
    // the -1 between them is taken from the partner and not from the player.
    EXPECT_EQ(only(*t, {80, 26, 81}),
              (Changes{"26:-4:1:-", "80:" + partnerId + ":0:-", "26:-1:0:-", "81:0:0:-"}));
    // Both names fill the line (in their seats' colour runs), never as markup.
    const std::string log = LogText(*t);
    EXPECT_LT(log.find("P0"), log.find(" costs ")) << log;
    EXPECT_LT(log.find(" costs "), log.find("partner")) << log;
    // find returns npos, the largest value, for a text that is absent, so the comparison before
    // this one would pass without the name. This check makes sure it is really there.
    EXPECT_NE(log.find("partner"), std::string::npos) << log;
    EXPECT_NE(log.find(" a point"), std::string::npos) << log;
    EXPECT_EQ(log.find("<b>"), std::string::npos) << log;
    // Two records share the identifier: the 2 science saved by the player and the 1 lost by the
    // partner.
    EXPECT_TRUE(HasStat(*t, "PC_SCICOOP", " 2 2"));
    EXPECT_TRUE(HasStat(*t, "PC_SCICOOP", " -1 -1"));
    // Carried out on one seat, the transaction changes both images: 12 - 4 leaves the player 8,
    // and the partner drops from 3 to 2.
    world.Seat(0)->PerformTransaction(t.get());
    EXPECT_EQ(partner.sciencePoints, 2);
    EXPECT_EQ(im.sciencePoints, 8);
}

TEST(Technology, ASecondAdoptionOfAGovernmentEarnsDoubleGov) {
    VURNTest::RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    VURN::Player* seat = world.Seat(0);
    Civil* monarchy = world.Civ("MONARCHY");
    VURNTest::PutInHand(im, monarchy);
    Ptr<Transaction> first(new Transaction());
    im.TechPlayingTransactionPI(first.get(), monarchy, false, nullptr, -1, false, true);
    // Feats are checked only after carrying out, and the first adoption must be carried out for
    // the second to count as a repeat.
    seat->PerformTransaction(first.get());
    EXPECT_TRUE(seat->HasFeat("MONARCHY"));
    EXPECT_FALSE(seat->HasFeat("doubleGov"));

    // Back to despotism and MONARCHY once more.
    im.DevelopTech(world.Civ("DESPOTISM"));
    VURNTest::PutInHand(im, monarchy);
    // The first change used up an action and science, so both are refilled for the second one.
    im.civilActions = 4;
    im.sciencePoints = 12;
    Ptr<Transaction> second(new Transaction());
    im.TechPlayingTransactionPI(second.get(), monarchy, false, nullptr, -1, false, true);
    // The count has run since the world was made, so this covers both buildings.
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
    seat->PerformTransaction(second.get());
    EXPECT_TRUE(seat->HasFeat("doubleGov"));
    // Undoing takes back only the feat that change registered.
    seat->UndoLastTransaction();
    EXPECT_FALSE(seat->HasFeat("doubleGov"));
    // The first adoption was not undone, so its feat has to survive the undo of the second.
    EXPECT_TRUE(seat->HasFeat("MONARCHY"));
}

TEST(Technology, EffectsThatFireOnADevelopment) {
    struct Case {
        const char* name;
        int version;
        const char* leader;
        const char* wonder;
        const char* card;
        Changes gains;   // culture (27) and resources on the mines (23)
        Changes actions; // civil actions spent (28)
        const char* record;
    };
    // An empty list of gains is a check too: it fails if a culture or mine change turns up.
    // MERRIK_KESTRAM's action is spent and then returned as two changes, 1 and -1, not left out.
    // The COLOSSEUM rows at 285 and 286 sit on either side of the rule change, and FIELD_GUNS
    // shows that the culture is not for units in general.
    const Case cases[] = {
        {"RODWIN_OLBRIANT's culture", 300, "RODWIN_OLBRIANT", nullptr, "CROP_ROTATION", {"27:3:0:-"}, {"28:1:0:-"},
         "OLBRI_CULT"},
        {"MERRIK_KESTRAM gives the action back", 300, "MERRIK_KESTRAM", nullptr, "CROP_ROTATION", {},
         {"28:1:0:-", "28:-1:0:-"}, "KESTRAM_CA"},
        {"GORVADEL_DA_MELVASI's resource", 300, "GORVADEL_DA_MELVASI", nullptr, "CROP_ROTATION", {"23:0:1:-"},
         {"28:1:0:-"}, "GORV_RES"},
        {"COLOSSEUM's culture for infantry from 286", 286, nullptr, "COLOSSEUM", "SWORDSMEN", {"27:2:0:-"},
         {"28:1:0:-"}, "CLSSM_CULT"},
        {"COLOSSEUM only lowers the price before 286", 285, nullptr, "COLOSSEUM", "SWORDSMEN", {}, {"28:1:0:-"},
         "CLSSM_SCI"},
        {"COLOSSEUM ignores artillery from 286", 286, nullptr, "COLOSSEUM", "FIELD_GUNS", {}, {"28:1:0:-"}, "A_DEV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world(c.version);
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        // The wonder is placed straight among the finished ones, so no building stages or rewards
        // mix with the changes under test.
        if (c.wonder)
            im.finishedWonders.push_back(world.Civ(c.wonder));
        Civil* card = world.Civ(c.card);
        VURNTest::PutInHand(im, card);
        Ptr<Transaction> t(new Transaction());
        im.TechPlayingTransactionPI(t.get(), card, false, nullptr, -1, false, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        EXPECT_EQ(only(*t, {27, 23}), c.gains);
        EXPECT_EQ(only(*t, {28}), c.actions);
        // The record tells which effect fired. The artillery row has no effect to name and expects
        // the ordinary development record, A_DEV.
        EXPECT_TRUE(HasStat(*t, c.record, "")) << c.record;
    }
}

TEST(Technology, WennicksCultureIsBoughtWithOneResource) {
    VURNTest::RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("DALMO_WENNICK"));
    Civil* card = world.Civ("CROP_ROTATION");
    VURNTest::PutInHand(im, card);
    // Counted before anything is built, as the reference for the single resource paid at the end.
    const int resources = im.CountResources();
    Ptr<Transaction> t(new Transaction());
    // A separate builder covers the development together with the leader's offer; it takes no
    // USKAVEL flag, so the last argument is the log.
    im.TechPlayWennickTransactionPI(t.get(), card, false, nullptr, -1, true);
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
    EXPECT_TRUE(HasStat(*t, "WENNICK_YES", " " + std::to_string(im.resources)));
    EXPECT_NE(LogText(*t).find("log-use-leader-wennick"), std::string::npos);
    world.Seat(0)->PerformTransaction(t.get());
    // MidGame's 5 culture plus 4 from the leader.
    EXPECT_EQ(im.culturePoints, 9);
    EXPECT_EQ(im.CountResources(), resources - 1);
    // The purchase must not replace the development itself: CROP_ROTATION still ends up developed
    // in its slot.
    EXPECT_TRUE(im.GetSlot(0, 2).developed);
}

TEST(Technology, GovernmentsAdvanceTheirAchievementsOnlyWithTheLog) {
    struct Case {
        bool revolution;
        bool log;
        int peaceful;
        int revolt;
    };
    // A peaceful change and a revolution each advance their own achievement and leave the other at
    // 0. The third case repeats the revolution with the log off, where neither moves.
    for (const Case& c : {Case{false, true, 1, 0}, Case{true, true, 0, 1}, Case{true, false, 0, 0}}) {
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        Ptr<QOR::Achievements> achievements(new QOR::Achievements());
        Ptr<QOR::Achievement> peaceful(new QOR::Achievement("first_government_peaceful", 1));
        Ptr<QOR::Achievement> revolt(new QOR::Achievement("first_government_revolution", 1));
        achievements->AddAchievement(peaceful);
        achievements->AddAchievement(revolt);
        world.game->AddDataProvider(achievements.get());
        // Progress is this device's player's own.
        world.session->SetThisPlayer(world.Seat(0));
        PlayerImage& im = world.Image(0);
        Civil* monarchy = world.Civ("MONARCHY");
        VURNTest::PutInHand(im, monarchy);
        Ptr<Transaction> t(new Transaction());
        // Never carried out on a seat: the progress is made while the transaction is built, which
        // is why a trial building must have the log off.
        im.TechPlayingTransactionPI(t.get(), monarchy, c.revolution, nullptr, -1, false, c.log);
        EXPECT_EQ(peaceful->GetProgress(), c.peaceful);
        EXPECT_EQ(revolt->GetProgress(), c.revolt);
        // This change exists only with the log on, so it cannot be among the rule changes that the
        // next test compares.
        EXPECT_EQ(only(*t, {73}).size(), c.log ? 1u : 0u) << "n_techs";
        // The provider belongs to this pass alone and is taken out of the game before the pass
        // ends and its objects go away.
        world.game->EraseDataProvider(achievements.get());
    }
}

// Every builder of this file over a table of situations: the log changes
// no rule, only the records the live game keeps.
TEST(Technology, LogOnAndOffMakeTheSameRuleChanges) {
    struct Situation {
        const char* name;
        const char* card;
        bool revolution;
        const char* leader;
        int breakthroughAge; // -1: none
        bool uskavel;
        const char* wonder;
        bool wennick;
    };
    // Each row aims at a different branch of the builders. CIVIC_LAW has no better rival in this
    // setup, whereas CARTOGRAPHY is outdated by the OCEAN_NAVIGATION developed below.
    const Situation situations[] = {
        {"a farm", "CROP_ROTATION", false, nullptr, -1, false, nullptr, false},
        {"a unit with military science", "SWORDSMEN", false, nullptr, -1, false, "COLOSSEUM", false},
        {"a breakthrough with SILK_ROAD", "CROP_ROTATION", false, nullptr, 1, false, "SILK_ROAD", false},
        {"a peaceful change with ACROPOLIS", "MONARCHY", false, nullptr, -1, false, "ACROPOLIS", false},
        {"a revolution", "MONARCHY", true, nullptr, 2, false, nullptr, false},
        {"a revolution under FELANDRE_DRAVENHOLT", "MONARCHY", true, "FELANDRE_DRAVENHOLT", -1, false, nullptr, false},
        {"a special technology", "CIVIC_LAW", false, nullptr, -1, false, nullptr, false},
        {"an outdated special technology", "CARTOGRAPHY", false, nullptr, -1, false, nullptr, false},
        {"USKAVEL's lab", "NATURAL_SCIENCE", false, "USKAVEL", -1, true, nullptr, false},
        {"USKAVEL's library with a breakthrough", "PERIODICAL_PRESS", false, "USKAVEL", 0, true, nullptr, false},
        {"a theatre with VELTRIN_MORIANDO_TULMER", "OPERA_HOUSES", false, "VELTRIN_MORIANDO_TULMER", -1, false,
         nullptr, false},
        {"a theatre with GERWIN_ORVANDELL", "OPERA_HOUSES", false, "GERWIN_ORVANDELL", -1, false, nullptr, false},
        {"a farm with TOLVERY", "CROP_ROTATION", false, "TOLVERY", -1, false, nullptr, false},
        {"a temple with TELMARO", "ORGANISED_FAITH", false, "TELMARO", -1, false, nullptr, false},
        {"GORVADEL_DA_MELVASI", "CROP_ROTATION", false, "GORVADEL_DA_MELVASI", -1, false, nullptr, false},
        {"MERRIK_KESTRAM", "CROP_ROTATION", false, "MERRIK_KESTRAM", -1, false, nullptr, false},
        {"RODWIN_OLBRIANT", "CROP_ROTATION", false, "RODWIN_OLBRIANT", -1, false, nullptr, false},
        {"DALMO_WENNICK", "CROP_ROTATION", false, "DALMO_WENNICK", -1, false, nullptr, true},
        {"the kidnapped card", "CROP_ROTATION", false, nullptr, -1, false, nullptr, false},
    };
    // 243 lies before the rule changes at 244, 273 and 286 that the tests check, and 300 lies
    // after them, so the older and newer branches both run.
    for (int version : {243, 300})
        for (const Situation& s : situations) {
            SCOPED_TRACE(testing::Message() << s.name << " at " << version);
            VURNTest::RulesWorld world(version);
            VURNTest::MidGame(world);
            PlayerImage& im = world.Image(0);
            // A higher stock than MidGame's 12, so that the dearer cards of the table can be paid
            // for too.
            im.sciencePoints = 20;
            im.militaryScience = 2;
            im.DevelopTech(world.Civ("OCEAN_NAVIGATION"));
            if (s.leader)
                im.PlayLeader(world.Civ(s.leader));
            if (s.wonder)
                im.finishedWonders.push_back(world.Civ(s.wonder));
            // The pact is present in each situation, and the partner has science to pay with, so
            // the changes to the other player's image are compared as well.
            Ptr<VURN::ConcludedPact> pact(new VURN::ConcludedPact(world.Mil("SCIENTIFIC_COOPERATION"), world.Seat(0),
                                                                  world.Seat(1), world.Seat(0)));
            im.InsertPact(pact, -1);
            world.Image(1).InsertPact(pact, -1);
            world.Image(1).sciencePoints = 2;
            Civil* card = world.Civ(s.card);
            VURNTest::PutInHand(im, card);
            // The row is recognised by its name, so renaming it in the table alone would turn it
            // into a second plain farm.
            if (std::string(s.name) == "the kidnapped card")
                im.kidnappedCivil = card;
            Civil* action = s.breakthroughAge >= 0 ? breakthrough(world, s.breakthroughAge) : nullptr;
            const int index = action ? VURNTest::PutInHand(im, action) : -1;
            // Taken after the last step of the setup; anything changed later would look like a
            // side effect of building.
            const std::string before = VURNTest::Describe(im);
            Ptr<Transaction> on(new Transaction()), off(new Transaction());
            // Both transactions are built from the same image with nothing carried out between
            // them. This works only because building leaves the image as it was, which the
            // comparison with the earlier text confirms.
            for (bool log : {true, false}) {
                Transaction* t = log ? on.get() : off.get();
                if (s.wennick)
                    im.TechPlayWennickTransactionPI(t, card, s.revolution, action, index, log);
                else
                    im.TechPlayingTransactionPI(t, card, s.revolution, action, index, s.uskavel, log);
            }
            EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
            EXPECT_EQ(VURNTest::Describe(im), before);
            // Two empty lists would be equal as well, so the comparison needs proof that something
            // was built.
            EXPECT_FALSE(RuleChanges(*on).empty());
            EXPECT_EQ(RuleChanges(*on), RuleChanges(*off));
            EXPECT_FALSE(on->logLines.empty());
            // With the log off there must be neither lines nor statistics, so a trial building
            // leaves nothing in the records.
            EXPECT_TRUE(off->logLines.empty());
            EXPECT_TRUE(VURNTest::StatsOf(*off).empty());
        }
}
