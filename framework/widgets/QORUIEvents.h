#pragma once
// The UI events widgets hand to their listeners. Each class has a name
// constant whose text is the class name; listener lists are keyed by the
// address of that constant. Only the focus and select events carry data:
// a listener asks the sender for details.
#include "BraskGestureEvent.h"

#include <cstdint>

namespace QOR {

class UIEvent : public Brask::GestureEvent {
public:
    static const char* const CLASS_NAME; // "UIEvent"
    bool Is(const char* name) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

#define QOR_UI_EVENT_IDENTITY                                        \
public:                                                              \
    static const char* const CLASS_NAME;                             \
    bool Is(const char* name) const override {                       \
        return name == CLASS_NAME || UIEvent::Is(name);              \
    }                                                                \
    const char* GetQORClassName() const override { return CLASS_NAME; }

class UIOnFocusEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    bool focused = false;
};

class UIOnSelectEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t position = 0;
};

class UIButtonEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIInputCursorEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIInputSubmitEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIInputChangeEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UINumberChangedEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

} // namespace QOR
