// Playing and defending aggressions and wars, the instant effects of a new
// colony, and what a successful aggression takes from the defender.
#include <gtest/gtest.h>

#include <functional>

#include "LogParity.h"
#include "RulesTestChecks.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using namespace VURNTest;

namespace {

// Food and resources on the starting farm and mine, with room in the bank.
void stock(RulesWorld& world, int seat, int food, int resources, int bank = 10) {
    world.Develop(seat, "AGRICULTURE", 2, food);
    world.Develop(seat, "BRONZE", 2, resources);
    PlayerImage& im = world.Image(seat);
    // The bank gets the given value as it stands, not reduced by the goods just placed, so a
    // caller decides exactly how many more tokens the seat can take.
    im.blueBank = bank;
    im.RecountFood();
    im.RecountResources();
}

// What a resolution builder left behind: the transaction, not yet carried out, and its return
// value, true when a decision such as a choice of spoils or a shortage is still to be made.
struct Resolution {
    Ptr<Transaction> t;
    bool pending;
};

// Seat 0 is the attacker and seat 1 the defender. The transaction is built here but not performed,
// though building can already set shortageCreated on the attacker's image. The caller performs the
// result when it wants the changes.
Resolution resolve(RulesWorld& world, const char* card, bool log = true) {
    Resolution r{Ptr<Transaction>(new Transaction()), false};
    r.pending =
        world.Image(0).ResolveAggressionTransaction(r.t.get(), world.Mil(card), &world.Image(1), false, 9, log);
    return r;
}

} // namespace

TEST(Aggression, PlunderTakesEverythingUpToItsAmountElseLeavesTheChoice) {
    struct Case {
        int version;
        int food;
        int resources;
        bool pending;
        int foodPaid; // by the defender
    };
    // 3 + 2 = 5 is just within the limit of 5, and 4 + 2 = 6 is one over it. In the 240 row the
    // attacker still gains 3 food while the defender pays 2, as many as his resources, and so
    // keeps 1.
    const Case cases[] = {
        {300, 3, 2, false, 3}, // 5 <= 2 x II + 1: everything
        {300, 4, 2, true, 0},  // more than the plunder can take: the attacker chooses
        {240, 3, 2, false, 2}, // below 241 the defender paid his resources' worth of food
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.food << "+" << c.resources);
        RulesWorld world(c.version);
        stock(world, 0, 0, 0);
        stock(world, 1, c.food, c.resources);
        Resolution r = resolve(world, "PLUNDER_2");
        EXPECT_EQ(r.pending, c.pending);
        EXPECT_EQ(AtomicsOf(*r.t, Atomic::ACreateAggressionLootUnresolvedAction).size(), c.pending ? 1u : 0u);
        // This is also performed when the choice is open: the defender's food must then be
        // untouched, since the spoils wait for that decision.
        world.Seat(0)->PerformTransaction(r.t.get());
        EXPECT_EQ(world.Image(1).CountFood(), c.food - c.foodPaid);
        if (!c.pending) {
            EXPECT_EQ(world.Image(0).CountFood(), c.food);
            EXPECT_EQ(world.Image(0).CountResources(), c.resources);
            EXPECT_TRUE(HasStat(*r.t, "AGGR_PLUN", " " + std::to_string(c.food) + " " + std::to_string(c.resources) +
                                                       " " + std::to_string(c.food) + " " +
                                                       std::to_string(c.resources)));
        }
    }
}

