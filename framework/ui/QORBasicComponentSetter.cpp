/*
 * Turns the settings of a layout node into calls on one held component. Each key is a definition
 * with an apply callback and, for many keys, a read-back; the lists are built once, on first use,
 * and derived setters append to them. Set and Resize each keep a loader over their own list, which
 * walks the definitions in list order and looks each one up in the node. The conversion helpers
 * accept several config shapes for colours, sizes, positions and paddings, and the callbacks do
 * nothing while no component is held.
 */
#include "QORBasicComponentSetter.h"

#include "BraskUtils.h"
#include "QORComponentsLoader.h"
#include "QORSettingsNode.h"

#include <cmath>

namespace QOR {

const char* const BasicComponentSetter::CLASS_NAME = "BasicComponentSetter";

namespace {

using Brask::Config;
using Brask::ConfigScalar;
using Brask::Ptr;

constexpr const char* kSizeHelp = "Absolute or relative value with %. (100.5  / 11.2%)";

// Two overloads, so that a bool is stored as a bool and not as a number.
Ptr<Config> Scalar(float v) { return Ptr<Config>(new ConfigScalar(v)); }
Ptr<Config> Scalar(bool v) { return Ptr<Config>(new ConfigScalar(v)); }

Ptr<Config> Pair(float a, float b) {
    Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
    seq->AddScalar(a);
    seq->AddScalar(b);
    return Ptr<Config>(seq.get());
}

// The scalar test comes first, so a sequence or map is never asked for its text.
bool IsText(const Config& value, const char* text) { return value.IsScalar() && value.AsString() == text; }

} // namespace

// ---- Applying a node ----

void SettingsNodeParamsLoader::Load(const SettingsNode& node) const {
    // The preset goes first and the node's own parameters second, so the node wins: a preset size
    // of [100, 50] followed by [200, 50] in the node ends at 200 x 50. Within a pass the order is
    // that of the definitions, not that of the keys in the layout, so effects between keys depend
    // on the order in which they were added.
    for (const Brask::ConfigParamDefinition& definition : definitions.GetDefinitions())
        FindDefinitionInParamsAndProcess(node.presetParameters, definition);
    for (const Brask::ConfigParamDefinition& definition : definitions.GetDefinitions())
        FindDefinitionInParamsAndProcess(node.parameters, definition);
}

BasicComponentSetter::~BasicComponentSetter() = default;

// The loader is made on the first call because GetSetDefinitions is virtual: called from the base
// constructor it would not reach a derived class's version.
void BasicComponentSetter::Set(const SettingsNode& node) {
    if (!setLoader)
        setLoader = std::make_unique<SettingsNodeParamsLoader>(GetSetDefinitions(), false);
    setLoader->Load(node);
}

void BasicComponentSetter::Resize(const SettingsNode& node) {
    if (!resizeLoader)
        resizeLoader = std::make_unique<SettingsNodeParamsLoader>(GetResizeDefinitions(), false);
    resizeLoader->Load(node);
}

// Returns a merged copy, leaving both lists untouched. The copied callbacks still point to this
// setter, so the copy must not outlive it.
Brask::ConfigParamsDefinitions BasicComponentSetter::GetDefinitions() {
    Brask::ConfigParamsDefinitions all = GetSetDefinitions();
    for (const Brask::ConfigParamDefinition& definition : GetResizeDefinitions().GetDefinitions())
        all.Add(definition);
    return all;
}

// A list that is not empty counts as complete. A derived class therefore calls this before adding
// its own keys.
const Brask::ConfigParamsDefinitions& BasicComponentSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    setDefinitions.Add(CreateColorDefinition());
    setDefinitions.Add(CreateVisibleDefinition());
    setDefinitions.Add(CreateAlwaysInLayoutDefinition());
    // The order matters: extended_all writes four sides and extended_bottom then corrects one of
    // them. Swapped, the bottom value would be lost whenever both keys are present.
    setDefinitions.Add(CreateExtendedAllDefinition());
    setDefinitions.Add(CreateExtendedBottomDefinition());
    return setDefinitions;
}

