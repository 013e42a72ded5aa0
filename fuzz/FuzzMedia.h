#pragma once
// Shared pieces of the font and picture harnesses: the rendering device
// without a window, input files on the temporary drives, small pictures
// written with libpng, and a text laid out with a font.
#include "FuzzSupport.h"

#include "BraskTextSimple.h"

#include <bgfx/bgfx.h>
#include <png.h>

namespace fuzz {

// The start of every font and picture harness: quiet, with its drives,
// seeds written when asked, and the Noop device for the textures of font
// pages and pictures.
inline void StartMediaHarness(SeedMaker makeSeeds) {
    StartHarness(makeSeeds);
    Check(bgfx::init(bgfx::Init{}), "the rendering device does not start");
}

// An 8-bit RGBA PNG of a gradient, as bytes (empty when libpng fails).
inline std::string GradientPng(int width, int height, bool interlaced = false) {
    // Made before libpng's return point: an error jumps over no destructor.
    std::string out;
    std::vector<unsigned char> pixels((size_t)width * height * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (unsigned char)(i * 7 + i / 4 * 13);
    std::vector<png_bytep> rows((size_t)height);
    for (int y = 0; y < height; ++y)
        rows[(size_t)y] = pixels.data() + (size_t)y * width * 4;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(
        png, &out, [](png_structp p, png_bytep data, size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data()); // every interlace pass
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A text with kerning pairs, wide characters and a line break, laid out
// across two widths; every laid-out line count is at least one.
inline void LayOutText(Brask::FontSimple* font) {
    Brask::Ptr<Brask::TextSimple> box = new Brask::TextSimple();
    box->SetFont(Brask::Ptr<Brask::FontSimple>(font));
    box->SetMultiline(1);
    for (float width : {400.0f, 30.0f}) {
        box->SetSize(width, 200);
        box->SetText(Brask::String("AVATAR To WAVE, fly! 0123 \xC3\xA9\xE2\x82\xAC\nyes"), Brask::TEXT_MODE_PLAIN);
        Check(box->GetLinesCount() >= 1, "a laid-out text has no line");
    }
}

} // namespace fuzz
