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
        // With nobody else playing the effect is never read before its start.
        {288, 1, "ab-play-mil-boost(0|0)"},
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
