#include "BraskResPSD.h"

#include "BraskFile.h"
#include "BraskImageData.h"
#include "BraskImageLoader.h"
#include "BraskImageOperations.h"
#include "BraskMediaPath.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "BraskUtilsData.h"
#include "s3eDebug.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <string>

#include <png.h>

namespace Brask {
namespace {

constexpr int kMaxSide = 16384;
constexpr unsigned kMaxLayers = 4096;
constexpr unsigned kMaxChannels = 56;
constexpr uint8_t kCacheVersion = 1;

// ---- files ----

bool ReadWholeFile(const char* path, std::vector<unsigned char>& out) {
    File file;
    if (!file.open(path, "rb", false))
        return false;
    int size = file.getFileSize();
    if (size < 0)
        return false;
    out.resize(size_t(size));
    return file.read(out.data(), size);
}

// The cache's path without its drive: the cache is looked for in "rom://"
// and written to "ram://" whatever drive the document is on.
String CacheRelativePath(const char* documentPath) {
    String path(documentPath);
    int length = path.getLength();
    String cache = length >= 3 ? path.getSubString(0, length - 3) : String();
    cache.Append("cache");
    const char* text = cache.c_str();
    const char* drive = std::strstr(text, "://");
    return drive ? String(drive + 3) : cache;
}

// A layer image's path, with the resource manager's low-resolution prefix
// placed after the drive; nothing for a layer name that is refused.
std::optional<String> LayerImagePath(const String& cachePath, const String& layerName, bool withResolutionPrefix) {
    std::optional<String> name = ResPSD::LayerFileName(layerName);
    if (!name) {
        IwTraceChannel("PSD", "layer name refused for its image file: %s", layerName.c_str());
        return std::nullopt;
    }
    String file(cachePath);
    file.Append(*name);
    file.Append(".png");
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!withResolutionPrefix || !manager)
        return file;
    const char* text = file.c_str();
    const char* drive = std::strstr(text, "://");
    if (!drive)
        return manager->GetPrefix(text);
    String prefixed(text, int(drive + 3 - text));
    prefixed.Append(manager->GetPrefix(drive + 3));
    return prefixed;
}

// ---- PSD pixels ----

// One PackBits row into `out` (width bytes at `step` apart). Output never
// passes the row's end and input never passes the row's bytes.
void UnpackBitsRow(const unsigned char* in, uint32_t inLength, unsigned char* out, int width, int step) {
    uint32_t at = 0;
    int produced = 0;
    while (produced < width && at < inLength) {
        int header = int8_t(in[at++]);
        if (header >= 0) {
            for (int n = header + 1; n > 0 && produced < width && at < inLength; --n)
                out[size_t(produced++) * step] = in[at++];
        } else if (header != -128) {
            if (at >= inLength)
                break;
            unsigned char value = in[at++];
            for (int n = 1 - header; n > 0 && produced < width; --n)
                out[size_t(produced++) * step] = value;
        }
    }
}

// Decodes one channel's data (its slice of the file) into byte `offset` of
// every pixel. Unknown compressions are left alone.
void DecodeChannel(const unsigned char* data, uint32_t length, ResPSD::Layer& layer, int offset) {
    if (length < 2)
        return;
    int compression = data[0] << 8 | data[1];
    data += 2;
    length -= 2;
    const int width = layer.imageWidth;
    unsigned char* out = layer.pixels.get() + offset;
    const size_t rowStride = size_t(width) * 4;
    if (compression == 0) {
        for (int y = 0; y < layer.imageHeight && length >= uint32_t(width); ++y) {
            for (int x = 0; x < width; ++x)
                out[size_t(y) * rowStride + size_t(x) * 4] = data[x];
            data += width;
            length -= uint32_t(width);
        }
    } else if (compression == 1) {
        uint64_t countBytes = uint64_t(layer.imageHeight) * 2;
        if (countBytes > length)
            return;
        const unsigned char* counts = data;
        data += countBytes;
        length -= uint32_t(countBytes);
        for (int y = 0; y < layer.imageHeight; ++y) {
            uint32_t rowBytes = std::min<uint32_t>(uint32_t(counts[2 * y] << 8 | counts[2 * y + 1]), length);
            UnpackBitsRow(data, rowBytes, out + size_t(y) * rowStride, width, 4);
            data += rowBytes;
            length -= rowBytes;
        }
    }
}

// Byte of a BGRA pixel a channel goes to, or -1 for channels not kept.
int ChannelOffset(int16_t id) {
    switch (id) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 0;
    case -1: return 3;
    default: return -1;
    }
}

