#pragma once
// The running particle effects a visual component owns, in the order they
// were added: advanced every frame, dropped once complete, drawn in order.
// `drawOrder` is the layer the owner draws them on. Main thread only.
#include "BraskParticleEffect.h"
#include "BraskRefCount.h"

#include <cstdint>
#include <vector>

namespace Brask {

class ParticleManager : public RefCount {
public:
    ParticleManager() = default;
    ~ParticleManager() override;

    void AddEffect(const RefCountedPtr<ParticleEffect>& effect);
    // Advances each effect and drops a complete one at once; the effect
    // that moves into its place is advanced in the same call.
    void Update(float seconds);
    void Draw(Renderer* renderer);
    // Some effect is not complete.
    bool IsActive() const;
    const std::vector<RefCountedPtr<ParticleEffect>>& GetEffects() const { return effects; }

    int32_t drawOrder = 0;

private:
    std::vector<RefCountedPtr<ParticleEffect>> effects;
};

} // namespace Brask
