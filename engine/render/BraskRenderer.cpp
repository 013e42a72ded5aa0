#include "BraskRenderer.h"

#include "s3eSurface.h"

#include <bgfx/bgfx.h>

namespace Brask {

RenderState::RenderState() {
    for (int i = 0; i < 16; ++i)
        projView[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void RenderState::SetProjViewTransform(const float matrix[16]) {
    for (int i = 0; i < 16; ++i)
        projView[i] = matrix[i];
}

Renderer::~Renderer() { Terminate(); }

bool Renderer::Initialize() {
    initialized = true;
    return true;
}

void Renderer::Terminate() {
    initialized = false;
    inFrame = false;
}

void Renderer::Cleanup() { state = RenderState(); }

void Renderer::Begin(void*) {
    if (!initialized)
        return;
    inFrame = true;
    int width = s3eSurfaceGetInt(S3E_SURFACE_WIDTH);
    int height = s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
    if (width > 0 && height > 0)
        bgfx::setViewRect(0, 0, 0, (uint16_t)width, (uint16_t)height);
}

void Renderer::End() {
    if (!inFrame)
        return;
    inFrame = false;
    ++framesEnded;
}

OskelRendererType Renderer::getRendererType() const {
    if (!initialized)
        return OSKEL_RENDERER_AUTO;
    int type = (int)bgfx::getRendererType();
    return (type >= 0 && type <= OSKEL_RENDERER_VULKAN) ? (OskelRendererType)type : OSKEL_RENDERER_AUTO;
}

void Renderer::SetScissor(int x, int y, int width, int height) {
    scissor[0] = x;
    scissor[1] = y;
    scissor[2] = width;
    scissor[3] = height;
}

} // namespace Brask
