/*
 * Decodes PNG and JPEG images, from a file or from bytes in memory, into bgfx memory blocks.
 * Opening picks the decoder by the path's ending and reads the header; after that, successive Load
 * calls put the next rows into a new block in pixels until one returns false. Both libraries pull
 * their input through ReadSource and report errors by a long jump, so a method calling into them
 * where they may fail first sets its own return point. Deinit forgets the last block without
 * releasing it, so whoever calls Load has to take the blocks over.
 */
#include "BraskImageLoader.h"

#include "s3eFile.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace Brask {
namespace {

// Both decoders read the file in blocks of this size: far fewer calls into
// the file module than libpng's chunk-sized reads.
constexpr int kReadBlock = 65536;

// A progressive JPEG of a real picture has about ten scans; a file with
// more than this many is refused, bounding the decoding work of a small
// file (every scan goes over the whole image).
constexpr int kMaxJpegScans = 500;

// The product is taken in 64 bits, where two 32-bit sides cannot overflow; in 32 bits, 65536 x
// 65536 would come out as 0. Exactly kMaxPixels is still accepted.
bool TooManyPixels(uint64_t width, uint64_t height) { return width * height > ImageLoader::kMaxPixels; }

// ---- libpng over the platform's file module ----

struct PngSource {
    ImageLoader* loader;
    // The unread bytes are data[position] up to data[length - 1]. Equal values mean an empty
    // buffer, which is also the zeroed starting state.
    uint32 position;
    uint32 length;
    unsigned char data[kReadBlock];
};

// Exactly `length` bytes, or libpng's "Read Error".
void PngRead(png_structp png, png_bytep out, size_t length) {
    PngSource* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // A request may span two blocks: with 40 bytes left and 100 asked for, 40 are copied, the
    // buffer is refilled and 60 more follow.
    while (length > 0) {
        if (source->position == source->length) {
            source->position = 0;
            source->length = source->loader->ReadSource(source->data, kReadBlock);
            if (source->length == 0)
                png_error(png, "Read Error");
        }
        size_t take = std::min<size_t>(length, source->length - source->position);
        std::memcpy(out, source->data + source->position, take);
        source->position += uint32(take);
        out += take;
        length -= take;
    }
}

// Errors return to the call site's return point without printing.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Given to libpng in place of a null pointer, which would select its default handler and print the
// warnings.
void PngWarning(png_structp, png_const_charp) {}

// ---- libjpeg over the platform's file module ----

struct JpegError {
    // Must stay the first member: libjpeg knows just this part, and the callbacks cast its address
    // back to the whole JpegError. The same holds for pub in JpegSource.
    jpeg_error_mgr pub;
    jmp_buf jump;
    // Carries the reason across the jump, so that JPEGInit can tell this refusal from other
    // errors.
    bool tooManyScans = false;
};

void JpegErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void JpegOutputMessage(j_common_ptr) {}

struct JpegSource {
    jpeg_source_mgr pub;
    ImageLoader* loader;
    JOCTET buffer[kReadBlock];
};

struct JpegDecoder {
    jpeg_decompress_struct cinfo;
    JpegSource source;
    jpeg_progress_mgr progress;
};

// Called by libjpeg as it goes: stops a file with too many scans.
void JpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor ||
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans)
        return;
    // Set before error_exit, which jumps away and does not come back.
    reinterpret_cast<JpegError*>(cinfo->err)->tooManyScans = true;
    cinfo->err->msg_code = JERR_BAD_SCAN_SCRIPT;
    cinfo->err->error_exit(cinfo);
}

// Nothing to prepare: the zeroed JpegDecoder starts with no bytes buffered, so libjpeg's first
// read calls JpegFill.
void JpegInitSource(j_decompress_ptr) {}
void JpegTermSource(j_decompress_ptr) {}

// A file that ends before the image does is an error, not a grey tail.
boolean JpegFill(j_decompress_ptr cinfo) {
    JpegSource* source = reinterpret_cast<JpegSource*>(cinfo->src);
    uint32 got = source->loader->ReadSource(source->buffer, kReadBlock);
    if (got == 0)
        ERREXIT(cinfo, JERR_INPUT_EOF);
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = got;
    return TRUE;
}

