// Progress bars: where the masks and the glow go, the new progress that
// never falls behind the progress, animated changes, and the glow shrinking
// at the fill's rounded ends.
#include "QORProgressBar.h"
#include "WidgetFixture.h"

#include <cmath>
#include <tuple>

using Brask::Ptr;
using QOR::Area;
using QOR::ProgressBar;

namespace {

// Works out by arithmetic where a bar's masks and glow must be, using a bar 200 wide and 20 high
// from Bar(). Progress values go in, and mask positions, glow position and glow scale are compared
// with the numbers that follow from that size. Two sliding masks reveal the fills, one for the
// progress and one for the new progress, which SetProgress pushes along when it would fall behind.
// Tests that need the glow's scale or animated values put the bar under a root and run Frame,
// because those change with frames and not with the setters.
class Progress : public WidgetTest::Fixture {
protected:
    static Ptr<ProgressBar> Bar() {
        return Ptr<ProgressBar>(ProgressBar::CreateMonocolored(200, 20, 0, 0, 0, 0, 200, 0, 0, 90, 0));
    }
};

TEST_F(Progress, TheMaskSlidesToRevealTheFill) {
    // (minimum, maximum, progress, mask x)
    const std::tuple<int, int, int, float> cases[] = {
        {0, 100, 25, -150}, {0, 100, 100, 0}, {0, 100, 0, -200}, {50, 150, 100, -100}, {0, 100, 150, 100},
    };
    // The mask's x is the bar's width times the share done, minus the width: 25 of 0...100 gives
    // 200 * 0.25 - 200 = -150, and 100 of 50...150 gives -100. Nothing is clamped, so 150 of 100
    // pushes the mask to +100, past the fill.
    for (const auto& [low, high, value, x] : cases) {
        Ptr<ProgressBar> bar = Bar();
        bar->minimum = low;
        bar->maximum = high;
        bar->SetProgress(value);
        EXPECT_FLOAT_EQ(x, bar->GetFillMask()->GetX()) << value << " of " << low << "..." << high;
    }
    Ptr<ProgressBar> stuck = Bar();
    stuck->SetProgress(30);
    const float before = stuck->GetFillMask()->GetX();
    // With an empty range the share would be a division by zero, so the mask stays where the 30
    // had put it.
    stuck->minimum = stuck->maximum = 10;
    stuck->SetProgress(70);
    EXPECT_EQ(before, stuck->GetFillMask()->GetX()) << "minimum equal to maximum moves nothing";
}

TEST_F(Progress, TheNewProgressNeverFallsBehindTheProgressButMayBeLowered) {
    Ptr<ProgressBar> bar = Bar();
    bar->SetProgress(40);
    // The first call raised the new progress from 0 to 40. This one lowers the progress alone, so
    // the new fill's mask remains at 200 * 0.4 - 200 = -120.
    bar->SetProgress(30);
    EXPECT_EQ(40, bar->GetNewProgress());
    EXPECT_FLOAT_EQ(-120, bar->GetNewFillMask()->GetX());
    bar->SetNewProgress(30);
    EXPECT_EQ(30, bar->GetNewProgress());

    // Passing null for the third image creates a bar without a second fill.
    Ptr<ProgressBar> single(ProgressBar::CreateFrom3Patches(200, 20, "missing_bg.png", "missing_fill.png", nullptr));
    EXPECT_EQ(nullptr, single->GetNewFill());
    single->SetNewProgress(60);
    EXPECT_EQ(0, single->GetNewProgress()) << "no second fill: nothing to set";
    EXPECT_EQ(Area::Bg3Patch, single->GetFill()->GetBgType());
}

TEST_F(Progress, MonocolouredTexturesAreFiledByNumber) {
    Ptr<Brask::Texture> a = ProgressBar::CreateMonocoloredTexture(1, 2, 3);
    Ptr<Brask::Texture> b = ProgressBar::CreateMonocoloredTexture(1, 2, 3);
    EXPECT_NE(a.get(), b.get());
    int found = 0;
    // The numbers already used depend on what was created before, so the first 64 names are
    // searched instead of two fixed ones. Finding exactly 2 shows that equal colours still get a
    // texture and a name of their own.
    for (int n = 0; n < 64; ++n) {
        const Brask::String name = Brask::String::Format("proc_monocolored_%d", n);
        Brask::Texture* filed = resources->GetTexture(name.c_str(), false);
        found += filed == a.get() || filed == b.get();
    }
    EXPECT_EQ(2, found);
}

TEST_F(Progress, TheGlowRidesOnTheNewFillsEdgeAndShrinksAtTheEnds) {
    Ptr<ProgressBar> bar = Bar();
    bar->AddEdgeGlowEffect("missing_glow.png", 30, 30, true, 0.5f, 1.0f);
    // An opacity of 0.5 is 127.5 of 255 and is cut down, not rounded up.
    EXPECT_EQ(127, bar->GetGlow()->GetColor().a);
    bar->SetProgress(50);
    EXPECT_FLOAT_EQ(100, bar->GetGlow()->GetX());

    Ptr<QOR::Component> root(new QOR::Component());
    root->Add(Ptr<QOR::Component>(bar.get()));
    // The fill is 20 high: r = 10 from each end.
    const std::tuple<int, float> cases[] = {
        {5, 1.0f},                           // exactly r inside the left end
        {0, 0.0f},                           // at the fill's left edge
        {2, std::sqrt(100.0f - 36.0f) / 10}, // between
        {-10, 0.0f},                         // beyond the end: no root of a negative
        {100, 0.0f},
        {130, 0.0f},
        {50, 1.0f},
    };
    // Within r of an end the scale follows the circle that rounds it. Progress 2 puts the edge at
    // x = 4, which is 6 short of r = 10: sqrt(100 - 36) / 10 = 0.8. At -10 the edge lies at x =
    // -20, and 100 - 900 would have no real root, so 0 is expected.
    for (const auto& [value, scale] : cases) {
        bar->SetProgress(value);
        // SetProgress raises the new progress but does not lower it. Going from 5 to 0 would leave
        // the glow at 5 without this second call.
        bar->SetNewProgress(value);
        Frame(root, 0);
        Frame(root, 0);
        EXPECT_NEAR(scale, bar->GetGlow()->GetScaleX(), 1e-4f) << "progress " << value;
        EXPECT_FALSE(std::isnan(bar->GetGlow()->GetScaleX()));
    }
}

TEST_F(Progress, AnAnimatedChangeSlidesTheMasksAndFlashesTheGlow) {
    Ptr<ProgressBar> bar = Bar();
    bar->AddEdgeGlowEffect("missing_glow.png", 30, 30, false, 0.5f, 1.0f);
    Ptr<QOR::Component> root(new QOR::Component());
    root->Add(Ptr<QOR::Component>(bar.get()));
    Frame(root, 0);
    bar->SetProgressAnimated(100, 1.0f, Brask::AnimEaseType(0));
    // GetX holds the target from the start, while animValues holds what is drawn. Code that needs
    // the visible position during the slide has to read animValues: half way from -200 to 0 that
    // is -100.
    EXPECT_FLOAT_EQ(0, bar->GetFillMask()->GetX()) << "the target at once";
    Frame(root, 500);
    EXPECT_NEAR(-100, bar->GetFillMask()->animValues.Get(QOR::Component::X), 1.0f) << "half way";
    EXPECT_GT(bar->GetGlow()->animValues.color.a, 200) << "flashing half way";
    // With the 500 ms before it this makes 1600 ms, well past the one second of the change.
    Frame(root, 1100);
    EXPECT_NEAR(0, bar->GetFillMask()->animValues.Get(QOR::Component::X), 1e-3f);
    EXPECT_NEAR(127, bar->GetGlow()->animValues.color.a, 1) << "back to its resting alpha";
}

TEST_F(Progress, PaddingPlacesTheFillsAndTheirMasks) {
    Ptr<ProgressBar> bar = Bar();
    // The order is top, right, bottom, left. The fills are then 200 - 6 - 10 = 184 wide and 20 - 2
    // - 4 = 14 high, and start at y 2.
    bar->SetPadding(2, 6, 4, 10);
    for (Area* part : {bar->GetFill(), bar->GetNewFill(), bar->GetNewFillMask()}) {
        EXPECT_FLOAT_EQ(184, part->GetWidth());
        EXPECT_FLOAT_EQ(14, part->GetHeight());
        EXPECT_FLOAT_EQ(2, part->GetY());
    }
    // The mask starts from the left padding and not from 0, so an empty bar has it at 10 - 184 =
    // -174.
    EXPECT_FLOAT_EQ(10 - 184, bar->GetFillMask()->GetX()) << "progress 0: the mask left of the fill";
}

} // namespace
