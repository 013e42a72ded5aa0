// Scrolling widgets on the widget fixture, with a clock the test steps
// itself and helpers that play finger, wheel and tap gestures.
#pragma once

#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORUIListAdapter.h"
#include "QORUIScrollArea.h"
#include "QORUIScrollList.h"

namespace ScrollTest {

using WidgetTest::Clocked;

using ClockedArea = Clocked<QOR::UIScrollArea>;
using ClockedList = Clocked<QOR::UIScrollList>;

// Items of given lengths, each a plain area across the list; views offered
// back are reused. Positions stay where they are across a change.
class SizedAdapter : public QOR::UIListAdapter {
public:
    explicit SizedAdapter(std::vector<float> lengths) : lengths(std::move(lengths)) { ready = true; }
    int GetCount() override { return int(lengths.size()); }
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override {
        if (position < 0 || position >= GetCount())
            return nullptr;
        ++made;
        Brask::Ptr<QOR::Component> out(view ? view : new QOR::Area(QOR::Area::BgColor));
        out->SetSize(parent ? parent->GetWidth() : 100, lengths[size_t(position)]);
        static_cast<QOR::Area*>(out.get())->SetBgColor(selected ? 200 : 40, 40, 40, 255);
        return out;
    }
    int GetNewPosition(int oldPosition) const override { return oldPosition < GetCountConst() ? oldPosition : -1; }
    int GetCountConst() const { return int(lengths.size()); }

    std::vector<float> lengths;
    int made = 0;
};

// Records the UI events it hears with the position they carry.
class PositionRecorder : public WidgetTest::Recorder {
public:
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override {
        int position = -1;
        if (event->Is(QOR::UIOnSelectEvent::CLASS_NAME))
            position = static_cast<const QOR::UIOnSelectEvent*>(event)->position;
        else if (event->Is(QOR::UIOnSelectConfirmEvent::CLASS_NAME))
            position = static_cast<const QOR::UIOnSelectConfirmEvent*>(event)->position;
        positions.push_back(position);
        return WidgetTest::Recorder::ProcessGesture(sender, event);
    }
    void Listen(QOR::UIComponent& widget, std::initializer_list<const char*> names) {
        for (const char* name : names)
            widget.RegisterListener(name, this);
    }
    void Clear() {
        heard.clear();
        positions.clear();
    }
    std::vector<int> positions;
};

class Fixture : public WidgetTest::Fixture {
protected:
    template <typename Event> static bool Touch(QOR::UIScrollArea& area, int id, float x, float y) {
        Event event;
        event.id = id;
        event.x = x;
        event.y = y;
        return area.ProcessGesture(&event);
    }
    static bool Start(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchStartGestureEvent>(area, id, x, y);
    }
    static bool Move(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchMoveGestureEvent>(area, id, x, y);
    }
    static bool End(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchEndGestureEvent>(area, id, x, y);
    }
    static bool Wheel(QOR::UIScrollArea& area, bool up) {
        Brask::ScrollUpGestureEvent upEvent;
        Brask::ScrollDownGestureEvent downEvent;
        return area.ProcessGesture(up ? static_cast<Brask::GestureEvent*>(&upEvent) : &downEvent);
    }
    // A drag gesture of the widget's own (start, move or end) at a point.
    template <typename Event> static bool DragAt(QOR::UIComponent& widget, float x, float y) {
        Event event;
        event.x = x;
        event.y = y;
        return widget.ProcessGesture(&event);
    }
    static bool Tap(QOR::UIComponent& widget, float x, float y) {
        Brask::TapGestureEvent tap;
        tap.x = x;
        tap.y = y;
        return widget.ProcessGesture(&tap);
    }
    // The duration of the canvas's running animation, or 0.
    static float AnimationSeconds(const QOR::UIScrollArea& area) {
        Brask::AnimInstance* instance = area.GetCanvas()->GetLongestAnim();
        return instance ? instance->getAnimation()->getDuration() : 0.0f;
    }
    // A view 400 x 300 at the origin of the screen with a canvas `w` x `h`.
    static Brask::Ptr<ClockedArea> MakeArea(float w, float h) {
        Brask::Ptr<ClockedArea> area(new ClockedArea());
        area->SetSize(400, 300);
        area->SetCanvasSize(w, h);
        return area;
    }
};

} // namespace ScrollTest
