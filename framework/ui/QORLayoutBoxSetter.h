#pragma once
// The setter of the two layout boxes: margins, the minimal offset between
// children and the stretch factors of expanding children. DoLayout arranges
// the held box's children.
#include "QORBasicComponentSetter.h"
#include "QORLayoutBox.h"

namespace QOR {

class LayoutBoxSetter : public BasicComponentSetter {
public:
    static const char* const CLASS_NAME; // "LayoutBoxSetter"

    bool Is(const char* className) const override {
        return className == CLASS_NAME || BasicComponentSetter::Is(className);
    }
    const char* GetQORClassName() const override { return CLASS_NAME; }
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;

    // Lays out the held box (nothing when no box is held).
    void DoLayout();

    // Top, right, bottom, left: a scalar for all four, or a sequence of
    // four; anything else four zero sizes.
    static LayoutPadding GetMargin(const Brask::Config* value);
    // A sequence's elements as floats; anything else an empty list.
    static std::vector<float> GetStretchFactors(const Brask::Config* value);
    static Brask::Ptr<Brask::Config> CreateStretchFactorsConfig(const std::vector<float>& factors);

    Brask::ConfigParamDefinition CreateMarginDefinition();
    Brask::ConfigParamDefinition CreateMarginTopDefinition();
    Brask::ConfigParamDefinition CreateMarginRightDefinition();
    Brask::ConfigParamDefinition CreateMarginBottomDefinition();
    Brask::ConfigParamDefinition CreateMarginLeftDefinition();
    Brask::ConfigParamDefinition CreateMinimalOffsettDefinition();
    Brask::ConfigParamDefinition CreateStretchFactorsDefinition();

private:
    LayoutBox* Box() const;
    Brask::ConfigParamDefinition MarginSideDefinition(const char* name, LayoutSize LayoutBox::*side);
};

} // namespace QOR
