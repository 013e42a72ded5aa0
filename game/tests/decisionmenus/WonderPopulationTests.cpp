// The decision menus for wonder stages and for raising population: which
// ways are offered, in which order, and that the model is left as found.
#include "DecisionWorld.h"

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::Str;
using MenuTest::Buttons;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Names the texts that take arguments, with one letter per argument, so that a text comes back as
// its identifier followed by its arguments in brackets. "ns" is a number and then a string, as in
// "desc-decision-what-wonder-tech(2|MASONRY_GUILDS)". The expected rows are written in this form,
// so the tests call this before they ask for a menu.
void EchoDecisionTexts(DecisionWorld& world) {
    MenuTest::UseEchoTexts(*world.game, {{"desc-decision-what-wonder-tech", "ns"},
                                         {"ab-decision-wonder-n", "n"},
                                         {"ab-decision-wonder-n-finish", "n"},
                                         {"ab-decision-action-wonder-use", "s"},
                                         {"ab-decision-action-wonder-1-use", "s"},
                                         {"ab-decision-action-frugality-use", "ns"},
                                         {"ab-wonder-liner", "s"}});
}

// Echoed texts hold a card's message name and not its identifier, so the tests put this value into
// the expected rows.
std::string Name(DecisionWorld& world, const char* id) { return Str(world.Civil(id)->GetMsgName()); }

