// The civil card menu of governments and leaders in a tableau, and the
// event-playing and leader ability buttons several menus share.
#include "InPlayBoard.h"
#include "VURNConfigPlayer.h"
#include "VURNGameSessionStates.h"

#include <algorithm>

namespace {

using MenuTest::InPlay;
using MenuTest::KeyOf;
using MenuTest::MenuWorld;

// The seat on turn in its politics phase, the session in its politics and
// actions state.
void PoliticsPhaseOf(MenuWorld& world, int seat) {
    // The order matters: this call gives the seat the turn in round 2, then the session's state is
    // replaced, and the phase is set last so that politics is what remains.
    world.ActionPhaseOf(seat, 2);
    world.session->SetState(Brask::Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(nullptr)), false);
    constexpr int32_t kPolitics = 5;
    world.session->SetPoliticsAndActionsPhase(kPolitics, false);
}

// The keys keep the order of the buttons, so comparing the list also checks the order.
std::vector<std::string> Keys(const VURN::ActionMenu& menu) {
    std::vector<std::string> keys;
    for (const auto& b : menu.GetButtons())
        keys.push_back(KeyOf(b->text));
    return keys;
}

// No echo texts are registered here, so each text comes back as its bare key. THEOCRACY's
// description is two such keys joined by one space.
TEST(InPlayLeaders, GovernmentStatsLineOnlyAfterAntiquity) {
    struct Case {
        const char* id;
        const char* description;
    } cases[] = {
        {"DESPOTISM", "desc-inyourplay-tech-government-A"},
        {"MONARCHY", "desc-inyourplay-tech-government"},
        {"THEOCRACY", "desc-inyourplay-tech-government desc-inyourplay-tech-government-stats"},
    };
    for (const Case& c : cases) {
        MenuWorld world;
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, c.id).get(), 0);
        EXPECT_STREQ(menu->GetDescription().c_str(), c.description) << c.id;
        EXPECT_TRUE(menu->GetButtons().empty());
    }
}

// The stats line and the training-opponent line name the tableau's player
// like the government line before them.
TEST(InPlayLeaders, GovernmentLinesNameTheTableausPlayer) {
    MenuWorld world;
    // The echoed P makes the player's name visible in the three texts, so that it can be compared
    // between them.
    MenuTest::UseEchoTexts(*world.game, {{"desc-inotherplay-tech-government", "P"},
                                         {"desc-inotherplay-tech-government-stats", "P"},
                                         {"desc-inotherplay-tech-government-AIA", "P"}});
    // The additional line about a training opponent depends on the seat's configuration. The
    // assertion after it makes sure that the seat counts as one before the menu is asked.
    Brask::Ptr<VURN::ConfigPlayer> training(new VURN::ConfigPlayer());
    training->isTrainingAI = true;
    world.players[1]->SetConfigPlayer(training);
    ASSERT_TRUE(world.players[1]->IsAIA());
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 1, "THEOCRACY").get(), 1);
    const std::string government = menu->GetDescription().c_str();
    // The description has the form first(X) second(X). The cut keeps the closing parenthesis and
    // drops the space. If there is no such place, npos + 1 wraps to 0 and `named` is empty, which
    // the next assertion catches before the name is cut out.
    const std::string named = government.substr(0, government.find(") ") + 1);
    ASSERT_EQ(named.rfind("desc-inotherplay-tech-government(", 0), 0u) << government;
    // `name` keeps both parentheses, as in (X). An unfilled name would be just the pair, two
    // characters long, so the size must be above 2.
    const std::string name = named.substr(named.find('('));
    ASSERT_GT(name.size(), 2u) << "the player's name is filled in";
    // The full text is put together again from the first line and its name, so a stats line that
    // names another player or nobody fails.
    EXPECT_EQ(government, named + " desc-inotherplay-tech-government-stats" + name);
    EXPECT_EQ(std::string(menu->GetAdditionalDescription().c_str()), "desc-inotherplay-tech-government-AIA" + name);
}

