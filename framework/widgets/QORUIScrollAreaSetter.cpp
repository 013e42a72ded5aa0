/*
 * Connects layout keys to a scroll area: each definition pairs a lambda that applies a config
 * value with one that reads it back. The set and resize lists are built on first request and then
 * reused. The lambdas look the component up through HeldScrollArea on each call, so definitions
 * can be built before a scroll area is held; without one the setters change nothing and still
 * return true.
 */
#include "QORUIScrollAreaSetter.h"

#include "QORUIScrollArea.h"

namespace QOR {

using Brask::Config;
using Brask::Ptr;

// Null when nothing is held or the component is of another kind. The Is check has to come first
// because static_cast checks nothing itself.
UIScrollArea* UIScrollAreaSetter::HeldScrollArea() const {
    return (component && component->Is(UIScrollArea::CLASS_NAME)) ? static_cast<UIScrollArea*>(component.get())
                                                                  : nullptr;
}

// A filled list is returned as it stands, so no key is added twice. The base call's result is
// dropped: it is made to fill the same list, ahead of the keys below.
const Brask::ConfigParamsDefinitions& UIScrollAreaSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    AreaSetter::GetSetDefinitions();
    setDefinitions.Add(CreateVerticalScrollDefinition());
    setDefinitions.Add(CreateHorizontalScrollDefinition());
    setDefinitions.Add(CreateValignCenterDefinition());
    setDefinitions.Add(CreateHalignCenterDefinition());
    setDefinitions.Add(CreateScrollbarDefinition());
    setDefinitions.Add(CreateScrollbarMarginDefinition());
    return setDefinitions;
}

const Brask::ConfigParamsDefinitions& UIScrollAreaSetter::GetResizeDefinitions() {
    if (!resizeDefinitions.GetDefinitions().empty())
        return resizeDefinitions;
    AreaSetter::GetResizeDefinitions();
    resizeDefinitions.Add(CreateCanvasSizeDefinition());
    resizeDefinitions.Add(CreateScissorPaddingDefinition());
    return resizeDefinitions;
}

// The member pointers let the four flag keys share one pair of lambdas. These capture this, so the
// definitions must not be used after the setter is gone.
Brask::ConfigParamDefinition UIScrollAreaSetter::FlagDefinition(const char* name, void (UIScrollArea::*set)(bool),
                                                                bool (UIScrollArea::*get)() const) {
    return Definition(
        name, {Config::TYPE_BOOL}, nullptr,
        [this, set](Config* v) {
            if (UIScrollArea* area = HeldScrollArea())
                (area->*set)(v->AsBool());
            return true;
        },
        [this, get]() -> Ptr<Config> {
            UIScrollArea* area = HeldScrollArea();
            if (!area || !(area->*get)())
                return nullptr;
            return Ptr<Config>(new Brask::ConfigScalar(true));
        });
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateVerticalScrollDefinition() {
    return FlagDefinition("vertical_scroll", &UIScrollArea::SetVerticalScroll, &UIScrollArea::IsVerticalScroll);
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateHorizontalScrollDefinition() {
    return FlagDefinition("horizontal_scroll", &UIScrollArea::SetHorizontalScroll,
                          &UIScrollArea::IsHorizontalScroll);
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateValignCenterDefinition() {
    return FlagDefinition("valign_center", &UIScrollArea::SetValignCenter, &UIScrollArea::IsValignCenter);
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateHalignCenterDefinition() {
    return FlagDefinition("halign_center", &UIScrollArea::SetHalignCenter, &UIScrollArea::IsHalignCenter);
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateScrollbarDefinition() {
    return Definition(
        "scrollbar", {Config::TYPE_STRING, Config::TYPE_STRING, Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            UIScrollArea* area = HeldScrollArea();
            // [thumb image, track image, thickness]; a shorter value is not applied.
            if (!area || !v->IsSeq() || v->GetSize() < 3)
                return true;
            // Stored only after the checks, so an ignored value leaves the read-back as it was.
            thumbImage = (*v)[0].AsString();
            trackImage = (*v)[1].AsString();
            barThickness = (*v)[2].AsFloat();
            area->SetVerticalScrollbar(thumbImage, trackImage, barThickness, true, false);
            return true;
        },
        [this]() -> Ptr<Config> {
            // The thumb path stands for the whole entry: while it is empty nothing is read back,
            // even if code gave the area a bar directly.
            if (thumbImage.isEmpty())
                return nullptr;
            Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
            seq->AddScalar(thumbImage);
            seq->AddScalar(trackImage);
            seq->AddScalar(barThickness);
            // The count lives in the object, so a second pointer made from the raw one shares it
            // and the sequence outlives seq.
            return Ptr<Config>(seq.get());
        });
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateScrollbarMarginDefinition() {
    return Definition(
        "scrollbar_vertical_margin", {Config::TYPE_FLOAT, Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            UIScrollArea* area = HeldScrollArea();
            // Top, then bottom. A single number or a shorter sequence leaves the margins as they
            // were.
            if (area && v->IsSeq() && v->GetSize() >= 2)
                area->SetVerticalScrollbarMargin((*v)[0].AsFloat(), (*v)[1].AsFloat());
            return true;
        },
        [this]() -> Ptr<Config> {
            UIScrollArea* area = HeldScrollArea();
            // Zero margins are the widget's default and are left out. One non-zero margin is
            // enough to write both: top 0 and bottom 12 read back as [0, 12].
            if (!area || (area->GetVerticalBarMarginTop() == 0 && area->GetVerticalBarMarginBottom() == 0))
                return nullptr;
            Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
            seq->AddScalar(area->GetVerticalBarMarginTop());
            seq->AddScalar(area->GetVerticalBarMarginBottom());
            return Ptr<Config>(seq.get());
        });
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateCanvasSizeDefinition() {
    return Definition(
        "canvas_size", {}, nullptr,
        [this](Config* v) {
            // This also decides the scroll flags: in a 300 by 400 view, a 300 by 900 canvas
            // scrolls vertically only.
            if (UIScrollArea* area = HeldScrollArea())
                area->SetCanvasSize(GetSize(area, v));
            return true;
        },
        [this]() -> Ptr<Config> {
            UIScrollArea* area = HeldScrollArea();
            if (!area)
                return nullptr;
            // Read from the canvas, so a size that code set after the layout is what comes back.
            return CreateSizeConfig(CIwFVec2(area->GetCanvas()->GetWidth(), area->GetCanvas()->GetHeight()));
        });
}

Brask::ConfigParamDefinition UIScrollAreaSetter::CreateScissorPaddingDefinition() {
    return Definition(
        "scissor_padding", {}, nullptr,
        [this](Config* v) {
            UIScrollArea* area = HeldScrollArea();
            if (!area)
                return true;
            // Evaluated against nothing: a percentage insets by 0.
            auto absolute = [](const LayoutSize& size) { return size.relative ? 0.0f : size.value; };
            const LayoutPadding padding = GetPadding(v);
            area->SetScissorPadding(CIwFVec4(absolute(padding.top), absolute(padding.right),
                                             absolute(padding.bottom), absolute(padding.left)));
            return true;
        },
        [this]() -> Ptr<Config> {
            UIScrollArea* area = HeldScrollArea();
            if (!area)
                return nullptr;
            const CIwFVec4 inset = area->GetScissorPadding();
            const float values[4] = {inset.x, inset.y, inset.z, inset.w};
            return CreateConfigFromPadding(values);
        });
}

} // namespace QOR
