// The civil card menu of buildings and units in a tableau: who sees which
// texts, which builds and upgrades are offered from which slots, the
// variants with action cards and with the leader Tulmer, and the model
// left exactly as it was.
#include "InPlayBoard.h"

namespace {

using MenuTest::ButtonFields;
using MenuTest::Develop;
using MenuTest::Fields;
using MenuTest::InPlay;
using MenuTest::KeyOf;
using MenuTest::MenuWorld;

using BuildingRows = std::vector<ButtonFields>;

// Seat 0 has the turn in each row, so owner 0 stands for the viewer's own tableau and owner 1 for
// another player's. The hint follows the cause: round 1 gives a cannot-1st text, a card that has
// to wait gives a later text, and the air forces text replaces both kinds. The two AIR_FORCES rows
// differ only in the owner, and only the own card has buttons.
TEST(InPlayBuildings, TextsByViewerPhaseAndRound) {
    // `description` is written like an echoed text. The part before the parenthesis is compared as
    // a key, the part from the bar on as a number, and the P only marks where the player's name
    // goes. `additional` is a bare key.
    struct Case {
        const char* id;
        int owner;
        int round;
        bool actionPhase;
        const char* description;
        const char* additional;
        bool buttons;
    } cases[] = {
        {"BRONZE", 0, 1, true, "desc-inyourplay-tech-production-A(P)", "desc-inyourplay-tech-production-cannot-1st",
         false},
        {"IRON", 0, 2, false, "desc-inyourplay-tech-production(P)", "desc-inyourplay-tech-production-later", false},
        {"ORGANISED_FAITH", 1, 2, true, "desc-inotherplay-tech-urban(P)", "desc-inotherplay-tech-urban-later", false},
        {"SWORDSMEN", 0, 1, true, "desc-inyourplay-tech-unit(P|0)", "desc-inyourplay-tech-unit-cannot-1st", false},
        {"WARRIORS", 1, 2, true, "desc-inotherplay-tech-unit-A(P)", "desc-inotherplay-tech-unit-later", false},
        // Air forces always explain themselves, replacing any other hint.
        {"AIR_FORCES", 1, 2, true, "desc-inotherplay-tech-unit(P|3)", "desc-inanyplay-tech-unit-air-forces", false},
        {"AIR_FORCES", 0, 2, true, "desc-inyourplay-tech-unit(P|3)", "desc-inanyplay-tech-unit-air-forces", true},
        {"IRON", 0, 2, true, "desc-inyourplay-tech-production(P)", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " round " + std::to_string(c.round));
        // A new world for each row keeps the round, the phase and the texts of one row from
        // reaching the next.
        MenuWorld world;
        // An echo text prints its arguments after its key: P is a player, n a number, with a bar
        // between them. `Pn` thus gives key(name|number), the form that the bar check below relies
        // on.
        MenuTest::UseEchoTexts(*world.game, {{"desc-inyourplay-tech-production-A", "P"},
                                             {"desc-inyourplay-tech-production", "P"},
                                             {"desc-inotherplay-tech-urban", "P"},
                                             {"desc-inyourplay-tech-unit", "Pn"},
                                             {"desc-inotherplay-tech-unit", "Pn"},
                                             {"desc-inotherplay-tech-unit-A", "P"}});
        // The turn goes to seat 0 whoever owns the card. The politics phase of the second row is
        // set after this call, so that it is the phase the menu sees.
        world.ActionPhaseOf(0, c.round);
        if (!c.actionPhase)
            world.session->SetPoliticsAndActionsPhase(MenuTest::kPoliticsPhase, false);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, c.owner, c.id).get(), c.owner);
        const std::string description = menu->GetDescription().c_str();
        // Both sides are cut to their keys because the expected text has a plain P where the real
        // one has the player's name.
        EXPECT_EQ(KeyOf(menu->GetDescription()), KeyOf(Brask::String(c.description)));
        // A unit's kind number follows the seat (whose name is markup).
        const std::string expected = c.description;
        // For SWORDSMEN the expected text ends in `|0)` and for AIR_FORCES in `|3)`. The last
        // three characters of the real text must equal that tail, so the check fits kind numbers
        // of one digit. Rows without a bar skip it.
        const size_t bar = expected.find('|');
        if (bar != std::string::npos) {
            EXPECT_EQ(description.substr(description.size() - 3), expected.substr(bar)) << description;
        }
        // KeyOf gives back the whole text when there is no parenthesis, so hints with and without
        // echoed arguments compare alike.
        EXPECT_EQ(KeyOf(menu->GetAdditionalDescription()), c.additional);
        EXPECT_EQ(!menu->GetButtons().empty(), c.buttons);
    }
}

