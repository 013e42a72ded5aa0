// A log area drawn for real on OpenGL: indented lines with coloured player
// names, more of them than fit, so that the top line is cut and faded. The
// frame is saved beside the test program for a person to look at.
#include "WidgetFixture.h"

#include "GLFrameFixture.h"
#include "QORLogArea.h"

#include <algorithm>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;
using QOR::Log;
using QOR::LogArea;

namespace {

using ComponentTest::Pixel;

class LogAreaPixels : public ComponentTest::GLFrameFixture<WidgetTest::Fixture> {
protected:
    // The band of screen rows one line covers.
    struct Band {
        int top, bottom;
    };
    static Band BandOf(LogArea& area, int line) {
        QOR::ScrollItem* item = area.GetScrollItem(line);
        const float top = area.GetY() + item->GetY();
        return {int(top) + 1, int(top + item->GetHeight() * item->GetScaleY()) - 1};
    }
    // The leftmost column with a bright pixel in the band, or -1.
    static int LeftmostInk(const Band& band, int level) {
        for (int x = 0; x < ComponentTest::kWidth; ++x)
            for (int y = band.top; y < band.bottom; ++y) {
                const Pixel p = At(x, y);
                if (std::max({p[0], p[1], p[2]}) > level)
                    return x;
            }
        return -1;
    }
    static Pixel Brightest(const Band& band) {
        Pixel best{0, 0, 0};
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = 0; x < ComponentTest::kWidth; ++x) {
                const Pixel p = At(x, y);
                if (p[0] + p[1] + p[2] > best[0] + best[1] + best[2])
                    best = p;
            }
        return best;
    }
    static bool HasReddish(const Band& band) {
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = 0; x < ComponentTest::kWidth; ++x) {
                const Pixel p = At(x, y);
                if (p[0] > 150 && p[1] < 120 && p[2] < 120)
                    return true;
            }
        return false;
    }
};

TEST_F(LogAreaPixels, IndentedColouredLinesUnderACutTopLine) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root(Area::CreateColor(16, 24, 48, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);

    Ptr<Log> log(new Log());
    Ptr<LogArea> area(new LogArea(log.get()));
    area->SetSize(360, 200);
    area->SetFont(sans);
    area->SetFontSize(20);
    area->indentWidth = 30;
    root->Add(Ptr<Component>(area.get()), 20, 20);

    const struct {
        const char* text;
        int level;
    } lines[] = {
        {"Age I begins", 0},
        {"<div color='ff4040'>Red</div> builds a farm", 1},
        {"<div color='40a0ff'>Blue</div> discovers Philosophy", 1},
        {"Age II begins", 0},
        {"<div color='ff4040'>Red</div> elects a leader", 1},
        {"culture +2", 2},
        {"<div color='40ff60'>Green</div> plays a pact", 1},
        {"military +3", 2},
        {"Round 4", 0},
        {"<div color='ff4040'>Red</div> passes", 1},
        {"Round 5", 0},
    };
    for (const auto& line : lines)
        log->AddEntry(line.text, line.level);
    ASSERT_EQ(area->GetScrollItemsCount(), 11);

    Frame(root, 0);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("log_area.png");

    // More lines than fit: the oldest are hidden, the first shown one is cut
    // at the top and faded, the newest ends at the bottom.
    int cut = 0;
    while (cut < 11 && !area->GetScrollItem(cut)->IsVisible())
        ++cut;
    ASSERT_GT(cut, 0);
    ASSERT_LT(cut, 6);
    QOR::ScrollItem* top = area->GetScrollItem(cut);
    EXPECT_LT(top->GetScaleY(), 1);
    EXPECT_EQ(top->GetColor().a, 51);
    const QOR::ScrollItem* last = area->GetScrollItem(10);
    EXPECT_NEAR(last->GetY() + last->GetHeight(), 200, 0.01);

    const Pixel faded = Brightest(BandOf(*area, cut));
    const Pixel full = Brightest(BandOf(*area, 10));
    EXPECT_GT(full[0], 200) << "a whole line in white";
    EXPECT_LT(faded[0], 90) << "the cut line is faint";
    EXPECT_GT(faded[0], 20) << "but still there";

    // Each level moves the text one step to the right.
    const int level0 = LeftmostInk(BandOf(*area, 8), 120);
    const int level1 = LeftmostInk(BandOf(*area, 9), 120);
    const int level2 = LeftmostInk(BandOf(*area, 7), 120);
    ASSERT_GE(level0, 20);
    EXPECT_NEAR(level1 - level0, 30, 3);
    EXPECT_NEAR(level2 - level0, 60, 3);

    EXPECT_TRUE(HasReddish(BandOf(*area, 9))) << "the red player's name";
    EXPECT_FALSE(HasReddish(BandOf(*area, 8)));
}

} // namespace
