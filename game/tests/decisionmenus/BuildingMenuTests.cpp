// The decision menus for building and upgrading: which discount cards and
// leader ways are offered, in which order, priced on which card.
#include "DecisionWorld.h"

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::Str;
using MenuTest::Buttons;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Collects the hand index of each button in menu order, "cancel" among them, so an expected list
// closes with that button's -1. Comparing whole lists checks the order of the offers as well as
// their cards.
std::vector<int> HandIndices(const VURN::ActionMenu& menu) {
    std::vector<int> out;
    for (const auto& button : menu.GetButtons())
        out.push_back(button->actionHandIndex);
    return out;
}

TEST(BuildingDecision, WaysOfferedByCardsInHandAndTheLeader) {
    struct Case {
        const char* name;
        const char* card;
        const char* leader;
        std::vector<const char*> hand;
        std::vector<std::string> ids;
        std::vector<int> handIndices;
    } cases[] = {
        {"farm, no card, another leader", "AGRICULTURE", "ORVEL_HALDECK", {}, {}, {}},
        {"a unit", "WARRIORS", nullptr, {"RICH_LAND"}, {}, {}},
        {"urban cards of ages I and III, the same card twice", "RELIGION", nullptr,
         {"URBAN_GROWTH_1", "URBAN_GROWTH_3", "URBAN_GROWTH_1"},
         {"build", "build", "build", "cancel"}, {1, 0, -1, -1}},
        {"a production card does not discount a temple", "RELIGION", nullptr, {"RICH_LAND"}, {}, {}},
        {"lab, no card, USKAVEL", "PHILOSOPHY", "USKAVEL", {}, {"build", "build_uskavel", "cancel"}, {-1, -1, -1}},
        {"lab, a card, USKAVEL", "PHILOSOPHY", "USKAVEL", {"URBAN_GROWTH"},
         {"build", "build_uskavel", "build", "build_uskavel", "cancel"}, {0, 0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        VURN::PlayerImage& image = world.Image();
        // A null leader name in the row empties the leader's place instead of looking up a card.
        image.leader = c.leader ? world.Civil(c.leader) : nullptr;
        image.resources = 20;
        image.freeWorkers = 1;
        for (const char* card : c.hand)
            world.InHand(0, card);
        // Taken after the last change to the seat, so a difference afterwards can only come from
        // preparing the menu. Asking what could be built must leave the rules values as they were.
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForBuilding(world.players[0].get(), world.Civil(c.card));
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        if (c.ids.empty()) {
            EXPECT_FALSE(menu);
            continue;
        }
        // The lines below dereference the menu. A failed ASSERT leaves the whole test, so the
        // remaining rows are then not run.
        ASSERT_TRUE(menu);
        std::vector<std::string> ids;
        for (const auto& [id, text] : Buttons(*menu))
            ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(HandIndices(*menu), c.handIndices);
        for (const auto& button : menu->GetButtons()) {
            // The hand index names the discount card, while `card` stays the building to be built,
            // whichever way is offered. "cancel" is left out of this check.
            if (button->id != "cancel") {
                EXPECT_EQ(button->card, world.Civil(c.card));
            }
        }
    }
}

// With USKAVEL and a card in hand two buttons share the id "build": one uses the card, the other
// uses neither card nor leader. The id can't tell them apart, so the plain one is found by the
// word "ignore" in its text.
TEST(BuildingDecision, PlainBuildTextSaysWhetherTheLeaderWasPairedWithACard) {
    for (bool withCard : {false, true}) {
        SCOPED_TRACE(withCard);
        DecisionWorld world;
        world.Image().leader = world.Civil("USKAVEL");
        if (withCard)
            world.InHand(0, "URBAN_GROWTH");
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForBuilding(world.players[0].get(), world.Civil("PHILOSOPHY"));
        ASSERT_TRUE(menu);
        const Rows rows = Buttons(*menu);
        const auto plain = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
            return row.first == "build" && row.second.find("ignore") != std::string::npos;
        });
        ASSERT_NE(plain, rows.end());
        // The row's position serves as the button's position, which holds as long as Buttons gives
        // one row per button in menu order.
        const VURN::ActionButton& button = *menu->GetButtons()[size_t(plain - rows.begin())];
        EXPECT_EQ(Str(button.text), Str(world.game->GetStringManager("gameStrings")->Msg(
                                        withCard ? "ab-decision-action-discount-build-ignore-usk"
                                                 : "ab-decision-action-discount-build-ignore")));
    }
}

TEST(UpgradingDecision, PricedOnTheTargetAndDescribedByKind) {
    // The plain upgrade comes first here, while the building menu puts the plain build after the
    // card ways. With EFFICIENT_UPGRADE at 0 and URBAN_GROWTH_1 at 1, {-1, 1, 0, -1} reads: no
    // card, the urban card, the upgrade card, "cancel".
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::vector<const char*> hand;
        const char* descriptionKey; // null: no menu
        std::vector<int> handIndices;
    } cases[] = {
        {"farm to farm, no card", "AGRICULTURE", "IRRIGATION", {}, nullptr, {}},
        {"lab to lab, urban and upgrade cards of age I", "PHILOSOPHY", "NATURAL_SCIENCE",
         {"EFFICIENT_UPGRADE", "URBAN_GROWTH_1"}, "desc-decision-what-upgrade", {-1, 1, 0, -1}},
        {"temple to lab", "RELIGION", "NATURAL_SCIENCE", {"URBAN_GROWTH_1"}, "desc-decision-what-upgrade-different",
         {-1, 0, -1}},
        {"farm to farm, a production card", "AGRICULTURE", "IRRIGATION", {"RICH_LAND_1"}, "desc-decision-what-upgrade",
         {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        MenuTest::UseEchoTexts(*world.game,
                               {{"desc-decision-what-upgrade", "ss"}, {"desc-decision-what-upgrade-different", "ss"}});
        VURN::PlayerImage& image = world.Image();
        image.leader = nullptr;
        image.resources = 0;
        for (const char* card : c.hand)
            world.InHand(0, card);
        VURN::Civil* from = world.Civil(c.from);
        VURN::Civil* to = world.Civil(c.to);
        // Taken once the hand is dealt, so that the comparison below covers nothing but the
        // preparing of the menu.
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForUpgrading(world.players[0].get(), from, to);
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        if (!c.descriptionKey) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        // rfind with position 0 finds the key at the very start or not at all. The arguments that
        // the echoed text puts after the key are therefore not compared.
        EXPECT_EQ(Str(menu->GetDescription()).rfind(c.descriptionKey, 0), 0u) << Str(menu->GetDescription());
        EXPECT_EQ(HandIndices(*menu), c.handIndices);
        for (const auto& button : menu->GetButtons()) {
            if (button->id != "upgrade")
                continue;
            // The two cards have fixed roles: `card` is the one being replaced and `secondCard`
            // the one it becomes. Swapping them would turn the upgrade round.
            EXPECT_EQ(button->card, from);
            EXPECT_EQ(button->secondCard, to);
            // Nothing to pay with: every upgrade is refused for its resources on the target.
            const VURN::Civil* discount = button->actionHandIndex >= 0 ? image.civilHand[size_t(button->actionHandIndex)]->civil
                                                                      : nullptr;
            // The price is worked out again from the button's own hand index, with a null discount
            // for -1, so a button that names one card but shows another card's price fails.
            const int cost = image.GetUpgradeTechCost(from, to, discount);
            EXPECT_EQ(Str(button->cost), Str(VURN::GetResourceCostString(&image, cost, to)));
        }
    }
}

} // namespace
