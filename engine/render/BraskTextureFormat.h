#pragma once
// The engine's pixel formats, their names, sizes and device equivalents.
#include <bgfx/bgfx.h>

namespace Brask {

// Stored in one byte in image data. 8-bit-per-channel formats are named in
// memory byte order; 16-bit formats are one little-endian value whose first
// named channel sits in the most significant bits.
enum TextureFormat : unsigned char {
    TF_UNDEFINED = 0,
    TF_A8 = 1,
    TF_L8 = 2,
    TF_A8L8 = 3,
    TF_R8G8B8A8 = 4,
    TF_B8G8R8A8 = 5,
    TF_R8G8B8 = 6,
    TF_R5G5B5A1 = 7,
    TF_R4G4B4A4 = 8,
    TF_R5G6B5 = 9,
    TF_B5G6R5 = 10,
    TF_PVRTC_2RGB = 11,
    TF_PVRTC_2RGBA = 12,
    TF_PVRTC_4RGB = 13,
    TF_PVRTC_4RGBA = 14,
    TF_PVRTCII_2 = 15,
    TF_PVRTCII_4 = 16,
    TF_ETC1 = 17,
    TF_UNNAMED_16BIT = 18, // a 2-byte format without a name or device format
};

// Bytes of one pixel; 0 for undefined, compressed and unknown values.
int GetBytesPerPixel(TextureFormat format);
// True for the PVRTC and ETC1 formats (11 to 17).
bool IsCompressedFormat(TextureFormat format);
// The format of a name ("R8G8B8A8" or "8888", "565", ...), letters in any
// case; undefined for any other text (null included).
TextureFormat String2TextureFormat(const char* name);
// The name of a format; "unknown" for values without one.
const char* TextureFormat2String(TextureFormat format);
// The device format; Unknown where the device has none (A8L8 among them).
bgfx::TextureFormat::Enum SurfaceFormat2BGFX(TextureFormat format);
// The engine format of a device format; undefined for those without one.
TextureFormat BGFX2SurfaceFormat(bgfx::TextureFormat::Enum format);

} // namespace Brask