TEST(InPlayLeaders, VorneskShowsOnlyTheMedalTextWhileTheMedalExists) {
    MenuWorld world;
    // Both seats are tried because the medal's text is the same for the viewer's own card and for
    // another player's.
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        Brask::Ptr<VURN::CivilCard> vornesk = InPlay(world, seat, "VORNESK");
        // The medal is given the same card object that the menu is opened for, so the card is kept
        // in a variable and not made anew for each call.
        world.scene->SetVorneskMedal(Brask::Ptr<QOR::Area>(new QOR::Area()), Brask::Ptr<VURN::MyCard>(vornesk.get()));
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(vornesk.get(), seat);
        EXPECT_STREQ(menu->GetDescription().c_str(), "desc-vornesk");
        EXPECT_TRUE(menu->GetAdditionalDescription().isEmpty());
        // With the medal gone, the same card must fall back to a different description.
        world.scene->RemoveVorneskMedal();
        EXPECT_NE(world.MenuFor(vornesk.get(), seat)->GetDescription(), "desc-vornesk");
    }
}

TEST(InPlayLeaders, PoliticsLeadersSayWhenTheirAbilityCanBeUsed) {
    MenuWorld world;
    // `sP` puts the when text first and the player second, so the check on the used text can
    // expect the when text right behind the opening parenthesis.
    MenuTest::UseEchoTexts(*world.game, {{"desc-inotherplay-leader-nolvenne-used", "sP"},
                                         {"desc-inotherplay-leader-nolvenne", "sP"},
                                         {"desc-inyourplay-leader-demarion", "s"},
                                         {"desc-when-other-politics", "P"}});
    world.Image(1).leader = world.Civil("NOLVENNE");
    world.Image(1).nolvenneUsed = true;
    const std::string used = world.MenuFor(InPlay(world, 1, "NOLVENNE").get(), 1)->GetAdditionalDescription().c_str();
    EXPECT_EQ(used.rfind("desc-inotherplay-leader-nolvenne-used(desc-when-other-politics(", 0), 0u) << used;
    // Clearing the flag on the same world must switch the key from the used text to the plain one.
    world.Image(1).nolvenneUsed = false;
    EXPECT_EQ(KeyOf(world.MenuFor(InPlay(world, 1, "NOLVENNE").get(), 1)->GetAdditionalDescription()),
              "desc-inotherplay-leader-nolvenne");

    // Own card in the action phase: the politics text, no button.
    world.Image().leader = world.Civil("DEMARION_THE_GREAT");
    // The when text has no echo form of its own here, so it appears as a bare key between the
    // parentheses.
    Brask::Ptr<VURN::ActionMenu> later = world.MenuFor(InPlay(world, 0, "DEMARION_THE_GREAT").get(), 0);
    EXPECT_STREQ(later->GetAdditionalDescription().c_str(), "desc-inyourplay-leader-demarion(desc-when-your-politics)");
    EXPECT_TRUE(later->GetButtons().empty());
    // Only the phase changes between the two menus: the same leader had a text and no button
    // before and now has its button.
    PoliticsPhaseOf(world, 0);
    Brask::Ptr<VURN::ActionMenu> now = world.MenuFor(InPlay(world, 0, "DEMARION_THE_GREAT").get(), 0);
    // An assertion is used because the next line reads the first button.
    ASSERT_EQ(Keys(*now), std::vector<std::string>{"ab-leader-demarion"});
    EXPECT_STREQ(now->GetButtons()[0]->id.c_str(), "demarion");
}

TEST(InPlayLeaders, FarnwickOffersEveryColonyOfTheHandInHandOrder) {
    MenuWorld world;
    PoliticsPhaseOf(world, 0);
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("BALTHEMAR_FARNWICK");
    // With no colony in the hand the menu has no buttons and says why in its text.
    Brask::Ptr<VURN::ActionMenu> none = world.MenuFor(InPlay(world, 0, "BALTHEMAR_FARNWICK").get(), 0);
    EXPECT_TRUE(none->GetButtons().empty());
    EXPECT_STREQ(none->GetAdditionalDescription().c_str(), "desc-inyourplay-leader-farnwick-nothing");

    // RATS sits between the territories on purpose. It is not offered, yet it still counts as a
    // place, so the buttons must carry 0, 2 and 3 and not 0, 1 and 2.
    const char* hand[] = {"FERTILE_TERRITORY_1", "RATS", "WEALTHY_TERRITORY_2", "HISTORIC_TERRITORY_1"};
    for (const char* id : hand)
        image.militaryHand.push_back(VURN::MilInHand(world.loader->TouchCertainMilitary(Brask::String(id))));
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "BALTHEMAR_FARNWICK").get(), 0);
    std::vector<std::pair<std::string, int>> offered;
    for (const auto& b : menu->GetButtons()) {
        EXPECT_STREQ(b->id.c_str(), "farnwick");
        // The index matters as much as the card: it tells which place of the military hand the
        // button means.
        offered.emplace_back(b->military->GetIdentifier().c_str(), b->militaryHandIndex);
    }
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int>>{
                           {"FERTILE_TERRITORY_1", 0}, {"WEALTHY_TERRITORY_2", 2}, {"HISTORIC_TERRITORY_1", 3}}));
}

