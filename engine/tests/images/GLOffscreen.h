// A frame drawn for real: the OpenGL back end through Mesa's software
// renderer in a window of SDL's offscreen driver, read back with
// glReadPixels. Pixel tests open one in their set-up, read pixels back and
// save what they drew as PNG for a person to look at.
#pragma once

#include "ImageFixtures.h"

#include <SDL.h>
#include <bgfx/bgfx.h>
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ImageFixtures {

class GLOffscreen {
public:
    // The window and the OpenGL back end; a fatal test failure when either
    // cannot be made (callers check HasFatalFailure).
    void Open(int frameWidth, int frameHeight) {
        width = frameWidth;
        height = frameHeight;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow(nullptr, 0, 0, width, height, SDL_WINDOW_OPENGL);
        ASSERT_NE(nullptr, window) << SDL_GetError();
        bgfx::Init init;
        init.type = bgfx::RendererType::OpenGL;
        init.platformData.nwh = window;
        init.resolution.width = uint32_t(width);
        init.resolution.height = uint32_t(height);
        ASSERT_TRUE(bgfx::init(init));
    }
    // The back end (unless its owner shut it down already), then the window;
    // later tests get the dummy driver back.
    void Close(bool shutDownBackEnd = true) {
        if (shutDownBackEnd)
            bgfx::shutdown();
        if (window)
            SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
private:
    int width = 0, height = 0;
    SDL_Window* window = nullptr;
};

// One pixel of a frame of the given height, from the top left: red, green,
// blue, alpha.
inline std::array<int, 4> ReadGLPixel(int x, int y, int frameHeight) {
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, frameHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

// The whole frame as PNG, top row first. `opaque` sets every alpha to 255:
// the window's back buffer keeps none.
inline void SaveGLFrame(const std::string& path, int width, int height, bool opaque) {
    std::vector<uint8_t> rows(size_t(width) * height * 4), flipped(rows.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[size_t(y) * width * 4], &rows[size_t(height - 1 - y) * width * 4], size_t(width) * 4);
    if (opaque)
        for (size_t i = 3; i < flipped.size(); i += 4)
            flipped[i] = 255;
    EXPECT_TRUE(WriteRgbaPng(path, width, height, flipped)) << path;
}

} // namespace ImageFixtures
