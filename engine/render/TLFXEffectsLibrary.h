#pragma once
// Our particle kit's library side: a library file lists sprite shapes
// (images, optionally cut into animation frames) and effects that emit
// particles of one shape. The library reads the file through a loader and
// makes images through a factory, both overridable, so the engine decides
// how files are parsed and how images become textures. The file format is
// described in README.particles.md beside this file. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TLFX {

// A sprite shape: a picture of `framesCount` frames laid out in rows.
class AnimImage {
public:
    AnimImage() = default;
    virtual ~AnimImage() = default;
    // Loads the picture; an image that answers false is left out.
    virtual bool Load(const char* filename) {
        filename_ = filename ? filename : "";
        return true;
    }
    virtual float GetWidth() const { return width; }
    virtual float GetHeight() const { return height; }
    virtual float GetMaxRadius() const { return maxRadius; }
    virtual int GetFramesCount() const { return frames; }
    virtual int GetIndex() const { return index; }
    virtual const char* GetFilename() const { return filename_.c_str(); }
    virtual const char* GetName() const { return name.c_str(); }
    // Finds the radius of the picture's visible pixels; a picture whose
    // pixels are not at hand keeps half its diagonal.
    virtual void FindRadius() {}

    float width = 0, height = 0, maxRadius = 0;
    int frames = 1;
    int index = 0;
    std::string name;

protected:
    std::string filename_;
};

// What one effect of a library emits. Times in milliseconds, distances in
// pixels, angles in degrees (0 points right, 90 down).
struct EffectDef {
    std::string name;
    AnimImage* shape = nullptr; // owned by the library
    float rate = 10;            // particles per second
    float duration = 0;         // emission time; 0 emits until the effect is stopped
    float life = 1000, lifeVariation = 0;
    float speed = 0, speedVariation = 0;
    float angle = 0, angleVariation = 0;
    float sizeStart = 32, sizeEnd = 32, sizeVariation = 0;
    float alphaStart = 1, alphaEnd = 0;
    unsigned char colorStart[3] = {255, 255, 255};
    unsigned char colorEnd[3] = {255, 255, 255};
    float spin = 0, spinVariation = 0; // degrees per second
    float gravity = 0;                 // pixels per second, downwards, gained each second
    float areaWidth = 0, areaHeight = 0;
    bool additive = false;
    bool animateFrames = true; // frames follow the particle's life
    int maxParticles = 500;
};

class EffectsLibrary;

// Reads a library file into a library.
class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    virtual bool Load(const char* path, EffectsLibrary& library) = 0;
};

// The library file reader on pugixml.
class PugiXMLLoader : public LibraryLoader {
public:
    // Bounds on what one file may hold.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr int kMaxShapes = 256;
    static constexpr int kMaxEffects = 1024;
    bool Load(const char* path, EffectsLibrary& library) override;
};

class EffectsLibrary {
public:
    EffectsLibrary() = default;
    virtual ~EffectsLibrary() = default;
    EffectsLibrary(const EffectsLibrary&) = delete;
    EffectsLibrary& operator=(const EffectsLibrary&) = delete;

    // Reads the file through CreateLoader(). `compile` prepares every
    // effect for running as it is added (our effects need no preparation
    // beyond checking their values). False when the file cannot be read.
    bool Load(const char* path, bool compile = true);
    const EffectDef* GetEffect(const char* name) const;
    const std::vector<std::unique_ptr<AnimImage>>& GetImages() const { return images; }
    size_t GetEffectCount() const { return effects.size(); }
    // The folder of the library file, with its '/'.
    const std::string& GetDirectory() const { return directory; }

    // Filing, for loaders: an image whose Load fails is dropped (false).
    bool AddImage(std::unique_ptr<AnimImage> image, const char* filename);
    AnimImage* FindImage(const char* name) const;
    void AddEffect(EffectDef effect);

    virtual std::unique_ptr<LibraryLoader> CreateLoader() const;
    virtual std::unique_ptr<AnimImage> CreateImage() const;

private:
    void Compile(EffectDef& effect) const;
    std::vector<std::unique_ptr<AnimImage>> images;
    std::map<std::string, EffectDef> effects;
    std::string directory;
    bool compileEffects = true;
};

} // namespace TLFX
