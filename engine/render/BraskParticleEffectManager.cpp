/*
 * Loads a particle effect on its first request and hands out the same shared object until Clear or
 * destruction drops the cache's references.
 */
#include "BraskParticleEffectManager.h"

#include "BraskString.h"

namespace Brask {

ParticleEffectManager::~ParticleEffectManager() { Clear(); }

Ptr<ParticleEffect> ParticleEffectManager::Get(const char* path, const char* imagesDir) {
    if (!path)
        return nullptr;
    const uint32_t key = String::calculateHash(path, 5381);
    auto found = effects.find(key);
    if (found != effects.end())
        return found->second;
    Ptr<ParticleEffect> effect(new ParticleEffect());
    effect->load(path, imagesDir);
    // Stored whether or not load succeeded, so a failed file is not read again before Clear.
    effects[key] = effect;
    return effect;
}

void ParticleEffectManager::Clear() { effects.clear(); }

} // namespace Brask
