#pragma once
// An outline font: a list of font files opened with FreeType and searched
// from the front; a glyph is rendered the first time it is asked for and
// packed into the owning resource's multi-page atlas.
#include "BraskFontSimple.h"

#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_Bitmap_;
struct FT_GlyphSlotRec_;

namespace Brask {

class MultiAtlas;

class FontFT : public FontSimple {
public:
    class FontFTInternal {
    public:
        // A file opened later (openNow false) reads and parses nothing until
        // a glyph or a code point is first asked of it.
        FontFTInternal(const char* path, int pixelSize, int yOffset, bool sdf, bool openNow = true);
        ~FontFTInternal();
        FontFTInternal(const FontFTInternal&) = delete;
        FontFTInternal& operator=(const FontFTInternal&) = delete;

        // Opens the face from the whole file read into memory; -1 when the
        // file is empty or unreadable, else FreeType's error (0 on success).
        int CreateFTFaceFromFile(const char* path);
        bool LoadGlyph(MultiAtlas* atlas, int codePoint, Glyph& glyph);
        bool HasCodePoint(int codePoint);
        // Opens the face on first use; whether it is usable.
        bool Open();
        bool IsOpened() const { return opened; }

        // The coverage of a rendered bitmap, one byte a pixel in packed rows
        // of `width`, read through its pitch (negative for bottom-up rows)
        // whatever its pixel mode: mono, grey of 2, 4 or 8 bits, LCD
        // (horizontal or vertical thirds, averaged) or the alpha of colour.
        // False for a mode we do not convert or a pitch too short for the
        // width; a bitmap without pixels is empty coverage of size 0.
        static bool CoverageOf(const FT_Bitmap_& bitmap, std::vector<unsigned char>& coverage, int& width,
                               int& height);
        // The rows of a colour (BGRA) bitmap packed top-down, four bytes a
        // pixel; false when it is not one or its pitch is too short.
        static bool PackedColour(const FT_Bitmap_& bitmap, std::vector<unsigned char>& pixels);
        // The side a glyph image of this file may have; larger glyphs are
        // refused before they are rendered, bounding the work one glyph costs.
        int GlyphSideLimit() const;
        // Resamples an RGBA image with one Lanczos kernel of the summed offsets.
        static void LanczosResample(const unsigned char* src, int srcWidth, int srcHeight, unsigned char* dst,
                                    int dstWidth, int dstHeight, int a);
        // Coverage (0..1) in, distance map out: (d + 5) / 10 for the signed
        // distance d to the outline in pixels (negative inside), clamped at
        // 5 pixels either way.
        static void make_distance_mapd(float* data, unsigned width, unsigned height);

        String path;
        FT_FaceRec_* face = nullptr;
        int pixelSize;
        int32_t loadFlags = 0;
        int32_t renderMode = 0;
        float scale = 1.0f;
        int yOffset;
        bool sdf;
        bool hasKerning = false;

    private:
        // Whether the loaded glyph's image stays within GlyphSideLimit.
        bool FitsSideLimit(const FT_GlyphSlotRec_& slot) const;
        bool RenderedPixels(const FT_GlyphSlotRec_& slot, std::vector<unsigned char>& pixels, int& width,
                            int& height, int& xOffset, int& yOffset, int& xAdvance, int& yAdvance);
        void DistanceField(const std::vector<unsigned char>& coverage, std::vector<unsigned char>& pixels, int& width,
                           int& height, int& xOffset, int& yOffset) const;

        std::vector<unsigned char> fileData; // lives as long as the face
        bool opened = false;
    };

    explicit FontFT(MultiAtlas* atlas) : atlas(atlas) {}

    void AddFont(const char* path, int pixelSize, int yOffset, bool sdf);
    void AddPriorityFont(const char* path, int pixelSize, int yOffset, bool sdf);
    bool LoadGlyph(int codePoint, Glyph& glyph) override;
    int GetKerning(int first, int second) const override;
    const std::vector<std::unique_ptr<FontFTInternal>>& GetFiles() const { return files; }

private:
    void takeMetricsFromFirst();

    MultiAtlas* atlas;
    std::vector<std::unique_ptr<FontFTInternal>> files;
};

} // namespace Brask
