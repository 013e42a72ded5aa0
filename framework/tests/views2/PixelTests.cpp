// A scroll view drawn for real: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, read back and saved beside the
// test program for a person to look at.
#include "ScrollViewFixture.h"

#include "GLFrameFixture.h"

using Brask::Ptr;
using ComponentTest::Pixel;
using QOR::Area;
using QOR::Component;

namespace {

class ScrollPixels : public ComponentTest::GLFrameFixture<ViewsTest::Fixture> {
protected:
    static void ExpectColour(const Pixel& p, const CIwColour& c, const char* what) {
        EXPECT_NEAR(p[0], c.r, 2) << what;
        EXPECT_NEAR(p[1], c.g, 2) << what;
        EXPECT_NEAR(p[2], c.b, 2) << what;
    }
};

TEST_F(ScrollPixels, AScrolledViewShowsFourQuartersAndClipsTheRest) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root(Area::CreateColor(255, 255, 255, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);

    // 400 x 400 content of four 200 x 200 quarters.
    const CIwColour colours[4] = {{220, 40, 40, 255}, {40, 180, 60, 255}, {40, 60, 220, 255}, {230, 200, 30, 255}};
    Ptr<Component> content(new Component());
    content->SetSize(400, 400);
    for (int q = 0; q < 4; ++q) {
        Ptr<Area> quarter(Area::CreateColor(colours[q].r, colours[q].g, colours[q].b, 255));
        quarter->SetSize(200, 200);
        content->Add(Ptr<Component>(quarter.get()), float(q % 2) * 200, float(q / 2) * 200);
    }
    Ptr<QOR::ScrollView> view(new QOR::ScrollView());
    root->Add(Ptr<Component>(view.get()), 100, 50); // the viewport spans (100, 50) to (300, 250)
    view->SetSize(200, 200);
    view->SetScrolledComponent(content.get());
    ASSERT_TRUE(view->ScrollTo(100, 100, 0, Brask::AnimEaseType(0)));

    Frame(Ptr<Component>(root.get()));
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<Component>(root.get()), 0);
    SaveFrame("views_scroll_view.png");

    ExpectColour(At(105, 55), colours[0], "top left");
    ExpectColour(At(294, 55), colours[1], "top right");
    ExpectColour(At(105, 244), colours[2], "bottom left");
    ExpectColour(At(294, 244), colours[3], "bottom right");
    const CIwColour white(255, 255, 255, 255);
    ExpectColour(At(90, 150), white, "left of the viewport");
    ExpectColour(At(310, 150), white, "right of the viewport");
    ExpectColour(At(200, 40), white, "above the viewport");
    ExpectColour(At(200, 260), white, "below the viewport");
}

} // namespace
