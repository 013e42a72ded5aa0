#pragma once
// The process-wide cache of loaded particle effects, keyed by the
// case-insensitive hash of the effect file's path (the images folder is
// not part of the key). The application object owns the one instance.
// Main thread only.
#include "BraskParticleEffect.h"
#include "BraskSingleton.h"

#include <cstdint>
#include <map>

namespace Brask {

class ParticleEffectManager : public Singleton<ParticleEffectManager> {
public:
    ParticleEffectManager() = default;
    ~ParticleEffectManager() override;

    // The cached effect of the file, loaded on first use; the images folder
    // of a later call with the same path is ignored.
    Ptr<ParticleEffect> Get(const char* path, const char* imagesDir);
    void Clear();
    size_t GetCount() const { return effects.size(); }

private:
    std::map<uint32_t, Ptr<ParticleEffect>> effects;
};

} // namespace Brask
