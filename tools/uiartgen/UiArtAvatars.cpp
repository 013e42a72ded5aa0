// The avatar's pictures, for the four seat colours and the three looks of an
// online game's set-up places (optional, required, reserved):
//   avatars/frame_<c>.png, _bottom        the small frame and its lower edge (157 x 158)
//   avatars/frame_this_<c>.png, _bottom   the big frame (600 x 455) and lower edge (600 x 228)
//   avatars/name_<c>.png                  the name plate (256 x 66)
//   avatars/strength_<c>.png              the military-strength badge
//   avatars/rank.png, status_*.png, colonization_bonus.png, sand_clock.png
//   avatars/user/male1-11, female1-11     the pictures by rank and gender
//   avatars/ai/ai0-4, aif0-4              the computer opponents' pictures
//   avatars/void_avatar.png, none.png     the empty picture and the closed place
//   avatars/replaced_by_ai.png, _white    the mark of a player the computer replaced
//   settings/<colour>_but.png, male_but.png, female_but.png   the chooser's icons
//   GameScene/redCrossReminder.png, ulmarid_token.png, himeji_token.png
//   achievements/separator.png            the rule under the timer window's headers
//   GameScene/statsGraph/avatars/avatar_frame_<colour>.png, _bottom
//   Cards/img/kalvirandus_plus1-9.png     the strength-bonus marks
#include "UiArtAvatars.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace UiArt {

