// psdpack: writes a layered PSD document (8-bit RGB, version 1) from a YAML
// description of named layer images.
//
//   psdpack IN.yaml OUT.psd
//
//   width: 640            # document size
//   height: 480
//   compression: packbits # or raw (the default)
//   layers:               # first layer first (bottom of the stack)
//     - name: Play Button
//       file: play.png    # relative to the YAML file's folder
//       x: 10
//       y: 20
//       hidden: false     # optional
//       opacity: 255      # optional
//
// A PNG with alpha becomes a layer with a transparency channel, one without
// an opaque red, green, blue layer. Works on host paths; bad input gives a
// message and exit status 1.
#include "BraskConfig.h"
#include "PsdWriter.h"
#include "ToolFiles.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A PNG as RGBA pixels; `withAlpha` tells whether the file has transparency.
bool ReadPng(const std::string& path, PsdPack::Layer& layer) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    layer.withAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    if (image.width < 1 || image.height < 1 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return false;
    }
    layer.width = int(image.width);
    layer.height = int(image.height);
    layer.rgba.resize(PNG_IMAGE_SIZE(image));
    bool read = png_image_finish_read(&image, nullptr, layer.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "psdpack: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: psdpack IN.yaml OUT.psd\n");
        return 1;
    }
    std::string inPath = argv[1];
    std::string text;
    if (!ToolFiles::ReadFile(inPath, text))
        return Fail(inPath + ": cannot read the file");
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(text.data(), int(text.size()));
    if (!tree || !tree->IsMap())
        return Fail(inPath + ": not a YAML mapping");
    const Brask::Config& root = *tree;
    int width = root["width"].AsInt();
    int height = root["height"].AsInt();
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        return Fail(inPath + ": width and height must be 1 to 16384");
    std::string mode = root.HasKey("compression") ? root["compression"].AsString().c_str() : "raw";
    if (mode != "raw" && mode != "packbits")
        return Fail(inPath + ": compression must be raw or packbits");
    const Brask::Config& list = root["layers"];
    if (!root.HasKey("layers") || !list.IsSeq())
        return Fail(inPath + ": layers must be a list");

    std::filesystem::path folder = std::filesystem::path(inPath).parent_path();
    std::vector<PsdPack::Layer> layers;
    for (const Brask::Ptr<Brask::Config>& entry : list.AsSeq()) {
        const Brask::Config& item = *entry;
        PsdPack::Layer layer;
        layer.name = item["name"].AsString().c_str();
        std::string file = item["file"].AsString().c_str();
        if (!item.HasKey("name") || file.empty())
            return Fail(inPath + ": every layer needs a name and a file");
        if (!ReadPng((folder / file).string(), layer))
            return Fail(file + ": not a readable PNG of 1 to 16384 pixels a side");
        layer.left = item["x"].AsInt();
        layer.top = item["y"].AsInt();
        if (item.HasKey("opacity"))
            layer.opacity = uint8_t(item["opacity"].AsInt());
        if (item.HasKey("hidden") && item["hidden"].AsBool())
            layer.flags |= 2;
        layers.push_back(std::move(layer));
    }
    std::string psd = PsdPack::WritePsd(width, height, layers,
                                        mode == "packbits" ? PsdPack::Compression::PackBits : PsdPack::Compression::Raw);
    if (!ToolFiles::WriteFileAtomically(argv[2], psd.data(), psd.size()))
        return Fail(std::string(argv[2]) + ": cannot write the file");
    return 0;
}