// The stages offered stop at the smaller of stages left and limit: 3 left with limit 2 gives
// buttons 1 and 2, and 2 left with limit 3 also gives 1 and 2, the second with the finishing text
// because it completes the wonder. Discount cards are ordered by age and not by hand: the age A
// card is added first, yet the age II card leads the menu. With a limit of 1 and no card that
// applies there is nothing to choose, so no menu is made.
TEST(WonderDecision, StagesUpToTheLimitAndDiscountCardsNewestFirst) {
    struct Case {
        const char* name;
        const char* wonder;
        int left;
        const char* construction; // null: a limit of 1
        std::vector<const char*> discounts;
        // Null means that no menu is expected; the buttons and values of such a row stay empty and
        // are not compared.
        const char* description;
        Rows buttons;
        // The value each button carries: the number of stages to build, or 0 for cancel. A
        // discount button stands for a single stage, so it carries 1.
        std::vector<int> values;
    } cases[] = {
        {"3 left, limit 2", "PYRAMIDS", 3, "MASONRY_GUILDS", {}, "desc-decision-what-wonder-tech(2|MASONRY_GUILDS)",
         {{"wonder", "ab-decision-wonder-n(1)"}, {"wonder", "ab-decision-wonder-n(2)"}, {"cancel", "ab-decision-cancel"}},
         {1, 2, 0}},
        {"2 left, limit 3", "PYRAMIDS", 2, "STRUCTURAL_ENGINEERING", {},
         "desc-decision-what-wonder-tech(3|STRUCTURAL_ENGINEERING)",
         {{"wonder", "ab-decision-wonder-n(1)"}, {"wonder", "ab-decision-wonder-n-finish(2)"},
          {"cancel", "ab-decision-cancel"}},
         {1, 2, 0}},
        {"last stage, cards of ages A and II", "PYRAMIDS", 1, nullptr, {"ENGINEERING_GENIUS", "ENGINEERING_GENIUS_2"},
         "desc-decision-what-wonder-finish",
         {{"wonder", "ab-decision-action-wonder-use(ENGINEERING_GENIUS_2)"},
          {"wonder", "ab-decision-action-wonder-use(ENGINEERING_GENIUS)"},
          {"wonder", "ab-decision-action-wonder-ignore"},
          {"cancel", "ab-decision-cancel"}},
         {1, 1, 1, 0}},
        {"built with food, a card in hand, limit 1", "RED_CROSS", 2, nullptr, {"ENGINEERING_GENIUS"}, nullptr, {}, {}},
        {"3 left, limit 1, no card", "PYRAMIDS", 3, nullptr, {}, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        EchoDecisionTexts(world);
        VURN::PlayerImage& image = world.Image();
        image.resources = 30;
        image.wonderUnderConstruction = world.Civil(c.wonder);
        // Guards the subtraction below, which would go negative for a wonder with fewer phases
        // than c.left. A wonder of four phases with 3 left starts with 1 built.
        ASSERT_GE(image.wonderUnderConstruction->GetNumOfPhases(), c.left);
        image.wonderStagesBuilt = image.wonderUnderConstruction->GetNumOfPhases() - c.left;
        if (c.construction)
            image.specialTechs[VURN::Civil::STT_CONSTRUCTION] = world.Civil(c.construction);
        for (const char* card : c.discounts)
            world.InHand(0, card);
        // Taken after the last change to the image, so that a difference found after the call
        // comes from preparing the menu and not from the setup.
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::TryToPrepareDecisionMenuForWonder(world.players[0].get());
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        if (!c.description) {
            EXPECT_FALSE(menu);
            continue;
        }
        // The checks below dereference the menu, so a missing one ends the whole test here and the
        // remaining rows do not run.
        ASSERT_TRUE(menu);
        // Card names are echoed by identifier below.
        Rows expected = c.buttons;
        std::string description = c.description;
        // The search text includes the signs around the identifier, so ENGINEERING_GENIUS does not
        // match inside ENGINEERING_GENIUS_2. The offset of 1 skips the opening sign, which stays
        // in place while the identifier is replaced.
        for (const char* id : {"MASONRY_GUILDS", "STRUCTURAL_ENGINEERING", "ENGINEERING_GENIUS_2", "ENGINEERING_GENIUS"}) {
            for (auto& row : expected)
                if (auto at = row.second.find(std::string("(") + id + ")"); at != std::string::npos)
                    row.second.replace(at + 1, std::strlen(id), Name(world, id));
            if (auto at = description.find(std::string("|") + id + ")"); at != std::string::npos)
                description.replace(at + 1, std::strlen(id), Name(world, id));
        }
        EXPECT_EQ(Str(menu->GetDescription()), description);
        EXPECT_EQ(Buttons(*menu), expected);
        std::vector<int> values;
        for (const auto& button : menu->GetButtons())
            values.push_back(button->value);
        EXPECT_EQ(values, c.values);
    }
}

// The index is the place in the whole hand, not among the discount cards: PHILOSOPHY takes 0, so
// the button for ENGINEERING_GENIUS carries 1. The button after it plays no card and carries -1.
TEST(WonderDecision, DiscountButtonsCarryTheirHandIndex) {
    DecisionWorld world;
    VURN::PlayerImage& image = world.Image();
    image.wonderUnderConstruction = world.Civil("PYRAMIDS");
    world.InHand(0, "PHILOSOPHY");
    world.InHand(0, "ENGINEERING_GENIUS");
    Brask::Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::TryToPrepareDecisionMenuForWonder(world.players[0].get());
    ASSERT_TRUE(menu);
    ASSERT_GE(menu->GetButtons().size(), 2u);
    EXPECT_EQ(menu->GetButtons()[0]->actionHandIndex, 1);
    EXPECT_EQ(menu->GetButtons()[1]->actionHandIndex, -1);
}

// Cards run from the oldest age to the newest, the reverse of the wonder menu. A used liner is
// still listed, and listed first, when a card gives a choice, but a used liner alone makes no
// menu. The plain way to raise population has the "ignore" text in the rows without a liner and a
// different text in the row with one.
TEST(PopulationDecision, FrugalityCardsOldestFirstAndTheLiner) {
    struct Case {
        const char* name;
        bool liner;
        bool linerUsed;
        // A working Silk Road adds one to every action card's effect.
        bool silkRoad;
        // Added to the hand in this order. The first row puts age II before age A, so a menu that
        // merely followed the hand would fail.
        std::vector<const char*> cards;
        // Empty means that no menu is expected.
        Rows buttons;
    } cases[] = {
        {"cards of ages II and A", false, false, false, {"FRUGALITY_2", "FRUGALITY"},
         {{"population", "ab-decision-action-frugality-use(1|FRUGALITY)"},
          {"population", "ab-decision-action-frugality-use(3|FRUGALITY_2)"},
          {"population", "ab-decision-action-frugality-ignore"},
          {"cancel", "ab-decision-cancel"}}},
        {"a card with a working Silk Road", false, false, true, {"FRUGALITY_1"},
         {{"population", "ab-decision-action-frugality-use(3|FRUGALITY_1)"},
          {"population", "ab-decision-action-frugality-ignore"},
          {"cancel", "ab-decision-cancel"}}},
        {"a liner already used and a card", true, true, false, {"FRUGALITY_1"},
         {{"liner", "ab-wonder-liner(OCEAN_LINER_SERVICE)"},
          {"population", "ab-decision-action-frugality-use(2|FRUGALITY_1)"},
          {"population", "ab-decision-action-incerase-population"},
          {"cancel", "ab-decision-cancel"}}},
        {"a liner already used, no card", true, true, false, {}, {}},
        {"no liner, no card", false, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        EchoDecisionTexts(world);
        VURN::PlayerImage& image = world.Image();
        image.yellowBank = 14;
        image.food = 1;
        image.civilActions = 0;
        if (c.liner)
            image.finishedWonders.push_back(world.Civil("OCEAN_LINER_SERVICE"));
        image.linerUsed = c.linerUsed;
        if (c.silkRoad) {
            image.finishedWonders.push_back(world.Civil("SILK_ROAD"));
            // Checks the setup before the menu is judged: the Silk Road row expects 3 for
            // FRUGALITY_1, which is the 2 seen in the liner row plus this 1.
            ASSERT_EQ(image.ActionCardBonus(), 1);
        }
        for (const char* card : c.cards)
            world.InHand(0, card);
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForPopulation(world.players[0].get());
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        if (c.buttons.empty()) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        Rows expected = c.buttons;
        // Here an identifier may follow a bracket or a bar, so the sign before it is tested apart
        // from the search. Looking one character back stays in range because the button texts
        // start with "ab-" and a match is never at position 0.
        for (auto& row : expected)
            for (const char* id : {"OCEAN_LINER_SERVICE", "FRUGALITY_2", "FRUGALITY_1", "FRUGALITY"})
                if (auto at = row.second.find(std::string(id) + ")"); at != std::string::npos &&
                                                                       (row.second[at - 1] == '(' || row.second[at - 1] == '|'))
                    row.second.replace(at, std::strlen(id), Name(world, id));
        EXPECT_EQ(Buttons(*menu), expected);
        EXPECT_STREQ(menu->GetDescription().c_str(), "desc-decision-what-population");
        // 1 food of 3 and no civil action: every way is refused, the liner for its own reason.
        for (const auto& button : menu->GetButtons()) {
            if (button->id == "population") {
                // The missing civil action is among the reasons exactly in the rows with a liner;
                // in the rows with cards alone the buttons must not name it.
                EXPECT_EQ(Str(button->GetAllDisableReasons()).find("abdr-civil-action") != std::string::npos, c.liner)
                    << Str(button->GetAllDisableReasons());
            } else if (button->id == "liner") {
                // An exact match: being used is the one reason given, with no word of the missing
                // food.
                EXPECT_STREQ(button->GetAllDisableReasons().c_str(), "abdr-used-liner");
            }
        }
    }
}

} // namespace
