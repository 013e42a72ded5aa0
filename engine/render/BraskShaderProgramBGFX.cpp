/*
 * Loads compiled shader files for the running renderer, links them into a bgfx program and records
 * the uniforms of each stage. Init first destroys what was there, then loads the vertex shader,
 * the optional fragment shader and the program; a failure on the way leaves the handles invalid.
 * Once linked, the program owns its shaders, so Destroy frees only the program.
 */
#include "BraskShaderProgramBGFX.h"

#include "s3eFile.h"

#include <cstdio>
#include <cstring>

namespace Brask {

namespace {

// Index 0 is a usable bgfx handle, so cleared handles need the invalid value, not zero. The
// uniform arrays have no initial values of their own, which is why the constructors call this
// before anything else.
void ResetHandles(ShaderProgramBGFX& p) {
    const bgfx::UniformHandle invalid = BGFX_INVALID_HANDLE;
    p.vertexShader = BGFX_INVALID_HANDLE;
    p.fragmentShader = BGFX_INVALID_HANDLE;
    p.program = BGFX_INVALID_HANDLE;
    for (int i = 0; i < ShaderProgramBGFX::kMaxUniforms; ++i)
        p.vertexUniforms[i] = p.fragmentUniforms[i] = invalid;
    p.vertexUniformCount = p.fragmentUniformCount = 0;
}

// bgfx fills at most kMaxUniforms handles but returns the shader's full count, so the count is
// capped: 130 uniforms give 128, and loops over the array stay inside it.
uint16_t ReadUniforms(bgfx::ShaderHandle shader, bgfx::UniformHandle* into) {
    uint16_t count = bgfx::getShaderUniforms(shader, into, ShaderProgramBGFX::kMaxUniforms);
    return count < ShaderProgramBGFX::kMaxUniforms ? count : uint16_t(ShaderProgramBGFX::kMaxUniforms);
}

} // namespace

ShaderProgramBGFX::ShaderProgramBGFX() { ResetHandles(*this); }

ShaderProgramBGFX::ShaderProgramBGFX(const char* vertexName, const char* fragmentName) {
    ResetHandles(*this);
    Init(vertexName, fragmentName);
}

ShaderProgramBGFX::~ShaderProgramBGFX() { Destroy(); }

void ShaderProgramBGFX::Destroy() {
    if (bgfx::isValid(program))
        bgfx::destroy(program); // the shaders go with it
    ResetHandles(*this);
}

const char* ShaderProgramBGFX::ShaderFolder() {
    switch (bgfx::getRendererType()) {
    case bgfx::RendererType::Noop:
    case bgfx::RendererType::Direct3D9:
        return "shaders/dx9/";
    case bgfx::RendererType::Direct3D11:
    case bgfx::RendererType::Direct3D12:
        return "shaders/dx11/";
    case bgfx::RendererType::Gnm:
        return "shaders/pssl/";
    case bgfx::RendererType::Metal:
        return "shaders/metal/";
    case bgfx::RendererType::OpenGLES:
        return "shaders/essl/";
    case bgfx::RendererType::OpenGL:
        return "shaders/glsl/";
    case bgfx::RendererType::Vulkan:
        return "shaders/spirv/";
    default:
        return "???";
    }
}

bgfx::ShaderHandle ShaderProgramBGFX::LoadShader(const char* name) {
    const bgfx::ShaderHandle invalid = BGFX_INVALID_HANDLE;
    char path[512];
    std::snprintf(path, sizeof path, "%s%s.bin", ShaderFolder(), name ? name : "");
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return invalid;
    s3eFileSeek(file, 0, S3E_FILESEEK_END);
    int32 size = s3eFileTell(file);
    s3eFileSeek(file, 0, S3E_FILESEEK_SET);
    // The extra byte holds a closing zero: a file of 100 bytes gets 101, with the zero at index
    // 100. A negative size allocates nothing and counts as a failed load.
    const bgfx::Memory* mem = size >= 0 ? bgfx::alloc(uint32_t(size) + 1) : nullptr;
    if (!mem) {
        s3eFileClose(file);
        return invalid;
    }
    uint32_t read = s3eFileRead(mem->data, 1, uint32_t(size), file);
    mem->data[read] = 0;
    s3eFileClose(file);
    // bgfx takes over the memory block here, so it is not freed by hand.
    bgfx::ShaderHandle shader = bgfx::createShader(mem);
    bgfx::setName(shader, name);
    return shader;
}

// The true makes bgfx destroy the shaders together with the program.
bgfx::ProgramHandle ShaderProgramBGFX::CreateProgram(bgfx::ShaderHandle vertex, bgfx::ShaderHandle fragment) {
    return bgfx::createProgram(vertex, fragment, true);
}

bool ShaderProgramBGFX::Init(const char* vertexName, const char* fragmentName) {
    Destroy();
    name = vertexName ? vertexName : "";
    if (fragmentName) {
        name.Append("_");
        name.Append(fragmentName);
    }
    vertexShader = LoadShader(vertexName);
    if (!bgfx::isValid(vertexShader))
        return false;
    vertexUniformCount = ReadUniforms(vertexShader, vertexUniforms);
    if (fragmentName) {
        fragmentShader = LoadShader(fragmentName);
        if (!bgfx::isValid(fragmentShader)) {
            // No program owns the vertex shader yet, so it has to be destroyed by hand before its
            // handle is reset.
            bgfx::destroy(vertexShader);
            ResetHandles(*this);
            return false;
        }
        fragmentUniformCount = ReadUniforms(fragmentShader, fragmentUniforms);
    }
    program = CreateProgram(vertexShader, fragmentShader);
    if (!bgfx::isValid(program)) {
        ResetHandles(*this);
        return false;
    }
    return true;
}

bgfx::UniformHandle ShaderProgramBGFX::FindUniformHandle(const char* uniformName) const {
    auto find = [uniformName](const bgfx::UniformHandle* handles, uint16_t count, bgfx::UniformHandle* found) {
        for (uint16_t i = 0; i < count; ++i) {
            bgfx::UniformInfo info;
            bgfx::getUniformInfo(handles[i], info);
            if (std::strcmp(info.name, uniformName) == 0) {
                *found = handles[i];
                return true;
            }
        }
        return false;
    };
    bgfx::UniformHandle found = BGFX_INVALID_HANDLE;
    // The vertex stage is searched first, and the fragment stage only if that finds nothing; a
    // null name skips both.
    if (uniformName && !find(vertexUniforms, vertexUniformCount, &found))
        find(fragmentUniforms, fragmentUniformCount, &found);
    return found;
}

void ShaderProgramBGFX::SetUniforms(const RenderState&) {}

} // namespace Brask
