#pragma once
// A particle effect: an ordered list of emitters read from one effect file
// (emitter blocks, each followed by its image path), with every emitter's
// image looked up in a folder of images. What a component's particle
// manager advances, draws and drops once complete. Main thread only.
#include "BraskParticleEmitter.h"
#include "BraskRefCount.h"

#include <vector>

struct s3eFile;

namespace Brask {

class Renderer;

class ParticleEffect : public RefCount {
public:
    ParticleEffect() = default;
    // An independent copy: a copy of every emitter (sharing the sprites),
    // which must be started.
    ParticleEffect(const ParticleEffect& other);
    ParticleEffect& operator=(const ParticleEffect&) = delete;
    ~ParticleEffect() override;

    // Overridable so that a kind of effect (or a test) can run its own
    // particles through the manager.
    virtual void start();
    virtual void update(float seconds);
    virtual void draw(Renderer* renderer);
    // False as soon as one emitter is continuous or not complete.
    virtual bool isComplete() const;

    void draw(Renderer* renderer, float seconds);
    void allowCompletion();
    void setPosition(float x, float y);
    // Stored for the owner; nothing draws mirrored.
    void setFlip(bool x, bool y) {
        flipX = x;
        flipY = y;
    }
    // Every emitter becomes a single cycle of `ms`.
    void setDuration(int ms);
    // Adds to the delay every emitter drew.
    void setDelay(float ms);

    // The first emitter of exactly that name, or null.
    Ptr<ParticleEmitter> findEmitter(const char* name) const;
    const std::vector<Ptr<ParticleEmitter>>& getEmitters() const { return emitters; }
    void addEmitter(const Ptr<ParticleEmitter>& emitter) { emitters.push_back(emitter); }
    void clearEmitters();

    // Reading stops at the end of the file, or at a cut or unreadable block,
    // keeping the emitters read before it. False when the file cannot be
    // opened or a block was cut.
    bool load(const char* path, const char* imagesDir);
    bool loadEmitters(const char* path);
    bool loadEmitters(s3eFile* file);
    // Sprites from imagesDir + "/" + the last part of each image path.
    void loadEmitterTextures(const char* imagesDir);
    bool save(const char* path) const;
    void save(s3eFile* file) const;
    static char* strtrim(char* text) { return ParticleEmitter::strtrim(text); }

    bool flipX = false, flipY = false;

private:
    std::vector<Ptr<ParticleEmitter>> emitters;
};

} // namespace Brask
