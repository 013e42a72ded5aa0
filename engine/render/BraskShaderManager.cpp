/*
 * Turns a render state into a feature mask, and keeps the shader variants built for such masks
 * beside programs stored under caller keys. The lookups never build anything: a caller that gets
 * null has to call the matching create method. Both maps own their programs, so replacing an entry
 * or releasing all leaves earlier pointers to the deleted programs dangling.
 */
#include "BraskShaderManager.h"

#include "BraskRenderState.h"
#include "BraskUberShader.h"

#include <string>

namespace Brask {

ShaderManager::~ShaderManager() { ReleaseShaders(); }

// The features add up as bits: no base texture (32), distance field (256) and a positive
// sdfParams[2] (4) give 292, so the variant's files are vs_uber_292 and fs_uber_292.
unsigned ShaderManager::CreateUberShaderFlagsFromState(const RenderState& state) {
    unsigned mask = 0;
    if (const TextureData* base = state.baseTexture.resolvePtr()) {
        if (!(base->flags & TextureData::PREMULTIPLIED))
            mask |= FEATURE_STRAIGHT_ALPHA;
    } else {
        mask |= FEATURE_UNTEXTURED;
    }
    if (state.alphaTexture.isValid())
        mask |= FEATURE_ALPHA_TEXTURE;
    if (state.maskTexture.isValid()) {
        mask |= FEATURE_MASK;
        if (state.maskFlag)
            mask |= FEATURE_MASK_FLAG;
    }
    if (state.alphaThreshold > 0)
        mask |= FEATURE_ALPHA_TEST;
    if (state.sdfEnabled) {
        mask |= FEATURE_DISTANCE_FIELD;
        if (state.sdfParams[2] > 0)
            mask |= FEATURE_ALPHA_TEXTURE;
    }
    return mask;
}

UberShader* ShaderManager::CreateUberShader(unsigned mask) {
    std::string vertex = "vs_uber_" + std::to_string(mask);
    std::string fragment = "fs_uber_" + std::to_string(mask);
    auto* shader = new UberShader();
    // A failed build returns before the map is touched, so an earlier variant for this mask stays
    // in place.
    if (!shader->Init(vertex.c_str(), fragment.c_str())) {
        delete shader;
        return nullptr;
    }
    shader->InitUniformHandles();
    UberShader*& slot = uberShaders[mask];
    delete slot; // a replaced variant is released
    slot = shader;
    return shader;
}

UberShader* ShaderManager::GetUberShader(unsigned mask) const {
    auto found = uberShaders.find(mask);
    return found == uberShaders.end() ? nullptr : found->second;
}

ShaderProgramBGFX* ShaderManager::CreateShader(const char* key, const char* vertexName, const char* fragmentName) {
    auto* shader = new ShaderProgramBGFX(vertexName, fragmentName);
    if (!shader->IsValid()) {
        delete shader;
        return nullptr;
    }
    AddShader(key, shader);
    return shader;
}

ShaderProgramBGFX* ShaderManager::GetShader(const char* key) const {
    auto found = shaders.find(key);
    return found == shaders.end() ? nullptr : found->second;
}

void ShaderManager::AddShader(const char* key, ShaderProgramBGFX* program) {
    ShaderProgramBGFX*& slot = shaders[key];
    // Adding the program already stored under this key must not delete it. A program belongs under
    // one key only, since ReleaseShaders deletes every entry.
    if (slot != program)
        delete slot; // a replaced program is released
    slot = program;
}

void ShaderManager::ReleaseShaders() {
    for (auto& entry : shaders)
        delete entry.second;
    for (auto& entry : uberShaders)
        delete entry.second;
    shaders.clear();
    uberShaders.clear();
}

} // namespace Brask
