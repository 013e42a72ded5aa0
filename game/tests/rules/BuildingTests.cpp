// Building, upgrading and destroying buildings and units, building a unit
// with BRANNOC_MOLVEDARI, and the shared builders of replaced cards and of
// the wonder COLOSSEUM: the atomic changes, the log and statistics, and the
// same rule changes with the log off.
#include <gtest/gtest.h>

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

// A card of the shape the catalogue lacks: it grants yellow and blue tokens.
Ptr<Civil> tokenCard() {
    // The effect gives 2 under Y and 1 under D, which the replacement test reads back as the
    // changes 32:2 and 33:1. The caller's Ptr owns the card, so raw pointers taken from it hold
    // only while that Ptr lives.
    return Ptr<Civil>(new Civil(*VURNTest::YamlTree(
        "{id: TOKEN_TEST, statId: 999, age: 1, type: civil, technology_cost: [1, 0], effect: {Y: 2, D: 1}}")));
}

} // namespace

// Compares what the new card gives with what the replaced one gave and expects the difference as
// changes. Going from DESPOTISM to MONARCHY yields 30:1 and 31:1, and the way back yields the same
// two with -1. A null card on either side counts as giving nothing.
TEST(ChangeOfTokens, ActionAndTokenTotalsOfAReplacement) {
    struct Case {
        const char* name;
        int version;
        const char* leader;
        // Read only for ULMARID: with 2 his leaving costs an action from version 266 on, with 1 it
        // costs none.
        int ulmaridMode;
        const char* newCard;
        const char* replaced;
        bool spend;
        // Caps what can be taken back. TOKEN_TEST granted 2 yellow tokens, but with 1 in the bank
        // the change is 32:-1 and not 32:-2. The blue bank is 6 in each case, so its one token
        // comes back whole.
        int yellowBank;
        // Compared as a whole vector, so order counts as well as content. In a revolution the
        // spent civil action 28 stands between the totals 30 and 31, while under
        // FELANDRE_DRAVENHOLT the spent military action 29 comes after both.
        Changes expected;
    };
    const Case cases[] = {
        {"revolution with one more action of each kind", 300, nullptr, 0, "MONARCHY", "DESPOTISM", true, 5,
         {"30:1:0:-", "28:1:0:-", "31:1:0:-"}},
        {"revolution under FELANDRE_DRAVENHOLT spends military actions", 300, "FELANDRE_DRAVENHOLT", 0, "MONARCHY",
         "DESPOTISM", true, 5, {"30:1:0:-", "31:1:0:-", "29:1:0:-"}},
        {"peaceful change spends nothing", 300, nullptr, 0, "MONARCHY", "DESPOTISM", false, 5,
         {"30:1:0:-", "31:1:0:-"}},
        {"fewer actions are never spent", 300, nullptr, 0, "DESPOTISM", "MONARCHY", true, 5,
         {"30:-1:0:-", "31:-1:0:-"}},
        {"a first special technology", 300, nullptr, 0, "CIVIC_LAW", nullptr, false, 5, {"30:1:0:-"}},
        {"equal figures change nothing", 300, nullptr, 0, "STAGECRAFT", "NATURAL_SCIENCE", true, 5, {}},
        {"ULMARID in economic mode leaves with his action", 266, "ULMARID", 2, nullptr, "ULMARID", false, 5,
         {"30:-1:0:-"}},
        {"ULMARID before 266", 265, "ULMARID", 2, nullptr, "ULMARID", false, 5, {}},
        {"ULMARID in strength mode", 300, "ULMARID", 1, nullptr, "ULMARID", false, 5, {}},
        {"tokens granted", 300, nullptr, 0, "TOKEN_TEST", nullptr, false, 5, {"32:2:0:-", "33:1:0:-"}},
        {"tokens taken back as far as the bank holds", 300, nullptr, 0, nullptr, "TOKEN_TEST", false, 1,
         {"32:-1:0:-", "33:-1:0:-"}},
    };
    // Held outside the loop because the lambda below hands out the bare pointer, and each round
    // builds its own world.
    Ptr<Civil> tokens = tokenCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
        // A null name stays a null card, which is how the table says that nothing is new or
        // nothing is replaced. TOKEN_TEST is answered from the local Ptr, since the world's
        // catalogue has no such card.
        auto card = [&](const char* id) -> Civil* {
            if (!id)
                return nullptr;
            return std::string(id) == "TOKEN_TEST" ? tokens.get() : world.Civ(id);
        };
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        im.ulmaridMode = c.ulmaridMode;
        im.yellowBank = c.yellowBank;
        im.blueBank = 6;
        Ptr<Transaction> t(new Transaction());
        im.AddChangeOfTokens(t.get(), card(c.newCard), card(c.replaced), c.spend, true);
        EXPECT_EQ(RuleChanges(*t), c.expected);
    }
}

