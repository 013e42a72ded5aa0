// The civil card menu of wonders in a tableau: the Louvre by rules version,
// the stage buttons with their keys, actions and action cards, the Empire
// State lines, the ocean liner and another player's Red Cross.
#include "InPlayBoard.h"

#include "QORToken.h"

#include <algorithm>

namespace {

using MenuTest::InPlay;
using MenuTest::KeyOf;
using MenuTest::MenuWorld;

// Starts the world's session again with the given version in place of the 300 that MenuWorld's
// constructor sets; the remaining arguments equal that constructor's defaults. Both Louvre tests
// call this before they fetch the seat's image or lay a card, so the whole setup is done on the
// restarted session.
void UseWonderRulesVersion(MenuWorld& world, int version) {
    world.session->StartFromConfig(VURNTest::NewSessionConfig(version, 1234, nullptr, false));
}

// The seat's wonder under construction with `built` stages done.
void Building(MenuWorld& world, int seat, const char* id, int built) {
    // Only the rules model is written here. The card object whose menu is opened comes from a
    // separate InPlay call, so a test needs both for a wonder under construction.
    world.Image(seat).wonderUnderConstruction = world.Civil(id);
    world.Image(seat).wonderStagesBuilt = built;
}

// The compared part of one button. The defaulted operator== lets a test compare whole vectors, so
// a missing button, an extra one or a changed order fails as well as a wrong field.
struct Row {
    std::string id;
    std::string text;
    int value;
    bool disabled;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this operator through the namespace of Row and uses it in failure messages, for
// instance {louvre ab-wonder-louvre-n(3|6) 3 disabled}; without it a mismatch would be printed as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.id << " " << r.text << " " << r.value << (r.disabled ? " disabled" : "") << "}";
}

// Keeps the menu's own button order, which the expected lists rely on.
std::vector<Row> WonderRows(const VURN::ActionMenu& menu) {
    std::vector<Row> out;
    for (const auto& b : menu.GetButtons())
        out.push_back({b->id.c_str(), b->text.c_str(), b->value, b->IsDisabled()});
    return out;
}

// From 280 on, the expected texts carry two numbers, the second twice the first: 1|2, 2|4, 3|6.
// With 2 tokens the buttons for one and two stay enabled and the one for three is disabled. Rules
// 279 give a single button without arguments, disabled only when no token is left.
TEST(InPlayWonders, LouvreOffersOneButtonBefore280AndThreeFrom280) {
    struct Case {
        int version;
        int tokens;
        std::vector<Row> expected;
        // One entry per button, in button order, with an empty string for an enabled button; the
        // list therefore also has to match in length.
        std::vector<std::string> reasons;
    } cases[] = {
        {279, 2, {{"louvre", "ab-wonder-louvre", 1, false}}, {""}},
        {279, 0, {{"louvre", "ab-wonder-louvre", 1, true}}, {"ab-wonder-louvre-no-more"}},
        {280, 2,
         {{"louvre", "ab-wonder-louvre-n(1|2)", 1, false},
          {"louvre", "ab-wonder-louvre-n(2|4)", 2, false},
          {"louvre", "ab-wonder-louvre-n(3|6)", 3, true}},
         {"", "", "ab-wonder-louvre-no-more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " with tokens " + std::to_string(c.tokens));
        MenuWorld world;
        // Has to precede the image setup below, since starting the session comes before the state
        // the case describes.
        UseWonderRulesVersion(world, c.version);
        MenuTest::UseEchoTexts(*world.game, {{"ab-wonder-louvre-n", "nn"}});
        VURN::PlayerImage& image = world.Image();
        image.finishedWonders.push_back(world.Civil("LOUVRE"));
        image.louvreTokens = c.tokens;
        Brask::Ptr<VURN::CivilCard> louvre = InPlay(world, 0, "LOUVRE");
        // The token count exists twice, as a number in the model and as token objects on the card.
        // Both get the same amount, so the menu meets a consistent Louvre whichever of them it
        // reads.
        for (int i = 0; i < c.tokens; ++i)
            louvre->GetBlueTokens().push_back(Brask::Ptr<QOR::Token>(new QOR::Token()));
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(louvre.get(), 0);
        EXPECT_EQ(WonderRows(*menu), c.expected);
        std::vector<std::string> reasons;
        for (const auto& b : menu->GetButtons())
            reasons.emplace_back(b->GetAllDisableReasons().c_str());
        EXPECT_EQ(reasons, c.reasons);
    }
}

TEST(InPlayWonders, TheSpentLouvreOfOlderRulesSaysSoWhileTokensRemain) {
    MenuWorld world;
    UseWonderRulesVersion(world, 279);
    VURN::PlayerImage& image = world.Image();
    image.finishedWonders.push_back(world.Civil("LOUVRE"));
    image.louvreTokens = 1;
    // The used flag is set while one token remains, so the expected reason can only come from the
    // flag; the case of no tokens has its own reason, ab-wonder-louvre-no-more, in the test above.
    image.louvreUsed = true;
    Brask::Ptr<VURN::CivilCard> louvre = InPlay(world, 0, "LOUVRE");
    louvre->GetBlueTokens().push_back(Brask::Ptr<QOR::Token>(new QOR::Token()));
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(louvre.get(), 0);
    // An assertion rather than an expectation, because the next line indexes the first button and
    // must not run on an empty list.
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    EXPECT_STREQ(menu->GetButtons()[0]->GetAllDisableReasons().c_str(), "ab-wonder-louvre-used");
}

// Three missing stages, two a civil action: the key, the stages and the
// actions each button pays.
TEST(InPlayWonders, StageButtonsNameTheirStagesAndPayOneActionPerTwoStages) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game,
                           {{"ab-wonder-1", "nn"}, {"ab-wonder-n", "nn"}, {"ab-wonder-n-complete", "nn"}});
    VURN::PlayerImage& image = world.Image();
    // This technology is what lets one civil action cover two stages. Three stages then cost two
    // actions, so the single action set below pays the buttons for one and two stages but not the
    // completing one.
    image.specialTechs[VURN::Civil::STT_CONSTRUCTION] = world.Civil("MASONRY_GUILDS");
    Building(world, 0, "GREAT_WALL", 1);
    ASSERT_EQ(image.GetMissingStagesOfWonder(), 3);
    image.civilActions = 1;
    // Plenty of resources, so that the lack of civil actions comes first among the reasons checked
    // at the end.
    image.resources = 30;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "GREAT_WALL").get(), 0);
    EXPECT_EQ(WonderRows(*menu), (std::vector<Row>{{"wonder", "ab-wonder-1(1|0)", 1, false},
                                             {"wonder", "ab-wonder-n(2|0)", 2, false},
                                             {"wonder", "ab-wonder-n-complete(3|0)", 3, true}}));
    ASSERT_EQ(menu->GetButtons().size(), 3u);
    const std::string twoActions = VURN::GetCivilActionCostString(&image, 2).c_str();
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // the cost text must open with the cost of two civil actions, whatever follows it.
    EXPECT_EQ(std::string(menu->GetButtons()[2]->cost.c_str()).rfind(twoActions, 0), 0u);
    EXPECT_STREQ(menu->GetButtons()[2]->GetDisableReasons()[0].c_str(), "abdr-civil-actions");
}

