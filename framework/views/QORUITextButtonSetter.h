#pragma once
// The layout setter of text buttons: the text area's parameters, then the
// images of the three looks, the pressed caption's drop and text colour,
// and the children shown by state. All are applied once, when a layout is
// loaded. "bg_color" also becomes the button's normal background colour,
// so a coloured button keeps its colour through presses.
#include "QORUITextAreaSetter.h"

namespace QOR {

class UITextButton;

class UITextButtonSetter : public UITextAreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;

    Brask::ConfigParamDefinition CreateImageNormalDefinition();
    Brask::ConfigParamDefinition CreateImageDisabledDefinition();
    Brask::ConfigParamDefinition CreateImagePressedDefinition();
    // Named crosswise to what they make: CreateColorPressedDefinition makes
    // "padding_pressed" and CreatePaddingPressedDefinition makes
    // "textcolor_pressed". Layouts see the parameter names alone.
    Brask::ConfigParamDefinition CreatePaddingPressedDefinition();
    Brask::ConfigParamDefinition CreateColorPressedDefinition();
    Brask::ConfigParamDefinition CreateSubcomponentWhenNormalDefinition();
    Brask::ConfigParamDefinition CreateSubcomponentWhenPressedDefinition();

protected:
    UITextButton* HeldButton() const;
    // One look's image: remembered for the read-back, then handed over.
    Brask::ConfigParamDefinition ImageDefinition(const char* name, Brask::String UITextButtonSetter::*remembered,
                                                 void (UITextButton::*apply)(const Brask::String&));

    Brask::String normalImage;
    Brask::String disabledImage;
    Brask::String pressedImage;
};

} // namespace QOR