const Brask::ConfigParamsDefinitions& BasicComponentSetter::GetResizeDefinitions() {
    if (!resizeDefinitions.GetDefinitions().empty())
        return resizeDefinitions;
    // The size policies come before the size, because SetComponentSize reads them to decide which
    // axis takes the configured value.
    resizeDefinitions.Add(CreateLayoutHSizeDefinition());
    resizeDefinitions.Add(CreateLayoutVSizeDefinition());
    resizeDefinitions.Add(CreateLayoutPaddingLeftDefinition());
    resizeDefinitions.Add(CreateLayoutPaddingTopDefinition());
    resizeDefinitions.Add(CreateLayoutPaddingRightDefinition());
    resizeDefinitions.Add(CreateLayoutPaddingBottomDefinition());
    resizeDefinitions.Add(CreateLayoutHAlignDefinition());
    resizeDefinitions.Add(CreateLayoutVAlignDefinition());
    resizeDefinitions.Add(CreateIsByCenterDefinition());
    // Size is applied before scale, so the word "this" in a size uses the scale the component had
    // before the scale key of the same pass.
    resizeDefinitions.Add(CreateSizeDefinition());
    resizeDefinitions.Add(CreateScaleDefinition());
    resizeDefinitions.Add(CreatePositionDefinition());
    resizeDefinitions.Add(CreateRotationDefinition());
    resizeDefinitions.Add(CreateKeepRatioDefinition());
    return resizeDefinitions;
}

// ---- Component ----

void BasicComponentSetter::SetComponent(Ptr<Component> value) {
    // Null is ignored and the held component stays; RemoveComponentFromScene is the way to let go
    // of it.
    if (value)
        component = std::move(value);
}

void BasicComponentSetter::RemoveComponentFromScene() {
    if (!component)
        return;
    // The component is detached while this setter still holds it, and the reference is dropped
    // afterwards; the other way round there would be nothing left to call.
    component->RemoveFromParent();
    component = nullptr;
}

// An expanding axis gets 0 in place of the configured length. With a horizontal policy of
// Expanding, a size of 300 x 40 is applied as 0 x 40. Without a layout both values are used.
void BasicComponentSetter::SetComponentSize(const CIwFVec2& size) {
    if (!component)
        return;
    const ComponentLayout* layout = component->FindLayout();
    const bool wideExpands = layout && layout->hSizePolicy == ComponentLayout::Expanding;
    const bool highExpands = layout && layout->vSizePolicy == ComponentLayout::Expanding;
    component->SetSize(wideExpands ? 0.0f : size.x, highExpands ? 0.0f : size.y);
}

// ---- Conversions ----

bool BasicComponentSetter::ReadColor(const Config* value, CIwColour& out) {
    // White is written before anything is examined, so a missing value or a map yields white and
    // counts as success. Only a sequence with fewer than three entries is refused.
    out = CIwColour(255, 255, 255, 255);
    if (!value)
        return true;
    if (value->IsSeq()) {
        const int count = value->GetSize();
        if (count < 3)
            return false;
        const Config& seq = *value;
        // Each part is cut to 8 bits, so values should lie in 0 to 255: 256 would turn into 0. A
        // missing fourth part means opaque.
        out = CIwColour(uint8_t(seq[0].AsInt()), uint8_t(seq[1].AsInt()), uint8_t(seq[2].AsInt()),
                        count >= 4 ? uint8_t(seq[3].AsInt()) : uint8_t(255));
    } else if (value->IsScalar()) {
        // Red is in the lowest byte and alpha in the highest: a packed 0x80402010 gives r 16, g
        // 32, b 64, a 128.
        const uint32_t packed = Brask::Utils::GetColorFromHex(value->AsString());
        out = CIwColour(uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16), uint8_t(packed >> 24));
    }
    return true;
}

