#pragma once
// An arrow from its origin to a destination point, made of a stretched body
// image and a head image, whose tip can be dragged through a dragging
// component that moves the tip instead of itself.
#include "BraskSoftLink.h"
#include "IwGeomFVec2.h"
#include "QORArea.h"

namespace QOR {

class Arrow : public Component {
public:
    // Handed to the drag machinery: moving it moves the arrow's tip.
    class DraggingComponent : public Component {
    public:
        explicit DraggingComponent(Arrow* arrow);
        void SetPosition(float x, float y) override;

        CIwFVec2 offset{0, 0};

    private:
        Brask::SoftLinkPtr<Arrow> arrow;
    };

    Arrow(const CIwFVec2& destination, const Brask::String& bodyImage, const Brask::String& headImage);

    // (sic) The tip relative to the origin.
    void SetDesination(const CIwFVec2& destination);
    void SetBodyHeight(float height);
    void SetHeadSize(float width, float height);
    // Length, angle, hit margins and the places of body and head.
    void CalcArrow();
    // A new dragging component in a holder beside the arrow, at the head;
    // null (with a log line) for an arrow without a parent.
    Brask::Ptr<DraggingComponent> GetDraggingComponent(const CIwFVec2& point);

    const CIwFVec2& GetDestination() const { return destination; }
    Area* GetBody() const { return body.get(); }
    Area* GetHead() const { return head.get(); }

private:
    CIwFVec2 destination;
    Brask::Ptr<Area> body;
    Brask::Ptr<Area> head;
    Brask::Ptr<DraggingComponent> dragging;
};

} // namespace QOR
