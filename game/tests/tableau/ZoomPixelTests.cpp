// The zoom area's panel drawn for real on OpenGL (SDL's offscreen driver,
// Mesa): black at alpha 166 over a white board. The frame is saved as
// zoom_area.png beside the test program.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "GLFrameFixture.h"
#include "VURNZoomArea.h"

namespace {

class ZoomPixelTest : public ComponentTest::GLFrameFixture<CardVisualTest::Fixture> {};

TEST_F(ZoomPixelTest, ThePanelDarkensTheBoard) {
    Brask::Ptr<QOR::Area> root(new QOR::Area(255, 255, 255, 255));
    root->SetSize(float(ComponentTest::kWidth), float(ComponentTest::kHeight));
    Brask::Ptr<VURN::ZoomArea> zoom(new VURN::ZoomArea());
    root->Add(Brask::Ptr<QOR::Component>(zoom.get()));
    zoom->Show(players[0].get(), VURN::ZoomArea::VTWonders);
    for (int frame = 0; frame < 2; ++frame) {
        Frame(Brask::Ptr<QOR::Component>(root.get()), 1000);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(Brask::Ptr<QOR::Component>(root.get()), 0);
    }
    SaveFrame("zoom_area.png");
    for (auto [x, y] : {std::pair{200, 150}, std::pair{50, 280}}) {
        const ComponentTest::Pixel p = At(x, y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(p[size_t(c)], 89, 2) << x << "," << y;
    }
}

} // namespace