// The amount moved is the smaller of what is held and the card's limit: SPY takes 5 of 9 and
// leaves 4, but all 3 of 3; ARMED_INTERVENTION takes 7 of 12 and leaves 5.
TEST(Aggression, ScienceAndCultureAreTakenUpToTheCardsLimit) {
    struct Case {
        const char* card;
        int held;
        int taken;
    };
    for (const Case& c : {Case{"SPY", 3, 3}, Case{"SPY", 9, 5}, Case{"ARMED_INTERVENTION", 12, 7},
                          Case{"ARMED_INTERVENTION", 4, 4}}) {
        SCOPED_TRACE(testing::Message() << c.card << " " << c.held);
        RulesWorld world;
        const bool spy = std::string(c.card) == "SPY";
        (spy ? world.Image(1).sciencePoints : world.Image(1).culturePoints) = c.held;
        Resolution r = resolve(world, c.card);
        EXPECT_FALSE(r.pending);
        // The transaction is tried and undone first, so the world is back at its start when the
        // next line performs it for good.
        const std::string after = ExpectUndoRestores(world, 0, r.t.get());
        world.Seat(0)->PerformTransaction(r.t.get());
        EXPECT_EQ(spy ? world.Image(0).sciencePoints : world.Image(0).culturePoints, c.taken);
        EXPECT_EQ(spy ? world.Image(1).sciencePoints : world.Image(1).culturePoints, c.held - c.taken);
        EXPECT_TRUE(HasStat(*r.t, spy ? "AGGR_SPY" : "AGGR_ARM", " " + std::to_string(c.taken)));
    }
}

TEST(Aggression, InfiltrateDestroysALoneWonderOrRemovesALoneLeader) {
    RulesWorld world;
    world.Image(1).StartBuildingWonder(world.Civ("LOUVRE"));
    world.Image(1).wonderStagesBuilt = 1;
    Resolution wonder = resolve(world, "INFILTRATE");
    EXPECT_FALSE(wonder.pending);
    EXPECT_EQ(SumOf(*wonder.t, Atomic::AChangeCulture), 6);
    // The undo leaves the unfinished wonder in place, so the leader added next makes two targets
    // and the attacker has to choose.
    ExpectUndoRestores(world, 0, wonder.t.get());

    world.Image(1).PlayLeader(world.Civ("TANNERLY"));
    EXPECT_TRUE(resolve(world, "INFILTRATE").pending);

    // The wonder is cleared by hand, stages included, so that the leader is the lone target left.
    // His removal is worth 9 culture against the wonder's 6.
    world.Image(1).wonderUnderConstruction = nullptr;
    world.Image(1).wonderStagesBuilt = 0;
    Resolution person = resolve(world, "INFILTRATE");
    EXPECT_FALSE(person.pending);
    EXPECT_EQ(SumOf(*person.t, Atomic::AChangeCulture), 9);
    world.Seat(0)->PerformTransaction(person.t.get());
    EXPECT_EQ(world.Image(1).leader, nullptr);
}

TEST(Aggression, AnnexTakesALoneColonyAtOnce) {
    RulesWorld world;
    world.Image(1).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
    Resolution one = resolve(world, "ANNEX");
    EXPECT_FALSE(one.pending);
    ASSERT_EQ(AtomicsOf(*one.t, Atomic::AAnnexColony).size(), 1u);
    ExpectUndoRestores(world, 0, one.t.get());
    // Up to here the colony is still with the defender, since the check above takes its changes
    // back. This call moves it for good, which sets up the case of no colonies below.
    world.Seat(0)->PerformTransaction(one.t.get());
    EXPECT_EQ(world.Image(0).colonies.size(), 1u);
    EXPECT_TRUE(world.Image(1).colonies.empty());

    // With none nothing happens; with two the attacker chooses.
    EXPECT_FALSE(resolve(world, "ANNEX").pending);
    world.Image(1).AddColony(world.Mil("FERTILE_TERRITORY_1"), -1);
    world.Image(1).AddColony(world.Mil("INHABITED_TERRITORY_1"), -1);
    EXPECT_TRUE(resolve(world, "ANNEX").pending);
}