// For callers that need a colour in every case: a refused value becomes white. Callers that must
// leave the old colour alone use ReadColor and test its result.
CIwColour BasicComponentSetter::GetColorFromConfig(const Config* value) {
    CIwColour colour;
    return ReadColor(value, colour) ? colour : CIwColour(255, 255, 255, 255);
}

// Stricter than GetColorFromConfig: text is not read as a hex colour here but gives white.
CIwColour BasicComponentSetter::GetColorFromSeqConfig(const Config* sequence) {
    return (sequence && sequence->IsSeq()) ? GetColorFromConfig(sequence) : CIwColour(255, 255, 255, 255);
}

Ptr<Config> BasicComponentSetter::CreateColorConfig(const CIwColour& colour) {
    Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
    // The loop variable is an int, so the parts are added as numbers and not as 8-bit character
    // values. Alpha is written even when it is 255.
    for (int part : {colour.r, colour.g, colour.b, colour.a})
        seq->AddScalar(part);
    return Ptr<Config>(seq.get());
}

void BasicComponentSetter::SetPosition(Component* target, const Config* value) {
    if (!target || !value)
        return;
    // Each axis is handled on its own and the other coordinate is read back from the target, so
    // ["center", 20] centres horizontally and puts y at 20.
    auto place = [target](const Config& x, const Config& y) {
        if (IsText(x, "center"))
            target->CenterX();
        else
            target->SetPosition(x.AsFloat(), target->GetY());
        if (IsText(y, "center"))
            target->CenterY();
        else
            target->SetPosition(target->GetX(), y.AsFloat());
    };
    if (value->IsSeq()) {
        if (value->GetSize() >= 2)
            place((*value)[0], (*value)[1]);
    } else if (value->IsMap()) {
        // Both keys are required; a map with just one of them moves nothing.
        if (value->HasKey("x") && value->HasKey("y"))
            place(*value->AsMapping().GetValue("x"), *value->AsMapping().GetValue("y"));
    } else if (IsText(*value, "center")) {
        target->CenterX();
        target->CenterY();
    }
}

bool BasicComponentSetter::GetSize(Component* target, const Config* value, CIwFVec2& out) {
    // The result starts at 0 x 0 and false is returned only for a sequence with fewer than two
    // entries, so a caller can tell a refused value from a real size of zero.
    out = CIwFVec2(0, 0);
    if (!target || !value)
        return true;
    Component* parent = target->GetParent();
    if (value->IsSeq()) {
        if (value->GetSize() < 2)
            return false;
        const Config& w = (*value)[0];
        const Config& h = (*value)[1];
        // "parent" takes the parent's unscaled width. "this" takes the target's own width times
        // its scale: 100 wide at scale 2 gives 200.
        out.x = (parent && IsText(w, "parent")) ? parent->GetWidth()
                : IsText(w, "this")             ? target->GetWidth() * target->GetScaleX()
                                                : w.AsFloat();
        out.y = (parent && IsText(h, "parent")) ? parent->GetHeight()
                : IsText(h, "this")             ? target->GetHeight() * target->GetScaleY()
                                                : h.AsFloat();
    } else if (value->IsMap() && value->HasKey("w") && value->HasKey("h")) {
        const Ptr<Config> w = value->AsMapping().GetValue("w");
        const Ptr<Config> h = value->AsMapping().GetValue("h");
        out.x = (parent && IsText(*w, "parent")) ? parent->GetWidth() : w->AsFloat();
        out.y = (parent && IsText(*h, "parent")) ? parent->GetHeight() : h->AsFloat();
    }
    return true;
}

// Drops the verdict of the other overload, so a refused value is seen as 0 x 0.
CIwFVec2 BasicComponentSetter::GetSize(Component* target, const Config* value) {
    CIwFVec2 size;
    GetSize(target, value, size);
    return size;
}

