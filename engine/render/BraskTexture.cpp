/*
 * Keeps all texture records in one growable table and creates, updates and releases device
 * textures through it. The creating functions make the device texture first and then take a slot,
 * destroying the texture again if no slot is left. The destructor clears the record, raises its
 * generation and puts the slot on the free list. Regions take a slot too, but borrow the device
 * handle of their page. Taking a slot can move the whole table, so a record pointer must be
 * resolved again after it.
 */
#include "BraskTexture.h"

#include "BraskBaseApp.h"
#include "BraskFramebuffer.h"
#include "BraskImageData.h"
#include "BraskImageLoader.h"
#include "BraskImagePrefetch.h"
#include "BraskResourceManager.h"
#include "s3eDebug.h"
#include "s3eFirebase.h"

#include <vector>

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
// Growing from at most 64534 gives at most 65534, which still fits the 16-bit counters. Slot
// 65535, the one in the invalid reference, is therefore never handed out.
constexpr unsigned kLastGrowableCapacity = 64534;

// Table exhaustion is rare and serious: it goes to the crash service's
// non-fatal errors and, since a desktop has no such service, to the trace.
void ReportTableError(const char* message) {
    s3eFirebaseLogNonFatalError("Brask::Texture", message);
    IwTraceChannel("Brask::Texture", "%s", message);
}

// A new slot's reference, or the invalid one when the table is full.
TextureRef AllocateRecord() {
    // Released slots are used before the table grows. Their generation was raised on release, so
    // the new reference differs from the old ones: slot 5 with generation 2 gives 0x00020005.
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
        // The result goes to a separate pointer first, so when the allocation fails the old table
        // stays in use with its records intact.
        void* grown = std::realloc(textureData, capacity * sizeof(TextureData));
        if (!grown) {
            ReportTableError("Failed to allocate space for TextureData");
            return TextureRef{};
        }
        textureData = static_cast<TextureData*>(grown);
        // Only the added slots are constructed; the earlier ones were carried over and must keep
        // their contents and generations.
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
    // Without padding the rows already lie one after another and a single copy is enough.
    // Otherwise each row is fetched through GetPixelPtr, which leaves the padding out.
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
    // Assigning a default record would set the generation back to 0, and old references to this
    // slot could then match it again.
    uint16_t kept = generation;
    *this = TextureData();
    generation = kept;
}

bool TextureRef::isValid() const {
    // The slot is compared first, as it guards the table access. The invalid reference fails
    // there, because its slot 65535 is never below the count.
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
    // The device texture has to go before Clear, which wipes the handle and the flags. A region
    // lacks OWNS_TEXTURE, so releasing it leaves the page's texture alone.
    if ((record.flags & TextureData::OWNS_TEXTURE) && bgfx::isValid(record.handle))
        bgfx::destroy(record.handle);
    record.Clear();
    // From here on every copy of the old reference, such as the parent kept by a region, resolves
    // to nothing: a reference with generation 3 no longer matches a slot at 4.
    record.generation = uint16_t(record.generation + 1);
    RecycleSlot(ref.slot());
}

Ptr<Texture> Texture::GetInvalidFallbackTexture() { return Ptr<Texture>(new Texture()); }

