#pragma once
// Layout setters of the text area and the input box. The text area's set
// parameters are "text_color" and "enabled"; its resize parameters, applied
// again at every resize (so a text given by key follows the language), are
// "ltext" (a key of the string table, which keeps any "text" from replacing
// it), "text", "font_lines_offset", "padding", "multiline", "font_size",
// "font", "text_fit", the two alignments and the sizes taken from the text.
#include "QORAreaSetter.h"
#include "QORUITextArea.h"

namespace QOR {

class UITextAreaSetter : public AreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
    const Brask::ConfigParamsDefinitions& GetResizeDefinitions() override;

    // "none", "shrink_text", "adjust_width", "shrink_if_overflow"; anything
    // else "none". Scrolling is set from code only.
    static UITextArea::TextfitType GetTextFitType(const Brask::Config* value);
    // Every fit type's name, "none" for an unknown value.
    static Brask::Ptr<Brask::Config> GetConfigFromTextfitType(UITextArea::TextfitType fit);
    // "baseline", "top", "middle", "bottom"; anything else 0.
    static Brask::TextStyle::VerticalAlign GetValign(const Brask::Config* value);
    static Brask::Ptr<Brask::Config> CreateConfigFromValign(Brask::TextStyle::VerticalAlign align);
    // "left", "center", "right"; anything else 0.
    static Brask::TextStyle::HorizontalAlign GetHalign(const Brask::Config* value);
    static Brask::Ptr<Brask::Config> CreateConfigFromHalign(Brask::TextStyle::HorizontalAlign align);

protected:
    UITextArea* HeldTextArea() const;
    BMLabel* HeldLabel() const;
    Brask::ConfigParamDefinition CreateHalignDefinition();

    Brask::String localisationKey;
    bool multiline = false;
    Brask::String fontName; // the label's font lookup reads this copy
    float heightMargin = 0;
    float widthMargin = 0;
    int linesOffset = -1; // none given
};

// The text area's parameters, then "hint", "input_type", "hint_color",
// "cursor_color" and "max_length".
class UIInputBoxSetter : public UITextAreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
};

// Files "QORUITextArea", "QORUITextButton" and "QORUIInputBox" with the component registries.
void RegisterWidgetClasses();

} // namespace QOR
