/*
 * Runs particle effects inside a component and draws them through the engine's renderer. AddEffect
 * builds an effect from a library definition and gives it to the manager, Update moves the manager
 * forward, and DrawContent lends it the current renderer and starts the drawing, during which
 * DrawSprite turns a sprite into one textured quad.
 */
#include "QORParticle.h"

#include "BraskRenderer.h"
#include "BraskResParticleLib.h"

#include <algorithm>
#include <cmath>

namespace QOR {

Particle::ParticleManager::ParticleManager(int, int layers)
    : TLFX::ParticleManager(TLFX::ParticleManager::kDefaultParticleLimit, layers) {}

void Particle::ParticleManager::DrawSprite(TLFX::AnimImage* sprite, float px, float py, float frame, float x,
                                           float y, float rotation, float scaleX, float scaleY, unsigned char r,
                                           unsigned char g, unsigned char b, float a, bool additive) {
    if (!renderer || !sprite)
        return;
    // The cast is unchecked, so sprites reaching this manager must be ParticleImage objects.
    Brask::Texture* texture = static_cast<Brask::ResParticleLib::ParticleImage*>(sprite)->GetTexture();
    Brask::RenderState& state = renderer->currentState;
    state.SetTexture(texture, nullptr);
    // Clamped because the narrowing to a byte would wrap: an alpha of 1.5 gives 382, which would
    // become 126 instead of 255.
    state.SetColor(CIwColour(r, g, b, (uint8_t)std::clamp(int(a * 255.0f), 0, 255)), true);
    state.blendMode = additive ? Brask::Video::BlendAdd : Brask::Video::BlendNormalPremultiplied;

    const float w = sprite->GetWidth(), h = sprite->GetHeight();
    const float theta = rotation / 180.0f * 3.14159265358979f;
    const float c = std::cos(theta), s = std::sin(theta);
    // Corners are taken relative to the point (x, y) of the sprite, so scaling and rotation turn
    // about it and it lands on (px, py). With w = 20, x = 10, scale 2, no rotation and px = 100,
    // the quad runs from 80 to 120. The uvs below must keep this corner order.
    const float local[4][2] = {{-x * scaleX, -y * scaleY},
                               {-x * scaleX, (h - y) * scaleY},
                               {(w - x) * scaleX, (h - y) * scaleY},
                               {(w - x) * scaleX, -y * scaleY}};
    for (int i = 0; i < 4; ++i)
        corners[i] = CIwFVec3(px + local[i][0] * c - local[i][1] * s, py + local[i][0] * s + local[i][1] * c, 1);

    float left = 0, top = 0, right = 1, bottom = 1;
    if (sprite->GetFramesCount() >= 2 && texture && w > 0 && h > 0) {
        const float tw = float(texture->getVirtualWidth()), th = float(texture->getVirtualHeight());
        // At least one column, so the division below never has a zero divisor.
        const int columns = std::max(1, int(tw / w));
        // Frames run row by row and the fraction is dropped. With frames of 64 in a texture of 256
        // by 256, frame 5.7 is index 5: row 1, column 1, covering 0.25 to 0.5 both ways.
        const int index = int(frame);
        const int row = index / columns, column = index % columns;
        left = w * float(column) / tw;
        right = w * float(column + 1) / tw;
        top = h * float(row) / th;
        bottom = h * float(row + 1) / th;
    }
    uvs[0] = CIwFVec2(left, top);
    uvs[1] = CIwFVec2(left, bottom);
    uvs[2] = CIwFVec2(right, bottom);
    uvs[3] = CIwFVec2(right, top);
    renderer->DrawQuad(corners, uvs, nullptr, false);
}

Particle::Particle() : manager(new ParticleManager(TLFX::ParticleManager::kDefaultParticleLimit, 1)) {
    manager->SetIdleTimeLimit(100);
}

Particle::~Particle() = default;

void Particle::AddEffect(Brask::ResParticleLib* library, const char* name, float x, float y, float width,
                         float height) {
    const TLFX::EffectDef* definition = library ? library->GetEffect(name) : nullptr;
    if (!definition)
        return;
    TLFX::Effect* effect = new TLFX::Effect(*definition, manager.get());
    effect->SetPosition(x, y);
    if (width > 0 && height > 0)
        effect->SetAreaSize(width, height);
    manager->AddEffect(effect, 0);
}

bool Particle::Update(float elapsed) {
    Component::Update(elapsed);
    // Time beyond the limit is dropped, not carried over: after 3500 the effects advance by 1000,
    // while the base component gets the full value.
    manager->Update(std::min(elapsed, 1000.0f));
    return true;
}

void Particle::DrawContent(DrawParams params) {
    if (!params.renderer)
        return;
    // DrawSprite changes the texture, colour and blend mode in the shared state, so a copy is kept
    // and put back for whatever is drawn next.
    const Brask::RenderState saved = params.renderer->currentState;
    manager->SetScreenSize(int(GetWidth()), int(GetHeight()));
    // Must come before DrawParticles, as DrawSprite draws nothing without a renderer.
    manager->SetCurrentRenderer(params.renderer);
    manager->DrawParticles(1.0f, -1);
    params.renderer->currentState = saved;
}

} // namespace QOR