// Skips may run past the buffer. With 30000 bytes buffered and full refills, a skip of 100000
// leaves 70000, then 4464 after one whole block, and ends inside the next. A count of zero or less
// does nothing.
void JpegSkip(j_decompress_ptr cinfo, long count) {
    jpeg_source_mgr* source = cinfo->src;
    while (count > 0) {
        if (count <= long(source->bytes_in_buffer)) {
            source->next_input_byte += count;
            source->bytes_in_buffer -= size_t(count);
            return;
        }
        count -= long(source->bytes_in_buffer);
        source->fill_input_buffer(cinfo);
    }
}

// Case matters, and no dot is required before the ending. The length test comes first, so a short
// path is not read before its start and a null path of length 0 is not read at all.
bool EndsWith(const char* path, size_t length, const char* ending) {
    size_t n = std::strlen(ending);
    return length >= n && std::memcmp(path + length - n, ending, n) == 0;
}

} // namespace

ImageLoader::ImageLoader() = default;

ImageLoader::~ImageLoader() { Deinit(); }

bool ImageLoader::Init(const char* path, int rowsPerStepIn, bool readPalette) {
    return Open(path, rowsPerStepIn, readPalette, nullptr);
}

// The path just selects the decoder here and is not opened. The bytes are moved into the loader,
// which reads from them during later Load calls too.
bool ImageLoader::InitFromBytes(const char* path, std::vector<unsigned char> fileBytes, int rowsPerStepIn,
                                bool readPalette) {
    return Open(path, rowsPerStepIn, readPalette, &fileBytes);
}

uint32_t ImageLoader::ReadSource(void* out, uint32_t size) {
    if (file)
        return s3eFileRead(out, 1, size, file);
    const size_t take = std::min<size_t>(size, bytes.size() - bytesRead);
    if (take > 0)
        std::memcpy(out, bytes.data() + bytesRead, take);
    bytesRead += take;
    return uint32_t(take);
}

bool ImageLoader::Open(const char* path, int rowsPerStepIn, bool readPalette, std::vector<unsigned char>* fileBytes) {
    if (file || !bytes.empty())
        Deinit();
    // Assigned after the Deinit above, which would set it back to 0.
    rowsPerStep = rowsPerStepIn;
    size_t length = path ? std::strlen(path) : 0;
    if (EndsWith(path, length, "png"))
        type = TYPE_PNG;
    else if (EndsWith(path, length, "jpg") || EndsWith(path, length, "jpeg"))
        type = TYPE_JPEG;
    else
        return true; // not an image this loader knows: size 0, refused by its caller
    if (fileBytes) {
        bytes = std::move(*fileBytes);
        bytesRead = 0;
    } else {
        file = s3eFileOpen(path, "rb");
        if (!file) {
            message = "Could not load file.";
            return false;
        }
    }
    if (type == TYPE_JPEG)
        return JPEGInit();
    if (!PNGInit())
        return false;
    if (readPalette)
        PNGGetPalette();
    return true;
}

// False stands for the end of the image as well as for a failure, and also for a type that was not
// recognised.
bool ImageLoader::Load() {
    switch (type) {
    case TYPE_PNG: return PNGLoad();
    case TYPE_JPEG: return JPEGLoad();
    default: return false;
    }
}

void ImageLoader::Deinit() {
    // Must run while type is still set, since the untyped decoder and info pointers hold different
    // structures for the two formats. TYPE_NONE takes the PNG branch, which does nothing when its
    // pointers are null.
    if (type == TYPE_JPEG)
        JPEGDeinit();
    else
        PNGDeinit();
    if (file)
        s3eFileClose(file);
    bytes.clear();
    bytes.shrink_to_fit();
    bytesRead = 0;
    type = TYPE_NONE;
    rowBuffer = nullptr;
    std::memset(signature, 0, sizeof signature);
    passes = row = pass = 0;
    file = nullptr;
    message = nullptr;
    width = height = pitch = 0;
    std::memset(palette, 0, sizeof palette);
    colorType = bitDepth = 0;
    rowsPerStep = 0;
    pixels = nullptr;
    rgbaOutput = false;
    jpegRowBytes = 0;
    finished = false;
    rowPointers.clear();
    rowPointers.shrink_to_fit();
}

