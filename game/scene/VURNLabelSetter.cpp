#include "VURNLabelSetter.h"

#include "QORStringManager.h"

namespace VURN {

using Brask::Config;
using ConfigPtr = Brask::Ptr<Config>;

namespace {

const LabelSetter::StyleName kStyleNames[] = {
    {Label::STYLE_NICE, "nice"},
    {Label::STYLE_NOTE, "note"},
    {Label::STYLE_BASIC, "basic"},
    {Label::STYLE_BASIC_SMALLER, "basic_smaller"},
    {Label::STYLE_CARD_TEXT, "card_text"},
    {Label::STYLE_CARD_TITLE, "card_title"},
    {Label::STYLE_DIALOG_TITLE, "dialog_title"},
    {Label::STYLE_LIGHT_TEXT, "light_text"},
    {Label::STYLE_SMALL_NOTE, "small_note"},
    {Label::STYLE_AVATAR_NAME, "avatar_name"},
    {Label::STYLE_WHITE, "white"},
};

} // namespace

LabelSetter::~LabelSetter() = default;

std::span<const LabelSetter::StyleName> LabelSetter::GetStyleNames() { return kStyleNames; }

Label::Style LabelSetter::GetStyle(const Brask::String& name) {
    for (const StyleName& each : kStyleNames)
        if (name == each.name)
            return each.style;
    return Label::STYLE_NICE;
}

Brask::String LabelSetter::GetStyleStr(Label::Style style) {
    for (const StyleName& each : kStyleNames)
        if (each.style == style)
            return each.name;
    return "";
}

Label* LabelSetter::HeldLabel() const {
    return component && component->Is(Label::CLASS_NAME) ? static_cast<Label*>(component.get()) : nullptr;
}

const Brask::ConfigParamsDefinitions& LabelSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    QOR::BasicComponentSetter::GetSetDefinitions();
    setDefinitions.Add(Definition(
        "style", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            if (Label* label = HeldLabel())
                label->SetStyle(GetStyle(v->AsString()));
            return true;
        },
        [this]() -> ConfigPtr {
            Label* label = HeldLabel();
            return label ? ConfigPtr(new Brask::ConfigScalar(GetStyleStr(label->GetStyle()))) : nullptr;
        }));
    setDefinitions.Add(Definition("ltext", {Config::TYPE_STRING}, nullptr, [this](Config* v) {
        if (!stringManager)
            return false;
        localisedTextSet = true;
        if (Label* label = HeldLabel())
            label->SetText(stringManager->Msg(v->AsString()).c_str());
        return true;
    }));
    setDefinitions.Add(Definition(
        "text", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            if (localisedTextSet)
                return false;
            if (Label* label = HeldLabel())
                label->SetText(v->AsString().c_str());
            return true;
        },
        [this]() -> ConfigPtr {
            Label* label = HeldLabel();
            return label ? ConfigPtr(new Brask::ConfigScalar(label->GetText())) : nullptr;
        }));
    return setDefinitions;
}

const Brask::ConfigParamsDefinitions& LabelSetter::GetResizeDefinitions() {
    if (!resizeDefinitions.GetDefinitions().empty())
        return resizeDefinitions;
    QOR::BasicComponentSetter::GetResizeDefinitions();
    resizeDefinitions.Add(Definition(
        "sent_font_size_to_scale", {Config::TYPE_INT}, nullptr,
        [this](Config* v) {
            if (Label* label = HeldLabel())
                label->SetFontSize2Scale(v->AsInt());
            return true;
        },
        [this]() -> ConfigPtr {
            Label* label = HeldLabel();
            return label ? ConfigPtr(new Brask::ConfigScalar(label->GetFontSize2Scale())) : nullptr;
        }));
    return resizeDefinitions;
}

} // namespace VURN