// A unit whose building costs 1 at a population cost of 1 is raised with
// Molvedari for a military action alone.
TEST(InPlayLeaders, MolvedariBuildsForOneFoodAndOneResourceLess) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("BRANNOC_MOLVEDARI");
    image.food = 0;
    image.resources = 0;
    MenuTest::Develop(world, 0, "WARRIORS", 1);
    MenuTest::Develop(world, 0, "SWORDSMEN", 0);
    // Both percentages are static members of VURN::Civil and so are shared with the other tests of
    // the process. They are held by named guards, which live until the end of this test, and must
    // be set before any price below is read.
    VURN::MenuParts::ScopedModelValue<int32_t> cheaper(VURN::Civil::_resCostPercentage, -50);
    VURN::MenuParts::ScopedModelValue<int32_t> cheaperFood(VURN::Civil::_foodCostPercentage, -50);
    VURN::Civil* warriors = world.Civil("WARRIORS");
    // The test needs a price of exactly 1, which the discount then brings to 0. If the rules data
    // changes, it stops here and not at a puzzling cost text.
    ASSERT_EQ(image.GetBuildingCost(warriors), 1);
    image.yellowBank = 0;
    // The bank is raised one worker at a time until raising the population costs 1. The bound of
    // 40 ends the search if no such size exists, and the assertion after it reports that.
    while (image.yellowBank < 40 && image.GetPopulationIncreasingCost() != 1)
        ++image.yellowBank;
    ASSERT_EQ(image.GetPopulationIncreasingCost(), 1);

    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "BRANNOC_MOLVEDARI").get(), 0);
    // WARRIORS has a worker and SWORDSMEN has none, yet both get a button: being developed is
    // enough.
    ASSERT_EQ(menu->GetButtons().size(), 2u) << "one per developed unit technology";
    const VURN::ActionButton& first = *menu->GetButtons()[0];
    EXPECT_STREQ(first.id.c_str(), "molvedari");
    EXPECT_EQ(first.card, warriors);
    // One less than 1 is 0 for both food and resources, and the two zero prices are still passed
    // to the cost text.
    EXPECT_STREQ(first.cost.c_str(),
                 VURN::MenuParts::JoinCost({VURN::GetMilitaryActionCostString(&image, 1),
                                            VURN::GetFoodCostString(&image, 0),
                                            VURN::GetResourceCostString(&image, 0, warriors)})
                     .c_str());
    // The seat owns no food and no resources, so the button can be enabled only because both
    // prices came down to 0.
    EXPECT_FALSE(first.IsDisabled()) << first.GetAllDisableReasons().c_str();
    EXPECT_EQ(menu->GetButtons()[1]->card, world.Civil("SWORDSMEN"));

    // An empty bank removes the buttons, and here the text gives the reason.
    image.yellowBank = 0;
    Brask::Ptr<VURN::ActionMenu> empty = world.MenuFor(InPlay(world, 0, "BRANNOC_MOLVEDARI").get(), 0);
    EXPECT_TRUE(empty->GetButtons().empty());
    EXPECT_STREQ(empty->GetAdditionalDescription().c_str(), "desc-inyourplay-leader-molvedari-no-yellow");
}

