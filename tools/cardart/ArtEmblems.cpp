/*
 * Draws the symbols, digits and faces of the card art out of a few basic canvas shapes. DrawEmblem
 * picks a list of shapes by emblem and places them through Pen, which converts unit coordinates to
 * canvas pixels, so one drawing fits any position and size. DrawDigit and DrawFace work in pixels
 * and call the canvas directly. Shapes are painted back to front, so the order of calls is part of
 * the picture, and translucent colours build up where shapes overlap.
 */
#include "ArtEmblems.h"

#include <algorithm>
#include <cmath>

namespace CardArt {

namespace {

constexpr float kPi = 3.14159265f;

// Unit coordinates: (-0.5 .. 0.5) of the emblem's size around its centre.
struct Pen {
    // The canvas is held by reference and must outlive the Pen. DrawEmblem fills these members by
    // position, so their order matters.
    Canvas& c;
    float cx, cy, s;
    float X(float u) const { return cx + u * s; }
    // v grows downwards like the canvas rows, so negative values are above the centre: with cy =
    // 50 and s = 100, v = -0.42 is row 8.
    float Y(float v) const { return cy + v * s; }
    // Radii and thicknesses scale with the same factor as positions, which keeps the proportions
    // at any size.
    void Circle(const Colour& col, float u, float v, float r) { c.Circle(col, X(u), Y(v), r * s); }
    void Ring(const Colour& col, float u, float v, float r, float t) { c.Ring(col, X(u), Y(v), r * s, t * s); }
    void Box(const Colour& col, float u, float v, float hw, float hh, float round = 0) {
        c.Box(col, X(u), Y(v), hw * s, hh * s, round * s);
    }
    void Line(const Colour& col, float u0, float v0, float u1, float v1, float r) {
        c.Line(col, X(u0), Y(v0), X(u1), Y(v1), r * s);
    }
    void Tri(const Colour& col, float u0, float v0, float u1, float v1, float u2, float v2) {
        c.Triangle(col, X(u0), Y(v0), X(u1), Y(v1), X(u2), Y(v2));
    }
};

void Star(Pen& p, const Colour& col, float u, float v, float r) {
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees, which points up because y grows downwards. Each line runs to the
        // point two steps on, 144 degrees further, so the five strokes cross into a star; the
        // first goes from -90 to 54 degrees.
        float a0 = -kPi / 2 + float(i) * 2 * kPi / 5;
        float a1 = a0 + 2 * kPi / 5 * 2;
        p.Line(col, u + std::cos(a0) * r, v + std::sin(a0) * r, u + std::cos(a1) * r, v + std::sin(a1) * r, r * 0.12f);
    }
}

} // namespace

