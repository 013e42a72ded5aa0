/*
 * Builds the table of layout parameters for a text button. GetSetDefinitions takes the text area's
 * table, wraps its background colour entry, appends the entries made by the factory methods and
 * keeps the result in setDefinitions for later calls. Each added entry carries a lambda that asks
 * HeldButton for its target when a value is applied. The lambdas hold a bare this, so an entry can
 * be used only while its setter lives.
 */
#include "QORUITextButtonSetter.h"

#include "QORUITextButton.h"

namespace QOR {

using Brask::Config;
using ConfigPtr = Brask::Ptr<Config>;

// Returns null when the setter holds nothing or something other than a text button. The Is test
// has to come before the static_cast, which checks nothing at run time. Definitions can be built
// before there is a component, since the lambdas call this only when a value is applied.
UITextButton* UITextButtonSetter::HeldButton() const {
    return (component && component->Is(UITextButton::CLASS_NAME)) ? static_cast<UITextButton*>(component.get())
                                                                   : nullptr;
}

// The two member pointers let one body serve all three looks: remembered picks the string kept in
// the setter, apply the button method that takes it. The value is kept even when there is no
// button. The read-back returns that kept string, not what the button shows now, and null when it
// is empty.
Brask::ConfigParamDefinition UITextButtonSetter::ImageDefinition(const char* name,
                                                                 Brask::String UITextButtonSetter::*remembered,
                                                                 void (UITextButton::*apply)(const Brask::String&)) {
    return Definition(
        name, {Config::TYPE_STRING}, nullptr,
        [this, remembered, apply](Config* v) {
            this->*remembered = v->AsString();
            if (UITextButton* button = HeldButton())
                (button->*apply)(this->*remembered);
            return true;
        },
        [this, remembered]() -> ConfigPtr {
            const Brask::String& image = this->*remembered;
            return image.isEmpty() ? nullptr : ConfigPtr(new Brask::ConfigScalar(image));
        });
}

Brask::ConfigParamDefinition UITextButtonSetter::CreateImageNormalDefinition() {
    return ImageDefinition("image_normal", &UITextButtonSetter::normalImage, &UITextButton::SetNormalTexture);
}

Brask::ConfigParamDefinition UITextButtonSetter::CreateImageDisabledDefinition() {
    return ImageDefinition("image_disabled", &UITextButtonSetter::disabledImage, &UITextButton::SetDisabledTexture);
}

Brask::ConfigParamDefinition UITextButtonSetter::CreateImagePressedDefinition() {
    return ImageDefinition("image_pressed", &UITextButtonSetter::pressedImage, &UITextButton::SetPressedTexture);
}

// The two pressed-caption factories are named crosswise: this one makes
// "padding_pressed", CreatePaddingPressedDefinition "textcolor_pressed".
Brask::ConfigParamDefinition UITextButtonSetter::CreateColorPressedDefinition() {
    return Definition("padding_pressed", {Config::TYPE_STRING}, nullptr, [this](Config* v) {
        if (UITextButton* button = HeldButton())
            button->SetPressedTextPadding(LayoutSize(v->AsString()));
        return true;
    });
}

Brask::ConfigParamDefinition UITextButtonSetter::CreatePaddingPressedDefinition() {
    return Definition("textcolor_pressed", {}, "[r, g, b] / [r, g, b, a] (0 - 255)", [this](Config* v) {
        if (UITextButton* button = HeldButton())
            button->SetPressedTextColor(GetColorFromConfig(v));
        return true;
    });
}

Brask::ConfigParamDefinition UITextButtonSetter::CreateSubcomponentWhenNormalDefinition() {
    return Definition("subcomponent_normal", {Config::TYPE_STRING},
                      "name of subcomponent that is shown when button in normal state", [this](Config* v) {
                          if (UITextButton* button = HeldButton())
                              button->SetNormalChildName(v->AsString());
                          return true;
                      });
}

Brask::ConfigParamDefinition UITextButtonSetter::CreateSubcomponentWhenPressedDefinition() {
    return Definition("subcomponent_pressed", {Config::TYPE_STRING},
                      "name of subcomponent that is shown when button in pressed state", [this](Config* v) {
                          if (UITextButton* button = HeldButton())
                              button->SetPressedChildName(v->AsString());
                          return true;
                      });
}

const Brask::ConfigParamsDefinitions& UITextButtonSetter::GetSetDefinitions() {
    // A table with entries counts as finished. Without this return a second call would wrap
    // "bg_color" again and append the button's entries once more.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    UITextAreaSetter::GetSetDefinitions();
    // "bg_color" also sets the normal look's colour: the refresh of the
    // normal look would otherwise paint the button white.
    Brask::ConfigParamsDefinitions list;
    for (Brask::ConfigParamDefinition definition : setDefinitions.GetDefinitions()) {
        if (definition.name == "bg_color") {
            // The capture takes the old function before the assignment replaces it, so the wrapper
            // calls the text area's version and not itself. That version must run first, because
            // the colour is then read from the button. If the background type is not BgColor
            // afterwards, the normal colour is left alone.
            definition.apply = [this, apply = definition.apply](Config* v) {
                const bool used = apply(v);
                UITextButton* button = HeldButton();
                if (button && button->GetBgType() == Area::BgColor)
                    button->SetNormalBgColor(button->GetBgColor());
                return used;
            };
        }
        list.Add(definition);
    }
    list.Add(CreateImageNormalDefinition());
    list.Add(CreateImageDisabledDefinition());
    list.Add(CreateImagePressedDefinition());
    list.Add(CreateColorPressedDefinition());   // "padding_pressed"
    list.Add(CreatePaddingPressedDefinition()); // "textcolor_pressed"
    list.Add(CreateSubcomponentWhenNormalDefinition());
    list.Add(CreateSubcomponentWhenPressedDefinition());
    setDefinitions = list;
    return setDefinitions;
}

} // namespace QOR
