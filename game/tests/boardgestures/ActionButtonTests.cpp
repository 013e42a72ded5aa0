// The action buttons every state knows, tapped through the gesture engine:
// the resign and abandon menus' buttons, the cancel of a decision menu, a
// disabled button's reasons, and ids the state must handle itself.
#include "BoardWorld.h"

#include "VURNActionButton.h"
#include "VURNActionMenu.h"

#include <string>

using BoardGesturesTest::BoardWorld;
using Brask::Ptr;

namespace {

Ptr<VURN::ActionButton> PutButton(BoardWorld& world, const char* id) {
    Ptr<VURN::ActionButton> button(new VURN::ActionButton());
    button->id = id;
    button->AcceptTap(false);
    button->SetSize(300, 150);
    // Left of the decision menu, which takes the middle of the board.
    world.scene->GetRootArea()->Add(button, 40, 200);
    world.Tick(); // placed on the screen
    return button;
}

// The buttons of the real leave menus, tapped where the open menu shows them.
TEST(BoardActionButtons, EachIdOfTheLeaveMenusDoesItsPartAndIsCounted) {
    using Maker = Ptr<VURN::ActionMenu> (*)(VURN::Player*);
    // Refused: the button is disabled (resigning waits for the own politics
    // phase), so its reasons show beside it and nothing else happens.
    enum Effect { Confirm, Menu, MenuGone, Refused };
    struct Case {
        Maker menu;
        const char* id;
        Effect effect;
        const char* window; // the confirmation's name
        const char* tag;
    };
    const Case cases[] = {
        {&VURN::ActionMenu::PrepareDecisionMenuForResigning, "do_resign", Refused, nullptr, nullptr},
        {&VURN::ActionMenu::PrepareDecisionMenuForAbandoning, "do_abandon", Confirm, "abandon", "PMRESAB"},
        {&VURN::ActionMenu::PrepareDecisionMenuForResigning, "forfeit_details", Menu, nullptr, "PMRESMOREB"},
        {&VURN::ActionMenu::PrepareDecisionMenuForForfeiting, "abandon_details", Menu, nullptr, "PMRESMOREAB"},
        {&VURN::ActionMenu::PrepareDecisionMenuForForfeiting, "resign_details", Menu, nullptr, "PMRESMORERES"},
        {&VURN::ActionMenu::PrepareDecisionMenuForForfeiting, "cancel", MenuGone, nullptr, "DDC"},
    };
    for (const Case& c : cases) {
        BoardWorld world;
        Ptr<VURN::ActionMenu> menu = c.menu(world.players[0].get());
        world.scene->SetDecisionMenu(menu);
        world.scene->ShowDecisionMenu();
        world.Ticks(20);
        Ptr<VURN::ActionButton> button;
        for (const Ptr<VURN::ActionButton>& each : menu->GetButtons())
            if (each->id == c.id)
                button = each;
        ASSERT_TRUE(button) << c.id;
        button->AcceptTap(false);
        world.Tap(button->GetWorldPosOfCenter2());

        VURN::GameConfirmDialog* window = world.scene->GetForfeitWindow();
        EXPECT_EQ(c.effect == Confirm, window != nullptr) << c.id;
        if (window && c.window) {
            EXPECT_EQ(Brask::String(c.window), window->name) << c.id;
        }
        VURN::ActionMenu* shown = world.scene->GetDecisionMenu();
        EXPECT_EQ(c.effect == Menu || c.effect == Refused, shown != nullptr) << c.id;
        EXPECT_EQ(c.effect == Refused, menu.get() == shown) << c.id << " leaves its menu unless refused";
        QOR::Area* hint = world.scene->GetFastHint();
        EXPECT_EQ(c.effect == Refused, hint && hint->GetParent()) << c.id << " shows the reasons only when refused";
        if (c.tag) {
            EXPECT_EQ(1, world.Tagged(c.tag)) << c.id;
        }
    }
}

TEST(BoardActionButtons, ADisabledButtonShowsItsReasonsBesideIt) {
    for (bool withReason : {true, false}) {
        BoardWorld world;
        Ptr<VURN::ActionButton> button = PutButton(world, "do_resign");
        button->SetDisabled();
        if (withReason)
            button->AddDisableReason("Not now");
        world.Tap(button->GetWorldPosOfCenter2());
        EXPECT_EQ(nullptr, world.scene->GetForfeitWindow()) << "a disabled button does not act";
        EXPECT_EQ(withReason, world.scene->GetFastHint() != nullptr && world.scene->GetFastHint()->GetParent() != nullptr)
            << "reason " << withReason;
    }
}

} // namespace
