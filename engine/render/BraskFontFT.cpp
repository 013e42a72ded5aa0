#include "BraskFontFT.h"

#include "BraskFile.h"
#include "BraskImageData.h"
#include "BraskMultiAtlas.h"
#include "BraskResFontFT.h"
#include "BraskTexture.h"
#include "s3eDebug.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brask {

namespace {

// A glyph image may be this many times the pixel size (plus some slack for
// small sizes) on either side, and never larger than an atlas page.
constexpr int kGlyphSizeFactor = 4;
constexpr int kGlyphSideSlack = 16;
constexpr int kMaxGlyphSide = 1024;

// A scaled metric as an int, kept to the range a glyph's fields hold (a
// crafted strike size can make the scale large).
int scaledMetric(float value) { return (int)std::clamp(value, -32768.0f, 32767.0f); }

float sinc(float t) {
    if (std::fabs(t) < 0.01f)
        return 1 + t * t * (t * t / 120 - 1.0f / 6);
    return std::sin(t) / t;
}

float lanczos(float d, int a) {
    constexpr float kPi = 3.1415925f;
    if (std::fabs(d) >= (float)a)
        return 0.0f;
    return sinc(kPi * d) * sinc(kPi * d / (float)a);
}

} // namespace

FontFT::FontFTInternal::FontFTInternal(const char* filePath, int size, int offset, bool distanceField, bool openNow)
    : path(filePath ? filePath : ""), pixelSize(size), yOffset(offset), sdf(distanceField) {
    if (openNow)
        Open();
}

bool FontFT::FontFTInternal::Open() {
    if (opened)
        return face != nullptr;
    opened = true;
    if (CreateFTFaceFromFile(path.isEmpty() ? nullptr : path.c_str()) != 0 || !face)
        return false;
    hasKerning = FT_HAS_KERNING(face);
    FT_ULong length = 0;
    const bool colour = FT_Load_Sfnt_Table(face, FT_MAKE_TAG('C', 'B', 'D', 'T'), 0, nullptr, &length) == 0 && length > 0;
    if (colour) {
        loadFlags |= FT_LOAD_COLOR;
        if (face->num_fixed_sizes > 0) {
            int best = 0;
            for (int i = 1; i < face->num_fixed_sizes; ++i)
                if (std::abs(face->available_sizes[i].height - pixelSize) <
                    std::abs(face->available_sizes[best].height - pixelSize))
                    best = i;
            FT_Select_Size(face, best);
            if (face->available_sizes[best].height > 0)
                scale = (float)pixelSize / (float)face->available_sizes[best].height;
        }
    } else {
        FT_Set_Pixel_Sizes(face, 0, (FT_UInt)pixelSize);
    }
    return true;
}

FontFT::FontFTInternal::~FontFTInternal() {
    if (face && ResFontFT::IsLibraryStarted())
        FT_Done_Face(face);
}

int FontFT::FontFTInternal::CreateFTFaceFromFile(const char* filePath) {
    File file;
    if (!filePath || !file.open(filePath, "rb", true))
        return -1;
    const int length = file.getFileSize();
    if (length < 1)
        return -1;
    fileData.resize((size_t)length);
    if (!file.read(fileData.data(), length))
        return -1;
    FT_Library library = (FT_Library)ResFontFT::GetLibrary();
    if (!library)
        return -1;
    FT_Face opened = nullptr;
    const int error = FT_New_Memory_Face(library, fileData.data(), (FT_Long)length, 0, &opened);
    face = error == 0 ? opened : nullptr;
    return error;
}

bool FontFT::FontFTInternal::HasCodePoint(int codePoint) {
    return Open() && FT_Get_Char_Index(face, (FT_ULong)codePoint) != 0;
}

