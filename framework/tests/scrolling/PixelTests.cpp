// A scrolled list drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver, read back and saved
// beside the test program for a person to look at. The rows are clipped by
// the list's scissor area and the scroll bar stands over them.
#include "ScrollFixture.h"

#include "GLFrameFixture.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

// Rows 40 high, red and green by turns.
class StripeAdapter : public QOR::UIListAdapter {
public:
    StripeAdapter() { ready = true; }
    int GetCount() override { return 20; }
    Ptr<QOR::Component> GetComponent(int position, QOR::Component*, QOR::Component* parent, bool) override {
        if (position < 0 || position >= GetCount())
            return nullptr;
        Ptr<QOR::Area> row(position % 2 ? QOR::Area::CreateColor(40, 180, 60, 255)
                                        : QOR::Area::CreateColor(200, 40, 40, 255));
        row->SetSize(parent->GetWidth(), 40);
        return Ptr<QOR::Component>(row.get());
    }
};

class ScrollPixels : public ComponentTest::GLFrameFixture<ScrollTest::Fixture> {
protected:
    static void ExpectColour(int x, int y, Pixel want, const char* what) {
        const Pixel got = At(x, y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[size_t(c)], want[size_t(c)], 4) << what << " at " << x << ", " << y;
    }
};

TEST_F(ScrollPixels, ScrolledListClippedWithItsScrollBar) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> root(QOR::Area::CreateColor(20, 20, 60, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<QOR::UIScrollList> list(new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false));
    list->SetSize(200, 150);
    root->Add(Ptr<QOR::Component>(list.get()), 50, 50);
    list->SetAdapter(new StripeAdapter());
    list->SetVerticalScrollbar(255, 255, 255, 255, 8, true, false);
    list->MoveCanvasTo(0, -100);
    list->CheckVisibleViews();

    Frame(Ptr<QOR::Component>(root.get()));
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<QOR::Component>(root.get()), 0);
    SaveFrame("scroll_list.png");

    const Pixel red{200, 40, 40}, green{40, 180, 60}, back{20, 20, 60}, grey{100, 100, 100}, white{255, 255, 255};
    // Canvas 100 up: row 2 spans 30 to 70 on screen, row 3 70 to 110.
    ExpectColour(100, 60, red, "row 2 inside the list");
    ExpectColour(100, 90, green, "row 3");
    ExpectColour(100, 40, back, "row 2 above the list is clipped");
    ExpectColour(100, 210, back, "row 6 below the list is clipped");
    ExpectColour(30, 100, back, "left of the list");
    // Thumb: 150 x 150 / 800 long, at 100 / 650 of the track's free length.
    ExpectColour(246, 80, white, "the thumb");
    ExpectColour(246, 150, grey, "the track under the thumb");
    ExpectColour(238, 150, green, "row 5 beside the bar");
}