namespace {

// Draws avatar frames, plates, portraits, badges and small icons from formulas and writes them as
// PNG files. The drawing functions hand Draw a lambda that is given x and y from the picture's
// centre, with y growing downwards, and that paints layers with Over, back to front. Shapes are
// distances, negative inside: adding to one shrinks the shape, std::min joins two, and std::max
// with a negated one cuts a hole. WriteAvatarPictures first collects the finished images in one
// list, partly through AddColourFamily, and then writes them in that order.
const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
const Colour kDark{0.16f, 0.11f, 0.07f, 1.0f};
const Colour kParchment{0.93f, 0.87f, 0.75f, 1.0f};
const Colour kWhite{1, 1, 1, 1};

// The name becomes part of the file names, so "red" yields avatars/frame_red.png; renaming an
// entry renames its pictures.
struct Tint {
    const char* name;
    Colour colour;
};

const Tint kSeatColours[] = {
    {"red", {0.76f, 0.20f, 0.17f, 1}},
    {"blue", {0.20f, 0.38f, 0.74f, 1}},
    {"green", {0.24f, 0.58f, 0.27f, 1}},
    {"yellow", {0.92f, 0.75f, 0.20f, 1}},
};
// AddColourFamily compares against the text "optional" to leave out the big frame, so that
// spelling must stay the same in both places.
const Tint kLooks[] = {
    {"optional", {0.55f, 0.55f, 0.55f, 1}},
    {"required", {0.62f, 0.44f, 0.20f, 1}},
    {"reserved", {0.46f, 0.34f, 0.62f, 1}},
};

// Blends all four channels, alpha included: t = 0 gives a, t = 1 gives b. t is not clamped, so
// callers keep it between 0 and 1.
Colour Mix(const Colour& a, const Colour& b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Distance to a bar with round ends, negative inside. The two end points must differ, because the
// squared length is a divisor.
float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float dx = bx - ax, dy = by - ay;
    // t is the nearest point's share of the way from a to b; clamping it to the ends is what
    // rounds them off.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy) - width / 2;
}

// A digit of seven rounded bars in a box of half height `h`, or a plus sign
// for -1.
float Glyph(float x, float y, int digit, float h, float width) {
    // Has to come before the table lookup, since a negative digit would index outside kBars. The
    // plus has arms of half the given half height.
    if (digit < 0)
        return std::min(Segment(x, y, -h * 0.5f, 0, h * 0.5f, 0, width), Segment(x, y, 0, -h * 0.5f, 0, h * 0.5f, width));
    // Bit n of an entry switches on bar n of `ends`, so the two tables must keep the same bar
    // order.
    static const unsigned char kBars[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float w = h * 0.55f;
    // Bars in bit order: top, upper right, lower right, bottom, lower left, upper left, middle.
    // They run between the corners of a box w to each side and h up and down.
    const float ends[7][4] = {{-w, -h, w, -h}, {w, -h, w, 0}, {w, 0, w, h}, {-w, h, w, h},
                              {-w, 0, -w, h},  {-w, -h, -w, 0}, {-w, 0, w, 0}};
    // Starts far outside every bar, so the first lit bar replaces it. A value above 9 shows its
    // last digit alone: 12 draws a 2.
    float d = 1e9f;
    for (int bar = 0; bar < 7; ++bar)
        if (kBars[digit % 10] >> bar & 1)
            d = std::min(d, Segment(x, y, ends[bar][0], ends[bar][1], ends[bar][2], ends[bar][3], width));
    return d;
}

// The frame: a coloured rounded ring with a gold line around a dark window.
// The lower edge is the same ring from `cut` (a share of the height) down,
// with a band that hides the picture's lower end.
Image Frame(int width, int height, const Colour& colour, float cut, bool lowerEdge) {
    // Both scale with the width, so the 157 wide frame gets a border of about 12 pixels and the
    // 600 wide one gets 45.
    const float border = width * 0.075f, radius = width * 0.16f;
    return Draw(width, height, [=](float x, float y, Colour& c) {
        // Pixels above the cut stay clear. With height 158 and cut 0.72 the edge starts about 114
        // pixels from the top, at y = 35 from the centre. Without lowerEdge the cut is ignored.
        if (lowerEdge && y + height / 2.0f < height * cut)
            return;
        const float outer = RoundedBox(x, y, width / 2.0f - 1, height / 2.0f - 1, radius);
        const float window = RoundedBox(x, y, width / 2.0f - 1 - border, height / 2.0f - 1 - border, radius * 0.6f);
        // Only the full frame fills its window; the lower edge leaves it clear so that it can lie
        // over a portrait.
        if (!lowerEdge)
            Over(c, Mix(kDark, colour, 0.25f), Cover(window));
        // Inside the outer box and outside the window: what remains is the ring.
        const float ring = std::max(outer, -window);
        Over(c, kDark, Cover(ring));
        // Pulls the colour in by 3 pixels from both the outer edge and the window, which leaves a
        // dark rim on each side.
        Over(c, colour, Cover(std::max(outer + 3, -(window - 3))));
        // The absolute value turns an edge into a line, here 3 pixels wide and a little under half
        // the border inwards.
        Over(c, kGold, Cover(std::fabs(outer + border * 0.45f) - 1.5f));
        if (lowerEdge) {
            // The band spans 0.27 to 0.45 of the height below the centre, that is 0.77 to 0.95
            // from the top, so cuts of 0.72 and 0.5 both leave it whole.
            const float band = RoundedBox(x, y - height * 0.36f, width / 2.0f - border * 0.5f, height * 0.09f, radius * 0.3f);
            Over(c, kDark, Cover(band));
            Over(c, colour, Cover(band + 3));
            Over(c, kGold, Cover(std::fabs(band + 6) - 1.2f));
        }
    });
}

// Three nested boxes, each 3 pixels smaller and painted over the last, leave a dark and a gold rim
// around the lightened colour.
Image Plate(int width, int height, const Colour& colour) {
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, width / 2.0f - 1, height / 2.0f - 1, height * 0.45f);
        Over(c, kDark, Cover(outer));
        Over(c, kGold, Cover(outer + 3));
        Over(c, Mix(colour, kWhite, 0.45f), Cover(outer + 6));
    });
}

// The rims are shares of the size: at 96 pixels the dark one is about 5 wide, the ring about 9,
// and the fill has a radius of about 34.
Image Disc(int size, const Colour& ring, const Colour& fill) {
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - (size / 2.0f - 1);
        Over(c, kDark, Cover(d));
        Over(c, ring, Cover(d + size * 0.05f));
        Over(c, fill, Cover(d + size * 0.14f));
    });
}

// The ground of a portrait: an arch that fills the frame's window, clear
// around it so that only the head may rise above the frame.
float Ground(float x, float y) { return RoundedBox(x, y - 18, 94, 110, 30); }

