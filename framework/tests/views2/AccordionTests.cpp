/*
 * Checks how an accordion stacks its main items and shows the sub-items of the expanded one. The
 * fixture builds a 200 x 400 accordion holding two main items of 100 x 50, each with two sub-items
 * of 80 x 50. The tests expand, collapse, align, remove and add items, then read positions, sizes
 * and visibility back from the items themselves. Some call Assemble to lay the stack out, while
 * others rely on Expand, DoExpand or a draw to do it.
 */
#include "ViewsFixture.h"

#include "QORAccordion.h"

using Brask::Ptr;
using QOR::Accordion;
using QOR::Component;

namespace {

class Accordions : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        accordion = new Accordion();
        accordion->SetSize(200, 400);
        for (int m = 0; m < 2; ++m) {
            mains[m] = Item(100, 50);
            accordion->AddMainItem(mains[m]);
            for (int s = 0; s < 2; ++s) {
                subs[m][s] = Item(80, 50);
                accordion->AddSubItem(subs[m][s], mains[m]);
            }
        }
    }
    void TearDown() override {
        // The fixture object outlives TearDown, so without this line its reference would last
        // beyond the base teardown.
        accordion = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    // Hands back a bare pointer and keeps no reference; once added, the item depends on the
    // accordion to stay alive.
    static Component* Item(float w, float h) {
        auto* item = new QOR::Area(QOR::Area::BgColor);
        item->SetSize(w, h);
        return item;
    }
    void Assemble() { accordion->AssembleItems(false); }

    Ptr<Accordion> accordion;
    Component* mains[2] = {};
    Component* subs[2][2] = {};
};

TEST_F(Accordions, TheExpandedItemsSubItemsStandBelowItAndTheOthersHide) {
    Assemble();
    EXPECT_FLOAT_EQ(0, mains[0]->GetY());
    EXPECT_FLOAT_EQ(50, mains[1]->GetY());
    EXPECT_FALSE(subs[0][0]->IsVisible());
    EXPECT_TRUE(mains[0]->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));

    accordion->Expand(mains[0]);
    EXPECT_TRUE(accordion->IsExpanded(mains[0]));
    // The main item's 50, its two sub-items' 2 x 50 and the other main item's 50 make 200. The
    // width below is that of the widest item, not the accordion's own 200.
    EXPECT_FLOAT_EQ(200, accordion->GetCurrentSize().y) << "known as soon as Expand returns";
    EXPECT_FLOAT_EQ(100, accordion->GetCurrentSize().x);
    EXPECT_FLOAT_EQ(50, subs[0][0]->GetY());
    EXPECT_FLOAT_EQ(100, subs[0][1]->GetY());
    EXPECT_FLOAT_EQ(150, mains[1]->GetY());
    EXPECT_TRUE(subs[0][1]->IsVisible());
    EXPECT_FALSE(subs[1][0]->IsVisible());
}

TEST_F(Accordions, ExpandingTheExpandedItemDoesNothingAndCollapseNeedsTheExpandedItem) {
    accordion->Expand(mains[1]);
    // Clears the flag so that a layout still pending can't move mains[0] and blur what the second
    // Expand did.
    accordion->SetAssembleRequired(false);
    mains[0]->SetPosition(7, 7); // moved behind the accordion's back
    accordion->Expand(mains[1]);
    EXPECT_FLOAT_EQ(7, mains[0]->GetX()) << "no re-assembly";
    accordion->Collapse(mains[0]);
    EXPECT_TRUE(accordion->IsExpanded(mains[1]));
    accordion->DoExpand(mains[1]);
    EXPECT_FLOAT_EQ(0, mains[0]->GetX()) << "DoExpand re-assembles";
    // Null collapses whichever item is expanded, whereas passing mains[0] above left mains[1]
    // open.
    accordion->Collapse(nullptr);
    EXPECT_FALSE(accordion->IsExpanded(mains[1]));
    EXPECT_FLOAT_EQ(100, accordion->GetCurrentSize().y);
}

