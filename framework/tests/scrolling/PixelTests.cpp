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

} // namespace
