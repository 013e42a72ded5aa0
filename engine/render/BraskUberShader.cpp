/*
 * Feeds one shader variant from the render state: InitUniformHandles stores the handles by shader
 * name, and SetUniforms later pushes values through them to bgfx. Handles start out invalid, so
 * the lookup has to come first or the guarded uniforms are silently skipped.
 */
#include "BraskUberShader.h"

#include "BraskRenderState.h"

namespace Brask {

void UberShader::InitUniformHandles() {
    maskUniform = FindUniformHandle("msk");
    sdfOutlineColorUniform = FindUniformHandle("sdf_outline_color");
    sdfParamsUniform = FindUniformHandle("sdf_params");
    clipMaskUniform = FindUniformHandle("clip_mask");
    alphaThresholdUniform = FindUniformHandle("alpha_threshold");
    baseTextureSampler = FindUniformHandle("base_texture");
    maskTextureSampler = FindUniformHandle("mask_texture");
    alphaTextureSampler = FindUniformHandle("alpha_texture");
}

void UberShader::SetUniforms(const RenderState& state) {
    if (state.alphaThreshold > 0 && bgfx::isValid(alphaThresholdUniform)) {
        // The threshold travels in the first component, since a bgfx uniform holds at least four
        // floats.
        const float threshold[4] = {state.alphaThreshold, 0, 0, 0};
        bgfx::setUniform(alphaThresholdUniform, threshold);
    }
    // Reports whether the texture resolved, so the caller can tie dependent uniforms to it.
    auto bind = [](uint8_t stage, bgfx::UniformHandle sampler, TextureRef ref) {
        if (const TextureData* data = ref.resolvePtr()) {
            bgfx::setTexture(stage, sampler, data->handle, data->samplerFlags);
            return true;
        }
        return false;
    };
    bind(0, baseTextureSampler, state.baseTexture);
    bind(2, alphaTextureSampler, state.alphaTexture);
    // The mask's rectangle and matrix are sent only when a mask texture was bound to stage 1.
    if (bind(1, maskTextureSampler, state.maskTexture)) {
        if (bgfx::isValid(clipMaskUniform))
            bgfx::setUniform(clipMaskUniform, state.maskUVRect);
        if (bgfx::isValid(maskUniform))
            bgfx::setUniform(maskUniform, state.maskMatrix);
    }
    if (state.sdfEnabled) {
        if (bgfx::isValid(sdfOutlineColorUniform))
            bgfx::setUniform(sdfOutlineColorUniform, state.sdfOutlineColor);
        if (bgfx::isValid(sdfParamsUniform))
            bgfx::setUniform(sdfParamsUniform, state.sdfParams);
    }
}

} // namespace Brask