// A person by rank level (1 to 11: bronze to gold backgrounds, one more
// star every two levels) and gender (long hair for women).
Image Person(int level, bool female) {
    // Level 1 gives 0 and level 11 gives 1, so level 6 lies halfway between the bronze and gold
    // grounds.
    const float t = float(level - 1) / 10.0f;
    const Colour back = Mix(Colour{0.55f, 0.36f, 0.20f, 1}, Colour{0.90f, 0.74f, 0.30f, 1}, t);
    const Colour skin{0.93f, 0.78f, 0.62f, 1}, cloth = female ? Colour{0.55f, 0.20f, 0.35f, 1} : Colour{0.20f, 0.30f, 0.50f, 1};
    const Colour hair{0.30f, 0.18f, 0.08f, 1};
    return Draw(256, 256, [=](float x, float y, Colour& c) {
        // Darkens downwards from nothing at the top edge to half kDark at the bottom.
        Over(c, Mix(back, kDark, std::clamp((y + 128) / 512.0f, 0.0f, 0.5f)), Cover(Ground(x, y)));
        // Painted before the clothes and face so that the long hair falls behind them.
        if (female)
            Over(c, hair, Cover(RoundedBox(x, y + 10, 62, 75, 40)));
        // Shoulders: 105 pixels to each side from y = 60 to 120, narrowing above that. At y = 30
        // the penalty of 30 leaves 40 * 1.5 = 60 pixels to each side.
        Over(c, cloth, Cover(std::hypot(x / 1.5f, std::max(y - 120.0f, 0.0f)) + std::max(60.0f - y, 0.0f) - 70));
        Over(c, skin, Cover(std::hypot(x, (y + 25) / 1.15f) - 50));
        // The second term keeps only the part above y = -45, so the hair is a cap. Its top, near y
        // = -104, rises about 12 pixels over the arch, whose top is at -92.
        Over(c, hair, Cover(std::max(std::hypot(x, (y + 45) / 1.1f) - 54, y + 45)));
        for (int eye : {-1, 1})
            Over(c, kDark, Cover(std::hypot(x - eye * 18.0f, y + 25) - 5));
        // Integer division: levels 1 and 2 give one star, 3 and 4 give two, 11 gives six.
        const int stars = (level + 1) / 2;
        for (int s = 0; s < stars; ++s) {
            // Centres the row at a 30 pixel pitch; six stars sit from -75 to 75, which still fits
            // the arch's 94 pixels to each side.
            const float sx = x - (float(s) - (stars - 1) / 2.0f) * 30, sy = y - 105;
            const float a = std::atan2(sy, sx), r = std::hypot(sx, sy);
            // The radius swings between 6 and 16 five times around the circle, which makes the
            // five points.
            const float spike = 11 + 5 * std::cos(5 * a);
            Over(c, kGold, Cover(r - spike));
        }
    });
}

// A computer opponent: a rounded metal head with lit eyes, number-many
// antenna beads; the female pictures in warmer metal.
Image Machine(int number, bool female) {
    const Colour metal = female ? Colour{0.72f, 0.56f, 0.52f, 1} : Colour{0.55f, 0.60f, 0.66f, 1};
    const Colour light = female ? Colour{0.95f, 0.45f, 0.65f, 1} : Colour{0.35f, 0.85f, 0.95f, 1};
    return Draw(256, 256, [=](float x, float y, Colour& c) {
        Over(c, Mix(Colour{0.16f, 0.20f, 0.26f, 1}, kDark, std::clamp((y + 128) / 256.0f, 0.0f, 1.0f)),
             Cover(Ground(x, y)));
        // The shoulders reach down to y = 150, beyond the picture's lower edge at 128, so no
        // rounded bottom shows.
        Over(c, metal, Cover(RoundedBox(x, y - 110, 90, 40, 20)));
        // The same box as the metal head but 4 pixels larger, which leaves a dark outline.
        Over(c, kDark, Cover(RoundedBox(x, y + 5, 72, 62, 22)));
        Over(c, metal, Cover(RoundedBox(x, y + 5, 68, 58, 20)));
        for (int eye : {-1, 1})
            Over(c, light, Cover(std::hypot(x - eye * 28.0f, y + 10) - 13));
        Over(c, kDark, Cover(RoundedBox(x, y + 35, 30, 4, 3)));
        Over(c, metal, Cover(Segment(x, y, 0, -55, 0, -90, 6)));
        // The loop includes `number`, so 0 draws one bead and 4 draws five, from -44 to 44.
        // Dividing by 2.0f keeps even counts centred: two beads sit at -11 and 11.
        for (int b = 0; b <= number; ++b)
            Over(c, light, Cover(std::hypot(x - (float(b) - number / 2.0f) * 22, y + 98) - 8));
    });
}

