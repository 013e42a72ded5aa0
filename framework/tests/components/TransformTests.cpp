// Placement of components: the matrices and their lazy rebuilding, the
// size and scale helpers, and the physical-size correction.
#include "ComponentFixture.h"

#include <cmath>

using Brask::Ptr;
using QOR::Component;

namespace {

// Counts rebuilds of the set-value family.
class Counted : public Component {
public:
    // The count is taken before the base class does the real rebuild. The base call has to stay:
    // without it the matrices would never follow a change, and the position checks made on the
    // same component would fail.
    void RebuildTransform(bool anim, uint32_t stamp) override {
        if (!anim)
            ++rebuilds;
        Component::RebuildTransform(anim, stamp);
    }
    int rebuilds = 0;
};

// Compares x and y and leaves z out, since these tests place things in the plane. The tolerance
// absorbs the rounding of float matrix products; the label tells which of several checks in one
// test has failed.
void ExpectPoint(const CIwFVec3& p, float x, float y, const char* what) {
    EXPECT_NEAR(x, p.x, 1e-4) << what;
    EXPECT_NEAR(y, p.y, 1e-4) << what;
}

} // namespace

// Two origins are in play. The calls with "Center" in their name measure from the rectangle's
// top-left corner, the plain ones from the pivot. With size 100 x 50 and pivot 0.5, 0.5 the pivot
// lies 50, 25 inside the rectangle, so a position of 10, 20 puts the corner at 10 - 50 = -40 and
// 20 - 25 = -5.
TEST(ComponentTransform, PivotPlacesTheRectangleAroundThePosition) {
    Ptr<Component> root(new Component());
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()), 10, 20);
    c->SetSize(100, 50);
    c->SetPivot(0.5f, 0.5f);
    ExpectPoint(c->GetWorldPosCenter(CIwFVec3(0, 0, 0)), -40, -5, "top-left corner");
    ExpectPoint(c->GetWorldPos(CIwFVec3(0, 0, 0)), 10, 20, "pivot point");
    ExpectPoint(c->GetWorldPosOfCenter(), 10, 20, "middle");
    // The inverse direction: the point 10, 20 in space minus the corner at -40, -5 gives 50, 25.
    ExpectPoint(c->GetModelPosCenter(CIwFVec3(10, 20, 0)), 50, 25, "back into the rectangle");
    // The flat forms take a point in space as well as one in the plane
    // (the shown place is the set one once the animation is warped).
    c->WarpAnimation();
    // Both overloads must agree, so one loop holds them to the same numbers.
    for (const CIwFVec2& flat : {c->GetAnimModelPosCenter2(CIwFVec3(10, 20, 0)),
                                 c->GetAnimModelPosCenter2(CIwFVec2(10, 20))})
        ExpectPoint(CIwFVec3(flat.x, flat.y, 0), 50, 25, "back into the shown rectangle");
    // Measured from the pivot at 10, 20 instead of the corner, the point 20, 20 becomes 10, 0.
    for (const CIwFVec2& flat : {c->GetAnimModelPos2(CIwFVec3(20, 20, 0)), c->GetAnimModelPos2(CIwFVec2(20, 20))})
        ExpectPoint(CIwFVec3(flat.x, flat.y, 0), 10, 0, "back into the shown pivot space");
    // The edges follow from the corner and the size: -40 + 100 = 60 on the right and -5 + 50 = 45
    // at the bottom. Y grows downwards, so the top is the smaller number.
    EXPECT_FLOAT_EQ(-40, c->GetLeft());
    EXPECT_FLOAT_EQ(60, c->GetRight());
    EXPECT_FLOAT_EQ(-5, c->GetTop());
    EXPECT_FLOAT_EQ(45, c->GetBottom());
}

TEST(ComponentTransform, TurnsAboutThePivotAndShearsAsTold) {
    Ptr<Component> c(new Component());
    c->SetAngle(float(M_PI / 2));
    // A positive angle carries the x axis towards negative y. As y grows downwards, this is a
    // counter-clockwise turn on the screen.
    ExpectPoint(c->GetWorldPos(CIwFVec3(1, 0, 0)), 0, -1, "a quarter turn");
    // The turn is taken back first, so that the next check sees the shear alone.
    c->SetAngle(0);
    c->SetShearXY(0.5f, 0);
    const CIwFVec3 p = c->GetWorldPos(CIwFVec3(0, 1, 0));
    // The shear is an angle in radians and not a plain factor: 0.5 moves a point at height 1 by
    // sin(-0.5), about -0.479, and not by 0.5.
    EXPECT_NEAR(std::sin(-0.5f), p.x, 1e-5);
}

