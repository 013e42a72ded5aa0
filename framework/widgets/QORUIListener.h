#pragma once
// The interface through which widgets deliver UI events, and the box a
// listener list keeps for each listener: a soft link that reads empty once
// the listener died, so a dead listener is skipped instead of called.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include "s3eKeyboard.h"

namespace Brask {
class GestureAccepter;
class GestureEvent;
} // namespace Brask

namespace QOR {

class UIListener {
public:
    // `sender` is the sending widget's accepter part; true when handled.
    virtual bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) = 0;
    // Asked while the listener is a keyboard listener of the manager.
    virtual bool ProcessKeyEvent(s3eKeyboardEvent) { return false; }
    virtual Brask::RefCount* ReinterpretUIListenerAsRefCount() = 0;
    virtual Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() = 0;

protected:
    ~UIListener() = default; // never deleted through this interface
};

class UIListenerBox {
public:
    explicit UIListenerBox(UIListener* listener);

    bool operator==(const UIListenerBox& other) const { return listener == other.listener; }
    UIListener* GetListener() const { return listener; }
    bool IsAlive() const { return listener && link.get(); }

    // Forward to a live listener, holding it by reference for the call when
    // it is counted; false for a dead one.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) const;
    bool ProcessKeyEvent(s3eKeyboardEvent event) const;

private:
    // Keeps a counted listener alive for the duration of one call.
    Brask::Ptr<Brask::RefCount> Hold() const;

    Brask::SoftLinkPtr<Brask::RemoveSoftLinks> link;
    UIListener* listener;
};

} // namespace QOR
