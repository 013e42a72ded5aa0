#pragma once
// The engine's 2-D renderer: one frame per Begin/End on the display
// surface, through the platform's bgfx device. Drawing primitives come with
// the rendering subsystem; this holds the frame and its render state.
#include "BraskRefCount.h"

#include <cstdint>

namespace Brask {

// Renderer kinds by name; the values are those of the bgfx renderer types,
// 0 meaning "choose automatically".
enum OskelRendererType : int {
    OSKEL_RENDERER_AUTO = 0, OSKEL_RENDERER_AGC = 1, OSKEL_RENDERER_DIRECT3D9 = 2, OSKEL_RENDERER_DIRECT3D11 = 3,
    OSKEL_RENDERER_DIRECT3D12 = 4, OSKEL_RENDERER_GNM = 5, OSKEL_RENDERER_METAL = 6, OSKEL_RENDERER_NVN = 7,
    OSKEL_RENDERER_OPENGLES = 8, OSKEL_RENDERER_OPENGL = 9, OSKEL_RENDERER_VULKAN = 10,
};

class RenderState {
public:
    RenderState();
    void SetProjViewTransform(const float matrix[16]);
    const float* GetProjViewTransform() const { return projView; }

private:
    float projView[16];
};

class Renderer : public RefCount {
public:
    Renderer() = default;
    ~Renderer() override;

    // After the window and its surface exist.
    bool Initialize();
    void Terminate();
    // Resets the drawing state at the start of a frame.
    void Cleanup();
    // A null target is the display surface.
    void Begin(void* target);
    void End();
    OskelRendererType getRendererType() const;

    RenderState& GetRenderState() { return state; }
    void SetProjViewTransform(const float matrix[16]) { state.SetProjViewTransform(matrix); }
    void SetScissor(int x, int y, int width, int height);

    bool IsInitialized() const { return initialized; }
    bool IsInFrame() const { return inFrame; }
    unsigned long long GetFramesEnded() const { return framesEnded; }

private:
    RenderState state;
    bool initialized = false;
    bool inFrame = false;
    unsigned long long framesEnded = 0;
    int scissor[4] = {0, 0, 0, 0};
};

} // namespace Brask
