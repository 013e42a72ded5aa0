#pragma once
// The layout setter of the game label ("VURNLabel"): the parameters every
// component has, then "style", "ltext" (a key of the loader's string
// table, which wins over "text" whatever their order) and "text"; in the
// resize pass "sent_font_size_to_scale".
#include "BraskEnumStringConverter.h"
#include "QORBasicComponentSetter.h"
#include "VURNLabel.h"

namespace VURN {

class LabelSetter : public QOR::BasicComponentSetter {
public:
    LabelSetter() = default;
    ~LabelSetter() override;

    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
    const Brask::ConfigParamsDefinitions& GetResizeDefinitions() override;

    // The layout names of styles 0 ("nice") to 10 ("white"), in style order;
    // styles 11 to 15 have none and give the empty default name.
    static const Brask::EnumStringConverter<Label::Style>& GetStyleConverter();
    // Exact comparison; style 0 for a name that matches none.
    static Label::Style GetStyle(const Brask::String& name);
    // Empty for a style without a layout name.
    static Brask::String GetStyleStr(Label::Style style);

    bool IsLocalisedTextSet() const { return localisedTextSet; }

private:
    Label* HeldLabel() const;

    bool localisedTextSet = false;
};

} // namespace VURN
