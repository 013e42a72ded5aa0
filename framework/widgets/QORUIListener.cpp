/*
 * Forwards gestures and keys to a listener only while its soft link is alive, with a counted
 * listener held until the call returns.
 */
#include "QORUIListener.h"

namespace QOR {

UIListenerBox::UIListenerBox(UIListener* listener) : listener(listener) {
    link.AssignPtr(listener ? listener->ReinterpretUIListenerAsRemoveSoftLinks() : nullptr);
}

Brask::Ptr<Brask::RefCount> UIListenerBox::Hold() const {
    Brask::RefCount* counted = listener->ReinterpretUIListenerAsRefCount();
    // At count 0 no reference owns the listener; taking one here would drop the count back to 0
    // when the call ends.
    if (counted && counted->GetRefCount() > 0)
        return Brask::Ptr<Brask::RefCount>(counted);
    return nullptr;
}

bool UIListenerBox::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) const {
    if (!IsAlive())
        return false;
    Brask::Ptr<Brask::RefCount> hold = Hold();
    return listener->ProcessGesture(sender, event);
}

bool UIListenerBox::ProcessKeyEvent(s3eKeyboardEvent event) const {
    if (!IsAlive())
        return false;
    Brask::Ptr<Brask::RefCount> hold = Hold();
    return listener->ProcessKeyEvent(event);
}

} // namespace QOR
