// An RGBA picture drawn by the build tools, and its writing as a PNG file
// (folders made as needed).
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace ToolImage {

// Pixels lie row by row without padding, four bytes each, and start as transparent black. In a
// picture 10 wide, pixel (3, 2) begins at byte (2 * 10 + 3) * 4 = 92.
struct Image {
    int width, height;
    std::vector<unsigned char> rgba;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    // Points outside the picture are ignored, so a shape may run over the edge. The colour
    // replaces the old one without blending, while alpha can only rise.
    void set(int x, int y, float r, float g, float b, float a) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        unsigned char* p = &rgba[(size_t(y) * width + x) * 4];
        // Rounds to the nearest step and clamps: 0.5 gives 128, 1.0 gives 255, and -0.2 gives 0.
        auto byte = [](float v) { return (unsigned char)std::clamp(int(v * 255.0f + 0.5f), 0, 255); };
        p[0] = byte(r);
        p[1] = byte(g);
        p[2] = byte(b);
        p[3] = std::max(p[3], byte(a));
    }
};

inline bool writePng(const std::filesystem::path& path, const Image& image) {
    std::filesystem::create_directories(path.parent_path());
    FILE* file = fopen(path.string().c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in a later libpng call jumps back to this setjmp with a nonzero value, so those
    // failures share this one cleanup path.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(&image.rgba[size_t(y) * image.width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing writes out what is still buffered, so its result counts as part of the write.
    return fclose(file) == 0;
}

} // namespace ToolImage
