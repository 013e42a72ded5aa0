#pragma once
// The renderer's shader programs: uber-shader variants by feature mask,
// built from their files on first use, and named programs by key pointer.
// Owns every program. Main thread only.
#include <cstdint>
#include <map>

namespace Brask {

class RenderState;
class ShaderProgramBGFX;
class UberShader;

class ShaderManager {
public:
    // Feature mask bits of a render state.
    enum Feature : uint32_t {
        FEATURE_STRAIGHT_ALPHA = 1,  // base texture not premultiplied
        FEATURE_ALPHA_TEXTURE = 4,   // second alpha texture (or distance-field outline)
        FEATURE_MASK_FLAG = 8,       // alpha mask with its flag
        FEATURE_MASK = 16,           // alpha mask texture
        FEATURE_UNTEXTURED = 32,     // no base texture
        FEATURE_ALPHA_TEST = 64,     // alpha threshold
        FEATURE_DISTANCE_FIELD = 256,
    };

    ShaderManager() = default;
    virtual ~ShaderManager();
    ShaderManager(const ShaderManager&) = delete;
    ShaderManager& operator=(const ShaderManager&) = delete;

    // Builds the variant from "vs_uber_<mask>" and "fs_uber_<mask>" and
    // keeps it; null (nothing kept, so a later call tries again) when the
    // files are missing or do not make a program.
    UberShader* CreateUberShader(unsigned mask);
    UberShader* GetUberShader(unsigned mask) const;
    static unsigned CreateUberShaderFlagsFromState(const RenderState& state);

    // Named programs, looked up by the key's address, not its text.
    ShaderProgramBGFX* CreateShader(const char* key, const char* vertexName, const char* fragmentName);
    ShaderProgramBGFX* GetShader(const char* key) const;
    void AddShader(const char* key, ShaderProgramBGFX* program);
    void ReleaseShaders();

    std::map<const char*, ShaderProgramBGFX*> shaders;
    std::map<uint32_t, UberShader*> uberShaders;
};

} // namespace Brask