TEST(ComponentTransform, RebuildsOnlyWhenSomethingOnTheChainChanged) {
    Ptr<Component> grandparent(new Component());
    Ptr<Component> parent = grandparent->Add(Ptr<Component>(new Component()), 5, 5);
    Ptr<Counted> child(new Counted());
    parent->Add(child);
    child->SetPosition(1, 1);
    // Matrices are built on demand, so this query brings the child up to date. The count read
    // after it is a baseline, whatever its value; the checks below look at the difference.
    child->GetWorldPos(CIwFVec3(0, 0, 0));
    const int first = child->rebuilds;
    child->SetPosition(1, 1); // the same position: no change counted
    child->GetWorldPos(CIwFVec3(0, 0, 0));
    EXPECT_EQ(first, child->rebuilds);

    // Nothing on the child or its parent is touched here. The child's next query has to notice a
    // change two levels up by itself.
    grandparent->SetScaleXY(2, 3);
    // From the inside out: the point 1, 1 plus the child's position 1, 1 is 2, 2; plus the
    // parent's 5, 5 it is 7, 7; times the grandparent's scale 2, 3 it is 14, 21.
    ExpectPoint(child->GetWorldPos(CIwFVec3(1, 1, 0)), 14, 21, "the grandparent's scale reaches down");
    EXPECT_EQ(first + 1, child->rebuilds);
}

TEST(ComponentTransform, ManyChangesBetweenTwoQueriesNeverLookFresh) {
    // With an 8-bit counter, 256 changes would bring the stamp back to the
    // stored one and leave the old matrix in place.
    Ptr<Component> parent(new Component());
    Ptr<Component> child = parent->Add(Ptr<Component>(new Component()));
    // This query makes the child store the stamp that the later changes are measured against.
    child->GetWorldPos(CIwFVec3(0, 0, 0));
    // The loop starts at 1 and gives a new position each time, because setting the same position
    // again counts as no change. That makes 255 counted changes.
    for (int i = 1; i <= 255; ++i)
        parent->SetPosition(float(i), 0);
    // Change number 256, the one that would close the circle of an 8-bit counter. A child that
    // kept its old matrix would answer 0 here and not 1000.
    parent->SetPosition(1000, 0);
    ExpectPoint(child->GetWorldPos(CIwFVec3(0, 0, 0)), 1000, 0, "after 256 changes");
    EXPECT_EQ(1u, Component().values.changeCounter) << "counters start at 1";
}

TEST(ComponentTransform, SizeAndScaleHelpers) {
    // One row holds the starting size, the helper to run, and the size and scale expected
    // afterwards. The helpers are plain function pointers, which works because the lambdas capture
    // nothing.
    struct Case {
        const char* what;
        float w, h;
        void (*apply)(Component&);
        float ew, eh, esx, esy;
    };
    // The ratio is width / height. For 100 x 100 and ratio 2, fitting cuts the height to 100 / 2 =
    // 50, while covering widens to 100 * 2 = 200. SetScaleByMaxSize takes the smaller quotient for
    // both axes: 100 x 50 into 50 x 50 gives min(0.5, 1) = 0.5, and a side of length 0 is passed
    // over. SetScaleBySize lands 0.00001 above the plain quotient, a difference the 1e-6 tolerance
    // below can tell.
    const Case cases[] = {
        {"ratio fits", 100, 100, [](Component& c) { c.SetSizeByRatio(2, false); }, 100, 50, 1, 1},
        {"ratio covers", 100, 100, [](Component& c) { c.SetSizeByRatio(2, true); }, 200, 100, 1, 1},
        {"ratio from the width", 100, 0, [](Component& c) { c.SetSizeByRatio(4, false); }, 100, 25, 1, 1},
        {"ratio 0 would divide: nothing", 100, 100, [](Component& c) { c.SetSizeByRatio(0, true); }, 100, 100, 1, 1},
        {"ratio 0 fits into no width", 100, 50, [](Component& c) { c.SetSizeByRatio(0, false); }, 0, 50, 1, 1},
        // Mirrored sizes go through the same comparison of w / h.
        {"ratio covers a mirrored size", -100, -50, [](Component& c) { c.SetSizeByRatio(1, true); }, -100, -100, 1, 1},
        {"ratio from a mirrored width", -100, 0, [](Component& c) { c.SetSizeByRatio(2, false); }, -100, -50, 1, 1},
        {"ratio of nothing", 0, 0, [](Component& c) { c.SetSizeByRatio(2, true); }, 0, 0, 1, 1},
        {"scale by size", 100, 100, [](Component& c) { c.SetScaleBySize(50, 50); }, 100, 100, 0.50001f, 0.50001f},
        {"scale by a zero size", 0, 100, [](Component& c) { c.SetScaleBySize(50, 50); }, 0, 100, 1, 1},
        {"scale by max size", 100, 50, [](Component& c) { c.SetScaleByMaxSize(50, 50); }, 100, 50, 0.5f, 0.5f},
        {"max size with no width", 0, 50, [](Component& c) { c.SetScaleByMaxSize(100, 100); }, 0, 50, 2, 2},
        {"max size of nothing", 0, 0, [](Component& c) { c.SetScaleByMaxSize(50, 50); }, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // A new component for each row, so no size or scale carries over from the row before.
        Component comp;
        comp.SetSize(c.w, c.h);
        c.apply(comp);
        // Size and scale are both checked in every row: a size helper must leave the scale at 1,
        // and a scale helper must leave the size as it was.
        EXPECT_FLOAT_EQ(c.ew, comp.GetWidth()) << c.what;
        EXPECT_FLOAT_EQ(c.eh, comp.GetHeight()) << c.what;
        EXPECT_NEAR(c.esx, comp.GetScaleX(), 1e-6) << c.what;
        EXPECT_NEAR(c.esy, comp.GetScaleY(), 1e-6) << c.what;
    }
}

TEST(ComponentTransform, RelativePlacementAndCentringNeedAParent) {
    Ptr<Component> root(new Component());
    root->SetSize(200, 100);
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()));
    // Fractions of the parent's 200 x 100: x is 200 * 0.25, y is 100 * 0.5, the width 200 * 0.5
    // and the height 100 * 0.1.
    c->SetRelPosAndSize(0.25f, 0.5f, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(50, c->GetX());
    EXPECT_FLOAT_EQ(50, c->GetY());
    EXPECT_FLOAT_EQ(100, c->GetWidth());
    EXPECT_FLOAT_EQ(10, c->GetHeight());
    // Centring halves the space left over: (200 - 100) / 2 = 50, which x already was, and (100 -
    // 10) / 2 = 45, so y alone moves.
    c->CenterX();
    c->CenterY();
    EXPECT_FLOAT_EQ(50, c->GetX());
    EXPECT_FLOAT_EQ(45, c->GetY());
    root->SetRelSize(2, 2);
    EXPECT_FLOAT_EQ(200, root->GetWidth()) << "a root has nothing to be relative to";
}