bool FontFT::FontFTInternal::LoadGlyph(MultiAtlas* atlas, int codePoint, Glyph& glyph) {
    if (!Open())
        return false;
    const FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, loadFlags) != 0)
        return false;
    if (!FitsSideLimit(*face->glyph)) {
        IwTraceChannel("RESOURCES", "glyph %d of %s is larger than %d pixels: not drawn", codePoint, path.c_str(),
                       GlyphSideLimit());
        return false;
    }
    if (FT_Render_Glyph(face->glyph, (FT_Render_Mode)renderMode) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    int xAdvance = (int)(slot->advance.x >> 6), yAdvance = (int)(slot->advance.y >> 6);
    int xOffset = slot->bitmap_left, yOff = -slot->bitmap_top;
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    if (!RenderedPixels(*slot, pixels, width, height, xOffset, yOff, xAdvance, yAdvance)) {
        IwTraceChannel("RESOURCES", "glyph %d of %s comes in pixel mode %d, which is not drawn", codePoint,
                       path.c_str(), (int)slot->bitmap.pixel_mode);
        return false;
    }
    glyph.codePoint = codePoint;
    glyph.xAdvance = (int16_t)xAdvance;
    glyph.yAdvance = (int16_t)yAdvance;
    glyph.xOffset = (int16_t)xOffset;
    glyph.width = (int16_t)width;
    glyph.height = (int16_t)height;
    if (!pixels.empty()) {
        ImageData image(width, height, width * 4, TF_R8G8B8A8, pixels.data());
        RectT<int> out;
        Texture* page = nullptr;
        // A glyph the atlas cannot take (no page, or larger than a page) is
        // not added: the layout then shows its replacement.
        if (!atlas || atlas->Add(image, out, page) < 0 || !page)
            return false;
        // Every channel of a glyph pixel holds its coverage: white,
        // premultiplied. Marked as a plain mutable texture, the page would
        // draw with the straight-alpha variant, which serves straight
        // pictures under the straight blend modes; text draws under the
        // premultiplied blend, so a faded text would keep its full
        // brightness.
        if (TextureData* writable = page->ref.resolvePtr())
            writable->flags |= TextureData::PREMULTIPLIED;
        const TextureData* record = page->ref.resolve();
        const float pw = (float)std::max<int>(1, record->info.width), ph = (float)std::max<int>(1, record->info.height);
        glyph.texRect[0] = (float)out.x / pw;
        glyph.texRect[1] = (float)out.y / ph;
        glyph.texRect[2] = (float)out.width / pw;
        glyph.texRect[3] = (float)out.height / ph;
        glyph.texture = page;
    }
    glyph.yOffset = (int16_t)(yOff + yOffset);
    return true;
}

// The rendered glyph as white RGBA premultiplied by coverage (colour glyphs
// keep their colours, scaled to the pixel size); an empty or absent bitmap
// gives no pixels and a size of 0. False for a bitmap we cannot read.
bool FontFT::FontFTInternal::RenderedPixels(const FT_GlyphSlotRec_& slot, std::vector<unsigned char>& pixels,
                                            int& width, int& height, int& xOffset, int& yOff, int& xAdvance,
                                            int& yAdvance) {
    const FT_Bitmap& bitmap = slot.bitmap;
    width = height = 0;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        std::vector<unsigned char> source;
        if (!PackedColour(bitmap, source))
            return false;
        if (source.empty())
            return true;
        auto scaled = [this](int v) { return scaledMetric((float)v * scale + 0.5f); };
        xAdvance = scaled(xAdvance);
        yAdvance = scaled(yAdvance);
        xOffset = scaled(xOffset);
        yOff = scaled(yOff);
        const int sourceWidth = (int)bitmap.width, sourceHeight = (int)bitmap.rows;
        width = std::max(1, scaled(sourceWidth));
        height = std::max(1, pixelSize);
        pixels.assign((size_t)width * height * 4, 0);
        LanczosResample(source.data(), sourceWidth, sourceHeight, pixels.data(), width, height, 3);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            std::swap(pixels[i], pixels[i + 2]);
            for (int c = 0; c < 3; ++c)
                pixels[i + c] = (unsigned char)(pixels[i + c] * pixels[i + 3] / 255);
        }
        return true;
    }
    std::vector<unsigned char> coverage;
    if (!CoverageOf(bitmap, coverage, width, height))
        return false;
    if (coverage.empty())
        return true;
    if (sdf) {
        DistanceField(coverage, pixels, width, height, xOffset, yOff);
        return true;
    }
    pixels.resize(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i)
        std::fill_n(&pixels[i * 4], 4, coverage[i]);
    return true;
}