TEST(InPlayBuildings, OtherPlayersLaterTextNamesThemWithTheirWhenText) {
    MenuWorld world;
    // An `s` argument can itself be a game text, so the when text appears echoed inside the
    // argument list of the later text. `desc-when-your-turn` is registered without arguments and
    // still echoes a pair of parentheses, which the last check expects.
    MenuTest::UseEchoTexts(*world.game, {{"desc-inotherplay-tech-urban-later", "Pss"},
                                         {"desc-when-other-actions", "P"},
                                         {"desc-inyourplay-tech-urban-later", "ss"},
                                         {"desc-when-your-turn", ""}});
    Brask::Ptr<VURN::ActionMenu> other = world.MenuFor(InPlay(world, 1, "ORGANISED_FAITH").get(), 1);
    const std::string text = other->GetAdditionalDescription().c_str();
    // rfind from position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(text.rfind("desc-inotherplay-tech-urban-later(", 0), 0u) << text;
    // The bar in front shows that the when text is not the first argument; the player's name comes
    // before it.
    EXPECT_NE(text.find("|desc-when-other-actions("), std::string::npos) << text;

    // With the turn at seat 1, seat 0's own card becomes one that has to wait.
    world.ActionPhaseOf(1, 2);
    Brask::Ptr<VURN::ActionMenu> own = world.MenuFor(InPlay(world, 0, "ORGANISED_FAITH").get(), 0);
    // The text for an own card names no player, so the when text follows the opening parenthesis
    // directly.
    EXPECT_EQ(std::string(own->GetAdditionalDescription().c_str()).rfind("desc-inyourplay-tech-urban-later(desc-when-your-turn()|", 0), 0u)
        << own->GetAdditionalDescription().c_str();
}

