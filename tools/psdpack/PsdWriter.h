#pragma once
// Writes layered documents in the PSD format the engine reads: version 1,
// 8 bits per channel, RGB colour mode, one layer record per layer with its
// channels raw or PackBits-compressed, and a blank composite image.
#include <cstdint>
#include <string>
#include <vector>

namespace PsdPack {

struct Layer {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width x height pixels, red, green, blue, alpha
    bool withAlpha = true;     // false: channels red, green, blue only (opaque)
    uint8_t opacity = 255;
    uint8_t flags = 0;         // bit 1 (value 2): hidden
};

enum class Compression { Raw = 0, PackBits = 1 };

// One row in PackBits: literal runs (header n - 1, n bytes) and repeats
// (header 1 - n, one byte), at most 128 bytes each.
std::string PackBitsRow(const uint8_t* bytes, int length);

// The whole document. Layers must lie inside 1..30000 pixels a side.
std::string WritePsd(int width, int height, const std::vector<Layer>& layers, Compression compression);

} // namespace PsdPack
