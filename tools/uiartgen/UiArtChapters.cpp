// The chapter plates of the tutorial's continue dialog, under lobby/:
//   tutorial_chapter_button.png           an unlocked chapter: a light plate with a
//                                         wooden rim and a play mark at the left
//   tutorial_chapter_button_disabled.png  a locked chapter: the same in greys
// Both 600 x 120. The list stretches them as three columns cut at 0.4 and
// 0.6 of the width, so everything but the plain middle lies in the outer
// 240 pixels: the mark sits in the left one, left of the row's title
// (which starts 200 units in).
#include "UiArtChapters.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>

namespace UiArt {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 120;
constexpr float kRadius = 22;
constexpr float kMarkX = 100 - kWidth / 2.0f; // the mark's centre, from the picture's centre
constexpr float kMarkRadius = 34;

struct PlateColours {
    Colour rim, fill, disc, mark;
};

// A right-pointing triangle of half height `size` centred at the origin;
// roughly signed, which the one-pixel smoothing hides.
float Play(float x, float y, float size) {
    const float left = -x - size * 0.6f;
    const float slant = (x - size * 0.9f) * 0.5f + std::fabs(y) * 0.87f;
    return std::max(left, slant);
}

Image Plate(const PlateColours& colours) {
    return Draw(kWidth, kHeight, [&](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, kWidth / 2.0f - 2, kHeight / 2.0f - 2, kRadius);
        Over(c, Colour{0, 0, 0, 0.25f}, Cover(RoundedBox(x - 1, y - 2, kWidth / 2.0f - 2, kHeight / 2.0f - 3, kRadius)));
        Over(c, colours.rim, Cover(outer));
        Over(c, colours.fill, Cover(outer + 5));
        const float disc = std::hypot(x - kMarkX, y) - kMarkRadius;
        Over(c, colours.rim, Cover(disc));
        Over(c, colours.disc, Cover(disc + 4));
        Over(c, colours.mark, Cover(Play(x - kMarkX, y, 16)));
    });
}

} // namespace

bool WriteChapterPictures(const std::filesystem::path& rom) {
    const PlateColours unlocked{{0.42f, 0.26f, 0.11f, 1}, {0.96f, 0.91f, 0.78f, 1}, {0.30f, 0.55f, 0.25f, 1},
                                {0.98f, 0.96f, 0.90f, 1}};
    const PlateColours locked{{0.45f, 0.45f, 0.44f, 1}, {0.80f, 0.80f, 0.78f, 1}, {0.62f, 0.62f, 0.60f, 1},
                              {0.85f, 0.85f, 0.83f, 1}};
    return WriteLowerCase(rom, "lobby/tutorial_chapter_button.png", Plate(unlocked)) &&
           WriteLowerCase(rom, "lobby/tutorial_chapter_button_disabled.png", Plate(locked));
}

} // namespace UiArt
