#pragma once
// Decodes PNG and JPEG files, recognised by the file name's extension, into
// rows of 8-bit red, green, blue (and alpha) bytes in device memory blocks
// (bgfx::alloc) ready for texture creation. The file is read through the
// platform's file module (Init, the main thread's) or given as bytes
// (InitFromBytes, any thread). Make one on the stack, Init, Load until it
// answers false, take `pixels` after each Load; one thread at a time.
//
//   PNG: palette -> RGB (RGBA with transparency), grey -> RGB, grey with
//        alpha -> RGBA, 16-bit samples cut to 8 bits.
//   JPEG: RGB (or RGBA with alpha 255 when rgbaOutput is set, the
//         default); grey images are expanded to RGB(A) too.
#include <bgfx/bgfx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct s3eFile;

namespace Brask {

class ImageLoader {
public:
    enum Type { TYPE_NONE = 0, TYPE_PNG = 1, TYPE_JPEG = 2 };

    // Images of more pixels than a 4096 x 4096 texture are refused by Init
    // before any row is decoded ("image too large"); a JPEG of more than a
    // few hundred scans fails too ("JPEG has too many scans").
    static constexpr uint64_t kMaxPixels = 4096ull * 4096ull;
    static constexpr const char* kTooLarge = "image too large";
    static constexpr const char* kTooManyScans = "JPEG has too many scans";

    ImageLoader();
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Opens `path` and reads its header: type, width, height and pitch are
    // then known. The extension is compared case-sensitively ("png", "jpg",
    // "jpeg"); any other ending answers true with type 0 and size 0, opening
    // nothing. `rowsPerStep` -1 decodes every row in one Load; 0 (and any
    // value below -1) gives empty blocks and never ends. False with
    // `message` set when the file cannot be opened or is not a usable image.
    // A loader that has a file open is Deinit first (which clears rgbaOutput).
    bool Init(const char* path, int rowsPerStep, bool readPalette);
    // As Init, over the file's bytes read before (the type still comes from
    // `path`): no call reaches the file module, so any thread may decode.
    bool InitFromBytes(const char* path, std::vector<unsigned char> fileBytes, int rowsPerStep, bool readPalette);
    // The decoders' reader: up to `size` more bytes of the file or of the
    // bytes given; 0 at their end.
    uint32_t ReadSource(void* out, uint32_t size);
    // Decodes the next rows into a new block in `pixels` (the caller owns
    // it). False when the image was complete before the call, and when the
    // data is corrupt or memory is short (no block is left then; Deinit
    // still cleans up).
    bool Load();
    // Frees the decoder, closes the file and zeroes every field (the last
    // pixel block is not freed).
    void Deinit();

    bool PNGInit();
    void PNGGetPalette();
    bool PNGLoad();
    void PNGDeinit();
    bool JPEGInit();
    bool JPEGLoad();
    void JPEGDeinit();
    // Decode `rows` scanlines into a new block, with or without the RGBA
    // expansion; true when rows were decoded.
    bool JPEGLoadRGBA(unsigned rows);
    bool JPEGLoadCommon(unsigned rows);

    int type = TYPE_NONE;
    void* decoder = nullptr;  // png_struct or jpeg_decompress_struct
    void* info = nullptr;     // png_info, or the JPEG error manager
    void* endInfo = nullptr;  // png_info for the data after the image
    unsigned char* rowBuffer = nullptr; // JPEG: one decoded scanline
    unsigned char signature[8] = {};
    int passes = 0;
    int row = 0;
    int pass = 0;
    s3eFile* file = nullptr;
    const char* message = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    // PNG palette with transparency, four bytes per entry (alpha, blue,
    // green, red); filled only on request and only while the image is still
    // a palette image, which after Init it never is.
    unsigned char palette[256][4] = {};
    uint8_t colorType = 0;
    uint8_t bitDepth = 0;
    int rowsPerStep = 0;
    const bgfx::Memory* pixels = nullptr;
    bool rgbaOutput = true;
    int jpegRowBytes = 0;
    bool finished = false; // the decoder has read to the image's end

private:
    bool Open(const char* path, int rowsPerStep, bool readPalette, std::vector<unsigned char>* fileBytes);
    std::vector<unsigned char> bytes; // InitFromBytes: the whole file
    size_t bytesRead = 0;
    std::vector<unsigned char*> rowPointers; // PNG: one per row of a whole-image Load
    void* pngSource = nullptr;               // PNG: the file read in blocks
    const bgfx::Memory* NewBlock(int rows);
    void DropBlock();
    bool JPEGReadRows(unsigned rows, bool expand);
};

} // namespace Brask
