// The civil card menu of action cards in the own hand: the boosts by rules
// version and seat count, the cards that need a target, the two halves of
// the reserves and the breakthrough's order.
#include "InPlayBoard.h"

namespace {

using MenuTest::KeyOf;
using MenuTest::MenuWorld;

void UseRulesVersion(MenuWorld& world, int version) {
    world.session->StartFromConfig(VURNTest::NewSessionConfig(version, 1234, nullptr, false));
}

// The menu of the seat-0 hand card `id`, played along at its hand index.
Brask::Ptr<VURN::ActionMenu> HandMenu(MenuWorld& world, const char* id) {
    Brask::Ptr<VURN::CivilCard> card = world.InHand(0, id);
    return world.MenuFor(card.get(), 0, world.Image().GetCivilInHandIndex(world.Civil(id)));
}

// Two of four seats stronger, a generic effect of 3 at index 2 and the Silk
// Road's bonus of 1: newer rules multiply the effect only, older ones the
// effect with the bonus.
TEST(InHandActions, MilitaryBoostAmountByRulesVersion) {
    struct Case {
        int version;
        int seats;
        const char* text;
    } cases[] = {
        {288, 4, "ab-play-mil-boost(7|2)"},
        {287, 4, "ab-play-mil-boost(8|2)"},
        // With nobody else playing the effect reads 0 and the bonus is
        // still granted from 288 on.
        {288, 1, "ab-play-mil-boost(1|0)"},
        {287, 1, "ab-play-mil-boost(0|0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " with seats " + std::to_string(c.seats));
        MenuWorld world(nullptr, c.seats);
        UseRulesVersion(world, c.version);
        MenuTest::UseEchoTexts(*world.game, {{"ab-play-mil-boost", "nn"}});
        world.Image().finishedWonders.push_back(world.Civil("SILK_ROAD"));
        ASSERT_EQ(world.Image().ActionCardBonus(), 1);
        world.Image().strengthRating = 4;
        for (int seat = 1; seat < c.seats; ++seat)
            world.Image(seat).strengthRating = seat == 3 ? 1 : 8;
        Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "MILITARY_BUILD_UP_2");
        ASSERT_EQ(menu->GetButtons().size(), 1u);
        EXPECT_STREQ(menu->GetButtons()[0]->text.c_str(), c.text);
        EXPECT_STREQ(menu->GetButtons()[0]->id.c_str(), "play_action");
    }
}

TEST(InHandActions, CardsWithoutATargetSaySoWithoutAButton) {
    struct Case {
        const char* id;
        const char* additional;
    } cases[] = {
        {"FRUGALITY", "desc-hand-frugality-no-yellow"},
        {"ENGINEERING_GENIUS", "desc-hand-engineering-genius-no-wonder"},
        {"BREAKTHROUGH", "desc-hand-breakthrough-no-tech"},
    };
    for (const Case& c : cases) {
        MenuWorld world;
        world.Image().yellowBank = 0;
        Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, c.id);
        EXPECT_TRUE(menu->GetButtons().empty()) << c.id;
        EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), c.additional) << c.id;
    }
}

TEST(InHandActions, ReservesOfferResourcesThenFoodAndCarryTheCard) {
    MenuWorld world;
    world.InHand(0, "PHILOSOPHY");
    Brask::Ptr<VURN::CivilCard> card = world.InHand(0, "RESERVES");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 1);
    ASSERT_EQ(menu->GetButtons().size(), 2u);
    const std::pair<const char*, int> expected[] = {{"ab-play-res", 0}, {"ab-play-food", 1}};
    for (size_t i = 0; i < 2; ++i) {
        const VURN::ActionButton& b = *menu->GetButtons()[i];
        EXPECT_EQ(KeyOf(b.text), expected[i].first);
        EXPECT_EQ(b.value, expected[i].second);
        EXPECT_EQ(b.actionHandIndex, 1);
        EXPECT_EQ(b.actionCard, card.get());
        EXPECT_EQ(b.GetAction(world.players[0].get()), world.Civil("RESERVES"));
    }
}

