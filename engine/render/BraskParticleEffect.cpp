/*
 * Runs a group of particle emitters as one effect and reads or writes them as one text file.
 * Playback calls go to the emitters in list order, which is also their order in the file and when
 * drawing. Loading replaces the list first and then turns the stored image paths into sprites, so
 * the texture step has to follow the emitter step.
 */
#include "BraskParticleEffect.h"

#include "BraskResourceManager.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <cstdio>
#include <cstring>

namespace Brask {

// The base is default-constructed, so the copy does not take over the other's reference count.
// Each emitter is cloned, which lets both effects play independently.
ParticleEffect::ParticleEffect(const ParticleEffect& other) : RefCount() {
    for (const auto& emitter : other.emitters)
        emitters.push_back(Ptr<ParticleEmitter>(new ParticleEmitter(*emitter)));
}

ParticleEffect::~ParticleEffect() { clearEmitters(); }

void ParticleEffect::clearEmitters() { emitters.clear(); }

void ParticleEffect::start() {
    for (const auto& emitter : emitters)
        emitter->start();
}

void ParticleEffect::update(float seconds) {
    for (const auto& emitter : emitters)
        emitter->update(seconds);
}

void ParticleEffect::draw(Renderer* renderer) {
    for (const auto& emitter : emitters)
        emitter->draw(renderer);
}

void ParticleEffect::draw(Renderer* renderer, float seconds) {
    for (const auto& emitter : emitters)
        emitter->draw(renderer, seconds);
}

void ParticleEffect::allowCompletion() {
    for (const auto& emitter : emitters)
        emitter->setAllowCompletion();
}

void ParticleEffect::setPosition(float x, float y) {
    for (const auto& emitter : emitters)
        emitter->setPosition(x, y);
}

void ParticleEffect::setDuration(int ms) {
    for (const auto& emitter : emitters) {
        // A looping emitter would restart and outlast the given time. The new length holds for the
        // present cycle only; the next start draws one from the emitter's own range.
        emitter->setContinuous(false);
        emitter->duration = float(ms);
        emitter->durationTimer = 0;
    }
}

void ParticleEffect::setDelay(float ms) {
    for (const auto& emitter : emitters) {
        emitter->delay += ms;
        emitter->delayTimer = 0;
    }
}

bool ParticleEffect::isComplete() const {
    // An emitter marked continuous keeps the effect running even while it has no live particles.
    for (const auto& emitter : emitters)
        if (emitter->isContinuous() || !emitter->isComplete())
            return false;
    return true;
}

Ptr<ParticleEmitter> ParticleEffect::findEmitter(const char* name) const {
    if (!name)
        return nullptr;
    for (const auto& emitter : emitters)
        if (emitter->getName() && strcmp(emitter->getName(), name) == 0)
            return emitter;
    return nullptr;
}

bool ParticleEffect::load(const char* path, const char* imagesDir) {
    // Textures are resolved even after a failed read, so emitters read before the cut still get
    // their sprites.
    const bool ok = loadEmitters(path);
    loadEmitterTextures(imagesDir);
    return ok;
}

bool ParticleEffect::loadEmitters(const char* path) {
    // Cleared before the file is opened, so a missing file leaves the effect empty instead of
    // keeping its former emitters.
    clearEmitters();
    s3eFile* file = path ? s3eFileOpen(path, "r") : nullptr;
    if (!file) {
        IwTraceChannel("PARTICLES", "effect file cannot be opened: %s", path ? path : "(null)");
        return false;
    }
    const bool ok = loadEmitters(file);
    s3eFileClose(file);
    if (!ok)
        IwTraceChannel("PARTICLES", "effect file %s is cut short; %d emitters read", path, int(emitters.size()));
    return ok;
}

bool ParticleEffect::loadEmitters(s3eFile* file) {
    for (;;) {
        Ptr<ParticleEmitter> emitter(new ParticleEmitter());
        ParticleEmitter::LineReader in(file);
        // The emitter that was cut short is dropped; those already in the list stay.
        if (!emitter->load(in))
            return false;
        in.line(); // the image-path heading
        const char* imagePath = in.line() ? strtrim(in.buffer) : "";
        if (!in.ok)
            return false;
        // The path points into the reader's buffer, which ends with this pass; setTexturePath
        // makes its own copy.
        emitter->setTexturePath(imagePath);
        emitters.push_back(emitter);
        char separator[256];
        // Two lines separate emitters. If either cannot be read, the file ended after a whole
        // emitter, which is the normal way out.
        if (!s3eFileReadString(separator, sizeof separator, file) ||
            !s3eFileReadString(separator, sizeof separator, file))
            return true;
    }
}

void ParticleEffect::loadEmitterTextures(const char* imagesDir) {
    ResourceManager* resources = ResourceManager::GetInstance();
    for (const auto& emitter : emitters) {
        const char* path = emitter->getTexturePath();
        if (!path || !*path || !resources)
            continue;
        // Folders in the stored path are dropped: art/spark.png with imagesDir fx becomes
        // fx/spark.png.
        const char* slash = strrchr(path, '/');
        const char* last = slash ? slash + 1 : path;
        // Only a plain file name: the image stays inside the images folder.
        if (!*last || !strcmp(last, "..") || !strcmp(last, ".") || strchr(last, '\\') || strchr(last, ':')) {
            IwTraceChannel("PARTICLES", "image path refused: %s", path);
            continue;
        }
        char name[254];
        snprintf(name, sizeof name, "%s/%s", imagesDir ? imagesDir : "", last);
        emitter->setSprite(resources->GetTexture(name, true));
    }
}

bool ParticleEffect::save(const char* path) const {
    s3eFile* file = path ? s3eFileOpen(path, "w") : nullptr;
    if (!file)
        return false;
    save(file);
    return s3eFileClose(file) == S3E_RESULT_SUCCESS;
}

void ParticleEffect::save(s3eFile* file) const {
    for (size_t i = 0; i < emitters.size(); ++i) {
        emitters[i]->save(file);
        s3eFilePrintf(file, "- Image Path -\n");
        ParticleEmitter::writeLine(file, emitters[i]->getTexturePath());
        // Left out after the last emitter, because loadEmitters takes two more readable lines as a
        // sign that another emitter follows.
        if (i + 1 < emitters.size())
            s3eFilePrintf(file, "\n\n");
    }
}

} // namespace Brask
