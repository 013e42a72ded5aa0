#pragma once
// Layouts of one pixel of the ten uncompressed formats, and how each reads
// as, and is written from, four 8-bit channels. Compile-time descriptions
// for the pixel operations: size, read, write and alpha resolution.
//
// 16-bit formats are one little-endian value, fields counted from the least
// significant bit. Widening an n-bit field v gives floor(v * 255 / (2^n - 1));
// narrowing keeps the top n bits.
#include "BraskTextureFormat.h"

#include <cstdint>

namespace Brask {

struct PixelRGBA {
    uint8_t r, g, b, a;
};

namespace PixelBits {
constexpr uint8_t Widen(unsigned value, unsigned bits) { return uint8_t(value * 255u / ((1u << bits) - 1u)); }
constexpr unsigned Narrow(uint8_t channel, unsigned bits) { return unsigned(channel) >> (8u - bits); }
constexpr uint8_t Luminance(const PixelRGBA& c) { return uint8_t((unsigned(c.r) + c.g + c.b) / 3u); }
inline unsigned Load16(const uint8_t* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }
inline void Store16(uint8_t* p, unsigned v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
// The alpha a format of `alphaBits` keeps, widened back to 8 bits.
constexpr uint8_t QuantiseAlpha(uint8_t alpha, int alphaBits) {
    return alphaBits == 8   ? alpha
           : alphaBits == 4 ? uint8_t((alpha >> 4) * 17)
           : alphaBits == 1 ? uint8_t(alpha >= 128 ? 255 : 0)
                            : uint8_t(255);
}
} // namespace PixelBits

struct PixelA8 {
    static constexpr TextureFormat format = TF_A8;
    static constexpr int size = 1, alphaBits = 8;
    static PixelRGBA Read(const uint8_t* p) { return {255, 255, 255, p[0]}; }
    static void Write(uint8_t* p, const PixelRGBA& c) { p[0] = c.a; }
};

struct PixelL8 {
    static constexpr TextureFormat format = TF_L8;
    static constexpr int size = 1, alphaBits = 0;
    static PixelRGBA Read(const uint8_t* p) { return {p[0], p[0], p[0], 255}; }
    static void Write(uint8_t* p, const PixelRGBA& c) { p[0] = PixelBits::Luminance(c); }
};

// Byte 0 luminance, byte 1 alpha.
struct PixelA8L8 {
    static constexpr TextureFormat format = TF_A8L8;
    static constexpr int size = 2, alphaBits = 8;
    static PixelRGBA Read(const uint8_t* p) { return {p[0], p[0], p[0], p[1]}; }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        p[0] = PixelBits::Luminance(c);
        p[1] = c.a;
    }
};

// Four bytes with red, green and blue at the given offsets, alpha last.
template <TextureFormat Format, int Red, int Green, int Blue>
struct PixelBytes4 {
    static constexpr TextureFormat format = Format;
    static constexpr int size = 4, alphaBits = 8;
    static PixelRGBA Read(const uint8_t* p) { return {p[Red], p[Green], p[Blue], p[3]}; }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        p[Red] = c.r;
        p[Green] = c.g;
        p[Blue] = c.b;
        p[3] = c.a;
    }
};
using PixelR8G8B8A8 = PixelBytes4<TF_R8G8B8A8, 0, 1, 2>;
using PixelB8G8R8A8 = PixelBytes4<TF_B8G8R8A8, 2, 1, 0>;

struct PixelR8G8B8 {
    static constexpr TextureFormat format = TF_R8G8B8;
    static constexpr int size = 3, alphaBits = 0;
    static PixelRGBA Read(const uint8_t* p) { return {p[0], p[1], p[2], 255}; }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
};

// Red 15-11, green 10-6, blue 5-1, alpha 0.
struct PixelR5G5B5A1 {
    static constexpr TextureFormat format = TF_R5G5B5A1;
    static constexpr int size = 2, alphaBits = 1;
    static PixelRGBA Read(const uint8_t* p) {
        unsigned v = PixelBits::Load16(p);
        return {PixelBits::Widen(v >> 11 & 31, 5), PixelBits::Widen(v >> 6 & 31, 5), PixelBits::Widen(v >> 1 & 31, 5),
                uint8_t(v & 1 ? 255 : 0)};
    }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        using PixelBits::Narrow;
        PixelBits::Store16(p, Narrow(c.r, 5) << 11 | Narrow(c.g, 5) << 6 | Narrow(c.b, 5) << 1 | Narrow(c.a, 1));
    }
};

// Red 15-12, green 11-8, blue 7-4, alpha 3-0.
struct PixelR4G4B4A4 {
    static constexpr TextureFormat format = TF_R4G4B4A4;
    static constexpr int size = 2, alphaBits = 4;
    static PixelRGBA Read(const uint8_t* p) {
        unsigned v = PixelBits::Load16(p);
        return {uint8_t((v >> 12 & 15) * 17), uint8_t((v >> 8 & 15) * 17), uint8_t((v >> 4 & 15) * 17),
                uint8_t((v & 15) * 17)};
    }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        using PixelBits::Narrow;
        PixelBits::Store16(p, Narrow(c.r, 4) << 12 | Narrow(c.g, 4) << 8 | Narrow(c.b, 4) << 4 | Narrow(c.a, 4));
    }
};

// Red 15-11, green 10-5, blue 4-0.
struct PixelR5G6B5 {
    static constexpr TextureFormat format = TF_R5G6B5;
    static constexpr int size = 2, alphaBits = 0;
    static PixelRGBA Read(const uint8_t* p) {
        unsigned v = PixelBits::Load16(p);
        return {PixelBits::Widen(v >> 11 & 31, 5), PixelBits::Widen(v >> 5 & 63, 6), PixelBits::Widen(v & 31, 5), 255};
    }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        using PixelBits::Narrow;
        PixelBits::Store16(p, Narrow(c.r, 5) << 11 | Narrow(c.g, 6) << 5 | Narrow(c.b, 5));
    }
};

// Blue 15-11, green 10-5, red 4-0.
struct PixelB5G6R5 {
    static constexpr TextureFormat format = TF_B5G6R5;
    static constexpr int size = 2, alphaBits = 0;
    static PixelRGBA Read(const uint8_t* p) {
        unsigned v = PixelBits::Load16(p);
        return {PixelBits::Widen(v & 31, 5), PixelBits::Widen(v >> 5 & 63, 6), PixelBits::Widen(v >> 11 & 31, 5), 255};
    }
    static void Write(uint8_t* p, const PixelRGBA& c) {
        using PixelBits::Narrow;
        PixelBits::Store16(p, Narrow(c.b, 5) << 11 | Narrow(c.g, 6) << 5 | Narrow(c.r, 5));
    }
};

} // namespace Brask
