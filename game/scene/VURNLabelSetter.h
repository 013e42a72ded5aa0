#pragma once
// The layout setter of the game label ("VURNLabel"): the parameters every
// component has, then "style", "ltext" (a key of the loader's string
// table, which wins over "text" whatever their order) and "text"; in the
// resize pass "sent_font_size_to_scale".
#include "QORBasicComponentSetter.h"
#include "VURNLabel.h"

#include <span>

namespace VURN {

class LabelSetter : public QOR::BasicComponentSetter {
public:
    struct StyleName {
        Label::Style style;
        const char* name;
    };

    LabelSetter() = default;
    ~LabelSetter() override;

    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
    const Brask::ConfigParamsDefinitions& GetResizeDefinitions() override;

    // The layout names of styles 0 ("nice") to 10 ("white"), in style order;
    // styles 11 to 15 have none.
    static std::span<const StyleName> GetStyleNames();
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