// The coverage grown by a fifth on every side and turned into a distance
// map, stored in every channel.
void FontFT::FontFTInternal::DistanceField(const std::vector<unsigned char>& coverage,
                                           std::vector<unsigned char>& pixels, int& width, int& height, int& xOffset,
                                           int& yOff) const {
    const int mx = (int)((float)width * 0.2f + 0.5f), my = (int)((float)height * 0.2f + 0.5f);
    const int w = width + 2 * mx, h = height + 2 * my;
    std::vector<float> field((size_t)w * h, 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            field[(size_t)(y + my) * w + x + mx] = coverage[(size_t)y * width + x] / 255.0f;
    make_distance_mapd(field.data(), (unsigned)w, (unsigned)h);
    pixels.resize((size_t)w * h * 4);
    for (size_t i = 0; i < field.size(); ++i)
        std::fill_n(&pixels[i * 4], 4, (unsigned char)(int)((1.0f - field[i]) * 255.0f));
    xOffset -= mx;
    yOff -= my;
    width = w;
    height = h;
}

namespace {

// Where row `y` (0 at the top) of a bitmap starts, whatever its flow: a
// negative pitch means the rows are stored bottom-up.
const unsigned char* rowOf(const FT_Bitmap& bitmap, unsigned y) {
    const ptrdiff_t pitch = bitmap.pitch;
    const unsigned char* top = pitch < 0 ? bitmap.buffer - pitch * (ptrdiff_t)(bitmap.rows - 1) : bitmap.buffer;
    return top + pitch * (ptrdiff_t)y;
}

// The bytes one row of the bitmap's pixels takes in its mode; 0 for a mode
// we do not read.
size_t rowBytes(const FT_Bitmap& bitmap) {
    const size_t w = bitmap.width;
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO: return (w + 7) / 8;
    case FT_PIXEL_MODE_GRAY2: return (w + 3) / 4;
    case FT_PIXEL_MODE_GRAY4: return (w + 1) / 2;
    case FT_PIXEL_MODE_GRAY:
    case FT_PIXEL_MODE_LCD:
    case FT_PIXEL_MODE_LCD_V: return w;
    case FT_PIXEL_MODE_BGRA: return w * 4;
    default: return 0;
    }
}

// Sample x of a row of `bits`-bit samples packed from the high bits down,
// stretched to 0..255.
unsigned char packedSample(const unsigned char* row, unsigned x, unsigned bits) {
    const unsigned perByte = 8 / bits, top = (1u << bits) - 1;
    const unsigned shift = 8 - bits * (x % perByte + 1);
    return (unsigned char)(((row[x / perByte] >> shift) & top) * 255 / top);
}

// Whether the bitmap has readable rows of pixels: a known mode, a buffer,
// a size and a pitch that holds a row.
bool readableRows(const FT_Bitmap& bitmap, bool& empty) {
    const size_t needed = rowBytes(bitmap);
    empty = !bitmap.buffer || bitmap.width == 0 || bitmap.rows == 0;
    if (needed == 0 && bitmap.width > 0)
        return false;
    return empty || (size_t)std::abs(bitmap.pitch) >= needed;
}

} // namespace

bool FontFT::FontFTInternal::CoverageOf(const FT_Bitmap& bitmap, std::vector<unsigned char>& coverage, int& width,
                                        int& height) {
    coverage.clear();
    width = height = 0;
    bool empty = false;
    if (!readableRows(bitmap, empty))
        return false;
    const unsigned mode = bitmap.pixel_mode;
    const unsigned w = mode == FT_PIXEL_MODE_LCD ? bitmap.width / 3 : bitmap.width;
    const unsigned h = mode == FT_PIXEL_MODE_LCD_V ? bitmap.rows / 3 : bitmap.rows;
    if (empty || w == 0 || h == 0)
        return true;
    const unsigned levels = bitmap.num_grays > 1 && bitmap.num_grays < 256 ? bitmap.num_grays : 256;
    coverage.resize((size_t)w * h);
    unsigned char* out = coverage.data();
    for (unsigned y = 0; y < h; ++y) {
        const unsigned char* row = rowOf(bitmap, mode == FT_PIXEL_MODE_LCD_V ? y * 3 : y);
        for (unsigned x = 0; x < w; ++x, ++out) {
            switch (mode) {
            case FT_PIXEL_MODE_MONO: *out = packedSample(row, x, 1); break;
            case FT_PIXEL_MODE_GRAY2: *out = packedSample(row, x, 2); break;
            case FT_PIXEL_MODE_GRAY4: *out = packedSample(row, x, 4); break;
            case FT_PIXEL_MODE_GRAY: *out = (unsigned char)std::min(255u, row[x] * 255u / (levels - 1)); break;
            case FT_PIXEL_MODE_LCD: *out = (unsigned char)((row[3 * x] + row[3 * x + 1] + row[3 * x + 2]) / 3); break;
            case FT_PIXEL_MODE_LCD_V:
                *out = (unsigned char)((row[x] + rowOf(bitmap, y * 3 + 1)[x] + rowOf(bitmap, y * 3 + 2)[x]) / 3);
                break;
            default: *out = row[4 * x + 3]; break; // colour: its alpha
            }
        }
    }
    width = (int)w;
    height = (int)h;
    return true;
}

