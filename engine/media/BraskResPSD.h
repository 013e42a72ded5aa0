#pragma once
// A layered image from a PSD file (8-bit RGB, version 1): every layer with
// its position, size, opacity, visibility and pixels; a layer's texture is
// made when it is first asked for.
//
// Decoding a PSD is slow, so the resource keeps a cache beside the
// document's path: "board.psd" has "board.cache" (the descriptions) and one
// PNG per layer ("board.cachetitle.png" for a layer named Title, layer
// names lower-cased; a layer whose name could leave the folder gets no
// image file). A cache that ships in "rom://" is used as it is; otherwise
// the cache is written to "ram://" once and read from there afterwards. A
// writable copy never hides a shipped one.
//
// Hostile documents and caches give an empty or partial resource: every
// count and length is bounded by the bytes that remain. Main thread only.
#include "BraskResource.h"
#include "BraskTexture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Brask {

class ResPSD : public Resource {
public:
    struct Channel {
        int16_t id;          // 0 red, 1 green, 2 blue, -1 transparency
        uint32_t dataLength; // bytes of its image data, compression word included
    };

    class Layer : public RefCount {
    public:
        int left = 0, top = 0;
        int width = 0, height = 0;           // in document pixels; 0 for an empty layer
        int imageWidth = 0, imageHeight = 0; // of the pixel buffer
        int channelCount = 0;
        std::vector<Channel> channels;
        bool rgbaPixels = false; // red-first (from the cache) rather than blue-first (from the PSD)
        // imageWidth x imageHeight pixels of 4 bytes, rows packed; null when
        // the layer has none (empty, or its image could not be read).
        std::unique_ptr<unsigned char[]> pixels;
        Ptr<Texture> texture;
        char blendMode[5] = {};
        uint8_t opacity = 0;
        uint8_t clipping = 0;
        uint8_t flags = 0;
        bool visible = true; // false when bit 1 (value 2) of flags is set
        String name;
    };

    // A bounded big-endian reader over a block of bytes. Reading past the
    // end reads zeros, stops at the end and marks the stream failed.
    struct Stream {
        const unsigned char* data = nullptr;
        uint32_t size = 0;
        uint32_t position = 0;
        bool failed = false;
        uint32_t Left() const { return size - position; }
    };

    ~ResPSD() override;
    // The resource of the document at `path`, read from its cache, or
    // decoded and then cached. Null when neither the document nor a cache
    // exists.
    static ResPSD* Create(const char* path);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}

    // The texture of the first layer named exactly `layerName`, made on
    // first request; the layer's left and top go to x and y when given.
    // Null, storing nothing, when no layer has the name; null (position
    // stored) for a layer without pixels.
    Texture* GetLayer(const char* layerName, int* x, int* y);
    Texture* GetLayerTexture(Layer* layer, int* x, int* y);
    // Releases every layer.
    void Cleanup();

    static uint16_t GetWord(uint16_t value);
    static uint32_t GetInt(uint32_t value);
    static uint32_t ReadInt(Stream& stream);
    static uint16_t ReadWord(Stream& stream);
    static uint8_t ReadByte(Stream& stream);
    static void Skip(Stream& stream, int count);
    static void SkipBlock(Stream& stream);

    // The layer's part of its image file's name: the name in lower case.
    // Nothing for a name that could take the file out of the cache's folder
    // (a '/', a backslash, a drive or a ".." segment): such a layer gets no
    // image file, as names from data files never leave their folder.
    static std::optional<String> LayerFileName(const String& layerName);

    String name;
    std::vector<Ptr<Layer>> layers;
    int width = 0;
    int height = 0;
    int16_t colorMode = 0;

private:
    explicit ResPSD(const char* path) : name(path) {}
    static ResPSD* _CreateFromCache(const char* path);
    static void ClearOldCacheFile(const String& shippedCache, const String& writableCache);
    bool _CreatePSD(const std::vector<unsigned char>& document);
    void _LoadFromCache(const String& cachePath);
    void _SaveToCache(const String& cachePath);
    void _CreateLayerTexture(Layer* layer);
};

} // namespace Brask
