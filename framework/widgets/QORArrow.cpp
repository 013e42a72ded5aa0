/*
 * Lays a body and a head along the line from the arrow's origin to its destination. The setters
 * change one input and then call CalcArrow, which derives length, angle, touch margins and both
 * parts' places from scratch. Dragging takes the same path: a DraggingComponent turns its new
 * position into a destination.
 */
#include "QORArrow.h"

#include "BraskConsoleLog.h"

#include <algorithm>
#include <cmath>

namespace QOR {

namespace {
constexpr float kBodyHeight = 20;
constexpr float kHeadSize = 50;
// Room around the arrow in which a touch still hits it.
constexpr float kHitMargin = 10;
constexpr float kParentMargin = 20;
constexpr float kParentTipMargin = 100;
} // namespace

Arrow::DraggingComponent::DraggingComponent(Arrow* value) { arrow.AssignPtr(value); }

// The component itself stays put, as the base method is not called. With an offset of (30, 10), a
// move to (100, 50) puts the tip at (130, 60).
void Arrow::DraggingComponent::SetPosition(float x, float y) {
    if (Arrow* target = arrow.get()) {
        target->destination = CIwFVec2(offset.x + x, offset.y + y);
        target->CalcArrow();
    }
}

Arrow::Arrow(const CIwFVec2& to, const Brask::String& bodyImage, const Brask::String& headImage) : destination(to) {
    body = new Area(bodyImage.c_str(), Area::BgImage);
    body->SetSize(body->GetWidth(), kBodyHeight);
    Add(Brask::Ptr<Component>(body.get()));
    head = new Area(headImage.c_str(), Area::BgImage);
    head->SetSize(kHeadSize, kHeadSize);
    Add(Brask::Ptr<Component>(head.get()));
    // Needs both parts. The arrow has no parent yet, so the parent's margins are first set by a
    // later call.
    CalcArrow();
}

void Arrow::SetDesination(const CIwFVec2& to) {
    destination = to;
    CalcArrow();
}

void Arrow::SetBodyHeight(float height) {
    if (!body)
        return;
    // Only the height matters here; CalcArrow sets the width from the arrow's length.
    body->SetSize(body->GetWidth(), height);
    CalcArrow();
}

void Arrow::SetHeadSize(float width, float height) {
    if (!head)
        return;
    head->SetSize(width, height);
    CalcArrow();
}

void Arrow::CalcArrow() {
    const float dx = destination.x, dy = destination.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    SetSize(length, std::max(body->GetHeight(), head->GetHeight()));
    touchExtension[1] = kHitMargin;
    touchExtension[3] = kHitMargin;
    SetAngle(std::atan2(-dy, dx));
    float start = 0;
    // With a centred pivot the parts shift by half the length, so the tail lies on the pivot and
    // the arrow turns about its tail. For a length of 500 they run from 250 to 750.
    if (pivot.x == 0.5f && pivot.y == 0.5f) {
        start = length * 0.5f;
        touchExtension[2] = start + kParentMargin;
    }
    // Widens the parent's touch room to take in the arrow, replacing its earlier values. A dy of
    // -80 gives 100 in entry 1 and 20 in entry 3.
    if (parent) {
        parent->touchExtension[0] = touchExtension[0];
        parent->touchExtension[1] = dy < 0 ? std::fabs(dy) + kParentMargin : kParentMargin;
        parent->touchExtension[2] = length + kParentTipMargin;
        parent->touchExtension[3] = dy > 0 ? dy + kParentMargin : kParentMargin;
    }
    const float headWidth = head->GetWidth();
    // The head takes its width out of the length: 500 with a head of 50 leaves a body of 450, and
    // the head ends at the tip.
    body->SetSize(length - headWidth, body->GetHeight());
    body->SetPosition(start, body->GetY());
    head->SetPosition(start + length - headWidth, head->GetY());
    body->CenterY();
    head->CenterY();
}

Brask::Ptr<Arrow::DraggingComponent> Arrow::GetDraggingComponent(const CIwFVec2& point) {
    if (!parent) {
        Brask::ConsoleLog::Error("Arrow", "an arrow without a parent has no place for its dragging holder");
        return nullptr;
    }
    if (dragging) {
        // The holder must be fetched before the removal, while the old component still knows its
        // parent. Removing both keeps a single holder beside the arrow.
        Brask::Ptr<Component> holder(dragging->GetParent());
        dragging->RemoveFromParent();
        if (holder)
            holder->RemoveFromParent();
    }
    dragging = new DraggingComponent(this);
    Brask::Ptr<Component> holder(new Component());
    // The holder shares the arrow's position but is not given its angle, so drag offsets use the
    // same axes as the destination.
    parent->Add(holder, GetX(), GetY());
    // New: its shown place is where it was put, for the conversion below.
    holder->WarpAnimation();
    holder->Add(Brask::Ptr<Component>(dragging.get()));
    // Calls the base method by name, because the override would move the arrow's tip instead of
    // placing this component.
    dragging->Component::SetPosition(head->GetX(), head->GetY());
    dragging->offset = holder->GetAnimModelPos2(point);
    return dragging;
}

} // namespace QOR