// The answer depends on both the card and the version. FIELD_GUNS and AIR_FORCES count at 285 and
// no longer at 286, SWORDSMEN and DRAGOONS count at both, and a farm or a government at neither.
TEST(Colosseum, WhichUnitsItCheapensChangesAt286) {
    struct Case {
        const char* card;
        bool before286;
        bool from286;
    };
    const Case cases[] = {
        {"SWORDSMEN", true, true},   {"DRAGOONS", true, true},    {"FIELD_GUNS", true, false},
        {"AIR_FORCES", true, false}, {"IRRIGATION", false, false}, {"MONARCHY", false, false},
    };
    // The last version of the old rule and the first of the new one, so a boundary moved by one
    // either way fails.
    for (int version : {285, 286}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        // Must run before the wonder is added below: it shows that a true answer later on comes
        // from the wonder and not from the card alone.
        for (const Case& c : cases)
            EXPECT_FALSE(im.ColosseumApplies(world.Civ(c.card))) << c.card << " without the wonder";
        im.finishedWonders.push_back(world.Civ("COLOSSEUM"));
        for (const Case& c : cases)
            EXPECT_EQ(im.ColosseumApplies(world.Civ(c.card)), version < 286 ? c.before286 : c.from286)
                << c.card << " at " << version;
        // Asked while the wonder is in play, so the false comes from the null card and not from a
        // missing wonder.
        EXPECT_FALSE(im.ColosseumApplies(nullptr));
    }
}

// The seat has no COLOSSEUM among its finished wonders here, yet 2 culture is recorded for
// SWORDSMEN. The last argument switches the log line and the statistics, and must leave the rule
// change 27:2 as it is.
TEST(Colosseum, CultureIsGainedWithTheLogOrWithout) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // Two separate transactions filled from the same seat. Neither is performed, so the second
    // call does not start from culture gained by the first.
    Ptr<Transaction> on(new Transaction()), off(new Transaction());
    im.AddCultureForColosseum(on.get(), world.Civ("SWORDSMEN"), true);
    im.AddCultureForColosseum(off.get(), world.Civ("SWORDSMEN"), false);
    EXPECT_EQ(RuleChanges(*on), Changes{"27:2:0:-"});
    EXPECT_EQ(RuleChanges(*off), RuleChanges(*on));
    EXPECT_NE(LogText(*on).find("log-ada-colosseum-cult"), std::string::npos);
    EXPECT_TRUE(HasStat(*on, "CLSSM_CULT", " 2"));
    EXPECT_TRUE(off->logLines.empty());
    EXPECT_TRUE(VURNTest::StatsOf(*off).empty());
}

namespace {

// The action card of the kind and age; none for a kind below 0.
Civil* optionalAction(const VURNTest::RulesWorld& world, int type, int age) {
    // The sign is tested before the cast, so -1 never becomes an ActionType or reaches the card
    // lookup.
    return type < 0 ? nullptr : VURNTest::ActionCard(world, (Civil::ActionType)type, age);
}

// What carrying a transaction out changed on the seat.
struct Effect {
    // Every field is a difference, after minus before, so a payment is negative: {-5, 0, -1, 0, 1,
    // 0} reads as 5 resources and one civil action paid and one worker placed. The tables fill it
    // by position, so reordering the fields would change the meaning of every row.
    int resources;
    int food;
    int civilActions;
    int militaryActions;
    int workers;
    int culture;
    // Compares all six fields, so a case also fails when something it does not mention has
    // changed, such as food during a plain build.
    bool operator==(const Effect&) const = default;
};

// Lets a failed comparison print both effects by name. It stands in the same namespace as Effect
// so that the test library finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const Effect& e) {
    return out << "resources " << e.resources << " food " << e.food << " civil " << e.civilActions << " military "
               << e.militaryActions << " workers " << e.workers << " culture " << e.culture;
}

// Measures a transaction by counting the seat's goods, performing it and counting again. It alters
// the world, so whatever a test wants to know of the state before must be read before this call.
Effect performOn(VURNTest::RulesWorld& world, Transaction* t, const Civil* card) {
    PlayerImage& im = world.Image(0);
    // A card without a slot counts as 0 workers. The slot is looked up on each call and not kept,
    // so the second reading takes it as it stands after the transaction.
    auto workersOn = [&] { return im.GetTechSlotForTech(card) ? (int)im.GetTechSlotForTech(card)->workers : 0; };
    const Effect before{im.CountResources(), im.CountFood(), im.civilActions, im.militaryActions, workersOn(),
                        im.culturePoints};
    // The seat performs the transaction, and the image reference taken above shows the result,
    // because it refers to the seat's own image and not to a copy.
    world.Seat(0)->PerformTransaction(t);
    return Effect{im.CountResources() - before.resources, im.CountFood() - before.food,
                  im.civilActions - before.civilActions, im.militaryActions - before.militaryActions,
                  workersOn() - before.workers, im.culturePoints - before.culture};
}

} // namespace

