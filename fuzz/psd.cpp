// Layered PSD documents: the input is a document read from "rom://"; its
// layers are decoded, written to the cache in "ram://" and read back from
// it, and every layer's texture is made. The cached resource has the
// decoded one's layers, in order, with their places and sizes.
#include "FuzzMedia.h"

#include "BraskResPSD.h"
#include "PsdWriter.h"

namespace {

PsdPack::Layer Gradient(const std::string& name, int left, int top, int width, int height, bool withAlpha,
                        uint8_t flags = 0) {
    PsdPack::Layer layer;
    layer.name = name;
    layer.left = left;
    layer.top = top;
    layer.width = width;
    layer.height = height;
    layer.withAlpha = withAlpha;
    layer.flags = flags;
    for (int i = 0; i < width * height * 4; ++i)
        layer.rgba.push_back((uint8_t)(i * 13 % 251));
    return layer;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const std::vector<PsdPack::Layer> layers = {Gradient("Back", 0, 0, 16, 8, false),
                                                Gradient("Title", 2, 1, 6, 3, true),
                                                Gradient("hidden", 4, 4, 2, 2, true, 2)};
    fuzz::WriteSeed(folder, "packbits.psd", PsdPack::WritePsd(16, 8, layers, PsdPack::Compression::PackBits));
    fuzz::WriteSeed(folder, "raw.psd", PsdPack::WritePsd(16, 8, {layers[1]}, PsdPack::Compression::Raw));
}

void ClearWritableDrive() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::Drives() / "ram", ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartMediaHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0; // an empty file is no document
    ClearWritableDrive();
    fuzz::WriteDriveFile("rom/art/fuzz.psd", data, size);
    Brask::Ptr<Brask::ResPSD> decoded(Brask::ResPSD::Create("rom://art/fuzz.psd"));
    fuzz::Check(decoded.get() != nullptr, "a document that exists gives no resource");
    Brask::Ptr<Brask::ResPSD> cached(Brask::ResPSD::Create("rom://art/fuzz.psd"));
    fuzz::Check(cached.get() != nullptr, "a cached document gives no resource");
    fuzz::Check(cached->layers.size() == decoded->layers.size(), "the cache lost or added layers");
    for (size_t i = 0; i < decoded->layers.size(); ++i) {
        const Brask::ResPSD::Layer& a = *decoded->layers[i];
        const Brask::ResPSD::Layer& b = *cached->layers[i];
        fuzz::Check(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
                        a.visible == b.visible,
                    "a cached layer differs from the decoded one");
    }
    for (const Brask::Ptr<Brask::ResPSD::Layer>& layer : decoded->layers) {
        int x = 0, y = 0;
        decoded->GetLayerTexture(layer.get(), &x, &y);
    }
    ClearWritableDrive();
    return 0;
}
