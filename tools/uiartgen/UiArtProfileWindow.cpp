// The profile window's pictures:
//   common/badges/<name>.png                 a round medal per badge, each in its own colour and mark
//   Friendlist/users_count_icon.png          one player's head and shoulders (overlapped in a row)
//   Friendlist/profile_speed_divider_light.png  a light upright line between two speed pictures
#include "UiArtProfileWindow.h"

#include "UiArtDraw.h"

#include <cmath>

namespace UiArt {

namespace {

const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
const Colour kDarkWood{0.22f, 0.13f, 0.06f, 1.0f};
const Colour kLight{0.96f, 0.92f, 0.82f, 1.0f};

enum class MedalMark { Star, Tower, Swords, Dove, Crown, Ring, Anvil };

// Distance from (px, py) to the stroke between a and b: t is where the point projects onto the
// line, clamped to 0..1 so that past an end the end point counts and strokes get round caps. The
// two ends must differ, or the division is 0 / 0.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

float Star(float x, float y, float outer, float inner) {
    const float angle = std::atan2(y, x) + 3.14159265f / 2;
    // The angle is 0 straight up, as y grows downwards. Adding five whole turns keeps fmod's input
    // positive without moving the five sectors. The radius is outer at a sector's ends and inner
    // in its middle: with 62 and 28, sector 0 gives 62, 0.25 gives 45 and 0.5 gives 28.
    const float sector = std::fmod(angle + 10 * 3.14159265f, 2 * 3.14159265f / 5) / (2 * 3.14159265f / 5);
    const float radius = inner + (outer - inner) * std::fabs(1 - 2 * sector);
    return std::hypot(x, y) - radius;
}

// The mark's signed distance inside a medal 256 wide.
float Mark(MedalMark mark, float x, float y) {
    switch (mark) {
    case MedalMark::Star: return Star(x, y, 62, 28);
    case MedalMark::Tower:
        return std::min(RoundedBox(x, y + 10, 30, 50, 4), RoundedBox(x, y - 50, 42, 12, 3));
    case MedalMark::Swords:
        // The smaller of two distances joins the shapes, and taking 9 off a bare segment turns it
        // into a stroke 18 wide.
        return std::min(Segment(x, y, -45, 45, 45, -45), Segment(x, y, 45, 45, -45, -45)) - 9;
    case MedalMark::Dove: return std::min(std::hypot(x + 10, y) - 30, Segment(x, y, 0, -10, 50, -40) - 10);
    case MedalMark::Crown:
        return std::min(RoundedBox(x, y - 30, 55, 14, 4),
                        std::min(Segment(x, y, -50, 20, -35, -40), std::min(Segment(x, y, 0, 20, 0, -50),
                                                                            Segment(x, y, 50, 20, 35, -40))) - 9);
    case MedalMark::Ring: return std::fabs(std::hypot(x, y) - 45) - 12;
    case MedalMark::Anvil:
        return std::min(RoundedBox(x, y - 20, 60, 16, 4), RoundedBox(x, y + 25, 22, 30, 4));
    }
    // Reached only by a value without a case: so far outside that the medal gets no mark.
    return 1e9f;
}

// A gold-rimmed disc of the badge's colour with a light mark.
Image Medal(const Colour& face, MedalMark mark) {
    const int size = 256;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float disc = std::hypot(x, y) - 120;
        Over(c, kDarkWood, Cover(disc));
        // Adding to a distance shrinks the shape: the discs have radii 120, 114 and 102, painted
        // from largest to smallest, which leaves 6 of wood and 12 of gold showing around the face.
        Over(c, kGold, Cover(disc + 6));
        Over(c, face, Cover(disc + 18));
        Over(c, kLight, Cover(Mark(mark, x, y)));
    });
}

// A head over rounded shoulders, dark with a light rim, so overlapping
// icons stay apart.
Image UsersCountIcon() {
    const int width = 51, height = 48;
    return Draw(width, height, [](float x, float y, Colour& c) {
        const float head = std::hypot(x, y + 10) - 11;
        const float shoulders = RoundedBox(x, y - 15, 19, 13, 11);
        // The max cuts the shoulders flat at y = 22, so the rim, 2 wider, ends exactly at the
        // picture's lower edge, 24 below the centre.
        const float body = std::min(head, std::max(shoulders, y - 22));
        Over(c, kLight, Cover(body - 2));
        Over(c, kDarkWood, Cover(body));
    });
}

// A thin light line fading towards both ends.
Image SpeedDivider() {
    const int width = 12, height = 120;
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float fade = std::clamp(1.0f - std::fabs(y) / (height / 2.0f), 0.0f, 1.0f);
        // Doubling the fade keeps the middle half solid: alpha is 1 up to 30 from the centre, 0.5
        // at 45 and 0 at 60.
        Over(c, Colour{kLight.r, kLight.g, kLight.b, std::min(1.0f, fade * 2)}, Cover(std::fabs(x) - 2));
    });
}

} // namespace

bool WriteProfileWindowPictures(const std::filesystem::path& rom) {
    struct Picture {
        std::string name;
        Image image;
    };
    const Picture pictures[] = {
        {"common/badges/veteran.png", Medal({0.55f, 0.15f, 0.12f, 1}, MedalMark::Star)},
        {"common/badges/builder.png", Medal({0.25f, 0.38f, 0.55f, 1}, MedalMark::Tower)},
        {"common/badges/warlord.png", Medal({0.35f, 0.12f, 0.10f, 1}, MedalMark::Swords)},
        {"common/badges/diplomat.png", Medal({0.20f, 0.45f, 0.30f, 1}, MedalMark::Dove)},
        {"common/badges/champion.png", Medal({0.45f, 0.30f, 0.55f, 1}, MedalMark::Crown)},
        {"common/badges/founder.png", Medal({0.30f, 0.30f, 0.32f, 1}, MedalMark::Ring)},
        {"common/badges/smith.png", Medal({0.50f, 0.35f, 0.15f, 1}, MedalMark::Anvil)},
        {"Friendlist/users_count_icon.png", UsersCountIcon()},
        {"Friendlist/profile_speed_divider_light.png", SpeedDivider()},
    };
    // Stops at the first failure and leaves the files already written in place. The capital in
    // "Friendlist/" is why these names go through WriteLowerCase.
    for (const Picture& picture : pictures)
        if (!WriteLowerCase(rom, picture.name, picture.image))
            return false;
    return true;
}

} // namespace UiArt
