#pragma once
// The interface's outline fonts: each key of VURN::FontKeys becomes a
// Brask::ResFontFT resource (named without its '#') made of one DejaVu face
// of rom://fonts/ at a pixel size. The game registers them at start-up;
// fixtures that draw text register the same keys, or their own faces.
#include <span>

namespace Brask {
class ResourceManager;
}

namespace VURN {

struct InterfaceFont {
    const char* key;  // "#merri" and the like
    const char* file; // a font file of the rom tree
    int pixelSize;
    int yOffset;
};

// Title, cost and score faces, in that order.
std::span<const InterfaceFont> DefaultInterfaceFonts();

// Registers every font whose key is not registered yet (a key already there
// keeps its files). A missing file is logged and its key stays an empty
// placeholder, which a later registration fills. Returns how many keys got
// their face.
int RegisterInterfaceFonts(Brask::ResourceManager& resources,
                           std::span<const InterfaceFont> fonts = DefaultInterfaceFonts(), bool distanceField = true);

// The face of the scripts the interface faces lack (the Chinese and Korean
// language names), from the rom tree; missing when its package was not
// installed at build time.
extern const char* const kScriptFontFile; // "fonts/wqy-microhei.ttc"

// Adds the script face to every registered font of `fonts`, searched after
// the font's own faces, so that Latin text keeps its look. Without the file
// nothing is added (a log line says so) and those glyphs stay empty.
// Returns how many fonts got it.
int AddScriptFallbackFont(Brask::ResourceManager& resources,
                          std::span<const InterfaceFont> fonts = DefaultInterfaceFonts());

} // namespace VURN