void DrawEmblem(Canvas& canvas, Emblem emblem, float cx, float cy, float size, const Colour& ink,
                const Colour& accent) {
    Pen p{canvas, cx, cy, size};
    const float t = 0.045f; // stroke radius
    switch (emblem) {
    case Emblem::Farm:
        p.Circle(accent, 0.22f, -0.25f, 0.12f);
        for (int i = 0; i < 4; ++i)
            p.Line(ink, -0.42f, 0.05f + 0.11f * float(i), 0.42f, -0.02f + 0.11f * float(i), t * 0.7f);
        p.Line(ink, -0.18f, 0.0f, -0.18f, -0.36f, t * 0.6f);
        p.Circle(accent, -0.18f, -0.38f, 0.06f);
        break;
    case Emblem::Mine:
        p.Tri(ink, -0.45f, 0.4f, -0.05f, -0.3f, 0.35f, 0.4f);
        p.Line(accent, -0.1f, 0.3f, 0.35f, -0.3f, t);
        p.Line(accent, 0.2f, -0.38f, 0.45f, -0.15f, t);
        break;
    case Emblem::Lab:
        p.Circle(ink, 0, 0.18f, 0.24f);
        // The neck covers v from -0.4 to 0 and the bulb begins at -0.06, so the two overlap and
        // join without a gap.
        p.Box(ink, 0, -0.2f, 0.08f, 0.2f);
        p.Circle(accent, -0.06f, 0.2f, 0.06f);
        p.Circle(accent, 0.09f, 0.12f, 0.04f);
        break;
    case Emblem::Temple:
        p.Tri(ink, -0.45f, -0.15f, 0.0f, -0.42f, 0.45f, -0.15f);
        // Four columns at u = -0.3, -0.1, 0.1 and 0.3. Their lower ends at 0.34 reach into the
        // base, which starts at 0.33 and is painted over them.
        for (int i = 0; i < 4; ++i)
            p.Box(ink, -0.3f + 0.2f * float(i), 0.12f, 0.045f, 0.22f);
        p.Box(accent, 0, 0.38f, 0.45f, 0.05f);
        break;
    case Emblem::Library:
        // Four slabs from the bottom up, each narrower than the last, in alternating colours. The
        // step of 0.19 against a height of 0.16 leaves gaps of 0.03, and the odd ones are shifted
        // right by 0.02.
        for (int i = 0; i < 4; ++i)
            p.Box(i % 2 ? accent : ink, 0.02f * float(i % 2), 0.3f - 0.19f * float(i), 0.36f - 0.04f * float(i), 0.08f,
                  0.02f);
        break;
    case Emblem::Theater:
        p.Circle(ink, -0.1f, 0, 0.3f);
        p.Circle(accent, 0.16f, 0.08f, 0.26f);
        // The features come after both discs because the accent disc reaches left to u = -0.1 and
        // would otherwise cover the right eye.
        p.Circle(Colour{0, 0, 0, 0.8f}, -0.2f, -0.06f, 0.05f);
        p.Circle(Colour{0, 0, 0, 0.8f}, 0.02f, -0.06f, 0.05f);
        p.Line(Colour{0, 0, 0, 0.8f}, -0.2f, 0.12f, 0.02f, 0.12f, 0.025f);
        break;
    case Emblem::Arena:
        p.Ring(ink, 0, 0.05f, 0.36f, 0.1f);
        p.Ring(accent, 0, 0.05f, 0.22f, 0.05f);
        p.Box(ink, 0, 0.32f, 0.4f, 0.06f);
        break;
    case Emblem::Infantry:
        p.Line(ink, -0.3f, 0.42f, 0.3f, -0.42f, t * 0.6f);
        p.Tri(accent, 0.24f, -0.46f, 0.36f, -0.46f, 0.33f, -0.32f);
        // Painted after the shaft, so the shield hides its middle.
        p.Box(ink, -0.08f, 0.08f, 0.2f, 0.26f, 0.12f);
        p.Circle(accent, -0.08f, 0.08f, 0.07f);
        break;
    case Emblem::Cavalry:
    {
        // A horseshoe: the upper part of a ring, then two straight legs.
        float radius = 0.28f * size, half = 0.07f * size;
        // No Canvas method draws half a ring, so this calls Paint with its own distance, in pixels
        // rather than Pen units. The max keeps only what is both within the band and above the
        // centre line.
        canvas.Paint(ink, cx - radius - half, cy - radius - half, cx + radius + half, cy, [=](float x, float y) {
            return std::max(std::fabs(SdCircle(x, y, cx, cy, radius)) - half, y - cy);
        });
        // The radius equals half the band's width and the legs start at the ring's radius, so they
        // continue the arc at full width.
        p.Line(ink, -0.28f, 0, -0.24f, 0.36f, 0.07f);
        p.Line(ink, 0.28f, 0, 0.24f, 0.36f, 0.07f);
        for (int i = 0; i < 3; ++i) {
            // Angles of 207, 270 and 333 degrees all have a negative sine, which puts the three
            // dots on the upper arc.
            float a = kPi * (1.15f + 0.35f * float(i));
            p.Circle(accent, std::cos(a) * 0.28f, std::sin(a) * 0.28f, 0.03f);
        }
    }
        break;
    case Emblem::Artillery:
        p.Line(ink, -0.4f, 0.05f, 0.35f, -0.28f, 0.1f);
        p.Ring(accent, -0.12f, 0.22f, 0.16f, 0.07f);
        p.Circle(ink, -0.12f, 0.22f, 0.04f);
        break;
    case Emblem::AirForce:
        p.Line(ink, 0, -0.42f, 0, 0.38f, 0.07f);
        p.Line(ink, -0.42f, -0.02f, 0.42f, -0.02f, 0.06f);
        p.Line(accent, -0.16f, 0.34f, 0.16f, 0.34f, 0.045f);
        break;
    case Emblem::Colonization:
        p.Box(ink, 0, 0.28f, 0.36f, 0.08f, 0.06f);
        p.Line(ink, 0, 0.2f, 0, -0.42f, t * 0.5f);
        // The two sails start 0.03 to either side of the centre, leaving room for the mast between
        // them.
        p.Tri(accent, 0.03f, -0.38f, 0.03f, 0.1f, 0.34f, 0.1f);
        p.Tri(accent, -0.03f, -0.3f, -0.03f, 0.1f, -0.26f, 0.1f);
        break;
    case Emblem::CivilTech:
        p.Box(accent, 0, 0, 0.3f, 0.36f, 0.04f);
        p.Circle(ink, -0.3f, -0.36f, 0.07f);
        p.Circle(ink, 0.3f, 0.36f, 0.07f);
        for (int i = 0; i < 4; ++i)
            p.Line(ink, -0.18f, -0.2f + 0.13f * float(i), 0.18f, -0.2f + 0.13f * float(i), 0.02f);
        break;
    case Emblem::MilitaryTech:
        p.Line(ink, -0.36f, -0.36f, 0.36f, 0.36f, t * 0.7f);
        p.Line(ink, 0.36f, -0.36f, -0.36f, 0.36f, t * 0.7f);
        p.Line(accent, -0.26f, 0.12f, -0.12f, 0.26f, t);
        p.Line(accent, 0.26f, 0.12f, 0.12f, 0.26f, t);
        break;
    case Emblem::Construction:
        p.Line(ink, -0.3f, 0.42f, -0.3f, -0.36f, t);
        p.Line(ink, -0.36f, -0.34f, 0.4f, -0.34f, t * 0.8f);
        // The thin line ends at v = 0.05, exactly at the top edge of the box hanging from it.
        p.Line(accent, 0.3f, -0.34f, 0.3f, 0.05f, 0.015f);
        p.Box(accent, 0.3f, 0.12f, 0.08f, 0.07f);
        break;
    case Emblem::Wonder:
        // Half widths of 0.42, 0.32, 0.22 and 0.12 from the bottom up make a stepped pyramid, with
        // gaps of 0.02 between the tiers.
        for (int i = 0; i < 4; ++i)
            p.Box(i % 2 ? accent : ink, 0, 0.33f - 0.2f * float(i), 0.42f - 0.1f * float(i), 0.09f);
        break;
    case Emblem::Leader:
        p.Circle(ink, 0, -0.14f, 0.18f);
        p.Box(ink, 0, 0.3f, 0.34f, 0.16f, 0.14f);
        p.Tri(accent, -0.14f, -0.34f, 0.0f, -0.46f, 0.14f, -0.34f);
        break;
    case Emblem::Government:
        p.Box(ink, 0, 0.18f, 0.38f, 0.12f, 0.03f);
        p.Tri(ink, -0.38f, 0.08f, -0.38f, -0.32f, -0.12f, 0.08f);
        p.Tri(ink, 0.38f, 0.08f, 0.38f, -0.32f, 0.12f, 0.08f);
        p.Tri(ink, -0.16f, 0.08f, 0.0f, -0.4f, 0.16f, 0.08f);
        p.Circle(accent, 0, 0.18f, 0.06f);
        break;
    case Emblem::Action:
        p.Tri(accent, 0.1f, -0.46f, -0.26f, 0.06f, 0.02f, 0.06f);
        p.Tri(accent, -0.04f, 0.0f, 0.26f, -0.02f, -0.12f, 0.46f);
        break;
    case Emblem::Event:
        Star(p, accent, 0, 0, 0.4f);
        p.Circle(ink, 0, 0, 0.1f);
        break;
    case Emblem::Colony:
        p.Circle(ink, 0, 0.12f, 0.3f);
        p.Line(accent, -0.05f, 0.0f, -0.05f, -0.44f, 0.03f);
        p.Tri(accent, -0.03f, -0.44f, -0.03f, -0.22f, 0.28f, -0.33f);
        break;
    case Emblem::Tactic:
        p.Tri(ink, -0.42f, 0.36f, 0.0f, -0.36f, 0.42f, 0.36f);
        p.Box(accent, 0, 0.24f, 0.1f, 0.12f);
        break;
    case Emblem::Aggression:
        p.Line(ink, -0.38f, 0.38f, 0.3f, -0.3f, 0.07f);
        // The head is painted last and covers the shaft's round end; its tip lies on the shaft's
        // diagonal.
        p.Tri(accent, 0.42f, -0.42f, 0.12f, -0.3f, 0.3f, -0.12f);
        break;
    case Emblem::War:
        p.Line(ink, -0.38f, -0.38f, 0.38f, 0.38f, 0.05f);
        p.Line(ink, 0.38f, -0.38f, -0.38f, 0.38f, 0.05f);
        p.Circle(accent, 0, 0, 0.14f);
        break;
    case Emblem::Pact:
        p.Ring(ink, -0.14f, 0, 0.22f, 0.08f);
        p.Ring(accent, 0.14f, 0, 0.22f, 0.08f);
        break;
    case Emblem::Bonus:
        // The rounding equals the half width, so the top and bottom become half circles, with
        // straight sides of only 0.08 between them.
        p.Box(ink, 0, 0.02f, 0.3f, 0.34f, 0.3f);
        p.Circle(accent, 0, 0, 0.12f);
        break;
    case Emblem::Plain:
        p.Circle(accent, 0, 0, 0.3f);
        break;
    }
}