TEST(InHandActions, BreakthroughOffersTheHandsTechnologiesInHandOrder) {
    MenuWorld world;
    world.InHand(0, "MONARCHY");
    world.InHand(0, "NATURAL_SCIENCE");
    Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "BREAKTHROUGH");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& b : menu->GetButtons())
        rows.emplace_back(b->id.c_str(), b->card ? b->card->GetIdentifier().c_str() : "-");
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"develop", "MONARCHY"}, {"revolution", "MONARCHY"}, {"develop", "NATURAL_SCIENCE"}}));
}

TEST(InHandActions, EfficientUpgradeOffersFarmAndMineUpgradesBeforeUrbanOnes) {
    MenuWorld world;
    world.Image().resources = 20;
    for (const char* id : {"AGRICULTURE", "IRRIGATION", "RELIGION", "ORGANISED_FAITH"})
        MenuTest::Develop(world, 0, id, 1);
    Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "EFFICIENT_UPGRADE");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& b : menu->GetButtons())
        rows.emplace_back(b->id.c_str(), b->card->GetIdentifier().c_str());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"upgrade", "AGRICULTURE"},
                                                                      {"upgrade", "RELIGION"}}));
}

// id, card and second card of each button, and whether every button plays
// the menu's card along at its hand index.
std::vector<std::string> Offered(const VURN::ActionMenu& menu, int handIndex) {
    std::vector<std::string> rows;
    for (const auto& b : menu.GetButtons()) {
        std::string row = std::string(b->id.c_str()) + " " + (b->card ? b->card->GetIdentifier().c_str() : "-");
        if (b->secondCard)
            row += std::string(">") + b->secondCard->GetIdentifier().c_str();
        if (b->actionHandIndex != handIndex)
            row += " without the card";
        rows.push_back(row);
    }
    return rows;
}

// Uskavel's variant follows each build and upgrade it applies to (labs and
// libraries), and none is offered once his ability is spent this turn.
TEST(InHandActions, UrbanGrowthAddsUskavelsVariantAfterLabsAndLibraries) {
    for (bool used : {false, true}) {
        SCOPED_TRACE(used ? "ability spent" : "ability ready");
        MenuWorld world;
        VURN::PlayerImage& image = world.Image();
        image.leader = world.Civil("USKAVEL");
        image.uskavelUsed = used;
        image.resources = 30;
        MenuTest::Develop(world, 0, "PHILOSOPHY", 1);
        MenuTest::Develop(world, 0, "NATURAL_SCIENCE", 0);
        MenuTest::Develop(world, 0, "RELIGION", 1);
        MenuTest::Develop(world, 0, "ORGANISED_FAITH", 0);
        MenuTest::Develop(world, 0, "PRINTING_PRESS", 0);
        world.InHand(0, "IRRIGATION");
        Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "URBAN_GROWTH_1");
        std::vector<std::string> expected = {"build PHILOSOPHY",
                                             "build_uskavel PHILOSOPHY",
                                             "build NATURAL_SCIENCE",
                                             "build_uskavel NATURAL_SCIENCE",
                                             "build RELIGION",
                                             "build ORGANISED_FAITH",
                                             "build PRINTING_PRESS",
                                             "build_uskavel PRINTING_PRESS",
                                             "upgrade PHILOSOPHY>NATURAL_SCIENCE",
                                             "upgrade_uskavel PHILOSOPHY>NATURAL_SCIENCE",
                                             "upgrade RELIGION>ORGANISED_FAITH"};
        if (used)
            std::erase_if(expected, [](const std::string& row) { return row.find("uskavel") != std::string::npos; });
        EXPECT_EQ(Offered(*menu, 1), expected);
    }
}