TEST(Aggression, AGainThatDoesNotFitQueuesAShortageInsteadOfTheSpoils) {
    RulesWorld world(300);
    stock(world, 0, 0, 0, 1); // one free blue token: the 2 + 2 of the enslavement do not fit
    world.Image(1).freeWorkers = 1;
    Resolution r = resolve(world, "ENSLAVE_1");
    EXPECT_TRUE(r.pending);
    EXPECT_EQ(AtomicsOf(*r.t, Atomic::ACreateShortageUnresolvedAction).size(), 1u);
    EXPECT_TRUE(AtomicsOf(*r.t, Atomic::ACreateAggressionLootUnresolvedAction).empty());
    // The mark is set on the image while the resolution is built; carrying
    // it out or taking it back leaves the mark alone.
    EXPECT_TRUE(world.Image(0).shortageCreated);
    world.Seat(0)->PerformTransaction(r.t.get());
    EXPECT_TRUE(world.Image(0).shortageCreated);
    EXPECT_EQ(world.Image(1).freeWorkers, 0);
    world.Seat(0)->UndoLastTransaction();
    EXPECT_TRUE(world.Image(0).shortageCreated);
    EXPECT_EQ(world.Image(1).freeWorkers, 1);

    // While a shortage of this step is open, no spoils decision is queued,
    // also for a resolution built before the first one is carried out.
    world.Image(0).shortageCreated = false;
    // The mark was cleared by hand just above because the undo leaves it set; with it still set,
    // this build would not begin as a fresh step.
    Resolution enslave = resolve(world, "ENSLAVE_1");
    ASSERT_EQ(AtomicsOf(*enslave.t, Atomic::ACreateShortageUnresolvedAction).size(), 1u);
    // enslave was built but not performed, so the raid can learn of the open shortage from the
    // mark on the image alone. It still reports pending, without a spoils decision of its own.
    Resolution raid = resolve(world, "RAID_1");
    EXPECT_TRUE(raid.pending);
    EXPECT_TRUE(AtomicsOf(*raid.t, Atomic::ACreateAggressionLootUnresolvedAction).empty());
}

TEST(Aggression, EveryResolutionMakesTheSameRuleChangesWithTheLogOff) {
    const char* cards[] = {"PLUNDER_2", "ENSLAVE_1", "SPY", "ARMED_INTERVENTION", "EXPLOITING", "ANNEX", "INFILTRATE",
                           "RAID_2"};
    for (int version : {240, 300})
        for (const char* card : cards) {
            SCOPED_TRACE(testing::Message() << card << " at " << version);
            RulesWorld world(version);
            world.EnterPolitics(true);
            stock(world, 0, 1, 1, 3);
            stock(world, 1, 3, 2);
            // Science, culture, a colony and a leader give SPY, ARMED_INTERVENTION, ANNEX and
            // INFILTRATE something to take, so that the comparison is not between two empty lists.
            world.Image(1).sciencePoints = 4;
            world.Image(1).culturePoints = 8;
            world.Image(1).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
            world.Image(1).PlayLeader(world.Civ("TANNERLY"));
            // The callback is run with the log on and off, so its result may differ through the
            // log argument alone. r.on holds the transaction built with the log, which is the one
            // undone below.
            auto r = ExpectLogParity(world.Image(0), [&](Transaction* t, bool log) {
                world.Image(0).ResolveAggressionTransaction(t, world.Mil(card), &world.Image(1), true, 7, log);
            });
            ExpectUndoRestores(world, 0, r.on.get());
        }
}

// The attacker's gain is tried between a store and a restore of the first
// save level: that level holds the banks as they are afterwards, whether the
// gain fitted (and was built) or a shortage was queued.
TEST(Aggression, TheTriedGainWritesTheFirstSaveLevel) {
    // With 1 free token the gain of 2 + 2 ends in a shortage, with 10 it fits, so both ways out of
    // the trial are covered.
    for (int bank : {1, 10}) {
        SCOPED_TRACE(testing::Message() << "bank " << bank);
        RulesWorld world(300);
        stock(world, 0, 1, 1, bank);
        PlayerImage& im = world.Image(0);
        // The stored values begin at 9, which matches neither the starting tokens (1) nor the
        // starting bank (1 or 10), so a save level that was not written would show up as a
        // difference.
        im.GetSlot(VURN::CivilConsts::TT_FARM, 0).storedBlueTokens = 9;
        im.GetSlot(VURN::CivilConsts::TT_MINE, 0).storedBlueTokens = 9;
        im.storedBlueBank = 9;
        world.Image(1).freeWorkers = 1;
        resolve(world, "ENSLAVE_1", false);
        EXPECT_EQ(im.shortageCreated, bank == 1);
        EXPECT_EQ(im.storedBlueBank, im.blueBank);
        for (int type : {VURN::CivilConsts::TT_FARM, VURN::CivilConsts::TT_MINE})
            EXPECT_EQ(im.GetSlot(type, 0).storedBlueTokens, im.GetSlot(type, 0).blueTokens) << type;
    }
}