TEST(InPlayWonders, OwnWonderInTheFirstRoundOffersNothing) {
    MenuWorld world;
    // Replaces the round 2 that MenuWorld's constructor sets, since the refusal tested here
    // applies to round 1.
    world.ActionPhaseOf(0, 1);
    Building(world, 0, "GREAT_WALL", 0);
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "GREAT_WALL").get(), 0);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), "desc-inyourplay-wonder-cannot-1st");
    EXPECT_STREQ(menu->GetDescription().c_str(), "desc-inyourplay-wonder-unfinished");
}

// An engineering card builds one stage, by age III to A; never on a wonder
// built with food.
TEST(InPlayWonders, ActionCardStagesByAgeDownwardsButNeverForAFoodWonder) {
    // For each wonder, the expected text keys and the hand index carried by each button, where -1
    // marks a button that uses no action card. The Great Wall expects 1 before 0, the reverse of
    // the hand order, which shows that age and not hand position decides. Red Cross gets its four
    // plain buttons although the same two cards are held.
    struct Case {
        const char* wonder;
        std::vector<std::string> keys;
        std::vector<int> handIndices;
    } cases[] = {
        {"GREAT_WALL",
         {"ab-wonder-1-action", "ab-wonder-1-action", "ab-wonder-1", "ab-wonder-n", "ab-wonder-n", "ab-wonder-n-complete"},
         {1, 0, -1, -1, -1, -1}},
        {"RED_CROSS",
         {"ab-wonder-redcross-1", "ab-wonder-redcross-n", "ab-wonder-redcross-n", "ab-wonder-redcross-n-complete"},
         {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonder);
        MenuWorld world;
        // The order of these two calls fixes the hand indices 0 and 1 that the expected lists
        // refer to.
        MenuTest::ActionInHand(world, 0, "ENGINEERING_GENIUS");
        MenuTest::ActionInHand(world, 0, "ENGINEERING_GENIUS_2");
        Building(world, 0, c.wonder, 0);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, c.wonder).get(), 0);
        std::vector<std::string> keys;
        std::vector<int> indices;
        for (const auto& b : menu->GetButtons()) {
            keys.push_back(KeyOf(b->text));
            indices.push_back(b->actionHandIndex);
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(indices, c.handIndices);
    }
}

