// Every transaction builder over a table of situations on the shipped
// catalogue: with the log off it adds the same rule changes, in the same
// order, as with the log on, logs and records nothing, and leaves the image
// as it found it.
#include <gtest/gtest.h>

#include <functional>

#include "LogParity.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameSession.h"

using Brask::Ptr;
using VURN::PlayerImage;
using VURN::Transaction;
using VURNTest::RulesWorld;

namespace {

using Setup = std::function<void(RulesWorld&, PlayerImage&)>;
using Build = std::function<void(RulesWorld&, PlayerImage&, Transaction*, bool)>;

// One row of the table. The setup runs once and changes the image; the build then runs twice on
// that same image, with the log on and off, so it may only fill the transaction it is given.
// Anything that alters the player belongs in the setup, or the second run would start from another
// position.
struct Situation {
    const char* name;
    Setup setup;
    Build build;
    // The builder keeps its statistics item with the log off as well.
    bool recordsWithLogOff = false;
};

// Three seats in the middle of a game: seat 0 with farms, mines, a lab and
// a unit manned, two free workers, tokens in both banks and a full turn of
// actions; the others a little stronger and richer in culture.
void midGame(RulesWorld& world) {
    // These values are the common start that the rows count on. A setup runs afterwards and may
    // override any of them, as the rows with a short blue bank or without civil actions do.
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2, 2);
    world.Develop(0, "IRRIGATION", 1, 1);
    world.Develop(0, "BRONZE", 2, 5);
    world.Develop(0, "PHILOSOPHY", 1, 0);
    world.Develop(0, "WARRIORS", 1, 0);
    im.freeWorkers = 2;
    // The rows that lose tokens go past these banks on purpose: 8 blue against 6 and 12 yellow
    // against 10, so 2 must come from elsewhere in both cases.
    im.blueBank = 6;
    im.yellowBank = 10;
    // Four civil actions are one fewer than the row that pays five, so the last one falls to
    // SELIVORUS and the two military actions below.
    im.civilActions = 4;
    im.militaryActions = 2;
    // The recounts come after the cards are developed, because the food and resource totals are
    // taken from the tokens lying on them.
    im.RecountFood();
    im.RecountResources();
    // The ratings are written directly and not recounted, to give the three seats a fixed ranking.
    im.strengthRating = 3;
    im.culturePoints = 10;
    // With three seats, seats 1 and 2 get strength 4 and 5 and culture 11 and 12, against 3 and 10
    // for seat 0. Seat 0 is therefore last in both, and no two seats tie.
    for (int seat = 1; seat < (int)world.players.size(); ++seat) {
        world.Image(seat).strengthRating = 3 + seat;
        world.Image(seat).culturePoints = 10 + seat;
    }
}

// The helpers from here on only return functions; nothing happens until a world exists. They keep
// the bare pointer to the card's name, which is fine for the string literals of the table but not
// for a temporary string.
Setup leader(const char* id) {
    return [id](RulesWorld& world, PlayerImage& im) { im.PlayLeader(world.Civ(id)); };
}

Setup inHand(const char* id) {
    return [id](RulesWorld& world, PlayerImage& im) { im.AddCivilToHand(world.Civ(id), false, -1); };
}

// Runs a before b, and the order matters when b offers choices: a card or food that an answer
// depends on has to be there first. Both are copied into the result, since the table keeps it long
// after this call. Nested calls chain more than two steps.
Setup both(Setup a, Setup b) {
    return [a, b](RulesWorld& world, PlayerImage& im) {
        a(world, im);
        b(world, im);
    };
}

Setup wonder(const char* id) {
    // The wonder goes straight among the finished ones, without building its stages or any effect
    // of completing it.
    return [id](RulesWorld& world, PlayerImage& im) { im.finishedWonders.push_back(world.Civ(id)); };
}

Setup silkRoad() { return wonder("SILK_ROAD"); }

// The slot must be the one given to taking() in the same row, because the builder is told the slot
// and the card separately.
Setup onRow(const char* id, int slot) {
    return [id, slot](RulesWorld& world, PlayerImage&) {
        world.session->GetCardRow()->PutCardToSlotByIndex(Ptr<VURN::CivilCard>(new VURN::CivilCard(world.Civ(id))),
                                                          slot);
    };
}

Setup science(int points) {
    return [points](RulesWorld&, PlayerImage& im) { im.sciencePoints = points; };
}