// Builds one worker on a card per case and checks both the builder and the performed result. IRON
// costs 5, so a discount of 2 leaves 3 to pay and SILK_ROAD brings that to 2. A discount above the
// price stops at 0 resources, and the civil action is still paid.
TEST(Building, PaysActionsReservesAndResourcesThenPlacesTheWorker) {
    struct Case {
        const char* name;
        int version;
        const char* card;
        const char* leader;
        int actionType; // -1: no action card
        int actionAge;
        bool uskavel;
        bool tradeRoutes;
        // Resources that pay before the common ones. With 2 in reserve, SWORDSMEN at 3 take only 1
        // from the common stock.
        int militaryReserve;
        // Counts towards urban buildings. STAGECRAFT at 5 is paid wholly from a reserve of 6,
        // which leaves 1.
        int urbanReserve;
        bool silkRoad;
        Effect expected;
    };
    const int none = -1;
    const Case cases[] = {
        {"a mine", 300, "IRON", nullptr, none, 0, false, false, 0, 0, false, {-5, 0, -1, 0, 1, 0}},
        {"a unit pays a military action", 300, "SWORDSMEN", nullptr, none, 0, false, false, 0, 0, false,
         {-3, 0, 0, -1, 1, 0}},
        {"military reserve first", 300, "SWORDSMEN", nullptr, none, 0, false, false, 2, 0, false, {-1, 0, 0, -1, 1, 0}},
        {"urban reserve covers it all", 300, "STAGECRAFT", nullptr, none, 0, false, false, 0, 6, false,
         {0, 0, -1, 0, 1, 0}},
        {"a production discount", 300, "IRON", nullptr, Civil::AT_PROD_DISCOUNT, 1, false, false, 0, 0, false,
         {-3, 0, -1, 0, 1, 0}},
        {"SILK_ROAD adds one to the discount", 300, "IRON", nullptr, Civil::AT_PROD_DISCOUNT, 1, false, false, 0, 0,
         true, {-2, 0, -1, 0, 1, 0}},
        {"a discount above the price", 300, "AGRICULTURE", nullptr, Civil::AT_PROD_DISCOUNT, 3, false, false, 0, 0,
         false, {0, 0, -1, 0, 1, 0}},
        {"an urban growth", 300, "STAGECRAFT", nullptr, Civil::AT_URBAN_GROWTH, 2, false, false, 0, 0, false,
         {-2, 0, -1, 0, 1, 0}},
        {"trade routes pay one with food", 300, "IRON", nullptr, none, 0, false, true, 0, 0, false,
         {-4, -1, -1, 0, 1, 0}},
        {"USKAVEL builds a lab for free actions and culture", 300, "NATURAL_SCIENCE", "USKAVEL", none, 0, true, false,
         0, 0, false, {-5, 0, 0, 0, 1, 1}},
        {"USKAVEL before 273 gives no culture", 272, "NATURAL_SCIENCE", "USKAVEL", none, 0, true, false, 0, 0, false,
         {-5, 0, 0, 0, 1, 0}},
        {"USKAVEL with an urban growth", 300, "PRINTING_PRESS", "USKAVEL", Civil::AT_URBAN_GROWTH, 0, true, false, 0,
         0, false, {-1, 0, 0, 0, 1, 1}},
        {"USKAVEL on a price of 0 keeps it 0", 300, "PRINTING_PRESS", "USKAVEL", Civil::AT_URBAN_GROWTH, 3, true,
         false, 0, 0, false, {0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world(c.version);
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        if (c.tradeRoutes)
            im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
        if (c.silkRoad)
            im.finishedWonders.push_back(world.Civ("SILK_ROAD"));
        im.militaryResources = c.militaryReserve;
        im.urbanResources = c.urbanReserve;
        Civil* action = optionalAction(world, c.actionType, c.actionAge);
        // Without an action card both the pointer is null and the index is -1. The two always go
        // together into the builder.
        const int index = action ? VURNTest::PutInHand(im, action) : -1;
        Civil* card = world.Civ(c.card);
        Ptr<Transaction> t(new Transaction());
        // After the index come three flags in this order: USKAVEL, the log, the trade routes. All
        // are bool, so a swap would compile without complaint.
        im.BuildingTransactionPI(t.get(), card, action, index, c.uskavel, true, c.tradeRoutes);
        // Read before the transaction is performed, so a report can only come from setting up the
        // case or from building.
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        // A discount left standing on the image after building would carry over to whatever is
        // paid next.
        EXPECT_EQ(im.civilActionDiscount, 0);
        // Taken after building and before performing, since the action card leaves the hand only
        // when the transaction is performed.
        const size_t hand = im.civilHand.size();
        EXPECT_EQ(performOn(world, t.get(), card), c.expected);
        EXPECT_EQ(im.civilHand.size(), hand - (action ? 1 : 0));
        // No military reserve is left in any case: it is 0, or 2 used up by a price of 3. The
        // urban reserve of 6 keeps 6 - 5 = 1, and where there was none the sum stays 0.
        EXPECT_EQ(im.militaryResources + im.urbanResources, 0 + (c.urbanReserve > 0 ? c.urbanReserve - 5 : 0));
    }
}

// The discount leaves a single resource to pay and the exchange turns that one into food. The
// changes therefore hold one step on a farm and none on a mine.
TEST(Building, TradeRoutesWithOneResourceLeftPayOnlyFood) {
    VURNTest::RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
    Civil* action = VURNTest::ActionCard(world, Civil::AT_PROD_DISCOUNT, 0);
    const int index = VURNTest::PutInHand(im, action);
    Ptr<Transaction> t(new Transaction());
    im.BuildingTransactionPI(t.get(), world.Civ("BRONZE"), action, index, false, true, true);
    std::vector<int> types;
    // Drops the entries that only keep a record, so the expected list holds rule changes alone and
    // in the order in which they are to be performed.
    for (const auto& a : t->atomics)
        if (!VURNTest::IsRecordOnly(*a))
            types.push_back((int)a->type);
    // Civil action, one food off a farm, the exchange, the worker, the card.
    EXPECT_EQ(types, (std::vector<int>{28, 22, 40, 25, 1}));
    EXPECT_TRUE(HasStat(*t, "PC_TR_R", ""));
    EXPECT_TRUE(HasStat(*t, "A_BLD", " 1"));
}

// From 2 food and 3 resources, one less of each leaves 1 and 2. An exchange then shifts one unit
// across: a resource paying the food gives 0 and 3, a food paying a resource gives 2 and 1. The
// sum stays 3 either way.
TEST(Building, MolvedariPaysOneLessOfEachWithTheExchangeOnOneSide) {
    struct Case {
        const char* name;
        bool tradeRoutes;
        bool sideB; // the side whose exchange pays food with a resource
        int food;
        int resources;
        const char* stat;
    };
    // Raising costs 2 food at a yellow bank of 18; SWORDSMEN cost 3.
    const Case cases[] = {
        {"no exchange", false, false, -1, -2, nullptr},
        {"a resource pays a food", true, true, 0, -3, "PC_TR_F"},
        {"a food pays a resource", true, false, -2, -1, "PC_TR_R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        // Short texts with known gaps, so the logged line can be foretold. The costs fill [n] and
        // [n1], and the result goes into [s1], which makes "unit for food 1 res 2" when there is
        // no exchange.
        world.game->SetText("gameStrings", "gen-food-and-res", "food [n] res [n1]");
        world.game->SetText("gameStrings", "log-ad-molvedari-unit", "unit for [s1]");
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("BRANNOC_MOLVEDARI"));
        im.yellowBank = 18;
        if (c.tradeRoutes) {
            // Swapping the two seats puts seat 0 on the other side of the pact, and with it turns
            // the direction of the exchange.
            VURN::Player* a = c.sideB ? world.Seat(1) : world.Seat(0);
            VURN::Player* b = c.sideB ? world.Seat(0) : world.Seat(1);
            im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), a, b, a);
        }
        // Stated as a precondition: the expected food of every case rests on a raising cost of 2,
        // so a different cost ends the test here instead of giving misleading differences below.
        ASSERT_EQ(im.GetPopulationIncreasingCost(), 2);
        ASSERT_EQ(im.CanUseTradeRoutesAsFood(), c.tradeRoutes && c.sideB);
        Civil* unit = world.Civ("SWORDSMEN");
        Ptr<Transaction> t(new Transaction());
        im.MolvedariTransactionPI(t.get(), unit, true, c.tradeRoutes);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        // The line tells what is paid, the exchange included.
        const std::string paid = "unit for food " + std::to_string(-c.food) + " res " + std::to_string(-c.resources);
        EXPECT_NE(LogText(*t).find(paid), std::string::npos) << LogText(*t);
        // The figures are the same in all three cases, so this record does not follow the exchange
        // as the log line does.
        EXPECT_TRUE(HasStat(*t, "A_MOLV", " 1 2"));
        if (c.stat) {
            EXPECT_TRUE(HasStat(*t, c.stat, ""));
        }
        // Must be read before performOn, which takes the token out of the bank.
        const int yellow = im.yellowBank;
        const Effect e = performOn(world, t.get(), unit);
        // One call both raises the worker and places it on the unit: a single military action is
        // spent, no civil action, and the unit gains 1 worker.
        EXPECT_EQ(e, (Effect{c.resources, c.food, 0, -1, 1, 0}));
        EXPECT_EQ(im.yellowBank, yellow - 1);
    }
}