// The defender's feat of a lost aggression, in its target bracket, is
// recorded with the log on; with it off nothing stands for it.
TEST(Aggression, TheLostAggressionFeatAndItsBracketComeOnlyWithTheLog) {
    for (bool log : {true, false}) {
        SCOPED_TRACE(log);
        RulesWorld world;
        stock(world, 0, 1, 1);
        stock(world, 1, 4, 2);
        Resolution r = resolve(world, "RAID_2", log);
        std::vector<int> types;
        // Statistics items are left out before comparing, so the exact lists below do not depend
        // on which statistics are recorded.
        for (const auto& a : r.t->atomics)
            if (a->type != Atomic::AGameStat)
                types.push_back((int)a->type);
        const int loot = (int)Atomic::ACreateAggressionLootUnresolvedAction;
        // The feat is put between setting and resetting the target player, and the spoils decision
        // comes after the reset, outside the bracket. With the log off the whole bracket goes, not
        // just the feat inside it.
        if (log)
            EXPECT_EQ(types, (std::vector<int>{(int)Atomic::ASetTargetPlayer, (int)Atomic::AFeat,
                                               (int)Atomic::AResetTargetPlayer, loot}));
        else
            EXPECT_EQ(types, std::vector<int>{loot});
    }
}

TEST(Aggression, PlayingAWarQueuesItAtBothSidesAndBreaksPacts) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.militaryActions = 3;
    im.AddMilToHand(world.Mil("WAR_OVER_CULTURE"), -1);
    // A pact that ends with an attack, played by the target.
    im.AddPact(world.Mil("MILITARY_ALLIANCE"), world.Seat(1), world.Seat(0), world.Seat(1));
    // The pact has to be put into both images by hand. One cancel atomic then clears it from both,
    // and one undo brings it back to both.
    world.Image(1).AddPact(world.Mil("MILITARY_ALLIANCE"), world.Seat(1), world.Seat(0), world.Seat(1));
    auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
        im.AggressionOrWarPlayingTransactionPI(t, world.Mil("WAR_OVER_CULTURE"), 0, world.Seat(1), nullptr, log);
    });
    EXPECT_EQ(AtomicsOf(*r.on, Atomic::ACreateUnresolvedActionBoth).size(), 1u);
    EXPECT_EQ(AtomicsOf(*r.on, Atomic::ACancelPact).size(), 1u);
    EXPECT_TRUE(HasStat(*r.on, "PACT_BREAK", ""));
    world.Seat(0)->PerformTransaction(r.on.get());
    EXPECT_EQ(im.wars.size(), 1u);
    EXPECT_EQ(world.Image(1).wars.size(), 1u);
    EXPECT_TRUE(im.pacts.empty());
    EXPECT_TRUE(world.Image(1).pacts.empty());
    world.Seat(0)->UndoLastTransaction();
    EXPECT_TRUE(im.wars.empty());
    EXPECT_EQ(im.pacts.size(), 1u);
    EXPECT_EQ(world.Image(1).pacts.size(), 1u);
}

