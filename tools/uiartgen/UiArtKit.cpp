// The widget kit's pictures, in the wood, gold and parchment of the frames:
//   common/frames/button_sub_normal.png     the secondary round button (parchment, dark text)
//   common/buttonaction1*.png               the wide action button: normal, pressed, disabled
//                                           (three-patch, cuts at thirds; light text)
//   common/button_normal.png                the same wood button, for the no-account dialog
//   common/fancy_label_left/middle/right    the banner's ends (94 x 128) and middle
//   common/labelleft.png, labelright.png    the ornaments beside headings (90 x 70)
//   common/inputlabel_left/center/right     the input field's frame (square ends)
#include "UiArtKit.h"

#include "UiArtDraw.h"

#include <cmath>
#include <string>
#include <vector>

namespace UiArt {

namespace {

const Colour kWood{0.36f, 0.22f, 0.11f, 1.0f};
const Colour kDarkWood{0.22f, 0.13f, 0.06f, 1.0f};
const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
const Colour kParchment{0.93f, 0.87f, 0.75f, 1.0f};
const Colour kRibbon{0.80f, 0.64f, 0.36f, 1.0f};

Colour Shaded(const Colour& c, float shade) { return Colour{c.r * shade, c.g * shade, c.b * shade, c.a}; }

// A pill of the picture's size: a dark rim, a gold line and the fill.
Image Pill(int width, int height, const Colour& fill) {
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, width / 2.0f - 1, height / 2.0f - 1, height / 2.0f - 2);
        Over(c, kDarkWood, Cover(outer));
        Over(c, kGold, Cover(outer + 4));
        Over(c, fill, Cover(outer + 8));
        Over(c, Colour{1, 1, 1, 0.14f}, Cover(RoundedBox(x, y + height * 0.22f, width / 2.0f - 24, height * 0.16f,
                                                         height * 0.16f)));
    });
}

// The wide action button: dark wood for light text, corners rounded
// within the outer thirds so that the three-patch stretches only wood.
Image ActionButton(const Colour& fill) {
    return Draw(300, 120, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 149, 59, 26);
        Over(c, kDarkWood, Cover(outer));
        Over(c, kGold, Cover(outer + 4));
        Over(c, fill, Cover(outer + 8));
    });
}

// The ribbon's band between y -40 and 40, with a gold line along each edge.
void Band(float y, Colour& c, float cover) {
    const float band = std::fabs(y) - 40;
    Over(c, kDarkWood, Cover(band) * cover);
    Over(c, kGold, Cover(band + 3) * cover);
    Over(c, kRibbon, Cover(band + 8) * cover);
}

// One end of the banner: the band ends in a swallowtail notch on the outer
// side (`side` -1 left, 1 right), over a darker fold behind it.
Image BannerEnd(int side) {
    return Draw(94, 128, [=](float x, float y, Colour& c) {
        const float outward = x * side; // towards the outer edge: 47
        // The fold: a darker band lower and further out.
        const float fold = std::max(std::fabs(y - 14) - 40, outward - 44);
        const float notch = (outward - 20) - (40 - std::fabs(y - 14)) * 0.6f;
        Over(c, Shaded(kWood, 0.9f), Cover(std::max(fold, notch)));
        // The front band stops short of the fold's notch.
        Band(y, c, Cover(outward - 28));
    });
}

Image BannerMiddle() {
    return Draw(64, 128, [](float, float y, Colour& c) { Band(y, c, 1); });
}

// A gold flourish pointing inwards (`side` -1: its point on the right, for
// the left of a heading), a diamond with a rule.
Image Ornament(int side) {
    return Draw(90, 70, [=](float x, float y, Colour& c) {
        const float inward = -x * side; // towards the heading
        const float diamond = std::fabs(x + side * 14) * 0.8f + std::fabs(y) - 20;
        const float rule = std::max(std::fabs(y) - 3, std::fabs(inward + 8) - 36);
        const float dot = std::hypot(x + side * 38, y) - 6;
        Over(c, kDarkWood, Cover(std::min({diamond, rule, dot}) - 2));
        Over(c, kGold, Cover(std::min({diamond, rule, dot})));
    });
}

// The input field: parchment in a wood rim; the ends round on their outer
// side (`side` -1 left, 1 right, 0 the stretched centre).
Image InputPiece(int side) {
    const int width = side == 0 ? 16 : 120;
    return Draw(width, 120, [=](float x, float y, Colour& c) {
        // The box runs on past the inner edge, so only the outer end rounds.
        const float box = side == 0 ? std::fabs(y) - 59 : RoundedBox(x + side * 41, y, 100, 59, 36);
        Over(c, kWood, Cover(box));
        Over(c, kGold, Cover(box + 5));
        Over(c, kParchment, Cover(box + 9));
    });
}

} // namespace

bool WriteKitPictures(const std::filesystem::path& rom) {
    struct Picture {
        const char* name; // lower case: the rom tree keeps paths so
        Image image;
    };
    const Colour actionWood{0.30f, 0.17f, 0.08f, 1};
    const std::vector<Picture> pictures = {
        {"common/frames/button_sub_normal.png", Pill(300, 100, kParchment)},
        {"common/buttonaction1.png", ActionButton(actionWood)},
        {"common/buttonaction1pressed.png", ActionButton(Shaded(actionWood, 0.65f))},
        // Dark: a disabled button is drawn at three quarters' alpha over the
        // dialog's cream, and its light words read on the blend only so.
        {"common/buttonaction1disabled.png", ActionButton(Colour{0.08f, 0.075f, 0.07f, 1})},
        {"common/button_normal.png", ActionButton(actionWood)},
        {"common/fancy_label_left.png", BannerEnd(-1)},
        {"common/fancy_label_middle.png", BannerMiddle()},
        {"common/fancy_label_right.png", BannerEnd(1)},
        {"common/labelleft.png", Ornament(-1)},
        {"common/labelright.png", Ornament(1)},
        {"common/inputlabel_left.png", InputPiece(-1)},
        {"common/inputlabel_center.png", InputPiece(0)},
        {"common/inputlabel_right.png", InputPiece(1)},
    };
    for (const Picture& picture : pictures)
        if (!ToolImage::writePng(rom / picture.name, picture.image))
            return false;
    return true;
}

} // namespace UiArt
