/*
 * Exposes a layout box's margins, minimal offset and stretch factors as named config parameters.
 * Each definition pairs a parameter name with lambdas that look up the held box through Box() when
 * they run, so they act on whatever component is held at that moment and do nothing without a box.
 * Parsing is done by static helpers that turn config values into margins or factors. Writing a
 * parameter only stores it in the box; DoLayout has to run afterwards for the children to move.
 */
#include "QORLayoutBoxSetter.h"

namespace QOR {

const char* const LayoutBoxSetter::CLASS_NAME = "LayoutBoxSetter";

namespace {
constexpr const char* kSideHelp = "Absolute or relative value with %. (100.5  / 11.2%)";
}

LayoutBox* LayoutBoxSetter::Box() const {
    // The class check is what makes the static_cast valid. A held component of another kind gives
    // null, the same as holding none.
    return (component && component->Is(LayoutBox::CLASS_NAME)) ? static_cast<LayoutBox*>(component.get()) : nullptr;
}

void LayoutBoxSetter::DoLayout() {
    if (LayoutBox* box = Box())
        box->DoLayout();
}

const Brask::ConfigParamsDefinitions& LayoutBoxSetter::GetSetDefinitions() {
    // The list is built on the first call and reused after that, which keeps the definitions from
    // being added twice.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    // Called for its effect, since the returned reference is dropped, before this class adds its
    // own entries.
    BasicComponentSetter::GetSetDefinitions();
    setDefinitions.Add(CreateMarginDefinition());
    setDefinitions.Add(CreateMarginTopDefinition());
    setDefinitions.Add(CreateMarginRightDefinition());
    setDefinitions.Add(CreateMarginBottomDefinition());
    setDefinitions.Add(CreateMarginLeftDefinition());
    setDefinitions.Add(CreateMinimalOffsettDefinition());
    setDefinitions.Add(CreateStretchFactorsDefinition());
    return setDefinitions;
}

// Values are read as strings so that a percent sign survives into LayoutSize. The scalar 5% sets
// all four sides to 5%.
LayoutPadding LayoutBoxSetter::GetMargin(const Brask::Config* value) {
    LayoutPadding out;
    if (!value)
        return out;
    if (value->IsScalar()) {
        out.top = out.right = out.bottom = out.left = LayoutSize(value->AsString());
    } else if (value->IsSeq() && value->GetSize() >= 4) {
        out.top = LayoutSize((*value)[0].AsString());
        out.right = LayoutSize((*value)[1].AsString());
        out.bottom = LayoutSize((*value)[2].AsString());
        out.left = LayoutSize((*value)[3].AsString());
    }
    return out;
}

// An empty element becomes 0 instead of being skipped, so later factors keep their index: 1, null,
// 2 gives 1, 0, 2.
std::vector<float> LayoutBoxSetter::GetStretchFactors(const Brask::Config* value) {
    std::vector<float> factors;
    if (value && value->IsSeq())
        for (const Brask::Ptr<Brask::Config>& item : value->AsSeq())
            factors.push_back(item ? item->AsFloat() : 0.0f);
    return factors;
}

Brask::Ptr<Brask::Config> LayoutBoxSetter::CreateStretchFactorsConfig(const std::vector<float>& factors) {
    Brask::Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
    for (float factor : factors)
        seq->AddScalar(factor);
    // The returned Ptr is made while seq still holds the object, and keeps it alive when seq goes
    // out of scope.
    return Brask::Ptr<Brask::Config>(seq.get());
}

// Only a setter is given here; the current values are read back through the four side parameters.
Brask::ConfigParamDefinition LayoutBoxSetter::CreateMarginDefinition() {
    // A sequence of fewer than four sides, or a mapping, is not applied.
    return Definition("margin", {},
                      "all / [top, right, bottom, left]. Absolute or relative value with %. (100.5  / 11.2%)",
                      [this](Brask::Config* v) {
                          LayoutBox* box = Box();
                          // The shape is tested before GetMargin is called, because that answers
                          // an unsuitable value with zero sizes, which would overwrite the box's
                          // margins. The lambda returns true whether or not anything was applied.
                          if (!box || !(v->IsScalar() || (v->IsSeq() && v->GetSize() >= 4)))
                              return true;
                          const LayoutPadding m = GetMargin(v);
                          box->marginTop = m.top;
                          box->marginRight = m.right;
                          box->marginBottom = m.bottom;
                          box->marginLeft = m.left;
                          return true;
                      });
}

// One function serves all four sides through a pointer to member. It is not tied to an object, so
// it can be captured by value and applied to the box found at call time.
Brask::ConfigParamDefinition LayoutBoxSetter::MarginSideDefinition(const char* name, LayoutSize LayoutBox::*side) {
    return Definition(
        name, {Brask::Config::TYPE_FLOAT}, kSideHelp,
        [this, side](Brask::Config* v) {
            // Although the declared type is float, the value is taken as text, so both 100.5 and
            // 11.2% reach LayoutSize whole. The getter likewise returns the text form.
            if (LayoutBox* box = Box())
                box->*side = LayoutSize(v->AsString());
            return true;
        },
        [this, side] {
            LayoutBox* box = Box();
            return box ? Brask::Ptr<Brask::Config>(new Brask::ConfigScalar((box->*side).GetAsStr()))
                       : Brask::Ptr<Brask::Config>();
        });
}

Brask::ConfigParamDefinition LayoutBoxSetter::CreateMarginTopDefinition() {
    return MarginSideDefinition("margin_top", &LayoutBox::marginTop);
}
Brask::ConfigParamDefinition LayoutBoxSetter::CreateMarginRightDefinition() {
    return MarginSideDefinition("margin_right", &LayoutBox::marginRight);
}
Brask::ConfigParamDefinition LayoutBoxSetter::CreateMarginBottomDefinition() {
    return MarginSideDefinition("margin_bottom", &LayoutBox::marginBottom);
}
Brask::ConfigParamDefinition LayoutBoxSetter::CreateMarginLeftDefinition() {
    return MarginSideDefinition("margin_left", &LayoutBox::marginLeft);
}

// Unlike the margins this is a plain number, with no relative form.
Brask::ConfigParamDefinition LayoutBoxSetter::CreateMinimalOffsettDefinition() {
    return Definition(
        "minimal_offset", {Brask::Config::TYPE_FLOAT}, nullptr,
        [this](Brask::Config* v) {
            if (LayoutBox* box = Box())
                box->minimalOffset = v->AsFloat();
            return true;
        },
        [this] {
            LayoutBox* box = Box();
            return box ? Brask::Ptr<Brask::Config>(new Brask::ConfigScalar(box->minimalOffset))
                       : Brask::Ptr<Brask::Config>();
        });
}

Brask::ConfigParamDefinition LayoutBoxSetter::CreateStretchFactorsDefinition() {
    return Definition(
        "stretch_factors", {}, nullptr,
        [this](Brask::Config* v) {
            // A value that is not a sequence clears the factors here, where an unsuitable margin
            // is left unapplied. With an empty list the layout divides the free space equally
            // among the expanding children.
            if (LayoutBox* box = Box())
                box->stretchFactors = GetStretchFactors(v);
            return true;
        },
        [this] {
            LayoutBox* box = Box();
            // An empty list is returned as an empty sequence, while a missing box gives an empty
            // pointer.
            return box ? CreateStretchFactorsConfig(box->stretchFactors) : Brask::Ptr<Brask::Config>();
        });
}

} // namespace QOR
