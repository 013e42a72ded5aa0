#pragma once
// A square that shows a player colour as a swatch.
#include "BraskUtils.h"
#include "QORArea.h"

namespace QOR {

class ColorPicker : public Area {
public:
    explicit ColorPicker(Brask::Color colour);

    // The swatch keeps its size and place.
    void ChangeColor(Brask::Color colour);
    Brask::Color GetColor() const { return color; }
    Area* GetSwatch() const { return swatch.get(); }

    static CIwColour ColourOf(Brask::Color colour);

private:
    Brask::Color color;
    Brask::Ptr<Area> swatch;
};

} // namespace QOR
