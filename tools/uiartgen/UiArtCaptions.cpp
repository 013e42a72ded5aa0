// The phase captions: the caption's English words in gold with a dark rim
// over a soft shadow, set in the bold serif of the interface, 180 high.
// The board scales them in and out as a phase begins.
#include "UiArtCaptions.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace UiArt {

namespace {

const Colour kGold{0.98f, 0.84f, 0.46f, 1.0f};
const Colour kRim{0.22f, 0.12f, 0.04f, 1.0f};
const Colour kShadow{0, 0, 0, 0.45f};

constexpr int kHeight = 180;
constexpr int kPixelSize = 110;
constexpr int kMargin = 24;
constexpr int kRimWidth = 6;

struct Caption {
    const char* name; // as the board asks for it
    const char* text;
};

// Every caption the game and the tutorial show.
constexpr Caption kCaptions[] = {
    {"Tutorial", "Tutorial"},     {"FirstTurn", "First Turn"}, {"Actions", "Actions"},
    {"Politics", "Politics"},     {"Discard", "Discard"},       {"EventsEvaluation", "Events"},
    {"Production", "Production"}, {"Uprising", "Uprising"},
};

// The text's coverage (0..1) on a grid of the picture's size, the baseline
// placed so that capitals stand in the middle.
struct Coverage {
    int width = 0;
    std::vector<float> values;
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= kHeight)
            return 0;
        return values[size_t(y) * width + x];
    }
};

bool Rasterise(FT_Face face, const std::string& text, Coverage& out) {
    int advance = 0;
    for (char c : text) {
        if (FT_Load_Char(face, (unsigned char)c, FT_LOAD_DEFAULT) != 0)
            return false;
        advance += int(face->glyph->advance.x >> 6);
    }
    out.width = advance + 2 * kMargin;
    out.values.assign(size_t(out.width) * kHeight, 0.0f);
    const int baseline = kHeight / 2 + kPixelSize * 36 / 100;
    int pen = kMargin;
    for (char c : text) {
        if (FT_Load_Char(face, (unsigned char)c, FT_LOAD_RENDER) != 0)
            return false;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bitmap = g->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = pen + g->bitmap_left + int(col), y = baseline - g->bitmap_top + int(row);
                if (x < 0 || y < 0 || x >= out.width || y >= kHeight)
                    continue;
                float& v = out.values[size_t(y) * out.width + x];
                v = std::max(v, bitmap.buffer[row * bitmap.pitch + col] / 255.0f);
            }
        pen += int(g->advance.x >> 6);
    }
    return true;
}

// The coverage grown by `radius`: the rim and the shadow around the letters.
Coverage Grown(const Coverage& in, int radius) {
    Coverage out{in.width, std::vector<float>(in.values.size(), 0.0f)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < in.width; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius && best < 1; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius)
                        best = std::max(best, in.at(x + dx, y + dy));
            out.values[size_t(y) * in.width + x] = best;
        }
    return out;
}

Image Lettering(FT_Face face, const std::string& text, bool& ok) {
    Coverage letters;
    ok = Rasterise(face, text, letters);
    if (!ok)
        return Image(1, 1);
    const Coverage rim = Grown(letters, kRimWidth);
    const int width = letters.width;
    return Draw(width, kHeight, [&](float fx, float fy, Colour& c) {
        const int x = int(fx + width / 2.0f), y = int(fy + kHeight / 2.0f);
        Over(c, kShadow, rim.at(x - 4, y - 5));
        Over(c, kRim, rim.at(x, y));
        Colour gold = kGold;
        // Lighter towards the top, as if lit from above.
        const float light = std::clamp(1.12f - float(y) / kHeight * 0.35f, 0.0f, 1.0f);
        gold.r *= light;
        gold.g *= light;
        gold.b *= light;
        Over(c, gold, letters.at(x, y));
    });
}

// `top` laid over `base` with its centre at the base's centre.
void LayCentred(Image& base, const Image& top) {
    const int left = (base.width - top.width) / 2, upper = (base.height - top.height) / 2;
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            const int bx = x + left, by = y + upper;
            if (bx < 0 || by < 0 || bx >= base.width || by >= base.height)
                continue;
            const unsigned char* t = &top.rgba[(size_t(y) * top.width + x) * 4];
            unsigned char* b = &base.rgba[(size_t(by) * base.width + bx) * 4];
            Colour c{b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
            Over(c, Colour{t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, 1}, t[3] / 255.0f);
            b[0] = (unsigned char)std::lround(c.r * 255);
            b[1] = (unsigned char)std::lround(c.g * 255);
            b[2] = (unsigned char)std::lround(c.b * 255);
            b[3] = (unsigned char)std::lround(c.a * 255);
        }
}

// The main menu's banner: the game's title in the captions' gold on a
// wooden plate of the proportions the menu draws it at (1620 x 390).
bool WriteTitleBanner(const std::filesystem::path& rom, FT_Face face) {
    Image banner = RenderTablePicture({"menuscene/title.png", 1080, 260, Style::Plate, Palette::kWood, Mark::None});
    bool ok = true;
    const Image title = Lettering(face, "VURN", ok);
    if (!ok)
        return false;
    LayCentred(banner, title);
    return WriteLowerCase(rom, "menuscene/title.png", banner);
}

} // namespace

bool WriteCaptionPictures(const std::filesystem::path& rom, const std::filesystem::path& fontPath) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Face(library, fontPath.string().c_str(), 0, &face) == 0 &&
              FT_Set_Pixel_Sizes(face, 0, kPixelSize) == 0;
    if (!ok)
        std::fprintf(stderr, "uiartgen: cannot read the caption face %s\n", fontPath.string().c_str());
    for (const Caption& caption : kCaptions) {
        if (!ok)
            break;
        const Image picture = Lettering(face, caption.text, ok);
        ok = ok && WriteLowerCase(rom, std::string("captions_en/") + caption.name + ".png", picture);
    }
    ok = ok && WriteTitleBanner(rom, face);
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

} // namespace UiArt
