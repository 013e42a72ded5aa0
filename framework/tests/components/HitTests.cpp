// Finding components under a screen point: the point test of one component
// (edges, touch extension, turned components), the searches with and
// without layers, gesture acceptance and dragging offsets.
#include "ComponentFixture.h"

#include "BraskGestureEvent.h"
#include "BraskOptions.h"

#include <cmath>

using Brask::Ptr;
using QOR::Component;

namespace {

// Supplies the two steps the tests share: placing a sized box in a parent and asking the root who
// takes a gesture at a point. Box does not run a frame, so a test has to call Frame after placing
// its boxes and before probing them.
class ComponentHit : public ComponentTest::Fixture {
protected:
    Ptr<Component> Box(Ptr<Component> parent, float x, float y, float w, float h) {
        Ptr<Component> c(new Component());
        c->SetSize(w, h);
        parent->Add(c, x, y);
        return c;
    }
    // A fresh result is used for each query, so nothing is carried over from an earlier one. When
    // no component takes the event the accepter is null, and the cast keeps it null.
    Component* Accepter(Ptr<Component> root, float x, float y, const char* name = Brask::TapGestureEvent_ClassName) {
        Component::EventAccepterQueryResult result;
        root->GetEventAccepter(x, y, name, result);
        return static_cast<Component*>(result.accepter);
    }
};

} // namespace

TEST_F(ComponentHit, EdgesExtensionsAndTurnedComponents) {
    Ptr<Component> root = Root();
    Ptr<Component> box = Box(root, 100, 100, 50, 20);
    Frame(root); // hit tests read the shown values
    struct Case {
        float x, y;
        bool hit;
        const char* what;
    };
    // The box covers x from 100 to 150 and y from 100 to 120. The left edge belongs to it and the
    // right edge does not, so two boxes side by side never both claim the shared edge.
    const Case plain[] = {
        {100, 110, true, "left edge"}, {150, 110, false, "right edge"}, {149.9f, 119.9f, true, "inside the corner"},
        {95, 110, false, "5 left"},    {125, 100.01f, true, "below the top edge"}, {125, 120.01f, false, "below the bottom edge"},
    };
    for (const Case& c : plain)
        EXPECT_EQ(c.hit, box->IsOn(c.x, c.y) != nullptr) << c.what;
    // The first argument extends the left side: x = 95 missed in the table above and now hits.
    // Neither this nor the hiding below is followed by a Frame, so both must act on the hit test
    // at once.
    box->SetTouchExtension(10, 0, 0, 0);
    EXPECT_TRUE(box->IsOn(95, 110)) << "within the touch extension";
    box->SetVisible(false);
    EXPECT_FALSE(box->IsOn(120, 110)) << "hidden";

    // A square of 40 turned by a quarter of pi about its middle at (300, 200).
    Ptr<Component> diamond = Box(root, 300, 200, 40, 40);
    // With a centred pivot the position (300, 200) names the middle of the square, not its
    // top-left corner.
    diamond->SetPivot(0.5f, 0.5f);
    diamond->SetAngle(float(M_PI / 4));
    Frame(root);
    // Half the diagonal, about 28.28: how far the corners of the turned square lie from its
    // middle. A point 19 left and 19 up is inside the unturned square, but 19 + 19 = 38 exceeds
    // 28.28, so it is outside the turned one.
    const float reach = 20 * std::sqrt(2.0f);
    const Case turned[] = {
        {300, 200 - reach + 1, true, "just inside the top corner"},
        {300 + reach - 1, 200, true, "just inside the right corner"},
        {300 - 19, 200 - 19, false, "the unturned square's corner"},
        {300 + 19, 200 + 19, false, "the opposite corner"},
    };
    for (const Case& c : turned)
        EXPECT_EQ(c.hit, diamond->IsOn(c.x, c.y) != nullptr) << c.what;
}

