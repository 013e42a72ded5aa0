#pragma once
// What the context shares with its drawing back end: the fonts' glyphs,
// the shader source and the images' alpha kind.
#include "nanovg_backend.h"

#include <cstdint>
#include <string>
#include <vector>

// One glyph of a text run: its font (identified by its data, so that a
// replaced font never reuses another's cached glyphs), index and pen x.
struct NVGplacedGlyph {
    int font = -1;
    const void* fontData = nullptr;
    int glyph = 0;
    float x = 0;
};

// A glyph's coverage bitmap, one byte a pixel, placed relative to the pen
// position on the baseline.
struct NVGglyphImage {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> pixels;
};

// The glyphs of a recorded text call laid out under its alignment, and
// the baseline's y; false when its font is unknown.
bool nvgPlaceGlyphs(NVGcontext* ctx, const NVGrecordedCall& call, std::vector<NVGplacedGlyph>* glyphs,
                    float* baseline);
// Renders a glyph of a font at a pixel size; false for an unknown font.
bool nvgRenderGlyph(NVGcontext* ctx, int font, int glyph, float size, NVGglyphImage* out);
// The vector shader's source through the installed hook; false without.
bool nvgShaderSource(std::string* source);
// Whether an image made by this context has premultiplied alpha (unknown
// images count as straight).
bool nvgImagePremultiplied(NVGcontext* ctx, int image);
