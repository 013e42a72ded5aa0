#pragma once
// An outline font: a list of font files opened with FreeType and searched
// from the front; a glyph is rendered the first time it is asked for and
// packed into the owning resource's multi-page atlas.
#include "BraskFontSimple.h"

#include <memory>
#include <vector>

struct FT_FaceRec_;

namespace Brask {

class MultiAtlas;

class FontFT : public FontSimple {
public:
    class FontFTInternal {
    public:
        FontFTInternal(const char* path, int pixelSize, int yOffset, bool sdf);
        ~FontFTInternal();
        FontFTInternal(const FontFTInternal&) = delete;
        FontFTInternal& operator=(const FontFTInternal&) = delete;

        // Opens the face from the whole file read into memory; -1 when the
        // file is empty or unreadable, else FreeType's error (0 on success).
        int CreateFTFaceFromFile(const char* path);
        bool LoadGlyph(MultiAtlas* atlas, int codePoint, Glyph& glyph);
        bool HasCodePoint(int codePoint) const;

        // Resamples an RGBA image with one Lanczos kernel of the summed offsets.
        static void LanczosResample(const unsigned char* src, int srcWidth, int srcHeight, unsigned char* dst,
                                    int dstWidth, int dstHeight, int a);
        // Coverage (0..1) in, distance map out: 0.5 on the outline, rising
        // inside, clamped at 5 pixels either way.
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
        std::vector<unsigned char> fileData; // lives as long as the face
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
