/*
 * Connects layout parameters to the label being loaded by tables of definitions, each a name, a
 * type and small functions that write or read the value. Both tables are filled at the first
 * request, base parameters first, and returned unchanged afterwards. The functions look the label
 * up at the moment they run, so the tables can be built before a component is held. They capture
 * this setter and must not be used after it is gone.
 */
#include "VURNLabelSetter.h"

#include "QORStringManager.h"

namespace VURN {

using Brask::Config;
using ConfigPtr = Brask::Ptr<Config>;

LabelSetter::~LabelSetter() = default;

const Brask::EnumStringConverter<Label::Style>& LabelSetter::GetStyleConverter() {
    // Built once, on the first call, and shared by all setters.
    static const Brask::EnumStringConverter<Label::Style> converter = [] {
        // The default pair: an unknown name reads as STYLE_NICE, and a style without a name is
        // written as an empty string.
        Brask::EnumStringConverter<Label::Style> names(Label::STYLE_NICE, "");
        names.Add(Label::STYLE_NICE, "nice");
        names.Add(Label::STYLE_NOTE, "note");
        names.Add(Label::STYLE_BASIC, "basic");
        names.Add(Label::STYLE_BASIC_SMALLER, "basic_smaller");
        names.Add(Label::STYLE_CARD_TEXT, "card_text");
        names.Add(Label::STYLE_CARD_TITLE, "card_title");
        names.Add(Label::STYLE_DIALOG_TITLE, "dialog_title");
        names.Add(Label::STYLE_LIGHT_TEXT, "light_text");
        names.Add(Label::STYLE_SMALL_NOTE, "small_note");
        names.Add(Label::STYLE_AVATAR_NAME, "avatar_name");
        names.Add(Label::STYLE_WHITE, "white");
        return names;
    }();
    return converter;
}

Label::Style LabelSetter::GetStyle(const Brask::String& name) { return GetStyleConverter().FromString(name); }

Brask::String LabelSetter::GetStyleStr(Label::Style style) { return GetStyleConverter().ToString(style); }

// Null when no component is held or when it is another kind; the Is test is what makes the
// static_cast valid.
Label* LabelSetter::HeldLabel() const {
    return component && component->Is(Label::CLASS_NAME) ? static_cast<Label*>(component.get()) : nullptr;
}

const Brask::ConfigParamsDefinitions& LabelSetter::GetSetDefinitions() {
    // A filled table is returned as it is; adding again would enter each parameter twice.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    QOR::BasicComponentSetter::GetSetDefinitions();
    setDefinitions.Add(Definition(
        "style", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            // With no label held the value still counts as handled, and nothing is changed.
            if (Label* label = HeldLabel())
                label->SetStyle(GetStyle(v->AsString()));
            return true;
        },
        [this]() -> ConfigPtr {
            Label* label = HeldLabel();
            return label ? ConfigPtr(new Brask::ConfigScalar(GetStyleStr(label->GetStyle()))) : nullptr;
        }));
    setDefinitions.Add(Definition("ltext", {Config::TYPE_STRING}, nullptr, [this](Config* v) {
        // Refused before the flag is set, so without a string table a plain "text" can still fill
        // the label.
        if (!stringManager)
            return false;
        // Makes a later "text" fail. An earlier "text" is simply overwritten by the line below, so
        // the localised text wins in both orders.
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
            // The number is a step for SetFontSize2Scale, the same scale as the step column of the
            // styles; a style applied later sets its own step over it.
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