bool FontFT::FontFTInternal::PackedColour(const FT_Bitmap& bitmap, std::vector<unsigned char>& pixels) {
    pixels.clear();
    bool empty = false;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || !readableRows(bitmap, empty))
        return false;
    if (empty)
        return true;
    const size_t rowLength = (size_t)bitmap.width * 4;
    pixels.resize(rowLength * bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y)
        std::memcpy(&pixels[y * rowLength], rowOf(bitmap, y), rowLength);
    return true;
}

int FontFT::FontFTInternal::GlyphSideLimit() const {
    return std::min(kMaxGlyphSide, kGlyphSizeFactor * std::clamp(pixelSize, 1, kMaxGlyphSide) + kGlyphSideSlack);
}

bool FontFT::FontFTInternal::FitsSideLimit(const FT_GlyphSlotRec_& slot) const {
    const long long limit = GlyphSideLimit();
    if (slot.format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot.outline, &box);
        const long long w = ((long long)box.xMax - box.xMin) / 64, h = ((long long)box.yMax - box.yMin) / 64;
        return w <= limit && h <= limit;
    }
    if (slot.format != FT_GLYPH_FORMAT_BITMAP)
        return true; // FreeType does not render it
    if (slot.bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        // Resampled to the pixel size: the strike and the result are bounded.
        const double scaledWidth = (double)slot.bitmap.width * scale;
        return slot.bitmap.width <= (unsigned)kMaxGlyphSide && slot.bitmap.rows <= (unsigned)kMaxGlyphSide &&
               scaledWidth <= (double)limit;
    }
    // LCD bitmaps hold three samples a pixel across or down.
    const long long across = slot.bitmap.pixel_mode == FT_PIXEL_MODE_LCD ? 3 : 1;
    const long long down = slot.bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V ? 3 : 1;
    return (long long)slot.bitmap.width <= limit * across && (long long)slot.bitmap.rows <= limit * down;
}

void FontFT::FontFTInternal::LanczosResample(const unsigned char* src, int sw, int sh, unsigned char* dst, int dw,
                                             int dh, int a) {
    if (dh < 1 || dw < 1)
        return;
    for (int y = 0; y < dh; ++y) {
        const float sy = (float)y * (float)sh / (float)dh;
        for (int x = 0; x < dw; ++x) {
            const float sx = (float)x * (float)sw / (float)dw;
            float sum[4] = {0, 0, 0, 0}, total = 0;
            for (int sr = (int)sy - a + 1; sr <= (int)sy + a; ++sr) {
                if (sr < 0 || sr >= sh)
                    continue;
                for (int sc = (int)sx - a + 1; sc <= (int)sx + a; ++sc) {
                    if (sc < 0 || sc >= sw)
                        continue;
                    const float weight = lanczos((sx - (float)sc) + (sy - (float)sr), a);
                    const unsigned char* p = src + ((size_t)sr * sw + sc) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += weight * (float)p[c] / 255.0f;
                    total += weight;
                }
            }
            unsigned char* q = dst + ((size_t)y * dw + x) * 4;
            for (int c = 0; c < 4; ++c) {
                const float v = total != 0.0f ? sum[c] / total : 0.0f;
                q[c] = (unsigned char)(int)(std::clamp(v, 0.0f, 1.0f) * 255.0f);
            }
        }
    }
}

// The anti-aliased Euclidean distance transform (edtaa3): each pixel finds
// the partly or wholly covered pixel whose edge lies nearest, through the
// offsets its neighbours found, with the edge placed inside a partly
// covered pixel by its coverage and the direction of the coverage gradient.
namespace {

constexpr double kFarAway = 1000000.0;
// A candidate must be closer by this much to replace what a pixel has.
constexpr double kCloser = 1e-3;

// The coverage gradient of each partly covered pixel off the image's
// border, with √2 weights for the pixels beside it, normalised; (0, 0)
// elsewhere.
void coverageGradients(const std::vector<double>& img, int w, int h, std::vector<double>& gx,
                       std::vector<double>& gy) {
    const double sqrt2 = 1.4142137f;
    gx.assign(img.size(), 0.0);
    gy.assign(img.size(), 0.0);
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const size_t k = (size_t)y * w + x;
            if (!(img[k] > 0.0 && img[k] < 1.0))
                continue;
            const size_t up = k - w, down = k + w;
            const double dx = -img[up - 1] - sqrt2 * img[k - 1] - img[down - 1] + img[up + 1] + sqrt2 * img[k + 1] +
                              img[down + 1];
            const double dy = -img[up - 1] - sqrt2 * img[up] - img[up + 1] + img[down - 1] + sqrt2 * img[down] +
                              img[down + 1];
            const double length = std::sqrt(dx * dx + dy * dy);
            gx[k] = length > 0.0 ? dx / length : dx;
            gy[k] = length > 0.0 ? dy / length : dy;
        }
    }
}

