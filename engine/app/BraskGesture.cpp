// Delivery through an accepter's dispatcher and the rules for dropping links.
#include "BraskGesture.h"

namespace Brask {

// The soft links give null once their target is gone, so false covers a vanished dispatcher as
// well as a refusal. DragTapRotateGesture ends its hold on it.
bool Gesture::ProcessGestureEvent(GestureAccepter* accepter, const GestureEvent& event)
{
    if (!accepter)
        return false;
    GestureDispatcher* dispatcher = accepter->GetGestureDispatcher();
    if (!dispatcher)
        return false;
    return dispatcher->ProcessGesture(accepter, &event);
}

void Gesture::resetA(SoftLinkPtr<GestureAccepter>& link, GestureAccepter* accepter)
{
    if (link.get() == accepter)
        link.Reset();
}

// With a null scene this drops links whose target has no scene, or whose scene is gone.
void Gesture::resetS(SoftLinkPtr<GestureAccepter>& link, BaseScene* scene)
{
    GestureAccepter* target = link.get();
    if (target && target->GetGestureScene() == scene)
        link.Reset();
}

// The order of the list is the priority: once one dispatcher answers, the later ones are not
// asked.
GestureAccepter* Gesture::FindAccepter(const DispatcherList& dispatchers, float x, float y, const char* name)
{
    for (GestureDispatcher* dispatcher : dispatchers) {
        if (!dispatcher)
            continue;
        GestureAccepter* accepter = dispatcher->GetGestureAccepter(x, y, name);
        if (accepter) {
            // ProcessGestureEvent delivers through this link, so a later lookup by another gesture
            // redirects earlier holders of the same accepter too.
            accepter->SetGestureDispatcher(dispatcher);
            return accepter;
        }
    }
    return nullptr;
}

bool Gesture::IsLive(const SoftLinkPtr<GestureAccepter>& link)
{
    GestureAccepter* accepter = link.get();
    return accepter && accepter->GetGestureDispatcher();
}

} // namespace Brask
