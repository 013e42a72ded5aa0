// The settings widgets and the rounds slider, driven with the mouse
// through the gesture engine: taps step the value, drags of the point set
// it (snapped on request), the rounds slider colours its numbers.
#include "WindowsWorld.h"

#include "QORUISlideBar.h"
#include "QORUITextArea.h"
#include "VURNButton.h"
#include "VURNLabel.h"
#include "VURNRoundsSlider.h"
#include "VURNSettingsTab.h"

using Brask::Ptr;
using WindowsTest::World;

namespace {

// Cases name their touch points as raw values of the slider's range; XOf and MiddleY turn these
// into screen positions, so the tests follow the widget's layout.
class Sliders : public World {
protected:
    // A slider of width 1400 at (300, 600), routed by the host scene.
    Ptr<VURN::Slider> Make(int minimum, int maximum, int step, int value, bool snap) {
        Ptr<VURN::Slider> slider(new VURN::Slider(1400, minimum, maximum, step, 0, false));
        slider->SetSnapToStep(snap);
        slider->SetProgress(value);
        scene->GetRootArea()->Add(slider);
        slider->SetPosition(300, 600);
        // Replaces the list, so a slider from an earlier case is no longer in it.
        scene->sliders = {slider.get()};
        Frames(2);
        return slider;
    }
    // The screen x of a raw value on the slider's track.
    static float XOf(VURN::Slider& slider, float raw) {
        // On a range of 0 to 100 and a track 880 wide, raw 80 gives 0.8 and lies 704 from the
        // track's left end. The fraction is not clamped: 115 gives 1012, beyond the right end,
        // which the out-of-range cases rely on.
        const float fraction = (raw - float(slider.GetMinimum())) / float(slider.GetMaximum() - slider.GetMinimum());
        return slider.GetTrack()->GetWorldPos2(CIwFVec2(fraction * slider.GetTrack()->GetWidth(), 0)).x;
    }
    static float MiddleY(VURN::Slider& slider) { return slider.GetWorldPosOfCenter2().y; }
};

TEST_F(Sliders, ConstructionLaysTheTrackPointAndLabelsOut) {
    Ptr<VURN::Slider> slider = Make(0, 100, 2, 40, false);
    EXPECT_FLOAT_EQ(115, slider->GetHeight());
    EXPECT_FLOAT_EQ(260, slider->GetTrack()->GetX());
    // 260 stays free on either side of the track, leaving 880. Over a range of 100 that is 8.8 for
    // each value, so 40 makes a fill 352 wide.
    EXPECT_FLOAT_EQ(1400 - 520, slider->GetTrack()->GetWidth());
    EXPECT_FLOAT_EQ(8.8f * 40, slider->GetFill()->GetWidth());
    // The point is placed in the slider and the fill is measured along the track, so only the
    // point's 612 includes the 260.
    EXPECT_FLOAT_EQ(260 + 8.8f * 40, slider->GetSlidingPoint()->GetX());
    EXPECT_FLOAT_EQ(slider->GetSlidingPoint()->GetX(), slider->GetBubble()->GetX());
    EXPECT_STREQ("40", slider->GetValueText()->GetText());
    EXPECT_STREQ("0", slider->GetMinimumLabel()->GetText());
    EXPECT_FLOAT_EQ(1400 - 100, slider->GetMaximumLabel()->GetX());
    EXPECT_FALSE(slider->GetBubble()->IsVisible());

    // A new range rewrites the labels and leaves the point alone.
    slider->SetRange(10, 50);
    EXPECT_STREQ("10", slider->GetMinimumLabel()->GetText());
    EXPECT_STREQ("50", slider->GetMaximumLabel()->GetText());
    // On the range 10 to 50 the value 40 would lie at 260 + 0.75 * 880 = 920, but the point stays
    // at 612: SetRange alone does not move it.
    EXPECT_FLOAT_EQ(260 + 8.8f * 40, slider->GetSlidingPoint()->GetX());
}

TEST_F(Sliders, ATapStepsTowardsItWhateverTheDistanceAndStaysInTheRange) {
    struct Case {
        const char* name;
        int minimum, maximum, step, value;
        // A raw value for XOf, which may lie outside the range.
        float tapAt;
        int expected;
    };
    // Only the side of the tap counts: from 40 with step 2, a tap at 60 gives 42, not 60. At the
    // lower end 1 - 3 would be -2 and is held at 0.
    const Case cases[] = {
        {"right of the point", 0, 100, 1, 50, 80, 51},
        {"left of the point", 0, 100, 2, 40, 10, 38},
        {"well right of the point", 0, 100, 2, 40, 60, 42},
        // Clamped on purpose: unclamped, a step from 99 would give 101, a
        // value the range does not have (a volume above its maximum).
        {"beyond the right end: not above the maximum", 0, 100, 2, 99, 115, 100},
        {"beyond the left end: not below the minimum", 0, 100, 3, 1, -15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<VURN::Slider> slider = Make(c.minimum, c.maximum, c.step, c.value, false);
        // Beside the sliding point, which takes the touches on it.
        Tap(XOf(*slider, c.tapAt), MiddleY(*slider) + 40);
        EXPECT_EQ(c.expected, slider->GetProgress());
        EXPECT_FLOAT_EQ(slider->GetUnit() * float(c.expected - c.minimum), slider->GetFill()->GetWidth());
        // The next case puts its slider in the same place, so this one must not stay there to take
        // the touches.
        slider->RemoveFromParent();
    }
}

TEST_F(Sliders, DraggingThePointSetsTheValueSnappedToTheStepWhenAsked) {
    struct Case {
        const char* name;
        int minimum, maximum, step;
        bool snap;
        float raw;
        int expected;
    };
    // The raw value is cut to a whole number before snapping: 104 is 14 past 90 and goes back to
    // 90, 106 is 16 past and goes on to 120, and 105, exactly half way, goes back. The .4 leaves
    // some room for a mouse position rounded to a pixel.
    const Case cases[] = {
        {"snapped down: remainder 14 of 30", 30, 120, 30, true, 104.4f, 90},
        {"snapped up: remainder 16 of 30", 30, 120, 30, true, 106.4f, 120},
        {"half a step rounds down", 30, 120, 30, true, 105.4f, 90},
        {"unsnapped: truncated", 0, 100, 2, false, 63.7f, 63},
        {"beyond the right end", 0, 100, 2, false, 130, 100},
        {"beyond the left end", 0, 100, 2, false, -20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start value, 60 or 2 here, is not the expected result of any case, so a drag that
        // moves nothing fails.
        Ptr<VURN::Slider> slider = Make(c.minimum, c.maximum, c.step, c.minimum + c.step, c.snap);
        const CIwFVec2 point = CentreOf(*slider->GetSlidingPoint());
        Drag(point.x, point.y, XOf(*slider, c.raw), point.y);
        EXPECT_EQ(c.expected, slider->GetProgress());
        slider->RemoveFromParent();
    }
}

TEST_F(Sliders, AnEmptyRangeHoldsItsOnlyValue) {
    // The 9 lies outside the range and is pulled to 5; as that is also the minimum, the fill has
    // no width.
    Ptr<VURN::Slider> slider = Make(5, 5, 1, 9, false);
    EXPECT_EQ(5, slider->GetProgress());
    EXPECT_FLOAT_EQ(0, slider->GetFill()->GetWidth());
    Tap(XOf(*slider, 5) + 300, MiddleY(*slider) + 40);
    EXPECT_EQ(5, slider->GetProgress());
}

TEST_F(Sliders, TabShowsItsShadowAndFadesItsTitleWhenInactive) {
    Ptr<VURN::SettingsTab> tab(new VURN::SettingsTab("Sounds", 1.0f));
    tab->SetSize(400, 100);
    EXPECT_FLOAT_EQ(400, tab->GetWidth());
    // The shadow's y equals the tab's height, so it starts at the lower edge and has to follow
    // SetSize.
    EXPECT_FLOAT_EQ(100, tab->GetActiveShadow()->GetY());
    EXPECT_FLOAT_EQ(400, tab->GetInactiveShadow()->GetWidth());
    // The return to active at the end checks that the fade and the swapped shadows are undone, not
    // just set once.
    const struct {
        bool active;
    } states[] = {{true}, {false}, {true}};
    for (const auto& s : states) {
        tab->SetActive(s.active);
        EXPECT_EQ(s.active, tab->IsActive());
        EXPECT_EQ(s.active, tab->GetActiveShadow()->IsVisible());
        EXPECT_EQ(!s.active, tab->GetInactiveShadow()->IsVisible());
        EXPECT_EQ(!s.active, tab->GetHeader()->HasVisualState(QOR::Component::Faded));
    }
}

class Rounds : public World {
protected:
    // Rounds count from 1, so highlighted 4 is the label at index 3; 0 highlights none.
    Ptr<VURN::RoundsSlider> Make(int rounds, int highlighted, float width) {
        Ptr<VURN::RoundsSlider> slider(new VURN::RoundsSlider(rounds, highlighted));
        scene->GetRootArea()->Add(slider);
        slider->SetPosition(200, 500);
        slider->SetSize(width, 300);
        Frames(2);
        return slider;
    }
    static std::vector<int> Colours(const VURN::RoundsSlider& slider) {
        // 0 black (under the glider), 1 white (highlighted), 2 brown.
        std::vector<int> kinds;
        for (const auto& label : slider.GetLabels()) {
            const CIwColour c = label->GetTextColor();
            // Any colour other than opaque black or white counts as 2, so the lists below do not
            // fix the shade of brown.
            kinds.push_back(c == CIwColour(0, 0, 0, 255) ? 0 : c == CIwColour(255, 255, 255, 255) ? 1 : 2);
        }
        return kinds;
    }
};

TEST_F(Rounds, NumbersSpreadEvenlyUnderTheBar) {
    struct Case {
        int rounds;
        std::vector<float> xs;
    };
    // The outer numbers stand 60 from the ends, so five rounds on a width of 1000 are (1000 - 120)
    // / 4 = 220 apart.
    const Case cases[] = {
        {5, {60, 280, 500, 720, 940}},
        {1, {500}}, // centred: no spacing to divide
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        Ptr<VURN::RoundsSlider> slider = Make(c.rounds, 0, 1000);
        // Stops here when the count is wrong, before the loop indexes a label that is not there.
        ASSERT_EQ(c.xs.size(), slider->GetLabels().size());
        for (size_t k = 0; k < c.xs.size(); ++k) {
            EXPECT_FLOAT_EQ(c.xs[k], slider->GetLabels()[k]->GetX());
            EXPECT_FLOAT_EQ(160, slider->GetLabels()[k]->GetY());
            EXPECT_STREQ(std::to_string(k + 1).c_str(), slider->GetLabels()[k]->GetText().c_str());
        }
        EXPECT_FLOAT_EQ(140, slider->GetSlideBar()->GetHeight());
        slider->RemoveFromParent();
    }
}

TEST_F(Rounds, TheRoundUnderTheGliderTurnsBlackAndTheHighlightedWhite) {
    Ptr<VURN::RoundsSlider> slider = Make(10, 4, 1000);
    EXPECT_EQ(4, slider->GetCurrentValue());
    // Round 4 is both highlighted and under the glider; black wins over white there.
    EXPECT_EQ((std::vector<int>{2, 2, 2, 0, 2, 2, 2, 2, 2, 2}), Colours(*slider));

    // Dragging the glider to round 7.
    QOR::UISlideBar* bar = slider->GetSlideBar();
    const CIwFVec2 from = CentreOf(*bar->GetGlider());
    // The target comes from the bar's own mapping of values to positions, so the drag ends on 7
    // whatever the bar's margins are.
    const float to = bar->GetWorldPos2(CIwFVec2(bar->GetPosFromValue(7), 0)).x;
    Drag(from.x, from.y, to, from.y);
    EXPECT_EQ(7, slider->GetCurrentValue());
    // With the glider gone, round 4 shows its white, and round 7 takes the black.
    EXPECT_EQ((std::vector<int>{2, 2, 2, 1, 2, 2, 0, 2, 2, 2}), Colours(*slider));

    // A slide of another bar changes nothing.
    Ptr<QOR::UISlideBar> other(new QOR::UISlideBar("common/slidingPoint.png", 10, 1, 2, true, 1));
    QOR::UISlideEvent slide;
    // The event comes from a bar that is not the slider's own, so it must be reported as not
    // handled.
    EXPECT_FALSE(slider->ProcessGesture(other.get(), &slide));

    // Without a highlighted round the glider starts on 1 and nothing is white.
    Ptr<VURN::RoundsSlider> plain = Make(3, 0, 600);
    EXPECT_EQ(1, plain->GetCurrentValue());
    EXPECT_EQ((std::vector<int>{0, 2, 2}), Colours(*plain));
}

} // namespace