// Upgrades go from a manned slot to a developed later technology of the type.
TEST(InPlayBuildings, UpgradesOnlyFromMannedSlotsToDevelopedLaterOnes) {
    // `workersI` goes to the slot of ORGANISED_FAITH, the tapped card, and `workersA` to RELIGION
    // below it. `upgrades` holds pairs of source and target in the order the menu must show them.
    struct Case {
        const char* name;
        int workersI, workersA;
        bool secondDeveloped;
        std::vector<std::pair<const char*, const char*>> upgrades;
        bool destroy;
    } cases[] = {
        {"manned I, developed II", 1, 0, true, {{"ORGANISED_FAITH", "SCHOLASTIC_THEOLOGY"}}, true},
        {"no worker on I", 0, 0, true, {}, false},
        {"II not developed", 1, 0, false, {}, true},
        {"manned A as well", 1, 1, true,
         {{"RELIGION", "ORGANISED_FAITH"}, {"ORGANISED_FAITH", "SCHOLASTIC_THEOLOGY"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld world;
        // RELIGION stays developed in each case, so its worker count alone decides whether it can
        // be an upgrade's source. SCHOLASTIC_THEOLOGY never has a worker, which shows that a
        // target need not be manned.
        Develop(world, 0, "RELIGION", c.workersA);
        Develop(world, 0, "ORGANISED_FAITH", c.workersI);
        Develop(world, 0, "SCHOLASTIC_THEOLOGY", 0, c.secondDeveloped);
        VURN::Civil* temple = world.Civil("ORGANISED_FAITH");
        // The rows hold card pointers of this case's world and must be built inside the loop.
        // Building is expected in each case, even with no worker on the slot, while destroying
        // needs one.
        BuildingRows expected = {{"build", "ab-build", temple, nullptr, -1}};
        for (const auto& [from, to] : c.upgrades)
            expected.push_back({"upgrade", "ab-upgrade", world.Civil(from), world.Civil(to), -1});
        if (c.destroy)
            expected.push_back({"destroy", "ab-destroy", temple, nullptr, -1});
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "ORGANISED_FAITH").get(), 0);
        // The whole lists are compared, so an extra button or another order fails too. With both
        // slots manned the order is build, upgrade into the card, upgrade from it, destroy.
        EXPECT_EQ(Fields(*menu), expected);
    }
}

// An action card builds or upgrades only the buildings of its kind, and the
// button carries the card's place in the hand.
TEST(InPlayBuildings, ActionCardsAddButtonsForTheirKindOnly) {
    // `keys` lists the buttons in menu order, where a variant with the action card stands right
    // behind its plain button. EFFICIENT_UPGRADE adds a variant to the upgrade but none to the
    // build.
    struct Case {
        const char* action;
        const char* tapped;
        std::vector<const char*> keys;
    } cases[] = {
        {"RICH_LAND_1", "IRON", {"ab-build", "ab-build-action", "ab-upgrade", "ab-upgrade-action", "ab-destroy"}},
        {"RICH_LAND_1", "ORGANISED_FAITH", {"ab-build", "ab-upgrade", "ab-destroy"}},
        {"URBAN_GROWTH_1", "ORGANISED_FAITH",
         {"ab-build", "ab-build-action", "ab-upgrade", "ab-upgrade-action", "ab-destroy"}},
        {"EFFICIENT_UPGRADE", "IRON", {"ab-build", "ab-upgrade", "ab-upgrade-action", "ab-destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " on " + c.tapped);
        MenuWorld world;
        world.Image().resources = 30;
        for (const char* id : {"IRON", "DEEP_SHAFT_MINING", "ORGANISED_FAITH", "SCHOLASTIC_THEOLOGY"})
            Develop(world, 0, id, 1);
        // BRONZE and RELIGION are developed without a worker, so they offer no upgrade into the
        // tapped card and each row has a single plain upgrade.
        Develop(world, 0, "BRONZE", 0);
        Develop(world, 0, "RELIGION", 0);
        // MONARCHY goes into the hand first and takes place 0, which leaves place 1 for the action
        // card. A button that carried a default of 0 or -1 would then be noticed.
        world.InHand(0, "MONARCHY");
        MenuTest::ActionInHand(world, 0, c.action);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, c.tapped).get(), 0);
        std::vector<std::string> keys;
        for (const ButtonFields& b : Fields(*menu)) {
            keys.push_back(b.key);
            // Buttons with `-action` in their key must point to place 1 of the hand; the plain
            // ones use no card and keep -1.
            const bool withCard = b.key.find("-action") != std::string::npos;
            EXPECT_EQ(b.actionHandIndex, withCard ? 1 : -1) << b;
        }
        EXPECT_EQ(keys, std::vector<std::string>(c.keys.begin(), c.keys.end()));
    }
}

// The leader's upgrades cross from one building type to another and have their own key. The first
// case taps the source and expects each developed theater as a target; the second taps the target
// and expects the manned sources. There NATURAL_SCIENCE has no worker and is left out, and
// COMPUTING is left out although it is manned.
TEST(InPlayBuildings, TulmerUpgradesIntoAndFromTheaters) {
    struct Case {
        const char* tapped;
        std::vector<const char*> developed;  // manned
        std::vector<const char*> empty;      // developed, no worker
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"ORGANISED_FAITH",
         {"ORGANISED_FAITH"},
         {"STAGECRAFT", "OPERA_HOUSES", "MOTION_PICTURES"},
         {{"ORGANISED_FAITH", "STAGECRAFT"}, {"ORGANISED_FAITH", "OPERA_HOUSES"}, {"ORGANISED_FAITH", "MOTION_PICTURES"}}},
        {"OPERA_HOUSES",
         {"PHILOSOPHY", "SCIENTIFIC_METHOD", "COMPUTING", "RELIGION", "PRINTING_PRESS", "GAMES_AND_FESTIVALS"},
         {"NATURAL_SCIENCE", "OPERA_HOUSES"},
         {{"PHILOSOPHY", "OPERA_HOUSES"},
          {"SCIENTIFIC_METHOD", "OPERA_HOUSES"},
          {"RELIGION", "OPERA_HOUSES"},
          {"PRINTING_PRESS", "OPERA_HOUSES"},
          {"GAMES_AND_FESTIVALS", "OPERA_HOUSES"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        MenuWorld world;
        world.Image().leader = world.Civil("VELTRIN_MORIANDO_TULMER");
        // Both slots are emptied before the case's own lists are applied. The second case mans
        // them again, so the other order would wipe out two of its expected sources.
        Develop(world, 0, "PHILOSOPHY", 0);
        Develop(world, 0, "RELIGION", 0);
        for (const char* id : c.developed)
            Develop(world, 0, id, 1);
        for (const char* id : c.empty)
            Develop(world, 0, id, 0);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, c.tapped).get(), 0);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& b : menu->GetButtons()) {
            // The skip has to come before the pair is read: a build or destroy button has no
            // second card, and the code below dereferences it.
            if (KeyOf(b->text) != "ab-upgrade-different")
                continue;
            pairs.emplace_back(b->card->GetIdentifier().c_str(), b->secondCard->GetIdentifier().c_str());
            // The cost is markup text, so the leader's icon shows up in it as an image path.
            EXPECT_NE(std::string(b->cost.c_str()).find("GameScene/icon_tulmer.png"), std::string::npos);
        }
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& [from, to] : c.expected)
            expected.emplace_back(from, to);
        EXPECT_EQ(pairs, expected);

        // The flag is the one change between the two menus, so the missing buttons can be put down
        // to it.
        world.Image().tulmerUsed = true;
        Brask::Ptr<VURN::ActionMenu> used = world.MenuFor(InPlay(world, 0, c.tapped).get(), 0);
        for (const auto& b : used->GetButtons())
            EXPECT_NE(KeyOf(b->text), "ab-upgrade-different") << "the ability is spent";
    }
}