// The price is the target's less the source's: SWORDSMEN at 3 over WARRIORS comes to 1. The action
// spent follows the card, military for a unit and civil for a building, and USKAVEL's lab upgrade
// spends neither.
TEST(Upgrading, MovesTheWorkerForTheDifferenceOfPrices) {
    struct Case {
        const char* name;
        const char* source;
        const char* target;
        const char* leader;
        int actionType;
        int actionAge;
        bool uskavel;
        Effect expected; // on the target
    };
    const int none = -1;
    const Case cases[] = {
        {"a farm", "AGRICULTURE", "IRRIGATION", nullptr, none, 0, false, {-2, 0, -1, 0, 1, 0}},
        {"a unit pays a military action", "WARRIORS", "SWORDSMEN", nullptr, none, 0, false, {-1, 0, 0, -1, 1, 0}},
        {"an efficient upgrade", "PHILOSOPHY", "NATURAL_SCIENCE", nullptr, Civil::AT_UPGRADE_DISCOUNT, 1, false,
         {-1, 0, -1, 0, 1, 0}},
        {"USKAVEL upgrades a lab", "PHILOSOPHY", "NATURAL_SCIENCE", "USKAVEL", none, 0, true, {-2, 0, 0, 0, 1, 1}},
        {"VELTRIN_MORIANDO_TULMER turns a temple into a theatre", "RELIGION", "STAGECRAFT", "VELTRIN_MORIANDO_TULMER",
         none, 0, false, {-2, 0, -1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        // The target must be developed before a worker can move there. It starts with no workers
        // and no tokens, so the expected +1 is the moved worker alone.
        world.Develop(0, c.target, 0, 0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        Civil* action = optionalAction(world, c.actionType, c.actionAge);
        const int index = action ? VURNTest::PutInHand(im, action) : -1;
        Civil* source = world.Civ(c.source);
        Civil* target = world.Civ(c.target);
        // Copied as a number, because the slot itself changes when the transaction is performed.
        const int sourceWorkers = im.GetTechSlotForTech(source)->workers;
        const int free = im.freeWorkers;
        Ptr<Transaction> t(new Transaction());
        im.UpgradingTransactionPI(t.get(), source, target, action, index, c.uskavel, true, false);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        EXPECT_EQ(performOn(world, t.get(), target), c.expected);
        // The worker goes straight from one card to the other: the source loses one, the target
        // has gained one, and the pool of free workers is the same as before. A change in the pool
        // would mean that a worker was made or lost on the way.
        EXPECT_EQ(im.GetTechSlotForTech(source)->workers, sourceWorkers - 1);
        EXPECT_EQ(im.freeWorkers, free);
    }
}

// RELIGION to STAGECRAFT is a change of building type, which only the leader opens. His use has to
// be marked as a rule change, 45, and so must be there with the log off too.
TEST(Upgrading, AcrossTypesMarksTulmerWhateverTheLog) {
    for (bool withAction : {false, true}) {
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("VELTRIN_MORIANDO_TULMER"));
        Civil* action = withAction ? VURNTest::ActionCard(world, Civil::AT_UPGRADE_DISCOUNT, 1) : nullptr;
        const int index = action ? VURNTest::PutInHand(im, action) : -1;
        Ptr<Transaction> on(new Transaction()), off(new Transaction());
        // Both transactions are built on the same image and neither is performed, so differences
        // between them can come only from the log flag.
        im.UpgradingTransactionPI(on.get(), world.Civ("RELIGION"), world.Civ("STAGECRAFT"), action, index, false,
                                  true, false);
        im.UpgradingTransactionPI(off.get(), world.Civ("RELIGION"), world.Civ("STAGECRAFT"), action, index, false,
                                  false, false);
        EXPECT_NE(std::find(RuleChanges(*off).begin(), RuleChanges(*off).end(), "45:0:0:-"), RuleChanges(*off).end());
        EXPECT_EQ(RuleChanges(*on), RuleChanges(*off));
        const std::string log = LogText(*on);
        // Comparing two truth values checks both directions at once: of the two keys, exactly the
        // one that fits the case is present. Without an action card it is the plain key, with one
        // it is the discount key.
        EXPECT_EQ(log.find("log-a-upgrade-different") != std::string::npos, !withAction) << log;
        EXPECT_EQ(log.find("log-ada-upgrade-discount-different") != std::string::npos, withAction) << log;
        EXPECT_NE(log.find("log-ad-upgrade-tulmer"), std::string::npos);
        EXPECT_TRUE(HasStat(*on, "TULMER_USED", ""));
    }
}

// Removing a worker gives back no resources and costs one action, military for WARRIORS and civil
// for STAGECRAFT. The worker is not lost but returns to the free workers.
TEST(Destroying, DisbandsAUnitOrDestroysABuildingWithTheRecordAlways) {
    struct Case {
        const char* card;
        Effect expected;
        const char* key;
    };
    const Case cases[] = {
        {"WARRIORS", {0, 0, 0, -1, -1, 0}, "log-a-disband"},
        {"STAGECRAFT", {0, 0, -1, 0, -1, 0}, "log-a-destroy"},
    };
    for (const Case& c : cases)
        for (bool log : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.card << (log ? " with the log" : " without the log"));
            VURNTest::RulesWorld world;
            VURNTest::MidGame(world);
            PlayerImage& im = world.Image(0);
            Civil* card = world.Civ(c.card);
            const int free = im.freeWorkers;
            Ptr<Transaction> t(new Transaction());
            im.DestroyingTransactionPI(t.get(), card, log);
            EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
            // Expected with the log off as well, unlike the other builders' statistics. The log
            // line below does follow the flag.
            EXPECT_TRUE(HasStat(*t, "A_DST", ""));
            EXPECT_EQ(LogText(*t).find(c.key) != std::string::npos, log);
            EXPECT_EQ(performOn(world, t.get(), card), c.expected);
            EXPECT_EQ(im.freeWorkers, free + 1);
        }
}

// Both cards fail to lead to a building slot, each in its own way: CIVIC_LAW is developed but is
// no building, and BEYOND_TEST is a farm of age 4 that was never developed. The builder must
// report this and leave the image as it was.
TEST(Destroying, ACardWithoutASlotIsReportedWithoutReadingOne) {
    VURNTest::RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    Ptr<Civil> beyond(new Civil(*VURNTest::YamlTree(
        "{id: BEYOND_TEST, statId: 998, age: 4, type: farm, technology_cost: [1, 0], building_cost: 1}")));
    // Developed on purpose, so that the report for this card comes from its kind and not from its
    // absence on the seat.
    im.DevelopTech(world.Civ("CIVIC_LAW"));
    for (Civil* card : {world.Civ("CIVIC_LAW"), beyond.get()}) {
        SCOPED_TRACE(card->GetIdentifier().c_str());
        // The world is shared by both rounds and its counter runs on, so the second card starts
        // with the two reports of the first already counted. Comparing with this base keeps the
        // rounds apart.
        const int failures = world.session->GetConsistencyFailureCount();
        const std::string before = VURNTest::Describe(im);
        Ptr<Transaction> t(new Transaction());
        im.DestroyingTransactionPI(t.get(), card, true);
        EXPECT_EQ(VURNTest::Describe(im), before);
        // Has to end the test on failure: the two lines below index the message list at this base
        // and the place after it.
        ASSERT_EQ(world.session->GetConsistencyFailureCount(), failures + 2);
        const auto& messages = world.session->GetConsistencyMessages();
        EXPECT_EQ(std::string(messages[(size_t)failures].c_str()),
                  "DestroyingTransaction - target tech not buildable or developed");
        EXPECT_EQ(std::string(messages[(size_t)failures + 1].c_str()),
                  "DestroyingTransaction - performing action that should not be possible");
        // Reported, and the builder goes on.
        EXPECT_TRUE(HasStat(*t, "A_DST", ""));
        // The last rule change still takes one worker off the named card. A caller that must not
        // perform such a transaction has to look at the failure count, since the transaction
        // itself is filled.
        EXPECT_EQ(RuleChanges(*t).back(), "25:-1:0:" + std::string(card->GetIdentifier().c_str()));
    }
}

// The progress moves while the transaction is being built: it is never performed here. Building
// the same thing twice with the log on would therefore touch the achievement twice, whereas a
// build with the log off leaves it at 0.
TEST(Building, AnAgeThreeUrbanBuildingAdvancesItsAchievementOnlyWithTheLog) {
    for (bool log : {true, false}) {
        VURNTest::RulesWorld world;
        VURNTest::MidGame(world);
        Ptr<QOR::Achievements> achievements(new QOR::Achievements());
        Ptr<QOR::Achievement> first(new QOR::Achievement("first_age_3_urban", 1));
        achievements->AddAchievement(first);
        world.game->AddDataProvider(achievements.get());
        // Progress is this device's player's own.
        world.session->SetThisPlayer(world.Seat(0));
        PlayerImage& im = world.Image(0);
        world.Develop(0, "BROADCASTING", 0, 0);
        world.Develop(0, "PETROLEUM", 1, 3);
        // Workers and tokens were put straight onto PETROLEUM, so the resource count is brought up
        // to date before the builder has to pay from it.
        im.RecountResources();
        Civil* action = VURNTest::ActionCard(world, Civil::AT_URBAN_GROWTH, 3);
        const int index = VURNTest::PutInHand(im, action);
        Ptr<Transaction> t(new Transaction());
        im.BuildingTransactionPI(t.get(), world.Civ("BROADCASTING"), action, index, false, log, false);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        EXPECT_EQ(first->GetProgress(), log ? 1 : 0);
        int recorded = 0;
        // Counts the entries in the transaction itself, apart from the progress checked above: one
        // with the log on, none with it off.
        for (const auto& a : t->atomics)
            recorded += a->type == Atomic::AAchievement ? 1 : 0;
        EXPECT_EQ(recorded, log ? 1 : 0) << "n_actions";
        // Takes the provider out while it still exists. It is declared after the world and so goes
        // out of scope before it, which would leave the game with a pointer to nothing.
        world.game->EraseDataProvider(achievements.get());
    }
}

// Every builder of this file over a table of situations: the log changes
// no rule, only the records the live game keeps.
TEST(Building, LogOnAndOffMakeTheSameRuleChanges) {
    // Chooses the builder in the switch below. Only Upgrade reads the target, and there the card
    // is the source the worker leaves.
    enum Kind { Build, Molvedari, Upgrade, Destroy };
    struct Situation {
        const char* name;
        Kind kind;
        const char* card;
        const char* target;
        const char* leader;
        int actionType;
        int actionAge;
        bool uskavel;
        bool tradeRoutes;
        const char* wonder;
        // A statistics code or log key the live transaction must hold.
        const char* record;
    };
    const int none = -1;
    const Situation situations[] = {
        {"plain mine", Build, "IRON", nullptr, nullptr, none, 0, false, false, nullptr, "A_BLD"},
        {"unit with reserves", Build, "SWORDSMEN", nullptr, nullptr, none, 0, false, false, nullptr,
         "log-ad-extra-military-res-partially"},
        {"SILK_ROAD without an action card", Build, "IRON", nullptr, nullptr, none, 0, false, false, "SILK_ROAD",
         "A_BLD"},
        {"production discount with SILK_ROAD", Build, "IRON", nullptr, nullptr, Civil::AT_PROD_DISCOUNT, 2, false,
         false, "SILK_ROAD", "log-ada-silk-discount"},
        {"trade routes", Build, "IRON", nullptr, nullptr, none, 0, false, true, nullptr, "PC_TR_R"},
        {"USKAVEL", Build, "NATURAL_SCIENCE", nullptr, "USKAVEL", none, 0, true, false, nullptr, "log-a-build-usk"},
        {"USKAVEL with urban growth", Build, "PRINTING_PRESS", nullptr, "USKAVEL", Civil::AT_URBAN_GROWTH, 1, true,
         false, nullptr, "log-use-uskavel"},
        {"GERWIN_ORVANDELL's library", Build, "PRINTING_PRESS", nullptr, "GERWIN_ORVANDELL", none, 0, false, false,
         nullptr, "ORVAN_RES"},
        {"TOLVERY's farm", Build, "IRRIGATION", nullptr, "TOLVERY", none, 0, false, false, nullptr, nullptr},
        {"ACROPOLIS limit", Build, "RELIGION", nullptr, nullptr, none, 0, false, false, "ACROPOLIS", "ACR_LIM"},
        {"urban reserve", Build, "STAGECRAFT", nullptr, nullptr, none, 0, false, false, nullptr,
         "log-ad-extra-urban-res-partially"},
        {"SELIVORUS pays the last action", Build, "IRON", nullptr, "SELIVORUS", none, 0, false, false, nullptr,
         "SELIV_USED"},
        {"MOLVEDARI", Molvedari, "SWORDSMEN", nullptr, "BRANNOC_MOLVEDARI", none, 0, false, false, nullptr,
         "A_MOLV"},
        {"MOLVEDARI with trade routes", Molvedari, "SWORDSMEN", nullptr, "BRANNOC_MOLVEDARI", none, 0, false, true,
         nullptr, "PC_TR_R"},
        {"farm upgrade", Upgrade, "AGRICULTURE", "IRRIGATION", nullptr, none, 0, false, false, nullptr,
         "log-a-upgrade"},
        {"efficient upgrade with trade routes", Upgrade, "PHILOSOPHY", "NATURAL_SCIENCE", nullptr,
         Civil::AT_UPGRADE_DISCOUNT, 1, false, true, nullptr, "log-ada-upgrade-discount"},
        {"USKAVEL upgrade", Upgrade, "PHILOSOPHY", "NATURAL_SCIENCE", "USKAVEL", none, 0, true, false, nullptr,
         "log-a-upgrade-usk"},
        {"TULMER across types", Upgrade, "RELIGION", "STAGECRAFT", "VELTRIN_MORIANDO_TULMER", none, 0, false, false,
         nullptr, "TULMER_USED"},
        {"TOLVERY's farm upgrade", Upgrade, "AGRICULTURE", "IRRIGATION", "TOLVERY", none, 0, false, false, nullptr,
         nullptr},
        {"unit upgrade", Upgrade, "WARRIORS", "SWORDSMEN", nullptr, none, 0, false, false, nullptr, "A_UPG"},
        {"disband", Destroy, "WARRIORS", nullptr, nullptr, none, 0, false, false, nullptr, "log-a-disband"},
        {"destroy", Destroy, "STAGECRAFT", nullptr, nullptr, none, 0, false, false, nullptr, "log-a-destroy"},
    };
    // The two versions lie on either side of the rule changes at 273 and 279, so both the older
    // and the newer branches are compared with the log on and off.
    for (int version : {272, 300})
        for (const Situation& s : situations) {
            SCOPED_TRACE(testing::Message() << s.name << " at " << version);
            VURNTest::RulesWorld world(version);
            VURNTest::MidGame(world);
            PlayerImage& im = world.Image(0);
            // One resource in each reserve is less than the price of SWORDSMEN or STAGECRAFT, so
            // the reserve pays a part and the partial-payment keys in the table appear.
            im.militaryResources = 1;
            im.urbanResources = 1;
            if (s.leader)
                im.PlayLeader(world.Civ(s.leader));
            if (s.wonder)
                im.finishedWonders.push_back(world.Civ(s.wonder));
            if (s.tradeRoutes)
                im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
            // This case is recognised by its name in the table, so renaming it would drop the
            // setup. With no civil action left and 4 spent, the action can only come from the
            // leader.
            if (std::string(s.name).find("SELIVORUS") != std::string::npos) {
                im.civilActions = 0;
                im.civilActionsSpent = 4;
            }
            if (s.target)
                world.Develop(0, s.target, 0, 0);
            Civil* action = optionalAction(world, s.actionType, s.actionAge);
            const int index = action ? VURNTest::PutInHand(im, action) : -1;
            Civil* card = world.Civ(s.card);
            Civil* target = s.target ? world.Civ(s.target) : nullptr;
            // The image before any building, compared again after both runs. Builders may only
            // fill the transaction; if the first changed the image, the second would start from
            // another state and the comparison would prove nothing.
            const std::string before = VURNTest::Describe(im);
            Ptr<Transaction> on(new Transaction()), off(new Transaction());
            for (bool log : {true, false}) {
                Transaction* t = log ? on.get() : off.get();
                switch (s.kind) {
                case Build:
                    im.BuildingTransactionPI(t, card, action, index, s.uskavel, log, s.tradeRoutes);
                    break;
                case Molvedari:
                    im.MolvedariTransactionPI(t, card, log, s.tradeRoutes);
                    break;
                case Upgrade:
                    im.UpgradingTransactionPI(t, card, target, action, index, s.uskavel, log, s.tradeRoutes);
                    break;
                case Destroy:
                    im.DestroyingTransactionPI(t, card, log);
                    break;
                }
            }
            EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
            EXPECT_EQ(VURNTest::Describe(im), before);
            // Needed beside the equality below, which two empty lists would also satisfy.
            EXPECT_FALSE(RuleChanges(*on).empty());
            EXPECT_EQ(RuleChanges(*on), RuleChanges(*off));
            EXPECT_FALSE(on->logLines.empty());
            EXPECT_TRUE(off->logLines.empty());
            // Destroying is the one kind that keeps its statistics record with the log off; the
            // other three leave none.
            EXPECT_EQ(VURNTest::StatsOf(*off).size(), s.kind == Destroy ? 1u : 0u);
            // TOLVERY's discount on an age I farm ends at 279.
            const char* record = s.record ? s.record : version < 279 ? "TOLVERY_RES" : "A_";
            // The record may be either a statistics code or a log key, so both places are
            // searched. TOLVERY's cases name none in the table: at 272 TOLVERY_RES is looked for,
            // at 300 only "A_".
            EXPECT_TRUE(HasStat(*on, record, "") || LogText(*on).find(record) != std::string::npos) << record;
        }
}
