#pragma once
// One variant of the uber shader: the program of a feature mask and the
// handles of the uniforms it feeds from the render state.
#include "BraskShaderProgramBGFX.h"

namespace Brask {

class UberShader : public ShaderProgramBGFX {
public:
    UberShader() = default;
    // Looks the eight uniforms up once (invalid where the variant lacks one).
    void InitUniformHandles();
    void SetUniforms(const RenderState& state) override;

    bgfx::UniformHandle alphaThresholdUniform = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle baseTextureSampler = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle maskTextureSampler = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle alphaTextureSampler = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle clipMaskUniform = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle maskUniform = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle sdfOutlineColorUniform = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle sdfParamsUniform = BGFX_INVALID_HANDLE;
};

} // namespace Brask