TEST_F(ComponentHit, SearchesFindTheTopmostWithinTheParent) {
    Ptr<Component> root = Root();
    Ptr<Component> parent = Box(root, 0, 0, 100, 100);
    // Spans x from 80 to 130, so 30 units stick out of the parent. A search enters the children
    // only where the parent itself is hit, which is why x = 120 falls through to the root.
    Ptr<Component> overhang = Box(parent, 80, 0, 50, 50);
    Ptr<Component> first = Box(root, 200, 0, 50, 50);
    Ptr<Component> second = Box(root, 220, 0, 50, 50);
    Frame(root);
    EXPECT_EQ(overhang.get(), root->GetComponentOn(90, 10));
    EXPECT_EQ(root.get(), root->GetComponentOn(120, 10)) << "outside the parent the overhang is not found";

    Component::ComponentOn query;
    root->GetComponentOnRespectLayers(230, 10, query);
    EXPECT_EQ(second.get(), query.result.get()) << "equal layers: the later sibling";

    first->SetDrawLayer(3);
    second->SetDrawLayer(1);
    // A new query, because the first one still holds its result and best layer.
    Component::ComponentOn layered;
    root->GetComponentOnRespectLayers(230, 10, layered);
    EXPECT_EQ(first.get(), layered.result.get()) << "layer 3 beats a later layer 1";
    EXPECT_EQ(3, layered.bestLayer);
}

TEST_F(ComponentHit, GestureAcceptanceAndDisabledSubtrees) {
    Ptr<Component> root = Root();
    Ptr<Component> panel = Box(root, 0, 0, 200, 200);
    Ptr<Component> button = Box(panel, 10, 10, 50, 50);
    Frame(root);
    // Passing false is what turns acceptance on, as the next check shows. The same holds for
    // SetBlockingEvent further down.
    panel->AcceptTap(false);
    EXPECT_EQ(panel.get(), Accepter(root, 20, 20)) << "the child does not accept: its parent does";
    button->AcceptTap(false);
    EXPECT_EQ(button.get(), Accepter(root, 20, 20));
    // Acceptance is kept per event name: both boxes take taps, yet neither is found for a drag.
    EXPECT_EQ(nullptr, Accepter(root, 20, 20, Brask::DragGestureEvent_ClassName));

    panel->SetFlag(Component::FLAG_GESTURES_DISABLED, true);
    EXPECT_EQ(nullptr, Accepter(root, 20, 20)) << "hidden from accepters with its subtree";
    EXPECT_EQ(button.get(), root->GetComponentOn(20, 20)) << "but not from the plain search";
    panel->SetFlag(Component::FLAG_GESTURES_DISABLED, false);

    // A search whose best layer started at -1 and asked for a higher one would miss these two.
    button->SetDrawLayer(-1);
    panel->SetDrawLayer(-1);
    EXPECT_EQ(button.get(), Accepter(root, 20, 20)) << "layer -1 is still found";

    // Acceptance is withdrawn first, so only the blocker can explain the hit. Without it the
    // search would end at the panel, which still accepts taps.
    button->AcceptTap(true);
    button->SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
    EXPECT_EQ(button.get(), Accepter(root, 20, 20)) << "a blocker stops the event like an accepter";
    button->SetBlockingEvent(Brask::TapGestureEvent_ClassName, true);

    // The panel has accepted taps since the start of the test, so finding nobody shows that the
    // reset cleared it.
    panel->ResetUIState();
    EXPECT_EQ(nullptr, Accepter(root, 20, 20));
}

TEST_F(ComponentHit, DraggingOffsetFollowsSizeAndHand) {
    Ptr<Component> card(new Component());
    card->SetSize(100, 60);
    card->SetScaleXY(2, 1);
    // The offset is half the scaled size: 100 * 2 / 2 = 100 across and 60 * 1 / 2 = 30 down. The
    // card has no parent and no frame has run, so the setters alone must keep it current.
    CIwFVec2 offset = card->GetDraggingCorelationOffset();
    EXPECT_FLOAT_EQ(100, offset.x);
    EXPECT_FLOAT_EQ(30, offset.y);
    EXPECT_FLOAT_EQ(20, card->GetDraggingCorelationAttachOffset().x);

    Ptr<Brask::Options> options(new Brask::Options("ram://options"));
    options->SetRightHanded(false, false);
    // The options have to be in place before the size changes, as the hand is taken into account
    // when the offset is recomputed. The new offset is 50 * 2 / 2 = 50, negated for the left hand.
    game->SetOptions(options);
    card->SetSize(50, 60); // a size change recomputes
    EXPECT_FLOAT_EQ(-50, card->GetDraggingCorelationOffset().x) << "left-handed: held from the other side";
}
