/*
 * Describes pixels in a buffer owned elsewhere and computes addresses inside it, so that views of
 * an image need no copying.
 */
#include "BraskImageData.h"

#include <cstdint>

namespace Brask {

ImageData::ImageData(int width, int height, int pitch, TextureFormat format, void* pixels)
    : width(width), height(height), bytesPerPixel(GetBytesPerPixel(format)), pitch(pitch),
      pixels(static_cast<unsigned char*>(pixels)), format(format) {}

ImageData::ImageData(const ImageData& other, void* pixels)
    : ImageData(other.width, other.height, other.pitch, other.format, pixels) {}

ImageData ImageData::GetRect(const RectT<int>& rect) const {
    // The parent's pitch is kept, so stepping down one row in the view also passes the parent's
    // pixels outside the rectangle.
    return ImageData(rect.width, rect.height, pitch, format, GetPixelPtr(rect.x, rect.y));
}

unsigned char* ImageData::GetPixelPtr(int x, int y) const {
    // 64-bit offsets: a large image's last rows lie beyond 2 GB of int.
    return pixels + (int64_t(x) * bytesPerPixel + int64_t(y) * pitch);
}

} // namespace Brask
