/*
 * Runs a list of particle effects for the frame loop: Update advances and prunes the vector that
 * Draw and IsActive walk.
 */
#include "BraskParticleManager.h"

namespace Brask {

ParticleManager::~ParticleManager() {
    while (!effects.empty())
        effects.pop_back(); // last first
}

void ParticleManager::AddEffect(const RefCountedPtr<ParticleEffect>& effect) {
    // A null reference is dropped here, so the loops below can call through every entry unchecked.
    if (effect)
        effects.push_back(effect);
}

void ParticleManager::Update(float seconds) {
    size_t i = 0;
    while (i < effects.size()) {
        RefCountedPtr<ParticleEffect> effect = effects[i]; // an effect's update may not drop itself
        effect->update(seconds);
        if (effect->isComplete())
            effects.erase(effects.begin() + long(i));
        else
            ++i;
    }
}

void ParticleManager::Draw(Renderer* renderer) {
    for (size_t i = 0; i < effects.size(); ++i)
        effects[i]->draw(renderer);
}

bool ParticleManager::IsActive() const {
    for (const auto& effect : effects)
        if (!effect->isComplete())
            return true;
    // An empty list ends here too.
    return false;
}

} // namespace Brask
