#pragma once
// The press and release of widgets that react to a finger going down on
// them and coming up (check box, dropdown). While pressed, the running
// game's current scene records the widget as dragged; without a running
// game or a framework scene nothing is recorded.
#include "IwGeomFVec2.h"

namespace Brask {
class GestureEvent;
}

namespace QOR {

class Component;

enum class PressStep { None, Pressed, Released };

// A drag start presses the widget, a drag end releases it; `at` is where.
// None for every other event.
PressStep TrackPress(Component& widget, const Brask::GestureEvent& event, CIwFVec2& at);

} // namespace QOR
