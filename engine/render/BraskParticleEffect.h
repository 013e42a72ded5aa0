#pragma once
// A particle effect: what a component's particle manager advances, draws
// and drops once complete. This is the effect's frame contract; the
// emitters that give it particles come with the particle system, and an
// effect without emitters is complete at once. Main thread only.
#include "BraskRefCount.h"

namespace Brask {

class Renderer;

class ParticleEffect : public RefCount {
public:
    ParticleEffect() = default;
    ~ParticleEffect() override = default;

    // Overridable so that a kind of effect (or a test) can run its own
    // particles through the manager.
    virtual void start() {}
    virtual void update(float /*seconds*/) {}
    virtual void draw(Renderer* /*renderer*/) {}
    virtual bool isComplete() const { return true; }
};

} // namespace Brask