TEST(InPlayLeaders, HaldeckOffersItsTwoChoicesOncePerActionPhase) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("ORVEL_HALDECK");
    // Each call makes a new card and a new menu from the model as it is at that moment, so changes
    // to `image` show up in the next call.
    auto menu = [&] { return world.MenuFor(InPlay(world, 0, "ORVEL_HALDECK").get(), 0); };
    Brask::Ptr<VURN::ActionMenu> open = menu();
    ASSERT_EQ(open->GetButtons().size(), 2u);
    EXPECT_EQ(Keys(*open), (std::vector<std::string>{"ab-leader-haldeck-0", "ab-leader-haldeck-1"}));
    // `value` tells the two choices apart and matches the digit at the end of the key.
    EXPECT_EQ(open->GetButtons()[0]->value, 0);
    EXPECT_EQ(open->GetButtons()[1]->value, 1);

    // One use closes both choices, not just the one taken.
    image.haldeckUsed = 1;
    Brask::Ptr<VURN::ActionMenu> used = menu();
    EXPECT_TRUE(used->GetButtons().empty());
    EXPECT_STREQ(used->GetAdditionalDescription().c_str(), "desc-inyourplay-leader-haldeck-used");

    // The test leaves the reset to the model's own start of an action phase and does not clear the
    // counter itself.
    image.InitActionPhase();
    EXPECT_EQ(menu()->GetButtons().size(), 2u) << "again in the next action phase";
}

