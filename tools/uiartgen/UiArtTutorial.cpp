// The tutorial's pictures, under gamescene/tutorial/:
//   bubble.png                     the bubble's body (200 x 200), drawn as a nine-patch
//                                  split at 0.3 and 0.7: its rounded corners stay
//                                  inside the outer 60 pixels, so they never stretch
//   bubble-arrow-<side>.png        the arrows joining the body to the speaker: above
//                                  or below it 90 x 120, beside it 120 x 120 (they
//                                  overlap the body by 30); "-dark" ones for use over
//                                  the dark card detail
//   emph-{bottom,top,left,right}.png   a glowing arrow standing on that side of its target,
//                                  pointing at it (256 x 256)
//   dragcursor.png, dragcursor-shadow.png   the demonstrating hand and its shadow (450 x 450)
#include "UiArtTutorial.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace UiArt {

namespace {

const Colour kInk{0.27f, 0.17f, 0.08f, 1.0f};
const Colour kPaper{0.98f, 0.94f, 0.84f, 1.0f};
const Colour kDarkInk{0.05f, 0.04f, 0.03f, 1.0f};
const Colour kDarkPaper{0.80f, 0.74f, 0.62f, 1.0f};
const Colour kGlow{1.0f, 0.82f, 0.30f, 1.0f};

constexpr int kBody = 200;
constexpr float kBodyRadius = 36; // well inside 0.3 x 200 = 60 with its border

Image Body() {
    return Draw(kBody, kBody, [](float x, float y, Colour& c) {
        const float edge = RoundedBox(x, y, kBody / 2.0f - 2, kBody / 2.0f - 2, kBodyRadius);
        Over(c, Colour{0, 0, 0, 0.25f}, Cover(RoundedBox(x - 2, y - 3, kBody / 2.0f - 2, kBody / 2.0f - 3, kBodyRadius)));
        Over(c, kInk, Cover(edge));
        Over(c, kPaper, Cover(edge + 5));
    });
}

// Distance to a triangle with corners a, b, c (negative inside).
float Triangle(float px, float py, const float (&a)[2], const float (&b)[2], const float (&c)[2]) {
    const float* v[3] = {a, b, c};
    float inside = -1e9f, outside = 0;
    bool out = false;
    for (int i = 0; i < 3; ++i) {
        const float* p = v[i];
        const float* q = v[(i + 1) % 3];
        const float ex = q[0] - p[0], ey = q[1] - p[1], len = std::hypot(ex, ey);
        // Signed distance to the edge's line, positive outside for a clockwise triangle.
        const float side = ((px - p[0]) * ey - (py - p[1]) * ex) / len;
        inside = std::max(inside, side);
        if (side > 0) {
            out = true;
            const float t = std::clamp(((px - p[0]) * ex + (py - p[1]) * ey) / (len * len), 0.0f, 1.0f);
            outside = std::max(outside, std::hypot(px - p[0] - t * ex, py - p[1] - t * ey));
        }
    }
    return out ? outside : inside;
}

// An arrow: a wedge from the speaker's side (the tip) to the body's side
// (the base, 30 pixels of which lie under the body). `tipX`, `tipY` and the
// base's two corners are in picture coordinates.
Image Arrow(int width, int height, const float (&tip)[2], const float (&baseA)[2], const float (&baseB)[2],
            bool dark) {
    const Colour ink = dark ? kDarkInk : kInk, paper = dark ? kDarkPaper : kPaper;
    return Draw(width, height, [&](float x, float y, Colour& c) {
        const float px = x + width / 2.0f, py = y + height / 2.0f;
        float d = Triangle(px, py, tip, baseA, baseB);
        if (d > 0) // the wedge may be either winding
            d = std::min(d, Triangle(px, py, tip, baseB, baseA));
        Over(c, ink, Cover(d));
        Over(c, paper, Cover(d + 5));
    });
}

struct ArrowSpec {
    const char* name;
    int width, height;
    float tip[2], baseA[2], baseB[2];
    bool dark;
};

// An emphasis frame: a glowing arrow that stands on one side of the
// emphasised component and points at it. The tutorial places the picture's
// centre 60 units beyond the component's edge (and bounces it 20 further
// out), so the tip lies kEmphasisTip from the centre, towards the component:
// at the near end of the bounce it all but touches the edge.
constexpr float kEmphasisTip = 56;

Image Emphasis(int side) {
    constexpr int kSize = 256;
    return Draw(kSize, kSize, [side](float x, float y, Colour& c) {
        // (u, v): the arrow drawn pointing towards -v. Below the component it
        // points up, above it down, on the left right, on the right left.
        const float u = side < 2 ? x : y;
        const float v = side == 0 ? y : side == 1 ? -y : side == 2 ? -x : x;
        const float tip[2] = {0, -kEmphasisTip}, baseA[2] = {-46, -8}, baseB[2] = {46, -8};
        float head = Triangle(u, v, tip, baseA, baseB);
        if (head > 0)
            head = std::min(head, Triangle(u, v, tip, baseB, baseA));
        const float shaft = RoundedBox(u, v - 30, 17, 52, 8);
        const float arrow = std::min(head, shaft);
        Over(c, Colour{kGlow.r, kGlow.g, kGlow.b, 0.35f}, Cover(arrow - 8));
        Over(c, kInk, Cover(arrow));
        Over(c, kGlow, Cover(arrow + 4));
    });
}

// The demonstrating hand: a palm, a pointing finger up, three bent fingers
// and a thumb, in dark outline. `shadow` gives its soft dark silhouette.
Image Hand(bool shadow) {
    constexpr int kSize = 450;
    return Draw(kSize, kSize, [shadow](float x, float y, Colour& c) {
        const float palm = RoundedBox(x + 10, y - 90, 85, 95, 40);
        const float finger = RoundedBox(x + 45, y + 75, 26, 120, 26);
        float fingers = 1e9f;
        for (int i = 0; i < 3; ++i)
            fingers = std::min(fingers, RoundedBox(x - 8 + 35.0f * float(i) - 35, y + 5 - 8.0f * float(i), 22, 55, 22));
        fingers = std::min(fingers, RoundedBox(x + 5, y, 80, 20, 20));
        const float thumb = RoundedBox((x - 110) * 0.8f + (y + 20) * 0.6f, (y + 20) * 0.8f - (x - 110) * 0.6f, 24, 58, 24);
        const float hand = std::min({palm, finger, fingers, thumb});
        if (shadow) {
            Over(c, Colour{0, 0, 0, 0.45f}, std::clamp(0.5f - hand / 24.0f, 0.0f, 1.0f));
            return;
        }
        Over(c, kDarkInk, Cover(hand));
        Over(c, Colour{0.99f, 0.93f, 0.84f, 1}, Cover(hand + 7));
        // Creases between the fingers and the knuckles.
        Over(c, kInk, Cover(std::fabs(finger) - 2) * (y > -10 ? 1.0f : 0.0f));
    });
}

} // namespace

