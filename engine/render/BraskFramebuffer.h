#pragma once
// An off-screen render target: one colour texture and the frame buffer
// that draws into it. Width and height stay 0 when creation failed.
#include <bgfx/bgfx.h>

#include <cstdint>

namespace Brask {

class Framebuffer {
public:
    Framebuffer(uint16_t width, uint16_t height, uint64_t samplerFlags, bgfx::TextureFormat::Enum format);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    uint16_t width = 0;
    uint16_t height = 0;
    bgfx::TextureHandle texture = BGFX_INVALID_HANDLE;
    bgfx::FrameBufferHandle frameBuffer = BGFX_INVALID_HANDLE;
};

// The flags plus U and V clamping where they name no addressing mode.
uint64_t ClampUnaddressedAxes(uint64_t samplerFlags);

} // namespace Brask