// How far outside the edge the centre of a pixel of coverage `a` lies when
// the edge runs across it normal to (gx, gy): a straight edge that cuts
// off the covered part; negative when the centre is covered.
double edgeDistance(double gx, double gy, double a) {
    if (gx == 0.0 || gy == 0.0)
        return 0.5 - a;
    const double length = std::sqrt(gx * gx + gy * gy);
    if (length > 0.0) {
        gx /= length;
        gy /= length;
    }
    gx = std::fabs(gx);
    gy = std::fabs(gy);
    if (gx < gy)
        std::swap(gx, gy);
    const double a1 = 0.5 * gy / gx;
    if (a < a1) // the covered part is a corner triangle
        return 0.5 * (gx + gy) - std::sqrt(2.0 * gx * gy * a);
    if (a < 1.0 - a1) // the edge crosses the pixel from side to side
        return (0.5 - a) * gx;
    return -0.5 * (gx + gy) + std::sqrt(2.0 * gx * gy * (1.0 - a)); // all but a corner triangle
}

struct DistanceImage {
    const std::vector<double>& img;
    const std::vector<double>& gx;
    const std::vector<double>& gy;
    int w;
    std::vector<int> offsetX, offsetY; // from the pixel whose edge is nearest
    std::vector<double> dist;

    // The distance of a pixel (dx, dy) away from `closest` to that pixel's
    // edge: along the offset, or across the gradient when at the pixel.
    double through(size_t closest, int dx, int dy) const {
        const double a = std::clamp(img[closest], 0.0, 1.0);
        if (a == 0.0)
            return kFarAway;
        const double di = std::sqrt((double)dx * dx + (double)dy * dy);
        const double df = di == 0.0 ? edgeDistance(gx[closest], gy[closest], a) : edgeDistance(dx, dy, a);
        return di + df;
    }
    // Pixel i takes what its neighbour c found, when that is closer.
    bool tryNeighbour(size_t i, size_t c, int stepX, int stepY) {
        const int cx = offsetX[c], cy = offsetY[c];
        const size_t closest = c - (ptrdiff_t)cx - (ptrdiff_t)cy * w;
        const int nx = cx + stepX, ny = cy + stepY;
        const double candidate = through(closest, nx, ny);
        if (!(candidate < dist[i] - kCloser))
            return false;
        offsetX[i] = nx;
        offsetY[i] = ny;
        dist[i] = candidate;
        return true;
    }
};

