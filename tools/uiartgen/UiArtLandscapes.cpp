// The players' landscapes and the final scoring panel, as layered PSD
// documents whose layer rectangles the game uses as its layout:
//   gamescene/landscapes/<colour>.psd (2600 x 1536), bottom layer first:
//     "6" the sky (2600 x 428 at the top), "5" the far hills the skies tint,
//     "4" the wonders' hills from y 420, then the card rows' grounds "3" (age
//     III, from y 530), "2" (from 635), "1" (from 740) and "0" (age A, from
//     850); each ground reaches 600 below its top (age A's to the bottom),
//     well under the ground in front, so no gap opens when the layers move
//     apart. The front row stands at 850 so that, at every zoom the board
//     takes, its buildings stay above the token banks and the hands at the
//     foot of the screen. Every colour has its own season: red autumn, blue
//     coast, green forest, yellow plains.
//   gamescene/landscapes/bottom_<colour>.png   the stone plinth below (2258 x 960):
//     transparent left of x 600, where the front row's buildings reach down,
//     and above its upper edge (y 300 at its left end, rising to 217 at its
//     right); the special technologies, the government and the pacts stand
//     on its face
//   gamescene/final_scoring_panel.psd (1000 x 260): "base", "circle" (the
//     score disc, 232 x 232), "avatar_1" to "avatar_4" (the leader slots, the
//     first at the right) and one ribbon per seat colour, named by the colour,
//     behind the name plate at (742, 40).
// Grounds and skies are smooth (no per-pixel noise), so their rows pack small.
#include "UiArtLandscapes.h"

#include "PsdWriter.h"
#include "ToolFiles.h"
#include "UiArtBoard.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <vector>

