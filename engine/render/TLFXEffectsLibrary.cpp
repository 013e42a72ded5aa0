#include "TLFXEffectsLibrary.h"

#include "s3eDebug.h"
#include "s3eFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace TLFX {

namespace {

// A relative path that stays inside the library's folder.
bool isSafeRelativePath(const char* path) {
    if (!path || !*path || path[0] == '/' || strchr(path, '\\') || strchr(path, ':'))
        return false;
    const char* segment = path;
    while (segment) {
        const char* next = strchr(segment, '/');
        const size_t length = next ? size_t(next - segment) : strlen(segment);
        if ((length == 2 && !strncmp(segment, "..", 2)) || length == 0)
            return false;
        segment = next ? next + 1 : nullptr;
    }
    return true;
}

bool readFile(const char* path, std::string& out, size_t limit) {
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return false;
    const int32 size = s3eFileGetSize(file);
    bool ok = size >= 0 && size_t(size) <= limit;
    if (ok) {
        out.resize(size_t(size));
        ok = s3eFileRead(out.data(), 1, uint32(size), file) == uint32(size);
    }
    s3eFileClose(file);
    return ok;
}

void readColour(const char* hex, unsigned char (&rgb)[3]) {
    if (!hex || strlen(hex) != 6)
        return;
    const unsigned long v = strtoul(hex, nullptr, 16);
    rgb[0] = (unsigned char)(v >> 16);
    rgb[1] = (unsigned char)(v >> 8);
    rgb[2] = (unsigned char)v;
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

bool PugiXMLLoader::Load(const char* path, EffectsLibrary& library) {
    std::string text;
    if (!readFile(path, text, kMaxFileBytes)) {
        IwTraceChannel("PARTICLES", "particle library cannot be read: %s", path ? path : "(null)");
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        IwTraceChannel("PARTICLES", "particle library is not XML: %s", path);
        return false;
    }
    const pugi::xml_node root = doc.child("library");
    int shapes = 0;
    for (pugi::xml_node node : root.children("shape")) {
        if (++shapes > kMaxShapes) {
            IwTraceChannel("PARTICLES", "%s: more than %d shapes", path, kMaxShapes);
            break;
        }
        const char* file = node.attribute("file").as_string();
        if (!isSafeRelativePath(file)) {
            IwTraceChannel("PARTICLES", "%s: shape file refused: %s", path, file);
            continue;
        }
        std::unique_ptr<AnimImage> image = library.CreateImage();
        image->name = node.attribute("name").as_string();
        image->frames = std::clamp(node.attribute("frames").as_int(1), 1, 1024);
        image->width = std::max(0.0f, finiteOr(node.attribute("width").as_float(0), 0));
        image->height = std::max(0.0f, finiteOr(node.attribute("height").as_float(0), 0));
        library.AddImage(std::move(image), (library.GetDirectory() + file).c_str());
    }
    int effects = 0;
    for (pugi::xml_node node : root.children("effect")) {
        if (++effects > kMaxEffects) {
            IwTraceChannel("PARTICLES", "%s: more than %d effects", path, kMaxEffects);
            break;
        }
        EffectDef e;
        e.name = node.attribute("name").as_string();
        e.shape = library.FindImage(node.attribute("shape").as_string());
        if (e.name.empty() || !e.shape) {
            IwTraceChannel("PARTICLES", "%s: effect '%s' has no known shape", path, e.name.c_str());
            continue;
        }
        auto number = [&node](const char* key, float fallback) {
            return finiteOr(node.attribute(key).as_float(fallback), fallback);
        };
        e.rate = number("rate", e.rate);
        e.duration = number("duration", e.duration);
        e.life = number("life", e.life);
        e.lifeVariation = number("lifeVariation", 0);
        e.speed = number("speed", 0);
        e.speedVariation = number("speedVariation", 0);
        e.angle = number("angle", 0);
        e.angleVariation = number("angleVariation", 0);
        e.sizeStart = number("size", e.sizeStart);
        e.sizeEnd = number("sizeEnd", e.sizeStart);
        e.sizeVariation = number("sizeVariation", 0);
        e.alphaStart = number("alpha", 1);
        e.alphaEnd = number("alphaEnd", e.alphaStart);
        readColour(node.attribute("color").as_string(), e.colorStart);
        std::copy(std::begin(e.colorStart), std::end(e.colorStart), std::begin(e.colorEnd));
        readColour(node.attribute("colorEnd").as_string(), e.colorEnd);
        e.spin = number("spin", 0);
        e.spinVariation = number("spinVariation", 0);
        e.gravity = number("gravity", 0);
        e.areaWidth = number("areaWidth", 0);
        e.areaHeight = number("areaHeight", 0);
        e.additive = node.attribute("additive").as_bool(false);
        e.animateFrames = node.attribute("animateFrames").as_bool(true);
        e.maxParticles = node.attribute("maxParticles").as_int(e.maxParticles);
        library.AddEffect(std::move(e));
    }
    return true;
}

bool EffectsLibrary::Load(const char* path, bool compile) {
    compileEffects = compile;
    const char* slash = path ? strrchr(path, '/') : nullptr;
    directory = slash ? std::string(path, size_t(slash - path) + 1) : std::string();
    std::unique_ptr<LibraryLoader> loader = CreateLoader();
    return loader && loader->Load(path, *this);
}

bool EffectsLibrary::AddImage(std::unique_ptr<AnimImage> image, const char* filename) {
    if (image->name.empty()) {
        const char* slash = strrchr(filename, '/');
        image->name = slash ? slash + 1 : filename;
    }
    if (!image->Load(filename))
        return false;
    image->index = int(images.size());
    image->maxRadius = 0.5f * std::sqrt(image->width * image->width + image->height * image->height);
    image->FindRadius();
    images.push_back(std::move(image));
    return true;
}

AnimImage* EffectsLibrary::FindImage(const char* name) const {
    for (const auto& image : images)
        if (name && image->name == name)
            return image.get();
    return nullptr;
}

void EffectsLibrary::Compile(EffectDef& e) const {
    e.rate = std::clamp(e.rate, 0.0f, 10000.0f);
    e.duration = std::max(0.0f, e.duration);
    e.life = std::max(1.0f, e.life);
    e.lifeVariation = std::clamp(e.lifeVariation, 0.0f, e.life - 1);
    e.alphaStart = std::clamp(e.alphaStart, 0.0f, 1.0f);
    e.alphaEnd = std::clamp(e.alphaEnd, 0.0f, 1.0f);
    e.maxParticles = std::clamp(e.maxParticles, 1, 5000);
}

void EffectsLibrary::AddEffect(EffectDef effect) {
    // Values out of their range would stall or flood the manager: checked
    // whatever `compile` asked for.
    Compile(effect);
    const std::string name = effect.name;
    effects[name] = std::move(effect);
}

const EffectDef* EffectsLibrary::GetEffect(const char* name) const {
    if (!name)
        return nullptr;
    auto found = effects.find(name);
    return found == effects.end() ? nullptr : &found->second;
}

std::unique_ptr<LibraryLoader> EffectsLibrary::CreateLoader() const { return std::make_unique<PugiXMLLoader>(); }

std::unique_ptr<AnimImage> EffectsLibrary::CreateImage() const { return std::make_unique<AnimImage>(); }

} // namespace TLFX