// Draws one digit inside the box that starts at (x, y) and measures w by h. stroke is the radius
// of a segment, not its full width. A digit outside 0 to 9 is drawn as a dash.
void DrawDigit(Canvas& canvas, int digit, float x, float y, float w, float h, float stroke, const Colour& fill,
               const Colour& outline) {
    // Seven segments: a top, b upper right, c lower right, d bottom, e lower
    // left, f upper left, g middle.
    static const char* const kSegments[11] = {"abcdef", "bc",      "abged", "abgcd",   "fgbc", "afgcd",
                                              "afgedc", "abc",     "abcdefg", "abcdfg", "g"};
    // The inset equals the outline's radius, so the outline just touches the box: with x = 0, w =
    // 20 and stroke = 2 the segments run from 3 to 17 and the outline from 0 to 20.
    float l = x + stroke * 1.5f, r = x + w - stroke * 1.5f;
    float t = y + stroke * 1.5f, b = y + h - stroke * 1.5f, m = (t + b) * 0.5f;
    auto segments = [&](float radius, const Colour& colour) {
        for (const char* s = kSegments[digit < 0 || digit > 10 ? 10 : digit]; *s; ++s) {
            switch (*s) {
            case 'a': canvas.Line(colour, l, t, r, t, radius); break;
            case 'b': canvas.Line(colour, r, t, r, m, radius); break;
            case 'c': canvas.Line(colour, r, m, r, b, radius); break;
            case 'd': canvas.Line(colour, l, b, r, b, radius); break;
            case 'e': canvas.Line(colour, l, m, l, b, radius); break;
            case 'f': canvas.Line(colour, l, t, l, m, radius); break;
            case 'g': canvas.Line(colour, l, m, r, m, radius); break;
            }
        }
    };
    // The whole outline goes down before any fill. Finishing one segment at a time would let the
    // next outline cut across the previous fill at the joints.
    segments(stroke * 1.5f, outline);
    segments(stroke, fill);
}

