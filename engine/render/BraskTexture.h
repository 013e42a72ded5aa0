#pragma once
// Textures: counted objects that hold only a handle into one process-wide
// table of texture records. A handle carries its slot's generation, so a
// handle to a released record is recognised and behaves as "no texture".
// Main thread only; the table has no lock.
#include "BraskRefCount.h"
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
};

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
    // A new texture with the invalid reference.
    static Ptr<Texture> GetInvalidFallbackTexture();

    TextureRef ref;
};

} // namespace Brask
