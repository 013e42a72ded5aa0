#pragma once
// Decoded pixels in memory: a description of a buffer that someone else
// owns. The record never allocates or frees; whoever made the buffer keeps
// it alive while records point into it.
#include "BraskRect.h"
#include "BraskTextureFormat.h"

namespace Brask {

struct ImageData {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int pitch = 0; // bytes from the start of one row to the next; may exceed width x bytesPerPixel
    unsigned char* pixels = nullptr;
    TextureFormat format = TF_UNDEFINED;

    ImageData() = default;
    // bytesPerPixel follows from the format (0 for compressed formats).
    ImageData(int width, int height, int pitch, TextureFormat format, void* pixels);
    // The size, pitch and format of `other` over another buffer.
    ImageData(const ImageData& other, void* pixels);
    ImageData(const ImageData&) = default;
    ImageData& operator=(const ImageData&) = default;

    // A view of a sub-rectangle sharing this buffer and pitch. Nothing is
    // clipped or checked: the rectangle must lie inside the image.
    ImageData GetRect(const RectT<int>& rect) const;
    // Address of pixel (x, y); no bounds check.
    unsigned char* GetPixelPtr(int x, int y) const;
};

} // namespace Brask
