/*
 * Draws a particle effect with the mask's alpha set in the renderer's state for as long as the
 * base class draws.
 */
#include "VURNMaskedParticle.h"

#include "BraskRenderer.h"
#include "BraskTexture.h"
#include "BraskUtils.h"

#include <glm/gtc/type_ptr.hpp>

namespace VURN {

MaskedParticle::~MaskedParticle() { mask = nullptr; }

void MaskedParticle::DrawContent(DrawParams params) {
    if (!params.renderer || !mask) {
        QOR::Particle::DrawContent(params);
        return;
    }
    const Brask::RenderState saved = params.renderer->currentState;
    float matrix[16];
    Brask::Utils::GetMat4x4(mask->GetAnimModelTransformCenter(), matrix);
    const glm::vec4 rect(0, 0, mask->GetWidth(), mask->GetHeight());
    // The whole texture counts as the region unless its resolved data gives corners 0 and 2 of its
    // own.
    glm::vec4 region(0, 0, 1, 1);
    Brask::Texture* texture = mask->GetTexture();
    if (texture) {
        if (const Brask::TextureData* data = texture->ref.resolve())
            region = glm::vec4(data->uvs[0].x, data->uvs[0].y, data->uvs[2].x, data->uvs[2].y);
    }
    params.renderer->currentState.SetAlphaMask(texture, glm::make_mat4(matrix), rect, region, false);
    QOR::Particle::DrawContent(params);
    // Without this, whatever is drawn next would be masked too.
    params.renderer->currentState = saved;
}

} // namespace VURN
