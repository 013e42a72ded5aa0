// Which component lies under a screen point, which accepts a gesture there,
// and the offsets a dragged component is held by.
#include "QORComponent.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskOptions.h"

#include <cmath>

namespace QOR {

namespace {

// The z result is kept because IsOn needs the depth of both its points to meet the component's
// plane.
CIwFVec3 Apply(const CIwFMat& m, float x, float y, float z) {
    return CIwFVec3(x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.t.x,
                    x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.t.y,
                    x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.t.z);
}

// Asked before a component's area and children are looked at, so one disabled component takes its
// whole subtree out of the search.
bool NotDisabled(void*, Component* component, float, float) {
    return !component->HasFlag(Component::FLAG_GESTURES_DISABLED);
}

// The user data carries the event name. A blocking component counts as a match just like an
// accepting one, so it can win the search over accepters on lower layers.
bool AcceptsOrBlocks(void* eventName, Component* component, float x, float y) {
    const char* name = static_cast<const char*>(eventName);
    return component->IsBlockingEvent(name) || component->IsAcceptingEvent(name, x, y);
}

} // namespace

Component* Component::IsOn(float x, float y) {
    if (!IsVisible())
        return nullptr;
    Brask::Camera* cam = GetCamera();
    if (!cam)
        return nullptr;
    const CIwFVec2 world = cam->ScreenToWorldCoords(x, y, true);
    // The viewing line through the point, in the shown rectangle space, met
    // with the component's plane: turned and tilted components are hit
    // exactly where they are drawn.
    const CIwFMat& inv = GetAnimModelTransformInverseCenter();
    // Two depths at the same world point give the viewing line in local space. The origin there is
    // the component's top-left corner, so the hit compares directly with 0 and the size.
    const CIwFVec3 p0 = Apply(inv, world.x, world.y, -1.0f);
    const CIwFVec3 p1 = Apply(inv, world.x, world.y, 1.0f);
    const CIwFVec3 d(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= 1e-4f)
        return nullptr;
    const CIwFVec3 n(d.x / length, d.y / length, d.z / length);
    // Seen edge-on, the line runs along the component's plane and has no single crossing.
    if (std::fabs(n.z) < 1e-5f)
        return nullptr;
    // Solves p0.z + n.z * k = 0. For a flat component p0.z is -1 and n.z is 1, so k is 1 and the
    // hit lies halfway between the points.
    const float k = p0.z / -n.z;
    const float hx = p0.x + n.x * k, hy = p0.y + n.y * k;
    const float w = animValues.Get(WIDTH), h = animValues.Get(HEIGHT);
    // The left and top edges count, the right and bottom ones don't. With width 100 and extensions
    // of 10, hx hits from -10 up to just below 110.
    const bool hit = -touchExtension[0] <= hx && hx < w + touchExtension[2] && -touchExtension[1] <= hy &&
                     hy < h + touchExtension[3];
    return hit ? this : nullptr;
}

Component* Component::GetComponentOn(float x, float y) {
    if (!IsOn(x, y))
        return nullptr;
    // Children are tried from last to first. Since the parent had to be hit already, a child
    // reaching outside its parent's area isn't found there.
    for (size_t i = children.size(); i-- > 0;) {
        if (!children[i])
            continue;
        if (Component* found = children[i]->GetComponentOn(x, y))
            return found;
    }
    return this;
}

void Component::GetComponentOnRespectLayers(float x, float y, ComponentOn& query) {
    if (query.traverse && !query.traverse(query.userData, this, x, y))
        return;
    if (!IsOn(x, y))
        return;
    for (size_t i = children.size(); i-- > 0;) {
        // The index is checked again because a callback run for another child may have shortened
        // the list.
        if (i < children.size() && children[i])
            children[i]->GetComponentOnRespectLayers(x, y, query);
    }
    const int layer = IsAnimating() ? GetAnimLayer(LAYER_INHERIT) : GetDrawLayer(LAYER_INHERIT);
    // Children ran first, so on equal layers a child beats its parent and a later sibling an
    // earlier one: a child on layer 3 sets bestLayer to 3, and its parent on 3 stops here.
    if (layer <= query.bestLayer)
        return;
    // Asked last, so a refusing component leaves the best result so far untouched.
    if (query.accept && !query.accept(query.userData, this, x, y))
        return;
    query.bestLayer = layer;
    query.result = this;
}

void Component::GetEventAccepter(float x, float y, const char* eventName, EventAccepterQueryResult& result) {
    ComponentOn query;
    query.userData = const_cast<char*>(eventName);
    query.traverse = NotDisabled;
    query.accept = AcceptsOrBlocks;
    // Low enough that a component on layer -1 can still win; the caller gets this value as the
    // layer when nothing matches.
    query.bestLayer = -2;
    GetComponentOnRespectLayers(x, y, query);
    result.accepter = query.result.get();
    result.layer = query.bestLayer;
}

void Component::AcceptTap(bool remove) { SetAcceptingEvent(Brask::TapGestureEvent_ClassName, remove); }
void Component::AcceptDoubleTap(bool remove) { SetAcceptingEvent(Brask::DoubleTapGestureEvent_ClassName, remove); }

bool Component::IsPartOf(const Brask::GestureAccepter* other) const {
    for (const Component* up = parent; up; up = up->parent)
        if (static_cast<const Brask::GestureAccepter*>(up) == other)
            return true;
    return false;
}
void Component::AcceptDrag(bool remove) { SetAcceptingEvent(Brask::DragGestureEvent_ClassName, remove); }
void Component::AcceptSwipe(bool remove) { SetAcceptingEvent(Brask::SwipeGestureEvent_ClassName, remove); }
void Component::AcceptTouch(bool remove) { SetAcceptingEvent(Brask::TouchGestureEvent_ClassName, remove); }
void Component::AcceptMouseover(bool) {}

void Component::SetTouchExtension(float left, float top, float right, float bottom) {
    touchExtension[0] = left;
    touchExtension[1] = top;
    touchExtension[2] = right;
    touchExtension[3] = bottom;
}

CIwFVec2 Component::GetDraggingCorelationOffset() {
    if (flags & FLAG_DRAGGING_OFFSET_DIRTY) {
        // A rebuild may change realScale, which both products below use, so it comes first.
        FreshFamily(false);
        // The correlation counts in half sizes: 1 on a width of 200, with all scales at 1, gives
        // an offset of 100.
        draggingOffset.x = draggingCorrelation.x * (GetWidth() * GetScaleX() * realScale.x * 0.5f);
        draggingOffset.y = draggingCorrelation.y * (GetHeight() * GetScaleY() * realScale.y * 0.5f);
        Brask::BaseGame* game = Brask::GetGame();
        Brask::Options* options = game && !game->IsDestroying() ? game->GetOptions() : nullptr;
        if (options && !options->IsRightHanded())
            draggingOffset.x = -draggingOffset.x;
        flags &= uint8_t(~FLAG_DRAGGING_OFFSET_DIRTY);
    }
    return draggingOffset;
}

CIwFVec2 Component::GetDraggingCorelationAttachOffset() {
    const CIwFVec2 offset = GetDraggingCorelationOffset();
    return CIwFVec2(offset.x * draggingAttachFactor, offset.y * draggingAttachFactor);
}

} // namespace QOR