// Repeats the shoulder and face formulas of Person, so a change of the body there has to be made
// here too if the outlines are to match.
Image Silhouette(const Colour& back, const Colour& figure) {
    return Draw(256, 256, [=](float x, float y, Colour& c) {
        Over(c, back, Cover(Ground(x, y)));
        Over(c, figure, Cover(std::hypot(x / 1.5f, std::max(y - 120.0f, 0.0f)) + std::max(60.0f - y, 0.0f) - 70));
        Over(c, figure, Cover(std::hypot(x, (y + 25) / 1.15f) - 50));
    });
}

Image MachineMark(const Colour& ink) {
    return Draw(64, 64, [=](float x, float y, Colour& c) {
        const float head = RoundedBox(x, y + 4, 24, 20, 8);
        const float eyes = std::min(std::hypot(x - 10, y + 4), std::hypot(x + 10, y + 4)) - 5;
        // The eyes are cut out rather than painted, so the one ink colour works on whatever lies
        // beneath.
        Over(c, ink, Cover(std::max(head, -eyes)));
        Over(c, ink, Cover(Segment(x, y, 0, -16, 0, -27, 4)));
        Over(c, ink, Cover(std::hypot(x, y + 28) - 4));
    });
}

Image SandClock() {
    return Draw(66, 82, [](float x, float y, Colour& c) {
        Over(c, kDark, Cover(RoundedBox(x, y, 30, 39, 6)));
        Over(c, kGold, Cover(RoundedBox(x, y - 35, 27, 3, 2)));
        Over(c, kGold, Cover(RoundedBox(x, y + 35, 27, 3, 2)));
        // The glass is 4 pixels to each side at the neck and widens to 22 at y = 30 or -30.
        const float glass = std::fabs(x) - (4 + 18 * std::fabs(y) / 30.0f);
        Over(c, kParchment, Cover(std::max(glass, std::fabs(y) - 30)));
        // The sand stays 2 pixels inside the glass. The lower heap fills y = 8 to 29, the upper
        // rest y = -28 to -16.
        Over(c, Colour{0.85f, 0.62f, 0.25f, 1}, Cover(std::max({glass + 2, y - 29, 8 - y})));
        Over(c, Colour{0.85f, 0.62f, 0.25f, 1}, Cover(std::max({glass + 2, -y - 28, y + 16})));
    });
}

Image GenderIcon(bool female) {
    return Draw(80, 80, [=](float x, float y, Colour& c) {
        // Moves the ring off centre to make room for the stem below it or the arrow at its upper
        // right.
        const float cy = female ? -8 : 6, cx = female ? 0 : -6;
        float d = std::fabs(std::hypot(x - cx, y - cy) - 18) - 4;
        if (female) {
            // Starts at y = 12, inside the ring's lower edge at 14, so that stem and ring join
            // without a gap.
            d = std::min(d, Segment(x, y, 0, 12, 0, 34, 8));
            d = std::min(d, Segment(x, y, -10, 25, 10, 25, 8));
        } else {
            d = std::min(d, Segment(x, y, 7, -7, 26, -26, 8));
            d = std::min({d, Segment(x, y, 14, -27, 27, -27, 7), Segment(x, y, 27, -27, 27, -14, 7)});
        }
        Over(c, kParchment, Cover(d));
    });
}

Image RedCross() {
    return Draw(102, 76, [](float x, float y, Colour& c) {
        const float plate = RoundedBox(x, y, 50, 37, 12);
        Over(c, kDark, Cover(plate));
        Over(c, kWhite, Cover(plate + 4));
        const float cross = std::min(RoundedBox(x, y, 26, 9, 2), RoundedBox(x, y, 9, 26, 2));
        Over(c, Colour{0.80f, 0.10f, 0.10f, 1}, Cover(cross));
    });
}

Image Token(bool castle) {
    return Draw(70, 70, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - 34;
        Over(c, kDark, Cover(d));
        Over(c, kGold, Cover(d + 3));
        Over(c, castle ? Colour{0.55f, 0.22f, 0.18f, 1} : Colour{0.24f, 0.42f, 0.30f, 1}, Cover(d + 7));
        if (castle) {
            Over(c, kParchment, Cover(RoundedBox(x, y + 8, 14, 10, 1)));
            Over(c, kParchment, Cover(std::max(std::fabs(x) * 0.8f + (y + 3) * 0.6f - 12, -y - 12)));
        } else {
            const float a = std::atan2(y, x), r = std::hypot(x, y);
            // Five lobes whose radius runs from 5 to 19 pixels.
            Over(c, kParchment, Cover(r - (12 + 7 * std::cos(5 * a))));
        }
    });
}