TEST(InPlayBuildings, UnitWithoutWorkerIsBuiltAndUpgradedToButNotDisbanded) {
    struct Case {
        int workers;
        BuildingRows expected;
    };
    // The world comes before the cases because their rows hold pointers to its cards.
    MenuWorld world;
    VURN::Civil* warriors = world.Civil("WARRIORS");
    VURN::Civil* swordsmen = world.Civil("SWORDSMEN");
    VURN::Civil* muskets = world.Civil("MUSKET_INFANTRY");
    const Case cases[] = {
        {0,
         {{"build", "ab-build-unit", swordsmen, nullptr, -1}, {"upgrade", "ab-upgrade-unit", warriors, swordsmen, -1}}},
        {1,
         {{"build", "ab-build-unit", swordsmen, nullptr, -1},
          {"upgrade", "ab-upgrade-unit", warriors, swordsmen, -1},
          {"upgrade", "ab-upgrade-unit", swordsmen, muskets, -1},
          {"destroy", "ab-disband-unit", swordsmen, nullptr, -1}}},
    };
    // The neighbours are set once and stay the same: WARRIORS can give a worker and
    // MUSKET_INFANTRY can take one. The loop changes SWORDSMEN alone, and its worker adds the
    // upgrade to muskets and the disbanding.
    Develop(world, 0, "WARRIORS", 1);
    Develop(world, 0, "MUSKET_INFANTRY", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workers);
        Develop(world, 0, "SWORDSMEN", c.workers);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "SWORDSMEN").get(), 0);
        EXPECT_EQ(Fields(*menu), c.expected);
        // The price of one military action must open each cost text. Resources may follow it,
        // hence a prefix test.
        const std::string military = VURN::GetMilitaryActionCostString(&world.Image(), 1).c_str();
        for (const auto& b : menu->GetButtons())
            EXPECT_EQ(std::string(b->cost.c_str()).rfind(military, 0), 0u) << "units cost military actions";
    }
}

