// The profile screen's pictures, in the gold and dark wood of the frames:
//   common/line.png                      the separator line (stretched across the window)
//   common/cross.png                     the remove button of a profile row
//   common/connecting.png                the connecting sign (turned while it waits)
//   common/exclamation_mark.png          the mark beside the online notice
//   common/checkbox.png, _checked.png    the privacy check box
#include "UiArtProfiles.h"

#include "UiArtDraw.h"

#include <cmath>

namespace UiArt {

namespace {

const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
const Colour kDarkWood{0.22f, 0.13f, 0.06f, 1.0f};
const Colour kParchment{0.93f, 0.87f, 0.75f, 1.0f};
const Colour kRed{0.75f, 0.16f, 0.12f, 1.0f};

// A gold line fading out towards both ends.
Image Line() {
    const int width = 256, height = 9;
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float fade = std::clamp(1.0f - std::fabs(x) / (width / 2.0f), 0.0f, 1.0f);
        Over(c, Colour{kGold.r, kGold.g, kGold.b, std::min(1.0f, fade * 3)}, Cover(std::fabs(y) - 2.5f));
    });
}

// A ring broken by a gap, darker towards its tail: turning, it reads as waiting.
Image Connecting() {
    const int size = 128;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float angle = std::atan2(y, x); // -pi .. pi
        const float along = (angle + 3.14159265f) / (2 * 3.14159265f);
        if (along > 0.85f)
            return;
        const float ring = std::fabs(std::hypot(x, y) - 50) - 8;
        Over(c, Colour{kGold.r, kGold.g, kGold.b, 0.25f + 0.75f * along / 0.85f}, Cover(ring));
    });
}

// An upright bar over a dot, red on a gold rim.
Image ExclamationMark() {
    const int width = 40, height = 100;
    return Draw(width, height, [](float x, float y, Colour& c) {
        const float bar = RoundedBox(x, y + 14, 9, 32, 8);
        const float dot = std::hypot(x, y - 36) - 10;
        const float mark = std::min(bar, dot);
        Over(c, kGold, Cover(mark - 3));
        Over(c, kRed, Cover(mark));
    });
}

// A parchment box in a wood rim; the ticked one carries a gold tick.
Image Checkbox(bool ticked) {
    const int size = 80;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, 38, 38, 10);
        Over(c, kDarkWood, Cover(box));
        Over(c, kGold, Cover(box + 4));
        Over(c, kParchment, Cover(box + 8));
        if (!ticked)
            return;
        auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
            const float dx = bx - ax, dy = by - ay;
            const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            return std::hypot(px - ax - t * dx, py - ay - t * dy);
        };
        const float tick = std::min(segment(x, y, -20, 0, -6, 16), segment(x, y, -6, 16, 22, -18)) - 6;
        Over(c, kDarkWood, Cover(tick));
    });
}

} // namespace

bool WriteProfilePictures(const std::filesystem::path& rom) {
    struct Picture {
        const char* name;
        Image image;
    } pictures[] = {
        {"common/line.png", Line()},
        {"common/cross.png", CloseButton(90, kDarkWood, kGold, kParchment)},
        {"common/connecting.png", Connecting()},
        {"common/exclamation_mark.png", ExclamationMark()},
        {"common/checkbox.png", Checkbox(false)},
        {"common/checkbox_checked.png", Checkbox(true)},
    };
    for (const Picture& picture : pictures)
        if (!ToolImage::writePng(rom / picture.name, picture.image))
            return false;
    return true;
}

} // namespace UiArt