Image PlusMark(int value) {
    return Draw(96, 64, [=](float x, float y, Colour& c) {
        const float plate = RoundedBox(x, y, 46, 30, 14);
        Over(c, kDark, Cover(plate));
        Over(c, Colour{0.62f, 0.14f, 0.12f, 1}, Cover(plate + 3));
        // Plus and digit are joined into one shape and painted at once. There is room for one
        // digit, and Glyph would show 10 as 0.
        Over(c, kWhite, Cover(std::min(Glyph(x + 20, y, -1, 14, 6), Glyph(x - 18, y, value, 18, 6))));
    });
}

struct Picture {
    std::string name;
    Image image;
};

// Pushes in order of need and returns early: "optional" gets three pictures, the other looks five,
// the seat colours nine. A new picture's place among the returns decides who receives it.
void AddColourFamily(std::vector<Picture>& out, const Tint& tint, bool seat) {
    const std::string n = tint.name;
    out.push_back({"avatars/frame_" + n + ".png", Frame(157, 158, tint.colour, 0, false)});
    out.push_back({"avatars/frame_" + n + "_bottom.png", Frame(157, 158, tint.colour, 0.72f, true)});
    out.push_back({"avatars/name_" + n + ".png", Plate(256, 66, tint.colour)});
    if (n == "optional")
        return;
    out.push_back({"avatars/frame_this_" + n + ".png", Frame(600, 455, tint.colour, 0, false)});
    // Drawn at the big frame's full size so that ring and band line up with it; the lower half is
    // then copied out.
    Image bottom = Frame(600, 455, tint.colour, 0.5f, true);
    Image lower(600, 228);
    // Copies rows 227 to 454, the last 228 of 455, at four bytes a pixel. A change of either
    // height must keep offset plus count at 455.
    for (int y = 0; y < 228; ++y)
        std::copy_n(&bottom.rgba[size_t(y + 227) * 600 * 4], 600 * 4, &lower.rgba[size_t(y) * 600 * 4]);
    out.push_back({"avatars/frame_this_" + n + "_bottom.png", lower});
    if (!seat)
        return;
    out.push_back({"avatars/strength_" + n + ".png", Disc(96, tint.colour, Mix(kDark, tint.colour, 0.3f))});
    out.push_back({"settings/" + n + "_but.png", Disc(80, kGold, tint.colour)});
    out.push_back({"GameScene/statsGraph/avatars/avatar_frame_" + n + ".png", Frame(157, 158, tint.colour, 0, false)});
    out.push_back({"GameScene/statsGraph/avatars/avatar_frame_" + n + "_bottom.png",
                   Frame(157, 158, tint.colour, 0.72f, true)});
}

} // namespace

