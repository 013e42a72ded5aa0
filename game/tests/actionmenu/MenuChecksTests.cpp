// The cost and limit checks: reasons, their order and arguments, and the
// rules model left exactly as it was.
#include "MenuWorld.h"

#include <cstring>

namespace {

using MenuTest::MenuWorld;

// A button that belongs to no menu, so that a check can be called on it directly and its reasons
// read without preparing a card's menu.
Brask::Ptr<VURN::ActionButton> NewButton() { return Brask::Ptr<VURN::ActionButton>(new VURN::ActionButton()); }

// Keeps the order in which the checks added the reasons, since the expected lists are compared in
// order.
std::vector<std::string> Reasons(const VURN::ActionButton& button) {
    std::vector<std::string> out;
    for (const Brask::String& reason : button.GetDisableReasons())
        out.emplace_back(reason.c_str());
    return out;
}

// While the choice is open, a lack of 1 is covered by the three lent points. A lack of 6 is not,
// and the reason then names the full 6, not the 3 that would remain after the loan. With the
// choice made, even a lack of 1 is reported.
TEST(MenuChecks, HaldeckOpenChoiceLendsThreeScienceToAUnit) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"abdr-science", "n"}});
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("ORVEL_HALDECK");
    VURN::Civil* unit = world.Civil("MODERN_INFANTRY");
    ASSERT_TRUE(image.leader && unit);
    const int price = image.GetTechCost(unit, false, false);
    struct Case {
        const char* name;
        int shortBy;
        int haldeckUsed;
        std::vector<std::string> reasons;
    } cases[] = {
        {"short of 1, choice open", 1, 0, {}},
        {"short of 6, choice open", 6, 0, {"abdr-science(6)"}},
        {"short of 1, choice made", 1, 1, {"abdr-science(1)"}},
    };
    VURN::ActionMenu menu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Derived from the unit's actual price, so the cases do not depend on the catalogue's
        // number.
        image.sciencePoints = price - c.shortBy;
        image.haldeckUsed = c.haldeckUsed;
        const int reserved = image.militaryScience;
        Brask::Ptr<VURN::ActionButton> button = NewButton();
        menu.CheckScienceCost(&image, button.get(), unit, false);
        EXPECT_EQ(Reasons(*button), c.reasons);
        // The loan may count only during the check; the reserved military science must read the
        // same afterwards.
        EXPECT_EQ(image.militaryScience, reserved);
    }
}

TEST(MenuChecks, FoodAndResourcesAffordableAloneButNotTogetherGiveOneReason) {
    // Trade routes turn one resource into the missing food, but the same
    // resource cannot pay the resources as well.
    for (bool sideA : {true, false}) {
        MenuWorld world;
        MenuTest::UseEchoTexts(*world.game, {{"abdr-food", "n"}, {"abdr-resources", "n"}});
        VURN::PlayerImage& image = world.Image();
        VURN::Player* self = world.players[0].get();
        VURN::Player* other = world.players[1].get();
        // Seat 0 is tried on each side of the pact, in a new world each time, and the CanPayFood
        // test below keeps the side that can turn a resource into food.
        image.AddPact(world.loader->TouchCertainMilitary("TRADE_ROUTES_AGREEMENT"), sideA ? self : other,
                      sideA ? other : self, self);
        image.food = 1;
        image.resources = 3;
        if (!image.CanPayFood(2))
            continue;
        ASSERT_TRUE(image.CanPayResources(3, nullptr));
        VURN::ActionMenu menu;
        Brask::Ptr<VURN::ActionButton> together = NewButton();
        // With 1 food and 3 resources, a price of 2 food takes one resource, which leaves 2 for a
        // price of 3.
        menu.CheckFoodAndResourceCost(&image, together.get(), 2, 3, nullptr);
        EXPECT_EQ(Reasons(*together), std::vector<std::string>{"abdr-food+res"});

        Brask::Ptr<VURN::ActionButton> bothShort = NewButton();
        // Each lack is counted from the plain stock, 4 - 1 = 3 food and 6 - 3 = 3 resources,
        // without any exchange.
        menu.CheckFoodAndResourceCost(&image, bothShort.get(), 4, 6, nullptr);
        EXPECT_EQ(Reasons(*bothShort), (std::vector<std::string>{"abdr-food(3)", "abdr-resources(3)"}));
        return;
    }
    FAIL() << "no side of the trade routes pact lets resources pay for food";
}

TEST(MenuChecks, ScenarioDelayDisablesWithoutReasonOnlyInDelayGames) {
    // The cast gives both list elements one type; a bare nullptr beside a string literal would not
    // let the loop deduce it.
    for (const char* flags : {static_cast<const char*>(nullptr), "{cardsDelay: 1}"}) {
        MenuWorld world(flags);
        VURN::ActionMenu menu;
        Brask::Ptr<VURN::ActionButton> button = NewButton();
        menu.CheckScenarioCardDelay(&world.Image(), world.Civil("PHILOSOPHY"), button.get());
        EXPECT_EQ(button->IsDisabled(), flags != nullptr);
        EXPECT_TRUE(button->GetDisableReasons().empty());
    }
}

TEST(MenuChecks, UskavelBuildersOnlyForLabsAndLibrariesAndRestoreThePricingFlag) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("USKAVEL");
    ASSERT_TRUE(image.leader);
    VURN::ActionMenu menu;
    EXPECT_FALSE(menu.ButtonPlayTechWithUskavel(&image, world.Civil("ORGANISED_FAITH"), nullptr, "t"));
    // The refused technology must leave no button behind, so the single button counted below
    // belongs to the accepted one.
    EXPECT_TRUE(menu.GetButtons().empty());
    EXPECT_TRUE(menu.ButtonPlayTechWithUskavel(&image, world.Civil("NATURAL_SCIENCE"), nullptr, "t"));
    ASSERT_EQ(menu.GetButtons().size(), 1u);
    EXPECT_STREQ(menu.GetButtons()[0]->id.c_str(), "develop_uskavel");
    // The discount sits in the player's model and would outlast the button if it were not back at
    // 0.
    EXPECT_EQ(image.civilActionDiscount, 0);
}

} // namespace
