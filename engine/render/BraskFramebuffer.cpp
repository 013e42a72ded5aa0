/*
 * Creates a bgfx colour texture with a frame buffer around it, and destroys both when the object
 * dies.
 */
#include "BraskFramebuffer.h"

namespace Brask {

uint64_t ClampUnaddressedAxes(uint64_t flags) {
    // Each axis is tested by its own mask, so one that already names a mode, such as mirror, keeps
    // it.
    if (!(flags & BGFX_SAMPLER_U_MASK))
        flags |= BGFX_SAMPLER_U_CLAMP;
    if (!(flags & BGFX_SAMPLER_V_MASK))
        flags |= BGFX_SAMPLER_V_CLAMP;
    return flags;
}

Framebuffer::Framebuffer(uint16_t w, uint16_t h, uint64_t samplerFlags, bgfx::TextureFormat::Enum format) {
    texture = bgfx::createTexture2D(w, h, false, 1, format, ClampUnaddressedAxes(samplerFlags) | BGFX_TEXTURE_RT);
    if (!bgfx::isValid(texture))
        return;
    bgfx::setName(texture, "Brask::FrameBuffer:TEX");
    // False leaves the texture out of the frame buffer's ownership, so the destructor destroys it
    // separately.
    frameBuffer = bgfx::createFrameBuffer(1, &texture, false);
    if (!bgfx::isValid(frameBuffer))
        return;
    bgfx::setName(frameBuffer, "Brask::FrameBuffer:FB");
    width = w;
    height = h;
}

Framebuffer::~Framebuffer() {
    if (bgfx::isValid(frameBuffer))
        bgfx::destroy(frameBuffer);
    if (bgfx::isValid(texture))
        bgfx::destroy(texture);
}

} // namespace Brask