// Nolvenne gains from weaker seats that have a worker to give; resigned and
// equally strong seats are never listed.
TEST(EventButtons, NolvenneByWeakerSeatsWithTokensAndBySeatCount) {
    // `strength` and `yellow` start at seat 1, so each needs one entry less than `seats`. `listed`
    // is the number of seats that can give a worker. `named` counts weaker seats with an empty
    // bank that the text mentions apart from that list.
    struct Case {
        const char* name;
        int seats;
        std::vector<int> strength;  // seats 1.., seat 0 has 5
        std::vector<int> yellow;
        int resigned;               // a seat that resigned, or -1
        const char* key;
        int listed;
        bool enabled;
        size_t named;               // weaker seats without a worker, named after the list
    } cases[] = {
        {"two weaker with tokens", 4, {2, 3, 9}, {1, 2, 4}, -1, "ab-leader-nolvenne-gain", 2, true, 0},
        {"one weaker with tokens", 4, {2, 3, 5}, {1, 0, 4}, -1, "ab-leader-nolvenne-nogain", 1, true, 1},
        {"none with tokens", 4, {2, 5, 9}, {0, 3, 3}, -1, "ab-leader-nolvenne-none-empty", 0, false, 0},
        {"nobody weaker", 4, {5, 5, 9}, {3, 3, 3}, -1, "ab-leader-nolvenne-none", 0, false, 0},
        {"resigned weaker seat", 4, {2, 3, 9}, {1, 2, 4}, 2, "ab-leader-nolvenne-nogain", 1, true, 0},
        {"three seats, one weaker", 3, {2, 9}, {1, 1}, -1, "ab-leader-nolvenne-gain", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld world(nullptr, c.seats);
        // The gain text is set by hand because its argument is a list of players, printed with
        // semicolons between them. The nogain text gets a fixed x, so it shows no names that could
        // be counted.
        Brask::Ptr<QOR::StringManager> texts = world.game->GetStringManager("gameStrings");
        texts->SetText("ab-leader-nolvenne-gain", "ab-leader-nolvenne-gain([vecP(;|;)])");
        texts->SetText("ab-leader-nolvenne-nogain", "ab-leader-nolvenne-nogain(x)");
        MenuTest::UseEchoTexts(*world.game, {{"ab-leader-nolvenne-empty", "P"}});
        world.Image().strengthRating = 5;
        // Seat 0 has strength 5. In the second case seat 1 is weaker and has a worker, seat 2 is
        // weaker with an empty bank, and seat 3 is equally strong, so one seat is listed and one
        // is named. One listed seat means nogain among four players but gain among three, as the
        // last case shows.
        for (int seat = 1; seat < c.seats; ++seat) {
            world.Image(seat).strengthRating = c.strength[size_t(seat - 1)];
            world.Image(seat).yellowBank = c.yellow[size_t(seat - 1)];
        }
        // Seat 2 would count with strength 3 and two workers. Once resigned it is neither listed
        // nor named, which leaves one seat and changes the key to nogain.
        if (c.resigned >= 0)
            world.players[size_t(c.resigned)]->resigned = true;
        // The button is prepared directly on a bare menu, so neither a card in play nor the
        // politics phase is needed.
        VURN::ActionMenu menu;
        menu.PrepareActionButtonNolvenne(world.players[0].get());
        // There is one button in each case, also when nobody can give a worker; then it is shown
        // disabled.
        ASSERT_EQ(menu.GetButtons().size(), 1u);
        const VURN::ActionButton& button = *menu.GetButtons()[0];
        const std::string text = button.text.c_str();
        EXPECT_STREQ(button.id.c_str(), "nolvenne");
        EXPECT_EQ(KeyOf(button.text), c.key) << text;
        // Names can be counted only where the gain text prints them.
        if (c.listed > 1 || std::string(c.key) == "ab-leader-nolvenne-gain") {
            // The cut at the first closing parenthesis keeps the text after the list out of the
            // count. Two players have one semicolon between them, so the count is one more than
            // the semicolons.
            const std::string list = text.substr(0, text.find(')'));
            EXPECT_EQ(1 + std::count(list.begin(), list.end(), ';'), c.listed) << text;
        }
        EXPECT_EQ(button.IsDisabled(), !c.enabled);
        EXPECT_TRUE(button.GetAllDisableReasons().isEmpty()) << "a tap shows no hint";
        // Each weaker seat without a worker adds its own copy of this text. The search goes on one
        // character behind the last hit, so it moves forward and ends.
        size_t named = 0;
        for (size_t at = text.find("ab-leader-nolvenne-empty("); at != std::string::npos;
             at = text.find("ab-leader-nolvenne-empty(", at + 1))
            ++named;
        EXPECT_EQ(named, c.named);
        // The menu keeps its buttons between calls. Without clearing it, the first button would
        // still be there and hide whether the spent ability adds one.
        menu.ClearDescAndButtons();
        world.Image().nolvenneUsed = true;
        menu.PrepareActionButtonNolvenne(world.players[0].get());
        EXPECT_TRUE(menu.GetButtons().empty()) << "the ability is spent";
    }
}

// ECONOMIC_PROGRESS gives 2 by itself, 2 x 2 = 4 with the multiplier and 2 + 1 = 3 with
// KALVIRANDUS. A territory gives 1 and, with BALTHEMAR_FARNWICK as leader, a second button.
TEST(EventButtons, EventRewardCountsTheMultiplierAndKalvirandus) {
    struct Case {
        const char* flags;
        const char* leader;
        const char* card;
        // Each entry is the button's id, a colon and its text.
        std::vector<std::string> buttons;
    } cases[] = {
        {"{eventRewardMultiplier: 2}", nullptr, "ECONOMIC_PROGRESS", {"event:ab-politics-event(4)"}},
        {nullptr, nullptr, "ECONOMIC_PROGRESS", {"event:ab-politics-event(2)"}},
        {nullptr, "KALVIRANDUS", "ECONOMIC_PROGRESS", {"event:ab-politics-event(3)"}},
        {nullptr, "BALTHEMAR_FARNWICK", "FERTILE_TERRITORY_1",
         {"event:ab-politics-territory(1)", "farnwick:ab-politics-farnwick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        MenuWorld world(c.flags);
        MenuTest::UseEchoTexts(*world.game, {{"ab-politics-event", "n"}, {"ab-politics-territory", "n"}});
        if (c.leader)
            world.Image().leader = world.Civil(c.leader);
        VURN::Military* card = world.loader->TouchCertainMilitary(Brask::String(c.card));
        ASSERT_NE(card, nullptr);
        VURN::ActionMenu menu;
        // The buttons take their hand index from `cardIndex`. A value of 3, with nothing put into
        // the hand, shows that it is passed on and not looked up.
        menu.cardIndex = 3;
        menu.PrepareEventPlayingActionButton(card, world.players[0].get(), &world.Image());
        std::vector<std::string> buttons;
        for (const auto& b : menu.GetButtons()) {
            // The farnwick text is cut to its key, while the event text stays whole because its
            // number is what the test is about.
            buttons.push_back(std::string(b->id.c_str()) + ":" + (b->id == "farnwick" ? KeyOf(b->text) : b->text.c_str()));
            EXPECT_EQ(b->military, card);
            EXPECT_EQ(b->militaryHandIndex, 3);
        }
        EXPECT_EQ(buttons, c.buttons);
    }
}

// Savette foresees the top current event; with none left the text says so
// instead of naming a card that is not there.
TEST(EventButtons, SavetteWithNoCurrentEventSaysThereIsNone) {
    MenuWorld world;
    world.Image().leader = world.Civil("SAVETTE_OF_VELLOR");
    VURN::ActionMenu menu;
    // RATS is the event about to be played, not the one foreseen. No current event was set up in
    // this world, so there is none to name.
    menu.PrepareEventPlayingActionButton(world.loader->TouchCertainMilitary(Brask::String("RATS")),
                                         world.players[0].get(), &world.Image());
    EXPECT_EQ(KeyOf(menu.GetAdditionalDescription()), "desc-hand-event-savette-none");
}

TEST(EventButtons, VitramondNumbersComeFromTheLeaderOrDefaultToFive) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"ab-leader-vitramond", "nn"}});
    // One menu collects the buttons of three calls. Without the leader the numbers are 5 and 5,
    // with him they are 8 and 2, and the third call, with the ability used, adds nothing. Hence
    // two texts are expected.
    VURN::ActionMenu menu;
    menu.PrepareActionButtonVitramond(&world.Image());
    world.Image().leader = world.Civil("VITRAMOND");
    menu.PrepareActionButtonVitramond(&world.Image());
    world.Image().vitramondUsed = true;
    menu.PrepareActionButtonVitramond(&world.Image());
    std::vector<std::string> texts;
    for (const auto& b : menu.GetButtons())
        texts.emplace_back(b->text.c_str());
    EXPECT_EQ(texts, (std::vector<std::string>{"ab-leader-vitramond(5|5)", "ab-leader-vitramond(8|2)"}));
}