// The rows of the next step: every row left for -1, else at most
// rowsPerStep. 0 hands out empty steps; a step below -1 is taken as 0 too,
// since its row count would make a block of negative size.
static int RowsThisStep(int rowsPerStep, int left) {
    if (rowsPerStep == -1)
        return left;
    // With 64 rows per step and 100 rows left, successive steps get 64 and then 36.
    return std::max(0, std::min(left, rowsPerStep));
}

const bgfx::Memory* ImageLoader::NewBlock(int rows) {
    // Computed in 64 bits because bgfx::alloc takes a 32-bit size: 20000 rows of 240000 bytes make
    // 4.8 billion, above UINT32_MAX, so the caller gets null and its load returns false.
    uint64_t size = uint64_t(rows) * uint64_t(pitch);
    pixels = size <= UINT32_MAX ? bgfx::alloc(uint32_t(size)) : nullptr;
    return pixels;
}

void ImageLoader::DropBlock() {
    bgfx::release(pixels);
    pixels = nullptr;
}

// ---- PNG ----

bool ImageLoader::PNGInit() {
    if (ReadSource(signature, 8) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        message = "file is not PNG";
        return false;
    }
    // The version of the headers built against: libpng refuses a read
    // structure asked for under another major or minor version.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) {
        message = "png_create_read_struct failed";
        return false;
    }
    // Stored at once, as are the later pieces, so that Deinit can free whatever exists if a
    // following step fails.
    decoder = png;
    info = png_create_info_struct(png);
    if (!info) {
        message = "png_create_info_struct info failed";
        return false;
    }
    endInfo = png_create_info_struct(png);
    if (!endInfo) {
        message = "png_create_info_struct end failed";
        return false;
    }
    png_infop pngInfo = static_cast<png_infop>(info);
    PngSource* source = new PngSource();
    source->loader = this;
    pngSource = source;
    // Errors from the libpng calls below land here. The point is valid just while this method
    // runs, which is why PNGLoad sets it anew.
    if (setjmp(png_jmpbuf(png))) {
        message = "error during init_io";
        return false;
    }
    png_set_read_fn(png, pngSource, PngRead);
    // The signature was already taken from the source above; without this, libpng would look for
    // it in the bytes that follow.
    png_set_sig_bytes(png, 8);
    png_read_info(png, pngInfo);
    if (TooManyPixels(png_get_image_width(png, pngInfo), png_get_image_height(png, pngInfo))) {
        message = kTooLarge;
        return false;
    }
    width = int(png_get_image_width(png, pngInfo));
    height = int(png_get_image_height(png, pngInfo));
    int readType = png_get_color_type(png, pngInfo);
    int readDepth = png_get_bit_depth(png, pngInfo);
    // The transformations from here on bring every accepted file to 8-bit RGB or RGBA: palettes
    // and grey become colour, transparency becomes an alpha channel, and 16-bit samples lose their
    // low byte.
    if (readType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (readType == PNG_COLOR_TYPE_GRAY && readDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, pngInfo, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (readDepth == 16)
        png_set_strip_16(png);
    if (readType == PNG_COLOR_TYPE_GRAY || readType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Interlace handling is part of the transformations libpng sets up in
    // png_read_update_info, so it is asked for first.
    passes = png_set_interlace_handling(png);
    // From here on the info structure describes the transformed rows, so the colour type, depth
    // and row size read below are those of the output.
    png_read_update_info(png, pngInfo);
    colorType = png_get_color_type(png, pngInfo);
    bitDepth = png_get_bit_depth(png, pngInfo);
    if (bitDepth != 8 || (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA)) {
        message = "Invalid format";
        return false;
    }
    pitch = int(png_get_rowbytes(png, pngInfo));
    return true;
}

void ImageLoader::PNGGetPalette() {
    png_structp png = static_cast<png_structp>(decoder);
    png_infop pngInfo = static_cast<png_infop>(info);
    if (!png || !pngInfo || png_get_color_type(png, pngInfo) != PNG_COLOR_TYPE_PALETTE)
        return;
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, pngInfo, &entries, &count))
        return;
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p transparent = nullptr;
    if (!png_get_tRNS(png, pngInfo, &alphas, &alphaCount, &transparent))
        alphaCount = 0;
    for (int j = 0; j < count && j < 256; ++j) {
        palette[j][0] = j < alphaCount ? alphas[j] : 255;
        palette[j][1] = entries[j].blue;
        palette[j][2] = entries[j].green;
        palette[j][3] = entries[j].red;
    }
}