Setup noSetup() {
    // An empty function rather than none at all: calling a std::function that holds nothing
    // throws.
    return [](RulesWorld&, PlayerImage&) {};
}

Build taking(const char* id, int slot, bool uskavel) {
    // The card is looked up by name in the world passed in, never captured, because each version
    // of the game gets a world of its own.
    return [=](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
        im.CardTakingTransactionPI(t, world.Civ(id), slot, uskavel, log);
    };
}

Build building(const char* id, const char* actionCard, bool uskavel, bool tradeRoutes) {
    return [=](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
        VURN::Civil* action = actionCard ? world.Civ(actionCard) : nullptr;
        // The hand index is found when the builder runs, as the setup fills the hand only then.
        // Without an action card the card is null and the index -1, the pair the builders take for
        // none.
        im.BuildingTransactionPI(t, world.Civ(id), action, action ? im.GetCivilInHandIndex(action) : -1, uskavel, log,
                                 tradeRoutes);
    };
}

Build technology(const char* id, bool revolution, const char* actionCard) {
    return [=](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
        // BREAKTHROUGH is the one action card used with a technology here. It must be in hand next
        // to the technology itself, so its index cannot be written as a fixed number.
        VURN::Civil* action = actionCard ? world.Civ(actionCard) : nullptr;
        im.TechPlayingTransactionPI(t, world.Civ(id), revolution, action, action ? im.GetCivilInHandIndex(action) : -1,
                                    false, log);
    };
}

Build population(const char* actionCard, bool tradeRoutes) {
    return [=](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
        // Here the action card alone decides between a plain increase and one played through
        // FRUGALITY; the trade routes flag is passed on separately and needs the pact in place.
        VURN::Civil* card = actionCard ? world.Civ(actionCard) : nullptr;
        im.PopulationIncreasingTransactionPI(t, card, card ? im.GetCivilInHandIndex(card) : -1, log, tradeRoutes);
    };
}

Build instant(const char* id, int variant) {
    return [=](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
        // The variant picks between the uses of one card: RESERVES is taken as resources with 0
        // and as food with 1. Every other row passes 0.
        VURN::Civil* card = world.Civ(id);
        im.InstantActionCardTransactionPI(t, card, im.GetCivilInHandIndex(card), log, variant);
    };
}

Setup tradeRoutesAsB() {
    return [](RulesWorld& world, PlayerImage& im) {
        // The pact has to be in force before a builder is called with the trade routes flag, so
        // the rows that set the flag use this as their setup.
        im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
    };
}

// Queues the decision (the target seat 1) and offers its choices with the texts off.
Setup deciding(VURN::UnresolvedAction::Type type, const char* card) {
    return [=](RulesWorld& world, PlayerImage& im) {
        // The decision goes to the front of the queue, so that it is the current one when
        // answering() asks for it. A type without a card of its own passes null.
        im.AddUnresolvedActionToFront(new VURN::UnresolvedAction(type, card ? world.Mil(card) : nullptr,
                                                                 world.Seat(0), world.Seat(1), 0));
        // The choices are made once, after the decision is queued and before either run, so both
        // runs answer the same list. This has to be the last step of a setup: what is added to a
        // player later is not reflected in the choices.
        im.CreateEventChoices(&world.Image(1), false);
    };
}

Setup event(const char* card) { return deciding(VURN::UnresolvedAction::MilitaryCardDecision, card); }

Setup onVictim(std::function<void(RulesWorld&, PlayerImage&)> fill) {
    // Passes seat 1 as the image and ignores the one it is given, which is the acting player. The
    // fill function can then be written as if the victim were its own player.
    return [fill](RulesWorld& world, PlayerImage&) { fill(world, world.Image(1)); };
}

// TERRORISM against seat 1 as the only target, after the victim's setup.
Setup terrorismOn(Setup victim) {
    return [victim](RulesWorld& world, PlayerImage& im) {
        // The victim is prepared first, because the choices are drawn from the buildings standing
        // when they are made. With no setup there is nothing to destroy, and the builder must cope
        // with that as well.
        victim(world, im);
        auto* action = new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision,
                                                  world.Mil("TERRORISM"), world.Seat(0), world.Seat(1), 0);
        // The target is entered before the decision is queued and its choices are made. This extra
        // step is why deciding() cannot be used here.
        action->AddTargetForTerrorism(world.Seat(1));
        im.AddUnresolvedActionToFront(action);
        im.CreateEventChoices(&world.Image(1), false);
    };
}

