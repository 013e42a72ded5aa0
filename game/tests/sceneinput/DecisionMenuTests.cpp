// The decision menus of the way out of a game and of the leader "ULMARID":
// descriptions by the number of players and resignations, the resign
// button's reasons by phase and age, the wide layout on short screens and
// the leader's choices by rules version.
#include "InputWorld.h"

#include "BraskConfig.h"
#include "VURNActionMenu.h"
#include "VURNCivil.h"
#include "VURNPlayerImage.h"

#include <memory>
#include <string>

using Brask::Ptr;
using SceneInputTest::InputWorld;

namespace {

// Prepares the decision menus directly, without showing or tapping them, and reads their
// descriptions, buttons and disable reasons. A menu takes its content from the game as it stands
// when it is prepared, so the tests set seats, resignations, phase, age, screen size or actions
// first and prepare the menu last. Texts are compared by their keys, and buttons through Ids,
// which turns them into a list of plain strings. Table-driven tests take a new world for each row,
// so no resignation or phase carries over to the next.
std::unique_ptr<InputWorld> WorldOf(int seats, int version = 300) {
    auto world = std::make_unique<InputWorld>([version](VURN::SessionConfig& c) { c.version = version; });
    // The world starts with players 0 and 1, so only further seats are added: four seats add ids 2
    // and 3, two seats add none.
    for (int i = 2; i < seats; ++i)
        world->AddSeat(i);
    return world;
}

// A substring search, because the resign description joins several keys into one text.
bool Contains(const Brask::String& text, const char* key) { return std::string(text.c_str()).find(key) != std::string::npos; }

// The value is joined to the id because buttons can share an id: the two choices of the leader's
// menu differ only as "ulmarid:1" and "ulmarid:2". The menu's order is kept, so a comparison
// checks that too.
std::vector<std::string> Ids(const VURN::ActionMenu& menu) {
    std::vector<std::string> ids;
    for (const auto& button : menu.GetButtons())
        ids.push_back(std::string(button->id.c_str()) + ":" + std::to_string(button->value));
    return ids;
}

TEST(ExitMenus, ResigningExplainsByPlayersAndResignations) {
    struct Case {
        int seats;
        int resigned;
        const char* body;
        const char* end;
    };
    // The body follows the players still in the game, the ending also those already out. Three
    // seats with one resigned leave two players, hence the two-player body, but the ending is
    // "last" and not that of a game begun by two.
    for (const Case& c : {Case{2, 0, "desc-resign-2er", "desc-resign-end-2er"},
                          Case{3, 1, "desc-resign-2er", "desc-resign-end-last"},
                          Case{4, 0, "desc-resign-multiple", "desc-resign-end-first"},
                          Case{4, 1, "desc-resign-multiple", "desc-resign-end-second"}}) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, " + std::to_string(c.resigned) + " resigned");
        auto world = WorldOf(c.seats);
        // Resignations come from the last seat downwards: with four seats and one resigned it is
        // players[3]. Player 0, for whom the menu is made, stays in.
        for (int i = 0; i < c.resigned; ++i)
            world->session->ResignPlayer(world->players[(size_t)c.seats - 1 - i].get());
        Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::PrepareDecisionMenuForResigning(world->players[0].get());
        EXPECT_TRUE(Contains(menu->GetDescription(), "desc-resign-intro"));
        EXPECT_TRUE(Contains(menu->GetDescription(), c.body)) << menu->GetDescription().c_str();
        EXPECT_STREQ(c.end, menu->GetAdditionalDescription().c_str());
        EXPECT_EQ((std::vector<std::string>{"do_resign:0", "forfeit_details:0"}), Ids(*menu));
    }
}

TEST(ExitMenus, ResignIsPossibleOnlyInTheOwnPoliticsBeforeTheEnd) {
    struct Case {
        bool onTurn;
        int phase;
        int age;
        const char* reason; // null: enabled
    };
    // The first row meets all conditions and each later row breaks one. A wrong phase and a wrong
    // turn share the same reason; age 4 has its own.
    for (const Case& c : {Case{true, PauseTest::kPoliticsPhase, 2, nullptr},
                          Case{true, PauseTest::kActionsPhase, 2, "abdr-resign-politics"},
                          Case{false, PauseTest::kPoliticsPhase, 2, "abdr-resign-politics"},
                          Case{true, PauseTest::kPoliticsPhase, 4, "abdr-resign-ageIV"}}) {
        SCOPED_TRACE(std::to_string(c.onTurn) + "/" + std::to_string(c.phase) + "/" + std::to_string(c.age));
        auto world = WorldOf(2);
        world->SetPhase(c.phase);
        world->session->SetTurnPlayer(world->players[c.onTurn ? 0 : 1].get());
        world->session->SetCurrentAge(c.age);
        Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::PrepareDecisionMenuForResigning(world->players[0].get());
        // The resign button comes first in this menu, as the test above checks, so front() is the
        // one whose reasons matter.
        const auto& reasons = menu->GetButtons().front()->GetDisableReasons();
        if (!c.reason) {
            EXPECT_TRUE(reasons.empty());
            continue;
        }
        // A fatal check, since front() on an empty list would be undefined.
        ASSERT_EQ(1u, reasons.size()) << "one reason alone";
        EXPECT_STREQ(c.reason, reasons.front().c_str());
    }
}