// Physical sizes and the visible area depend on the game's virtual screen, so these tests need the
// fixture, unlike those above.
class ComponentRealSize : public ComponentTest::Fixture {};

TEST_F(ComponentRealSize, AComponentTooSmallOnTheDeviceIsScaledUpAndStaysSo) {
    Brask::VirtualScreen* screen = game->GetVirtualScreen();
    // Dots per inch divided by pixels per unit gives units per inch. At 160 DPI and a scale of 2,
    // a tenth of an inch would be 16 / 2 = 8 units. Deriving it keeps the test independent of the
    // device's DPI.
    const float tenthInch = 0.1f * Brask::VirtualScreen::GetScreenDPI() / screen->scaleX;
    Ptr<Component> c(new Component());
    c->SetSize(tenthInch, 10);
    // The width is a tenth of an inch and 0.3 is asked for, so the factor is 3. It goes to both
    // axes, which keeps the proportions.
    c->SetMinimalRealSize(0.3f, -1);
    EXPECT_NEAR(3, c->realScale.x, 1e-4);
    EXPECT_NEAR(3, c->realScale.y, 1e-4);
    EXPECT_NEAR(tenthInch * 3, c->GetFinalScaledWidth(), 1e-3);
    c->SetSize(tenthInch * 10, 10); // an inch now: the correction stays
    EXPECT_NEAR(3, c->realScale.x, 1e-4);
    // Ten tenths times the kept factor 3 would be 30 tenths, above the limit of 15, so the factor
    // drops to 15 / 10 = 1.5.
    c->SetMaxScaledSize(tenthInch * 15, -1);
    EXPECT_NEAR(1.5f, c->realScale.x, 1e-4) << "bounded by the largest scaled width";
}

TEST_F(ComponentRealSize, FullscreenPlacementCoversTheVisibleScreen) {
    Ptr<Component> root(new Component());
    Ptr<Component> parent = root->Add(Ptr<Component>(new Component()), 30, 40);
    Ptr<Component> c = parent->Add(Ptr<Component>(new Component()));
    // The pivot has to be set before the placement, which works the position out from it.
    c->SetPivot(0.5f, 0.5f);
    c->SetPosAndSizeFullscreen(10, 20, 0, 0); // top, left, right, bottom insets
    // The visible screen is 400 x 300 units; the insets of 20 on the left and 10 at the top leave
    // 380 x 290.
    EXPECT_FLOAT_EQ(380, c->GetWidth());
    EXPECT_FLOAT_EQ(290, c->GetHeight());
    EXPECT_FLOAT_EQ(20 - 30 + 190, c->GetX()) << "in the parent's space, placed by the pivot";
    EXPECT_FLOAT_EQ(10 - 40 + 145, c->GetY());

    // A square image on a 4:3 screen: a square as wide as the screen, centred
    // vertically.
    Ptr<QOR::Area> backdrop(QOR::Area::CreateImage(SolidTexture(8, 8, CIwColour(9, 9, 9, 255)).get()));
    // The root sits at the origin, so the backdrop's position can be read as a place on the
    // screen.
    root->Add(Ptr<Component>(backdrop));
    backdrop->SetPosAndSizeFullscreenCentered(true, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(400, backdrop->GetWidth());
    EXPECT_FLOAT_EQ(400, backdrop->GetHeight());
    EXPECT_FLOAT_EQ(0, backdrop->GetX());
    EXPECT_FLOAT_EQ(-50, backdrop->GetY());
    // The square is 400 high on a screen of 300, so 300 - 400 = -100 is to be shared out. The last
    // argument is the share taken at the top: 0.5 gives -50, 1.0 gives the whole -100.
    backdrop->SetPosAndSizeFullscreenCentered(true, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(-100, backdrop->GetY()) << "bottom edges aligned";
}