bool ImageLoader::PNGLoad() {
    png_structp png = static_cast<png_structp>(decoder);
    if (finished || !png)
        return false;
    if (setjmp(png_jmpbuf(png))) {
        // Corrupt data: the rows of this step are dropped and decoding ends.
        DropBlock();
        finished = true;
        return false;
    }
    // A pass ends when row reaches the height. An image that is not interlaced has one pass, so
    // the first call after its last row closes the decode and returns false.
    if (row >= height) {
        ++pass;
        row = 0;
        if (pass >= passes) {
            finished = true;
            png_read_end(png, static_cast<png_infop>(endInfo));
            return false;
        }
    }
    if (rowsPerStep != -1) {
        int rows = RowsThisStep(rowsPerStep, height - row);
        if (!NewBlock(rows))
            return false;
        for (int i = 0; i < rows; ++i)
            png_read_row(png, pixels->data + size_t(i) * size_t(pitch), nullptr);
        row += rows;
        return true;
    }
    if (!NewBlock(height))
        return false;
    // A member, not a local: a libpng error jumps back over this frame.
    rowPointers.resize(size_t(height));
    for (int i = 0; i < height; ++i)
        rowPointers[size_t(i)] = pixels->data + size_t(i) * size_t(pitch);
    png_read_image(png, rowPointers.data()); // runs every interlace pass itself
    // Leaves the state of a finished last pass: with seven passes, pass becomes 6, and the next
    // Load raises it to 7 and stops.
    row = height;
    pass = passes - 1; // the next Load ends the decode
    return true;
}

void ImageLoader::PNGDeinit() {
    png_structp png = static_cast<png_structp>(decoder);
    png_infop pngInfo = static_cast<png_infop>(info);
    png_infop pngEnd = static_cast<png_infop>(endInfo);
    // Copes with a PNGInit that stopped half way, passing null for an info structure that was not
    // created. The source is deleted after the decoder that refers to it.
    if (png)
        png_destroy_read_struct(&png, pngInfo ? &pngInfo : nullptr, pngEnd ? &pngEnd : nullptr);
    delete static_cast<PngSource*>(pngSource);
    decoder = info = endInfo = pngSource = nullptr;
}

// ---- JPEG ----

bool ImageLoader::JPEGInit() {
    JpegDecoder* jpeg = new JpegDecoder();
    JpegError* error = new JpegError();
    decoder = jpeg;
    info = error;
    jpeg_decompress_struct& cinfo = jpeg->cinfo;
    // Fills in all of libjpeg's default handlers, so the replacements have to be assigned after
    // it.
    cinfo.err = jpeg_std_error(&error->pub);
    error->pub.error_exit = JpegErrorExit;
    error->pub.output_message = JpegOutputMessage;
    // Set before the first call that can fail, since creating the decompressor may already report
    // an error.
    if (setjmp(error->jump)) {
        message = error->tooManyScans ? kTooManyScans : "JPEGInit error.";
        return false;
    }
    // Clears cinfo but keeps err, so the error manager is attached before this call and the source
    // and progress monitor after it.
    jpeg_create_decompress(&cinfo);
    JpegSource& source = jpeg->source;
    source.loader = this;
    source.pub.init_source = JpegInitSource;
    source.pub.fill_input_buffer = JpegFill;
    source.pub.skip_input_data = JpegSkip;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = JpegTermSource;
    cinfo.src = &source.pub;
    jpeg->progress.progress_monitor = JpegProgress;
    cinfo.progress = &jpeg->progress;
    jpeg_read_header(&cinfo, TRUE);
    // Refused before any row is decoded (a progressive image would be read
    // whole by jpeg_start_decompress).
    if (TooManyPixels(cinfo.image_width, cinfo.image_height)) {
        message = kTooLarge;
        return false;
    }
    width = int(cinfo.image_width);
    height = int(cinfo.image_height);
    jpeg_start_decompress(&cinfo);
    jpegRowBytes = int(cinfo.output_width) * cinfo.output_components;
    // Grey images are expanded too, so an RGBA row is always whole.
    pitch = rgbaOutput ? width * 4 : jpegRowBytes;
    // One decoded row, allocated after jpeg_start_decompress has settled the output size. It
    // belongs to libjpeg's image pool and goes with it, so the loader does not free it.
    rowBuffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                           JDIMENSION(jpegRowBytes), 1)[0];
    return true;
}