namespace UiArt {

namespace {

using namespace Palette;

constexpr int kWidth = 2600, kHeight = 1536, kSkyHeight = 428;

struct Season {
    const char* colour;
    Colour skyTop, skyBottom, far, ground, trim;
};

const Season kSeasons[] = {
    {"red", {0.45f, 0.55f, 0.75f, 1}, {0.95f, 0.80f, 0.62f, 1}, {0.55f, 0.42f, 0.40f, 1}, {0.72f, 0.45f, 0.20f, 1}, kRed},
    {"blue", {0.30f, 0.55f, 0.85f, 1}, {0.80f, 0.90f, 0.95f, 1}, {0.45f, 0.55f, 0.65f, 1}, {0.55f, 0.62f, 0.40f, 1}, kBlue},
    {"green", {0.35f, 0.60f, 0.80f, 1}, {0.85f, 0.92f, 0.85f, 1}, {0.35f, 0.50f, 0.45f, 1}, {0.30f, 0.52f, 0.22f, 1}, kGreen},
    {"yellow", {0.40f, 0.62f, 0.88f, 1}, {0.98f, 0.92f, 0.72f, 1}, {0.60f, 0.58f, 0.45f, 1}, {0.80f, 0.70f, 0.32f, 1}, kYellow},
};

unsigned char Byte(float v) { return (unsigned char)std::clamp(int(v * 255.0f + 0.5f), 0, 255); }

PsdPack::Layer NewLayer(const char* name, int left, int top, int width, int height) {
    PsdPack::Layer layer;
    layer.name = name;
    layer.left = left;
    layer.top = top;
    layer.width = width;
    layer.height = height;
    layer.rgba.assign(size_t(width) * height * 4, 0);
    return layer;
}

void Put(PsdPack::Layer& layer, int x, int y, const Colour& c, float alpha) {
    unsigned char* p = &layer.rgba[(size_t(y) * layer.width + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(alpha);
}

Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A ground from `top`, 600 high or to the bottom: a rolling ridge (`wave`
// high, `phase` shifting it), coloured by depth, darker towards its foot.
// The ground in front overlaps it by far more than the layers move apart.
PsdPack::Layer Ground(const char* name, int top, const Colour& colour, float wave, float phase, bool toBottom = false) {
    PsdPack::Layer layer = NewLayer(name, 0, top, kWidth, toBottom ? kHeight - top : std::min(600, kHeight - top));
    std::vector<float> ridge(kWidth);
    for (int x = 0; x < kWidth; ++x)
        ridge[size_t(x)] = wave * (1 + 0.6f * std::sin(float(x) * 0.0023f + phase) + 0.4f * std::sin(float(x) * 0.0061f + phase * 2));
    for (int y = 0; y < layer.height; ++y) {
        const float depth = std::min(1.0f, float(y) / 600.0f);
        const Colour c = Mix(colour, Colour{colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1}, depth);
        for (int x = 0; x < kWidth; ++x) {
            const float cover = std::clamp(float(y) - ridge[size_t(x)] + 0.5f, 0.0f, 1.0f);
            if (cover > 0)
                Put(layer, x, y, c, cover);
        }
    }
    return layer;
}

std::vector<PsdPack::Layer> Landscape(const Season& s) {
    std::vector<PsdPack::Layer> layers;
    PsdPack::Layer sky = NewLayer("6", 0, 0, kWidth, kSkyHeight);
    for (int y = 0; y < kSkyHeight; ++y) {
        const Colour c = Mix(s.skyTop, s.skyBottom, float(y) / kSkyHeight);
        for (int x = 0; x < kWidth; ++x)
            Put(sky, x, y, c, 1);
    }
    layers.push_back(std::move(sky));
    layers.push_back(Ground("5", 300, s.far, 50, 0.5f)); // the ridge stays above the sky's foot
    layers.push_back(Ground("4", 420, Mix(s.far, s.ground, 0.5f), 70, 1.7f));
    const int tops[4] = {850, 740, 635, 530};
    for (int age = 3; age >= 0; --age) {
        const float nearness = float(3 - age) / 3.0f;
        const Colour ground = Mix(Mix(s.ground, s.far, 0.35f), s.ground, nearness);
        layers.push_back(Ground(std::to_string(age).c_str(), tops[age], ground, 40, float(age) * 1.3f, age == 0));
    }
    return layers;
}

// The plinth under the special technologies, the government and the pacts.
Image BottomPanel(const Colour& trim) {
    constexpr int kPanelW = 2258, kPanelH = 960;
    constexpr float kPlinthLeft = 600;
    Image image(kPanelW, kPanelH);
    const Colour stone{0.62f, 0.58f, 0.52f, 1}, dark{0.40f, 0.36f, 0.32f, 1};
    for (int y = 0; y < kPanelH; ++y)
        for (int x = 0; x < kPanelW; ++x) {
            // A slab from x 600 to the right whose upper edge slopes up to
            // the right, with a trim band along its top and its left side.
            const float edge = 300 - (float(x) - kPlinthLeft) * 0.05f;
            const float inside = std::min(float(y) - edge, float(x) - kPlinthLeft);
            if (inside < 0)
                continue;
            const Colour c = inside < 18 ? trim : Mix(stone, dark, std::min(1.0f, (float(y) - edge) / 700.0f));
            image.set(x, y, c.r, c.g, c.b, std::clamp(inside + 0.5f, 0.0f, 1.0f));
        }
    return image;
}

PsdPack::Layer FromImage(const char* name, int left, int top, const Image& image) {
    PsdPack::Layer layer = NewLayer(name, left, top, image.width, image.height);
    layer.rgba = image.rgba;
    return layer;
}

std::vector<PsdPack::Layer> ScoringPanel() {
    std::vector<PsdPack::Layer> layers;
    layers.push_back(FromImage("base", 0, 0, RenderTablePicture({"", 1000, 260, Style::Plate, kWood, Mark::None})));
    for (int n = 4; n >= 1; --n) // the first leader's slot is the rightmost
        layers.push_back(FromImage(("avatar_" + std::to_string(n)).c_str(), std::max(0, 250 - (n - 1) * 97), 24,
                                   RenderTablePicture({"", 120, 150, Style::Slot, kGold, Mark::None})));
    const Colour seats[4] = {kRed, kBlue, kGreen, kYellow};
    const char* const names[4] = {"red", "blue", "green", "yellow"};
    for (int i = 0; i < 4; ++i)
        layers.push_back(FromImage(names[i], 592, 0, RenderTablePicture({"", 300, 80, Style::Bar, seats[i], Mark::None})));
    layers.push_back(FromImage("circle", 14, 14, RenderTablePicture({"", 232, 232, Style::Token, kLight, Mark::None})));
    return layers;
}

bool WritePsd(const std::filesystem::path& file, int width, int height, const std::vector<PsdPack::Layer>& layers) {
    const std::string bytes = PsdPack::WritePsd(width, height, layers, PsdPack::Compression::PackBits);
    std::filesystem::create_directories(file.parent_path());
    return ToolFiles::WriteFileAtomically(file.string(), bytes.data(), bytes.size());
}

} // namespace

bool WriteLandscapePictures(const std::filesystem::path& rom) {
    const std::filesystem::path folder = rom / "gamescene" / "landscapes";
    // The four seasons are independent and the largest pictures of the
    // build: drawn side by side.
    std::vector<std::future<bool>> seasons;
    for (const Season& s : kSeasons)
        seasons.push_back(std::async(std::launch::async, [&folder, &s] {
            return WritePsd(folder / (std::string(s.colour) + ".psd"), kWidth, kHeight, Landscape(s)) &&
                   ToolImage::writePng(folder / ("bottom_" + std::string(s.colour) + ".png"), BottomPanel(s.trim));
        }));
    bool ok = WritePsd(rom / "gamescene" / "final_scoring_panel.psd", 1000, 260, ScoringPanel());
    for (std::future<bool>& season : seasons)
        ok = season.get() && ok;
    return ok;
}

} // namespace UiArt
