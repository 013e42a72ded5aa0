// The in-game dialogs' pictures, under gamescene/dialogs/end_of_age/:
//   eoa-age-{1..4}.png   the numerals I, II and III (150 high, 60 wide per stroke);
//                        4, shown when the last age has run out, repeats III
//                        (the age that ended; its caption tells the end)
//   eoa-age_<xx>.png     the word "age" of each shipped language (150 high)
// Letters are built from straight and round strokes: gold with a dark rim,
// over a soft shadow, so that they read on the header's wooden plate.
#include "UiArtDialogs.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace UiArt {

namespace {

const Colour kGold{0.96f, 0.82f, 0.48f, 1.0f};
const Colour kRim{0.24f, 0.14f, 0.05f, 1.0f};
const Colour kShadow{0, 0, 0, 0.35f};

constexpr int kHeight = 150;
constexpr float kStroke = 16;
constexpr float kRimWidth = 4;
constexpr float kPi = 3.14159265f;

// A letter part in a cell whose top-left corner is (0, 0): a segment, or an
// arc of a circle from angle a0 to a1 (radians, y down).
struct Stroke {
    bool arc;
    float x0, y0, x1, y1; // segment ends, or the arc's centre and radius (x1) and unused y1
    float a0 = 0, a1 = 0;
};

float SegmentDistance(float px, float py, const Stroke& s) {
    const float ex = s.x1 - s.x0, ey = s.y1 - s.y0;
    const float t = std::clamp(((px - s.x0) * ex + (py - s.y0) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    return std::hypot(px - s.x0 - t * ex, py - s.y0 - t * ey);
}

float ArcDistance(float px, float py, const Stroke& s) {
    float angle = std::atan2(py - s.y0, px - s.x0);
    while (angle < s.a0)
        angle += 2 * kPi;
    if (angle <= s.a1)
        return std::fabs(std::hypot(px - s.x0, py - s.y0) - s.x1);
    auto end = [&](float a) { return std::hypot(px - s.x0 - s.x1 * std::cos(a), py - s.y0 - s.x1 * std::sin(a)); };
    return std::min(end(s.a0), end(s.a1));
}

float Distance(float px, float py, const std::vector<Stroke>& strokes) {
    float d = 1e9f;
    for (const Stroke& s : strokes)
        d = std::min(d, s.arc ? ArcDistance(px, py, s) : SegmentDistance(px, py, s));
    return d - kStroke / 2;
}

// A glyph: its strokes in a cell of the given width, 150 high.
struct Glyph {
    float width;
    std::vector<Stroke> strokes;
};

constexpr float kTop = 22, kBottom = 128;

Glyph Letter(char letter) {
    switch (letter) {
    case 'I':
        return {44, {{false, 22, kTop, 22, kBottom}}};
    case 'A':
        return {96, {{false, 12, kBottom, 48, kTop}, {false, 48, kTop, 84, kBottom}, {false, 26, 92, 70, 92}}};
    case 'E':
        return {80,
                {{false, 14, kTop, 14, kBottom},
                 {false, 14, kTop, 70, kTop},
                 {false, 14, 75, 60, 75},
                 {false, 14, kBottom, 70, kBottom}}};
    case 'G':
        return {100,
                {{true, 52, 75, 44, 0, 0.35f, 2 * kPi - 0.6f},
                 {false, 93, 80, 93, 112},
                 {false, 60, 80, 93, 80}}};
    default:
        return {40, {}};
    }
}

// The text in gold with a dark rim and a shadow, its cell widths side by side.
Image Lettering(const std::string& text) {
    std::vector<Stroke> strokes;
    float pen = 8;
    for (char letter : text) {
        Glyph glyph = Letter(letter);
        for (Stroke s : glyph.strokes) {
            s.x0 += pen;
            if (!s.arc)
                s.x1 += pen;
            strokes.push_back(s);
        }
        pen += glyph.width;
    }
    const int width = int(pen + 8);
    return Draw(width, kHeight, [&](float x, float y, Colour& c) {
        const float px = x + width / 2.0f, py = y + kHeight / 2.0f;
        Over(c, kShadow, Cover(Distance(px - 3, py - 4, strokes) - kRimWidth - 1));
        const float d = Distance(px, py, strokes);
        Over(c, kRim, Cover(d - kRimWidth));
        Colour gold = kGold;
        // Lighter towards the top, as if lit from above.
        const float light = std::clamp(1.1f - py / kHeight * 0.3f, 0.0f, 1.0f);
        gold.r *= light;
        gold.g *= light;
        gold.b *= light;
        Over(c, gold, Cover(d));
    });
}

struct Word {
    const char* language;
    const char* text;
};

// One line per shipped language of the string tables.
constexpr Word kWords[] = {{"en", "AGE"}};

} // namespace

bool WriteDialogPictures(const std::filesystem::path& rom) {
    const std::string folder = "gamescene/dialogs/end_of_age/";
    static const char* const kNumerals[] = {"I", "II", "III", "III"};
    for (int age = 1; age <= 4; ++age)
        if (!WriteLowerCase(rom, folder + "eoa-age-" + std::to_string(age) + ".png", Lettering(kNumerals[age - 1])))
            return false;
    for (const Word& word : kWords)
        if (!WriteLowerCase(rom, folder + "eoa-age_" + word.language + ".png", Lettering(word.text)))
            return false;
    return true;
}

} // namespace UiArt
