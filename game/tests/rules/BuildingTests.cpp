// Building, upgrading and destroying buildings and units, building a unit
// with BRANNOC_MOLVEDARI, and the shared builders of replaced cards and of
// the wonder COLOSSEUM: the atomic changes, the log and statistics, and the
// same rule changes with the log off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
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
    return Ptr<Civil>(new Civil(*VURNTest::YamlTree(
        "{id: TOKEN_TEST, statId: 999, age: 1, type: civil, technology_cost: [1, 0], effect: {Y: 2, D: 1}}")));
}

} // namespace

TEST(ChangeOfTokens, ActionAndTokenTotalsOfAReplacement) {
    struct Case {
        const char* name;
        int version;
        const char* leader;
        int ulmaridMode;
        const char* newCard;
        const char* replaced;
        bool spend;
        int yellowBank;
        Changes expected;
    };
    const Case cases[] = {
        {"revolution with one more action of each kind", 300, nullptr, 0, "MONARCHY", "DESPOTISM", true, 5,
         {"30:1:0:-", "28:1:0:-", "31:1:0:-"}},
        {"revolution under FELANDRE_DRAVENHOLT spends military actions", 300, "FELANDRE_DRAVENHOLT", 0, "MONARCHY",
         "DESPOTISM", true, 5, {"30:1:0:-", "31:1:0:-", "29:1:0:-"}},
        {"peaceful change spends nothing", 300, nullptr, 0, "MONARCHY", "DESPOTISM", false, 5, {"30:1:0:-", "31:1:0:-"}},
        {"fewer actions are never spent", 300, nullptr, 0, "DESPOTISM", "MONARCHY", true, 5, {"30:-1:0:-", "31:-1:0:-"}},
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
    Ptr<Civil> tokens = tokenCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURNTest::RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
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
    for (int version : {285, 286}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        for (const Case& c : cases)
            EXPECT_FALSE(im.ColosseumApplies(world.Civ(c.card))) << c.card << " without the wonder";
        im.finishedWonders.push_back(world.Civ("COLOSSEUM"));
        for (const Case& c : cases)
            EXPECT_EQ(im.ColosseumApplies(world.Civ(c.card)), version < 286 ? c.before286 : c.from286)
                << c.card << " at " << version;
        EXPECT_FALSE(im.ColosseumApplies(nullptr));
    }
}

TEST(Colosseum, CultureIsGainedWithTheLogOrWithout) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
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
