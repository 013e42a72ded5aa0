#pragma once
// The per-component input of the box layout: a length that is absolute or
// a fraction of a reference ("50%"), and a component's layout record (size
// policy and alignment per axis, four paddings, a size ratio).
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"

namespace QOR {

// A layout length: absolute, or relative (`value` is then the fraction).
struct LayoutSize {
    LayoutSize() = default;
    LayoutSize(float value, bool relative) : value(value), relative(relative) {}
    // A number, or a number followed by "%" for a relative size.
    explicit LayoutSize(const Brask::String& text);

    // The fraction of `reference` when relative and the reference is above
    // 0; otherwise the bare value.
    float GetValue(float reference) const;
    // "%f" text that parses back to the same size.
    Brask::String GetAsStr() const;

    bool operator==(const LayoutSize& other) const = default;

    float value = 0;
    bool relative = false;
};

// The four paddings of a text area, or the margins of a box.
struct LayoutPadding {
    LayoutSize top, right, bottom, left;
};

class ComponentLayout : public Brask::RefCount {
public:
    enum SizePolicy { Fixed = 0, Expanding = 1 };
    enum HAlign { Left = 0, Center = 1, Right = 2 };
    enum VAlign { Top = 0, Middle = 1, Bottom = 2 };

    void SetPadding(const LayoutSize& size) { paddingTop = paddingRight = paddingBottom = paddingLeft = size; }

    int GetHalignAsInt() const { return hAlign; }
    int GetValignAsInt() const { return vAlign; }
    int GetHSizePolicy() const { return hSizePolicy; }
    int GetVSizePolicy() const { return vSizePolicy; }
    const LayoutSize& GetPaddingLeft() const { return paddingLeft; }
    const LayoutSize& GetPaddingRight() const { return paddingRight; }
    const LayoutSize& GetPaddingTop() const { return paddingTop; }
    const LayoutSize& GetPaddingBottom() const { return paddingBottom; }

    // Layout texts to values: "left"/"center" (anything else right),
    // "top"/"middle" (anything else bottom), "expanding" (anything else,
    // also a non-scalar, fixed). Exact, case-sensitive.
    static HAlign GetHAlign(const Brask::Config* value);
    static VAlign GetVAlign(const Brask::Config* value);
    static SizePolicy GetSizePolicy(const Brask::Config* value);
    // Values to new string scalars; an unknown value gives an empty text.
    static Brask::Ptr<Brask::Config> CreateHAlignConfig(HAlign value);
    static Brask::Ptr<Brask::Config> CreateVAlignConfig(VAlign value);
    static Brask::Ptr<Brask::Config> CreateSizePolicyConfig(SizePolicy value);

    SizePolicy vSizePolicy = Fixed;
    SizePolicy hSizePolicy = Fixed;
    HAlign hAlign = Left;
    VAlign vAlign = Top;
    // Handed to SetSizeByRatio by the box layout; only values above 0 count.
    float ratio = 0;
    LayoutSize paddingTop, paddingRight, paddingBottom, paddingLeft;
};

} // namespace QOR