// The least data that can encode one channel of a layer (PackBits runs of
// 128); a layer whose channels hold less is never given a buffer, so a
// small file cannot make the reader allocate gigabytes.
uint64_t MinimalChannelBytes(const ResPSD::Layer& layer) {
    uint64_t runsPerRow = (uint64_t(layer.imageWidth) + 127) / 128;
    return 2 + uint64_t(layer.imageHeight) * (2 + 2 * runsPerRow);
}

// ---- cache writing ----

void PutBytes(std::string& out, const void* data, size_t size) { out.append(static_cast<const char*>(data), size); }
template <typename T>
void Put(std::string& out, T value) {
    PutBytes(out, &value, sizeof value); // the device's byte order
}

void PngAppend(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void PngFlush(png_structp) {}
void PngWriteError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWriteWarning(png_structp, png_const_charp) {}

// The layer's pixels as a PNG file in memory: RGBA for 4 channels, RGB
// otherwise. False when libpng fails.
bool EncodeLayerPng(const ResPSD::Layer& layer, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngWriteError, PngWriteWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    bool withAlpha = layer.channelCount == 4;
    int bytes = withAlpha ? 4 : 3;
    std::vector<unsigned char> row(size_t(layer.imageWidth) * size_t(bytes));
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, PngAppend, PngFlush);
    png_set_IHDR(png, info, png_uint_32(layer.imageWidth), png_uint_32(layer.imageHeight), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int r = layer.rgbaPixels ? 0 : 2, b = layer.rgbaPixels ? 2 : 0;
    for (int y = 0; y < layer.imageHeight; ++y) {
        const unsigned char* in = layer.pixels.get() + size_t(y) * size_t(layer.imageWidth) * 4;
        unsigned char* o = row.data();
        for (int x = 0; x < layer.imageWidth; ++x, in += 4, o += bytes) {
            o[0] = in[r];
            o[1] = in[1];
            o[2] = in[b];
            if (withAlpha)
                o[3] = in[3];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---- cache reading ----

struct CacheReader {
    ResPSD::Stream stream;
    template <typename T>
    T Get() {
        T value{};
        if (stream.Left() < sizeof value) {
            stream.failed = true;
            stream.position = stream.size;
            return value;
        }
        std::memcpy(&value, stream.data + stream.position, sizeof value);
        stream.position += sizeof value;
        return value;
    }
    // A length-prefixed text; a length past the end fails the stream.
    String Text() {
        uint32_t length = Get<uint32_t>();
        if (length > stream.Left()) {
            stream.failed = true;
            stream.position = stream.size;
            return String();
        }
        String text(reinterpret_cast<const char*>(stream.data + stream.position), int(length));
        stream.position += length;
        return text;
    }
};

// The decoded PNG of a cached layer as packed RGBA rows; false when it
// cannot be read.
bool LoadLayerImage(const String& path, ResPSD::Layer& layer) {
    ImageLoader loader;
    if (!loader.Init(path.c_str(), -1, false) || loader.type != ImageLoader::TYPE_PNG || loader.width < 1 ||
        loader.height < 1 || loader.width > kMaxSide || loader.height > kMaxSide || !loader.Load())
        return false;
    const bgfx::Memory* decoded = loader.pixels;
    int bytes = loader.pitch / loader.width;
    ImageData source(loader.width, loader.height, loader.pitch, bytes == 4 ? TF_R8G8B8A8 : TF_R8G8B8,
                     decoded->data);
    layer.imageWidth = loader.width;
    layer.imageHeight = loader.height;
    layer.pixels.reset(new unsigned char[size_t(loader.width) * size_t(loader.height) * 4]);
    ImageData target(loader.width, loader.height, loader.width * 4, TF_R8G8B8A8, layer.pixels.get());
    ImageOperations::Blit(source, target); // RGB gains an opaque alpha byte
    bgfx::release(decoded);
    return true;
}

} // namespace

// ---- stream helpers ----

uint16_t ResPSD::GetWord(uint16_t value) { return uint16_t(value >> 8 | value << 8); }

uint32_t ResPSD::GetInt(uint32_t value) {
    return value >> 24 | (value >> 8 & 0xFF00u) | (value << 8 & 0xFF0000u) | value << 24;
}

uint8_t ResPSD::ReadByte(Stream& stream) {
    if (stream.Left() < 1) {
        stream.failed = true;
        return 0;
    }
    return stream.data[stream.position++];
}

uint16_t ResPSD::ReadWord(Stream& stream) {
    uint16_t high = ReadByte(stream);
    return uint16_t(high << 8 | ReadByte(stream));
}

uint32_t ResPSD::ReadInt(Stream& stream) {
    uint32_t high = ReadWord(stream);
    return high << 16 | ReadWord(stream);
}

void ResPSD::Skip(Stream& stream, int count) {
    if (count < 0 || uint32_t(count) > stream.Left()) {
        stream.failed = true;
        stream.position = stream.size;
        return;
    }
    stream.position += uint32_t(count);
}

void ResPSD::SkipBlock(Stream& stream) {
    uint32_t length = ReadInt(stream);
    Skip(stream, length > uint32_t(INT_MAX) ? -1 : int(length));
}

std::optional<String> ResPSD::LayerFileName(const String& layerName) {
    // An empty name is a file named after the cache alone; every other name
    // goes through the rule for paths from data files, and no '/' either,
    // so the file stays beside the cache.
    const char* text = layerName.c_str();
    if (*text && (!MediaPath::IsSafe(text, false) || std::strchr(text, '/')))
        return std::nullopt;
    String file(layerName);
    file.toLower();
    return file;
}

// ---- the resource ----

ResPSD::~ResPSD() = default;

ResPSD* ResPSD::Create(const char* path) { return path ? _CreateFromCache(path) : nullptr; }

void ResPSD::ClearOldCacheFile(const String& shippedCache, const String& writableCache) {
    if (File::fileExists(writableCache.c_str()) && File::fileExists(shippedCache.c_str()))
        File::fileDelete(writableCache.c_str());
}

ResPSD* ResPSD::_CreateFromCache(const char* path) {
    String relative = CacheRelativePath(path);
    String shipped = String("rom://") + relative;
    String writable = String("ram://") + relative;
    ClearOldCacheFile(shipped, writable);
    const String* found = File::fileExists(shipped.c_str())    ? &shipped
                          : File::fileExists(writable.c_str()) ? &writable
                                                               : nullptr;
    if (found) {
        ResPSD* resource = new ResPSD(path);
        resource->_LoadFromCache(*found);
        return resource;
    }
    std::vector<unsigned char> document;
    if (!ReadWholeFile(path, document))
        // A missing document is an error, not an empty one: an empty cache
        // written now would hide the document once it is there.
        return nullptr;
    ResPSD* resource = new ResPSD(path);
    resource->_CreatePSD(document);
    resource->_SaveToCache(writable);
    return resource;
}

bool ResPSD::_CreatePSD(const std::vector<unsigned char>& document) {
    Stream in{document.data(), uint32_t(std::min<size_t>(document.size(), UINT32_MAX)), 0, false};
    Skip(in, 4); // signature
    uint16_t version = ReadWord(in);
    Skip(in, 6 + 2);
    height = int(ReadInt(in));
    width = int(ReadInt(in));
    uint16_t depth = ReadWord(in);
    colorMode = int16_t(ReadWord(in));
    // Only 8-bit RGB documents of the version-1 layout have layers here.
    if (in.failed || version != 1 || depth != 8 || colorMode != 3 || width < 1 || width > kMaxSide || height < 1 ||
        height > kMaxSide)
        return false;
    SkipBlock(in); // colour mode data
    SkipBlock(in); // image resources
    Skip(in, 8);   // layer and mask information length, layer information length
    unsigned count = ReadWord(in);
    if (count > 0x8000)
        count = 0x10000 - count; // a negative count: the first alpha channel is the merged transparency
    if (in.failed || count > kMaxLayers)
        return false;

    for (unsigned i = 0; i < count; ++i) {
        Ptr<Layer> layer(new Layer());
        int top = int(ReadInt(in)), left = int(ReadInt(in));
        int bottom = int(ReadInt(in)), right = int(ReadInt(in));
        int64_t w = int64_t(right) - left, h = int64_t(bottom) - top;
        layer->left = left;
        layer->top = top;
        if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide) {
            layer->width = layer->imageWidth = int(w);
            layer->height = layer->imageHeight = int(h);
        }
        unsigned channels = ReadWord(in);
        if (channels > kMaxChannels || uint64_t(channels) * 6 > in.Left())
            return false; // the layers read so far stay, without pixels
        layer->channelCount = int(channels);
        for (unsigned c = 0; c < channels; ++c) {
            int16_t id = int16_t(ReadWord(in));
            layer->channels.push_back({id, ReadInt(in)});
        }
        Skip(in, 4); // blend mode signature
        for (int k = 0; k < 4; ++k)
            layer->blendMode[k] = char(ReadByte(in));
        layer->opacity = ReadByte(in);
        layer->clipping = ReadByte(in);
        layer->flags = ReadByte(in);
        layer->visible = !(layer->flags & 2);
        Skip(in, 1);
        uint32_t extra = ReadInt(in);
        if (in.failed || extra > in.Left())
            return false;
        uint32_t extraEnd = in.position + extra;
        Stream extraData{in.data, extraEnd, in.position, false};
        SkipBlock(extraData); // layer mask data
        SkipBlock(extraData); // blending ranges
        uint8_t nameLength = ReadByte(extraData);
        if (!extraData.failed && nameLength <= extraData.Left())
            layer->name.setString(reinterpret_cast<const char*>(extraData.data + extraData.position), nameLength);
        if (layer->name.isEmpty())
            layer->name = "(background)";
        in.position = extraEnd;
        layers.push_back(layer);
    }

    // Channel image data, layer after layer; each channel takes exactly the
    // bytes its record gives (cut at the end of the file).
    for (Ptr<Layer>& layer : layers) {
        uint64_t total = 0;
        bool hasTransparency = false;
        for (const Channel& channel : layer->channels) {
            total += channel.dataLength;
            hasTransparency |= channel.id == -1;
        }
        total = std::min<uint64_t>(total, in.Left());
        if (layer->imageWidth > 0 && total >= MinimalChannelBytes(*layer)) {
            size_t bytes = size_t(layer->imageWidth) * size_t(layer->imageHeight) * 4;
            layer->pixels.reset(new unsigned char[bytes]);
            // Colour without a transparency channel is opaque.
            std::memset(layer->pixels.get(), layer->channelCount < 4 || !hasTransparency ? 255 : 0, bytes);
        }
        for (const Channel& channel : layer->channels) {
            uint32_t length = std::min(channel.dataLength, in.Left());
            int offset = ChannelOffset(channel.id);
            if (layer->pixels && offset >= 0)
                DecodeChannel(in.data + in.position, length, *layer, offset);
            in.position += length;
        }
    }
    return true;
}

void ResPSD::_SaveToCache(const String& cachePath) {
    Utils::CreateDirectories(cachePath.c_str());
    // Encoding the layers' images is most of the work: none is done when
    // the cache cannot be written (no writable drive, a folder in the way).
    {
        String probe(cachePath);
        probe.Append(".tmp");
        File file;
        if (!file.open(probe.c_str(), "wb", false)) {
            IwTraceChannel("PSD", "cache %s cannot be written; the document is decoded at every start",
                           cachePath.c_str());
            return;
        }
        file.close();
        File::fileDelete(probe.c_str());
    }
    std::string out;
    Put<uint8_t>(out, kCacheVersion);
    Put<uint32_t>(out, uint32_t(name.getLength()));
    PutBytes(out, name.c_str(), size_t(name.getLength()));
    Put<int32_t>(out, width);
    Put<int32_t>(out, height);
    Put<int16_t>(out, colorMode);
    Put<uint32_t>(out, uint32_t(layers.size()));
    for (const Ptr<Layer>& layer : layers) {
        Put<int32_t>(out, layer->left);
        Put<int32_t>(out, layer->top);
        Put<int32_t>(out, layer->width);
        Put<int32_t>(out, layer->height);
        Put<int32_t>(out, layer->channelCount);
        for (const Channel& channel : layer->channels) {
            Put<int16_t>(out, channel.id);
            Put<uint32_t>(out, channel.dataLength);
        }
        Put<uint32_t>(out, uint32_t(layer->name.getLength()));
        PutBytes(out, layer->name.c_str(), size_t(layer->name.getLength()));
        // A layer image that cannot be written leaves the layer without
        // pixels on the next start; the cache itself stays complete.
        std::string png;
        std::optional<String> imagePath = layer->pixels ? LayerImagePath(cachePath, layer->name, false) : std::nullopt;
        if (imagePath && EncodeLayerPng(*layer, png))
            File::saveAtomically(imagePath->c_str(), png.data(), int(png.size()));
        PutBytes(out, layer->blendMode, 5);
        Put<uint8_t>(out, layer->opacity);
        Put<uint8_t>(out, layer->clipping);
        Put<uint8_t>(out, layer->flags);
        Put<uint8_t>(out, layer->visible ? 1 : 0);
    }
    File::saveAtomically(cachePath.c_str(), out.data(), int(out.size()));
}

void ResPSD::_LoadFromCache(const String& cachePath) {
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(cachePath.c_str(), bytes))
        return;
    CacheReader cache{{bytes.data(), uint32_t(std::min<size_t>(bytes.size(), UINT32_MAX)), 0, false}};
    if (cache.Get<uint8_t>() != kCacheVersion)
        return;
    String documentName = cache.Text();
    int32_t cachedWidth = cache.Get<int32_t>();
    int32_t cachedHeight = cache.Get<int32_t>();
    int16_t cachedMode = cache.Get<int16_t>();
    uint32_t count = cache.Get<uint32_t>();
    if (cache.stream.failed || count > kMaxLayers)
        return;
    name = documentName;
    width = cachedWidth;
    height = cachedHeight;
    colorMode = cachedMode;
    ResourceManager* manager = ResourceManager::GetInstance();
    for (uint32_t i = 0; i < count; ++i) {
        Ptr<Layer> layer(new Layer());
        layer->left = cache.Get<int32_t>();
        layer->top = cache.Get<int32_t>();
        layer->width = std::clamp(cache.Get<int32_t>(), 0, kMaxSide);
        layer->height = std::clamp(cache.Get<int32_t>(), 0, kMaxSide);
        uint32_t channels = cache.Get<uint32_t>();
        if (channels > kMaxChannels)
            return;
        layer->channelCount = int(channels);
        for (uint32_t c = 0; c < channels; ++c) {
            int16_t id = cache.Get<int16_t>();
            layer->channels.push_back({id, cache.Get<uint32_t>()});
        }
        layer->name = cache.Text();
        if (cache.stream.failed)
            return;
        layer->name.toLower();
        if (std::optional<String> imagePath = LayerImagePath(cachePath, layer->name, true)) {
            const char* path = imagePath->c_str();
            Resource* shared = manager ? manager->Get(ResourceManager::Hash(path), path) : nullptr;
            if (ResTexture* texture = dynamic_cast<ResTexture*>(shared))
                layer->texture = texture->GetTexture(); // already a texture (an atlas region, say): no pixels read
            else
                LoadLayerImage(*imagePath, *layer);
        }
        layer->rgbaPixels = true;
        for (int k = 0; k < 5; ++k)
            layer->blendMode[k] = char(cache.Get<uint8_t>());
        layer->blendMode[4] = 0;
        layer->opacity = cache.Get<uint8_t>();
        layer->clipping = cache.Get<uint8_t>();
        layer->flags = cache.Get<uint8_t>();
        layer->visible = cache.Get<uint8_t>() != 0;
        if (cache.stream.failed)
            return;
        layers.push_back(layer);
    }
}

void ResPSD::_CreateLayerTexture(Layer* layer) {
    if (!layer->pixels || layer->imageWidth < 1 || layer->imageHeight < 1)
        return;
    ImageData image(layer->imageWidth, layer->imageHeight, layer->imageWidth * 4,
                    layer->rgbaPixels ? TF_R8G8B8A8 : TF_B8G8R8A8, layer->pixels.get());
    if (!layer->rgbaPixels) {
        ImageOperations::BlitBGRAtoRGBA(image, image);
        layer->rgbaPixels = true;
    }
    layer->texture = Texture::CreateImmutableTextureFromData(image);
}

Texture* ResPSD::GetLayerTexture(Layer* layer, int* x, int* y) {
    if (!layer)
        return nullptr;
    if (x)
        *x = layer->left;
    if (y)
        *y = layer->top;
    if (!layer->texture)
        _CreateLayerTexture(layer);
    return layer->texture.get();
}

Texture* ResPSD::GetLayer(const char* layerName, int* x, int* y) {
    if (!layerName)
        return nullptr;
    for (Ptr<Layer>& layer : layers)
        if (layer->name == layerName)
            return GetLayerTexture(layer.get(), x, y);
    return nullptr;
}

void ResPSD::Cleanup() { layers.clear(); }

} // namespace Brask
