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

// Files "QORUITextArea" and "QORUITextButton" with the component registries.
void RegisterWidgetClasses();

} // namespace QOR