bool ImageLoader::JPEGLoad() {
    JpegDecoder* jpeg = static_cast<JpegDecoder*>(decoder);
    if (finished || !jpeg)
        return false;
    jpeg_decompress_struct& cinfo = jpeg->cinfo;
    unsigned left = cinfo.output_height - cinfo.output_scanline;
    if (left == 0) {
        finished = true;
        JpegError* error = static_cast<JpegError*>(info);
        // Finishing may read on to the end of the file and fail there. The rows are already
        // delivered, so the outcome is the same.
        if (setjmp(error->jump))
            return false;
        jpeg_finish_decompress(&cinfo);
        return false;
    }
    unsigned rows = unsigned(RowsThisStep(rowsPerStep, int(std::min<unsigned>(left, INT_MAX))));
    return JPEGReadRows(rows, rgbaOutput);
}

// Loads a given number of rows regardless of rowsPerStep. The pitch is switched for the call
// because NewBlock and JPEGReadRows take it from the member; decoder errors land inside
// JPEGReadRows, so the old value is restored on failure too.
bool ImageLoader::JPEGLoadRGBA(unsigned rows) {
    int kept = pitch;
    pitch = width * 4;
    bool done = JPEGReadRows(rows, true);
    pitch = kept;
    return done;
}

bool ImageLoader::JPEGLoadCommon(unsigned rows) {
    int kept = pitch;
    pitch = jpegRowBytes;
    bool done = JPEGReadRows(rows, false);
    pitch = kept;
    return done;
}

bool ImageLoader::JPEGReadRows(unsigned rows, bool expand) {
    JpegDecoder* jpeg = static_cast<JpegDecoder*>(decoder);
    if (finished || !jpeg)
        return false;
    jpeg_decompress_struct& cinfo = jpeg->cinfo;
    unsigned left = cinfo.output_height - cinfo.output_scanline;
    rows = rows < left ? rows : left;
    if (!NewBlock(int(rows)))
        return false;
    JpegError* error = static_cast<JpegError*>(info);
    // Set after the block is allocated, so a jump to here finds a block to drop. The half-filled
    // rows are not handed out.
    if (setjmp(error->jump)) {
        DropBlock();
        finished = true;
        return false;
    }
    int components = cinfo.output_components;
    // Only RGB (and grey, so that an RGBA row is whole) is expanded; CMYK
    // rows keep their four raw bytes.
    const bool expandRows =
        expand && (cinfo.out_color_space == JCS_RGB || cinfo.out_color_space == JCS_GRAYSCALE);
    // Rows that stay raw may differ in length from the pitch; the smaller of the two stays inside
    // both rowBuffer and the block's row.
    const size_t copied = size_t(std::min(jpegRowBytes, pitch));
    for (unsigned i = 0; i < rows; ++i) {
        JSAMPROW line = rowBuffer;
        // Delivers its row on each call: JpegFill either supplies bytes or raises an error, so
        // libjpeg does not return early for lack of input.
        jpeg_read_scanlines(&cinfo, &line, 1);
        unsigned char* out = pixels->data + size_t(i) * size_t(pitch);
        if (!expandRows) {
            std::memcpy(out, rowBuffer, copied);
            continue;
        }
        const unsigned char* in = rowBuffer;
        for (unsigned x = 0; x < cinfo.output_width; ++x, in += components, out += 4) {
            if (components >= 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                // A single grey sample fills all three colours: 0x80 becomes 80 80 80 FF.
                out[0] = out[1] = out[2] = in[0];
            }
            out[3] = 255;
        }
    }
    return true;
}

void ImageLoader::JPEGDeinit() {
    if (JpegDecoder* jpeg = static_cast<JpegDecoder*>(decoder)) {
        // Comes before both deletes, because cinfo still refers to the source and to the error
        // manager. It also frees the pool that holds rowBuffer.
        jpeg_destroy_decompress(&jpeg->cinfo);
        delete jpeg;
    }
    delete static_cast<JpegError*>(info);
    decoder = info = endInfo = nullptr;
}

} // namespace Brask
