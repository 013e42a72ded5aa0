#pragma once
// Our particle kit's running side: effects copied from a library's effect
// emit particles into a manager with a fixed particle limit and layers.
// The manager advances effects by elapsed milliseconds, drops an effect
// that has ended or stayed idle (no live particle) longer than its idle
// limit, and draws by calling DrawSprite once per visible particle, which
// a drawing back end overrides. Coordinates are relative to the centre of
// the screen size the manager is given. Random numbers come from the C
// library's rand(). Main thread only.
#include "TLFXEffectsLibrary.h"

#include <memory>
#include <vector>

namespace TLFX {

class ParticleManager;

// Something placed in the manager's space.
class Entity {
public:
    virtual ~Entity() = default;
    void SetPosition(float px, float py) {
        x = px;
        y = py;
    }
    float GetX() const { return x; }
    float GetY() const { return y; }

protected:
    float x = 0, y = 0;
};

struct Particle {
    float x = 0, y = 0, vx = 0, vy = 0;
    float age = 0, life = 1;
    float size = 1, sizeEnd = 1;
    float rotation = 0, spin = 0;
};

class Effect : public Entity {
public:
    // A running copy of a library's effect for `manager`.
    Effect(const EffectDef& definition, ParticleManager* manager);
    // Emits over an area of that size around the position.
    void SetAreaSize(float width, float height) {
        areaWidth = width;
        areaHeight = height;
    }
    // Ends emission; the effect ends once its particles have died.
    void HardStop() { stopped = true; }
    bool IsEnded() const;
    size_t GetParticleCount() const { return particles.size(); }
    const std::vector<Particle>& GetParticles() const { return particles; }
    const EffectDef& GetDefinition() const { return definition; }

    // Advances by `ms`; false when the effect has ended.
    bool Update(float ms);
    void Draw(ParticleManager& manager, float screenCentreX, float screenCentreY) const;

    int idleFrames = 0;

private:
    void Spawn();
    EffectDef definition;
    ParticleManager* manager;
    std::vector<Particle> particles;
    float areaWidth, areaHeight;
    float age = 0, emissionDebt = 0;
    bool stopped = false;
};

class ParticleManager {
public:
    static constexpr int kDefaultParticleLimit = 5000;

    // The particle count argument is taken as the kit's default limit.
    ParticleManager(int particles = kDefaultParticleLimit, int layers = 1);
    virtual ~ParticleManager() = default;
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    void SetIdleTimeLimit(int frames) { idleTimeLimit = frames; }
    int GetIdleTimeLimit() const { return idleTimeLimit; }
    void SetScreenSize(int width, int height) {
        screenWidth = width;
        screenHeight = height;
    }
    // Takes ownership; a bad layer puts it on layer 0.
    void AddEffect(Effect* effect, int layer = 0);
    // Advances every effect by `ms` and removes ended and idle ones.
    virtual void Update(float ms);
    // Calls DrawSprite for each visible particle of `layer` (-1 all).
    virtual void DrawParticles(float tween = 1.0f, int layer = -1);
    // True when no layer holds an effect.
    bool IsDead() const;
    int GetParticleCount() const { return liveParticles; }
    int GetParticleLimit() const { return particleLimit; }
    size_t GetEffectCount(int layer) const;

    // Whether the limit leaves room for one more particle (taken if so).
    bool TakeParticle();
    void ReleaseParticles(int count) { liveParticles -= count; }

protected:
    // One particle: the sprite, its position in the manager's screen, the
    // animation frame, the handle (the sprite point at the position),
    // rotation in degrees, scales, colour and alpha 0..1.
    virtual void DrawSprite(AnimImage* sprite, float px, float py, float frame, float x, float y, float rotation,
                            float scaleX, float scaleY, unsigned char r, unsigned char g, unsigned char b, float a,
                            bool additive) = 0;
    friend class Effect;

private:
    std::vector<std::vector<std::unique_ptr<Effect>>> layers;
    int particleLimit;
    int liveParticles = 0;
    int idleTimeLimit = 100;
    int screenWidth = 0, screenHeight = 0;
};

} // namespace TLFX
