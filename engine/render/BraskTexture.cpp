#include "BraskTexture.h"

#include "BraskBaseApp.h"
#include "BraskImageData.h"
#include "s3eDebug.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace Brask {

TextureData* textureData = nullptr;
uint16_t textureDataCount = 0;
uint16_t textureDataCapacity = 0;
uint16_t* textureDataFreeList = nullptr;
uint16_t textureDataFreeListCount = 0;
uint16_t textureDataFreeListCapacity = 0;
TextureData invalidFallbackTextureData;

namespace {

constexpr unsigned kGrowBy = 1000;
constexpr unsigned kLastGrowableCapacity = 64534;

// Table exhaustion is rare and serious: it goes to the error trace.
void ReportTableError(const char* message) { IwTraceChannel("Brask::Texture", "%s", message); }

// A new slot's reference, or the invalid one when the table is full.
TextureRef AllocateRecord() {
    if (textureDataFreeListCount > 0) {
        uint16_t slot = textureDataFreeList[--textureDataFreeListCount];
        return TextureRef{uint32_t(slot) | uint32_t(textureData[slot].generation) << 16};
    }
    if (textureDataCount == textureDataCapacity) {
        if (textureDataCapacity > kLastGrowableCapacity) {
            ReportTableError("Too many textures");
            return TextureRef{};
        }
        unsigned capacity = textureDataCapacity + kGrowBy;
        void* grown = std::realloc(textureData, capacity * sizeof(TextureData));
        if (!grown) {
            ReportTableError("Failed to allocate space for TextureData");
            return TextureRef{};
        }
        textureData = static_cast<TextureData*>(grown);
        for (unsigned i = textureDataCapacity; i < capacity; ++i)
            new (&textureData[i]) TextureData();
        textureDataCapacity = uint16_t(capacity);
    }
    uint16_t slot = textureDataCount++;
    return TextureRef{uint32_t(slot) | uint32_t(textureData[slot].generation) << 16};
}

// Puts a released slot on the free list; a full list that cannot grow
// leaves the slot unused for good.
void RecycleSlot(uint16_t slot) {
    if (textureDataFreeListCount == textureDataFreeListCapacity) {
        if (textureDataFreeListCapacity > kLastGrowableCapacity) {
            ReportTableError("Too many free list slots");
            return;
        }
        unsigned capacity = textureDataFreeListCapacity + kGrowBy;
        void* grown = std::realloc(textureDataFreeList, capacity * sizeof(uint16_t));
        if (!grown) {
            ReportTableError("Failed to allocate space for free list");
            return;
        }
        textureDataFreeList = static_cast<uint16_t*>(grown);
        textureDataFreeListCapacity = uint16_t(capacity);
    }
    textureDataFreeList[textureDataFreeListCount++] = slot;
}

// The image's rows packed one after another, as the device takes them.
const bgfx::Memory* PackedCopy(const ImageData& image, uint32_t rowBytes) {
    uint32_t size = rowBytes * uint32_t(image.height);
    if (image.pitch == int(rowBytes))
        return bgfx::copy(image.pixels, size);
    const bgfx::Memory* mem = bgfx::alloc(size);
    if (!mem)
        return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(mem->data + size_t(y) * rowBytes, image.GetPixelPtr(0, y), rowBytes);
    return mem;
}

} // namespace

void TextureData::Clear() {
    uint16_t kept = generation;
    *this = TextureData();
    generation = kept;
}

bool TextureRef::isValid() const {
    return slot() < textureDataCount && textureData[slot()].generation == generation();
}

TextureData* TextureRef::resolvePtr() const { return isValid() ? &textureData[slot()] : nullptr; }

TextureData* TextureRef::resolve() const {
    if (TextureData* record = resolvePtr())
        return record;
    // Whatever a caller may have written into the fallback is undone.
    invalidFallbackTextureData = TextureData();
    return &invalidFallbackTextureData;
}

Texture::~Texture() {
    if (BaseApp::shuttingDown || !ref.isValid())
        return;
    TextureData& record = textureData[ref.slot()];
    if ((record.flags & TextureData::OWNS_TEXTURE) && bgfx::isValid(record.handle))
        bgfx::destroy(record.handle);
    record.Clear();
    record.generation = uint16_t(record.generation + 1);
    RecycleSlot(ref.slot());
}

Ptr<Texture> Texture::GetInvalidFallbackTexture() { return Ptr<Texture>(new Texture()); }

Ptr<Texture> Texture::CreateImmutableTextureFromData(const ImageData& image) {
    Ptr<Texture> texture(new Texture());
    bgfx::TextureFormat::Enum format = SurfaceFormat2BGFX(image.format);
    if (format == bgfx::TextureFormat::Unknown || !image.pixels || image.width < 1 || image.height < 1 ||
        image.width > 0xFFFF || image.height > 0xFFFF)
        return texture;
    bgfx::TextureInfo info;
    bgfx::calcTextureSize(info, uint16_t(image.width), uint16_t(image.height), 1, false, false, 1, format);
    uint32_t rowBytes = uint32_t(image.width) * info.bitsPerPixel / 8;
    const bgfx::Memory* mem = PackedCopy(image, rowBytes);
    if (!mem)
        return texture;
    bgfx::TextureHandle handle = bgfx::createTexture2D(uint16_t(image.width), uint16_t(image.height), false, 1, format,
                                                       BGFX_SAMPLER_U_CLAMP | BGFX_SAMPLER_V_CLAMP, mem);
    if (!bgfx::isValid(handle))
        return texture;
    bgfx::setName(handle, "Brask::Texture from data");
    TextureRef ref = AllocateRecord();
    if (!ref.isValid()) {
        bgfx::destroy(handle); // no record will ever release it
        return texture;
    }
    TextureData& record = textureData[ref.slot()];
    record.flags = TextureData::OWNS_TEXTURE;
    record.handle = handle;
    record.info = info;
    texture->ref = ref;
    return texture;
}

} // namespace Brask