// The distance of every pixel to the edge of the covered part: 0 inside
// it, the edge distance at partly covered pixels. Rows are swept down
// (from the left and above, then from the right) and up (from the right
// and below, then from the left) until nothing changes; each pixel looks
// at the neighbours that exist, so images one pixel wide or high are swept
// without reading past their ends.
std::vector<double> edtaa3(const std::vector<double>& img, const std::vector<double>& gx,
                           const std::vector<double>& gy, int w, int h) {
    DistanceImage d{img, gx, gy, w, std::vector<int>(img.size(), 0), std::vector<int>(img.size(), 0), {}};
    d.dist.resize(img.size());
    for (size_t i = 0; i < img.size(); ++i) {
        if (img[i] <= 0.0)
            d.dist[i] = kFarAway;
        else if (img[i] < 1.0)
            d.dist[i] = edgeDistance(gx[i], gy[i], img[i]);
        else
            d.dist[i] = 0.0;
    }
    const size_t W = (size_t)w;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int y = 1; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = (size_t)y * W + x;
                if (d.dist[i] <= 0.0)
                    continue;
                if (x > 0) {
                    changed |= d.tryNeighbour(i, i - 1, 1, 0);
                    changed |= d.tryNeighbour(i, i - W - 1, 1, 1);
                }
                changed |= d.tryNeighbour(i, i - W, 0, 1);
                if (x < w - 1)
                    changed |= d.tryNeighbour(i, i - W + 1, -1, 1);
            }
            for (int x = w - 2; x >= 0; --x) {
                const size_t i = (size_t)y * W + x;
                if (d.dist[i] > 0.0)
                    changed |= d.tryNeighbour(i, i + 1, -1, 0);
            }
        }
        // The sweeps leave out the first row going down and the last going
        // up; an image of one row is swept along that row.
        for (int y = h >= 2 ? h - 2 : 0; y >= 0; --y) {
            for (int x = w - 1; x >= 0; --x) {
                const size_t i = (size_t)y * W + x;
                if (d.dist[i] <= 0.0)
                    continue;
                const bool below = y < h - 1;
                if (x < w - 1) {
                    changed |= d.tryNeighbour(i, i + 1, -1, 0);
                    if (below)
                        changed |= d.tryNeighbour(i, i + W + 1, -1, -1);
                }
                if (below) {
                    changed |= d.tryNeighbour(i, i + W, 0, -1);
                    if (x > 0)
                        changed |= d.tryNeighbour(i, i + W - 1, 1, -1);
                }
            }
            for (int x = 1; x < w; ++x) {
                const size_t i = (size_t)y * W + x;
                if (d.dist[i] > 0.0)
                    changed |= d.tryNeighbour(i, i - 1, 1, 0);
            }
        }
    }
    return std::move(d.dist);
}

} // namespace

// The distance outside the glyph from the coverage, the distance inside it
// from the inverted coverage; stored signed, 5 pixels either way.
void FontFT::FontFTInternal::make_distance_mapd(float* data, unsigned width, unsigned height) {
    if (!data || width == 0 || height == 0)
        return;
    const int w = (int)width, h = (int)height;
    std::vector<double> img(data, data + (size_t)w * h);
    std::vector<double> gx, gy;
    coverageGradients(img, w, h, gx, gy);
    std::vector<double> outside = edtaa3(img, gx, gy, w, h);
    for (double& v : img)
        v = 1.0 - v;
    coverageGradients(img, w, h, gx, gy);
    std::vector<double> inside = edtaa3(img, gx, gy, w, h);
    for (size_t i = 0; i < img.size(); ++i) {
        const double d = std::clamp(std::max(outside[i], 0.0) - std::max(inside[i], 0.0), -5.0, 5.0);
        data[i] = (float)((d + 5.0) / 10.0);
    }
}

void FontFT::takeMetricsFromFirst() {
    if (files.size() != 1)
        return;
    const FontFTInternal& file = *files.front();
    int h = 0;
    if (file.face && file.face->size)
        h = (int)(file.face->size->metrics.height / 64);
    const int baseline = scaledMetric(file.scale * (float)h);
    const int line = scaledMetric(file.scale * (float)baseline);
    Init(file.path.c_str(), file.pixelSize, baseline, line);
    sdf = file.sdf;
}

// Only the first file gives the metrics; a later one (a fallback for other
// scripts, often megabytes) is opened when a glyph first falls through to it.
void FontFT::AddFont(const char* path, int pixelSize, int yOffset, bool distanceField) {
    files.push_back(std::make_unique<FontFTInternal>(path, pixelSize, yOffset, distanceField, files.empty()));
    takeMetricsFromFirst();
}

void FontFT::AddPriorityFont(const char* path, int pixelSize, int yOffset, bool distanceField) {
    files.insert(files.begin(), std::make_unique<FontFTInternal>(path, pixelSize, yOffset, distanceField));
    takeMetricsFromFirst();
}

bool FontFT::LoadGlyph(int codePoint, Glyph& glyph) {
    for (auto& file : files)
        if (file->LoadGlyph(atlas, codePoint, glyph))
            return true;
    return false;
}

int FontFT::GetKerning(int first, int second) const {
    for (const auto& file : files) {
        // Asked first, so a file not yet opened knows whether it kerns.
        if (!file->HasCodePoint(first) || !file->hasKerning)
            continue;
        const FT_UInt right = FT_Get_Char_Index(file->face, (FT_ULong)second);
        if (right == 0)
            return 0;
        FT_Vector kern{};
        if (FT_Get_Kerning(file->face, FT_Get_Char_Index(file->face, (FT_ULong)first), right, FT_KERNING_DEFAULT,
                           &kern) != 0 ||
            kern.x == 0)
            return 0;
        return scaledMetric((float)kern.x / 64.0f * file->scale);
    }
    return 0;
}

} // namespace Brask
