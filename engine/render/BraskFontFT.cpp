#include "BraskFontFT.h"

#include "BraskFile.h"
#include "BraskImageData.h"
#include "BraskMultiAtlas.h"
#include "BraskResFontFT.h"
#include "BraskTexture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace Brask {

namespace {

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

FontFT::FontFTInternal::FontFTInternal(const char* filePath, int size, int offset, bool distanceField)
    : path(filePath ? filePath : ""), pixelSize(size), yOffset(offset), sdf(distanceField) {
    if (CreateFTFaceFromFile(filePath) != 0 || !face)
        return;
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
            scale = (float)pixelSize / (float)face->available_sizes[best].height;
        }
    } else {
        FT_Set_Pixel_Sizes(face, 0, (FT_UInt)pixelSize);
    }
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

bool FontFT::FontFTInternal::HasCodePoint(int codePoint) const {
    return face && FT_Get_Char_Index(face, (FT_ULong)codePoint) != 0;
}

bool FontFT::FontFTInternal::LoadGlyph(MultiAtlas* atlas, int codePoint, Glyph& glyph) {
    if (!face)
        return false;
    const FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, loadFlags) != 0 ||
        FT_Render_Glyph(face->glyph, (FT_Render_Mode)renderMode) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    int xAdvance = (int)(slot->advance.x >> 6), yAdvance = (int)(slot->advance.y >> 6);
    int xOffset = slot->bitmap_left, yOff = -slot->bitmap_top;
    glyph.codePoint = codePoint;
    int width = (int)bitmap.width, height = (int)bitmap.rows;
    std::vector<unsigned char> pixels;
    if (width > 0 && height > 0) {
        if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            auto scaled = [this](int v) { return (int)((float)v * scale + 0.5f); };
            xAdvance = scaled(xAdvance);
            yAdvance = scaled(yAdvance);
            xOffset = scaled(xOffset);
            yOff = scaled(yOff);
            const int outWidth = (int)((float)width * scale + 0.5f), outHeight = pixelSize;
            pixels.assign((size_t)outWidth * outHeight * 4, 0);
            LanczosResample(bitmap.buffer, width, height, pixels.data(), outWidth, outHeight, 3);
            for (size_t i = 0; i < pixels.size(); i += 4) {
                std::swap(pixels[i], pixels[i + 2]);
                for (int c = 0; c < 3; ++c)
                    pixels[i + c] = (unsigned char)(pixels[i + c] * pixels[i + 3] / 255);
            }
            width = outWidth;
            height = outHeight;
        } else if (sdf) {
            const int mx = (int)(width * 0.2f + 0.5f), my = (int)(height * 0.2f + 0.5f);
            const int w = width + 2 * mx, h = height + 2 * my;
            std::vector<float> field((size_t)w * h, 0.0f);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    field[(size_t)(y + my) * w + x + mx] = bitmap.buffer[y * width + x] / 255.0f;
            make_distance_mapd(field.data(), (unsigned)w, (unsigned)h);
            pixels.resize((size_t)w * h * 4);
            for (size_t i = 0; i < field.size(); ++i)
                std::fill_n(&pixels[i * 4], 4, (unsigned char)(int)((1.0f - field[i]) * 255.0f));
            xOffset -= mx;
            yOff -= my;
            width = w;
            height = h;
        } else {
            pixels.resize((size_t)width * height * 4);
            for (int i = 0; i < width * height; ++i)
                std::fill_n(&pixels[(size_t)i * 4], 4, bitmap.buffer[i]);
        }
    }
    glyph.xAdvance = (int16_t)xAdvance;
    glyph.yAdvance = (int16_t)yAdvance;
    glyph.xOffset = (int16_t)xOffset;
    glyph.width = (int16_t)width;
    glyph.height = (int16_t)height;
    int finalYOffset = yOff;
    if (!pixels.empty()) {
        ImageData image(width, height, width * 4, TF_R8G8B8A8, pixels.data());
        RectT<int> out;
        Texture* page = nullptr;
        // A glyph the atlas cannot take (no page, or larger than a page) is
        // not added: the layout then shows its replacement.
        if (!atlas || atlas->Add(image, out, page) < 0 || !page)
            return false;
        // Every channel of a glyph pixel holds its coverage: white,
        // premultiplied. Drawn as straight, a faded text would keep its full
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
    glyph.yOffset = (int16_t)(finalYOffset + yOffset);
    return true;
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

// Signed distance to the outline by a windowed search: distances beyond
// 5 pixels are clamped, so looking 6 pixels around each pixel is exact for
// the stored range. Partly covered pixels place the edge inside the pixel
// by their coverage.
void FontFT::FontFTInternal::make_distance_mapd(float* data, unsigned width, unsigned height) {
    constexpr int kReach = 6;
    const int w = (int)width, h = (int)height;
    std::vector<float> coverage(data, data + (size_t)w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float c = coverage[(size_t)y * w + x];
            const bool inside = c >= 0.5f;
            float nearest = (float)kReach;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const int qy = y + dy;
                if (qy < 0 || qy >= h)
                    continue;
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const int qx = x + dx;
                    if (qx < 0 || qx >= w)
                        continue;
                    if ((coverage[(size_t)qy * w + qx] >= 0.5f) != inside)
                        nearest = std::min(nearest, std::sqrt((float)(dx * dx + dy * dy)));
                }
            }
            // Half a pixel to the boundary between the two pixels, moved by
            // how much this pixel is covered.
            float distance = nearest - 0.5f + (inside ? c - 0.5f : 0.5f - c);
            if (nearest >= (float)kReach)
                distance = 5.0f;
            const float d = std::clamp(inside ? -distance : distance, -5.0f, 5.0f);
            data[(size_t)y * w + x] = (d + 5.0f) / 10.0f;
        }
    }
}

void FontFT::takeMetricsFromFirst() {
    if (files.size() != 1)
        return;
    const FontFTInternal& file = *files.front();
    int h = 0;
    if (file.face && file.face->size)
        h = (int)(file.face->size->metrics.height / 64);
    const int baseline = (int)(file.scale * (float)h);
    const int line = (int)(file.scale * (float)baseline);
    Init(file.path.c_str(), file.pixelSize, baseline, line);
    sdf = file.sdf;
}

void FontFT::AddFont(const char* path, int pixelSize, int yOffset, bool distanceField) {
    files.push_back(std::make_unique<FontFTInternal>(path, pixelSize, yOffset, distanceField));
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
        if (!file->hasKerning || !file->HasCodePoint(first))
            continue;
        const FT_UInt right = FT_Get_Char_Index(file->face, (FT_ULong)second);
        if (right == 0)
            return 0;
        FT_Vector kern{};
        if (FT_Get_Kerning(file->face, FT_Get_Char_Index(file->face, (FT_ULong)first), right, FT_KERNING_DEFAULT,
                           &kern) != 0 ||
            kern.x == 0)
            return 0;
        return (int)((float)kern.x / 64.0f * file->scale);
    }
    return 0;
}

} // namespace Brask
