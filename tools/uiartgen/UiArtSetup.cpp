// The new-game set-up's pictures: the seat-type buttons and the glowing rings
// behind the selected one, and table lines drawn like the board's pictures.
#include "UiArtSetup.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include <cmath>

namespace UiArt {

namespace {

using namespace Palette;

const Colour kPaper{0.93f, 0.87f, 0.72f, 1};

const TablePicture kPictures[] = {
    {"settings/pap_plain.png", 120, 120, Style::Token, kWood, Mark::Forward},
    {"settings/pap_car.png", 120, 120, Style::Token, kBlue, Mark::Play},
    {"settings/pap_tabletop.png", 120, 120, Style::Token, kGreen, Mark::Lines},
    {"settings/dropdown_bg.png", 600, 300, Style::Plate, kWood, Mark::None},
    {"settings/dropdown_bg_bright.png", 600, 300, Style::Plate, Colour{0.55f, 0.38f, 0.18f, 1}, Mark::None},
    {"settings/dropdown_bg_gray.png", 600, 300, Style::Plate, kGrey, Mark::None},
    {"settings/dropdown_frame.png", 260, 260, Style::Frame, kGold, Mark::None},
    {"settings/dropdown_frame_gray.png", 260, 260, Style::Frame, kGrey, Mark::None},
    {"common/frames/beige_middle.png", 256, 256, Style::Plate, kPaper, Mark::None},
};

struct Glow {
    const char* path;
    Colour colour;
};

const Glow kGlows[] = {
    {"avatars/void_avatar_selected.png", kYellow},
    {"avatars/ai_avatar_selected.png", Colour{0.45f, 0.75f, 1.0f, 1}},
    {"avatars/none_selected.png", kLight},
};

constexpr int kTypeSize = 128;
// The type buttons' discs leave a margin for the glow drawn behind them.
constexpr float kDiscRadius = 46;

// A seat-type button: a rimmed disc, with a person's head and shoulders
// for the human button (the computer buttons carry their level as text).
Image TypeButton(const Colour& fill, bool person) {
    return Draw(kTypeSize, kTypeSize, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y);
        Over(c, kDark, Cover(d - kDiscRadius));
        Over(c, fill, Cover(d - kDiscRadius + 5));
        if (!person)
            return;
        const float head = std::hypot(x, y + 12) - 15;
        const float shoulders = std::max(std::hypot(x / 1.4f, y - 34) - 26, -(y - 14));
        Over(c, kLight, Cover(std::max(std::min(head, shoulders), d - kDiscRadius + 5)));
    });
}

// A glowing ring around the button's disc, fading outwards.
Image GlowRing(const Colour& colour) {
    const float outer = kTypeSize / 2.0f;
    return Draw(kTypeSize, kTypeSize, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y);
        if (d < kDiscRadius - 4 || d > outer)
            return;
        const float t = 1 - (d - (kDiscRadius - 4)) / (outer - kDiscRadius + 4);
        Over(c, colour, std::clamp(t, 0.0f, 1.0f));
    });
}

} // namespace

bool WriteSetupPictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!WriteLowerCase(rom, p.path, RenderTablePicture(p)))
            return false;
    for (const Glow& g : kGlows)
        if (!WriteLowerCase(rom, g.path, GlowRing(g.colour)))
            return false;
    return WriteLowerCase(rom, "avatars/human_avatar.png", TypeButton(kGold, true)) &&
           WriteLowerCase(rom, "avatars/ai_avatar.png", TypeButton(Colour{0.20f, 0.34f, 0.58f, 1}, false));
}

} // namespace UiArt
