// The decision menu for developing a technology from the hand: which ways
// (breakthrough cards, revolution, the leaders USKAVEL and DALMO_WENNICK)
// are offered in which order, and the checks of the leader's way.
#include "DecisionWorld.h"
#include "VURNActionMenuDecisions.h"

#include <functional>

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::Str;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The letters give the number and kind of arguments in order, n for a number and s for a string:
// "nnss" comes out as "key(effect|4|card|leader)". A key not listed, such as ab-decision-cancel,
// shows up bare, without parentheses.
void EchoTechnologyTexts(DecisionWorld& world) {
    MenuTest::UseEchoTexts(*world.game, {{"desc-decision-what-develop", "s"},
                                         {"desc-decision-what-develop-government", "s"},
                                         {"desc-decision-what-develop-government-peaceful", "s"},
                                         {"desc-decision-what-develop-government-revolution", "s"},
                                         {"ab-decision-government-peaceful", ""},
                                         {"ab-decision-government-revolution", ""},
                                         {"ab-decision-government-peaceful-wennick", "sn"},
                                         {"ab-decision-government-revolution-wennick", "sn"},
                                         {"ab-decision-action-breakthrough-use", "ns"},
                                         {"ab-decision-action-breakthrough-ignore", ""},
                                         {"ab-decision-action-breakthrough-ignore-usk", ""},
                                         {"ab-decision-action-breakthrough-use-usk", "ss"},
                                         {"ab-decision-action-breakthrough-peaceful-use", "ns"},
                                         {"ab-decision-action-breakthrough-peaceful-ignore", ""},
                                         {"ab-decision-action-breakthrough-revolution-use", "ns"},
                                         {"ab-decision-action-breakthrough-revolution-ignore", ""},
                                         {"ab-decision-action-breakthrough-use-wennick", "nnss"},
                                         {"ab-decision-action-breakthrough-ignore-wennick", "sn"},
                                         {"ab-develop-uskavel", "s"},
                                         {"ab-develop-wennick", "sn"}});
}

// The ids with the keys of their texts (the text up to its arguments).
Rows IdsAndKeys(const VURN::ActionMenu& menu) {
    Rows out;
    // A text without a parenthesis is kept whole, because find then returns npos and substr takes
    // everything. That is how the cancel row keeps its key, while "ab-develop-wennick(...)" is cut
    // to "ab-develop-wennick".
    for (const auto& [id, text] : MenuTest::Buttons(menu))
        out.emplace_back(id, text.substr(0, text.find('(')));
    return out;
}

// One entry per button in menu order: the hand position of the breakthrough card the button would
// use, or -1 where it uses none. This tells apart buttons that share both id and key.
std::vector<int> TechnologyHandIndices(const VURN::ActionMenu& menu) {
    std::vector<int> out;
    for (const auto& button : menu.GetButtons())
        out.push_back(button->actionHandIndex);
    return out;
}

// Seat 0 in its action phase with four unspent civil actions and plenty to pay with.
void Wealthy(DecisionWorld& world) {
    // The image is held by reference, so these values land in the world itself. A test that wants
    // a poorer player has to change them after this call.
    VURN::PlayerImage& image = world.Image();
    image.civilActions = 4;
    image.civilActionsSpent = 0;
    image.sciencePoints = 30;
    image.resources = 20;
}