TEST(InPlayWonders, AnotherPlayersRedCrossIsOfferedUntilThatPlayerResigns) {
    // Three seats, so that after the owner resigns there are still two players left in the game.
    MenuWorld world(nullptr, 3);
    MenuTest::UseEchoTexts(*world.game, {{"ab-wonder-redcross-1", "nn"}});
    Building(world, 1, "RED_CROSS", 1);
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 1, "RED_CROSS").get(), 1);
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    const VURN::ActionButton& other = *menu->GetButtons()[0];
    EXPECT_STREQ(other.id.c_str(), "wonder-other");
    EXPECT_STREQ(other.text.c_str(), "ab-wonder-redcross-1(1|6)");
    // The button must point at the wonder's owner, not at the player who opens the menu; the
    // identity of the object is compared.
    EXPECT_EQ(other.otherPlayer, world.players[1].get());

    // The menu is prepared anew after the resignation, because buttons already built reflect the
    // state at the time of preparation.
    world.players[1]->resigned = true;
    Brask::Ptr<VURN::ActionMenu> resigned = world.MenuFor(InPlay(world, 1, "RED_CROSS").get(), 1);
    EXPECT_TRUE(resigned->GetButtons().empty());
    EXPECT_EQ(KeyOf(resigned->GetAdditionalDescription()), "desc-inotherplay-wonder-redcross-unfinished-later");
}

TEST(InPlayWonders, OceanLinerOfAnotherPlayerOnlySaysWhenItCanBeUsed) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"desc-inotherplay-wonder-liner-later", "Ps"}});
    world.Image(1).finishedWonders.push_back(world.Civil("OCEAN_LINER_SERVICE"));
    // The other seat has yellow tokens left, so the missing button is due to the liner belonging
    // to someone else and not to an empty bank.
    world.Image(1).yellowBank = 4;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 1, "OCEAN_LINER_SERVICE").get(), 1);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_EQ(KeyOf(menu->GetAdditionalDescription()), "desc-inotherplay-wonder-liner-later");

    // The own liner in three states: usable, already used, and unused with an empty yellow bank.
    // Only the first gives a button, and only the other two give an additional text.
    struct Case {
        bool used;
        int yellow;
        const char* additional;
        size_t buttons;
    } cases[] = {
        {false, 2, "", 1},
        {true, 2, "desc-inyourplay-wonder-liner-used", 0},
        {false, 0, "desc-inyourplay-wonder-liner-no-yellow", 0},
    };
    world.Image().finishedWonders.push_back(world.Civil("OCEAN_LINER_SERVICE"));
    for (const Case& c : cases) {
        // The world is shared by the cases, so both fields are written each time and nothing
        // carries over from the case before.
        world.Image().linerUsed = c.used;
        world.Image().yellowBank = c.yellow;
        Brask::Ptr<VURN::ActionMenu> own = world.MenuFor(InPlay(world, 0, "OCEAN_LINER_SERVICE").get(), 0);
        EXPECT_STREQ(own->GetAdditionalDescription().c_str(), c.additional);
        EXPECT_EQ(own->GetButtons().size(), c.buttons);
    }
}

// The liner's own button and texts belong to the first edition; the
// second edition reads as any permanent wonder.
TEST(InPlayWonders, SecondEditionOfTheLinerIsAPlainPermanentWonder) {
    MenuWorld world;
    world.Image().finishedWonders.push_back(world.Civil("OCEAN_LINER_SERVICE_2"));
    // Tokens in the bank and an unused liner are the state in which the first edition does offer
    // its button, so the empty menu below is down to the edition alone.
    world.Image().yellowBank = 4;
    world.Image().linerUsed = false;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "OCEAN_LINER_SERVICE_2").get(), 0);
    EXPECT_STREQ(menu->GetDescription().c_str(), "desc-inyourplay-wonder-permanent");
    EXPECT_TRUE(menu->GetAdditionalDescription().isEmpty());
    EXPECT_TRUE(menu->GetButtons().empty());
}