TEST(Aggression, OlympicGamesAnywhereCostTheAttackerCulture) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.culturePoints = 10;
    im.AddMilToHand(world.Mil("RAID_1"), -1);
    // The flag is set on the defender's image, yet it is the attacker who loses culture. The
    // amount is read from the card, so the test follows the card's data.
    world.Image(1).vitramondActive = true;
    Ptr<Transaction> t(new Transaction());
    im.AggressionOrWarPlayingTransactionPI(t.get(), world.Mil("RAID_1"), 0, world.Seat(1), nullptr, true);
    EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), -world.Civ("VITRAMOND")->GetGenericEffect(1));
    EXPECT_TRUE(HasStat(*t, "VITR_MINUS", ""));
}

TEST(Aggression, CastleSacrifices) {
    // The attacker's sacrifice gives 3 culture from 261 on.
    for (int version : {260, 261}) {
        RulesWorld world(version);
        world.Develop(0, "SWORDSMEN", 2);
        Ptr<Transaction> t(new Transaction());
        world.Image(0).SacrificeUnitInAggressionTransactionPI(t.get(), world.Civ("SWORDSMEN"), true, true);
        EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), version >= 261 ? 3 : 0) << version;
        ExpectUndoRestores(world, 0, t.get());
    }
    // The defender's seventh infantry of age I dies a hero.
    for (int workers : {6, 7}) {
        RulesWorld world;
        // The two runs sit on each side of the threshold: with 6 workers the sacrifice is no feat,
        // with 7 it is.
        world.Develop(1, "SWORDSMEN", workers);
        world.Image(1).AddMilToHand(world.Mil("DEFENCE_COLONISATION_1"), -1);
        std::vector<int> positions{0};
        auto r = ExpectLogParity(world.Image(1), [&](Transaction* t, bool log) {
            // Each run gets its own copy of the list, so whatever the builder does to the
            // positions in one run cannot reach the other.
            std::vector<int> copy = positions;
            world.Image(1).AggresionDefenseTransactionPI(t, world.Mil("RAID_1"), copy, world.Civ("SWORDSMEN"), log);
        });
        bool hero = false;
        for (const Atomic* a : AtomicsOf(*r.on, Atomic::AFeat))
            hero |= a->text1 == "heroicDeath";
        EXPECT_EQ(hero, workers == 7) << workers;
        const auto discards = AtomicsOf(*r.on, Atomic::ADiscardMilitaryCard);
        ASSERT_EQ(discards.size(), 1u);
        EXPECT_EQ(discards[0]->value2, 1);
        ExpectUndoRestores(world, 1, r.on.get());
    }
}

TEST(Colony, InstantEffectsCountAgainstTheBanksAfterTheColony) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2, 0);
    world.Develop(0, "BRONZE", 2, 0);
    im.blueBank = 0;
    im.yellowBank = 4;
    for (const char* id : {"WEALTHY_TERRITORY_1", "FERTILE_TERRITORY_1", "INHABITED_TERRITORY_1",
                           "HISTORIC_TERRITORY_1", "STRATEGIC_TERRITORY_1", "AUTONOMOUS_TERRITORY_2"}) {
        SCOPED_TRACE(id);
        VURN::Military* colony = world.Mil(id);
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.ColonyInstantEffectsTransactionPI(t, colony, 0, log);
        });
        // Resources and food land only where the colony's own tokens make room.
        const int room = std::max(0, colony->GetBlueTokens());
        if (colony->GetInstantResources() > 0) {
            EXPECT_TRUE(HasStat(*r.on, "COL_GAIN", " " + std::to_string(colony->GetInstantResources()) + " " +
                                                       std::to_string(std::min(room, colony->GetInstantResources()))));
        }
        // Of the six colonies, the last one leaves a decision to the player; the others queue no
        // unresolved action.
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::ACreateUnresolvedAction).size(),
                  std::string(id) == "AUTONOMOUS_TERRITORY_2" ? 1u : 0u);
    }
}

