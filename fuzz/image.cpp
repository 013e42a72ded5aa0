// PNG and JPEG pictures: the first byte chooses JPEG (bit 0) or PNG, the
// rows decoded per Load (bits 1-2: all, 1, 3, 16) and whether a texture is
// made from the file (bit 3); the rest is the picture file. Every block
// holds whole rows of the reported pitch, and no more rows than the image
// has in all its passes.
#include "FuzzMedia.h"

#include "BraskImageLoader.h"
#include "BraskTexture.h"

#include <jpeglib.h>

namespace {

// A small JPEG of a gradient: colour or grey, baseline or progressive.
std::string GradientJpeg(int width, int height, int components, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = (JDIMENSION)width;
    cinfo.image_height = (JDIMENSION)height;
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 80, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row((size_t)width * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = (unsigned char)(i * 5 + cinfo.next_scanline * 11);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), length);
    free(buffer);
    return out;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    // Options: PNG or JPEG, then row steps and texture.
    fuzz::WriteSeed(folder, "plain.png", '\x00' + fuzz::GradientPng(24, 20));
    fuzz::WriteSeed(folder, "interlaced.png", '\x06' + fuzz::GradientPng(24, 20, true));
    fuzz::WriteSeed(folder, "texture.png", '\x08' + fuzz::GradientPng(8, 8));
    fuzz::WriteSeed(folder, "colour.jpg", '\x01' + GradientJpeg(24, 20, 3, false));
    fuzz::WriteSeed(folder, "grey.jpg", '\x03' + GradientJpeg(24, 20, 1, false));
    fuzz::WriteSeed(folder, "progressive.jpg", '\x0D' + GradientJpeg(24, 20, 3, true));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartMediaHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20))
        return 0;
    static const int kSteps[4] = {-1, 1, 3, 16};
    const bool jpeg = data[0] & 1, texture = data[0] & 8;
    const int step = kSteps[(data[0] >> 1) & 3];
    const std::string relative = jpeg ? "rom/fuzz.jpg" : "rom/fuzz.png";
    const std::string path = jpeg ? "rom://fuzz.jpg" : "rom://fuzz.png";
    fuzz::WriteDriveFile(relative, data + 1, size - 1);
    {
        Brask::ImageLoader loader;
        if (loader.Init(path.c_str(), step, false)) {
            fuzz::Check(loader.width > 0 && loader.height > 0 && loader.pitch >= loader.width * 3,
                        "an opened image of no size");
            fuzz::Check((uint64_t)loader.width * (uint64_t)loader.height <= Brask::ImageLoader::kMaxPixels,
                        "an image above the pixel limit was opened");
            const long long allRows = (long long)loader.height * std::max(1, loader.passes);
            long long rows = 0;
            while (loader.Load()) {
                fuzz::Check(loader.pixels && loader.pixels->size % (uint32_t)loader.pitch == 0,
                            "a block of partial rows");
                const long long got = loader.pixels->size / (uint32_t)loader.pitch;
                fuzz::Check(step < 0 || got <= step, "more rows than one step asks");
                rows += got;
                fuzz::Check(rows <= allRows, "more rows than the image has");
                bgfx::release(loader.pixels);
                loader.pixels = nullptr;
            }
        }
    }
    if (texture)
        Brask::Texture::CreateImmutableTextureFromFile(path.c_str(), true);
    return 0;
}