Ptr<Config> BasicComponentSetter::CreateSizeConfig(const CIwFVec2& size) { return Pair(size.x, size.y); }

LayoutPadding BasicComponentSetter::GetPadding(const Config* value) {
    LayoutPadding out;
    if (!value)
        return out;
    // The sides run clockwise from the top, and the sequence and map forms both follow this array.
    // Values are passed on as text, so LayoutSize receives a percent sign if there is one.
    LayoutSize* sides[4] = {&out.top, &out.right, &out.bottom, &out.left};
    if (value->IsSeq()) {
        // A short sequence is accepted: [5, 10] sets top and right and leaves bottom and left at
        // their defaults.
        for (int i = 0; i < 4 && i < value->GetSize(); ++i)
            *sides[i] = LayoutSize((*value)[i].AsString());
    } else if (value->IsMap()) {
        // The keys stand for top, right, bottom and left in that order. All four are checked
        // before the first is used, so an incomplete map gives the default padding and not a
        // partly filled one.
        const char* keys[4] = {"x", "y", "z", "w"};
        for (const char* key : keys)
            if (!value->HasKey(key))
                return out;
        for (int i = 0; i < 4; ++i)
            *sides[i] = LayoutSize(value->AsMapping().GetValue(keys[i])->AsString());
    } else if (value->IsScalar()) {
        // A single value applies to all four sides.
        const LayoutSize size(value->AsString());
        for (LayoutSize* side : sides)
            *side = size;
    }
    return out;
}

// Writes the values in the order given, so the array must run top, right, bottom, left for
// GetPadding to read the result correctly.
Ptr<Config> BasicComponentSetter::CreateConfigFromPadding(const float padding[4]) {
    Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
    for (int i = 0; i < 4; ++i)
        seq->AddScalar(padding[i]);
    return Ptr<Config>(seq.get());
}

// ---- Definitions ----

Brask::ConfigParamDefinition BasicComponentSetter::Definition(const char* name, std::vector<int> kinds,
                                                              const char* help,
                                                              std::function<bool(Config*)> apply,
                                                              std::function<Ptr<Config>()> readBack) {
    Brask::ConfigParamDefinition definition;
    definition.name = name;
    // An empty list of kinds means that any type is accepted. This has to be read before the next
    // line moves the list away.
    definition.anyType = kinds.empty();
    definition.types = std::move(kinds);
    if (help)
        definition.description = help;
    definition.apply = std::move(apply);
    definition.readBack = std::move(readBack);
    return definition;
}

