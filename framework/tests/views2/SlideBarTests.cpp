#include "ScrollViewFixture.h"

#include "BraskGestureEvent.h"
#include "QORUISlideBar.h"

#include <cmath>

using Brask::Ptr;
using QOR::UISlideBar;

namespace {

// Records every slide notification with its numbers.
class SlideRecorder : public WidgetTest::Recorder {
public:
    struct Heard {
        std::string name;
        int value;
        bool final;
    };
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override {
        if (event->Is(QOR::UISlideEvent::CLASS_NAME)) {
            const auto* e = static_cast<const QOR::UISlideEvent*>(event);
            events.push_back({"slide", e->value, e->final});
        } else if (event->Is(QOR::UIDetailedSlideEvent::CLASS_NAME)) {
            const auto* e = static_cast<const QOR::UIDetailedSlideEvent*>(event);
            events.push_back({"detailed", e->value, e->final});
            minimum = e->minimum;
            maximum = e->maximum;
        }
        return WidgetTest::Recorder::ProcessGesture(sender, event);
    }
    std::vector<Heard> events;
    int minimum = 0, maximum = 0;
};

class SlideBars : public ScrollViewTest::Fixture {
protected:
    // A horizontal bar 200 x 40 at the screen's top left with a 20 x 20
    // glider over 0 to 9.
    Ptr<UISlideBar> Bar(int value = 0, bool inside = false) {
        Ptr<UISlideBar> bar(new UISlideBar(static_cast<Brask::Texture*>(nullptr), 9, 0, value, true, 1));
        bar->GetGlider()->SetSize(20, 20);
        if (inside)
            bar->SetBarBground(static_cast<const char*>(nullptr), true, QOR::Area::BgColor);
        root->Add(Ptr<QOR::Component>(bar.get()), 0, 0);
        bar->SetSize(200, 40);
        bar->RegisterListener(QOR::UISlideEvent::CLASS_NAME, &recorder);
        bar->RegisterListener(QOR::UIDetailedSlideEvent::CLASS_NAME, &recorder);
        Frame(Ptr<QOR::Component>(root.get()));
        return bar;
    }
    template <typename Event> static bool Drag(UISlideBar& bar, float x, float y, float dx = 0) {
        Event e;
        e.x = x;
        e.y = y;
        if constexpr (std::is_same_v<Event, Brask::DragMoveGestureEvent>)
            e.dx = dx;
        return bar.ProcessGesture(&bar, &e);
    }
    SlideRecorder recorder;
};

TEST_F(SlideBars, ConstructionPutsOffStepOrOutOfRangeValuesInTheMiddle) {
    struct Case {
        int maximum, minimum, value, step;
        int shown, shownMin, shownMax;
    } cases[] = {
        {10, 1, 0, 1, 5, 1, 10},     // below the range: (1 + 10) / 2
        {100, 0, 25, 10, 50, 0, 100}, // off the step: 5 steps, shown as 50
        {100, 0, 30, 10, 30, 0, 100},
        {9, 0, 12, 1, 4, 0, 9},
    };
    for (const Case& c : cases) {
        UISlideBar bar(static_cast<Brask::Texture*>(nullptr), c.maximum, c.minimum, c.value, true, c.step);
        EXPECT_EQ(c.shown, bar.GetValue()) << c.maximum << " " << c.minimum << " " << c.value;
        EXPECT_EQ(c.shownMin, bar.GetMinValue());
        EXPECT_EQ(c.shownMax, bar.GetMaxValue());
    }
}

TEST_F(SlideBars, AStepOfZeroOrLessIsTakenAsOne) {
    for (int step : {0, -3}) {
        UISlideBar bar(static_cast<Brask::Texture*>(nullptr), 10, 0, 4, true, step);
        EXPECT_EQ(4, bar.GetValue());
        EXPECT_TRUE(bar.SetValue(7));
        EXPECT_EQ(7, bar.GetValue());
    }
}

TEST_F(SlideBars, PixelsPerStepMatchWithTheGliderInsideOrOutsideTheBar) {
    for (bool inside : {false, true}) {
        Ptr<UISlideBar> bar = Bar(0, inside);
        EXPECT_FLOAT_EQ(20, bar->GetPixelsPerStep()) << inside;
        EXPECT_FLOAT_EQ(inside ? 200 : 180, bar->GetBar()->GetWidth());
        EXPECT_FLOAT_EQ(10, bar->GetPosFromValue(0));
        EXPECT_FLOAT_EQ(190, bar->GetPosFromValue(9));
        bar->RemoveFromParent();
    }
}

TEST_F(SlideBars, AnEmptyRangeRestsAtTheStartWithoutNaN) {
    Ptr<UISlideBar> bar(new UISlideBar(static_cast<Brask::Texture*>(nullptr), 5, 5, 5, true, 1));
    bar->GetGlider()->SetSize(20, 20);
    bar->SetSize(200, 40);
    EXPECT_EQ(5, bar->GetValue());
    EXPECT_FALSE(std::isnan(bar->GetPixelsPerStep()));
    EXPECT_FLOAT_EQ(10, bar->GetGlider()->GetX());
    Brask::DragStartGestureEvent start;
    start.x = 150;
    start.y = 20;
    bar->ProcessGesture(bar.get(), &start);
    EXPECT_EQ(5, bar->GetValue());
}

TEST_F(SlideBars, ADragOnTheGliderWithinItsStepReportsOnceAtTheEnd) {
    Ptr<UISlideBar> bar = Bar(3); // glider centre at 70
    EXPECT_TRUE(Drag<Brask::DragStartGestureEvent>(*bar, 70, 20));
    EXPECT_FLOAT_EQ(1.3f, bar->GetGlider()->GetScaleX()) << "grows while dragged";
    EXPECT_TRUE(Drag<Brask::DragMoveGestureEvent>(*bar, 75, 20, 5));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(Drag<Brask::DragEndGestureEvent>(*bar, 75, 20));
    ASSERT_EQ(2u, recorder.events.size());
    EXPECT_EQ("slide", recorder.events[0].name);
    EXPECT_EQ("detailed", recorder.events[1].name);
    for (const auto& e : recorder.events) {
        EXPECT_EQ(3, e.value);
        EXPECT_TRUE(e.final);
    }
    EXPECT_EQ(0, recorder.minimum);
    EXPECT_EQ(9, recorder.maximum);
    EXPECT_FLOAT_EQ(1.0f, bar->GetGlider()->GetScaleX());
}

TEST_F(SlideBars, ADragOffTheGliderJumpsThenPastTheEndRepeatsTheMaximum) {
    Ptr<UISlideBar> bar = Bar(0);
    Drag<Brask::DragStartGestureEvent>(*bar, 131, 20); // nearest step 6
    ASSERT_EQ(2u, recorder.events.size());
    EXPECT_EQ(6, recorder.events[0].value);
    EXPECT_FALSE(recorder.events[0].final);
    recorder.events.clear();
    Drag<Brask::DragMoveGestureEvent>(*bar, 201, 20, 70); // beyond the last step
    Drag<Brask::DragMoveGestureEvent>(*bar, 211, 20, 10);
    ASSERT_EQ(4u, recorder.events.size()) << "each move past the end notifies again";
    for (const auto& e : recorder.events)
        EXPECT_EQ(9, e.value);
    recorder.events.clear();
    Drag<Brask::DragEndGestureEvent>(*bar, 211, 20);
    ASSERT_EQ(2u, recorder.events.size());
    EXPECT_TRUE(recorder.events[0].final);
    EXPECT_FLOAT_EQ(190, bar->GetGlider()->GetX()) << "snapped to its step";
}

TEST_F(SlideBars, ATapChangesNothing) {
    Ptr<UISlideBar> bar = Bar(2);
    Brask::TapGestureEvent tap;
    tap.x = 150;
    tap.y = 20;
    EXPECT_TRUE(bar->ProcessGesture(bar.get(), &tap));
    EXPECT_EQ(2, bar->GetValue());
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(SlideBars, SettersRefuseOffRangeAndOffStepValuesAndNotifyNobody) {
    UISlideBar bar(static_cast<Brask::Texture*>(nullptr), 100, 0, 50, true, 10);
    bar.RegisterListener(QOR::UISlideEvent::CLASS_NAME, &recorder);
    EXPECT_FALSE(bar.SetValue(35));
    EXPECT_FALSE(bar.SetValue(110));
    EXPECT_EQ(50, bar.GetValue());
    EXPECT_TRUE(bar.SetValue(70));
    EXPECT_EQ(70, bar.GetValue());
    bar.SetMaxValue(55); // off the step
    EXPECT_EQ(100, bar.GetMaxValue());
    bar.SetMaxValue(60); // lowers the value with it
    EXPECT_EQ(60, bar.GetValue());
    bar.SetMinValue(80); // above the maximum
    EXPECT_EQ(0, bar.GetMinValue());
    bar.SetMinValue(40);
    EXPECT_EQ(40, bar.GetMinValue());
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(SlideBars, TheValueTextIsPadded) {
    UISlideBar bar(static_cast<Brask::Texture*>(nullptr), 10, 0, 7, true, 1);
    EXPECT_STREQ("007", bar.GetCurrentValueAsString(3, '0').c_str());
    EXPECT_STREQ("7", bar.GetCurrentValueAsString(1, '0').c_str());
}

TEST_F(SlideBars, AVerticalBarHasItsMaximumAtTheTopAndTheCoverEndsAtTheGlider) {
    Ptr<UISlideBar> bar(new UISlideBar(static_cast<Brask::Texture*>(nullptr), 9, 0, 7, false, 1));
    bar->GetGlider()->SetSize(20, 20);
    bar->SetBarCover(nullptr, QOR::Area::BgColor);
    bar->SetSize(40, 200);
    EXPECT_FLOAT_EQ(10 + 2 * 20, bar->GetGlider()->GetY()) << "two steps below the top";
    EXPECT_FLOAT_EQ(50, bar->GetCover()->clipRect.height);
    EXPECT_TRUE(bar->SetValue(0));
    EXPECT_FLOAT_EQ(190, bar->GetGlider()->GetY());
    EXPECT_FLOAT_EQ(190, bar->GetCover()->clipRect.height);
}

} // namespace
