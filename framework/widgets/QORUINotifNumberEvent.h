#pragma once
// A component's report of a count of new things to its listeners: which
// count, the number, and whether it rose since the previous report. Built
// on the stack and handed to InvokeListeners; owns nothing.
#include "QORUIEvents.h"

#include <cstdint>

namespace QOR {

class UINotifNumberEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    enum NotifNumber : uint8_t { NONE = 0, FRIENDS_TOTAL = 1 };

    UINotifNumberEvent(NotifNumber kind, int number) : kind(kind), number(number) {}

    NotifNumber kind;
    int32_t number;
    bool grew = false;
};

} // namespace QOR
