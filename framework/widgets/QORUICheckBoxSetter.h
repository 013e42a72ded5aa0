#pragma once
// The layout setter of "QORUICheckBox": the text area's parameters, then
// "icons" ([unchecked image, checked image]), "checked" and
// "icon_label_offset".
#include "QORUITextAreaSetter.h"

namespace QOR {

class UICheckBoxSetter : public UITextAreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;

    // The icon images last applied, for the read-back.
    Brask::String uncheckedIconName;
    Brask::String checkedIconName;
};

} // namespace QOR
