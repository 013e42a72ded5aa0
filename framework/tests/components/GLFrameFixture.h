// Drawing for real: the OpenGL back end through Mesa's software renderer
// under SDL's offscreen driver, read back with glReadPixels and saved as
// PNG beside the test program for a person to look at. Mixed into a
// fixture that draws through ComponentTest::Fixture.
#pragma once

#include "ComponentFixture.h"
#include "images/GLOffscreen.h"

#include <array>
#include <string>

namespace ComponentTest {

using Pixel = std::array<int, 3>;

template <typename Base> class GLFrameFixture : public Base {
protected:
    void StartDevice() override { frame.Open(kWidth, kHeight); }
    void StopDevice() override { frame.Close(); }
    static Pixel At(int x, int y) {
        const std::array<int, 4> p = ImageFixtures::ReadGLPixel(x, y, kHeight);
        return {p[0], p[1], p[2]};
    }
    static void SaveFrame(const char* name) {
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
};

} // namespace ComponentTest
