// Memory blocks handed to the device, and the sizes of texture formats.
#include "bgfx_p.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bgfx {
namespace {

// Every block begins with this header; `mem.data` points after it (alloc,
// copy) or at the caller's memory (makeRef).
struct alignas(16) MemoryBlock {
  Memory mem;
  ReleaseFn releaseFn;
  void* userData;
  bool isRef;
};

// Value-initialisation leaves `releaseFn` null and `isRef` false, which `release` relies on for
// blocks that own their bytes. The payload itself stays uninitialised.
MemoryBlock* newBlock(uint32_t payload) {
  void* raw = std::malloc(sizeof(MemoryBlock) + payload);
  if (!raw) {
    return nullptr;
  }
  return new (raw) MemoryBlock{};
}

// Indexed directly by the format value, so rows must follow the enum's order. A row left out at
// the end would be zero-filled, and its zero block width would make `levelSize` divide by zero.
const FormatInfo s_formatInfo[TextureFormat::Count] = {
    {0, 1, 1, 1, 1},   // Unknown
    {8, 1, 1, 1, 1},   // A8
    {8, 1, 1, 1, 1},   // R8
    {16, 1, 1, 1, 1},  // RG8
    {24, 1, 1, 1, 1},  // RGB8
    {32, 1, 1, 1, 1},  // BGRA8
    {32, 1, 1, 1, 1},  // RGBA8
    {16, 1, 1, 1, 1},  // D16
    {32, 1, 1, 1, 1},  // D24S8
    {32, 1, 1, 1, 1},  // D32F
    {16, 1, 1, 1, 1},  // RGB5A1
    {16, 1, 1, 1, 1},  // RGBA4
    {16, 1, 1, 1, 1},  // R5G6B5
    {16, 1, 1, 1, 1},  // B5G6R5
    {2, 8, 4, 2, 2},   // PTC12
    {2, 8, 4, 2, 2},   // PTC12A
    {4, 4, 4, 2, 2},   // PTC14
    {4, 4, 4, 2, 2},   // PTC14A
    {2, 8, 4, 2, 2},   // PTC22
    {4, 4, 4, 2, 2},   // PTC24
    {4, 4, 4, 1, 1},   // ETC1
};

}  // namespace

const Memory* alloc(uint32_t size) {
  MemoryBlock* block = newBlock(size);
  if (!block) {
    return nullptr;
  }
  // `block + 1` is the first byte past the header, so header and payload share one allocation and
  // a single `free` returns both.
  block->mem.data = reinterpret_cast<uint8_t*>(block + 1);
  block->mem.size = size;
  return &block->mem;
}

const Memory* copy(const void* data, uint32_t size) {
  const Memory* mem = alloc(size);
  // With `size` 0 nothing is read, so `data` may be null.
  if (mem && size > 0) {
    std::memcpy(mem->data, data, size);
  }
  return mem;
}

// Keeps the caller's pointer without copying, so the bytes must stay valid until `release` runs
// `releaseFn`.
const Memory* makeRef(const void* data, uint32_t size, ReleaseFn releaseFn, void* userData) {
  MemoryBlock* block = newBlock(0);
  if (!block) {
    // No block will exist to carry the callback, so it runs now; the caller's memory is handed
    // back even though the result is null.
    if (releaseFn) {
      releaseFn(const_cast<void*>(data), userData);
    }
    return nullptr;
  }
  block->mem.data = static_cast<uint8_t*>(const_cast<void*>(data));
  block->mem.size = size;
  block->releaseFn = releaseFn;
  block->userData = userData;
  block->isRef = true;
  return &block->mem;
}

void release(const Memory* mem) {
  if (!mem) {
    return;
  }
  // `mem` is the first member of its block.
  MemoryBlock* block = reinterpret_cast<MemoryBlock*>(const_cast<Memory*>(mem));
  // Must come before the block is freed, since the callback and its arguments are stored in it.
  if (block->isRef && block->releaseFn) {
    block->releaseFn(block->mem.data, block->userData);
  }
  block->~MemoryBlock();
  std::free(block);
}

const FormatInfo& formatInfo(TextureFormat::Enum format) {
  // Out-of-range values get the Unknown row, whose 0 bits per pixel make `levelSize` return 0.
  if (format < 0 || format >= TextureFormat::Count) {
    return s_formatInfo[TextureFormat::Unknown];
  }
  return s_formatInfo[format];
}

bool isCompressed(TextureFormat::Enum format) {
  // Holds only while the compressed formats stay contiguous in the enum, from PTC12 to ETC1.
  return format >= TextureFormat::PTC12 && format <= TextureFormat::ETC1;
}

uint32_t levelSize(TextureFormat::Enum format, uint32_t width, uint32_t height) {
  const FormatInfo& f = formatInfo(format);
  // Rounds up to whole blocks, then applies the format's minimum. A 1x1 PTC12 level takes 2x2
  // blocks of 8x4 pixels at 2 bits: 256 bits, or 32 bytes.
  uint32_t blocksX = std::max<uint32_t>(f.minBlockX, (width + f.blockWidth - 1) / f.blockWidth);
  uint32_t blocksY = std::max<uint32_t>(f.minBlockY, (height + f.blockHeight - 1) / f.blockHeight);
  uint64_t bits = uint64_t(blocksX) * f.blockWidth * blocksY * f.blockHeight * f.bitsPerPixel;
  return uint32_t(bits / 8);
}

void calcTextureSize(TextureInfo& info, uint16_t width, uint16_t height, uint16_t depth, bool cubeMap,
                     bool hasMips, uint16_t numLayers, TextureFormat::Enum format) {
  uint32_t w = std::max<uint32_t>(1, width);
  uint32_t h = std::max<uint32_t>(1, height);
  uint32_t d = std::max<uint32_t>(1, depth);
  uint32_t layers = std::max<uint32_t>(1, numLayers);
  uint32_t sides = cubeMap ? 6 : 1;
  uint8_t numMips = 1;
  if (hasMips) {
    // One level per halving of the largest side: 8x4x1 gives 8, 4, 2, 1, so four mips.
    for (uint32_t largest = std::max({w, h, d}); largest > 1; largest >>= 1) {
      ++numMips;
    }
  }
  uint64_t size = 0;
  for (uint8_t lod = 0; lod < numMips; ++lod) {
    uint32_t lw = std::max<uint32_t>(1, w >> lod);
    uint32_t lh = std::max<uint32_t>(1, h >> lod);
    uint32_t ld = std::max<uint32_t>(1, d >> lod);
    // An 8x4 RGBA8 chain adds 128 + 32 + 8 + 4 = 172 bytes; a cube map multiplies that by 6.
    size += uint64_t(levelSize(format, lw, lh)) * ld;
  }
  size *= uint64_t(layers) * sides;
  info.format = format;
  // Saturates instead of wrapping, so an oversized texture never reports a small size.
  info.storageSize = size > UINT32_MAX ? UINT32_MAX : uint32_t(size);
  info.width = uint16_t(w);
  info.height = uint16_t(h);
  info.depth = uint16_t(d);
  info.numLayers = uint16_t(layers);
  info.numMips = numMips;
  info.bitsPerPixel = formatInfo(format).bitsPerPixel;
  info.cubeMap = cubeMap;
}

}  // namespace bgfx
