/*
 * Converts pixel formats to and from names and device formats through one constant table whose row
 * index is the engine format value. Lookups by value go through row(), which turns a value past
 * the table into null and so into the caller's fallback; lookups by name or device format scan the
 * rows. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "BraskTextureFormat.h"

#include <strings.h>

namespace Brask {
namespace {

// Holds two device columns because the mapping is not symmetric: A8L8 becomes Unknown on the way
// out, yet RG8 comes back as A8L8.
struct FormatRow {
    const char* name;
    int bytesPerPixel;
    bgfx::TextureFormat::Enum device;     // what the engine format becomes
    bgfx::TextureFormat::Enum fromDevice; // the device format that maps back to it
};

// Must be the last enum value plus one (18 + 1). A row list shorter than this still compiles but
// ends in rows with null names, which strcasecmp cannot take.
constexpr int kFormatCount = 19;

// One row per engine format value.
const FormatRow kFormats[kFormatCount] = {
    {"undefined", 0, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::Count},
    {"A8", 1, bgfx::TextureFormat::A8, bgfx::TextureFormat::A8},
    {"L8", 1, bgfx::TextureFormat::R8, bgfx::TextureFormat::R8},
    {"A8L8", 2, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::RG8},
    {"R8G8B8A8", 4, bgfx::TextureFormat::RGBA8, bgfx::TextureFormat::RGBA8},
    {"unknown", 4, bgfx::TextureFormat::BGRA8, bgfx::TextureFormat::BGRA8},
    {"R8G8B8", 3, bgfx::TextureFormat::RGB8, bgfx::TextureFormat::RGB8},
    {"R5G5B5A1", 2, bgfx::TextureFormat::RGB5A1, bgfx::TextureFormat::RGB5A1},
    {"R4G4B4A4", 2, bgfx::TextureFormat::RGBA4, bgfx::TextureFormat::RGBA4},
    {"R5G6B5", 2, bgfx::TextureFormat::R5G6B5, bgfx::TextureFormat::R5G6B5},
    {"unknown", 2, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::B5G6R5},
    {"PVRTC_2RGB", 0, bgfx::TextureFormat::PTC12, bgfx::TextureFormat::PTC12},
    {"PVRTC_2RGBA", 0, bgfx::TextureFormat::PTC12A, bgfx::TextureFormat::PTC12A},
    {"PVRTC_4RGB", 0, bgfx::TextureFormat::PTC14, bgfx::TextureFormat::PTC14},
    {"PVRTC_4RGBA", 0, bgfx::TextureFormat::PTC14A, bgfx::TextureFormat::PTC14A},
    {"PVRTCII_2", 0, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::PTC22},
    {"PVRTCII_4", 0, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::PTC24},
    {"ETC1", 0, bgfx::TextureFormat::ETC1, bgfx::TextureFormat::ETC1},
    {"unknown", 2, bgfx::TextureFormat::Unknown, bgfx::TextureFormat::Count},
};

// Names a format is known by besides its own.
struct Alias {
    const char* name;
    TextureFormat format;
};
const Alias kAliases[] = {
    {"8888", TF_R8G8B8A8}, {"888", TF_R8G8B8}, {"5551", TF_R5G5B5A1}, {"4444", TF_R4G4B4A4}, {"565", TF_R5G6B5},
};

// The enum is unsigned, so the upper bound alone keeps the index inside the table.
const FormatRow* row(TextureFormat format) { return format < kFormatCount ? &kFormats[format] : nullptr; }

} // namespace

int GetBytesPerPixel(TextureFormat format) {
    const FormatRow* r = row(format);
    return r ? r->bytesPerPixel : 0;
}

// Relies on the compressed values being contiguous; a new one placed outside 11 to 17 needs this
// test changed.
bool IsCompressedFormat(TextureFormat format) { return format >= TF_PVRTC_2RGB && format <= TF_ETC1; }

TextureFormat String2TextureFormat(const char* name) {
    if (!name)
        return TF_UNDEFINED;
    // Only named formats are looked up: "undefined" and "unknown" are not names.
    for (int value = TF_A8; value <= TF_ETC1; ++value)
        if (strcasecmp(name, kFormats[value].name) == 0 && strcasecmp(name, "unknown") != 0)
            return TextureFormat(value);
    // "565" matches no table row and is found here as TF_R5G6B5.
    for (const Alias& alias : kAliases)
        if (strcasecmp(name, alias.name) == 0)
            return alias.format;
    return TF_UNDEFINED;
}

const char* TextureFormat2String(TextureFormat format) {
    const FormatRow* r = row(format);
    return r ? r->name : "unknown";
}

bgfx::TextureFormat::Enum SurfaceFormat2BGFX(TextureFormat format) {
    const FormatRow* r = row(format);
    return r ? r->device : bgfx::TextureFormat::Unknown;
}

TextureFormat BGFX2SurfaceFormat(bgfx::TextureFormat::Enum format) {
    if (format <= bgfx::TextureFormat::Unknown || format >= bgfx::TextureFormat::Count)
        return TF_UNDEFINED;
    // Rows whose fromDevice is Count cannot match, because Count was refused above.
    for (int value = TF_A8; value < kFormatCount; ++value)
        if (kFormats[value].fromDevice == format)
            return TextureFormat(value);
    return TF_UNDEFINED;
}

} // namespace Brask
