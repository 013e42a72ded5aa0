#include "ScrollViewFixture.h"

#include "BraskGestureEvent.h"
#include "QORUISwitch.h"

using Brask::Ptr;
using QOR::UISwitch;

namespace {

class Switches : public ScrollViewTest::Fixture {
protected:
    // A 100 x 40 colour switch at the screen's top left.
    Ptr<UISwitch> Make() {
        Ptr<UISwitch> s(new UISwitch(40, 80, 200, 255));
        root->Add(Ptr<QOR::Component>(s.get()), 0, 0);
        s->SetSize(100, 40);
        s->RegisterListener(QOR::UISwitchEvent::CLASS_NAME, &recorder);
        s->RegisterListener(QOR::UIDetailedSwitchEvent::CLASS_NAME, &recorder);
        Frame(Ptr<QOR::Component>(root.get()));
        return s;
    }
    template <typename Event> static void Drag(UISwitch& s, float x) {
        Event e;
        e.x = x;
        e.y = 20;
        EXPECT_TRUE(s.ProcessGesture(&s, &e));
    }
    // Press at `from`, move through `xs`, release.
    void Gesture(UISwitch& s, float from, std::initializer_list<float> xs) {
        Drag<Brask::DragStartGestureEvent>(s, from);
        for (float x : xs)
            Drag<Brask::DragMoveGestureEvent>(s, x);
        Drag<Brask::DragEndGestureEvent>(s, xs.size() ? *(xs.end() - 1) : from);
    }
    WidgetTest::Recorder recorder;
};

TEST_F(Switches, AColourSwitchDerivesItsKnobsAndShrinksThemWhilePressed) {
    Ptr<UISwitch> s = Make();
    EXPECT_EQ(CIwColour(40, 80, 200, 255), s->GetBgColor());
    EXPECT_EQ(CIwColour(80, 160, 255, 255), s->GetOffIcon()->GetBgColor());
    EXPECT_EQ(CIwColour(160, 255, 255, 255), s->GetOnIcon()->GetBgColor());
    Drag<Brask::DragStartGestureEvent>(*s, 20);
    EXPECT_TRUE(s->IsPressed());
    EXPECT_FLOAT_EQ(0.8f, s->GetOffIcon()->GetScaleX());
    EXPECT_FLOAT_EQ(0.8f, s->GetOnIcon()->GetScaleY());
    Drag<Brask::DragEndGestureEvent>(*s, 20);
    EXPECT_FLOAT_EQ(1.0f, s->GetOnIcon()->GetScaleX());
    s->Disable();
    EXPECT_EQ(CIwColour(100, 100, 100, 255), s->GetBgColor());
}

TEST_F(Switches, TheDefaultKnobCoversTheHalfOfItsState) {
    Ptr<UISwitch> s = Make();
    for (QOR::Area* icon : {s->GetOffIcon(), s->GetOnIcon()}) {
        EXPECT_FLOAT_EQ(50, icon->GetWidth());
        EXPECT_FLOAT_EQ(40, icon->GetHeight());
        EXPECT_FLOAT_EQ(25, icon->GetX());
        EXPECT_FLOAT_EQ(20, icon->GetY());
    }
    EXPECT_EQ(255, s->GetOffIcon()->GetColor().a);
    EXPECT_EQ(0, s->GetOnIcon()->GetColor().a);
    s->SetOn(true);
    EXPECT_FLOAT_EQ(75, s->GetOnIcon()->GetX());
    EXPECT_FLOAT_EQ(20, s->GetOnIcon()->GetY());
    EXPECT_EQ(255, s->GetOnIcon()->GetColor().a);
    EXPECT_EQ(0, s->GetOffIcon()->GetColor().a);
}

TEST_F(Switches, GesturesDecideTheStateAndTheEvents) {
    struct Case {
        const char* what;
        bool startOn;
        float from;
        std::vector<float> moves;
        bool endOn;
        std::vector<std::string> heard;
    } cases[] = {
        {"a press inside the knob's half flips", false, 20, {45, 50}, true,
         {"UIDetailedSwitchEvent", "UISwitchEvent"}},
        {"a drag to 90 % ends on", false, 20, {90}, true,
         {"UIDetailedSwitchEvent", "UIDetailedSwitchEvent", "UISwitchEvent"}},
        {"10 % then 70 % ends on, each outer move reports", true, 80, {10, 50, 70}, true,
         {"UIDetailedSwitchEvent", "UIDetailedSwitchEvent", "UIDetailedSwitchEvent", "UISwitchEvent"}},
        {"an on switch dragged off stays off", true, 80, {5}, false,
         {"UIDetailedSwitchEvent", "UIDetailedSwitchEvent", "UISwitchEvent"}},
    };
    for (const Case& c : cases) {
        Ptr<UISwitch> s = Make();
        s->SetOn(c.startOn);
        Drag<Brask::DragStartGestureEvent>(*s, c.from);
        for (float x : c.moves)
            Drag<Brask::DragMoveGestureEvent>(*s, x);
        Drag<Brask::DragEndGestureEvent>(*s, c.moves.back());
        EXPECT_EQ(c.endOn, s->IsOn()) << c.what;
        EXPECT_EQ(c.heard, recorder.heard) << c.what;
        EXPECT_FALSE(s->IsPressed());
        recorder.heard.clear();
        s->RemoveFromParent();
    }
}

TEST_F(Switches, AKnobDraggedBetweenItsPlacesFollowsTheFinger) {
    Ptr<UISwitch> s = Make();
    Drag<Brask::DragStartGestureEvent>(*s, 20);
    Drag<Brask::DragMoveGestureEvent>(*s, 50);
    EXPECT_FLOAT_EQ(50, s->GetOffIcon()->GetX());
    EXPECT_FLOAT_EQ(50, s->GetOnIcon()->GetX());
    EXPECT_TRUE(recorder.heard.empty()) << "the middle fifth decides nothing";
    Drag<Brask::DragMoveGestureEvent>(*s, 95);
    EXPECT_FLOAT_EQ(50, s->GetOnIcon()->GetX()) << "beyond the on place the knob stays";
}

TEST_F(Switches, ADisabledSwitchAcceptsNoGestures) {
    Ptr<UISwitch> s = Make();
    EXPECT_TRUE(s->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_TRUE(s->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0));
    s->Disable();
    EXPECT_FALSE(s->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_FALSE(s->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0));
}

} // namespace