// Names of cards reach rich text escaped.
TEST(EventButtons, CardNamesAreEscapedBeforeTheyEnterRichText) {
    MenuWorld world;
    // The leader's button exists in the politics phase, so the phase has to be set before the menu
    // is opened.
    PoliticsPhaseOf(world, 0);
    MenuTest::UseEchoTexts(*world.game, {{"ab-leader-farnwick", "s"}});
    Brask::Ptr<QOR::StringManager> names = world.game->GetStringManager("milNames");
    ASSERT_TRUE(names);
    // The new name holds a tag and an ampersand, characters with a meaning in rich text. The
    // echoed `s` carries the name into the button's text.
    names->SetText("FERTILE_TERRITORY_1", "Fields <b>& Co</b>");
    world.Image().leader = world.Civil("BALTHEMAR_FARNWICK");
    world.Image().militaryHand.push_back(
        VURN::MilInHand(world.loader->TouchCertainMilitary(Brask::String("FERTILE_TERRITORY_1"))));
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, "BALTHEMAR_FARNWICK").get(), 0);
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    const std::string text = menu->GetButtons()[0]->text.c_str();
    // Each special character must be escaped exactly once: `&` becomes `&amp;`, and the ampersand
    // of `&lt;` must not be escaped again.
    EXPECT_NE(text.find("Fields &lt;b&gt;&amp; Co&lt;/b&gt;"), std::string::npos) << text;
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
}

TEST(InPlayLeaders, MenusLeaveTheSeatsModelUnchanged) {
    MenuWorld world(nullptr, 3);
    VURN::PlayerImage& image = world.Image();
    // The setup gives the leaders something to offer: a worker in the bank and a developed unit
    // for BRANNOC_MOLVEDARI, and a territory in the hand for BALTHEMAR_FARNWICK.
    image.yellowBank = 3;
    MenuTest::Develop(world, 0, "SWORDSMEN", 1);
    image.militaryHand.push_back(VURN::MilInHand(world.loader->TouchCertainMilitary(Brask::String("FERTILE_TERRITORY_1"))));
    for (const char* leader : {"BRANNOC_MOLVEDARI", "ORVEL_HALDECK", "NOLVENNE", "VITRAMOND", "BALTHEMAR_FARNWICK"}) {
        // Each leader is tried in both phases because a menu takes different paths in them, with a
        // button in one and only a text in the other.
        for (bool politics : {false, true}) {
            SCOPED_TRACE(std::string(leader) + (politics ? " politics" : " actions"));
            if (politics)
                PoliticsPhaseOf(world, 0);
            else
                world.ActionPhaseOf(0, 2);
            image.leader = world.Civil(leader);
            // Setting the phase and the leader may write to the model, so the snapshot comes after
            // both.
            const std::vector<unsigned char> before = MenuTest::ModelBytes(image);
            Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InPlay(world, 0, leader).get(), 0);
            // A description shows that a menu was really made, so equal bytes mean something.
            // Buttons are not required, since some leaders have none in one of the phases.
            EXPECT_FALSE(menu->GetDescription().isEmpty());
            EXPECT_TRUE(MenuTest::ModelBytes(image) == before);
        }
    }
}

} // namespace
