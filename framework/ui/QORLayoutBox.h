#pragma once
// Components that arrange their children in a row (LayoutHBox, along x) or
// a column (LayoutVBox, along y). One algorithm, written for an abstract
// main and cross axis, serves both: fixed children keep their size,
// expanding ones share the free space (by stretch factors when given),
// children are aligned across the axis and padded by their layout record,
// and the box has margins and a minimal offset between children.
//
// DoLayout lays the children out once, when called: nothing re-runs it
// when a child changes. Sizes and positions go through the ordinary
// setters, so they show at the next frame unless wrapped in a transaction.
#include "QORComponent.h"

#include <vector>

namespace QOR {

class LayoutBox : public Component {
public:
    static const char* const CLASS_NAME; // "LayoutBox", for both directions

    // How one direction maps onto the main and cross axis.
    struct LayoutAlParamsCrate {
        int (ComponentLayout::*mainAlign)() const;
        int (ComponentLayout::*crossAlign)() const;
        float minimalOffset;
        float mainSize, crossSize;
        LayoutSize mainStartMargin, mainEndMargin, crossStartMargin, crossEndMargin;
        float boxMainPos, boxCrossPos;
        const LayoutSize& (ComponentLayout::*mainStartPadding)() const;
        const LayoutSize& (ComponentLayout::*mainEndPadding)() const;
        const LayoutSize& (ComponentLayout::*crossStartPadding)() const;
        const LayoutSize& (ComponentLayout::*crossEndPadding)() const;
        int (ComponentLayout::*mainPolicy)() const;
        int (ComponentLayout::*crossPolicy)() const;
        float (Component::*mainScaledSize)() const;
        float (Component::*crossScaledSize)() const;
        void (Component::*setMainSize)(float);
        void (Component::*setCrossSize)(float);
        void (Component::*setMainPos)(float);
        void (Component::*setCrossPos)(float);
    };

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void DoLayout() = 0;
    void LayoutAlgorithm(const LayoutAlParamsCrate& axes);

    // Relative margins refer to the box's height (top, bottom) or width.
    LayoutSize marginTop, marginRight, marginBottom, marginLeft;
    // The spacing between neighbours when expanding children take the
    // free space.
    float minimalOffset = 0;
    // Shares of the free space for the expanding children.
    std::vector<float> stretchFactors;
};

class LayoutHBox : public LayoutBox {
public:
    void DoLayout() override;
};

class LayoutVBox : public LayoutBox {
public:
    void DoLayout() override;
};

} // namespace QOR