Build answering(int index) {
    // The decision is fetched again in each run. That works because building a transaction does
    // not execute it: after the run with the log on, the same decision is still waiting for the
    // one with the log off. The index is the place of the answer among the offered choices; for
    // DEVELOPMENT_OF_CIVIL_LIFE, 0 raises population, 1 builds and 2 develops.
    return [=](RulesWorld&, PlayerImage& im, Transaction* t, bool log) {
        im.ResolveEventChoiceTransaction(t, im.GetCurrentUnresolvedAction(), index, log);
    };
}

// The table is built on the first call and kept, and the test goes through it once per version.
// Its rows must therefore hold no pointer into a world, only names and functions. A new builder is
// covered by adding a row that brings it into a legal position.
const std::vector<Situation>& situations() {
    static const std::vector<Situation> table = {
        // ---- answers to decisions
        {"markets taken as food", event("DEVELOPMENT_OF_MARKETS"), answering(1)},
        {"foray gains", event("FORAY"), answering(1)},
        {"religion's temple", event("DEVELOPMENT_OF_RELIGION"), answering(0)},
        {"warfare's warriors", event("DEVELOPMENT_OF_WARFARE"), answering(0)},
        {"raiders take food and resources", event("RAIDERS"), answering(1)},
        {"border conflict loses a building", event("BORDER_CONFLICT"), answering(0)},
        {"terrorism finds nothing to destroy", terrorismOn(noSetup()), answering(0)},
        {"terrorism destroys a temple",
         terrorismOn(onVictim([](RulesWorld& world, PlayerImage&) { world.Develop(1, "RELIGION", 1, 0); })),
         answering(0), true},
        {"civil life raises population", event("DEVELOPMENT_OF_CIVIL_LIFE"), answering(0)},
        {"civil life develops by revolution", both(inHand("MONARCHY"), event("DEVELOPMENT_OF_CIVIL_LIFE")),
         answering(2)},
        {"civil life builds", event("DEVELOPMENT_OF_CIVIL_LIFE"), answering(1)},
        {"appeasement paid in food",
         both([](RulesWorld&, PlayerImage& im) { im.food = 5; }, event("POLITICS_OF_APPEASEMENT")), answering(0)},
        {"a worker lost", deciding(VURN::UnresolvedAction::PopulationLoss, nullptr), answering(0)},
        {"a worker gained", deciding(VURN::UnresolvedAction::PopulationGain, nullptr), answering(0)},
        {"a shortage taken in part",
         [](RulesWorld& world, PlayerImage& im) {
             // Half the bank that midGame leaves, to make the shortage.
             im.blueBank = 3;
             // This form of the decision takes a card and two amounts and names no players, so the
             // choices below are created without a target image.
             im.AddUnresolvedActionToFront(new VURN::UnresolvedAction(world.Mil("PLUNDER_1"), 2, 2));
             im.CreateEventChoices(nullptr, false);
         },
         answering(0)},
        {"a wonder stage paid off a farm",
         both([](RulesWorld& world, PlayerImage& im) { im.StartBuildingWonder(world.Civ("PYRAMIDS")); },
              deciding(VURN::UnresolvedAction::WonderBlueShortage, nullptr)),
         answering(0)},
        {"TAIRWEN's food", deciding(VURN::UnresolvedAction::TairwenEffect, nullptr), answering(0)},
        {"a territory's resources", deciding(VURN::UnresolvedAction::AutonomousTerritory, "AUTONOMOUS_TERRITORY_2"),
         answering(1)},
        {"a territory's culture", deciding(VURN::UnresolvedAction::AutonomousTerritory, "AUTONOMOUS_TERRITORY_2"),
         answering(3)},
        {"plunder", both(onVictim([](RulesWorld&, PlayerImage& v) { v.food = 3; v.resources = 3; }),
                          deciding(VURN::UnresolvedAction::AggressionLoot, "PLUNDER_1")),
         answering(1)},
        {"infiltration takes the leader",
         both(onVictim([](RulesWorld& world, PlayerImage& v) { v.PlayLeader(world.Civ("VELTRIN_MORIANDO_TULMER")); }),
              deciding(VURN::UnresolvedAction::AggressionLoot, "INFILTRATE")),
         answering(0)},
        {"annexation",
         both(onVictim([](RulesWorld& world, PlayerImage& v) { v.colonies.push_back(world.Mil("FERTILE_TERRITORY_1")); }),
              deciding(VURN::UnresolvedAction::AggressionLoot, "ANNEX")),
         answering(0)},
        {"kidnapping", both(onVictim([](RulesWorld& world, PlayerImage& v) {
                                // midGame gives seat 1 no cards, so the leader is put in the
                                // victim's hand for the kidnapper to take.
                                v.AddCivilToHand(world.Civ("VELTRIN_MORIANDO_TULMER"), false, -1);
                            }),
                            deciding(VURN::UnresolvedAction::AggressionLoot, "KIDNAPPING")),
         answering(0)},
        {"independence takes a colony",
         both([](RulesWorld& world, PlayerImage& im) { im.colonies.push_back(world.Mil("FERTILE_TERRITORY_1")); },
              event("INDEPENDENCE_DECLARATION")),
         answering(0)},
        // ---- payment of actions and token totals
        {"two civil actions", noSetup(),
         [](RulesWorld&, PlayerImage& im, Transaction* t, bool log) { im.AddPayingCivilActions(t, 2, log); }},
        {"SELIVORUS pays the fifth civil action", leader("SELIVORUS"),
         [](RulesWorld&, PlayerImage& im, Transaction* t, bool log) { im.AddPayingCivilActions(t, 5, log); }},
        {"blue tokens lost beyond the bank", noSetup(),
         [](RulesWorld&, PlayerImage& im, Transaction* t, bool log) { im.AddBlueTokensChange(t, -8, log); }},
        {"yellow tokens lost beyond the bank", noSetup(),
         [](RulesWorld&, PlayerImage& im, Transaction* t, bool log) { im.AddYellowTokensChange(t, -12, log); }},
        {"colony gained", noSetup(),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // Only the tokens that come with the colony are tested; the card itself is not added
             // to the player's colonies.
             im.AddChangeOfTokensByGainingColony(t, world.Mil("INHABITED_TERRITORY_1"), log);
         }},
        {"colony lost", noSetup(),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // The player does not own this colony: the builder is given the card and works out
             // the token change from it.
             im.AddChangeOfTokensByLosingColony(t, world.Mil("WEALTHY_TERRITORY_1"), log);
         }},
        // ---- taking cards and raising population
        {"plain taking", onRow("CROP_ROTATION", 3), taking("CROP_ROTATION", 3, false)},
        {"leader taken with SELIVORUS", both(leader("SELIVORUS"), onRow("MENISTRAL", 6)),
         taking("MENISTRAL", 6, false)},
        {"technology with MENISTRAL", both(leader("MENISTRAL"), onRow("NATURAL_SCIENCE", 7)),
         taking("NATURAL_SCIENCE", 7, false)},
        {"wonder with TOSSIVERNO_2", both(leader("TOSSIVERNO_2"), onRow("GREAT_WALL", 1)),
         taking("GREAT_WALL", 1, false)},
        {"USKAVEL taking", both(leader("USKAVEL"), onRow("NATURAL_SCIENCE", 0)), taking("NATURAL_SCIENCE", 0, true)},
        {"population", noSetup(), population(nullptr, false)},
        {"population with trade routes", tradeRoutesAsB(), population(nullptr, true)},
        {"frugality with ROVENA_GALINDE", both(leader("ROVENA_GALINDE"), inHand("FRUGALITY")),
         population("FRUGALITY", false)},
        {"frugality with ELDOVAN and SILK_ROAD", both(both(leader("ELDOVAN"), silkRoad()), inHand("FRUGALITY")),
         population("FRUGALITY", false)},
        {"action card played with SILK_ROAD", both(silkRoad(), inHand("ENGINEERING_GENIUS")),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // The index is 0 because the setup puts this one card in hand and nothing else.
             im.AddActionCardPlaying(t, world.Civ("ENGINEERING_GENIUS"), 0, log, -1);
         }},
        {"kidnapped card played",
         [](RulesWorld& world, PlayerImage& im) {
             im.AddCivilToHand(world.Civ("FRUGALITY"), false, -1);
             // The card in hand and the card marked as kidnapped are the same one, so that the
             // bonus applies when it is played.
             im.kidnappedCivil = world.Civ("FRUGALITY");
         },
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             im.CheckAndAddKidnappingBonus(t, world.Civ("FRUGALITY"), log);
         }},
        {"raising bonus of ROVENA_GALINDE", leader("ROVENA_GALINDE"),
         [](RulesWorld&, PlayerImage& im, Transaction* t, bool log) { im.CheckRovenaGalindeRaisingBonus(t, log); }},
        // ---- developing technologies
        {"a farm technology", both(inHand("CROP_ROTATION"), science(10)), technology("CROP_ROTATION", false, nullptr)},
        {"a farm with BREAKTHROUGH and SILK_ROAD",
         both(both(inHand("CROP_ROTATION"), inHand("BREAKTHROUGH")), both(science(10), silkRoad())),
         technology("CROP_ROTATION", false, "BREAKTHROUGH")},
        {"a revolution", both(inHand("MONARCHY"), science(10)), technology("MONARCHY", true, nullptr)},
        {"a special technology", both(inHand("CIVIC_LAW"), science(10)), technology("CIVIC_LAW", false, nullptr)},
        {"a unit with military science",
         both(inHand("SWORDSMEN"),
              [](RulesWorld&, PlayerImage& im) {
                  // Both kinds of science are filled, so that a unit can draw on the military
                  // points too. The other technology rows give ordinary science only.
                  im.sciencePoints = 2;
                  im.militaryScience = 5;
              }),
         technology("SWORDSMEN", false, nullptr)},
        // ---- building, upgrading and destroying
        {"building a unit", noSetup(), building("WARRIORS", nullptr, false, false)},
        {"building a unit with COLOSSEUM", wonder("COLOSSEUM"), building("WARRIORS", nullptr, false, false)},
        {"building a mine with RICH_LAND", inHand("RICH_LAND"), building("BRONZE", "RICH_LAND", false, false)},
        {"building a lab with USKAVEL", leader("USKAVEL"), building("PHILOSOPHY", nullptr, true, false)},
        {"building with trade routes", tradeRoutesAsB(), building("WARRIORS", nullptr, false, true)},
        {"upgrading a farm", noSetup(),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // The plain upgrade, with null and -1 for no action card. midGame supplies the worker
             // on AGRICULTURE, the developed IRRIGATION and the resources.
             im.UpgradingTransactionPI(t, world.Civ("AGRICULTURE"), world.Civ("IRRIGATION"), nullptr, -1, false, log,
                                       false);
         }},
        {"upgrading a farm with EFFICIENT_UPGRADE", inHand("EFFICIENT_UPGRADE"),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // The same upgrade through an action card, which the builder must also take out of
             // the hand, hence the index looked up from the card.
             VURN::Civil* action = world.Civ("EFFICIENT_UPGRADE");
             im.UpgradingTransactionPI(t, world.Civ("AGRICULTURE"), world.Civ("IRRIGATION"), action,
                                       im.GetCivilInHandIndex(action), false, log, false);
         }},
        {"destroying a unit", noSetup(),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // midGame mans WARRIORS with one worker, which is the one destroyed. The true that
             // closes this row says that the builder keeps its statistics item with the log off,
             // so the test skips the check that nothing was recorded.
             im.DestroyingTransactionPI(t, world.Civ("WARRIORS"), log);
         },
         true},
        {"unit of BRANNOC_MOLVEDARI", leader("BRANNOC_MOLVEDARI"),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             im.MolvedariTransactionPI(t, world.Civ("WARRIORS"), log, false);
         }},
        {"tokens and actions of a revolution", noSetup(),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // Called on its own with the new government first and the old one second, to test the
             // change of tokens and actions apart from the playing of the technology.
             im.AddChangeOfTokens(t, world.Civ("MONARCHY"), world.Civ("DESPOTISM"), true, log);
         }},
        {"culture of COLOSSEUM", wonder("COLOSSEUM"),
         [](RulesWorld& world, PlayerImage& im, Transaction* t, bool log) {
             // The culture step alone; the row "building a unit with COLOSSEUM" goes through it as
             // part of the whole building transaction.
             im.AddCultureForColosseum(t, world.Civ("WARRIORS"), log);
         }},
        // ---- action cards played on their own
        {"science", inHand("REVOLUTIONARY_IDEA"), instant("REVOLUTIONARY_IDEA", 0)},
        {"science with SILK_ROAD", both(silkRoad(), inHand("REVOLUTIONARY_IDEA")), instant("REVOLUTIONARY_IDEA", 0)},
        {"patriotism with SILK_ROAD", both(silkRoad(), inHand("PATRIOTISM")), instant("PATRIOTISM", 0)},
        {"military build-up behind two", inHand("MILITARY_BUILD_UP"), instant("MILITARY_BUILD_UP", 0)},
        {"wave of nationalism with SILK_ROAD", both(silkRoad(), inHand("WAVE_OF_NATIONALISM")),
         instant("WAVE_OF_NATIONALISM", 0)},
        {"endowment for the arts", inHand("ENDOWMENT_FOR_THE_ARTS"), instant("ENDOWMENT_FOR_THE_ARTS", 0)},
        {"cultural heritage with SILK_ROAD", both(silkRoad(), inHand("CULTURAL_HERITAGE")),
         instant("CULTURAL_HERITAGE", 0)},
        {"stock pile on a short bank",
         both(inHand("STOCK_PILE"), [](RulesWorld&, PlayerImage& im) { im.blueBank = 1; }), instant("STOCK_PILE", 0)},
        {"reserves as resources on a short bank",
         both(inHand("RESERVES"), [](RulesWorld&, PlayerImage& im) { im.blueBank = 1; }), instant("RESERVES", 0)},
        {"reserves as food", inHand("RESERVES"), instant("RESERVES", 1)},
        {"card that improves another action", inHand("ENGINEERING_GENIUS"), instant("ENGINEERING_GENIUS", 0)},
        {"action paid by SELIVORUS",
         both(both(leader("SELIVORUS"), inHand("REVOLUTIONARY_IDEA")),
              [](RulesWorld&, PlayerImage& im) { im.civilActions = 0; }),
         instant("REVOLUTIONARY_IDEA", 0)},
        {"kidnapped action card",
         both(inHand("PATRIOTISM"),
              [](RulesWorld& world, PlayerImage& im) { im.kidnappedCivil = world.Civ("PATRIOTISM"); }),
         instant("PATRIOTISM", 0)},
    };
    return table;
}

} // namespace

