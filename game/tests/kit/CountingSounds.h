#pragma once
// The game's sound effects with the clicks asked for counted. Make it
// before the game object, which then keeps it as the one instance.
#include "VURNSounds.h"

#include <string>

namespace KitTest {

class CountingSounds : public VURN::Sounds {
public:
    Brask::String GetNameFromConfig(const char* name, float* volumeFactor) override {
        if (std::string(name) == "BUTTON_GENERIC")
            ++clicks;
        return VURN::Sounds::GetNameFromConfig(name, volumeFactor);
    }
    int clicks = 0;
};

} // namespace KitTest