// With every strength at 0 all seats lead it; a leader gets no "more" text,
// and a resigned seat is never listed.
TEST(InPlayWonders, EmpireStateListsTheLeadersOfEachCategory) {
    MenuWorld world(nullptr, 3);
    MenuTest::UseEchoTexts(*world.game, {{"desc-empire-state-more", "n"}});
    Brask::Ptr<QOR::StringManager> texts = world.game->GetStringManager("gameStrings");
    for (const char* label : {"strength", "science", "food"}) {
        // UseEchoTexts writes only single placeholders, so the list of leading players gets its
        // template by hand. It joins the names with semicolons, which the line helper below
        // counts.
        const std::string key = std::string("desc-empire-state-") + label;
        texts->SetText(key.c_str(), (key + "([vecP(;|;)])").c_str());
    }
    for (int seat = 0; seat < 3; ++seat) {
        world.Image(seat).strengthRating = 0;
        // Science becomes 2, 5, 2, so seat 1 leads alone. Seat 0 needs 5 - 2 + 1 = 4 more to lead
        // alone, the 4 expected below.
        world.Image(seat).scienceRating = seat == 1 ? 5 : 2;
        world.Image(seat).foodProduction = 3;
    }
    // Food becomes 3, 3, 9, and seat 0 is told 9 - 3 + 1 = 7. Once the third seat has resigned,
    // the two seats at 3 lead together and the "more" text disappears.
    world.Image(2).foodProduction = 9;
    Building(world, 0, "EMPIRE_STATE", 0);
    const std::string all = world.MenuFor(InPlay(world, 0, "EMPIRE_STATE").get(), 0)->GetAdditionalDescription().c_str();
    world.players[2]->resigned = true;
    const std::string withoutThird =
        world.MenuFor(InPlay(world, 0, "EMPIRE_STATE").get(), 0)->GetAdditionalDescription().c_str();

    // A category's line: how many leaders it lists and what follows the list.
    auto line = [](const std::string& text, const char* label) {
        // The opening bracket belongs to the search so that only the rendered list matches. A
        // category that is absent yields -1 leaders, which no expected line has.
        const size_t at = text.find(std::string("desc-empire-state-") + label + "(");
        if (at == std::string::npos)
            return std::make_pair(-1, std::string());
        const size_t close = text.find(')', at);
        const std::string list = text.substr(at, close - at);
        // Leaders are the separators plus one: two semicolons mean three names.
        const int leaders = 1 + int(std::count(list.begin(), list.end(), ';'));
        // On the last line no newline is found, and the resulting oversized length is cut by
        // substr at the end of the text.
        return std::make_pair(leaders, text.substr(close + 1, text.find('\n', at) - close - 1));
    };
    using Line = std::pair<int, std::string>;
    EXPECT_EQ(line(all, "strength"), Line(3, "")) << all;
    EXPECT_EQ(line(all, "science"), Line(1, " desc-empire-state-more(4)")) << all;
    EXPECT_EQ(line(all, "food"), Line(1, " desc-empire-state-more(7)")) << all;
    EXPECT_EQ(line(withoutThird, "food"), Line(2, "")) << withoutThird;
}

TEST(InPlayWonders, MenusLeaveTheSeatsModelUnchanged) {
    MenuWorld world(nullptr, 3);
    VURN::PlayerImage& image = world.Image();
    image.finishedWonders = {world.Civil("LOUVRE"), world.Civil("OCEAN_LINER_SERVICE")};
    image.pandroizedWonder = world.Civil("LOUVRE");
    image.yellowBank = 2;
    MenuTest::ActionInHand(world, 0, "ENGINEERING_GENIUS_1");
    Building(world, 0, "UNITED_NATIONS", 1);
    Building(world, 1, "RED_CROSS", 2);
    const std::pair<int, const char*> cards[] = {
        {0, "LOUVRE"}, {0, "OCEAN_LINER_SERVICE"}, {0, "UNITED_NATIONS"}, {1, "RED_CROSS"}};
    for (const auto& [seat, id] : cards) {
        SCOPED_TRACE(id);
        // Both snapshots are taken before InPlay and MenuFor run, so laying out the card must
        // leave the model alone just as preparing the menu must. For the Red Cross they cover two
        // different seats; for the other cards both are seat 0.
        const std::vector<unsigned char> own = MenuTest::ModelBytes(image);
        const std::vector<unsigned char> shown = MenuTest::ModelBytes(world.Image(seat));
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, seat, id).get(), seat);
        EXPECT_FALSE(menu->GetDescription().isEmpty());
        EXPECT_TRUE(MenuTest::ModelBytes(image) == own);
        EXPECT_TRUE(MenuTest::ModelBytes(world.Image(seat)) == shown);
    }
}

} // namespace
