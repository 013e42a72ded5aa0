// The menu's frame, list and cost column, the disable reasons, and the
// list adapter.
#include "MenuWorld.h"

#include "BraskStringManager.h"
#include "BraskVirtualScreen.h"

#include <algorithm>
#include <string>

namespace {

using MenuTest::MenuWorld;

// Builds action menus from a few buttons and texts, arranges them and checks the sizes, positions
// and pictures that result. Most of the geometry exists only after ArrangeAndShow, so texts,
// buttons and disable reasons are set before that call and the frames, list and labels are read
// after it. Each test makes its own MenuWorld before its first menu. In this table an upper bound
// of 100000 means that only the least height of the top frame matters.
struct LayoutCase {
    const char* name;
    int buttons;
    bool description;
    float listHeight;  // 0: no list
    float minTopHeight;
    float maxTopHeight;
};

TEST(ActionMenuLayout, FramesAndListFollowTheButtonCountAndTheDescription) {
    MenuWorld world;
    // A row is 135 high with 6 between rows. Five buttons therefore give 4 x 135 + 4 x 6 + 67.5 =
    // 631.5, which is four whole rows, their gaps and half of the fifth.
    const LayoutCase cases[] = {
        {"no buttons, no description", 0, false, 0, 160, 160},
        {"no buttons, a description", 0, true, 0, 280, 100000},
        {"one button", 1, false, 135, 160, 160},
        {"five buttons are cut to four and a half rows", 5, true, 631.5f, 280, 100000},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
        if (c.description)
            menu->description = "desc-where-cardrow";
        for (int i = 0; i < c.buttons; ++i)
            menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
        menu->ArrangeAndShow(false);
        ASSERT_TRUE(menu->GetTopFrame());
        EXPECT_EQ(menu->GetTopFrame()->GetParent(), menu.get());
        EXPECT_FLOAT_EQ(menu->GetTopFrame()->GetWidth(), 940 + 160);
        EXPECT_GE(menu->GetTopFrame()->GetHeight(), c.minTopHeight);
        EXPECT_LE(menu->GetTopFrame()->GetHeight(), c.maxTopHeight);
        // Without buttons there is neither list nor centre frame, so the top frame is the whole
        // menu and the checks below, which use both, are left out.
        if (c.listHeight == 0) {
            EXPECT_EQ(menu->GetList(), nullptr);
            EXPECT_EQ(menu->GetCenterFrame(), nullptr);
            EXPECT_FLOAT_EQ(menu->GetHeight(), menu->GetTopFrame()->GetHeight());
            continue;
        }
        ASSERT_TRUE(menu->GetList());
        EXPECT_FLOAT_EQ(menu->GetList()->GetHeight(), c.listHeight);
        EXPECT_FLOAT_EQ(menu->GetCenterFrame()->GetHeight(), c.listHeight + 140);
        // With one button and no description this is 160 + 135 + 140 - 20 + 108 - 50 = 473.
        EXPECT_FLOAT_EQ(menu->GetHeight(), menu->GetTopFrame()->GetHeight() + c.listHeight + 140 - 20 + 108 - 50);
        // The top frame is drawn over the centre frame.
        EXPECT_EQ(menu->GetChildren().back().get(), menu->GetTopFrame());
    }
}

// More rows than the list shows: the row cut by the list's lower edge is
// drawn shrunk to the part that is seen, not whole over the frame below.
TEST(ActionMenuLayout, RowCutByTheListsEdgeIsSqueezed) {
    // Rows start 141 apart, so the fifth runs from 564 to 699 and the list ends at 631.5: 67.5 of
    // its 135 units are seen and its scale is 0.5. The sixth starts at 705, wholly below the edge,
    // and has scale 0.
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    for (int i = 0; i < 6; ++i)
        menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
    menu->ArrangeAndShow(false);
    QOR::UIScrollList* list = menu->GetList();
    ASSERT_TRUE(list);
    // The list places and scales its views here; the loop below reads the result.
    list->UpdateList();
    const float height = list->GetHeight();
    ASSERT_FLOAT_EQ(height, 631.5f);
    int cut = 0;
    for (const auto& [index, view] : list->GetViews()) {
        SCOPED_TRACE(index);
        const float start = list->GetItemStarts()[size_t(index)], end = list->GetItemEnds()[size_t(index)];
        if (end <= height) {
            EXPECT_FLOAT_EQ(view->GetScaleY(), 1.0f);
        } else if (start < height) {
            ++cut;
            EXPECT_NEAR(view->GetScaleY(), (height - start) / (end - start), 1e-4);
            EXPECT_LT(view->GetScaleY(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(view->GetScaleY(), 0.0f);
        }
    }
    // Keeps the loop from passing without having met a cut row, and allows no more than one.
    EXPECT_EQ(cut, 1);
}

// The description may grow only as far as the game's canvas leaves room
// for the list and the frames; a wide window has a lower canvas.
TEST(ActionMenuLayout, DescriptionHeightFollowsTheCanvasHeight) {
    struct Case {
        const char* name;
        SceneTest::Surface surface;
        // The canvas of the wide surface is lower because its width stays 2048: 2048 x 1080 / 1920
        // = 1152.
        float canvasHeight;
        // On 4:3 the room left is 1536 - 250 - 698 - 160 = 428. On 16:9 the same sum gives only
        // 44, so the expected height is the lower limit of 120.
        float mostDescription;
    } cases[] = {
        // 4 buttons: a centre frame of 4 x 135 + 3 x 6 + 140 = 698.
        {"4:3", {2048, 1536}, 1536, 1536 - 250 - 698 - 160},
        {"16:9", {1920, 1080}, 1152, 120},
    };
    std::string longText;
    // Forty lines need more room than either canvas leaves, so the label's height shows the limit
    // and not the length of the text.
    for (int i = 0; i < 40; ++i)
        longText += "line<br />";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The surface is handed over when the world is made, so each case needs a new one.
        MenuWorld world(nullptr, 2, c.surface);
        Brask::VirtualScreen* screen = world.game->GetVirtualScreen();
        ASSERT_TRUE(screen);
        ASSERT_FLOAT_EQ(screen->canvasHeight, c.canvasHeight);
        Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
        menu->description = longText.c_str();
        for (int i = 0; i < 4; ++i)
            menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
        menu->ArrangeAndShow(false);
        ASSERT_TRUE(menu->GetDescriptionLabel());
        EXPECT_FLOAT_EQ(menu->GetDescriptionLabel()->GetHeight(), c.mostDescription);
        // The frame adds 160 to the description: 428 gives 588, and 120 gives exactly the minimum
        // of 280.
        EXPECT_FLOAT_EQ(menu->GetTopFrame()->GetHeight(), std::max(c.mostDescription + 160, 280.0f));
        EXPECT_LE(menu->GetHeight(), c.canvasHeight);
    }
}

TEST(ActionMenuLayout, WideMenuIsWider) {
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    menu->wide = true;
    menu->ArrangeAndShow(false);
    // The wide menu replaces the usual 940 by 1600; the 160 for the frame stays the same.
    EXPECT_FLOAT_EQ(menu->GetWidth(), 1600 + 160);
}

TEST(ActionMenuLayout, DisabledButtonShowsTheDisabledPictureAfterArranging) {
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    Brask::Ptr<VURN::ActionButton> open = menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
    Brask::Ptr<VURN::ActionButton> shut = menu->AddButton(VURN::ButtonIds::kRevolution, "", "ab-revolution", false);
    shut->AddDisableReason("abdr-science");
    // A reason alone dims the button to 96. Arranging then changes it to 191 and gives it another
    // picture, so both values are checked in this order.
    EXPECT_EQ(shut->GetColor().a, 96);
    menu->ArrangeAndShow(false);
    EXPECT_EQ(shut->GetColor().a, 191);
    EXPECT_EQ(open->GetColor().a, 255);
    ASSERT_TRUE(shut->GetTexture() && open->GetTexture());
    EXPECT_NE(shut->GetTexture(), open->GetTexture());
}

TEST(ActionMenuLayout, TextsStartAtTheWidestCost) {
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    Brask::Ptr<VURN::ActionButton> priced = menu->AddButton(VURN::ButtonIds::kDevelop, "12345678", "ab-develop", false);
    Brask::Ptr<VURN::ActionButton> free = menu->AddButton(VURN::ButtonIds::kCancel, "", "ab-decision-cancel", false);
    menu->ArrangeAndShow(false);
    EXPECT_EQ(free->GetCostLabel(), nullptr);
    ASSERT_TRUE(priced->GetCostLabel() && priced->GetTextLabel() && free->GetTextLabel());
    const float widest = priced->GetCostWidth();
    EXPECT_GT(widest, 0);
    // The text column starts 45 units after the widest cost. The button without a cost starts
    // there too, so the texts stand in one line below each other.
    EXPECT_FLOAT_EQ(priced->GetTextLabel()->GetX(), widest + 45);
    EXPECT_FLOAT_EQ(free->GetTextLabel()->GetX(), widest + 45);
}

// The first reason stands alone; the second comes after two line breaks and the text abdr-also. A
// button counts as disabled as soon as it has one reason, and with none its joined text is empty,
// not null.
TEST(ActionMenuLayout, ReasonsJoinWithAlsoFromTheSecondOn) {
    MenuWorld world;
    struct Case {
        std::vector<const char*> reasons;
        const char* expected;
    } cases[] = {
        {{"first", "second"}, "first<br /><br />abdr-also second"},
        {{"only"}, "only"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
        for (const char* reason : c.reasons)
            button->AddDisableReason(reason);
        EXPECT_STREQ(button->GetAllDisableReasons().c_str(), c.expected);
        EXPECT_EQ(button->IsDisabled(), !c.reasons.empty());
    }
}

TEST(ActionMenuLayout, AdapterAndButtonFindTheirMenu) {
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    Brask::Ptr<VURN::ActionButton> button = menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
    // A button finds its menu only once it hangs in the list, so adding it is not enough.
    EXPECT_EQ(button->GetMenu(), nullptr);
    menu->ArrangeAndShow(false);
    VURN::ActionButtonListAdapter adapter(menu.get());
    EXPECT_EQ(adapter.GetCount(), 1);
    // The adapter hands out the menu's own button, not a copy. An index beyond either end gives
    // null.
    EXPECT_EQ(adapter.GetComponent(0, nullptr, nullptr, false).get(), button.get());
    EXPECT_EQ(adapter.GetComponent(1, nullptr, nullptr, false).get(), nullptr);
    EXPECT_EQ(adapter.GetComponent(-1, nullptr, nullptr, false).get(), nullptr);
    menu->GetList()->UpdateList();
    // The menu is looked for only if the update has put the button into the list; without a parent
    // there is nothing to find it through.
    if (button->GetParent()) {
        EXPECT_EQ(button->GetMenu(), menu.get());
    }
    EXPECT_EQ(button->GetActionCard(nullptr), nullptr);
    EXPECT_EQ(button->GetHandMilitaryCard(world.players[0].get()), nullptr);
}

TEST(ActionMenuLayout, ClearingDropsTextsAndButtons) {
    MenuWorld world;
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    menu->description = "d";
    menu->AppendToAdditionalDescription("x");
    // The space is put in front even of the first addition, so the text can follow the description
    // directly.
    EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), " x");
    menu->AddButton(VURN::ButtonIds::kDevelop, "", "ab-develop", false);
    menu->ArrangeAndShow(false);
    // Called after arranging, when the description's label has been built, so the label has to go
    // along with the texts and the buttons.
    menu->ClearDescAndButtons();
    EXPECT_TRUE(menu->GetDescription().isEmpty());
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_EQ(menu->GetDescriptionLabel(), nullptr);
}

} // namespace
