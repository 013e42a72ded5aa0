#pragma once
// One bgfx program made of a vertex and a fragment shader loaded from the
// shader folder of the running back end, with the uniforms both declare.
// Main thread only.
#include "BraskString.h"

#include <bgfx/bgfx.h>

namespace Brask {

class RenderState;

class ShaderProgramBGFX {
public:
    static constexpr int kMaxUniforms = 128;

    // Builds at once (Init); check IsValid for the result.
    ShaderProgramBGFX(const char* vertexName, const char* fragmentName);
    virtual ~ShaderProgramBGFX();
    ShaderProgramBGFX(const ShaderProgramBGFX&) = delete;
    ShaderProgramBGFX& operator=(const ShaderProgramBGFX&) = delete;

    // (Re)builds the program; the fragment name may be null. False when a
    // shader cannot be loaded or the program cannot be made.
    bool Init(const char* vertexName, const char* fragmentName);
    // Destroys the program (and its shaders); every handle invalid.
    void Destroy();
    // The uniform of that exact name in either shader, or an invalid handle.
    bgfx::UniformHandle FindUniformHandle(const char* name) const;
    // Sets the uniforms and textures the program needs from the state;
    // nothing in this class.
    virtual void SetUniforms(const RenderState& state);
    bool IsValid() const { return bgfx::isValid(program); }

    // The shader "<folder of the back end><name>.bin"; invalid when the
    // file is missing or not a shader.
    static bgfx::ShaderHandle LoadShader(const char* name);
    static bgfx::ProgramHandle CreateProgram(bgfx::ShaderHandle vertex, bgfx::ShaderHandle fragment);
    // The folder of the running back end's shaders ("???" when it has none).
    static const char* ShaderFolder();

    String name;
    bgfx::ShaderHandle vertexShader = BGFX_INVALID_HANDLE;
    bgfx::ShaderHandle fragmentShader = BGFX_INVALID_HANDLE;
    bgfx::ProgramHandle program = BGFX_INVALID_HANDLE;
    bgfx::UniformHandle vertexUniforms[kMaxUniforms];
    uint16_t vertexUniformCount = 0;
    bgfx::UniformHandle fragmentUniforms[kMaxUniforms];
    uint16_t fragmentUniformCount = 0;

protected:
    ShaderProgramBGFX(); // handles invalid, nothing built
};

} // namespace Brask