TEST(LogParity, EveryBuilderMakesTheSameRuleChangesWithTheLogOff) {
    // The versions span the gates these builders keep (233, 273, 288).
    for (int version : {232, 272, 287, 300})
        for (const Situation& s : situations()) {
            // Each version but the last lies one below a gate: 232 under 233, 272 under 273 and
            // 287 under 288, with 300 above them all. Every gate is thus crossed between two
            // neighbouring versions, and the name and version in the trace tell which pair failed.
            SCOPED_TRACE(testing::Message() << s.name << " at " << version);
            // A new world for each row and version, so that no leader, card or queued decision is
            // carried into the next row. The third seat is needed for the ranking that midGame
            // sets up.
            RulesWorld world(version, nullptr, 3);
            // The common position comes before the row's own setup. The other way round, midGame
            // would overwrite values such as a blue bank of 1 or civil actions of 0.
            midGame(world);
            PlayerImage& im = world.Image(0);
            s.setup(world, im);
            const VURNTest::ParityResult r = VURNTest::ExpectLogParity(
                im, [&](Transaction* t, bool log) { s.build(world, im, t, log); });
            // Two empty transactions are equal too, so without this check a builder that does
            // nothing at all would pass for parity.
            EXPECT_FALSE(r.on->atomics.empty());
            // Two rows are exempt, the destroyed temple and the destroyed unit, because their
            // builders record an item in both runs. Their rule changes are compared all the same.
            if (!s.recordsWithLogOff) {
                EXPECT_EQ(VURNTest::RecordOnlyCount(*r.off), 0);
            }
            // Every situation is a legal one: no builder reports a broken rule.
            EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << VURNTest::FirstInconsistency(world);
        }
}

// The helper itself must catch a builder that drops a rule change off the log.
TEST(LogParity, HelperCatchesARuleChangeMadeOnlyWithTheLogOn) {
    Ptr<Transaction> on(new Transaction());
    Ptr<Transaction> off(new Transaction());
    // The culture is a rule change made on one side only, while the feat is on both sides and is
    // left out of the comparison. The lists compared are one entry against none.
    on->AddChangeCulture(1);
    on->AddFeat("feat");
    off->AddFeat("feat");
    EXPECT_NE(VURNTest::ParityChanges(*on), VURNTest::ParityChanges(*off));
    // The feat that the comparison passes over must still be counted here, since the table test
    // uses this number to show that nothing was recorded.
    EXPECT_EQ(VURNTest::RecordOnlyCount(*off), 1);
    // The culture was added first, so erasing the first atomic leaves a feat on each side. Both
    // lists are then empty and equal, which shows that the culture alone made the difference.
    on->atomics.erase(on->atomics.begin());
    EXPECT_EQ(VURNTest::ParityChanges(*on), VURNTest::ParityChanges(*off));
}
