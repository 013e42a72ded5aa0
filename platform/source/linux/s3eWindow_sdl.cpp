// Window, surface and screen-insets back end on a desktop: no safe area,
// no on-screen keyboard, and the pixel density of the window as the
// surface-to-window ratio.
#include "s3eDevice_internal.h"
#include "s3eSurface.h"
#include "s3eWindow_internal.h"

void s3eScreenInsetsInit_platform() {
    s3eScreenInsetsSet_internal(s3eScreenInsetsCallbackData{});
    s3eScreenInsetsInvokeCallback();
}

void s3eSurfaceGetDrawableSize_platform(SDL_Window* window, int* width, int* height) {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) {
        SDL_GL_GetDrawableSize(window, width, height);
    } else {
        SDL_GetWindowSize(window, width, height);
    }
}

float s3eSurfaceGetBackingScaleFactor_platform(SDL_Window* window) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int pixelWidth = 0;
    int pixelHeight = 0;
    s3eSurfaceGetDrawableSize_platform(window, &pixelWidth, &pixelHeight);
    if (windowWidth <= 0 || pixelWidth <= 0) {
        return 1.0f;
    }
    return float(pixelWidth) / float(windowWidth);
}

bool s3eWindowHandleSDLEvent(const SDL_Event* event) {
    switch (event->type) {
    case SDL_DISPLAYEVENT:
        if (event->display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            s3eWindowNotifyAboutSizeChange();
        }
        return false;
    case SDL_WINDOWEVENT:
        switch (event->window.event) {
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            s3eWindowNotifyAboutSizeChange();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            s3eWindowNotifyAboutDisplayChange();
            break;
        default:
            break;
        }
        return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        s3eSurfaceContextLost();
        return true;
    default:
        return false;
    }
}