// Nothing is written until every picture has been drawn. The first failed write ends the run, and
// files written before it stay in place.
bool WriteAvatarPictures(const std::filesystem::path& rom) {
    std::vector<Picture> pictures;
    for (const Tint& tint : kSeatColours)
        AddColourFamily(pictures, tint, true);
    for (const Tint& look : kLooks)
        AddColourFamily(pictures, look, false);
    for (int level = 1; level <= 11; ++level) {
        pictures.push_back({"avatars/user/male" + std::to_string(level) + ".png", Person(level, false)});
        pictures.push_back({"avatars/user/female" + std::to_string(level) + ".png", Person(level, true)});
    }
    for (int number = 0; number <= 4; ++number) {
        pictures.push_back({"avatars/ai/ai" + std::to_string(number) + ".png", Machine(number, false)});
        pictures.push_back({"avatars/ai/aif" + std::to_string(number) + ".png", Machine(number, true)});
    }
    for (int value = 1; value <= 9; ++value)
        pictures.push_back({"Cards/img/kalvirandus_plus" + std::to_string(value) + ".png", PlusMark(value)});
    const Colour grey{0.5f, 0.5f, 0.5f, 1};
    // The default seats' portraits of a new game (number, gender).
    struct DefaultPortrait {
        // Text rather than a number, because the file names keep their leading zero, as in "01".
        const char* number;
        int level;
        bool female;
    };
    // Naming the type on the first entry lets the loop deduce the list's element type; bare braces
    // throughout would not compile.
    for (const DefaultPortrait& p : {DefaultPortrait{"01", 2, false}, {"08", 5, true}, {"09", 7, false}, {"10", 9, false},
                                     {"13", 11, false}})
        pictures.push_back({std::string("avatars/common/") + p.number + ".png", Person(p.level, p.female)});
    pictures.push_back({"avatars/void_avatar.png", Silhouette(Colour{0.30f, 0.27f, 0.24f, 1}, Colour{0.45f, 0.41f, 0.37f, 1})});
    pictures.push_back({"avatars/none.png", Draw(157, 158, [](float x, float y, Colour& c) {
                            const float box = RoundedBox(x, y, 77, 78, 24);
                            Over(c, kDark, Cover(box));
                            Over(c, Colour{0.30f, 0.27f, 0.24f, 1}, Cover(box + 10));
                            Over(c, Colour{0.55f, 0.15f, 0.12f, 1}, Cover(Cross(x, y, 40, 14)));
                        })});
    pictures.push_back({"avatars/rank.png", Draw(192, 151, [](float x, float y, Colour& c) {
                            // Zero on the ellipse's edge, but measured in shares of its radius.
                            // The factor 70 below turns that into rough pixels: the rim of 4 comes
                            // out about 4 wide at the top and 5 at the sides.
                            const float d = std::hypot(x / 94.0f, y / 73.0f) - 1;
                            Over(c, kDark, Cover(d * 70));
                            Over(c, kGold, Cover(d * 70 + 4));
                            Over(c, kParchment, Cover(d * 70 + 14));
                        })});
    // The ring has the rim's own colour, so the two merge into one dark border of about 13 pixels.
    pictures.push_back({"avatars/status_green.png", Disc(94, kDark, Colour{0.20f, 0.70f, 0.25f, 1})});
    pictures.push_back({"avatars/status_orange.png", Disc(94, kDark, Colour{0.95f, 0.55f, 0.10f, 1})});
    pictures.push_back({"avatars/status_red.png", Disc(94, kDark, Colour{0.80f, 0.15f, 0.12f, 1})});
    pictures.push_back({"avatars/status_none.png", Disc(94, kDark, grey)});
    pictures.push_back({"avatars/status_offline_mode.png", Draw(94, 94, [=](float x, float y, Colour& c) {
                            const float d = std::hypot(x, y) - 46;
                            Over(c, kDark, Cover(d));
                            Over(c, grey, Cover(d + 8));
                            Over(c, kDark, Cover(Segment(x, y, -22, 22, 22, -22, 8)));
                        })});
    pictures.push_back({"avatars/colonization_bonus.png", Draw(96, 96, [](float x, float y, Colour& c) {
                            const float d = std::hypot(x, y) - 47;
                            Over(c, kDark, Cover(d));
                            Over(c, Colour{0.18f, 0.40f, 0.62f, 1}, Cover(d + 5));
                        })});
    pictures.push_back({"avatars/sand_clock.png", SandClock()});
    pictures.push_back({"avatars/replaced_by_ai.png", MachineMark(kDark)});
    pictures.push_back({"avatars/replaced_by_ai_white.png", MachineMark(kWhite)});
    pictures.push_back({"settings/male_but.png", GenderIcon(false)});
    pictures.push_back({"settings/female_but.png", GenderIcon(true)});
    pictures.push_back({"GameScene/redCrossReminder.png", RedCross()});
    pictures.push_back({"achievements/separator.png", Draw(600, 70, [](float x, float y, Colour& c) {
                            // Full strength up to 60 pixels from the middle, 0.5 at 210 and still
                            // 0.2 at the ends, so the rule never fades out completely.
                            const float fade = std::clamp(1.2f - std::fabs(x) / 300.0f, 0.0f, 1.0f);
                            Over(c, Colour{kGold.r, kGold.g, kGold.b, fade}, Cover(std::fabs(y) - 1.5f));
                            // A diamond 16 pixels to each side and 10 up and down; the factor 1.6
                            // flattens it.
                            const float diamond = std::fabs(x) + std::fabs(y) * 1.6f - 16;
                            Over(c, kGold, Cover(diamond));
                        })});
    pictures.push_back({"GameScene/ulmarid_token.png", Token(false)});
    pictures.push_back({"GameScene/himeji_token.png", Token(true)});
    for (const Picture& picture : pictures)
        if (!WriteLowerCase(rom, picture.name, picture.image))
            return false;
    return true;
}

} // namespace UiArt