Ptr<Texture> Texture::CreateImmutableTextureFromData(const ImageData& image) {
    Ptr<Texture> texture(new Texture());
    bgfx::TextureFormat::Enum format = SurfaceFormat2BGFX(image.format);
    // The size is tested before the casts to 16 bits below, where a width of 65536 would turn into
    // 0.
    if (format == bgfx::TextureFormat::Unknown || !image.pixels || image.width < 1 || image.height < 1 ||
        image.width > 0xFFFF || image.height > 0xFFFF)
        return texture;
    bgfx::TextureInfo info;
    bgfx::calcTextureSize(info, uint16_t(image.width), uint16_t(image.height), 1, false, false, 1, format);
    // Bytes of one row without padding: 3 pixels of 24 bits take 9 bytes.
    uint32_t rowBytes = uint32_t(image.width) * info.bitsPerPixel / 8;
    const bgfx::Memory* mem = PackedCopy(image, rowBytes);
    if (!mem)
        return texture;
    // bgfx takes over the memory block and frees it itself, so no path below releases it.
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

namespace {

// Makes the record of a new device texture; the texture is destroyed when
// no record can be had (nothing would ever release it).
Ptr<Texture> Adopt(bgfx::TextureHandle handle, const bgfx::TextureInfo& info, uint8_t flags, const char* name) {
    Ptr<Texture> texture(new Texture());
    // Tested before a slot is taken, so a texture the device refused does not use up a record.
    if (!bgfx::isValid(handle))
        return texture;
    bgfx::setName(handle, name);
    TextureRef ref = AllocateRecord();
    if (!ref.isValid()) {
        bgfx::destroy(handle);
        return texture;
    }
    TextureData& record = textureData[ref.slot()];
    record.flags = flags;
    record.handle = handle;
    record.info = info;
    texture->ref = ref;
    return texture;
}

} // namespace

Ptr<Texture> Texture::CreateImmutableTextureFromFile(const char* path, bool premultiply) {
    if (!path)
        return GetInvalidFallbackTexture();
    ImagePrefetch::Decoded image;
    // An image decoded ahead of time is used when there is one; otherwise the file is loaded and
    // decoded here, during the call. Either way the pixels arrive as a bgfx memory block and go to
    // the device without another copy.
    if (!ImagePrefetch::Take(path, premultiply, image)) {
        ImageLoader loader;
        if (!loader.Init(path, -1, false) || !ImagePrefetch::Decode(loader, premultiply, image))
            return GetInvalidFallbackTexture();
    }
    const int width = image.width, height = image.height, bytesPerPixel = image.bytesPerPixel;
    const bgfx::Memory* pixels = image.pixels;
    bgfx::TextureFormat::Enum format = bytesPerPixel == 4 ? bgfx::TextureFormat::RGBA8 : bgfx::TextureFormat::RGB8;
    bgfx::TextureInfo info;
    bgfx::calcTextureSize(info, uint16_t(width), uint16_t(height), 1, false, false, 1, format);
    bgfx::TextureHandle handle = bgfx::createTexture2D(uint16_t(width), uint16_t(height), false, 1, format,
                                                       BGFX_SAMPLER_U_CLAMP | BGFX_SAMPLER_V_CLAMP, pixels);
    // A file texture is always marked premultiplied: a caller that loads one
    // straight picks the straight blend modes and colours for it.
    return Adopt(handle, info, TextureData::OWNS_TEXTURE | TextureData::PREMULTIPLIED, path);
}

Ptr<Texture> Texture::CreateEmptyMutableTexture(int width, int height, uint64_t samplerFlags, TextureFormat format) {
    bgfx::TextureFormat::Enum bgfxFormat = SurfaceFormat2BGFX(format);
    if (bgfxFormat == bgfx::TextureFormat::Unknown || width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return GetInvalidFallbackTexture();
    bgfx::TextureInfo info;
    bgfx::calcTextureSize(info, uint16_t(width), uint16_t(height), 1, false, false, 1, bgfxFormat);
    // No pixels are passed on purpose: bgfx makes a texture created with data immutable, and later
    // updates need one created without. Its contents are undefined until they are written.
    bgfx::TextureHandle handle = bgfx::createTexture2D(uint16_t(width), uint16_t(height), false, 1, bgfxFormat,
                                                       ClampUnaddressedAxes(samplerFlags));
    return Adopt(handle, info, TextureData::OWNS_TEXTURE | TextureData::MUTABLE, "Brask::Texture mutable");
}

// x, y, width and height describe the rectangle as it lies on the page, also for a rotated region.
// The region holds only a plain reference to the page and does not count as an owner, so the page
// must be kept alive elsewhere for as long as its regions are drawn.
Ptr<Texture> Texture::CreateTextureRegion(const Ptr<Texture>& page, int x, int y, int width, int height, bool rotated,
                                          const char*) {
    Ptr<Texture> region(new Texture());
    const TextureData* pageData = page ? page->ref.resolvePtr() : nullptr;
    if (!pageData || !(pageData->flags & TextureData::OWNS_TEXTURE))
        return region; // no page, or a region of a region
    TextureRef ref = AllocateRecord();
    if (!ref.isValid())
        return region;
    pageData = page->ref.resolvePtr(); // the table may have moved
    TextureData& record = textureData[ref.slot()];
    // The region shares the page's pixels and so its premultiplied state. MUTABLE is not passed
    // on, which makes the update methods do nothing on a region.
    record.flags = uint8_t(TextureData::REGION | (rotated ? TextureData::ROTATED : 0) |
                           (pageData->flags & TextureData::PREMULTIPLIED));
    record.parent = page->ref;
    record.handle = pageData->handle;
    record.info = pageData->info;
    record.info.storageSize = 0;
    // The record keeps the upright size: a rotated region covering 20 by 50 on the page reports 50
    // by 20.
    record.info.width = uint16_t(rotated ? height : width);
    record.info.height = uint16_t(rotated ? width : height);
    const float W = pageData->info.width, H = pageData->info.height;
    // A tenth of a texel is taken off each side, so that the corners lie strictly inside the
    // region. On a page 100 wide, x = 10 and width = 20 give 0.101 to 0.299 instead of 0.1 to 0.3.
    const float ex = W > 0 ? 1.0f / W / 10.0f : 0, ey = H > 0 ? 1.0f / H / 10.0f : 0;
    const float uL = x / W + ex, uR = (x + width) / W - ex, vT = y / H + ey, vB = (y + height) / H - ey;
    if (rotated) {
        // The upright top edge runs up the left side of the rectangle on the page, a quarter turn
        // counter-clockwise. The corner order stays that of the upright image, so drawing code
        // needs no case for rotation.
        record.uvs[0] = CIwFVec2(uL, vB);
        record.uvs[1] = CIwFVec2(uL, vT);
        record.uvs[2] = CIwFVec2(uR, vT);
        record.uvs[3] = CIwFVec2(uR, vB);
    } else {
        record.uvs[0] = CIwFVec2(uL, vT);
        record.uvs[1] = CIwFVec2(uR, vT);
        record.uvs[2] = CIwFVec2(uR, vB);
        record.uvs[3] = CIwFVec2(uL, vB);
    }
    region->ref = ref;
    return region;
}

namespace {
// With the SD resources in use sizes are doubled, so a texture 512 wide counts as 1024 and layouts
// stay the same. Without a manager the size is left as it is.
int LowResolutionShift() {
    ResourceManager* manager = ResourceManager::GetInstance();
    return manager && manager->IsUsingSD() ? 1 : 0;
}
} // namespace

// An invalid reference resolves to the fallback record and gives 0.
int Texture::getVirtualWidth() const { return ref.resolve()->info.width << LowResolutionShift(); }

int Texture::getVirtualHeight() const { return ref.resolve()->info.height << LowResolutionShift(); }

void TextureData::UpdateRegion(int x, int y, const ImageData& image) {
    if (!(flags & MUTABLE) || !image.pixels || image.width < 1 || image.height < 1 || x < 0 || y < 0)
        return;
    // The pixel size comes from the texture and not from the image, so the image must have the
    // texture's format. The rectangle has to lie inside the texture.
    const int bytesPerPixel = info.bitsPerPixel / 8;
    const uint32_t rowBytes = uint32_t(image.width * bytesPerPixel);
    const bgfx::Memory* mem = bgfx::alloc(rowBytes * uint32_t(image.height));
    if (!mem)
        return;
    for (int row = 0; row < image.height; ++row)
        std::memcpy(mem->data + size_t(row) * rowBytes, image.GetPixelPtr(0, row), rowBytes);
    bgfx::updateTexture2D(handle, 0, 0, uint16_t(x), uint16_t(y), uint16_t(image.width), uint16_t(image.height), mem);
}

// Writes a whole block of width by height with the image placed inside it, so that whatever the
// block held around the image before is overwritten with zeros.
void TextureData::UpdateRegionPadded(int x, int y, int width, int height, int padLeft, int padTop,
                                     const ImageData& image) {
    if (!(flags & MUTABLE) || !image.pixels || width < 1 || height < 1 || x < 0 || y < 0 || padLeft < 0 ||
        padTop < 0 || padLeft + image.width > width || padTop + image.height > height)
        return;
    const int bytesPerPixel = image.bytesPerPixel;
    const size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
    const bgfx::Memory* mem = bgfx::alloc(uint32_t(rowBytes * size_t(height)));
    if (!mem)
        return;
    // Memory from bgfx::alloc is not cleared, and the border is never written by the copy below.
    std::memset(mem->data, 0, mem->size);
    // In a block 10 wide with 4 bytes per pixel and a padding of 1 on the left and top, the first
    // image row starts at byte 1 * 40 + 4 = 44.
    for (int row = 0; row < image.height; ++row)
        std::memcpy(mem->data + size_t(padTop + row) * rowBytes + size_t(padLeft) * size_t(bytesPerPixel),
                    image.GetPixelPtr(0, row), size_t(image.width) * size_t(bytesPerPixel));
    bgfx::updateTexture2D(handle, 0, 0, uint16_t(x), uint16_t(y), uint16_t(width), uint16_t(height), mem);
}

// The four edges are offsets from x and y in the upright image, and the corners get the same inset
// as in CreateTextureRegion. W and H are divisors and must not be zero.
void ComputeInnerUVs(CIwFVec2 (&uvs)[4], int W, int H, int x, int y, int left, int top, int right, int bottom,
                     bool rotated) {
    const float w = float(W), h = float(H);
    const float ex = 1.0f / w / 10.0f, ey = 1.0f / h / 10.0f;
    if (rotated) {
        // Here y is the lower edge of the region on the page: upright left to right runs up the
        // page, and upright top to bottom runs to the right. With y = 60 and left = 5 the left
        // corners lie at row 55, before the inset.
        uvs[0] = CIwFVec2((x + top) / w + ex, (y - left) / h - ey);
        uvs[1] = CIwFVec2((x + top) / w + ex, (y - right) / h + ey);
        uvs[2] = CIwFVec2((x + bottom) / w - ex, (y - right) / h + ey);
        uvs[3] = CIwFVec2((x + bottom) / w - ex, (y - left) / h - ey);
    } else {
        uvs[0] = CIwFVec2((x + left) / w + ex, (y + top) / h + ey);
        uvs[1] = CIwFVec2((x + right) / w - ex, (y + top) / h + ey);
        uvs[2] = CIwFVec2((x + right) / w - ex, (y + bottom) / h - ey);
        uvs[3] = CIwFVec2((x + left) / w + ex, (y + bottom) / h - ey);
    }
}

} // namespace Brask
