#pragma once
// Pictures the first screens need, decoded ahead while the splash is up.
// Start reads each file whole on the calling thread (the file module is the
// main thread's) and hands the bytes to up to four worker threads, which
// decode them (and premultiply by alpha). Texture creation then Takes the
// decoded rows of its path instead of decoding; a path asked for before a
// worker reached it is decoded by the caller at once, so nothing waits on
// the queue's order. Pictures never taken are freed by Clear.
#include "BraskString.h"

#include <bgfx/bgfx.h>

#include <vector>

namespace Brask {

class ImageLoader;

class ImagePrefetch {
public:
    struct Decoded {
        const bgfx::Memory* pixels = nullptr; // the caller owns it once taken
        int width = 0;
        int height = 0;
        int bytesPerPixel = 0; // 3 or 4
        bool jpeg = false;
        bool premultiplied = false; // colours multiplied by alpha
    };

    // Queues `paths` (PNG or JPEG, as texture creation names them) to be
    // decoded, each premultiplied when `premultiply` is set and it has
    // alpha. A file that cannot be read is left out (its texture decodes
    // it, and fails, as before).
    static void Start(const std::vector<String>& paths, bool premultiply);
    // The decoded picture of `path` with the same premultiplication, moved
    // into `out`: true once; false when it was not queued, failed, or was
    // decoded the other way (the caller decodes it itself then).
    static bool Take(const char* path, bool premultiply, Decoded& out);
    // Waits for the workers and frees what was never taken.
    static void Clear();
    // How many queued pictures are still waiting to be taken.
    static int Pending();

    // A picture decoded whole through `loader` (Init or InitFromBytes done):
    // the rules texture creation applies (3 or 4 bytes per pixel, at most
    // 4096 a side), premultiplied when asked and there is alpha. False,
    // with nothing to free, when the picture cannot be used.
    static bool Decode(ImageLoader& loader, bool premultiply, Decoded& out);
};

} // namespace Brask