// A list placed inside a parent that is itself moved: rows are drawn inside
// the list's rectangle, where their transforms say, and a tap at a row's
// world centre selects that row. Also when the frame shows two world units
// a pixel, while the screen the camera knows is pixel-exact: the clip must
// follow the pictures, not the screen.
TEST_F(ScrollPixels, ListInsideAnOffsetParentDrawsAndHitsItsRowsInPlace) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    struct Case {
        const char* name;
        float parentX, parentY, listX, listY, scroll;
        bool squeezed;
        bool backed; // a list with a background colour of its own
        float unitsPerPixel;
    };
    const Case cases[] = {
        {"plain list in a moved parent", 60, 40, 40, 30, 0, false, false, 1},
        {"plain list scrolled", 60, 40, 40, 30, -100, false, false, 1},
        {"list with a background", 60, 40, 40, 30, -100, false, true, 1},
        {"squeezed list with a background", 30, 20, 70, 50, -60, true, true, 1},
        {"scrolled list in a frame of half size", 60, 40, 40, 30, -100, false, true, 2},
        {"squeezed list in a frame of half size", 30, 20, 70, 50, -60, true, false, 2},
    };
    const Pixel red{200, 40, 40}, green{40, 180, 60}, back{20, 20, 60};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<QOR::Area> root(QOR::Area::CreateColor(20, 20, 60, 255));
        root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
        Ptr<QOR::Area> parent(new QOR::Area(QOR::Area::BgNone));
        parent->SetSize(300, 250);
        root->Add(Ptr<QOR::Component>(parent.get()), c.parentX, c.parentY);
        const QOR::UIScrollList::ListType type = c.squeezed ? QOR::UIScrollList::LIST_SQUEEZED
                                                            : QOR::UIScrollList::LIST_PLAIN;
        Ptr<ScrollTest::ClockedList> list(c.backed ? new ScrollTest::ClockedList(90, 90, 90, 255, type, true, false)
                                                   : new ScrollTest::ClockedList(type, true, false));
        list->SetSize(200, 150);
        parent->Add(Ptr<QOR::Component>(list.get()), c.listX, c.listY);
        list->SetAdapter(new StripeAdapter());
        list->MoveCanvasTo(0, c.scroll);
        list->CheckVisibleViews();

        // Later frames replay what earlier ones recorded.
        for (int frame = 0; frame < 3; ++frame) {
            Frame(Ptr<QOR::Component>(root.get()));
            BeginFrame(CIwColour(0, 0, 0, 255));
            float matrix[16];
            const bgfx::Caps* caps = bgfx::getCaps();
            bx::mtxOrtho(matrix, 0, float(ComponentTest::kWidth) * c.unitsPerPixel,
                         float(ComponentTest::kHeight) * c.unitsPerPixel, 0, -1, 1, 0,
                         caps ? caps->homogeneousDepth : true);
            renderer->currentState.SetProjViewTransform(matrix);
            DrawTree(Ptr<QOR::Component>(root.get()), 0);
        }
        SaveFrame(c.unitsPerPixel == 1 ? "scroll_list_nested.png" : "scroll_list_nested_half.png");
        const auto px = [&c](float world) { return int(world / c.unitsPerPixel); };

        const float left = c.parentX + c.listX, top = c.parentY + c.listY;
        // Each fully shown row: where its world transform says, and drawn there
        // from the list's left edge to its right edge.
        int checked = 0;
        std::vector<int> shown;
        for (const auto& [index, row] : list->GetViews()) {
            const CIwFVec2 corner = row->GetWorldPos2(CIwFVec2(0, 0));
            EXPECT_NEAR(corner.x, left, 0.01f) << "row " << index;
            const float y0 = top + c.scroll + 40.0f * float(index);
            // A squeezed row partly above the list is pinned to its top.
            if (!c.squeezed || y0 >= top) {
                EXPECT_NEAR(corner.y, y0, 0.01f) << "row " << index;
            }
            if (corner.y < top || corner.y + 40 > top + 150 || row->GetScaleY() != 1.0f)
                continue;
            shown.push_back(index);
            const Pixel want = index % 2 ? green : red;
            const int y = px(corner.y + 20);
            ExpectColour(px(left) + 3, y, want, "the row's left end");
            ExpectColour(px(left + 200) - 3, y, want, "the row's right end");
            ExpectColour(px(left) - 3, y, back, "left of the list");
            ExpectColour(px(left + 200) + 3, y, back, "right of the list");
            ++checked;
        }
        // Rows scrolled out above the list are cut at its top edge.
        if (!c.squeezed && c.scroll < 0)
            ExpectColour(px(left + 100), px(top) - 3, back, "above the list");
        EXPECT_GE(checked, 2);
        // A tap at the world centre of a shown row selects that row.
        for (int index : shown) {
            auto row = list->GetViews().find(index);
            ASSERT_NE(row, list->GetViews().end());
            const CIwFVec2 centre = row->second->GetWorldPosOfCenter2();
            list->now += 2000;
            Tap(*list, centre.x, centre.y);
            EXPECT_EQ(list->GetSelectedIndex(), index) << "tap at " << centre.x << ", " << centre.y;
        }
    }
}

} // namespace
