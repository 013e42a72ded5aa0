// Decoding a 2048 x 2048 PNG and JPEG through the image loader (platform
// file reads, device memory blocks) beside bare libpng and libjpeg reading
// the same files with stdio; converting 4 megapixels of RGBA to R5G6B5
// beside copying the same bytes. "vs_bare" and "vs_memcpy" are the ratios.
#include "BraskImageData.h"
#include "BraskImageLoader.h"
#include "BraskImageOperations.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// The side, in pixels, of both files and of the blit. Compare takes it for the pixel rate as well,
// so the work handed to Compare has to cover one image of this size: 2048 * 2048 = 4,194,304
// pixels, about 4.19 megapixels an iteration.
constexpr int kSide = 2048;

// Pixels with smooth areas and noise, so both codecs work as on real art.
std::vector<uint8_t> ArtLikePixels(int channels) {
    std::vector<uint8_t> out(size_t(kSide) * kSide * size_t(channels));
    uint32_t noise = 12345;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < channels; ++c) {
                // The seed is fixed and the unsigned arithmetic wraps, so the same pixels come out
                // on each run and the timings compare between runs.
                noise = noise * 1664525u + 1013904223u;
                // The shift by 29 keeps the top three bits, a noise of 0 to 7 over the gradient.
                // The sum is cut to a byte, so the gradient wraps: x = 2047, y = 2047, c = 3 gives
                // 255 + 511 + 120 = 886, stored as 118 before noise.
                out[(size_t(y) * kSide + size_t(x)) * size_t(channels) + size_t(c)] =
                    uint8_t((x / 8 + y / 4 + c * 40) + (noise >> 29));
            }
    return out;
}

// Needs kSide * kSide * 4 bytes in rgba, since the rows are found by offset and the vector's size
// is not looked at.
void WritePng(const std::string& path, const std::vector<uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // libpng wants the header out before the first row, and png_write_end after the last one to
    // finish the file.
    png_write_info(png, info);
    for (int y = 0; y < kSide; ++y)
        png_write_row(png, rgba.data() + size_t(y) * kSide * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void WriteJpeg(const std::string& path, const std::vector<uint8_t>& rgb) {
    FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = kSide;
    cinfo.image_height = kSide;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are chosen from in_color_space, so that has to be set by now. The quality comes
    // afterwards because this call would reset it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is a pointer to writable samples, hence the cast; the compressor just reads the
        // row.
        JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + size_t(cinfo.next_scanline) * kSide * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// The two files on a temporary "rom://" drive, for the whole program.
struct Environment {
    std::filesystem::path root;
    Environment() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/brask-image-bench-XXXXXX";
        root = mkdtemp(pattern);
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", root.c_str());
        WritePng((root / "art.png").string(), ArtLikePixels(4));
        WriteJpeg((root / "art.jpg").string(), ArtLikePixels(3));
    }
    ~Environment() {
        s3eFileTerminate();
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string host(const char* name) const { return (root / name).string(); }
};

Environment& Env() {
    // Built at the first call and kept until the program ends, so the files are encoded once
    // although the library may call a benchmark function several times. The blit benchmark does
    // not call this and needs no files.
    static Environment environment;
    return environment;
}

void LoadThroughLoader(const char* path) {
    Brask::ImageLoader loader;
    if (loader.Init(path, -1, false) && loader.Load()) {
        benchmark::DoNotOptimize(loader.pixels->data);
        // Released on each pass, so repeated loads do not pile up memory; the data pointer is read
        // before this.
        bgfx::release(loader.pixels);
    }
}

void BarePng(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    png_read_update_info(png, info);
    // Asked for after png_read_update_info, so it is the row size of the output: 2048 * 4 = 8192
    // bytes for these files.
    size_t rowBytes = png_get_rowbytes(png, info);
    uint32_t height = png_get_image_height(png, info);
    std::vector<uint8_t> pixels(rowBytes * height);
    std::vector<png_bytep> rows(height);
    // png_read_image takes one pointer per row; here they all lead into a single block.
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = pixels.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.data());
}

// Bare libjpeg, expanding to RGBA as the loader does.
void BareJpeg(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    // The output size is set by jpeg_start_decompress, so the buffers can't be sized earlier. One
    // RGB row is 2048 * 3 = 6144 bytes.
    std::vector<uint8_t> row(size_t(cinfo.output_width) * 3), pixels(size_t(cinfo.output_width) * cinfo.output_height * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Worked out before the read, which moves output_scanline on: taken later, it would point
        // one row too low, and past the buffer at the last row.
        uint8_t* out = pixels.data() + size_t(cinfo.output_scanline) * cinfo.output_width * 4;
        JSAMPROW line = row.data();
        jpeg_read_scanlines(&cinfo, &line, 1);
        for (size_t x = 0; x < cinfo.output_width; ++x) {
            std::memcpy(out + x * 4, row.data() + x * 3, 3);
            out[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.data());
}

// CPU seconds of this thread: ratios stay meaningful on a busy machine.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The divisor is runs, so it has to be at least 1.
double MeanSeconds(const std::function<void()>& work, int runs) {
    double start = ThreadSeconds();
    for (int i = 0; i < runs; ++i)
        work();
    return (ThreadSeconds() - start) / runs;
}

// Runs `ours` in the benchmark loop and reports its time over `bare`'s.
void Compare(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare,
             const char* counter, int bareRuns) {
    // Measured before the loop starts, so the library's own time leaves it out.
    double bareSeconds = MeanSeconds(bare, bareRuns);
    double start = ThreadSeconds();
    int64_t iterations = 0;
    for (auto _ : state) {
        ours();
        ++iterations;
    }
    double oursSeconds = (ThreadSeconds() - start) / double(iterations);
    // Above 1 the engine is the slower one: 30 ms against 20 ms gives 1.5. A baseline too short
    // for the clock gives 0 instead of a division by zero.
    state.counters[counter] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0;
    // The value is the total for the run, which kIsRate has the library divide by the measured
    // time.
    state.counters["megapixels_per_s"] =
        benchmark::Counter(double(kSide) * kSide * double(iterations) / 1e6, benchmark::Counter::kIsRate);
}

void BM_LoaderPng(benchmark::State& state) {
    Environment& env = Env();
    Compare(state, [] { LoadThroughLoader("rom://art.png"); }, [&] { BarePng(env.host("art.png")); }, "vs_bare", 3);
}

void BM_LoaderJpeg(benchmark::State& state) {
    Environment& env = Env();
    Compare(state, [] { LoadThroughLoader("rom://art.jpg"); }, [&] { BareJpeg(env.host("art.jpg")); }, "vs_bare", 3);
}

void BM_BlitRgbaTo565(benchmark::State& state) {
    // At two bytes a pixel r565 takes half the size of rgba; the copy baseline moves the full 16
    // MiB of the source.
    std::vector<uint8_t> rgba = ArtLikePixels(4), r565(size_t(kSide) * kSide * 2), copy(rgba.size());
    Brask::ImageData src(kSide, kSide, kSide * 4, Brask::TF_R8G8B8A8, rgba.data());
    Brask::ImageData dst(kSide, kSide, kSide * 2, Brask::TF_R5G6B5, r565.data());
    Compare(
        state, [&] { Brask::ImageOperations::Blit(src, dst); benchmark::DoNotOptimize(r565.data()); },
        [&] { std::memcpy(copy.data(), rgba.data(), rgba.size()); benchmark::DoNotOptimize(copy.data()); }, "vs_memcpy",
        20);
}

} // namespace

BENCHMARK(BM_LoaderPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlitRgbaTo565)->Unit(benchmark::kMillisecond);
