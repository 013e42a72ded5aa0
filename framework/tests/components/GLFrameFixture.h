// Drawing for real: the OpenGL back end through Mesa's software renderer
// under SDL's offscreen driver, read back with glReadPixels and saved as
// PNG beside the test program for a person to look at. Mixed into a
// fixture that draws through ComponentTest::Fixture.
#pragma once

#include "ComponentFixture.h"
#include "images/ImageFixtures.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace ComponentTest {

using Pixel = std::array<int, 3>;

template <typename Base> class GLFrameFixture : public Base {
protected:
    void StartDevice() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        window = SDL_CreateWindow(nullptr, 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        ASSERT_NE(nullptr, window) << SDL_GetError();
        bgfx::Init init;
        init.type = bgfx::RendererType::OpenGL;
        init.platformData.nwh = window;
        init.resolution.width = kWidth;
        init.resolution.height = kHeight;
        ASSERT_TRUE(bgfx::init(init));
    }
    void StopDevice() override {
        bgfx::shutdown();
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    static Pixel At(int x, int y) {
        unsigned char p[4] = {0, 0, 0, 0};
        glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    static void SaveFrame(const char* name) {
        std::vector<uint8_t> rows(size_t(kWidth) * kHeight * 4), flipped(rows.size());
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&flipped[size_t(y) * kWidth * 4], &rows[size_t(kHeight - 1 - y) * kWidth * 4],
                        size_t(kWidth) * 4);
        for (size_t i = 3; i < flipped.size(); i += 4)
            flipped[i] = 255; // the back buffer keeps no alpha
        EXPECT_TRUE(ImageFixtures::WriteRgbaPng(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, flipped));
    }

    SDL_Window* window = nullptr;
};

} // namespace ComponentTest
