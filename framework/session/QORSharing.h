#pragma once
// Writes a block of pixels (a captured screen, for example) to an image
// file that can be shared or kept: PNG with alpha, or JPEG at quality 75
// without it. The pixels are width x height RGBA bytes, rows packed top
// first; with `flip` they are stored bottom-up (as read back from the
// display) and the file is written the right way up.
//
// Both return whether the file was written: it appears complete or not at
// all (a temporary file, then a rename). Empty images, null arguments,
// sizes whose bytes cannot be counted, and encoder errors write nothing and
// log a line. Main thread only; no state.
namespace QOR {

struct Sharing {
    static bool SavePNG(const char* path, const unsigned char* pixels, int width, int height, bool flip);
    static bool SaveJPEG(const char* path, const unsigned char* pixels, int width, int height, bool flip);
};

} // namespace QOR
