// A window with a real OpenGL context and no display: SDL's offscreen video
// driver over Mesa's software renderer. Closing it restores the dummy
// driver the other tests run with.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

class OffscreenWindow {
 public:
  ::testing::AssertionResult open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return ::testing::AssertionFailure() << SDL_GetError();
    }
    started_ = true;
    window_ = SDL_CreateWindow(nullptr, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL);
    if (!window_) {
      return ::testing::AssertionFailure() << SDL_GetError();
    }
    return ::testing::AssertionSuccess();
  }
  ~OffscreenWindow() {
    if (window_) {
      SDL_DestroyWindow(window_);
    }
    if (started_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  SDL_Window* get() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  bool started_ = false;
};
