#pragma once
// Layout setters of the text area and the text button: the area setter's
// parameters, then "ltext" (a text key resolved through the setter's
// string manager) and "padding" (top, right, bottom, left).
#include "QORAreaSetter.h"

namespace QOR {

class UITextArea;

class UITextAreaSetter : public AreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;

protected:
    UITextArea* HeldTextArea() const;
};

class UITextButtonSetter : public UITextAreaSetter {};

// The text area's parameters, then "hint", "input_type", "hint_color",
// "cursor_color" and "max_length".
class UIInputBoxSetter : public UITextAreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
};

// Files "QORUITextArea", "QORUITextButton" and "QORUIInputBox" with the component registries.
void RegisterWidgetClasses();

} // namespace QOR