bool WriteTutorialPictures(const std::filesystem::path& rom) {
    const std::filesystem::path folder = rom / "gamescene" / "tutorial";
    bool ok = ToolImage::writePng(folder / "bubble.png", Body());
    // Above or below the body (90 x 120, base at the body's side) and
    // beside it (120 x 120).
    const ArrowSpec arrows[] = {
        {"bubble-arrow-top-left.png", 90, 120, {8, 2}, {10, 130}, {88, 130}, false},
        {"bubble-arrow-top-right.png", 90, 120, {82, 2}, {2, 130}, {80, 130}, false},
        {"bubble-arrow-bottom-left.png", 90, 120, {8, 118}, {88, -10}, {10, -10}, false},
        {"bubble-arrow-bottom-right.png", 90, 120, {82, 118}, {80, -10}, {2, -10}, false},
        {"bubble-arrow-bottom-right-dark.png", 90, 120, {82, 118}, {80, -10}, {2, -10}, true},
        {"bubble-arrow-left.png", 120, 120, {2, 30}, {130, 20}, {130, 100}, false},
        {"bubble-arrow-right.png", 120, 120, {118, 30}, {-10, 100}, {-10, 20}, false},
        {"bubble-arrow-right-dark.png", 120, 120, {118, 30}, {-10, 100}, {-10, 20}, true},
    };
    for (const ArrowSpec& a : arrows)
        ok = ok && ToolImage::writePng(folder / a.name, Arrow(a.width, a.height, a.tip, a.baseA, a.baseB, a.dark));
    const char* const sides[] = {"emph-bottom.png", "emph-top.png", "emph-left.png", "emph-right.png"};
    for (int side = 0; side < 4; ++side)
        ok = ok && ToolImage::writePng(folder / sides[side], Emphasis(side));
    return ok && ToolImage::writePng(folder / "dragcursor.png", Hand(false)) &&
           ToolImage::writePng(folder / "dragcursor-shadow.png", Hand(true));
}

} // namespace UiArt