TEST_F(Accordions, AlignmentsPlaceTheStackInsideTheAccordion) {
    struct Case {
        Accordion::HorizontalAlign h;
        Accordion::VerticalAlign v;
        float x, y;
    } cases[] = {
        {Accordion::AlignLeft, Accordion::AlignTop, 0, 0},
        {Accordion::AlignCenter, Accordion::AlignMiddle, 50, 50},
        {Accordion::AlignRight, Accordion::AlignBottom, 100, 100},
    };
    accordion->AddMainItem(Item(100, 100));
    // 50 + 2 x 50 + 50 + 100 = 300 leaves 100 free in height, and items 100 wide leave 100 free in
    // width. Centre and middle therefore shift the stack by 50, right and bottom by 100.
    accordion->Expand(mains[0]); // 300 high in all
    for (const Case& c : cases) {
        accordion->SetHorizontalAlign(c.h);
        accordion->SetVerticalAlign(c.v);
        EXPECT_TRUE(accordion->IsAssembleRequired());
        Assemble();
        EXPECT_FLOAT_EQ(c.x, mains[0]->GetX());
        EXPECT_FLOAT_EQ(c.y, mains[0]->GetY());
        EXPECT_FLOAT_EQ(c.y + 50, subs[0][0]->GetY());
    }
}

TEST_F(Accordions, ChangingTheExpandedItemFadesThenMovesThenFadesIn) {
    accordion->Expand(mains[0]);
    Frame(Ptr<Component>(accordion.get()), 1000); // the first change has run
    accordion->Expand(mains[1]);
    // The old sub-items fade out first, the second main item waits that
    // long before it glides up, the new sub-items wait for both.
    EXPECT_NEAR(150, mains[1]->GetAnimatedPosInTime(0.3f, false).y, 1e-3);
    // By now the glide is over: with the first item's two sub-items gone, mains[1] has moved up by
    // 2 x 50.
    EXPECT_NEAR(50, mains[1]->GetAnimatedPosInTime(0.8f, false).y, 1e-3);
    EXPECT_EQ(0, subs[1][0]->GetAnimatedColorInTime(0.7f, false).a);
    EXPECT_EQ(255, subs[1][0]->GetAnimatedColorInTime(1.2f, false).a);
    EXPECT_EQ(0, subs[0][0]->GetAnimatedColorInTime(0.4f, false).a);
}

TEST_F(Accordions, RemovingTheExpandedItemIsSafe) {
    accordion->Expand(mains[0]);
    // The pointer dangles after this, so the checks below use only mains[1] and null.
    mains[0]->RemoveFromParent(); // destroyed: the accordion held the only reference
    accordion->AssembleItems(false);
    EXPECT_FALSE(accordion->IsExpanded(nullptr));
    EXPECT_FLOAT_EQ(0, mains[1]->GetY());
    EXPECT_FLOAT_EQ(50, accordion->GetCurrentSize().y);
}

TEST_F(Accordions, ItemsAddedLaterArePlacedAtTheNextDraw) {
    Assemble();
    Component* late = Item(100, 50);
    accordion->AddMainItem(late);
    EXPECT_TRUE(accordion->IsAssembleRequired());
    // The draw carries out the pending layout and clears the flag; the new item lands below two
    // main items of 50.
    accordion->DrawContent(Component::DrawParams{});
    EXPECT_FALSE(accordion->IsAssembleRequired());
    EXPECT_FLOAT_EQ(100, late->GetY());
}

TEST_F(Accordions, LabelsAreCentredOnTheAccordionWidth) {
    auto* label = accordion->AddMainBMLabel("abcd", 0, 30, false);
    EXPECT_FLOAT_EQ(30, label->GetHeight());
    EXPECT_FLOAT_EQ(1.1f * Chars(4), label->GetWidth());
    // No Assemble call comes first, so the label must already be placed when it is returned.
    EXPECT_FLOAT_EQ((200 - 1.1f * Chars(4)) / 2, label->GetX());
}

TEST_F(Accordions, ALabelWithAMinimalRealHeightGrowsItsFontNotItsScale) {
    auto* plain = accordion->AddMainBMLabel("abcd", 0, 0, false);
    // Measures the plain text in inches on this screen, so that the doubled minimum below forces
    // growth whatever the screen's density.
    const float ownInches = game->GetVirtualScreen()->ConvertVirtualHeightToInches(plain->GetTextHeight());
    ASSERT_GT(ownInches, 0);

    auto* label = accordion->AddSubBMLabel("abcd", mains[0], 0, 0, false, 2 * ownInches);
    EXPECT_FLOAT_EQ(2 * ownInches, label->minimalRealHeight);
    EXPECT_GE(label->GetFontSize2Scale(), 20) << "the text is drawn at a larger size";
    EXPECT_FLOAT_EQ(1, label->GetWorldScreenScaleY()) << "the label itself is not scaled up";
    EXPECT_FLOAT_EQ(label->GetTextHeight(), label->GetHeight()) << "as high as its grown text";
    EXPECT_FLOAT_EQ(1.1f * label->GetTextWidth(), label->GetWidth());
}

} // namespace
