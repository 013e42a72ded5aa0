// Writing a build tool's RGBA picture as a baseline JPEG (alpha dropped,
// folders made as needed).
#pragma once

#include "ToolImage.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace ToolImage {

// Feeds the picture to libjpeg one row at a time, top row first. The quality is passed on
// unchanged, on libjpeg's scale of 0 to 100.
inline bool writeJpeg(const std::filesystem::path& path, const Image& image, int quality) {
    std::filesystem::create_directories(path.parent_path());
    FILE* file = fopen(path.string().c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and they reset the quality, so this
    // call has to stay between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(image.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        // Copies the first three bytes of each pixel and skips alpha: pixel 2 of a row moves from
        // bytes 8..10 to bytes 6..8.
        for (int x = 0; x < image.width; ++x)
            for (int k = 0; k < 3; ++k)
                row[size_t(x) * 3 + k] = image.rgba[(size_t(y) * image.width + x) * 4 + k];
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return fclose(file) == 0;
}

} // namespace ToolImage
