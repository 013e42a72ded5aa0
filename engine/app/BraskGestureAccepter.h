#pragma once
// The touchable side of gesture routing. An accepter names the gesture
// events it accepts or blocks and remembers the dispatcher and the scene
// through which it was last found; a dispatcher finds accepters under a
// point and delivers events to them.
#include <set>

#include "BraskSoftLink.h"

namespace Brask {

class BaseScene;
class GestureDispatcher;
class GestureEvent;

extern const char* const GestureAccepter_ClassName;
extern const char* const GestureDispatcher_ClassName;

class GestureAccepter : public RemoveSoftLinks {
public:
    GestureAccepter() = default;
    ~GestureAccepter() override = default;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    // Names are event class-name constants, compared by address.
    virtual void SetAcceptingEvent(const char* name, bool remove);
    virtual void ClearAcceptingEvent();
    // The position is for accepters that accept only part of their area.
    virtual bool IsAcceptingEvent(const char* name, float x, float y);
    // True when this accepter is a part of `other` (a button on a window):
    // such a part's tap is not held back for a double tap of the whole.
    virtual bool IsPartOf(const GestureAccepter* other) const;

    void SetBlockingEvent(const char* name, bool remove);
    void ClearBlockingEvent();
    bool IsBlockingEvent(const char* name) const;
    void SetBlockAllEvents(bool value) { blockAll = value; }

    // Set by the lookup that found this accepter.
    void SetGestureDispatcher(GestureDispatcher* dispatcher);
    GestureDispatcher* GetGestureDispatcher() const;
    void SetGestureScene(BaseScene* scene);
    BaseScene* GetGestureScene() const { return sceneLink.get(); }

private:
    std::set<const char*> acceptedNames;
    std::set<const char*> blockedNames;
    bool blockAll = false;
    SoftLinkPtr<GestureAccepter> dispatcherLink;
    SoftLinkPtr<BaseScene> sceneLink;
};

class GestureDispatcher : public GestureAccepter {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // The accepter of `name` under the point, or null.
    virtual GestureAccepter* GetGestureAccepter(float x, float y, const char* name);
    // True when the event was consumed.
    virtual bool ProcessGesture(GestureAccepter* accepter, const GestureEvent* event);
    // True when an open on-screen keyboard was closed.
    virtual bool CloseVirtualKeyboard();
};

} // namespace Brask
