// The action menu's picture:
//   gamescene/empty.png    a fully transparent 8 x 8 picture; inlined at the
//                          text's height between the pieces of a cost, it
//                          keeps them apart without drawing anything
#include "UiArtActionMenu.h"

#include "UiArtDraw.h"

namespace UiArt {

bool WriteActionMenuPictures(const std::filesystem::path& rom) {
    const Image empty = Draw(8, 8, [](float, float, Colour& c) { c = Colour{0, 0, 0, 0}; });
    return WriteLowerCase(rom, "gamescene/empty.png", empty);
}

} // namespace UiArt
