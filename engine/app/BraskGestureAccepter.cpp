// Accepted and blocked gesture names, and the links a lookup leaves behind.
#include "BraskGestureAccepter.h"

#include "BraskBaseScene.h"

namespace Brask {

// The address of each constant is the class identity. The same text at another address does not
// match in Is.
const char* const GestureAccepter_ClassName = "GestureAccepter";
const char* const GestureDispatcher_ClassName = "GestureDispatcher";

bool GestureAccepter::Is(const char* className) const
{
    return className == GestureAccepter_ClassName;
}

const char* GestureAccepter::GetQORClassName() const
{
    return GestureAccepter_ClassName;
}

// The set keeps the pointer and not the text, so the name must outlive the accepter, and removal
// needs the very same constant. Adding a name twice changes nothing.
void GestureAccepter::SetAcceptingEvent(const char* name, bool remove)
{
    if (remove)
        acceptedNames.erase(name);
    else
        acceptedNames.insert(name);
}

void GestureAccepter::ClearAcceptingEvent()
{
    acceptedNames.clear();
}

// Accepting and blocking are separate: a name in both sets answers true here and in
// IsBlockingEvent, and the caller has to weigh them.
bool GestureAccepter::IsAcceptingEvent(const char* name, float, float)
{
    return acceptedNames.count(name) != 0;
}

bool GestureAccepter::IsPartOf(const GestureAccepter*) const
{
    return false;
}

void GestureAccepter::SetBlockingEvent(const char* name, bool remove)
{
    if (remove)
        blockedNames.erase(name);
    else
        blockedNames.insert(name);
}

// Also lifts a block set through SetBlockAllEvents.
void GestureAccepter::ClearBlockingEvent()
{
    blockedNames.clear();
    blockAll = false;
}

bool GestureAccepter::IsBlockingEvent(const char* name) const
{
    return blockAll || blockedNames.count(name) != 0;
}

// Held as a soft link, so the accepter does not keep the dispatcher alive and GetGestureDispatcher
// may return null later.
void GestureAccepter::SetGestureDispatcher(GestureDispatcher* dispatcher)
{
    dispatcherLink.AssignPtr(dispatcher);
}

// The link has the base type because GestureDispatcher derives from this class and is still
// incomplete where the member is declared.
GestureDispatcher* GestureAccepter::GetGestureDispatcher() const
{
    // Only dispatchers are ever assigned to this link.
    return static_cast<GestureDispatcher*>(dispatcherLink.get());
}

void GestureAccepter::SetGestureScene(BaseScene* scene)
{
    sceneLink.AssignPtr(scene);
}

// Falls back to the parent, so a dispatcher also answers to the accepter's name.
bool GestureDispatcher::Is(const char* className) const
{
    return className == GestureDispatcher_ClassName || GestureAccepter::Is(className);
}

const char* GestureDispatcher::GetQORClassName() const
{
    return GestureDispatcher_ClassName;
}

// A null answer makes Gesture::FindAccepter go on to the next dispatcher.
GestureAccepter* GestureDispatcher::GetGestureAccepter(float, float, const char*)
{
    return nullptr;
}

bool GestureDispatcher::ProcessGesture(GestureAccepter*, const GestureEvent*)
{
    return false;
}

bool GestureDispatcher::CloseVirtualKeyboard()
{
    return false;
}

} // namespace Brask