// Each case sets up a hand, a leader and the spent actions, then compares the whole menu in order.
// With two breakthroughs in hand, the one of the higher age is offered first, which in these hands
// is also the later one: indices 1, 0, then -1 for going without. USKAVEL's button follows the
// plain one for each card in turn, whereas DALMO_WENNICK's buttons come together after all the
// plain ones. Cancel closes each menu.
TEST(TechnologyDecision, WaysOfferedByCardsInHandTheGovernmentAndTheLeader) {
    struct Case {
        const char* name;
        const char* card;
        const char* leader;
        // The cards are added in this order, so their places here are the indices expected in
        // handIndices.
        std::vector<const char*> hand;
        int spent; // civil actions already spent this turn
        // Null means that no menu is expected at all because there is nothing to choose; buttons
        // and handIndices are then not looked at.
        const char* description;
        Rows buttons;
        // Runs parallel to buttons, with cancel counted as -1.
        std::vector<int> handIndices;
    } cases[] = {
        {"an ordinary technology, nothing to choose", "IRRIGATION", nullptr, {}, 0, nullptr, {}, {}},
        {"a government payable peacefully only, no breakthrough, no WENNICK", "MONARCHY", nullptr, {}, 1, nullptr,
         {}, {}},
        {"a government both ways", "MONARCHY", nullptr, {}, 0, "desc-decision-what-develop-government",
         {{"develop", "ab-decision-government-peaceful"},
          {"revolution", "ab-decision-government-revolution"},
          {"cancel", "ab-decision-cancel"}},
         {-1, -1, -1}},
        {"a government peacefully, breakthroughs of ages A and II", "MONARCHY", nullptr,
         {"BREAKTHROUGH", "BREAKTHROUGH_2"}, 1, "desc-decision-what-develop-government-peaceful",
         {{"develop", "ab-decision-action-breakthrough-peaceful-use"},
          {"develop", "ab-decision-action-breakthrough-peaceful-use"},
          {"develop", "ab-decision-action-breakthrough-peaceful-ignore"},
          {"cancel", "ab-decision-cancel"}},
         {1, 0, -1, -1}},
        {"a government both ways with a breakthrough", "MONARCHY", nullptr, {"BREAKTHROUGH_1"}, 0,
         "desc-decision-what-develop-government",
         {{"develop", "ab-decision-action-breakthrough-peaceful-use"},
          {"develop", "ab-decision-action-breakthrough-peaceful-ignore"},
          {"revolution", "ab-decision-action-breakthrough-revolution-use"},
          {"revolution", "ab-decision-action-breakthrough-revolution-ignore"},
          {"cancel", "ab-decision-cancel"}},
         {0, -1, 0, -1, -1}},
        {"a government both ways with DALMO_WENNICK", "MONARCHY", "DALMO_WENNICK", {}, 0,
         "desc-decision-what-develop-government",
         {{"develop", "ab-decision-government-peaceful"},
          {"revolution", "ab-decision-government-revolution"},
          {"develop-wennick", "ab-decision-government-peaceful-wennick"},
          {"revolution-wennick", "ab-decision-government-revolution-wennick"},
          {"cancel", "ab-decision-cancel"}},
         {-1, -1, -1, -1, -1}},
        {"a lab with USKAVEL, no breakthrough", "PHILOSOPHY", "USKAVEL", {}, 0, "desc-decision-what-develop",
         {{"develop", "ab-decision-action-breakthrough-ignore"},
          {"develop_uskavel", "ab-develop-uskavel"},
          {"cancel", "ab-decision-cancel"}},
         {-1, -1, -1}},
        {"a lab with USKAVEL and breakthroughs of ages III and I", "PHILOSOPHY", "USKAVEL",
         {"BREAKTHROUGH_1", "BREAKTHROUGH_3"}, 0, "desc-decision-what-develop",
         {{"develop", "ab-decision-action-breakthrough-use"},
          {"develop_uskavel", "ab-decision-action-breakthrough-use-usk"},
          {"develop", "ab-decision-action-breakthrough-use"},
          {"develop_uskavel", "ab-decision-action-breakthrough-use-usk"},
          {"develop", "ab-decision-action-breakthrough-ignore-usk"},
          {"develop_uskavel", "ab-develop-uskavel"},
          {"cancel", "ab-decision-cancel"}},
         {1, 1, 0, 0, -1, -1, -1}},
        {"an ordinary technology with DALMO_WENNICK", "IRRIGATION", "DALMO_WENNICK", {}, 0,
         "desc-decision-what-develop",
         {{"develop", "ab-decision-action-breakthrough-ignore"},
          {"develop-wennick", "ab-develop-wennick"},
          {"cancel", "ab-decision-cancel"}},
         {-1, -1, -1}},
        {"an ordinary technology with DALMO_WENNICK and a breakthrough", "IRRIGATION", "DALMO_WENNICK",
         {"BREAKTHROUGH_2"}, 0, "desc-decision-what-develop",
         {{"develop", "ab-decision-action-breakthrough-use"},
          {"develop", "ab-decision-action-breakthrough-ignore"},
          {"develop-wennick", "ab-decision-action-breakthrough-use-wennick"},
          {"develop-wennick", "ab-decision-action-breakthrough-ignore-wennick"},
          {"cancel", "ab-decision-cancel"}},
         {0, -1, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        EchoTechnologyTexts(world);
        Wealthy(world);
        // The case's own values go in after Wealthy, which would otherwise reset them.
        VURN::PlayerImage& image = world.Image();
        image.leader = c.leader ? world.Civil(c.leader) : nullptr;
        image.civilActionsSpent = c.spent;
        // Spent and remaining actions move together. With one spent, 4 becomes 3, and MONARCHY
        // then loses its revolution buttons while the peaceful way remains.
        image.civilActions -= c.spent;
        for (const char* card : c.hand)
            world.InHand(0, card);
        // Taken once the arrangement is complete, so that any difference afterwards comes from
        // preparing the menu. Asking for a menu must leave the player's image untouched, and the
        // comparison stands before the early continue so that it also covers the cases without a
        // menu.
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForTechnology(world.players[0].get(), world.Civil(c.card));
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        if (!c.description) {
            EXPECT_FALSE(menu);
            continue;
        }
        // A missing menu ends the whole test here, since everything below dereferences it.
        ASSERT_TRUE(menu);
        EXPECT_EQ(Str(menu->GetDescription()),
                  std::string(c.description) + "(" + Str(world.Civil(c.card)->GetMsgName()) + ")");
        // Vectors compare element by element, so a changed order of buttons fails just as a
        // missing one does.
        EXPECT_EQ(IdsAndKeys(*menu), c.buttons);
        EXPECT_EQ(TechnologyHandIndices(*menu), c.handIndices);
        for (const auto& button : menu->GetButtons()) {
            // The buttons that lead to developing the technology must carry that technology, not
            // the breakthrough card they use. Nothing is claimed about the card of cancel or of
            // develop_uskavel.
            if (button->id != "cancel" && button->id != "develop_uskavel") {
                EXPECT_EQ(button->card, world.Civil(c.card)) << button->id.c_str();
            }
        }
    }
}

// A breakthrough button names the card and what it gives back; the
// leader's texts name him and the four resources of his way.
TEST(TechnologyDecision, TextsCarryTheCardsEffectAndTheLeadersResources) {
    DecisionWorld world;
    EchoTechnologyTexts(world);
    Wealthy(world);
    world.Image().leader = world.Civil("DALMO_WENNICK");
    world.InHand(0, "BREAKTHROUGH_2");
    VURN::Civil* breakthrough = world.Civil("BREAKTHROUGH_2");
    // The effect is asked of the image instead of being written as a number, and only after the
    // leader is set, so the expected value is computed for the same player state the menu sees.
    const std::string effect = std::to_string(world.Image().GetActionCardEffect(breakthrough));
    const std::string card = Str(breakthrough->GetMsgName());
    const std::string leader = Str(world.Civil("DALMO_WENNICK")->GetMsgName());
    Brask::Ptr<VURN::ActionMenu> menu =
        VURN::ActionMenu::TryToPrepareDecisionMenuForTechnology(world.players[0].get(), world.Civil("IRRIGATION"));
    ASSERT_TRUE(menu);
    // Here the full texts are compared, not just the keys. With the leader's way the numbers come
    // first, "(effect|4|card|leader)", but without a breakthrough the name precedes the number,
    // "(leader|4)". A swapped pair of arguments would show only in this test.
    EXPECT_EQ(MenuTest::Buttons(*menu),
              (Rows{{"develop", "ab-decision-action-breakthrough-use(" + effect + "|" + card + ")"},
                    {"develop", "ab-decision-action-breakthrough-ignore()"},
                    {"develop-wennick",
                     "ab-decision-action-breakthrough-use-wennick(" + effect + "|4|" + card + "|" + leader + ")"},
                    {"develop-wennick", "ab-decision-action-breakthrough-ignore-wennick(" + leader + "|4)"},
                    {"cancel", "ab-decision-cancel"}}));
}

// The leader's way is checked for its one resource only: the actions and
// the science were found payable before the menu is asked for.
TEST(TechnologyDecision, LeadersWayIsCheckedForItsOneResourceOnly) {
    struct Case {
        const char* name;
        const char* card;
        // Takes away one thing from an otherwise wealthy player, so that a reason found can only
        // stem from that.
        std::function<void(VURN::PlayerImage&)> arrange;
        // Expected keys for develop-wennick; the next list is for revolution-wennick. For
        // IRRIGATION, which is no government, the second list stays empty and has no button to be
        // compared with.
        std::vector<std::string> peacefulReasons;
        std::vector<std::string> revolutionReasons;
    } cases[] = {
        {"everything payable", "MONARCHY", [](VURN::PlayerImage&) {}, {}, {}},
        {"no science", "IRRIGATION", [](VURN::PlayerImage& i) { i.sciencePoints = 0; }, {}, {}},
        {"no civil action", "IRRIGATION", [](VURN::PlayerImage& i) { i.civilActions = 0; }, {}, {}},
        {"no resource", "IRRIGATION", [](VURN::PlayerImage& i) { i.resources = 0; }, {"abdr-resources"}, {}},
        {"a government without a resource", "MONARCHY", [](VURN::PlayerImage& i) { i.resources = 0; },
         {"abdr-resources"}, {"abdr-resources"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        // The science text is echoed although no case expects it: were science checked as well,
        // its key would turn up among the reasons and fail the comparison. The button texts
        // themselves do not matter here.
        MenuTest::UseEchoTexts(*world.game, {{"abdr-science", "n"}, {"abdr-resources", "n"}});
        Wealthy(world);
        world.Image().leader = world.Civil("DALMO_WENNICK");
        world.InHand(0, "BREAKTHROUGH");
        // Has to come after Wealthy, which would fill up again whatever was taken away.
        c.arrange(world.Image());
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForTechnology(world.players[0].get(), world.Civil(c.card));
        ASSERT_TRUE(menu);
        int wennickButtons = 0;
        for (const auto& button : menu->GetButtons()) {
            // The plain ways and cancel are skipped; their disable reasons are not the subject
            // here.
            const bool wennick = button->id == "develop-wennick" || button->id == "revolution-wennick";
            if (!wennick)
                continue;
            ++wennickButtons;
            std::vector<std::string> reasons;
            // Each reason is cut to its key, so the amounts in parentheses play no part.
            for (const Brask::String& reason : button->GetDisableReasons())
                reasons.push_back(Str(reason).substr(0, Str(reason).find('(')));
            EXPECT_EQ(reasons, button->id == "develop-wennick" ? c.peacefulReasons : c.revolutionReasons)
                << button->id.c_str();
            // Ties the two together: a button is disabled exactly when it can give a reason.
            EXPECT_EQ(button->IsDisabled(), !reasons.empty());
        }
        // Keeps the loop from passing without having checked anything. IRRIGATION with one
        // breakthrough in hand already yields two such buttons, one using the card and one
        // ignoring it.
        EXPECT_GE(wennickButtons, 2);
    }
}

// A government that can be taken neither way gets the fixed line and only
// the cancel button, with or without the leader DALMO_WENNICK.
TEST(TechnologyDecision, GovernmentTakenNeitherWayOffersOnlyCancel) {
    // An entry without characters stands for no leader; the test on its first character below then
    // assigns null instead of looking up a card.
    for (const char* leader : {"", "DALMO_WENNICK"}) {
        SCOPED_TRACE(leader);
        DecisionWorld world;
        Wealthy(world);
        // Lowers science alone from 30 to 1. Actions and resources stay plentiful, so science is
        // what rules out both ways.
        world.Image().sciencePoints = 1;
        world.Image().leader = *leader ? world.Civil(leader) : nullptr;
        // The breakthrough is in hand on purpose: it must not bring back a button for a way that
        // cannot be taken.
        world.InHand(0, "BREAKTHROUGH");
        VURN::Civil* monarchy = world.Civil("MONARCHY");
        // Confirms the premise before the menu is asked for. The two calls differ only in their
        // second flag and cover the two ways of taking the government; if either were possible,
        // the expectations below would be meaningless and the test stops.
        ASSERT_FALSE(world.Image().CanPlayTech(monarchy, false, false, false));
        ASSERT_FALSE(world.Image().CanPlayTech(monarchy, true, false, false));
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForTechnology(world.players[0].get(), monarchy);
        // A menu must exist here, unlike in the cases with nothing to choose, where null is
        // returned.
        ASSERT_TRUE(menu);
        // This line is a fixed string and not a text looked up by key, which is why the test sets
        // up no echo texts and compares the characters directly.
        EXPECT_STREQ(menu->GetDescription().c_str(), "Some error - no way how to play this government now!");
        EXPECT_EQ(MenuTest::Buttons(*menu), (Rows{{"cancel", "ab-decision-cancel"}}));
    }
}

} // namespace
