/*
 * Turns a block of RGBA pixels into PNG or JPEG bytes in memory and only then hands them to the
 * file layer, so an encoder that fails halfway leaves no partial file. Both save methods check the
 * arguments first, set up every buffer the encoder needs, run it and store the result. The
 * encoders leave by longjmp on an error, which skips C++ destructors; the vectors therefore belong
 * to the callers and reach the encoders by pointer or reference.
 */
#include "QORSharing.h"

#include "BraskFile.h"
#include "s3eDebug.h"

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace QOR {

namespace {

constexpr int kJpegQuality = 75;
// The compressor's output goes out in blocks of this size.
constexpr size_t kJpegBlock = 40960;

// The order of the tests matters: width and height are known to be positive before they are cast
// to size_t and before height divides. With a 32-bit size_t, 32768 x 32768 is refused, because
// SIZE_MAX / 4 / 32768 is 32767, while 32767 x 32768 still passes.
bool Acceptable(const char* path, const unsigned char* pixels, int width, int height, const char* kind) {
    // Any size is written, but the rows are addressed by width x height x 4
    // bytes: where that overflows the size type the rows would wrap into
    // memory outside the pixels.
    if (path && *path && pixels && width > 0 && height > 0 &&
        size_t(width) <= SIZE_MAX / 4 / size_t(height))
        return true;
    // A null path is replaced by a text, as printing a null through %s is undefined.
    IwTraceChannel("SHARING", "%s: refused %dx%d image for '%s'", kind, width, height, path ? path : "(null)");
    return false;
}

// Gives the start of the source row for an output row counted from the top. With width 10, height
// 4 and flip, output row 0 reads stored row 3, at byte 3 * 10 * 4 = 120. The multiplication is
// done in size_t, within the limit Acceptable has checked.
const unsigned char* SourceRow(const unsigned char* pixels, int width, int height, int row, bool flip) {
    return pixels + size_t(flip ? height - 1 - row : row) * size_t(width) * 4;
}

bool Store(const char* path, const std::vector<unsigned char>& bytes, const char* kind) {
    // The file writer takes an int count: a larger file would be cut short
    // and still reported as written.
    if (bytes.size() > size_t(INT_MAX)) {
        IwTraceChannel("SHARING", "%s: %zu bytes are too many for '%s'", kind, bytes.size(), path);
        return false;
    }
    if (Brask::File::saveAtomically(path, bytes.data(), int(bytes.size())))
        return true;
    IwTraceChannel("SHARING", "%s: cannot write '%s'", kind, path);
    return false;
}

// ---- PNG ----

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    // The pointer given to png_set_write_fn in EncodePng comes back here; it must be that vector.
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing to flush in memory, but the function has to exist: given a null one, libpng would use
// its own, which treats the io pointer as a FILE.
void PngFlush(png_structp) {}

// libpng does not allow its error handler to return, so this jumps to the setjmp in EncodePng,
// which frees the structs and reports false.
void PngError(png_structp png, png_const_charp message) {
    IwTraceChannel("SHARING", "png: %s", message);
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, so warnings are dropped and encoding goes on.
void PngWarning(png_structp, png_const_charp) {}

// Plain data only between setjmp and the end: libpng leaves by longjmp.
bool EncodePng(std::vector<unsigned char>& out, png_bytep* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns 0 when first called and 1 after PngError jumps here. It has to come before
    // the first call that writes, or an error would have no valid place to land.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    // Eight bits in four channels match the 4 bytes per pixel by which SourceRow steps.
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---- JPEG ----

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and JpegErrorExit
    // casts it to the whole struct to reach the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    IwTraceChannel("SHARING", "jpeg: %s", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// The compressor's destination: one block, emptied into `out` when full.
struct JpegBlockDestination {
    // First member for the same reason, as the three callbacks cast info->dest back to this
    // struct.
    jpeg_destination_mgr manager;
    unsigned char block[kJpegBlock];
    std::vector<unsigned char>* out;
};

// Called by jpeg_start_compress, and again by JpegEmpty to start the block afresh.
void JpegInit(j_compress_ptr info) {
    auto* dest = reinterpret_cast<JpegBlockDestination*>(info->dest);
    dest->manager.next_output_byte = dest->block;
    dest->manager.free_in_buffer = kJpegBlock;
}

boolean JpegEmpty(j_compress_ptr info) {
    auto* dest = reinterpret_cast<JpegBlockDestination*>(info->dest);
    // libjpeg calls this only when the whole block is full.
    dest->out->insert(dest->out->end(), dest->block, dest->block + kJpegBlock);
    JpegInit(info);
    // TRUE says the output was taken; FALSE would suspend the compressor, and the row loop in
    // EncodeJpeg does not retry a line.
    return TRUE;
}

// Called by jpeg_finish_compress to append the partly filled last block: with 40000 bytes still
// free, 40960 - 40000 = 960 are copied.
void JpegTerm(j_compress_ptr info) {
    auto* dest = reinterpret_cast<JpegBlockDestination*>(info->dest);
    dest->out->insert(dest->out->end(), dest->block, dest->block + (kJpegBlock - dest->manager.free_in_buffer));
}

bool EncodeJpeg(JpegBlockDestination& dest, unsigned char* line, const unsigned char* pixels, int width, int height,
                bool flip) {
    jpeg_compress_struct info;
    JpegError error;
    // Set before jpeg_create_compress, which can already report errors and keeps this pointer
    // while clearing the rest of the struct. For that reason the destination is attached only
    // after it.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegErrorExit;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    dest.manager.init_destination = JpegInit;
    dest.manager.empty_output_buffer = JpegEmpty;
    dest.manager.term_destination = JpegTerm;
    info.dest = &dest.manager;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space, so that has to be set already; the quality follows
    // because this call would reset it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    for (int row = 0; row < height; ++row) {
        const unsigned char* source = SourceRow(pixels, width, height, row, flip);
        // Alpha is dropped, never applied: the colours stay as stored.
        for (int x = 0; x < width; ++x)
            std::memcpy(line + size_t(x) * 3, source + size_t(x) * 4, 3);
        JSAMPROW rows[1] = {line};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool Sharing::SavePNG(const char* path, const unsigned char* pixels, int width, int height, bool flip) {
    if (!Acceptable(path, pixels, width, height, "png"))
        return false;
    // Rows point into the caller's pixels; nothing is copied.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
        rows[size_t(row)] = const_cast<png_bytep>(SourceRow(pixels, width, height, row, flip));
    std::vector<unsigned char> out;
    if (!EncodePng(out, rows.data(), width, height))
        return false;
    return Store(path, out, "png");
}

bool Sharing::SaveJPEG(const char* path, const unsigned char* pixels, int width, int height, bool flip) {
    if (!Acceptable(path, pixels, width, height, "jpeg"))
        return false;
    std::vector<unsigned char> out;
    std::vector<unsigned char> line(size_t(width) * 3);
    // On the heap, as the struct holds the whole 40960-byte block.
    auto dest = std::make_unique<JpegBlockDestination>();
    dest->out = &out;
    if (!EncodeJpeg(*dest, line.data(), pixels, width, height, flip))
        return false;
    return Store(path, out, "jpeg");
}

} // namespace QOR
