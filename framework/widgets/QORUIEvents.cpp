/*
 * Defines the name constants of the shared UI events and the base identity test.
 */
#include "QORUIEvents.h"

namespace QOR {

const char* const UIEvent::CLASS_NAME = "UIEvent";
const char* const UIOnFocusEvent::CLASS_NAME = "UIOnFocusEvent";
const char* const UIOnSelectEvent::CLASS_NAME = "UIOnSelectEvent";
const char* const UIButtonEvent::CLASS_NAME = "UIButtonEvent";
const char* const UIInputCursorEvent::CLASS_NAME = "UIInputCursorEvent";
const char* const UIInputSubmitEvent::CLASS_NAME = "UIInputSubmitEvent";
const char* const UIInputChangeEvent::CLASS_NAME = "UIInputChangeEvent";
const char* const UINumberChangedEvent::CLASS_NAME = "UINumberChangedEvent";

// Compares addresses, not text. The second name lets code that knows just plain gesture events
// accept a UI event as one.
bool UIEvent::Is(const char* name) const {
    return name == CLASS_NAME || name == Brask::GestureEvent_ClassName;
}

} // namespace QOR