TEST(InPlayBuildings, MolvedariBuildsAUnitForOneFoodAndResourceLess) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("BRANNOC_MOLVEDARI");
    Develop(world, 0, "SWORDSMEN", 1);
    // With an empty yellow bank the button is missing, not merely disabled.
    image.yellowBank = 0;
    Brask::Ptr<VURN::ActionMenu> empty = world.MenuFor(InPlay(world, 0, "SWORDSMEN").get(), 0);
    for (const auto& b : empty->GetButtons())
        EXPECT_STRNE(b->id.c_str(), "molvedari") << "no worker to raise";

    // The bank is filled again while food and resources are zero, so the button is back but cannot
    // be paid for.
    image.yellowBank = 3;
    image.food = 0;
    image.resources = 0;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "SWORDSMEN").get(), 0);
    // The button is read by position, second in the list, so a shorter list must stop the test
    // here.
    ASSERT_GE(menu->GetButtons().size(), 2u);
    const VURN::ActionButton& molvedari = *menu->GetButtons()[1];
    EXPECT_STREQ(molvedari.id.c_str(), "molvedari");
    EXPECT_EQ(molvedari.card, world.Civil("SWORDSMEN"));
    // The expected text is made from the model's own prices, each lowered by one. The population
    // price depends on the yellow bank, so it has to be taken after the bank is set to 3.
    const Brask::String expectedCost = VURN::MenuParts::JoinCost(
        {VURN::GetMilitaryActionCostString(&image, 1), VURN::GetFoodCostString(&image, image.GetPopulationIncreasingCost() - 1),
         VURN::GetResourceCostString(&image, image.GetBuildingCost(world.Civil("SWORDSMEN")) - 1, world.Civil("SWORDSMEN"))});
    EXPECT_STREQ(molvedari.cost.c_str(), expectedCost.c_str());
    EXPECT_TRUE(molvedari.IsDisabled()) << "nothing to pay with";
}

// Every menu leaves each byte of the seat's model as it found it, also
// where the printing leader's pricing is set around a button.
TEST(InPlayBuildings, MenusLeaveTheSeatsModelUnchanged) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("USKAVEL");
    image.resources = 12;
    for (const char* id : {"NATURAL_SCIENCE", "SCIENTIFIC_METHOD", "PRINTING_PRESS", "SWORDSMEN", "IRON"})
        Develop(world, 0, id, 1);
    // The two action cards make the menus build their action variants as well, so those paths are
    // compared too.
    MenuTest::ActionInHand(world, 0, "URBAN_GROWTH_1");
    MenuTest::ActionInHand(world, 0, "EFFICIENT_UPGRADE");
    for (const char* id : {"NATURAL_SCIENCE", "PRINTING_PRESS", "SWORDSMEN", "IRON", "PHILOSOPHY"}) {
        SCOPED_TRACE(id);
        // The snapshot is taken after the setup and right before the menu, so a difference can
        // only come from making the card or the menu.
        const std::vector<unsigned char> before = MenuTest::ModelBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, id).get(), 0);
        EXPECT_FALSE(menu->GetButtons().empty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing two long byte lists.
        EXPECT_TRUE(MenuTest::ModelBytes(image) == before);
    }
    // This shows that the comparison above covered the leader's own button: the NATURAL_SCIENCE
    // menu, which was among those compared, does contain it.
    bool uskavel = false;
    Brask::Ptr<VURN::ActionMenu> lab = world.MenuFor(InPlay(world, 0, "NATURAL_SCIENCE").get(), 0);
    for (const auto& b : lab->GetButtons())
        uskavel = uskavel || std::string(b->id.c_str()) == "build_uskavel";
    EXPECT_TRUE(uskavel);
}

} // namespace
