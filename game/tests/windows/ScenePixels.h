// The game's pixel tests draw on a 1024 x 768 OpenGL frame, half the
// 2048 x 1536 virtual screen (one pixel is two world units): the scenes
// drawn in world units, and pixels read back at world positions.
#pragma once

#include "BraskBaseGame.h"
#include "BraskBaseScene.h"
#include "BraskCamera2D.h"
#include "BraskRenderer.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>
#include <png.h>

#include <array>
#include <string>
#include <vector>

namespace ScenePixels {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kUnitsPerPixel = 2048.0f / kWidth;

using Pixel = std::array<int, 3>;

// A pixel of a picture file under `romDir`; (-1, -1, -1) when unreadable.
inline Pixel PicturePixel(const std::string& romDir, const char* picture, int x, int y) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = romDir + "/" + picture;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {-1, -1, -1};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    if (x < 0 || y < 0 || x >= (int)image.width || y >= (int)image.height)
        return {-1, -1, -1};
    const uint8_t* p = &pixels[(size_t(y) * image.width + x) * 3];
    return {p[0], p[1], p[2]};
}

// Draws `scene`, or with none every scene of the game's stack bottom
// first, into the begun frame, and ends the frame.
inline void DrawBegunFrame(Brask::BaseGame& game, Brask::Renderer& renderer, Brask::BaseScene* scene) {
    Brask::BaseScene::DrawParams params;
    params.renderer = &renderer;
    if (scene) {
        scene->draw(params);
    } else {
        for (unsigned i = 0; i < game.GetScenesCount(); ++i) {
            params.position = i;
            game.GetScene(i)->draw(params);
        }
    }
    renderer.End();
    bgfx::frame();
}

// Draws `scene`, or with none every scene of the game's stack bottom
// first, over the clear colour into the 4 : 3 frame showing the 2048 x 1536
// canvas, and ends the frame. A window of another shape: DrawWindow.
inline void Draw(Brask::BaseGame& game, Brask::Renderer& renderer, CIwColour clear,
                 Brask::BaseScene* scene = nullptr) {
    renderer.Cleanup();
    float matrix[16];
    const bgfx::Caps* caps = bgfx::getCaps();
    bx::mtxOrtho(matrix, 0, 2048, 1536, 0, -1, 1, 0, caps ? caps->homogeneousDepth : true);
    renderer.currentState.SetProjViewTransform(matrix);
    renderer.Begin(nullptr, clear);
    renderer.viewport[2] = kWidth;
    renderer.viewport[3] = kHeight;
    DrawBegunFrame(game, renderer, scene);
}

// Draws every scene of the game's stack as the running program does in a
// window of `width` x `height` pixels: through the game's camera, which
// follows the canvas of the window's shape (2048 wide, taller than 1536 in
// a portrait window) and also places every clip rectangle. A fixed 2048 x
// 1536 projection in a window of another shape puts the pictures and their
// clip rectangles in different places and cuts them.
inline void DrawWindow(Brask::BaseGame& game, Brask::Renderer& renderer, CIwColour clear, int width, int height) {
    renderer.Cleanup();
    renderer.currentState.SetProjViewTransform(game.GetCamera()->GetProjView());
    renderer.Begin(nullptr, clear);
    renderer.viewport[2] = width;
    renderer.viewport[3] = height;
    bgfx::setViewRect(0, 0, 0, uint16_t(width), uint16_t(height));
    DrawBegunFrame(game, renderer, nullptr);
}

// The colour of the pixel at a world position of a frame drawn by
// DrawWindow.
inline Pixel AtWindow(Brask::BaseGame& game, float worldX, float worldY, int height) {
    const CIwFVec2 p = game.GetCamera()->WorldToSurfaceCoords2(CIwFVec2(worldX, worldY), true);
    const std::array<int, 4> c = ImageFixtures::ReadGLPixel(int(p.x), int(p.y), height);
    return {c[0], c[1], c[2]};
}

// The colour of the frame's pixel at a world position.
inline Pixel At(float worldX, float worldY) {
    const std::array<int, 4> p =
        ImageFixtures::ReadGLPixel(int(worldX / kUnitsPerPixel), int(worldY / kUnitsPerPixel), kHeight);
    return {p[0], p[1], p[2]};
}

} // namespace ScenePixels
