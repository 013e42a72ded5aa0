/*
 * Lays out a box's children in one pass over an abstract main and cross axis, with LayoutHBox and
 * LayoutVBox supplying the getters, setters and sizes that stand for each axis. Expanding children
 * are first sized across the axis, then the fixed sizes are summed, the free space is handed to
 * the expanding children or to the gaps, and finally a running position places the children one
 * after another. The order matters, because each stage reads back the scaled sizes that the
 * earlier ones set.
 */
#include "QORLayoutBox.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const LayoutBox::CLASS_NAME = "LayoutBox";

// Compares the pointer, not the text, so callers must pass the CLASS_NAME constant itself.
bool LayoutBox::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

namespace {

// A child without a layout record gets one shared default record. It is made once and not freed,
// so the returned reference stays valid.
const ComponentLayout& RecordOf(const Component& child) {
    static const ComponentLayout* const kNone = new ComponentLayout();
    return child.FindLayout() ? *child.FindLayout() : *kNone;
}

// A hidden child takes up no room along the axis unless it carries the flag.
bool InLayout(const Component& child) {
    return child.IsVisible() || child.HasFlag(Component::FLAG_ALWAYS_IN_LAYOUT);
}

} // namespace

void LayoutBox::LayoutAlgorithm(const LayoutAlParamsCrate& p) {
    // The loops below dereference each child unchecked, and n must not count empty entries, so
    // nulls are dropped from the list for good.
    children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
    if (children.empty())
        return;
    const float M = p.mainSize, C = p.crossSize;
    const float ms = p.mainStartMargin.GetValue(M), me = p.mainEndMargin.GetValue(M);
    const float cs = p.crossStartMargin.GetValue(C), ce = p.crossEndMargin.GetValue(C);
    const size_t n = children.size();

    // Across the axis: expanding children fill the box less the margins.
    const float a = C - cs - ce;
    for (const auto& child : children) {
        const ComponentLayout& L = RecordOf(*child);
        if ((L.*p.crossPolicy)() != ComponentLayout::Expanding)
            continue;
        (child.get()->*p.setCrossSize)(a - ((L.*p.crossStartPadding)().GetValue(a) +
                                            (L.*p.crossEndPadding)().GetValue(a)));
        // Runs before the sum below, so that a size changed by the ratio is the one counted.
        // Children that expand along the main axis get their ratio later, once their main size is
        // set.
        if ((L.*p.mainPolicy)() != ComponentLayout::Expanding && L.ratio > 0)
            child->SetSizeByRatio(L.ratio, false);
    }

    // Along the axis paddings are fractions of the free length c, except
    // where expanding children are sized: there they are fractions of the
    // whole box length M.
    const float c = M - ms - me;
    auto mainPadsOf = [&](const ComponentLayout& L, float length) {
        return (L.*p.mainStartPadding)().GetValue(length) + (L.*p.mainEndPadding)().GetValue(length);
    };
    auto mainPads = [&](const ComponentLayout& L) { return mainPadsOf(L, c); };
    float sum = 0;
    int expanding = 0;
    for (const auto& child : children) {
        if (!InLayout(*child))
            continue;
        const ComponentLayout& L = RecordOf(*child);
        if ((L.*p.mainPolicy)() == ComponentLayout::Expanding)
            ++expanding;
        else
            sum += std::fabs((child.get()->*p.mainScaledSize)()) + mainPads(L);
    }
    // The early return guarantees n is at least 1, so the unsigned n - 1 cannot wrap. The result
    // is negative when the children need more than the box offers.
    const float freeSpace = (c - sum) - p.minimalOffset * float(n - 1);

    float gap, start;
    if (expanding == 0) {
        // The space is split into equal gaps before, between and after the children. With a length
        // of 100, no margins or minimal offset and two children of 20, the gap is 60 / 3 = 20 and
        // they start at 20 and 60.
        gap = freeSpace / float(n + 1);
        start = ms + gap;
    } else {
        gap = p.minimalOffset;
        start = ms;
        float factorSum = 0;
        for (size_t i = 0; i < n && i < stretchFactors.size(); ++i)
            if (InLayout(*children[i]) && (RecordOf(*children[i]).*p.mainPolicy)() == ComponentLayout::Expanding)
                factorSum += stretchFactors[i];
        float rest = freeSpace;
        size_t k = 0;
        for (const auto& child : children) {
            const ComponentLayout& L = RecordOf(*child);
            if (!InLayout(*child) || (L.*p.mainPolicy)() != ComponentLayout::Expanding)
                continue;
            // Without usable factors each child takes an equal part of what is still left: 60 for
            // two children gives 30 and then 30. If the first ends up occupying 40, the second
            // gets the remaining 20. With factors 1 and 2 and expanding children only, 60 is split
            // into 20 and 40.
            const float share = (factorSum > 0 && k < stretchFactors.size())
                                    ? freeSpace * stretchFactors[k] / factorSum
                                    : rest / float(size_t(expanding) - k);
            const float pads = mainPadsOf(L, M);
            (child.get()->*p.setMainSize)(share - pads);
            if (L.ratio > 0)
                child->SetSizeByRatio(L.ratio, false);
            // The size is read back after the ratio has been applied, so the space really taken is
            // charged, not the share offered.
            rest -= pads + std::fabs((child.get()->*p.mainScaledSize)());
            ++k;
        }
    }

    float pos = start;
    for (const auto& child : children) {
        if (!InLayout(*child))
            continue;
        const ComponentLayout& L = RecordOf(*child);
        const float msp = (L.*p.mainStartPadding)().GetValue(c), mep = (L.*p.mainEndPadding)().GetValue(c);
        const float csp = (L.*p.crossStartPadding)().GetValue(a), cep = (L.*p.crossEndPadding)().GetValue(a);
        // The absolute value makes a child with a negative scaled size take up room like any
        // other.
        const float mainSize = std::fabs((child.get()->*p.mainScaledSize)());
        const float crossSize = std::fabs((child.get()->*p.crossScaledSize)());
        const bool centred = child->GetPivot().x == 0.5f && child->GetPivot().y == 0.5f;
        float mainPos = pos + msp;
        float crossPos;
        // 0 aligns to the start, 1 centres between the margins without regard to the paddings, and
        // other values align to the end. With C = 100, both margins 10, no padding and a child of
        // 20, the results are 10, 40 and 70.
        switch ((L.*p.crossAlign)()) {
        case 0: crossPos = cs + csp; break;
        case 1: crossPos = cs + (C - crossSize - ce - cs) * 0.5f; break;
        default: crossPos = C - crossSize - ce - cep; break;
        }
        // A child with its pivot exactly in the middle is positioned by its centre, so half its
        // size is added: a child of 40 whose slot starts at 10 is put at 30.
        if (centred) {
            mainPos += mainSize * 0.5f;
            crossPos += crossSize * 0.5f;
        }
        (child.get()->*p.setMainPos)(mainPos);
        (child.get()->*p.setCrossPos)(crossPos);
        pos += gap + mainSize + msp + mep;
    }
}