// With Tulmer's ability an urban card also upgrades a manned lab, temple,
// library or arena into a theater of the same age or later, after the
// upgrades within each type; a source of age III only that way.
TEST(InHandActions, TulmerAddsTheaterUpgradesAfterTheSameTypeOnes) {
    for (bool used : {false, true}) {
        SCOPED_TRACE(used ? "ability spent" : "ability ready");
        MenuWorld world;
        VURN::PlayerImage& image = world.Image();
        image.leader = world.Civil("VELTRIN_MORIANDO_TULMER");
        image.tulmerUsed = used;
        image.resources = 30;
        MenuTest::Develop(world, 0, "PHILOSOPHY", 0);
        MenuTest::Develop(world, 0, "COMPUTING", 1);
        MenuTest::Develop(world, 0, "RELIGION", 1);
        MenuTest::Develop(world, 0, "ORGANISED_FAITH", 1);
        MenuTest::Develop(world, 0, "STAGECRAFT", 0);
        MenuTest::Develop(world, 0, "MOTION_PICTURES", 0);
        Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "EFFICIENT_UPGRADE");
        std::vector<std::string> expected = {"upgrade RELIGION>ORGANISED_FAITH",
                                             "upgrade COMPUTING>MOTION_PICTURES",
                                             "upgrade RELIGION>STAGECRAFT",
                                             "upgrade RELIGION>MOTION_PICTURES",
                                             "upgrade ORGANISED_FAITH>STAGECRAFT",
                                             "upgrade ORGANISED_FAITH>MOTION_PICTURES"};
        if (used)
            expected.resize(1);
        EXPECT_EQ(Offered(*menu, 0), expected);
        for (const auto& b : menu->GetButtons()) {
            const bool different = KeyOf(b->text) == "ab-play-discount-upgrade-different";
            EXPECT_EQ(different, b->card->GetTechType() != b->secondCard->GetTechType()) << b->text.c_str();
            EXPECT_EQ(std::string(b->cost.c_str()).find("GameScene/icon_tulmer.png") != std::string::npos, different);
        }
    }
}

// The leaders' variants of a breakthrough: Uskavel's right after the
// develop button of a lab (never for a government or a temple), Wennick's
// after all the plain ones, again in hand order.
TEST(InHandActions, BreakthroughWithTheLeadersVariants) {
    struct Case {
        const char* leader;
        std::vector<std::string> expected;
    } cases[] = {
        {"USKAVEL",
         {"develop MONARCHY", "revolution MONARCHY", "develop NATURAL_SCIENCE", "develop_uskavel NATURAL_SCIENCE",
          "develop ORGANISED_FAITH"}},
        {"DALMO_WENNICK",
         {"develop MONARCHY", "revolution MONARCHY", "develop NATURAL_SCIENCE", "develop ORGANISED_FAITH",
          "develop-wennick MONARCHY", "revolution-wennick MONARCHY", "develop-wennick NATURAL_SCIENCE",
          "develop-wennick ORGANISED_FAITH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        MenuWorld world;
        world.Image().leader = world.Civil(c.leader);
        world.Image().sciencePoints = 30;
        for (const char* id : {"MONARCHY", "NATURAL_SCIENCE", "ORGANISED_FAITH"})
            world.InHand(0, id);
        Brask::Ptr<VURN::ActionMenu> menu = HandMenu(world, "BREAKTHROUGH");
        EXPECT_EQ(Offered(*menu, 3), c.expected);
    }
}

TEST(InHandActions, MenusLeaveTheSeatsModelUnchanged) {
    MenuWorld world(nullptr, 3);
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("USKAVEL");
    image.yellowBank = 3;
    image.wonderUnderConstruction = world.Civil("GREAT_WALL");
    world.InHand(0, "NATURAL_SCIENCE");
    for (const char* id : {"URBAN_GROWTH_1", "RICH_LAND", "ENGINEERING_GENIUS", "BREAKTHROUGH", "FRUGALITY",
                           "WAVE_OF_NATIONALISM", "ENDOWMENT_FOR_THE_ARTS"}) {
        SCOPED_TRACE(id);
        Brask::Ptr<VURN::CivilCard> card = world.InHand(0, id);
        const std::vector<unsigned char> held = MenuTest::ModelBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, int(image.civilHand.size()) - 1);
        EXPECT_FALSE(menu->GetButtons().empty());
        EXPECT_TRUE(MenuTest::ModelBytes(image) == held);
    }
}

} // namespace
