#include "TLFXParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TLFX {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// -1..1
float spread() { return float(rand()) / float(RAND_MAX) * 2.0f - 1.0f; }

float mix(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

Effect::Effect(const EffectDef& def, ParticleManager* owner)
    : definition(def), manager(owner), areaWidth(def.areaWidth), areaHeight(def.areaHeight) {}

bool Effect::IsEnded() const {
    const bool emitting = !stopped && (definition.duration <= 0 || age < definition.duration);
    return !emitting && particles.empty();
}

void Effect::Spawn() {
    if (int(particles.size()) >= definition.maxParticles || !manager->TakeParticle())
        return;
    Particle p;
    p.x = x + spread() * areaWidth / 2;
    p.y = y + spread() * areaHeight / 2;
    const float speed = definition.speed + spread() * definition.speedVariation;
    const float angle = (definition.angle + spread() * definition.angleVariation) * kDegToRad;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.life = std::max(1.0f, definition.life + spread() * definition.lifeVariation);
    const float sizeFactor = 1 + spread() * definition.sizeVariation;
    p.size = definition.sizeStart * sizeFactor;
    p.sizeEnd = definition.sizeEnd * sizeFactor;
    p.spin = definition.spin + spread() * definition.spinVariation;
    p.rotation = 0;
    particles.push_back(p);
}

bool Effect::Update(float ms) {
    const float seconds = ms / 1000.0f;
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.age += ms;
        if (p.age >= p.life)
            continue;
        p.vy += definition.gravity * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
        p.rotation += p.spin * seconds;
        particles[kept++] = p;
    }
    manager->ReleaseParticles(int(particles.size() - kept));
    particles.resize(kept);

    const bool emitting = !stopped && (definition.duration <= 0 || age < definition.duration);
    if (emitting) {
        // Emission within a long step is limited to what the particles'
        // life could show at once.
        emissionDebt += definition.rate * seconds;
        emissionDebt = std::min(emissionDebt, float(definition.maxParticles));
        while (emissionDebt >= 1) {
            Spawn();
            emissionDebt -= 1;
        }
    }
    age += ms;
    idleFrames = particles.empty() ? idleFrames + 1 : 0;
    return !IsEnded();
}

void Effect::Draw(ParticleManager& target, float cx, float cy) const {
    AnimImage* shape = definition.shape;
    if (!shape)
        return;
    const float w = std::max(1.0f, shape->GetWidth()), h = std::max(1.0f, shape->GetHeight());
    const float reach = 2 * shape->GetMaxRadius();
    const float left = -reach, top = -reach;
    const float right = 2 * cx + reach, bottom = 2 * cy + reach;
    const int frames = std::max(1, shape->GetFramesCount());
    for (const Particle& p : particles) {
        const float px = cx + p.x, py = cy + p.y;
        if (px < left || px > right || py < top || py > bottom)
            continue; // farther outside than the sprite's diameter
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float scale = mix(p.size, p.sizeEnd, t) / w;
        const float alpha = mix(definition.alphaStart, definition.alphaEnd, t);
        const auto channel = [t, this](int i) {
            return (unsigned char)mix(float(definition.colorStart[i]), float(definition.colorEnd[i]), t);
        };
        const float frame = definition.animateFrames ? std::min(float(frames - 1), std::floor(t * float(frames))) : 0;
        target.DrawSprite(shape, px, py, frame, w / 2, h / 2, p.rotation, scale, scale, channel(0), channel(1),
                          channel(2), alpha, definition.additive);
    }
}

ParticleManager::ParticleManager(int, int layerCount)
    : layers(size_t(std::max(1, layerCount))), particleLimit(kDefaultParticleLimit) {}

void ParticleManager::AddEffect(Effect* effect, int layer) {
    if (!effect)
        return;
    if (layer < 0 || size_t(layer) >= layers.size())
        layer = 0;
    layers[size_t(layer)].emplace_back(effect);
}

bool ParticleManager::TakeParticle() {
    if (liveParticles >= particleLimit)
        return false;
    ++liveParticles;
    return true;
}

void ParticleManager::Update(float ms) {
    for (auto& layer : layers) {
        for (size_t i = 0; i < layer.size();) {
            Effect& effect = *layer[i];
            const bool running = effect.Update(ms);
            if (!running || effect.idleFrames > idleTimeLimit) {
                ReleaseParticles(int(effect.GetParticleCount()));
                layer.erase(layer.begin() + long(i));
            } else {
                ++i;
            }
        }
    }
}

void ParticleManager::DrawParticles(float, int layer) {
    const float cx = float(screenWidth) / 2, cy = float(screenHeight) / 2;
    for (size_t l = 0; l < layers.size(); ++l) {
        if (layer >= 0 && size_t(layer) != l)
            continue;
        for (const auto& effect : layers[l])
            effect->Draw(*this, cx, cy);
    }
}

bool ParticleManager::IsDead() const {
    for (const auto& layer : layers)
        if (!layer.empty())
            return false;
    return true;
}

size_t ParticleManager::GetEffectCount(int layer) const {
    return layer >= 0 && size_t(layer) < layers.size() ? layers[size_t(layer)].size() : 0;
}

} // namespace TLFX