void LayoutHBox::DoLayout() {
    // The initialiser is positional and must follow the field order of LayoutAlParamsCrate. Many
    // neighbouring fields share a type, so two swapped entries would still compile.
    LayoutAlgorithm({&ComponentLayout::GetHalignAsInt, &ComponentLayout::GetValignAsInt, minimalOffset, GetWidth(),
                     GetHeight(), marginLeft, marginRight, marginTop, marginBottom, GetX(), GetY(),
                     &ComponentLayout::GetPaddingLeft, &ComponentLayout::GetPaddingRight,
                     &ComponentLayout::GetPaddingTop, &ComponentLayout::GetPaddingBottom,
                     &ComponentLayout::GetHSizePolicy, &ComponentLayout::GetVSizePolicy, &Component::GetScaledWidth,
                     &Component::GetScaledHeight, &Component::SetWidth, &Component::SetHeight, &Component::SetX,
                     &Component::SetY});
}

void LayoutVBox::DoLayout() {
    // The same list as for the row with each main and cross pair exchanged: height, top and bottom
    // now belong to the main axis.
    LayoutAlgorithm({&ComponentLayout::GetValignAsInt, &ComponentLayout::GetHalignAsInt, minimalOffset, GetHeight(),
                     GetWidth(), marginTop, marginBottom, marginLeft, marginRight, GetY(), GetX(),
                     &ComponentLayout::GetPaddingTop, &ComponentLayout::GetPaddingBottom,
                     &ComponentLayout::GetPaddingLeft, &ComponentLayout::GetPaddingRight,
                     &ComponentLayout::GetVSizePolicy, &ComponentLayout::GetHSizePolicy, &Component::GetScaledHeight,
                     &Component::GetScaledWidth, &Component::SetHeight, &Component::SetWidth, &Component::SetY,
                     &Component::SetX});
}

} // namespace QOR