TEST(ExitMenus, ForfeitingAndAbandoningOfferTheirStepsAndTheWayBack) {
    auto world = WorldOf(2);
    Ptr<VURN::ActionMenu> forfeit = VURN::ActionMenu::PrepareDecisionMenuForForfeiting(world->players[0].get());
    EXPECT_STREQ("desc-forfeit", forfeit->GetDescription().c_str());
    EXPECT_EQ((std::vector<std::string>{"resign_details:0", "abandon_details:0", "cancel:0"}), Ids(*forfeit));

    // This menu is prepared without a player, so its texts can depend only on the game itself, as
    // the change after the resignation below shows.
    Ptr<VURN::ActionMenu> abandon = VURN::ActionMenu::PrepareDecisionMenuForAbandoning(nullptr);
    EXPECT_EQ("desc-abandon-0<br /><br />desc-abandon-1<br /><br />desc-abandon-2",
              std::string(abandon->GetDescription().c_str()));
    EXPECT_EQ((std::vector<std::string>{"do_abandon:0", "forfeit_details:0"}), Ids(*abandon));

    world->session->ResignPlayer(world->players[1].get());
    // The description is fixed when the menu is prepared, so a new menu is needed to see the
    // resignation.
    abandon = VURN::ActionMenu::PrepareDecisionMenuForAbandoning(nullptr);
    EXPECT_EQ("desc-abandon-last-0<br /><br />desc-abandon-last-1-resigned", std::string(abandon->GetDescription().c_str()))
        << "the last human player";
}

TEST(ExitMenus, ShortScreensUseTheWideLayout) {
    // The two heights lie on either side of the limit: 1367 is still wide, 1368 no longer.
    for (const auto& [height, wide] : {std::pair{1367, true}, std::pair{1368, false}}) {
        auto world = WorldOf(2);
        world->UseSurface(2048, height);
        EXPECT_EQ(wide, VURN::ActionMenu::PrepareDecisionMenuForResigning(world->players[0].get())->wide) << height;
        EXPECT_EQ(wide, VURN::ActionMenu::PrepareDecisionMenuForAbandoning(nullptr)->wide) << height;
    }
}

TEST(UlmaridMenu, ChoicesFollowTheRulesVersionAndTheActionsLeft) {
    struct Case {
        int version;
        int civilLeft;
        std::vector<std::string> ids;
        const char* second;
    };
    // Under version 250 the two choices need civil actions left; with none, a single button of
    // value 0 stands in their place. Version 266 offers both choices even with none left.
    const Case cases[] = {
        {250, 0, {"ulmarid:0", "cancel:0"}, "ab-decision-ulmarid-cancel"},
        {250, 2, {"ulmarid:1", "ulmarid:2", "cancel:0"}, "ab-decision-ulmarid-sci-cult"},
        {266, 0, {"ulmarid:1", "ulmarid:2", "cancel:0"}, "ab-decision-ulmarid-civil-action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + "/" + std::to_string(c.civilLeft));
        auto world = WorldOf(2, c.version);
        VURN::PlayerImage& image = *world->players[0]->GetPlayerImage();
        image.civilActions = c.civilLeft;
        Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::PrepareDecisionMenuForUlmarid(world->players[0].get());
        EXPECT_STREQ("desc-decision-ulmarid", menu->GetDescription().c_str());
        EXPECT_EQ(c.ids, Ids(*menu));
        // The second button is "cancel" in the first row, where only two buttons exist, and choice
        // 2 in the others. The text of choice 2 differs between the versions although its id and
        // value are the same.
        EXPECT_STREQ(c.second, menu->GetButtons()[1]->text.c_str());
    }
}

} // namespace