// The callback captures this setter and not the component, so one definition keeps working after
// SetComponent puts another component in place. A refused colour leaves the current one unchanged.
Brask::ConfigParamDefinition BasicComponentSetter::CreateColorDefinition() {
    return Definition(
        "color", {}, "[r, g, b, a] or [r, g, b] (each value 0 - 255)",
        [this](Config* v) {
            CIwColour colour;
            if (component && ReadColor(v, colour))
                component->SetColor(colour);
            return true;
        },
        [this] { return component ? CreateColorConfig(component->GetColor()) : nullptr; });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateVisibleDefinition() {
    return Definition(
        "visible", {Config::TYPE_BOOL}, nullptr,
        [this](Config* v) {
            if (component)
                component->SetVisible(v->AsBool());
            return true;
        },
        [this] { return component ? Scalar(component->IsVisible()) : nullptr; });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateAlwaysInLayoutDefinition() {
    return Definition(
        "always_in_layout", {Config::TYPE_BOOL}, nullptr,
        [this](Config* v) {
            if (component)
                component->SetFlag(Component::FLAG_ALWAYS_IN_LAYOUT, v->AsBool());
            return true;
        },
        [this] { return component ? Scalar(component->HasFlag(Component::FLAG_ALWAYS_IN_LAYOUT)) : nullptr; });
}

// The read-back reports side 0 alone, so it stands for all sides only while they are equal.
Brask::ConfigParamDefinition BasicComponentSetter::CreateExtendedAllDefinition() {
    return Definition(
        "extended_all", {Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            const float e = v->AsFloat();
            if (component)
                component->SetTouchExtension(e, e, e, e);
            return true;
        },
        [this] { return component ? Scalar(component->touchExtension[0]) : nullptr; });
}

// Changes just the last of the four sides: with extended_all 10 and extended_bottom 30 in one node
// the sides end as 10, 10, 10, 30. An extended_all in the node overrides an extended_bottom from
// the preset, because the node's pass runs later.
Brask::ConfigParamDefinition BasicComponentSetter::CreateExtendedBottomDefinition() {
    return Definition("extended_bottom", {Config::TYPE_FLOAT}, nullptr, [this](Config* v) {
        if (component)
            component->touchExtension[3] = v->AsFloat();
        return true;
    });
}

Brask::ConfigParamDefinition BasicComponentSetter::PolicyDefinition(const char* name,
                                                                    ComponentLayout::SizePolicy ComponentLayout::*axis) {
    // The member pointer picks the axis, so both policy keys share this code. Reading goes through
    // FindLayout, whose result may be null; a component without a layout then reads back as null,
    // not as a default policy.
    Brask::ConfigParamDefinition d = Definition(
        name, {Config::TYPE_STRING}, nullptr,
        [this, axis](Config* v) {
            if (component)
                component->GetLayout()->*axis = ComponentLayout::GetSizePolicy(v);
            return true;
        },
        [this, axis] {
            const ComponentLayout* layout = component ? component->FindLayout() : nullptr;
            return layout ? ComponentLayout::CreateSizePolicyConfig(layout->*axis) : nullptr;
        });
    d.values = {"fixed", "expanding"};
    return d;
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutHSizeDefinition() {
    return PolicyDefinition("hsize_policy", &ComponentLayout::hSizePolicy);
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutVSizeDefinition() {
    return PolicyDefinition("vsize_policy", &ComponentLayout::vSizePolicy);
}

Brask::ConfigParamDefinition BasicComponentSetter::PaddingDefinition(const char* name,
                                                                     LayoutSize ComponentLayout::*side) {
    // Shared by the four padding keys, each bound to its side by a member pointer. The value is
    // taken as text so that LayoutSize sees the unit as well as the number. There is no read-back.
    return Definition(name, {Config::TYPE_FLOAT}, kSizeHelp, [this, side](Config* v) {
        if (component)
            component->GetLayout()->*side = LayoutSize(v->AsString());
        return true;
    });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutPaddingLeftDefinition() {
    return PaddingDefinition("lpadding_left", &ComponentLayout::paddingLeft);
}
Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutPaddingTopDefinition() {
    return PaddingDefinition("lpadding_top", &ComponentLayout::paddingTop);
}
Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutPaddingRightDefinition() {
    return PaddingDefinition("lpadding_right", &ComponentLayout::paddingRight);
}
Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutPaddingBottomDefinition() {
    return PaddingDefinition("lpadding_bottom", &ComponentLayout::paddingBottom);
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutHAlignDefinition() {
    Brask::ConfigParamDefinition d = Definition(
        "lhalign", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            if (component)
                component->GetLayout()->hAlign = ComponentLayout::GetHAlign(v);
            return true;
        },
        [this] {
            // As with the size policies, no layout means no value.
            const ComponentLayout* layout = component ? component->FindLayout() : nullptr;
            return layout ? ComponentLayout::CreateHAlignConfig(layout->hAlign) : nullptr;
        });
    d.values = {"left", "center", "right"};
    return d;
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateLayoutVAlignDefinition() {
    Brask::ConfigParamDefinition d = Definition(
        "lvalign", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            if (component)
                component->GetLayout()->vAlign = ComponentLayout::GetVAlign(v);
            return true;
        },
        [this] {
            const ComponentLayout* layout = component ? component->FindLayout() : nullptr;
            return layout ? ComponentLayout::CreateVAlignConfig(layout->vAlign) : nullptr;
        });
    d.values = {"top", "middle", "bottom"};
    return d;
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateIsByCenterDefinition() {
    return Definition(
        "is_by_center", {Config::TYPE_BOOL}, nullptr,
        [this](Config* v) {
            if (component) {
                // True puts the pivot in the middle, false at the top left corner; a pivot set
                // elsewhere is overwritten either way.
                const float p = v->AsBool() ? 0.5f : 0.0f;
                component->SetPivot(p, p);
            }
            return true;
        },
        [this] {
            if (!component)
                return Ptr<Config>();
            const CIwFVec2 pivot = component->GetPivot();
            // Both axes must be exactly 0.5. The comparison is exact because 0.5 has an exact
            // float form; a pivot of (0.5, 0) reads back as false.
            return Scalar(pivot.x == 0.5f && pivot.y == 0.5f);
        });
}

// Goes through SetComponentSize and not straight to the component, so expanding axes are
// respected. The read-back gives the current numbers: a size written as "parent" comes back as the
// resulting width and height.
Brask::ConfigParamDefinition BasicComponentSetter::CreateSizeDefinition() {
    return Definition(
        "size", {}, "[x, y] - values are float or 'parent' (same as parent size)",
        [this](Config* v) {
            CIwFVec2 size;
            if (component && GetSize(component.get(), v, size))
                SetComponentSize(size);
            return true;
        },
        [this] { return component ? Pair(component->GetWidth(), component->GetHeight()) : nullptr; });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateScaleDefinition() {
    return Definition(
        "scale", {}, "[scale] / [scalex, scaley] / 'uiScale' (should be defined in loader)",
        [this](Config* v) {
            if (!component)
                return true;
            // This word is a scalar too, so it has to be tested before the numeric branch, which
            // would try to read it as a number. Without a loader the scale is 1.
            if (IsText(*v, "uiScale")) {
                const float s = loader ? loader->GetUIScale() : 1.0f;
                component->SetScaleXY(s, s);
            } else if (v->IsScalar()) {
                component->SetScaleXY(v->AsFloat(), v->AsFloat());
            } else if (v->IsSeq() && v->GetSize() >= 2) {
                component->SetScaleXY((*v)[0].AsFloat(), (*v)[1].AsFloat());
            }
            return true;
        },
        [this] { return component ? Pair(component->GetScaleX(), component->GetScaleY()) : nullptr; });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreatePositionDefinition() {
    return Definition(
        "position", {}, "[x, y] (instead of float value 'center' can be used)",
        [this](Config* v) {
            // No test for a component is needed here, since SetPosition returns at once when the
            // target is null.
            SetPosition(component.get(), v);
            return true;
        },
        [this] { return component ? Pair(component->GetX(), component->GetY()) : nullptr; });
}

Brask::ConfigParamDefinition BasicComponentSetter::CreateRotationDefinition() {
    // The target angle, like every setter: it shows from the next frame.
    return Definition(
        "rotation", {Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            if (component)
                component->SetAngle(v->AsFloat());
            return true;
        },
        [this] { return component ? Scalar(component->GetAngle()) : nullptr; });
}

// The ratio is stored in the layout and also applied to the size at once. As the last base entry
// it runs after the size key, so it starts from the size given in the same pass.
Brask::ConfigParamDefinition BasicComponentSetter::CreateKeepRatioDefinition() {
    return Definition("set_size_by_ratio", {Config::TYPE_FLOAT}, nullptr, [this](Config* v) {
        if (component) {
            component->GetLayout()->ratio = v->AsFloat();
            component->SetSizeByRatio(v->AsFloat(), false);
        }
        return true;
    });
}

} // namespace QOR