TEST(Colony, CardsAreDrawnOnlyWithinTheAgesToPlay) {
    for (int age : {2, 3}) {
        RulesWorld world;
        world.session->GetSessionConfig()->agesToPlay = 2;
        world.session->SetCurrentAge(age);
        VURN::Military* colony = nullptr;
        // This takes the first listed colony whose card data grants military cards, rather than
        // relying on a fixed one. The assertion below stops the test if none does, before the
        // pointer is used.
        for (const char* id : {"STRATEGIC_TERRITORY_2", "STRATEGIC_TERRITORY_1", "HISTORIC_TERRITORY_2"})
            if (world.Mil(id)->GetInstantMilitaryCards() > 0) {
                colony = world.Mil(id);
                break;
            }
        ASSERT_NE(colony, nullptr);
        Ptr<Transaction> t(new Transaction());
        world.Image(0).ColonyInstantEffectsTransactionPI(t.get(), colony, 0, true);
        // Drawing cards marks the transaction as irreversible. Past the last age to play, here age
        // 3 with agesToPlay at 2, no draw is added and the mark stays off.
        EXPECT_EQ(t->irreversible, age == 2) << age;
        EXPECT_EQ(AtomicsOf(*t, Atomic::ADrawMilitaryCards).size(), age == 2 ? 1u : 0u);
    }
}

// The small builders that event and aggression resolution share: each
// changes the same with the log on and off and is taken back by undo.
TEST(EventBuilders, SameRuleChangesWithTheLogOffAndUndone) {
    struct Builder {
        const char* name;
        std::function<void(RulesWorld&, Transaction*, bool)> build;
    };
    const Builder builders[] = {
        {"ravage a wonder",
         [](RulesWorld& w, Transaction* t, bool log) {
             w.Image(0).RavageWonderTransaction(t, w.Civ("GREAT_WALL"), log, Brask::String(""));
         }},
        {"destroy a colony",
         [](RulesWorld& w, Transaction* t, bool log) { w.Image(0).DestroyColonyTransaction(t, 0, log); }},
        {"food from an event",
         [](RulesWorld& w, Transaction* t, bool log) {
             // The world below has 2 tokens in its blue bank, so 2 of the 4 food fit: the return
             // value is the amount gained, not the amount offered. The single resource of the next
             // builder fits whole.
             EXPECT_EQ(w.Image(0).GainFoodFromEventTransaction(t, Brask::String(""), 4, log), 2);
         }},
        {"resources from an event",
         [](RulesWorld& w, Transaction* t, bool log) {
             EXPECT_EQ(w.Image(0).GainResFromEventTransaction(t, Brask::String(""), 1, log), 1);
         }},
        {"a building destroyed",
         [](RulesWorld& w, Transaction* t, bool log) {
             w.Image(0).DestroyBuildingByAggressionPI(t, w.Civ("AGRICULTURE"), 1, log);
         }},
        {"the leader leaves",
         [](RulesWorld& w, Transaction* t, bool log) { w.Image(0).AddLeaderRemovalToTransaction(t, log); }},
        {"the castle sacrifice of the attacker",
         [](RulesWorld& w, Transaction* t, bool log) {
             w.Image(0).SacrificeUnitInAggressionTransactionPI(t, w.Civ("WARRIORS"), true, log);
         }},
    };
    for (const Builder& b : builders) {
        SCOPED_TRACE(b.name);
        // Each builder gets a fresh world that holds what the builders act on: a finished wonder,
        // a colony, a leader, a farm, a mine and a warrior unit.
        RulesWorld world;
        stock(world, 0, 2, 2, 2);
        world.Develop(0, "WARRIORS", 1);
        PlayerImage& im = world.Image(0);
        im.finishedWonders.push_back(world.Civ("GREAT_WALL"));
        im.AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
        im.PlayLeader(world.Civ("PELO_RUVO"));
        im.PlayTactic(world.Mil("LEGION"), false);
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { b.build(world, t, log); });
        // Two empty transactions would also pass the comparison, so the logged one must contain
        // something.
        EXPECT_FALSE(r.on->atomics.empty());
        ExpectUndoRestores(world, 0, r.on.get());
    }
}