void DrawFace(Canvas& canvas, float cx, float cy, float r, int mood, const Colour& skin) {
    Colour ink = Hex(0x3a2410);
    // The darker full disc stays visible as a rim around the skin disc, which covers 88 percent of
    // the radius.
    canvas.Circle(Shade(skin, 0.6f), cx, cy, r);
    canvas.Circle(skin, cx, cy, r * 0.88f);
    canvas.Circle(ink, cx - r * 0.32f, cy - r * 0.2f, r * 0.1f);
    canvas.Circle(ink, cx + r * 0.32f, cy - r * 0.2f, r * 0.1f);
    // The sign of mood bends the mouth. For mood = 2, bend is 0.32 r: the corners rise and the
    // middle drops into a smile. Zero gives a flat line and negative values a frown. mood is not
    // clamped, and at 4 the middle already reaches the rim.
    float my = cy + r * 0.35f, bend = r * 0.16f * float(mood);
    canvas.Line(ink, cx - r * 0.4f, my - bend, cx, my + bend, r * 0.07f);
    canvas.Line(ink, cx, my + bend, cx + r * 0.4f, my - bend, r * 0.07f);
    // The brows slope down towards the nose and appear only from -2 downwards, so -1 is just a
    // slight frown.
    if (mood <= -2) {
        canvas.Line(ink, cx - r * 0.5f, cy - r * 0.45f, cx - r * 0.15f, cy - r * 0.32f, r * 0.06f);
        canvas.Line(ink, cx + r * 0.5f, cy - r * 0.45f, cx + r * 0.15f, cy - r * 0.32f, r * 0.06f);
    }
}

} // namespace CardArt
