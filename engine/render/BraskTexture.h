#pragma once
// Textures: counted objects that hold only a handle into one process-wide
// table of texture records. A handle carries its slot's generation, so a
// handle to a released record is recognised and behaves as "no texture".
// Main thread only; the table has no lock.
#include "BraskRefCount.h"
#include "BraskTextureFormat.h"
#include "IwGeomFVec2.h"

#include <bgfx/bgfx.h>

#include <cstdint>

namespace Brask {

struct ImageData;
struct TextureData;

// Low 16 bits the slot, high 16 bits the slot's generation; all ones is
// the invalid reference.
struct TextureRef {
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;
    uint32_t value = kInvalid;

    uint16_t slot() const { return uint16_t(value & 0xFFFFu); }
    uint16_t generation() const { return uint16_t(value >> 16); }
    // The slot is in use by the record this reference was made for.
    bool isValid() const;
    // The record, or the fallback record (size 0, no device texture) for an
    // invalid reference; never null.
    TextureData* resolve() const;
    // The record, or null.
    TextureData* resolvePtr() const;
    bool operator==(const TextureRef& other) const { return value == other.value; }
};

// One slot of the texture table.
struct TextureData {
    enum Flags : uint8_t {
        OWNS_TEXTURE = 1,   // destroys its device texture on release
        REGION = 2,         // a region of another texture
        MUTABLE = 4,        // may be updated
        PREMULTIPLIED = 8,  // colour premultiplied by alpha
        ROTATED = 16,       // region stored rotated on its page
    };
    uint16_t generation = 0; // raised by one each time the slot is released
    uint8_t flags = 0;
    bgfx::TextureHandle handle = BGFX_INVALID_HANDLE;
    bgfx::TextureInfo info;
    uint32_t samplerFlags = 0xFFFFFFFFu; // all ones: the texture's own flags
    TextureRef parent;                   // for a region, the texture it was cut from
    CIwFVec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; // top left, top right, bottom right, bottom left

    // Resets everything but the generation to the free-slot contents.
    void Clear();
    // Replace pixels of a mutable texture (others are ignored); the image
    // must have the texture's format. The padded form writes a width x
    // height block: `padTop` zero rows, then each image row after `padLeft`
    // zero pixels, zeros everywhere else.
    void UpdateRegion(int x, int y, const ImageData& image);
    void UpdateRegionPadded(int x, int y, int width, int height, int padLeft, int padTop, const ImageData& image);
};

// Texture coordinates of an inner rectangle (left, top, right, bottom,
// relative to (x, y)) of a texture of the given size, a tenth of a texel
// inside; rotated regions run left to right down the page.
void ComputeInnerUVs(CIwFVec2 (&uvs)[4], int textureWidth, int textureHeight, int x, int y, int left, int top,
                     int right, int bottom, bool rotated);

// The table (process-wide).
extern TextureData* textureData;
extern uint16_t textureDataCount;    // slots ever used
extern uint16_t textureDataCapacity;
extern uint16_t* textureDataFreeList; // released slots, reused last first
extern uint16_t textureDataFreeListCount;
extern uint16_t textureDataFreeListCapacity;
extern TextureData invalidFallbackTextureData;

class Texture : public RefCount {
public:
    Texture() = default;
    // Releases the record (and its device texture when it owns one), except
    // while the application shuts down.
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture of the image's pixels (copied; rows may be padded). Never
    // null: the reference is invalid when the format has no device format,
    // the size is outside 1..65535, the device refuses the texture, or the
    // table is full. Not premultiplied.
    static Ptr<Texture> CreateImmutableTextureFromData(const ImageData& image);
    // A texture of a PNG or JPEG file (RGBA8 or RGB8), 1..4096 pixels on
    // each side. With `premultiply`, the colour of a PNG with alpha is
    // multiplied by alpha. Marked premultiplied when it was premultiplied or
    // has no alpha channel. Never null: the reference is invalid when the
    // file cannot be read or used.
    static Ptr<Texture> CreateImmutableTextureFromFile(const char* path, bool premultiply);
    // An updatable texture of undefined contents; U and V clamp unless the
    // flags name an addressing mode.
    static Ptr<Texture> CreateEmptyMutableTexture(int width, int height, uint64_t samplerFlags, TextureFormat format);
    // A region of a page texture sharing its device texture: width x height
    // at (x, y), stored rotated on the page when `rotated` (its reported size
    // is the upright one). Invalid for a missing page or a page that is
    // itself a region. The page must outlive the region.
    static Ptr<Texture> CreateTextureRegion(const Ptr<Texture>& page, int x, int y, int width, int height,
                                            bool rotated, const char* name);
    // A new texture with the invalid reference.
    static Ptr<Texture> GetInvalidFallbackTexture();

    // Size in virtual units: low-resolution ("sd/") images count double.
    int getVirtualWidth() const;
    int getVirtualHeight() const;

    TextureRef ref;
};

} // namespace Brask
